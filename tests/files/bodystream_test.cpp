/*
 * Holds BodyWriter and BodyReader to bytes written out by hand, from single numbers and texts up
 * to a body that leaves through a relay in several runs. Tables of cases drive the field forms,
 * each case on a stream of its own, and compare bytes, position and error. An error sticks to its
 * stream: it keeps its kind, offset and the name given with at(), and later writes or reads change
 * nothing, so a stream can show one failure only. The closing test writes numbers and texts
 * through FieldForm values and reads them back in the same order.
 */
#include "files/bodystream.h"

#include "core/records/fixedtext.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "filestesthelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::FromHex;
using test::Hex;

// One call on a writer and the bytes it must leave. The refusal table leaves the bytes empty,
// because there the writer must keep just what it held before the call.
struct WriteCase {
    const char* what;
    std::function<void(BodyWriter&)> write;
    const char* bytes;
};

TEST(FilesBodyWriter, WritesTheFieldFormsByteForByte) {
    // Numbers are little-endian, and a scaled value is multiplied by a power of ten first: 146.52
    // with 5 decimals is 14652000, or 0xDF9260, hence 60 92 DF 00. File_Set_Int2 keeps the sign
    // over both bytes, while File_Set_Int turns -1 into FF 00. Halves go to the even neighbour:
    // 0.25 and 0.75 with one decimal are 2.5 and 7.5, written as 2 and 8.
    const WriteCase cases[] = {
        {"long 1 in 4", [](BodyWriter& w) { w.File_Set_Long(1, 4); }, "01 00 00 00"},
        {"long 70000 in 3", [](BodyWriter& w) { w.File_Set_Long(70000, 3); }, "70 11 01"},
        {"long 70000 in 2 keeps the low bytes", [](BodyWriter& w) { w.File_Set_Long(70000, 2); },
         "70 11"},
        {"int2 -2", [](BodyWriter& w) { w.File_Set_Int2(-2); }, "FE FF"},
        {"int 32767", [](BodyWriter& w) { w.File_Set_Int(32767, 2); }, "FF 7F"},
        {"int -1 is its low byte and 0", [](BodyWriter& w) { w.File_Set_Int(-1, 2); }, "FF 00"},
        {"int one byte", [](BodyWriter& w) { w.File_Set_Int(0x1234, 1); }, "34"},
        {"146.52 MHz as D4.5", [](BodyWriter& w) { w.File_Set_Scaled(146.52, 5, 4); },
         "60 92 DF 00"},
        {"438.5 MHz as D4.5", [](BodyWriter& w) { w.File_Set_Scaled(438.5, 5, 4); }, "10 19 9D 02"},
        {"88.5 MHz as D2.2", [](BodyWriter& w) { w.File_Set_Scaled(88.5, 2, 2); }, "92 22"},
        {"0.6 MHz as D3.5", [](BodyWriter& w) { w.File_Set_Scaled(0.6, 5, 3); }, "60 EA 00"},
        {"0.25 rounds to even 2", [](BodyWriter& w) { w.File_Set_Scaled(0.25, 1, 1); }, "02"},
        {"0.75 rounds to even 8", [](BodyWriter& w) { w.File_Set_Scaled(0.75, 1, 1); }, "08"},
        {"scale 0 writes zeros", [](BodyWriter& w) { w.File_Set_Scaled(12.5, 0, 2); }, "00 00"},
        {"byte of -5", [](BodyWriter& w) { w.setByteOf(-5); }, "00"},
        {"byte of 300", [](BodyWriter& w) { w.setByteOf(300); }, "2C"},
        {"byte of 255.5 is 256 mod 256", [](BodyWriter& w) { w.setByteOf(255.5); }, "00"},
        {"byte of 2.5 is 2", [](BodyWriter& w) { w.setByteOf(2.5); }, "02"},
        {"fixed 8", [](BodyWriter& w) { w.File_Set_Byte_Data_Str(u"Hello"_s, 8, 0); },
         "48 65 6C 6C 6F 00 00 00"},
        {"fixed 3 cuts", [](BodyWriter& w) { w.File_Set_Byte_Data_Str(u"Hello"_s, 3, 0); },
         "48 65 6C"},
        {"terminated 16", [](BodyWriter& w) { w.File_Set_Byte_Data_Str(u"Hello"_s, 0, 16); },
         "48 65 6C 6C 6F 00"},
        {"terminated 5 has no zero",
         [](BodyWriter& w) { w.File_Set_Byte_Data_Str(u"Hello"_s, 0, 5); }, "48 65 6C 6C 6F"},
        {"terminated 3 cuts", [](BodyWriter& w) { w.File_Set_Byte_Data_Str(u"Hello"_s, 0, 3); },
         "48 65 6C"},
        {"empty terminated", [](BodyWriter& w) { w.File_Set_Byte_Data_Str(QString(), 0, 16); },
         "00"},
        {"text read with CutNull",
         [](BodyWriter& w) { w.File_Set_Byte_Data_Str(u"Hi  "_s, 0, 16); }, "48 69 00"},
        {"text cut at its NUL",
         [](BodyWriter& w) { w.File_Set_Byte_Data_Str(QString::fromUtf16(u"Hi\0xy", 5), 0, 16); },
         "48 69 00"},
        {"bytes", [](BodyWriter& w) { w.File_Set_Bytes(FromHex("0102")); }, "01 02"},
    };
    // A fresh writer per case keeps a failure in one row from silencing the rows after it.
    for (const WriteCase& c : cases) {
        BodyWriter w("CP1252");
        c.write(w);
        EXPECT_TRUE(w.ok()) << c.what;
        EXPECT_EQ(Hex(w.bytes()), QString::fromLatin1(c.bytes)) << c.what;
    }
}

TEST(FilesBodyWriter, RefusesValuesItsFormCannotHoldAndStopsThere) {
    // The limit of a scaled value is that of a signed 32-bit number: 30000.0 with 5 decimals is
    // 3000000000, which unsigned bits could hold but which is above 2147483647. For File_Set_Int
    // the negative side ends between -1, which the table above accepts, and -256.
    const WriteCase cases[] = {
        {"negative long", [](BodyWriter& w) { w.File_Set_Long(-1, 4); }, ""},
        {"negative scaled", [](BodyWriter& w) { w.File_Set_Scaled(-0.001, 5, 4); }, ""},
        {"scaled beyond 32 bits", [](BodyWriter& w) { w.File_Set_Scaled(30000.0, 5, 4); }, ""},
        {"int -256", [](BodyWriter& w) { w.File_Set_Int(-256, 2); }, ""},
        {"byte of 2^31", [](BodyWriter& w) { w.setByteOf(2147483648.0); }, ""},
    };
    for (const WriteCase& c : cases) {
        BodyWriter w("CP1252");
        // One byte goes in first so that the expected offset is 1; with 0 a writer that never set
        // the offset would pass as well.
        w.File_Set_Byte(0xAA);
        w.at("field");
        c.write(w);
        w.File_Set_Byte(0xBB); // dropped after the failure
        EXPECT_EQ(w.error().kind, BodyErrorKind::Overflow) << c.what;
        EXPECT_EQ(w.error().offset, 1) << c.what;
        EXPECT_STREQ(w.error().where, "field") << c.what;
        EXPECT_EQ(Hex(w.bytes()), u"AA"_s) << c.what;
    }
    // The value 1 fits any width, so the kind of the error shows that the width itself was refused
    // and not the number.
    BodyWriter w("CP1252");
    w.File_Set_Long(1, 5);
    EXPECT_EQ(w.error().kind, BodyErrorKind::BadWidth);
}

TEST(FilesBodyWriter, TextWithoutAWidthIsReportedAndTakesOneByteAsTheReaderDoes) {
    // The recorder has to be in place before the writer is used, as each of the two calls without
    // a width must leave its own message in it.
    test::ReportRecorder rec;
    BodyWriter w("CP1252");
    w.File_Set_Byte_Data_Str(u"1234"_s, 0, 0);
    w.File_Set_Byte_Data_Str(QString(), 0, 0);
    EXPECT_EQ(Hex(w.bytes()), u"31 00"_s);
    EXPECT_EQ(rec.messages,
              QStringList({u"File_Set_Byte_Data_Str Error"_s, u"File_Set_Byte_Data_Str Error"_s}));
    // Writer and reader have to agree on one byte per text here, or everything after such a field
    // would shift. The reader adds a NUL to the character it found, and a zero byte gives the NUL
    // alone.
    BodyReader r(w.bytes(), "CP1252");
    EXPECT_EQ(r.File_Get_Byte_Data_Str(0, 0), QString::fromUtf16(u"1\0", 2));
    EXPECT_EQ(r.File_Get_Byte_Data_Str(0, 0), QString::fromUtf16(u"\0", 1));
    EXPECT_TRUE(r.atEnd());
}

TEST(FilesBodyWriter, CutsCodePageTextsBetweenCharacters) {
    const QString text = u"中文字"_s; // two bytes each in code page 936
    BodyWriter w("CP936");
    w.File_Set_Byte_Data_Str(text, 0, 5); // 4 bytes fit, then the terminator
    w.File_Set_Byte_Data_Str(text, 5, 0);
    w.File_Set_Byte_Data_Str(text, 0, 16);
    // With a limit of 5 bytes two characters take 4, and the third would need two where one is
    // left. The terminated form spends that byte on its NUL and the fixed form on padding, so both
    // give the same five bytes; 16 bytes hold all three characters and the NUL.
    EXPECT_EQ(Hex(w.bytes()), u"D6 D0 CE C4 00 D6 D0 CE C4 00 D6 D0 CE C4 D7 D6 00"_s);
    BodyReader r(w.bytes(), "CP936");
    EXPECT_EQ(CutNull(r.File_Get_Byte_Data_Str(0, 5)), u"中文"_s);
    EXPECT_EQ(CutNull(r.File_Get_Byte_Data_Str(5, 0)), u"中文"_s);
    EXPECT_EQ(CutNull(r.File_Get_Byte_Data_Str(0, 16)), text);
    EXPECT_TRUE(r.atEnd());
}

// A record's text field is written straight from its characters when they take a byte each
// and fit the field; any other text goes through the text conversion. Both ways give the
// code page's bytes.
TEST(FilesBodyWriter, TextsOfAByteACharacterGoStraightIntoTheirField) {
    struct Case {
        const char* codePage;
        QString text;
        FieldForm form;
        bool straight; // written from the characters
        const char* bytes;
    };
    // The direct way needs one byte for each UTF-16 unit. A character the page lacks still meets
    // that, as it becomes the single byte 3F, but a surrogate pair does not: two units end as one
    // 3F. A text longer than its field is left to the conversion even when each character takes
    // one byte, and a text of exactly the field's length, like the six letters in T(6), gets no
    // NUL.
    const Case cases[] = {
        {"CP1252", u"Hello"_s, form::F(8), true, "48 65 6C 6C 6F 00 00 00"},
        {"CP1252", u"Grüße"_s, form::F(8), true, "47 72 FC DF 65 00 00 00"},
        {"CP1252", u"城A"_s, form::T(16), true, "3F 41 00"}, // a character the page lacks
        {"CP1251", u"Привет"_s, form::T(6), true, "CF F0 E8 E2 E5 F2"},
        {"CP1252", u"Grüße"_s, form::F(3), false, "47 72 FC"}, // cut to the field
        {"CP1252", u"Grüße"_s, form::T(4), false, "47 72 FC DF"},
        {"CP936", u"中文"_s, form::T(16), false, "D6 D0 CE C4 00"}, // two bytes a character
        {"CP1252", u"A😀"_s, form::T(8), false, "41 3F 00"},         // a surrogate pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage + (u' ' + c.text).toStdString());
        BodyWriter straight(c.codePage);
        // QString gives its units as unsigned short, hence the cast; the pointer is good only as
        // long as the case's text is alive and unchanged.
        const auto* chars = reinterpret_cast<const char16_t*>(c.text.utf16());
        EXPECT_EQ(straight.putChars(c.form, chars, int(c.text.size())), c.straight);
        if (!c.straight) {
            // A refusal must leave the writer untouched, since the caller goes on with put() on
            // the same writer and half a text would stay in front of it.
            EXPECT_EQ(straight.pos(), 0);
            straight.put(c.form, c.text);
        }
        EXPECT_EQ(Hex(straight.bytes()), QString::fromLatin1(c.bytes));
        // The same text goes through the conversion for each row, also those written directly, so
        // that the two ways cannot drift apart.
        BodyWriter converted(c.codePage);
        converted.put(c.form, c.text);
        EXPECT_EQ(Hex(converted.bytes()), QString::fromLatin1(c.bytes));
    }
}

// A writer with a relay hands its bytes on where it is told to and counts on after them: a
// length written over bytes handed on goes as a patch, a part appended goes whole, and a
// failure found later carries its offset in the whole of what was written.
TEST(FilesBodyWriter, BytesHandedOnAreTheBodyWithTheirLengthPatchedIn) {
    // The three writers below that are given this relay share it, so its count of runs goes on
    // from one to the next and is not that of a single writer.
    test::FileLikeRelay relay;
    BodyWriter w("CP1252");
    w.relayTo(&relay);
    w.File_Set_Long(0, 2); // a length, known later
    w.File_Set_Byte(0xA1);
    w.handOn();
    EXPECT_EQ(Hex(relay.file), u"00 00 A1"_s);
    EXPECT_EQ(w.pos(), 3);
    EXPECT_TRUE(w.bytes().isEmpty());

    // The part is written on its own and then moved in. Nothing is waiting in the writer at that
    // moment, so the part's two bytes make up the second run by themselves.
    BodyWriter part = w.part();
    part.File_Set_Bytes(FromHex("B1 B2"));
    w.appendPart(std::move(part));
    w.File_Set_Byte(0xC1);
    // Offsets count from the start of the body, not from what is still held: 00 00 A1 B1 B2 have
    // gone on, so offset 5 is the C1 just written, and it is replaced in place without a patch.
    w.File_Set_Long_At(5, 0x07, 1); // over a byte still here
    EXPECT_EQ(relay.runs, 2);
    EXPECT_EQ(Hex(w.bytes()), u"07"_s);
    // Over bytes handed on: what is still here goes on first, the patch after it.
    w.File_Set_Long_At(0, 0x0605, 2);
    // The order of the relay's calls matters: the held 07 goes on as the third run, and only then
    // is 0x0605 patched over the first two bytes as 05 06. The position stays 6, because a patch
    // adds no bytes.
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(relay.runs, 3);
    EXPECT_EQ(relay.patches, 1);
    EXPECT_FALSE(relay.patchedOutside);
    EXPECT_EQ(Hex(relay.file), u"05 06 A1 B1 B2 07"_s);
    EXPECT_TRUE(w.bytes().isEmpty());
    EXPECT_EQ(w.pos(), 6);

    // Offset 5 is the last byte of the six, so a width of 2 would reach one byte beyond what was
    // written.
    w.File_Set_Long_At(5, 1, 2); // past the end
    EXPECT_EQ(w.error().kind, BodyErrorKind::PastEnd);

    // A failure found after bytes were handed on: the offset it names is the body's.
    BodyWriter late("CP1252");
    late.relayTo(&relay);
    late.File_Set_Bytes(FromHex("01 02 03"));
    late.handOn();
    late.File_Set_Byte(4);
    // The failure lies in bytes the relay already has. The offset is still reported as given, and
    // the byte 4 that had not gone on is dropped, so the next handOn() has nothing to send.
    late.failAt(1, BodyErrorKind::TooLarge);
    EXPECT_EQ(late.error().kind, BodyErrorKind::TooLarge);
    EXPECT_EQ(late.error().offset, 1);
    EXPECT_TRUE(late.bytes().isEmpty());
    late.handOn(); // nothing more goes on after a failure
    EXPECT_EQ(relay.runs, 4);

    // A failed part is the body's failure, at its offset after what came before.
    BodyWriter whole("CP1252");
    whole.relayTo(&relay);
    whole.File_Set_Bytes(FromHex("01 02"));
    // The part counts its own failure from 1, after its single good byte; the two bytes in front
    // of it make that 3 in the whole body.
    BodyWriter failed = whole.part();
    failed.File_Set_Byte(1);
    failed.File_Set_Long(-1, 2);
    whole.appendPart(std::move(failed));
    EXPECT_EQ(whole.error().kind, BodyErrorKind::Overflow);
    EXPECT_EQ(whole.error().offset, 3);
}

// The code page a writer or reader is made with is the one its texts travel in, whatever
// another one beside it uses and whatever the language service holds.
TEST(FilesBodyStream, TextsTravelInTheCodePageTheyAreGiven) {
    // The service is set to one of the two pages on purpose: a writer that asked it, and not its
    // own argument, would give both texts the same bytes. The setting outlives the test, so the
    // empty one is put back at the end; the checks between are EXPECTs, which do not return early
    // and skip that.
    SetSystemCodePage("CP1251");
    const QString text = u"Grüße Привет"_s;
    BodyWriter cyrillic("CP1251");
    BodyWriter western("CP1252");
    cyrillic.File_Set_Byte_Data_Str(text, 12, 0);
    western.File_Set_Byte_Data_Str(text, 12, 0);
    EXPECT_EQ(Hex(cyrillic.bytes()), u"47 72 3F 3F 65 20 CF F0 E8 E2 E5 F2"_s);
    EXPECT_EQ(Hex(western.bytes()), u"47 72 FC DF 65 20 3F 3F 3F 3F 3F 3F"_s);
    // Both readers get the same bytes, so just the page differs: FC and DF are ü and ß in code
    // page 1252 but ь and Я in 1251.
    BodyReader asCyrillic(western.bytes(), "CP1251");
    BodyReader asWestern(western.bytes(), "CP1252");
    EXPECT_EQ(CutNull(asWestern.File_Get_Byte_Data_Str(12, 0)), u"Grüße ??????"_s);
    EXPECT_EQ(CutNull(asCyrillic.File_Get_Byte_Data_Str(12, 0)), u"GrьЯe ??????"_s);
    SetSystemCodePage({});
}

TEST(FilesBodyReader, ReadsTheFieldForms) {
    {
        const QByteArray body =
            FromHex("FE FF FF 7F 9C 01 02 03 FF FF FF FF FF FF 00 00 00 80 60 92 DF 00");
        BodyReader r(body, "CP1252");
        EXPECT_EQ(r.File_Get_SInt(), -2);
        EXPECT_EQ(r.File_Get_Int(2), 32767);
        EXPECT_EQ(r.File_Get_Int(1), 156);
        EXPECT_EQ(r.File_Get_Hex_Long(3), 197121);
        // Only the width of four bytes carries a sign: FF FF FF FF is -1, while FF FF read as two
        // bytes is 65535 and three bytes are positive too.
        EXPECT_EQ(r.File_Get_Hex_Long(4), -1);
        EXPECT_EQ(r.File_Get_Hex_Long(2), 65535);
        EXPECT_EQ(r.File_Get_Hex_Long(4), std::numeric_limits<int32_t>::min());
        EXPECT_DOUBLE_EQ(r.File_Get_Hex_Double(5, 4), 146.52);
        EXPECT_TRUE(r.atEnd());
        EXPECT_TRUE(r.ok());
    }
    // The length of a fixed text is n and the limit of a terminated one is m, with the other one
    // 0; moved is how far the reader must have advanced.
    struct TextCase {
        const char* bytes;
        int n, m;
        QString text;
        qsizetype moved;
    };
    const QChar nul(u'\0');
    // The text comes back with a closing NUL even where the body has none, as with the six letters
    // read at a limit of 6. A fixed text moves the reader by its full width whatever follows its
    // NUL, and a terminated one stops right after the NUL and leaves the 41 in the first row
    // unread.
    const TextCase texts[] = {
        {"48 65 6C 6C 6F 00 41", 0, 16, u"Hello"_s + nul, 6},
        {"00 41 42 43 44 45 46 47", 8, 0, QString(nul), 8},
        {"41 42 00 43 44 45 46 47", 8, 0, u"AB"_s + nul, 8},
        {"41 42 43 44 45 46 47", 0, 6, u"ABCDEF"_s + nul, 6},
        {"00", 0, 16, QString(nul), 1},
    };
    for (const TextCase& c : texts) {
        const QByteArray body = FromHex(c.bytes);
        BodyReader r(body, "CP1252");
        EXPECT_EQ(r.File_Get_Byte_Data_Str(c.n, c.m), c.text) << c.bytes;
        EXPECT_EQ(r.pos(), c.moved) << c.bytes;
    }
}

TEST(FilesBodyReader, RefusesReadsBeyondTheBodyWithTheirOffset) {
    struct Case {
        const char* what;
        const char* bytes;
        std::function<void(BodyReader&)> read;
        BodyErrorKind kind;
    };
    // Reading with a scale of 0 is an error, although writing with it gives zeros. The bytes 00 80
    // are 32768, one more than a 16-bit field may hold. An unterminated text fails when the body
    // ends before either a NUL or the limit of 16.
    const Case cases[] = {
        {"byte", "", [](BodyReader& r) { r.File_Get_Byte(); }, BodyErrorKind::PastEnd},
        {"long", "01 02", [](BodyReader& r) { r.File_Get_Hex_Long(3); }, BodyErrorKind::PastEnd},
        {"fixed text", "41 42", [](BodyReader& r) { r.File_Get_Byte_Data_Str(3, 0); },
         BodyErrorKind::PastEnd},
        {"unterminated text", "41 42", [](BodyReader& r) { r.File_Get_Byte_Data_Str(0, 16); },
         BodyErrorKind::PastEnd},
        {"bytes", "41", [](BodyReader& r) { r.File_Get_Bytes(2); }, BodyErrorKind::PastEnd},
        {"16-bit above 32767", "00 80", [](BodyReader& r) { r.File_Get_Int(2); },
         BodyErrorKind::Overflow},
        {"scale 0", "01", [](BodyReader& r) { r.File_Get_Hex_Double(0, 1); },
         BodyErrorKind::BadScale},
        {"width 5", "01 02 03 04 05", [](BodyReader& r) { r.File_Get_Hex_Long(5); },
         BodyErrorKind::BadWidth},
        {"seek past the end", "01", [](BodyReader& r) { r.seek(3); }, BodyErrorKind::PastEnd},
    };
    for (const Case& c : cases) {
        // The leading byte is read first so that each failure falls at offset 1. For the seek this
        // also shows that the error names the place the reader stood at and not the target, 3.
        const QByteArray body = FromHex("EE") + FromHex(c.bytes);
        BodyReader r(body, "CP1252");
        r.File_Get_Byte();
        r.at("field");
        c.read(r);
        EXPECT_EQ(r.error().kind, c.kind) << c.what;
        EXPECT_EQ(r.error().offset, 1) << c.what;
        EXPECT_STREQ(r.error().where, "field") << c.what;
        EXPECT_EQ(r.pos(), 1) << c.what;
        // Later reads give nothing and do not move.
        EXPECT_EQ(r.File_Get_Byte(), 0) << c.what;
        EXPECT_EQ(r.pos(), 1) << c.what;
        EXPECT_EQ(r.error().offset, 1) << c.what;
    }
}

TEST(FilesBodyStream, ConversionsAndTheirMessages) {
    test::ReportRecorder rec;
    EXPECT_EQ(GetValid_Ddl(5), 100000.0);
    EXPECT_EQ(GetValid_Ddl(0), 0.0);
    EXPECT_TRUE(rec.messages.isEmpty());
    // The arguments 0 and 10 both give 0.0, but only 10 counts as a mistake and leaves a message.
    EXPECT_EQ(GetValid_Ddl(10), 0.0);
    EXPECT_EQ(rec.messages, QStringList{u"GetValid_Ddl Error!"_s});

    uint8_t b = 1;
    EXPECT_TRUE(File_Byte_Of_Value(2147483647.0, b));
    EXPECT_EQ(b, 255);
    // The value is rounded before it is checked: the half goes to the even neighbour 2147483648,
    // which no longer fits, while 2147483647 passes and keeps its low byte, 255.
    EXPECT_FALSE(File_Byte_Of_Value(2147483647.5, b)); // rounds to 2^31
    EXPECT_FALSE(File_Byte_Of_Value(std::numeric_limits<double>::infinity(), b));
    // Whole numbers and halves, rounded to even, modulo 256.
    const std::pair<double, int> bytes[] = {{0.0, 0},   {300.0, 44}, {2.5, 2},  {3.5, 4},
                                            {255.5, 0}, {-7.0, 0},   {0.49, 0}, {1.51, 2}};
    // Negative values become 0 and do not wrap, larger ones lose their multiples of 256: 300
    // leaves 44, and 255.5 rounds to 256 and leaves 0.
    for (const auto& [value, expected] : bytes) {
        EXPECT_TRUE(File_Byte_Of_Value(value, b)) << value;
        EXPECT_EQ(b, expected) << value;
    }
}

TEST(FilesBodyStream, DescribesEachErrorKindByItsName) {
    using K = BodyErrorKind;
    const std::pair<K, const char*> names[] = {
        {K::PastEnd, "past end"},     {K::Overflow, "overflow"},
        {K::BadWidth, "bad width"},   {K::BadScale, "bad scale"},
        {K::BadIndex, "bad index"},   {K::BadCount, "bad count"},
        {K::BadLength, "bad length"}, {K::TrailingBytes, "trailing bytes"},
        {K::TooLarge, "too large"},   {K::Unsupported, "unsupported"}};
    for (const auto& [kind, name] : names)
        EXPECT_EQ(DescribeBodyError(BodyError{kind, 12, "zones", "Name"}),
                  QString::fromLatin1(name) + u" at offset 12 (zones) field Name"_s);
    // A default-made error stands for success, so its description carries no offset, section or
    // field.
    EXPECT_EQ(DescribeBodyError(BodyError{}), u"no error"_s);
}

TEST(FilesBodyStream, EveryFormReadsBackWhatItWrote) {
    struct Case {
        FieldForm f;
        double value;
    };
    // The integers sit at the edge of their forms, such as 16777215 for three bytes. The
    // frequencies are whole numbers once scaled, 438.12345 as 43812345, so reading can give back
    // the same double.
    const Case numbers[] = {
        {form::B, 200},           {form::I2, 32767},          {form::I2, 0},
        {form::S2, -128},         {form::L(2), 65535},        {form::L(3), 16777215},
        {form::L(4), 2147483647}, {form::D(4, 5), 438.12345}, {form::D(3, 5), 0.6},
        {form::D(2, 2), 108.0},   {form::D(2, 1), 1000.5},
    };
    BodyWriter w("CP1252");
    for (const Case& c : numbers)
        w.put(c.f, c.value);
    w.put(form::T(16), u"Zone A"_s);
    w.put(form::F(6), u"N0CALL"_s);
    ASSERT_TRUE(w.ok()) << DescribeBodyError(w.error()).toStdString();
    // The body holds no marks of its forms, so the reader has to ask for them in the order they
    // were written; one wrong width would spoil every value after it.
    BodyReader r(w.bytes(), "CP1252");
    for (const Case& c : numbers)
        EXPECT_DOUBLE_EQ(r.takeNumber(c.f), c.value);
    EXPECT_EQ(CutNull(r.takeText(form::T(16))), u"Zone A"_s);
    EXPECT_EQ(CutNull(r.takeText(form::F(6))), u"N0CALL"_s);
    EXPECT_TRUE(r.atEnd());

    // T(4) is a form for texts, so a number put into it is refused by its form before its size
    // matters.
    BodyWriter bad("CP1252");
    bad.put(form::T(4), 1.0);
    EXPECT_EQ(bad.error().kind, BodyErrorKind::BadWidth);
    // The first failure would hide the second, so the writer is replaced by a new one before 40000
    // is tried against the 32767 limit.
    bad = BodyWriter("CP1252");
    bad.put(form::I2, 40000.0);
    EXPECT_EQ(bad.error().kind, BodyErrorKind::Overflow);
}

} // namespace
} // namespace hrx
