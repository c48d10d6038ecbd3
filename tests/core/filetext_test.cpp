// A file is UTF-8 when it begins with the byte-order mark, or is valid UTF-8 beyond ASCII;
// otherwise it is in the code page.
#include "core/services/filetext.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

TEST(FileText, Utf8WhenValidBeyondAsciiOrMarked) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"ASCII alone", R"({"a":"b"})", false},
        {"a character of two bytes", "caf\xC3\xA9", true},
        {"characters of three and four bytes", "\xE2\x82\xAC \xF0\x9F\x93\xBB", true},
        {"the code page's one byte", "caf\xE9", false},
        {"a byte-order mark before ASCII", "\xEF\xBB\xBF[]", true},
        {"a byte-order mark before bytes no UTF-8", "\xEF\xBB\xBF\xE9", true},
        {"a longer form than the character needs", "\xC0\x80", false},
        {"a longer form of three bytes", "\xE0\x9F\xBF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a continuation byte without its first", "a\x80", false},
        {"a character cut off at the end", "caf\xC3", false},
        {"two characters of the Chinese code page", "\xD6\xD0\xCE\xC4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsUtf8File(c.bytes), c.utf8);
        // A byte at a time, as a large file is checked block by block.
        Utf8FileCheck check;
        for (const char b : c.bytes)
            check.add(QByteArrayView(&b, 1));
        EXPECT_EQ(check.isUtf8(), c.utf8);
    }
}

TEST(FileText, DecodesByTheRule) {
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                             "caf\xC3\xA9",
                             "CP1252"),
              u"café"_s);
    EXPECT_EQ(DecodeFileText("caf\xC3\xA9", "CP936"), u"café"_s);
    EXPECT_EQ(DecodeFileText("caf\xE9", "CP1252"), u"café"_s);
    EXPECT_EQ(DecodeFileText("\xD6\xD0\xCE\xC4", "CP936"), u"中文"_s);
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
