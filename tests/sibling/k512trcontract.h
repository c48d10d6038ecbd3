/*
 * Supplies the shared contract suite with ready-made container files of one family, with the kind
 * and tag fixed at compile time. Each starts from the sample data: own() is the intact file, and
 * the others change one thing, be it the model, version, tag, body size or length field, so that a
 * refusal has a single cause. After an import, carries() tells whether the sample's channel
 * arrived.
 */
#pragma once
// The K512TR and K106TR families in the shared contract suite: container files of their
// newest tags, files of other models, versions and tags, and damaged lengths.

#include "k512trwriter.h"

#include "files/container.h"

#include <vector>

namespace hrx::test {

// Tag must be the family's newest one, because others() relies on Tag + 1 being refused.
template <K512TR_Kind Kind, int Tag> struct K512TRFamilyContainer {
    static QByteArray tagName(int tag) { return "V" + QByteArray::number(tag); }
    static QByteArray body() { return WriteK512TRBody(*SampleK512TRData(Kind), Tag); }
    static QByteArray own() { return BuildContainer(tagName(Tag), body()); }
    static QByteArray oneByteMore() { return BuildContainer(tagName(Tag), body() + '\0'); }
    static QByteArray oneByteLess() { return BuildContainer(tagName(Tag), body().chopped(1)); }
    static std::vector<QByteArray> others() {
        auto version = SampleK512TRData(Kind);
        version->Settings.Version.set(QStringLiteral("V103"));
        auto lower = SampleK512TRData(Kind);
        lower->Settings.Model.set(lower->Settings.Model.text().toLower());
        return {WriteK512TRFile(*version, Tag), WriteK512TRFile(*lower, Tag),
                BuildContainer(tagName(Tag + 1), body()), BuildContainer("V1230", body())};
    }
    static std::vector<QByteArray> badLengths() {
        const QByteArray file = own();
        const auto n = int32_t(body().size());
        std::vector<QByteArray> out;
        for (int32_t length : {n + 1, n - 1, 0, -5}) {
            QByteArray f = file;
            // The length field follows the five characters of the tag, at bytes 5 to 8, low byte
            // first; the cast lets -5 be shifted as a plain bit pattern.
            for (int i = 0; i < 4; ++i)
                f[5 + i] = char((uint32_t(length) >> (8 * i)) & 0xFF);
            out.push_back(f);
        }
        return out;
    }
    static bool carries(const Codeplug& cp) {
        return cp.ChannelData[17].Name.text() == QStringLiteral("CH 17");
    }
};

using K512TRContainer = K512TRFamilyContainer<K512TR_Kind::K512TR, 1302>;
using K106TRContainer = K512TRFamilyContainer<K512TR_Kind::K106TR, 1292>;

} // namespace hrx::test
