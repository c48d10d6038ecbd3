/*
 * Pins the text of decoder error messages: a prefix, an optional index, dashes, then an address
 * and a hex dump for each range given. The bytes come from the image itself, two to a line, and
 * the layout chooses only the line breaks around them. A range may also shift where its dump is
 * read or leave the bytes out.
 */
#include "codec/codecerror.h"
#include "codec/codecstate.h"

#include "codectesthelpers.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::PutHex;

// The line breaks around the dumps differ between decoders; each form is pinned here once,
// the decoders' own tests pin their full texts.
TEST(DecodeErrorTextTest, LayoutsBreakAroundTheDumps) {
    CodecState st;
    PutHex(st.CommData, 0x348281E, "0A0B0C0D");
    struct Case {
        DumpLayout layout;
        QString text;
    };
    const Case cases[] = {
        {DumpLayout::AfterDashes, u"X_Error:1---348281E\r\n0A 0B\r\n0C 0D"_s},
        {DumpLayout::BelowDashes, u"X_Error:1---\r\n348281E\r\n0A 0B\r\n0C 0D"_s},
        {DumpLayout::BelowDashesClosed, u"X_Error:1---\r\n348281E\r\n0A 0B\r\n0C 0D\r\n"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeErrorText(u"X_Error:"_s, 1, st.CommData, {{0x348281E, 4}}, c.layout),
                  c.text)
            << int(c.layout);
}

TEST(DecodeErrorTextTest, RangeCanNameOneAddressAndDumpAnother) {
    CodecState st;
    PutHex(st.CommData, 0x3481A40, "01");
    // The fourth member of a range is added to the address for reading only: 3481A00 is printed,
    // but the bytes come from 3481A40. Bytes never written read as 00.
    EXPECT_EQ(DecodeErrorText(u"X_Error:"_s, 2, st.CommData,
                              {{0x3481A00, 2, false, 0x40}, {0x10, 1}}, DumpLayout::BelowDashes),
              u"X_Error:2---\r\n3481A00\r\n01 00\r\n10\r\n00"_s);
}

TEST(DecodeErrorTextTest, MessageWithoutIndexStillHidesSecrets) {
    CodecState st;
    // The third member set to true prints the address without its bytes. It applies to its own
    // range only, so the second range still dumps 33 44 although the first one covers the same
    // bytes.
    PutHex(st.CommData, 0x3584000, "11 22 33 44");
    EXPECT_EQ(
        DecodeErrorTextNoIndex(u"Y_Error:"_s, st.CommData, {{0x3584000, 4, true}, {0x3584002, 2}}),
        u"Y_Error:---\r\n3584000\r\n3584002\r\n33 44"_s);
}
