#pragma once
// Another model's codeplug file for the open path, of a family of the test's own: the file is
// the codeplug container around a bare body header that names the model "TESTSIB", and what
// the family reads from it is the open codeplug with channel 1 named "Imported". The family
// takes the last slot while the guard lives, and gives it back.

#include "core/records/codeplug.h"
#include "files/container.h"
#include "files/siblingfamilies.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace hrx::test {

// Tag, body length 14 (little-endian), the body header (model "TESTSIB" and a zero byte,
// band code 0, layout "V100"), the tag again.
inline QByteArray StubSiblingFile() {
    return QByteArray("V1321") + QByteArray("\x0E\x00\x00\x00", 4) + QByteArray("TESTSIB\x00", 8) +
           QByteArray("\x00\x00", 2) + QByteArray("V100") + QByteArray("V1321");
}

class StubSiblingFamily {
public:
    StubSiblingFamily() : previous_(SiblingFamilySlots()[std::size_t(SiblingSlot::K530TR)]) {
        RegisterSiblingFamily(SiblingSlot::K530TR, &family());
    }
    ~StubSiblingFamily() { RegisterSiblingFamily(SiblingSlot::K530TR, previous_); }
    StubSiblingFamily(const StubSiblingFamily&) = delete;
    StubSiblingFamily& operator=(const StubSiblingFamily&) = delete;

private:
    static const SiblingFamily& family() {
        static const SiblingFamily stub{
            "TESTSIB",
            [](const QString& model, const QString&) {
                return model == QStringLiteral("TESTSIB") ? ModelMatch::Accepted
                                                          : ModelMatch::OtherModel;
            },
            [](QByteArrayView, QByteArrayView, const Codeplug& open, const QByteArray&,
               const BandLimits&) {
                auto image = std::make_unique<Codeplug>(open);
                image->ChannelData[0].Valid = 1;
                image->ChannelData[0].RX_Fre = 438.5;
                image->ChannelData[0].Name.set(QStringLiteral("Imported"));
                return OpenedImage(std::move(image));
            },
            nullptr};
        return stub;
    }

    const SiblingFamily* previous_;
};

} // namespace hrx::test
