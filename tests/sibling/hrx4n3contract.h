/*
 * Builds HRX_4N3 and HRX_4N3Pro container files from sample data for contract tests: a well-formed
 * one, ones a byte longer or shorter, ones with another version, model or tag, and ones whose
 * stored length is false. They share one sample, so a file departs from own() in a single respect.
 */
#pragma once
// The importer-contract traits of the HRX_4N3 and HRX_4N3Pro families (importcontract_test),
// and their registration with the open path for the whole test program.

#include "hrx4n3writer.h"

#include "files/container.h"
#include "sibling/hrx4n3/hrx4n3load.h"

#include <vector>

namespace hrx::test {

// As an inline variable this is one object across all sources that include the header, so the
// registration runs once; the comma expression then yields true.
inline const bool HRX4N3FamiliesRegistered = (RegisterHRX4N3Families(), true);

template <HRX_4N3_Variant variant, int newest> struct HRX4N3Container {
    static QByteArray tagOf(int tag) { return "V" + QByteArray::number(tag); }
    static QByteArray body() {
        return WriteHRX4N3Body(*SampleHRX4N3Data(variant), variant, newest);
    }
    static QByteArray own() { return BuildContainer(tagOf(newest), body()); }
    static QByteArray oneByteMore() { return BuildContainer(tagOf(newest), body() + '\0'); }
    static QByteArray oneByteLess() { return BuildContainer(tagOf(newest), body().chopped(1)); }
    static std::vector<QByteArray> others() {
        auto version = SampleHRX4N3Data(variant);
        version->Settings.Version.set(QStringLiteral("V103"));
        auto lower = SampleHRX4N3Data(variant);
        lower->Settings.Model.set(QStringLiteral("k4n3tr2"));
        return {WriteHRX4N3File(*version, variant, newest),
                WriteHRX4N3File(*lower, variant, newest), BuildContainer(tagOf(newest + 1), body()),
                BuildContainer("V1230", body())};
    }
    // The tag is five characters, such as V1260, so the body length sits in bytes 5 to 8, lowest
    // byte first: 258 is stored as 2, 1, 0, 0. A tag of another length would move that field.
    static std::vector<QByteArray> badLengths() {
        const QByteArray file = own();
        const auto n = int32_t(body().size());
        auto withLength = [&](int32_t length) {
            QByteArray f = file;
            for (int i = 0; i < 4; ++i)
                f[5 + i] = char((uint32_t(length) >> (8 * i)) & 0xFF);
            return f;
        };
        return {withLength(n + 1), withLength(n - 1), withLength(0), withLength(-5)};
    }
    static bool carries(const Codeplug& cp) {
        return cp.ChannelData[17].Name.text() == QStringLiteral("CH 17");
    }
};

using HRX4N3ContainerFile = HRX4N3Container<HRX_4N3_Variant::HRX_4N3, 1260>;
using HRX4N3ProContainerFile = HRX4N3Container<HRX_4N3_Variant::HRX_4N3Pro, 1261>;

} // namespace hrx::test
