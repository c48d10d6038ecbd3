/*
 * Feeds byte sequences to Utf8Check and compares valid() and sawNonAscii() with known answers.
 * Bytes go in through add(), in one piece or many, and the answers are read after the last piece,
 * so the checker has to carry a half-read character from one call to the next.
 */
#include "core/services/utf8check.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace hrx;

namespace {

struct Utf8Case {
    const char* what;
    QByteArray bytes;
    bool valid;
};

TEST(Utf8CheckTest, OnlyWellFormedUtf8Passes) {
    // The last valid row is U+10FFFF and F4 90 is the first sequence beyond it. C0 AF spells the
    // one-byte character 2F in two bytes, which UTF-8 forbids. "Caf\xC3" has no wrong byte, so
    // valid() must also refuse a character left unfinished.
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

TEST(Utf8CheckTest, ASCIIAloneIsToldApart) {
    Utf8Check ascii;
    ascii.add(QByteArray(100, 'a'));
    EXPECT_TRUE(ascii.valid());
    EXPECT_FALSE(ascii.sawNonAscii());
    EXPECT_TRUE(IsAscii(QByteArray(100, 'a')));
    // The non-ASCII bytes come after 99 plain ones, so the scan has to reach the end.
    EXPECT_FALSE(IsAscii(QByteArray(99, 'a') + "\xC3"));
    EXPECT_TRUE(IsAscii({}));
    Utf8Check accented;
    accented.add(QByteArray(20, 'a') + "\xC3\xA9");
    EXPECT_TRUE(accented.sawNonAscii());
}

} // namespace
