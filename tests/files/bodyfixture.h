#pragma once
// The fixture of the body tests: the pair of default codeplugs (cur() to write from, pre()
// to read into), helpers that write a body, cut out one section of it and read a body back,
// with texts in code page 936 so that Chinese names travel.

#include "codeplugpair.h"

#include "files/bodylayout.h"
#include "files/defaultimage.h"

#include <QByteArray>

namespace hrx::test {

class BodyTest : public CodeplugPair {
public:
    static constexpr char CodePage[] = "CP936";

protected:
    // The body of `cp` under the tag; the test fails when it cannot be written.
    static QByteArray Body(const Codeplug& cp, int tag = 1321, bool english = true,
                           BodySectionStarts* starts = nullptr) {
        QByteArray body;
        const BodyError e = WriteBody(cp, tag, english, CodePage, body, starts);
        EXPECT_TRUE(e.ok()) << DescribeBodyError(e).toStdString();
        return body;
    }

    // The bytes of section n of the body of `cp`.
    static QByteArray SectionBytes(const Codeplug& cp, int n, int tag = 1321, bool english = true) {
        BodySectionStarts starts{};
        const QByteArray body = Body(cp, tag, english, &starts);
        return body.mid(starts[n], starts[n + 1] - starts[n]);
    }

    // Reads `body` into `into`, first put back to the defaults of a new codeplug.
    static BodyError ReadInto(Codeplug& into, QByteArrayView body, int tag = 1321,
                              BodyExtras* extras = nullptr, int level = 2) {
        BuildDefaultCodeplug(into);
        BodyExtras scratch;
        return ReadBody(body, tag, level, CodePage, into, extras ? *extras : scratch);
    }
};

// Every record of a list out of use.
template <class L> void Unuse(L& list) {
    for (auto& r : list)
        r.Valid = 0;
}

} // namespace hrx::test
