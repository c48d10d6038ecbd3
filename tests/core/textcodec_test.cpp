/*
 * Pins down how text travels between QString and the bytes of a radio image: UTF-16 fields,
 * contact database texts spread over pages, and code page fields. Most tests fill a
 * ByteBufferImage with a marker byte, write or read a field inside it, and check both the field
 * and the bytes next to it. The field readers return their text with a closing NUL, which CutNull
 * removes, while the encoder, decoder and field reader objects kept over many texts must give the
 * same results as single calls. The fixture collects reported messages and puts the previous sink
 * and the language choice back after each test.
 */
#include "core/records/fixedtext.h"
#include "core/records/programstate.h"
#include "core/services/byteimage.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "core/services/textcodec.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Takes int values, so bytes above 0x7F can be listed without a narrowing error; each is cast to
// char on its own.
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    for (int v : list)
        b += char(v);
    return b;
}

// The field readers end their result with a NUL even for an empty field, so expected values are
// built the same way.
QString withNul(const QString& s) {
    return s + QChar(u'\0');
}

// Keeps the message sink of a test to itself.
class TextCodecTest : public ::testing::Test {
protected:
    // The sink captures this and must not outlive the fixture, which is why TearDown has to put
    // the previous one back.
    void SetUp() override {
        previousSink_ = SetReportSink([this](const QString& t) { messages.append(t); });
    }
    void TearDown() override {
        // One test switches through the languages, and the choice would otherwise reach the tests
        // that run later.
        SetLanguageChoice({});
        SetReportSink(previousSink_);
    }

    QStringList messages;

private:
    ReportSink previousSink_;
};

TEST_F(TextCodecTest, Utf16FieldReads) {
    struct Case {
        const char* what;
        QByteArray field;
        QString want;
    };
    QByteArray radio1 =
        bytes({0x52, 0, 0x61, 0, 0x64, 0, 0x69, 0, 0x6F, 0, 0x20, 0, 0x31, 0, 0, 0});
    // Seven characters and a terminator take 16 bytes; zeros pad them to 34, a field of 17 units.
    radio1.append(34 - radio1.size(), '\0');
    // Blanks are trimmed only when no terminator is found: four blanks filling a field give an
    // empty text, while a blank followed by 0000 stays. Units of FFFF are left out without ending
    // the text, so erased memory reads as empty.
    const Case cases[] = {
        {"name then zeros", radio1, withNul(u"Radio 1"_s)},
        {"FFFF units are skipped", bytes({0x41, 0, 0xFF, 0xFF, 0x42, 0, 0, 0}), withNul(u"AB"_s)},
        {"blanks without terminator go", bytes({0x20, 0, 0x20, 0, 0x20, 0, 0x20, 0}), withNul({})},
        {"blanks before the terminator stay", bytes({0x41, 0, 0x20, 0, 0, 0, 0x42, 0}),
         withNul(u"A "_s)},
        {"erased memory", QByteArray(16, char(0xFF)), withNul({})},
        {"all zeros", QByteArray(16, '\0'), withNul({})},
        {"a full field needs no terminator", bytes({0x41, 0, 0x42, 0, 0x43, 0}), withNul(u"ABC"_s)},
        {"odd length ignores the last byte", bytes({0x41, 0, 0x42, 0, 0x43}), withNul(u"AB"_s)},
        {"units above Latin-1", bytes({0x2D, 0x4E, 0x87, 0x65, 0, 0}), withNul(u"中文"_s)},
    };
    for (const Case& c : cases) {
        // The field starts 4 bytes in and has 0x55 on both sides, so a read that starts early or
        // runs over would add U+5555 to the result.
        ByteBufferImage img(64, 0x1000, 0x55);
        img.setBytes(0x1004, c.field);
        EXPECT_EQ(GetUnicodeStrFromCommData(img, 0x1004, int(c.field.size())), c.want) << c.what;
        EXPECT_EQ(CutNull(GetUnicodeStrFromCommData(img, 0x1004, int(c.field.size()))),
                  CutNull(c.want));
    }
}

TEST_F(TextCodecTest, Utf16FieldWritesExactlyTheField) {
    ByteBufferImage img(64, 0x2000, 0xAA);
    // 20 characters into 34 bytes: the first 17 and no terminator.
    SetUnicodeStrToCommData(img, 0x2000, u"ABCDEFGHIJKLMNOPQRST"_s, 34);
    EXPECT_EQ(img.bytesAt(0x2000, 34).size(), 34);
    // The 17th character sits at bytes 32 and 33, low byte first, and fills the field to its end.
    EXPECT_EQ(img.byteAt(0x2000 + 32), 'Q');
    EXPECT_EQ(img.byteAt(0x2000 + 33), 0);
    EXPECT_EQ(img.byteAt(0x2000 + 34), 0xAA) << "nothing past the field";
    EXPECT_EQ(GetUnicodeStrFromCommData(img, 0x2000, 34), withNul(u"ABCDEFGHIJKLMNOPQ"_s));

    // A short text leaves zeros over the old bytes.
    SetUnicodeStrToCommData(img, 0x2000, u"中a"_s, 10);
    // The 'F' at byte 10 is left from the longer text written before. It shows that the zero fill
    // stops at the given 10 bytes.
    EXPECT_EQ(img.bytesAt(0x2000, 11), bytes({0x2D, 0x4E, 0x61, 0, 0, 0, 0, 0, 0, 0, 'F'}));

    // An odd length cuts a unit in half.
    SetUnicodeStrToCommData(img, 0x2030, u"AB"_s, 3);
    // Three bytes hold all of A and the low byte of B; the fourth keeps its filler.
    EXPECT_EQ(img.bytesAt(0x2030, 4), bytes({0x41, 0, 0x42, 0xAA}));
    EXPECT_EQ(img.outsideAccesses(), 0);
}

TEST_F(TextCodecTest, HighImageRoundTrip) {
    // A base of 0x18000000 checks that large addresses are mapped to the buffer by subtracting the
    // base, with no access falling outside it.
    ByteBufferImage high(0x100, 0x18000000);
    SetUnicodeStrToCommData(high, 0x18000040, u"NXDN 7"_s, 34);
    EXPECT_EQ(GetUnicodeStrFromCommData(high, 0x18000040, 34), withNul(u"NXDN 7"_s));
    EXPECT_EQ(high.outsideAccesses(), 0);
}

TEST_F(TextCodecTest, ContactPageAddresses) {
    struct Case {
        uint32_t base;
        uint32_t offset;
        uint32_t want;
    };
    // Pages are 0x80000 bytes apart but only their first 200000 bytes are used. An offset that
    // reaches 200000 moves on to the next page: 0x3A00000 + 200001 gives 0x3A80001. The base may
    // itself lie inside a page, as in the fourth row, where one step from offset 199999 lands on
    // the next page start.
    const Case cases[] = {
        {0x3A00000, 200000, 0x3A80000},
        {0x3A00000, 199999, 0x3A30D3F},
        {0x3A00000, 0, 0x3A00000},
        {0x3A30D3F, 1, 0x3A80000}, // the step from the last used byte
        {0x3A00000, 200001, 0x3A80001},
        {0x3A80000, 5, 0x3A80005},
        {0x7900000 + 199998, 1, 0x7900000 + 199999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetContactPageAddr(c.base, c.offset), c.want)
            << std::hex << c.base << "+" << c.offset;

    const uint32_t base = 0x7900000;
    // The offsets lie on and around page ends. For 399999 the walk goes to 100000, then to the
    // start of page 1, then to 100000 and 199999 within it; turning back gives 1 * 200000 +
    // 199999.
    for (uint32_t offset : {0u, 1u, 199999u, 200000u, 399999u, 400000u, 1234567u}) {
        uint32_t addr = base;
        // A position counted over the used parts, then turned back into that count.
        for (uint32_t left = offset; left > 0;) {
            // Steps of at most 100000 are shorter than the used part of a page, so one step
            // crosses no more than one page end.
            const uint32_t step = std::min<uint32_t>(left, 100000);
            addr = GetContactPageAddr(addr, step);
            left -= step;
        }
        EXPECT_EQ(GetContactAddr(addr, base, int32_t(ContactPageSize), int32_t(ContactPageUsed)),
                  std::optional(int32_t(offset)));
    }

    // An address in the unused part of a page, or no page size, is a failure the caller gets
    // back: the codec itself shows nothing.
    EXPECT_EQ(GetContactAddr(base + 200005, base, 0x80000, 200000), std::nullopt);
    // Offset 200000 is the first unused byte, here on the second page; the last valid one is
    // 199999.
    EXPECT_EQ(GetContactAddr(base + 0x80000 + 200000, base, 0x80000, 200000), std::nullopt);
    EXPECT_EQ(GetContactAddr(base + 5, base, 0, 200000), std::nullopt);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TextCodecTest, DatabaseTextsCrossPages) {
    // 0x100000 bytes cover exactly two pages, so the text can run from the first into the second.
    ByteBufferImage db(0x100000, 0x7000000, 0xAA);
    // Leaves 4 used bytes on the first page, room for two characters; the other two and the
    // terminator go to the next page.
    const uint32_t start = 0x7000000 + ContactPageUsed - 4;
    uint32_t addr = start;
    // The result counts the 8 text bytes without the terminator, but the address moves past it: 4
    // bytes of text and 2 of terminator after 0x7080000 give 0x7080006.
    EXPECT_EQ(SetUnicodeStrToCommData2(db, addr, u"ABCD"_s, 32), 8);
    EXPECT_EQ(db.bytesAt(start, 4), bytes({'A', 0, 'B', 0}));
    EXPECT_EQ(db.byteAt(start + 4), 0xAA) << "the unused part stays untouched";
    EXPECT_EQ(db.bytesAt(0x7080000, 7), bytes({'C', 0, 'D', 0, 0, 0, 0xAA}));
    EXPECT_EQ(addr, 0x7080006u);

    QString text = u"old"_s;
    uint32_t readAddr = start;
    // Unlike the writer, the reader counts the terminator, hence 10. Both leave the address at the
    // same place, so texts can be read one after another.
    EXPECT_EQ(GetUnicodeStrFromCommData2(db, text, readAddr, 32), 10);
    EXPECT_EQ(text, u"ABCD"_s);
    EXPECT_EQ(readAddr, addr);
}

TEST_F(TextCodecTest, DatabaseTextEdges) {
    ByteBufferImage db(0x1000, 0x7000000, 0);
    db.setBytes(0x7000000, bytes({'A', 0, 0xFF, 0xFF, 'B', 0, 'C', 0, 0, 0}));

    // The terminator at bytes 8-9 lies beyond a limit of 8.
    QString text = u"kept"_s;
    uint32_t addr = 0x7000000;
    // Without a terminator inside the limit the read fails: it returns 0 and leaves the caller's
    // text alone, yet the address has still moved.
    EXPECT_EQ(GetUnicodeStrFromCommData2(db, text, addr, 8), 0);
    EXPECT_EQ(text, u"kept"_s);
    EXPECT_EQ(addr, 0x7000008u) << "the address stands at the limit";

    addr = 0x7000000;
    // The 10 bytes include the skipped FFFF unit and the terminator, though the text has only
    // three characters.
    EXPECT_EQ(GetUnicodeStrFromCommData2(db, text, addr, 10), 10);
    EXPECT_EQ(text, u"ABC"_s) << "FFFF units are skipped";

    // A text longer than the limit is cut at the limit; the terminator still follows.
    addr = 0x7000100;
    // The limit covers the text bytes but not the terminator, so a limit of 6 takes up 8 bytes of
    // the database. Callers must leave room for those two more.
    EXPECT_EQ(SetUnicodeStrToCommData2(db, addr, u"ABCDEF"_s, 6), 6);
    EXPECT_EQ(db.bytesAt(0x7000100, 8), bytes({'A', 0, 'B', 0, 'C', 0, 0, 0}));
    EXPECT_EQ(addr, 0x7000108u);

    addr = 0x7000200;
    // An empty text returns 0 but still takes its terminator, so the address moves by 2.
    EXPECT_EQ(SetUnicodeStrToCommData2(db, addr, QString(), 6), 0);
    EXPECT_EQ(addr, 0x7000202u);
}

TEST_F(TextCodecTest, CodingChoice) {
    struct Case {
        const char* edition;
        const char* lcid;
        int os;
        RadioTextCoding want;
    };
    using C = RadioTextCoding;
    // The edition is weighed together with the locale. Soft_German gives one byte per character
    // unless the locale is 407, which gives the system code page. With no edition name, 407 and
    // 419 give the system code page and the other locales listed give the Chinese one. 404 gives
    // the same result for both os values tried.
    const Case cases[] = {
        {"Soft_German", "409", 10, C::BytePerChar}, {"Soft_German", "407", 10, C::SystemCodePage},
        {"Soft_German", "804", 5, C::BytePerChar},  {"Soft_English", "409", 5, C::SystemCodePage},
        {"", "804", 5, C::ChineseCodePage},         {"", "404", 5, C::ChineseCodePage},
        {"", "407", 10, C::SystemCodePage},         {"", "419", 10, C::SystemCodePage},
        {"", "409", 10, C::ChineseCodePage},        {"", "404", 10, C::ChineseCodePage},
        {"", "C0A", 6, C::ChineseCodePage},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseRadioTextCoding(QString::fromLatin1(c.edition), QString::fromLatin1(c.lcid),
                                        c.os),
                  c.want)
            << c.edition << " " << c.lcid << " " << c.os;
    }
}

TEST_F(TextCodecTest, SystemCodePageFollowsLanguage) {
    const std::pair<int, QByteArray> cases[] = {{1, "CP1252"}, {2, "CP936"},  {3, "CP950"},
                                                {4, "CP1252"}, {5, "CP1251"}, {6, "CP1252"}};
    for (const auto& [lang, cp] : cases) {
        EXPECT_EQ(LanguageCodePage(lang), cp) << lang;
        // The system code page is not fixed at the first call: it follows each language change.
        SetLanguage(lang);
        EXPECT_EQ(SystemCodePageName(), cp) << lang;
    }
    // Language 6 is still set and would give CP1252, so the result shows that the explicit code
    // page goes first.
    SetSystemCodePage("CP1251");
    EXPECT_EQ(SystemCodePageName(), "CP1251") << "the setting wins";
}

TEST_F(TextCodecTest, CodePageConversions) {
    struct Case {
        QString text;
        QByteArray codePage;
        QByteArray encoded;
    };
    // Each row is checked in both directions. The same two characters have different bytes in
    // CP936 and CP950, and GBK is accepted as another name that gives the CP936 bytes.
    const Case cases[] = {
        {u"中文A"_s, "CP936", bytes({0xD6, 0xD0, 0xCE, 0xC4, 'A'})},
        {u"中文"_s, "GBK", bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {u"中文"_s, "CP950", bytes({0xA4, 0xA4, 0xA4, 0xE5})},
        {u"Привет"_s, "CP1251", bytes({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2})},
        {u"Grüße €"_s, "CP1252", bytes({'G', 'r', 0xFC, 0xDF, 'e', ' ', 0x80})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeCodePage(c.text, c.codePage), c.encoded) << c.codePage.constData();
        EXPECT_EQ(DecodeCodePage(c.encoded, c.codePage), c.text) << c.codePage.constData();
    }
}

// Plain ASCII reads and writes as itself in every code page that keeps ASCII, without a
// converter; a page that does not keep it is still converted.
TEST_F(TextCodecTest, AsciiReadsAsItselfWhereThePageKeepsIt) {
    // The length is given explicitly, and the sample includes a tab, DEL and a control byte, which
    // must pass unchanged like the letters.
    const QByteArray ascii("Ch 1, \"A\"\t~\x7f\x01", 13);
    for (const char* page : {"CP1252", "cp1251", "CP936", "GBK", "CP950", "BIG5", "UTF-8",
                             "ISO-8859-5", "CP1258", "CP874"}) {
        EXPECT_EQ(DecodeCodePage(ascii, page), QString::fromLatin1(ascii)) << page;
        EXPECT_EQ(EncodeCodePage(QString::fromLatin1(ascii), page), ascii) << page;
    }
    // In UTF-16LE the bytes 41 42 form the single unit 0x4241, so copying ASCII bytes straight
    // through would give a wrong text here.
    EXPECT_EQ(DecodeCodePage("AB", "UTF-16LE"), QString(QChar(0x4241)));
    EXPECT_EQ(DecodeCodePage("\xC1\xC2", "CP037"), u"AB"_s) << "EBCDIC";
    EXPECT_EQ(DecodeCodePage("AB", "CP037"), u"\u00A0\u00E2"_s);
    EXPECT_EQ(EncodeCodePage(u"AB"_s, "CP037"), "\xC1\xC2") << "EBCDIC";
    EXPECT_EQ(EncodeCodePage(u"AB"_s, "UTF-16LE"), QByteArray("A\0B\0", 4));
}

// Encoding puts a ? for a character the page lacks, decoding puts U+FFFD for a byte that has no
// meaning there. A surrogate pair counts as one character and a lone surrogate also gives one ?.
// An unknown page name still passes ASCII through.
TEST_F(TextCodecTest, UnmappableCharactersAreReplacedNotDropped) {
    EXPECT_EQ(EncodeCodePage(u"a中b"_s, "CP1252"), "a?b");
    EXPECT_EQ(EncodeCodePage(u"x\U0001F600y"_s, "CP936"), "x?y") << "one ? for a surrogate pair";
    EXPECT_EQ(EncodeCodePage(QString(QChar(0xD800)) + u"z"_s, "CP1252"), "?z");
    EXPECT_EQ(DecodeCodePage(bytes({'a', 0x81, 'b'}), "CP1252"), u"a\uFFFDb"_s);
    EXPECT_EQ(DecodeCodePage(bytes({'A', 0xD6}), "CP936"), u"A\uFFFD"_s) << "a lone lead byte";
    EXPECT_EQ(EncodeCodePage(u"abc"_s, "NO-SUCH-PAGE"), "abc");
    EXPECT_EQ(DecodeCodePage("abc", "NO-SUCH-PAGE"), u"abc"_s);
    EXPECT_EQ(EncodeCodePage(QString(), "CP936"), QByteArray());
}

// One encoder over many texts gives each the bytes the code page has for it, whether its
// characters were met before or not; a page that writes one character as two (an accent
// apart) is not taken for one of a byte per character.
TEST_F(TextCodecTest, KeptEncoderWritesEachTextAsThePageDoes) {
    struct Case {
        QByteArray codePage;
        QList<std::pair<QString, QByteArray>> texts; // encoded in this order by one encoder
    };
    // Later texts mix characters the encoder has already met with new ones, in another order. In
    // CP1258 the ạ becomes 'a' and 0xF2, two bytes for one character, so a per-character table of
    // single bytes cannot hold it.
    const Case cases[] = {
        {"CP1252",
         {{u"Grüße €"_s, bytes({'G', 'r', 0xFC, 0xDF, 'e', ' ', 0x80})},
          {u"€ü城"_s, bytes({0x80, 0xFC, '?'})},
          {u"城😀"_s, "??"},
          {QString(QChar(0xDC00)) + u"ü"_s, bytes({'?', 0xFC})}}},
        {"CP1251", {{u"Ёж"_s, bytes({0xA8, 0xE6})}, {u"жЁ€"_s, bytes({0xE6, 0xA8, 0x88})}}},
        {"CP037", {{u"A"_s, bytes({0xC1})}, {u"€A"_s, bytes({'?', 0xC1})}}},
        {"CP1258", {{u"à"_s, bytes({0xE0})}, {u"ạà"_s, bytes({'a', 0xF2, 0xE0})}}},
    };
    for (const Case& c : cases) {
        // Created outside the inner loop, so whatever it remembers from one text is in place for
        // the next.
        CodePageEncoder encoder(c.codePage);
        for (const auto& [text, encoded] : c.texts)
            EXPECT_EQ(encoder.encode(text), encoded)
                << c.codePage.constData() << " " << qPrintable(text);
    }
}

// A decoder kept over many texts reads each as a fresh conversion does: nothing a text left
// in the converter (a lone lead byte, a base character waiting for its accent) reaches the
// next one.
TEST_F(TextCodecTest, KeptDecoderReadsEachTextAfresh) {
    struct Case {
        QByteArray codePage;
        QList<QByteArray> texts; // decoded in this order by one decoder
    };
    // The first CP936 text ends in the lone lead byte D6 and the next starts with D0. If the lead
    // byte were kept, the two would join into 中. In the same way the CP1258 accent 0xEC at the
    // start of a text must not attach to the 'a' that ended the previous one.
    const Case cases[] = {
        {"CP936", {bytes({'A', 0xD6}), bytes({0xD0, 0xCE, 0xC4}), bytes({0xD6, 0xD0}), "Ch", {}}},
        {"CP1252", {bytes({'a', 0x81, 'b'}), bytes({0xFC, 0xDF}), "x"}},
        {"CP1258", {bytes({'a'}), bytes({0xEC, 'e'}), bytes({'o', 0xEC}), bytes({0xE9})}},
        {"NO-SUCH-PAGE", {bytes({'a', 0xE9}), "b"}},
    };
    for (const Case& c : cases) {
        CodePageDecoder decoder(c.codePage);
        for (const QByteArray& text : c.texts)
            EXPECT_EQ(decoder.decode(text), DecodeCodePage(text, c.codePage))
                << c.codePage.constData() << " " << text.toHex().constData();
    }
}

TEST_F(TextCodecTest, CodePageFieldReads) {
    struct Case {
        const char* what;
        bool bytePerChar;
        QByteArray field;
        QString want;
    };
    // A field ends at 00 or FF. Blanks before such a stop stay in the code page codings but go
    // with one byte per character; blanks at the end of a field without a stop go in the row that
    // tests it.
    const Case cases[] = {
        {"FF stops", false, bytes({'A', 'B', 0xFF, 'C'}), withNul(u"AB"_s)},
        {"FF stops, byte per char", true, bytes({'A', 'B', 0xFF, 'C'}), withNul(u"AB"_s)},
        {"00 stops", false, bytes({'A', 0, 'C', 'D'}), withNul(u"A"_s)},
        {"blanks before a stop stay", false, bytes({'A', ' ', ' ', 0}), withNul(u"A  "_s)},
        {"blanks before a stop go, byte per char", true, bytes({'A', ' ', ' ', 0}),
         withNul(u"A"_s)},
        {"blanks of a full field go", false, bytes({'A', 'B', ' ', ' '}), withNul(u"AB"_s)},
        {"double-byte text", false, bytes({0xD6, 0xD0, 0xCE, 0xC4, 0, 0}), withNul(u"中文"_s)},
        {"bytes as Latin-1", true, bytes({0xD6, 0xD0, 0}), withNul(u"ÖÐ"_s)},
        {"empty", false, bytes({0, 'A'}), withNul({})},
    };
    for (const Case& c : cases) {
        // The code page is CP1252 in both cases, yet the double-byte row expects Chinese text:
        // with ChineseCodePage the page name in the coding is not used for the field.
        const TextCoding coding{"CP1252", c.bytePerChar ? RadioTextCoding::BytePerChar
                                                        : RadioTextCoding::ChineseCodePage};
        ByteBufferImage img(32, 0x500, 0x33);
        img.setBytes(0x508, c.field);
        EXPECT_EQ(GetAnsiStrFromCommData(img, 0x508, int(c.field.size()), coding), c.want)
            << c.what;
        // The same field read from a plain array, behind three other bytes, so a start index that
        // is ignored would show up.
        EXPECT_EQ(GetAnsiStrFromBytes(QByteArray("xyz") + c.field, 3, int(c.field.size()), coding),
                  c.want)
            << c.what;
        // The reader of many fields gives the value, for fields of plain ASCII too.
        AnsiFieldReader reader(coding);
        // This reader returns the value without the closing NUL, unlike the two functions above.
        EXPECT_EQ(reader.read(QByteArray("xyz") + c.field, 3, int(c.field.size())), CutNull(c.want))
            << c.what;
    }
    // A count past the end of the array reads as if the field ended there.
    const TextCoding chinese;
    // The end of the array acts as a stop, so the two blanks after B stay, whereas a full field
    // would lose them.
    EXPECT_EQ(GetAnsiStrFromBytes("AB  ", 1, 10, chinese), withNul(u"B  "_s));
    // A start beyond the array gives an empty text instead of an error.
    EXPECT_EQ(GetAnsiStrFromBytes("AB", 5, 3, chinese), withNul({}));
}

// One reader over fields of every kind, in turn: each value as GetAnsiStrFromBytes reads it,
// whatever the field before it was, in codings that read ASCII as itself and one that does
// not.
TEST_F(TextCodecTest, FieldReaderReadsAsTheSingleFieldRead) {
    // Bytes 0-5 are ASCII with blanks inside, 6-7 one double-byte character, 9 an FF stop and 11 a
    // zero stop. The length is 13.
    const QByteArray array = QByteArray("AB  CD") + bytes({0xD6, 0xD0, ' ', 0xFF, 'E', 0, 'F'});
    struct Field {
        int start, count;
    };
    // Covers plain ASCII, double-byte and stopped fields, then bad ranges: {12, 5} runs past the
    // end, {13, 4} starts right at it, {-2, 4} starts before the array, and {1, -3} has a negative
    // count. The final ordinary field shows that these leave nothing behind.
    const Field fields[] = {{0, 4},  {0, 6},  {0, 13}, {2, 2},  {6, 3}, {4, 4},  {10, 3}, {9, 1},
                            {12, 5}, {13, 4}, {40, 2}, {-2, 4}, {1, 0}, {1, -3}, {0, 2}};
    const TextCoding codings[] = {
        {},
        {"CP1252", RadioTextCoding::SystemCodePage},
        {"CP1252", RadioTextCoding::BytePerChar},
        {"IBM037", RadioTextCoding::SystemCodePage}, // ASCII bytes are other characters here
    };
    for (const TextCoding& coding : codings) {
        AnsiFieldReader reader(coding);
        for (const Field& f : fields)
            EXPECT_EQ(reader.read(array, f.start, f.count),
                      CutNull(GetAnsiStrFromBytes(array, f.start, f.count, coding)))
                << coding.codePage.constData() << " " << int(coding.radio) << " from " << f.start
                << " count " << f.count;
    }
    // The loop above compares two readers and would pass if both took ASCII bytes as they are, so
    // this checks the result itself.
    EXPECT_NE(AnsiFieldReader({"IBM037", RadioTextCoding::SystemCodePage}).read("AB", 0, 2),
              u"AB"_s);
}

TEST_F(TextCodecTest, CodePageFieldWrites) {
    const TextCoding chinese{"CP1252", RadioTextCoding::ChineseCodePage};
    ByteBufferImage img(32, 0, 0xAA);
    // The encoded text has 5 bytes and the field 4, so the A is dropped; the byte on each side
    // keeps its filler.
    SetAnsiStrToCommData(img, 4, u"中文A"_s, 4, chinese);
    EXPECT_EQ(img.bytesAt(3, 6), bytes({0xAA, 0xD6, 0xD0, 0xCE, 0xC4, 0xAA})) << "cut at the field";
    SetAnsiStrToCommData(img, 4, u"B"_s, 6, chinese);
    // A short text is filled with zeros up to the field length of 6, which also clears the old
    // double-byte text.
    EXPECT_EQ(img.bytesAt(4, 7), bytes({'B', 0, 0, 0, 0, 0, 0xAA}));
    EXPECT_EQ(EncodeRadioText(u"中a"_s, chinese).size(), 3);

    // One byte per character: the UTF-16LE bytes without their zero bytes.
    const TextCoding bytePerChar{"CP1252", RadioTextCoding::BytePerChar};
    SetAnsiStrToCommData(img, 0, u"Aé中"_s + QChar(0x100), 8, bytePerChar);
    // U+0100 is stored as 00 01 and loses its zero, leaving 01. 中 keeps both bytes, 2D 4E, so a
    // character may still take two bytes in this coding.
    EXPECT_EQ(img.bytesAt(0, 8), bytes({'A', 0xE9, 0x2D, 0x4E, 0x01, 0, 0, 0}));
    EXPECT_EQ(EncodeRadioText(u"Aé中"_s, bytePerChar).size(), 4);

    // The system's code page where the coding asks for it.
    const TextCoding cyrillic{"CP1251", RadioTextCoding::SystemCodePage};
    SetAnsiStrToCommData(img, 0, u"Жé"_s, 3, cyrillic);
    // Ж has a byte in CP1251, but é does not and becomes ?.
    EXPECT_EQ(img.bytesAt(0, 3), bytes({0xC6, '?', 0}));
}

TEST_F(TextCodecTest, ByteCountsAndCuts) {
    EXPECT_EQ(CodePageByteCount(u"ab中"_s, "CP936"), 4);
    // 中 needs bytes 3 and 4, so a limit of 3 drops it whole. The c after it is not moved up,
    // although one byte is free.
    EXPECT_EQ(CutToCodePageBytes(u"ab中c"_s, 3, "CP936"), u"ab"_s) << "a split character goes";
    EXPECT_EQ(CutToCodePageBytes(u"ab中c"_s, 4, "CP936"), u"ab中"_s);
    EXPECT_EQ(CutToCodePageBytes(u"ab"_s, 10, "CP936"), u"ab"_s);
    // A negative limit counts as no room and gives an empty text.
    EXPECT_EQ(CutToCodePageBytes(u"ab"_s, -1, "CP936"), QString());
    EXPECT_EQ(CodePageByteCount(u"Grüße"_s, "CP1252"), 5);
}

} // namespace
