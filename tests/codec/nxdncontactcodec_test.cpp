/*
 * Checks how the NXDN contact list and the received-contact list become image bytes and line
 * marks, and how they are read back. The fixture's helpers pick one list through the choice flags
 * in st.CommObj, raise CommDataReady before a write, and run the codec on the shared codeplug cp()
 * and the state st. Write tests compare bytes of CommDataHigh and the marks in the line maps; read
 * tests put bytes there by hand and look at the decoded records. The last test joins both ways and
 * states what a round trip changes.
 */
#include "codec/categories.h"
#include "codec/contactarrange.h"
#include "codec/nxdncontactcodec.h"

#include "codectesthelpers.h"
#include "contactfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;
using Lines = std::vector<uint32_t>;

namespace {

// Takes the byte with a blank behind it and trims the last blank, so that 8 repeats give 23
// characters in the form ImageHex returns.
QString RepeatedNxdnByte(const char* byteHex, int count) {
    return QString::fromLatin1(byteHex).repeated(count).trimmed();
}

bool Marked(const LineMap& map, uint32_t address) {
    return map.at(address / 16) == 1;
}

class NxdnContactCodecTest : public test::ContactFixture {
protected:
    // With arrange false the records stay where the test put them; otherwise the lists are packed
    // first. CommDataReady starts true, so a false value afterwards means that the write failed.
    void Encode(bool arrange = true) {
        st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        st.CommDataReady = true;
        if (arrange) ArrangeContactLists(cp(), st);
        SetCommDataByContact(cp(), st);
    }
    // The choice is set before arranging as well, since ArrangeContactLists gets the same state.
    void EncodeReceived() {
        st.CommObj = {.RxContacts = 0, .OtherData = 0, .NxdnRx = 1};
        st.CommDataReady = true;
        ArrangeContactLists(cp(), st);
        SetCommDataByNxdnRxContact(cp(), st);
    }
    // The outcome is left in st.IsCommDecode for the test to check.
    void Decode() {
        st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        GetContactFromCommData(cp(), st);
    }
    void DecodeReceived() {
        st.CommObj = {.RxContacts = 0, .OtherData = 0, .NxdnRx = 1};
        GetNxdnRxContactFromCommData(cp(), st);
    }
    // Gives the first count entries codes equal to their positions and leaves later entries alone,
    // so a smaller count does not shorten a longer list set before.
    static void UseReceived(int count) {
        for (int p = 0; p < count; ++p) {
            cp().PrivateRxContacts[p].Valid = 1;
            cp().PrivateRxContacts[p].Code = p;
        }
    }
};

// Position 3 puts the 200-byte record at 0x18100000 + 600 = 0x18100258.
TEST_F(NxdnContactCodecTest, ContactRecordBytes) {
    PrivateContacts& c = Nxdn(3, 1234, 1);
    c.Ring = 2;
    c.TxForbid = 5;
    c.name.set(u"AB"_s);
    c.Remarks.set(u"Re"_s);
    c.City.set(u"Ci"_s);
    c.CallSign.set(u"Cs"_s);
    c.Prov.set(u"Pr"_s);
    c.Country.set(u"Co"_s);
    Encode(false);
    ASSERT_TRUE(st.CommDataReady);

    const PagedImage& im = st.CommDataHigh;
    // The dump starts at index entry 2, four bytes an entry: entry 3 holds its own position, low
    // byte first, and its free neighbours are FF.
    EXPECT_EQ(ImageHex(im, 0x18000008, 12), u"FF FF FF FF 03 00 00 00 FF FF FF FF"_s);
    // A used record has its bit cleared: 0xFF without bit 3 is 0xF7.
    EXPECT_EQ(ImageHex(im, 0x18080000, 2), u"F7 FF"_s);
    EXPECT_EQ(ImageHex(im, 0x18080000 + 125, 2), u"FF 00"_s) << "126 bitmap bytes";
    // Attr, Ring, the code 1234 as six decimal digits in three bytes, TxForbid, then the name from
    // offset 6 in 16-bit characters, low byte first.
    EXPECT_EQ(ImageHex(im, 0x18100258, 10), u"01 02 00 12 34 05 41 00 42 00"_s);
    struct Text {
        uint32_t offset;
        const char* hex;
    };
    // Offsets count from the start of the record; the two zero bytes at the end show that nothing
    // else follows the two characters.
    for (const Text& t : {Text{42, "52 00 65 00 00 00"}, Text{76, "43 00 69 00 00 00"},
                          Text{108, "43 00 73 00 00 00"}, Text{132, "50 00 72 00 00 00"},
                          Text{166, "43 00 6F 00 00 00"}})
        EXPECT_EQ(ImageHex(im, 0x18100258 + t.offset, 6), QString::fromLatin1(t.hex)) << t.offset;
    EXPECT_EQ(st.CommData.allocatedBytes(), 0u) << "all of it in the high image";
}

// A table entry is two little-endian words: the ID's decimal digits taken as hex and doubled, plus
// Attr (here 0 or 1), and then the position. ID 10 with Attr 1 gives 0x10 * 2 + 1 = 0x21 at
// position 4; ID 50 gives 0xA1 at position 0. Five entries are an odd count, so a sixth of FF
// bytes fills the last 16-byte line.
TEST_F(NxdnContactCodecTest, TableOfFiveWithFillerAndItsMarks) {
    // The IDs fall while the positions rise, so the table, which is ordered by ID, has to list the
    // records backwards.
    for (int p : {0, 10, 20, 30, 40})
        Nxdn(p, 50 - p, uint8_t(p % 20 == 0));
    Encode();
    ASSERT_TRUE(st.CommDataReady);
    // Packed to 0-4: IDs 50, 40, 30, 20, 10 with Attr 1, 0, 1, 0, 1.
    EXPECT_EQ(ImageHex(st.CommDataHigh, NxdnIdTable, 56),
              u"21 00 00 00 04 00 00 00 40 00 00 00 03 00 00 00 61 00 00 00 02 00 00 00 "
              "80 00 00 00 01 00 00 00 A1 00 00 00 00 00 00 00 "_s +
                  RepeatedNxdnByte("FF ", 8) + u" 00 00 00 00 00 00 00 00"_s);

    // The index is sent whole, 1000 entries of 4 bytes, but of the records only the five used
    // ones; the table with its filler is 6 * 8 = 48 bytes. The vectors are compared in order, so
    // the areas must be joined in the order MarkedLines gives them.
    Lines expected = LinesOf(NxdnContactIndexArea, 4000);
    const Lines bitmap = LinesOf(NxdnContactBitmap, 125);
    const Lines records = LinesOf(NxdnContactRecordArea, 5 * 200);
    const Lines table = LinesOf(NxdnIdTable, 48);
    for (const Lines* more : {&bitmap, &records, &table})
        expected.insert(expected.end(), more->begin(), more->end());
    EXPECT_EQ(MarkedLines(st.LineMapA), expected);
}

// A page of the table holds 32000 entries of 8 bytes and the next page starts 0x80000 further on,
// so entry 32000 does not follow entry 31999 directly.
TEST_F(NxdnContactCodecTest, ReceivedTableInPagesOf32000) {
    EXPECT_EQ(area::NxdnRxIdTable.recordAddress(31999), 0x1A400000u + 31999 * 8);
    EXPECT_EQ(area::NxdnRxIdTable.recordAddress(32000), 0x1A480000u);
    EXPECT_EQ(area::NxdnRxIdTable.recordAddress(64000), 0x1A500000u);
    EXPECT_EQ(area::NxdnRxContacts.recordAddress(65999), 0x1A380000u + 999 * 200);

    UseReceived(64008); // every entry the bitmap has room for
    EncodeReceived();
    ASSERT_TRUE(st.CommDataReady);
    const PagedImage& im = st.CommDataHigh;
    // Code 32000 is 0x32000 in decimal digits and 0x64000 doubled; the position follows as 0x7D00.
    EXPECT_EQ(ImageHex(im, 0x1A480000, 8), u"00 40 06 00 00 7D 00 00"_s) << "entry 32000";
    EXPECT_EQ(ImageHex(im, 0x1A500000, 8), u"00 80 0C 00 00 FA 00 00"_s) << "entry 64000";
    EXPECT_EQ(ImageHex(im, area::NxdnRxIdTable.recordAddress(64008), 8), RepeatedNxdnByte("00 ", 8))
        << "even: no filler";
    // 64008 entries take 8001 bytes: bytes 7999 and 8000 are zero because their entries are in
    // use, and byte 8001 lies behind the bitmap.
    EXPECT_EQ(ImageHex(im, NxdnRxBitmap + 7999, 3), u"00 00 00"_s);
    EXPECT_EQ(ImageHex(im, area::NxdnRxContacts.recordAddress(64007), 6), u"00 00 06 40 07 00"_s);
    // The start of the table's second page, the last bitmap byte and the last byte of the last
    // record: marking that stops early would miss one of them.
    for (uint32_t a :
         {0x1A480000u, NxdnRxBitmap + 8000, area::NxdnRxContacts.recordAddress(64007) + 199})
        EXPECT_TRUE(Marked(st.LineMapA, a)) << std::hex << a;
}

// Entry 64008 has no bit in the radio's bitmap: the list is refused before a byte is written,
// with a message that names the list and the limit.
TEST_F(NxdnContactCodecTest, ReceivedListBeyondTheBitmapIsRefusedUnwritten) {
    UseReceived(64009);
    // Set up before the write so that it receives the refusal's message.
    ReportRecorder recorder;
    EncodeReceived();
    EXPECT_FALSE(st.CommDataReady);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].contains(u"NXDN received-contact list"_s))
        << recorder.messages[0].toStdString();
    EXPECT_TRUE(recorder.messages[0].contains(u"64008"_s));
    EXPECT_EQ(ImageHex(st.CommDataHigh, NxdnRxBitmap, 2), u"00 00"_s);
    EXPECT_EQ(ImageHex(st.CommDataHigh, NxdnRxRecordArea, 2), u"00 00"_s);
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());
}

TEST_F(NxdnContactCodecTest, ReceivedOddCountAndMarksWithoutAsking) {
    UseReceived(3);
    st.NormalMarking = false; // the automatic test's map keeps no high lines
    st.AutoTestOpen = true;
    EncodeReceived();
    // Three used entries clear bits 0 to 2, which turns 0xFF into 0xF8; the bytes are written even
    // though no line is marked in this mode.
    EXPECT_EQ(ImageHex(st.CommDataHigh, NxdnRxBitmap, 2), u"F8 FF"_s);
    // Entry 3, 3 * 8 = 24 bytes into the table, is the filler for the odd count, and the byte
    // after it is untouched.
    EXPECT_EQ(ImageHex(st.CommDataHigh, NxdnRxIdTable + 24, 9),
              RepeatedNxdnByte("FF ", 8) + u" 00"_s);
    EXPECT_TRUE(MarkedLines(st.TestLineMap).empty());

    st.NormalMarking = true;
    // Drops the first write's data, so that what is checked below comes from the second.
    ClearCommData(st);
    EncodeReceived();
    Lines expected = LinesOf(NxdnRxBitmap, NxdnRxBitmapBytes); // free entries' bits too
    // Three records of 200 bytes, then four table entries of 8 bytes with the filler.
    const Lines records = LinesOf(NxdnRxRecordArea, 600);
    const Lines table = LinesOf(NxdnRxIdTable, 32);
    for (const Lines* more : {&records, &table})
        expected.insert(expected.end(), more->begin(), more->end());
    EXPECT_EQ(MarkedLines(st.LineMapA), expected);
}

TEST_F(NxdnContactCodecTest, DecodeContacts) {
    PagedImage& im = st.CommDataHigh;
    // FF in the index and in the bitmap stands for free records; the bytes put in below then open
    // some of them.
    im.fill(NxdnContactIndexArea, 4000, 0xFF);
    im.fill(NxdnContactBitmap, NxdnContactBitmapBytes, 0xFF);
    // Entry 1 reads 0x80000001: its top bit frees the record although its bitmap bit says used.
    PutHex(im, area::NxdnContactIndex.recordAddress(0), "00 00 00 00 01 00 00 80 02 00 00 00");
    PutHex(im, NxdnContactBitmap, "F8"); // 0, 1 and 2 used by the bitmap; 1 free by its index
    PutHex(im, area::NxdnContacts.recordAddress(0), "FF FE 01 23 45 F7 41 00 42 00");
    PutHex(im, area::NxdnContacts.recordAddress(0) + 42, "52 00");
    PutHex(im, area::NxdnContacts.recordAddress(0) + 166, "43 00");
    PutHex(im, area::NxdnContacts.recordAddress(2), "00 00 FF FF FF 00");
    // Values set before the read show which fields the decoder leaves alone: a freed record loses
    // Valid but keeps its code, and the ID is not taken from the image.
    Nxdn(1, 11);
    Nxdn(2, 22);
    cp().PrivateContacts[0].ID = 70;

    Decode();
    ASSERT_TRUE(st.IsCommDecode);

    const PrivateContacts& c = cp().PrivateContacts[0];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Attr, 0xFF);
    EXPECT_EQ(c.Ring, 0xFE) << "the ring is kept whole";
    EXPECT_EQ(c.Code, 12345);
    EXPECT_EQ(c.TxForbid, 7) << "bits 0-3 only";
    EXPECT_EQ(c.name.text(), u"AB"_s);
    EXPECT_EQ(c.Remarks.text(), u"R"_s);
    EXPECT_EQ(c.Country.text(), u"C"_s);
    EXPECT_EQ(c.ID, 70);
    EXPECT_EQ(cp().PrivateContacts[1].Valid, 0);
    EXPECT_EQ(cp().PrivateContacts[1].Code, 11);
    EXPECT_EQ(cp().PrivateContacts[2].Valid, 1);
    EXPECT_EQ(cp().PrivateContacts[2].Code, 22) << "an erased ID keeps the one it had";
    EXPECT_EQ(cp().PrivateContacts[3].Valid, 0);
}

TEST_F(NxdnContactCodecTest, BadDigitsFailTheDecodeWithAMessage) {
    PagedImage& im = st.CommDataHigh;
    im.fill(NxdnContactIndexArea, 4000, 0xFF);
    im.fill(NxdnContactBitmap, NxdnContactBitmapBytes, 0xFF);
    PutHex(im, area::NxdnContactIndex.recordAddress(3), "03 00 00 00");
    PutHex(im, NxdnContactBitmap, "F7");
    // The code byte 1A holds a digit above 9. Unlike FF FF FF, which leaves the old code in place,
    // this fails the decode.
    PutHex(im, area::NxdnContacts.recordAddress(3), "01 02 00 1A 34 00");
    ReportRecorder recorder;
    Decode();
    EXPECT_FALSE(st.IsCommDecode);
    ASSERT_EQ(recorder.messages.size(), 1);
    const QString& m = recorder.messages[0];
    // The message gives the decoder's name, the record's position, its address in hex and then its
    // bytes.
    EXPECT_TRUE(
        m.startsWith(u"GetContactFromCommData_Error:3---\r\n18100258\r\n01 02 00 1A 34 00 "_s))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(u" 00\r\n"_s)) << "the dump ends with a line break";
    // Two breaks before the dump, 199 blanks between the 200 bytes and one break at the end make
    // 202.
    EXPECT_EQ(m.count(u' ') + m.count(u"\r\n"_s), 2 + 199 + 1) << "200 bytes between two breaks";
}

TEST_F(NxdnContactCodecTest, EncoderFailureIsReported) {
    // A negative code has no decimal digits to store, so the write fails.
    Nxdn(0, -1);
    ReportRecorder recorder;
    Encode();
    EXPECT_FALSE(st.CommDataReady);
    EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByContactError"_s});
}

TEST_F(NxdnContactCodecTest, NothingWithoutTheirChoice) {
    Nxdn(0, 1);
    UseReceived(1);
    // The codec functions are called directly here, since the fixture's helpers would set the very
    // choices that must be off.
    st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
    SetCommDataByContact(cp(), st);
    SetCommDataByNxdnRxContact(cp(), st);
    // No allocated bytes means that not even an empty index or bitmap was filled in.
    EXPECT_EQ(st.CommDataHigh.allocatedBytes(), 0u);
    GetContactFromCommData(cp(), st);
    GetNxdnRxContactFromCommData(cp(), st);
    EXPECT_EQ(cp().PrivateContacts[0].Valid, 1);
    EXPECT_EQ(cp().PrivateRxContacts[0].Valid, 1);
}

// Reading stops at the first set bit: F4 is 1111 0100, so entries 0 and 1 are used, and the clear
// bit 3 behind the set bit 2 no longer counts. 00 FE runs on into the second byte and gives 8 + 1
// = 9 entries.
TEST_F(NxdnContactCodecTest, ReceivedRunEndsAtTheFirstFreeEntry) {
    struct Case {
        const char* bitmap;
        int used;
    };
    for (const Case& c : {Case{"FC FF", 2}, Case{"F4 FF", 2}, Case{"01 00", 0}, Case{"00 FE", 9}}) {
        // Twenty valid entries beforehand, so that a 0 afterwards is the decoder's doing.
        UseReceived(20);
        st.CommDataHigh.clear();
        st.CommDataHigh.fill(NxdnRxBitmap, 8000, 0xFF);
        PutHex(st.CommDataHigh, NxdnRxBitmap, c.bitmap);
        DecodeReceived();
        ASSERT_TRUE(st.IsCommDecode);
        for (int p = 0; p < 20; ++p)
            EXPECT_EQ(cp().PrivateRxContacts[p].Valid, p < c.used ? 1 : 0) << c.bitmap << " " << p;
    }
}

// A list as full as the radio holds it clears every bitmap bit; the bytes after the bitmap
// were never set and name no entry.
TEST_F(NxdnContactCodecTest, FullReceivedListEndsAtTheBitmapsEnd) {
    // Ten entries past the limit start out valid, and untouched bytes read as zero, just like used
    // entries. The decoder therefore has to stop by count and free those ten.
    UseReceived(NxdnRxBitmapEntries + 10);
    st.CommDataHigh.clear();
    st.CommDataHigh.fill(NxdnRxBitmap, NxdnRxBitmapEntries / 8, 0x00);
    DecodeReceived();
    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(cp().PrivateRxContacts[NxdnRxBitmapEntries - 1].Valid, 1);
    for (int p = NxdnRxBitmapEntries; p < NxdnRxBitmapEntries + 10; ++p)
        EXPECT_EQ(cp().PrivateRxContacts[p].Valid, 0) << p;
}

// What a write and a read give back, where it differs from what was written:
//
// | field                | after the round trip                                           |
// |----------------------|----------------------------------------------------------------|
// | `Valid`              | 1 for every used record                                        |
// | `TxForbid`           | bits 0-3 only                                                  |
// | text fields          | the value as the reader returns it: a NUL after it, then blanks |
// | `Code`               | six digits; FF FF FF leaves the decoded list's value           |
template <int N> void AsRead(FixedText<N>& t) {
    // The records are compared with what lies behind their texts, so the written value needs the
    // same ending.
    t.set(t.text() + QChar(u'\0'));
}
// Works on a copy and leaves Code alone, because the codes used here lie between 0 and 65519 and
// come back unchanged.
PrivateContacts NormalisedNxdnContact(PrivateContacts c) {
    c.Valid = 1;
    c.TxForbid &= 0x0F;
    AsRead(c.name), AsRead(c.City), AsRead(c.CallSign), AsRead(c.Prov), AsRead(c.Country);
    AsRead(c.Remarks);
    return c;
}

TEST_F(NxdnContactCodecTest, RoundTripOfBothLists) {
    for (int p = 0; p < 1000; ++p) {
        // 999 * 61 is 60939, below 65520, so no code repeats within this loop. TxForbid runs past
        // its four bits to show the cut: 17 comes back as 1.
        PrivateContacts& c = Nxdn(p, (p * 61) % 65520, uint8_t(p));
        c.Ring = uint8_t(255 - p % 256);
        c.TxForbid = uint8_t(p % 32);
        c.name.set(p % 3 ? QStringLiteral("NXDN-%1-abcdefghij").arg(p) : u"呼叫组"_s);
        c.City.set(u"Zürich"_s);
        c.CallSign.set(u"JA1ABCDEFGHI"_s);
        c.Prov.set(u"Rheinland-Pfalz-X"_s); // 17 characters, no room for a terminator
        c.Country.set(u"中华人民共和国"_s);
        if (p % 7) c.Remarks.set(u"remark"_s);
    }
    // The highest and the lowest code of the test; the first contact made above has code 0 too.
    Nxdn(999, 65519, 255).TxForbid = 15;
    Nxdn(998, 0);
    for (int p = 0; p < 2001; ++p) {
        PrivateContacts& r = cp().PrivateRxContacts[p];
        r.Valid = 1;
        // The codes fall from 65519 to 63519 as the positions rise, and the count of 2001 is odd,
        // so the table needs its filler.
        r.Code = 65519 - p;
        r.name.set(QStringLiteral("Rx %1").arg(p));
    }
    Encode();
    ASSERT_TRUE(st.CommDataReady);
    EncodeReceived();
    ASSERT_TRUE(st.CommDataReady);
    // Copied after the write, since arranging can move records to other positions.
    const std::vector<PrivateContacts> contacts(cp().PrivateContacts.begin(),
                                                cp().PrivateContacts.end());
    const std::vector<PrivateContacts> received(cp().PrivateRxContacts.begin(),
                                                cp().PrivateRxContacts.begin() + 2001);

    // Prepares the fixture anew between write and read; the image in st has to outlast this, as
    // the decoders read it.
    SetUp();
    Decode();
    DecodeReceived();
    ASSERT_TRUE(st.IsCommDecode);

    for (int p = 0; p < 1000; ++p)
        ASSERT_EQ(cp().PrivateContacts[p], NormalisedNxdnContact(contacts[size_t(p)]))
            << "contact " << p;
    for (int p = 0; p < 2001; ++p)
        ASSERT_EQ(cp().PrivateRxContacts[p], NormalisedNxdnContact(received[size_t(p)]))
            << "received " << p;
    EXPECT_EQ(cp().PrivateRxContacts[2001].Valid, 0);
    // Counts over the whole list, so that a valid entry far behind the run shows up too.
    EXPECT_EQ(std::count_if(cp().PrivateRxContacts.begin(), cp().PrivateRxContacts.end(),
                            [](const PrivateContacts& r) { return r.Valid > 0; }),
              2001);
}

} // namespace
