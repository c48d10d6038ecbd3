#pragma once
// The K530TR and K512TRII families in the shared importer contract (importcontract_test.cpp):
// container files of the newest tag, with the families registered with the open path.

#include "k530trwriter.h"

#include "files/container.h"
#include "sibling/k512trii/k512triifamily.h"
#include "sibling/k530tr/k530trload.h"

#include <vector>

namespace hrx::test {

template <const K530TR_Layout& layout, int newest> struct K530TRShapedContainer {
    static constexpr int tag = newest;
    static QByteArray name(int t) { return "V" + QByteArray::number(t); }
    // Every file of the suite is made here, so the open path knows the families by then.
    static QByteArray body() {
        RegisterK530TRFamily();
        RegisterK512TRIIFamily();
        return WriteK530TRBody(*SampleK530TRData(layout), tag, layout);
    }
    static QByteArray own() { return BuildContainer(name(tag), body()); }
    static QByteArray oneByteMore() { return BuildContainer(name(tag), body() + '\0'); }
    static QByteArray oneByteLess() { return BuildContainer(name(tag), body().chopped(1)); }
    static std::vector<QByteArray> others() {
        auto version = SampleK530TRData(layout);
        version->Settings.Version.set(QStringLiteral("V103"));
        auto lower = SampleK530TRData(layout);
        lower->Settings.Model.set(QString::fromLatin1(layout.model).toLower());
        return {WriteK530TRFile(*version, tag, layout), WriteK530TRFile(*lower, tag, layout),
                BuildContainer(name(tag + 1), body()), BuildContainer("V1230", body())};
    }
    static QByteArray withLength(int32_t length) {
        QByteArray file = own();
        for (int i = 0; i < 4; ++i)
            file[5 + i] = char((uint32_t(length) >> (8 * i)) & 0xFF);
        return file;
    }
    static std::vector<QByteArray> badLengths() {
        const auto n = int32_t(body().size());
        return {withLength(n + 1), withLength(n - 1), withLength(0), withLength(-5)};
    }
    static bool carries(const Codeplug& cp) {
        return cp.ChannelData[17].Name.text() == QStringLiteral("CH 17");
    }
};

using K530TRContainer = K530TRShapedContainer<K530TR_BodyLayout, 1323>;
using K512TRIIContainer = K530TRShapedContainer<K512TRII_BodyLayout, 1303>;

} // namespace hrx::test
