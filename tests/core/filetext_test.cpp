// A file is UTF-8 when it is valid UTF-8 beyond ASCII, or begins with a byte-order mark that
// decides; otherwise it is in the code page.
#include "core/services/filetext.h"

#include "support/filecodingcases.h"
#include "support/qstringprint.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Every case, the whole file at once and a byte at a time, as a large file is checked block
// by block, under both rules for the mark.
TEST(FileText, OneChoiceForEveryReader) {
    using Mark = Utf8FileCheck::Mark;
    for (const test::FileCodingCase& c : test::FileCodingCases()) {
        SCOPED_TRACE(c.what);
        for (const Mark mark : {Mark::Decides, Mark::Dropped}) {
            const auto expected = mark == Mark::Decides ? c.coding : c.dropped;
            Utf8FileCheck whole(mark);
            whole.add(c.bytes());
            EXPECT_EQ(whole.coding(), expected);
            EXPECT_EQ(whole.marked(), c.marked);
            Utf8FileCheck pieces(mark);
            for (const char b : c.bytes())
                pieces.add(QByteArrayView(&b, 1));
            EXPECT_EQ(pieces.coding(), expected);
        }
        EXPECT_EQ(IsUtf8File(c.bytes()), c.coding == Utf8FileCheck::Coding::Utf8);
        EXPECT_EQ(DecodeFileText(c.bytes(), c.codePage), c.text);
    }
}

// A reader may stop looking once the choice cannot change, and hand a check the rest of a file
// whose start it read as ASCII.
TEST(FileText, SettledChoicesAndResumedChecks) {
    Utf8FileCheck marked;
    marked.add(QByteArray(Utf8ByteOrderMark.toByteArray()));
    EXPECT_TRUE(marked.settled());
    Utf8FileCheck markDropped(Utf8FileCheck::Mark::Dropped);
    markDropped.add(QByteArray(Utf8ByteOrderMark.toByteArray()) + "caf\xC3\xA9");
    EXPECT_FALSE(markDropped.settled());
    Utf8FileCheck bad;
    bad.add("caf\xE9t");
    EXPECT_TRUE(bad.settled());
    Utf8FileCheck open;
    open.add("caf\xC3\xA9");
    EXPECT_FALSE(open.settled());

    // Resumed mid-file, bytes that look like a mark are a character of the text.
    Utf8FileCheck resumed = Utf8FileCheck::Resumed();
    resumed.add(QByteArray(Utf8ByteOrderMark.toByteArray()) + "\xE9");
    EXPECT_FALSE(resumed.marked());
    EXPECT_EQ(resumed.coding(), Utf8FileCheck::Coding::CodePage);
}

struct Utf8Case {
    const char* what;
    QByteArray bytes;
    bool valid;
};

TEST(Utf8Check, OnlyWellFormedUtf8Passes) {
    const Utf8Case cases[] = {
        {"ASCII", "plain, \"quoted\"\r\n", true},
        {"two bytes", "Caf\xC3\xA9", true},
        {"three bytes", "\xE4\xB8\xAD\xE6\x96\x87", true},
        {"four bytes", "\xF0\x9F\x93\xBB", true},
        {"highest character", "\xF4\x8F\xBF\xBF", true},
        {"code page byte", "Caf\xE9", false},
        {"lone continuation", "\x80", false},
        {"overlong two bytes", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut at the end", "Caf\xC3", false},
        {"cut by ASCII",
         "\xE4\xB8"
         "a",
         false},
        {"invalid after a long ASCII run", QByteArray(37, 'a') + "\xFF", false},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.what);
        Utf8Check whole;
        whole.add(c.bytes);
        EXPECT_EQ(whole.valid(), c.valid);
        // Given a byte at a time, so that every character is split between pieces.
        Utf8Check pieces;
        for (const char b : c.bytes)
            pieces.add(QByteArrayView(&b, 1));
        EXPECT_EQ(pieces.valid(), c.valid);
    }
}

TEST(Utf8Check, ASCIIAloneIsToldApart) {
    Utf8Check ascii;
    ascii.add(QByteArray(100, 'a'));
    EXPECT_TRUE(ascii.valid());
    EXPECT_FALSE(ascii.sawNonAscii());
    EXPECT_TRUE(IsAscii(QByteArray(100, 'a')));
    EXPECT_FALSE(IsAscii(QByteArray(99, 'a') + "\xC3"));
    EXPECT_TRUE(IsAscii({}));
    Utf8Check accented;
    accented.add(QByteArray(20, 'a') + "\xC3\xA9");
    EXPECT_TRUE(accented.sawNonAscii());
}

} // namespace
