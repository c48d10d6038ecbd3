/*
 * Tests the encoder and decoder that carry the contact list and the two black lists between the
 * codeplug and the radio image. Encode arranges the lists, then writes index, bitmap, records and
 * sorted key tables and marks the lines to send; Decode reads the image back into a codeplug. Both
 * work on the fixture's shared codeplug and state, so a test that runs them twice has to clear the
 * image or the lists in between. The last tests cover damaged digits and a full round trip.
 */
#include "codec/categories.h"
#include "codec/codecerror.h"
#include "codec/contactarrange.h"
#include "codec/digitalcontactcodec.h"

#include "codectesthelpers.h"
#include "contactfixture.h"
#include "core/records/defaults.h"
#include "core/services/language.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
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

// Trimmed because ImageHex puts no blank after the last byte. A pattern followed by more bytes
// therefore needs its own separating blank.
QString Repeat(const char* byteHex, int count) {
    return QString::fromLatin1(byteHex).repeated(count).trimmed();
}

// The line lists are compared as vectors, so the areas have to be appended in the order in which
// MarkedLines returns them.
void Append(Lines& lines, uint32_t address, int count) {
    const Lines more = LinesOf(address, count);
    lines.insert(lines.end(), more.begin(), more.end());
}

class DigitalContactCodecTest : public test::ContactFixture {
protected:
    // The fixture enables only decoding, so CommDataReady is raised here; the encoder lowers it on
    // failure. The arrangement has to run first because it packs the used records to the front of
    // their lists, and the encoder alone writes each record at the position it finds.
    void Encode() {
        st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        st.CommDataReady = true;
        ArrangeContactLists(cp(), st);
        SetCommDataByDigitalContact(cp(), st);
    }
    // An image as an erased radio holds it: index, bitmap and both black-list tables all FF.
    void EraseImage() {
        // Unwritten image bytes read as zero, and a zero bit in the bitmap means in use. Without
        // this fill, a decode of a nearly empty image would find contacts everywhere.
        st.CommData.fill(ContactIndexArea, 40000, 0xFF);
        st.CommData.fill(ContactBitmap, ContactBitmapBytes, 0xFF);
        st.CommData.fill(BlackIdTable, 2 * 8000 + 192, 0xFF);
    }
    // Decodes over whatever the target already holds. Tests rely on that to see which fields the
    // decoder leaves alone.
    void Decode(Codeplug& into = cp()) {
        st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        GetDigitalContactFromCommData(into, st);
    }
};

TEST_F(DigitalContactCodecTest, ContactRecordBytes) {
    Contacts& c = Contact(0, 1234567, 1, u"AB"_s);
    c.Ring = 3;
    c.City.set(u"Ci"_s);
    c.CallSign.set(u"Cs"_s);
    c.Prov.set(u"Pr"_s);
    c.Country.set(u"Co"_s);
    c.Remarks.set(u"Re"_s);
    Encode();
    ASSERT_TRUE(st.CommDataReady);

    const PagedImage& im = st.CommData;
    EXPECT_EQ(ImageHex(im, 0x3900000, 8), u"00 00 00 00 FF FF FF FF"_s);
    // Contact 0 is in use, so its bit, the lowest of the first byte, is clear.
    EXPECT_EQ(ImageHex(im, 0x3980000, 2), u"FE FF"_s);
    EXPECT_EQ(ImageHex(im, 0x3980000 + 1250, 2), u"FF 00"_s) << "1251 bitmap bytes";
    // Call type, ring, four bytes of ID digits with the highest first, then the name as UTF-16
    // with the low byte first.
    EXPECT_EQ(ImageHex(im, 0x3A00000, 12), u"01 03 01 23 45 67 41 00 42 00 00 00"_s);
    struct Text {
        uint32_t offset;
        const char* hex;
    };
    for (const Text& t : {Text{42, "43 00 69 00 00 00"}, Text{74, "43 00 73 00 00 00"},
                          Text{98, "50 00 72 00 00 00"}, Text{132, "43 00 6F 00 00 00"},
                          Text{166, "52 00 65 00 00 00"}})
        EXPECT_EQ(ImageHex(im, 0x3A00000 + t.offset, 6), QString::fromLatin1(t.hex)) << t.offset;
    // These four bytes straddle the end of the record: two belong to it and two lie behind it.
    EXPECT_EQ(ImageHex(im, 0x3A00000 + 198, 4), u"00 00 00 00"_s) << "200 bytes, no more";
    // One key and its filler.
    EXPECT_EQ(ImageHex(im, DigitalIdTable, 16), u"CF 8A 46 02 00 00 00 00 "_s + Repeat("FF ", 8));
    EXPECT_EQ(ImageHex(im, DigitalIdTable + 16, 8), Repeat("00 ", 8));
}

TEST_F(DigitalContactCodecTest, RecordsLieInPagesOfAThousand) {
    // A thousand records of 200 bytes fill 200,000 bytes, but the next page starts 0x80000 further
    // on, so an address cannot be had by multiplying the position by 200.
    EXPECT_EQ(area::Contacts.recordAddress(999), 0x3A00000u + 999 * 200);
    EXPECT_EQ(area::Contacts.recordAddress(1000), 0x3A80000u);
    EXPECT_EQ(area::Contacts.recordAddress(1999), 0x3A80000u + 999 * 200);
    EXPECT_EQ(area::Contacts.recordAddress(9999), 0x3E80000u + 999 * 200);

    // Encoded without packing, a contact stays at its own position.
    Contact(1999, 7);
    // The encoder is called directly because Encode would pack the contact down to position 0.
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    st.CommDataReady = true;
    SetCommDataByDigitalContact(cp(), st);
    EXPECT_TRUE(st.CommDataReady);
    EXPECT_EQ(ImageHex(st.CommData, 0x3A80000 + 999 * 200, 6), u"00 00 00 00 00 07"_s);
    EXPECT_EQ(ImageHex(st.CommData, area::ContactIndex.recordAddress(1999), 4), u"CF 07 00 00"_s);
    // 1999 = 249 * 8 + 7, so the highest bit of byte 249 is the one cleared.
    EXPECT_EQ(ImageHex(st.CommData, ContactBitmap + 249, 1), u"7F"_s);
}

TEST_F(DigitalContactCodecTest, MarkedLines) {
    Contact(0, 1);
    Encode();
    Lines expected;
    // Index, bitmap and both black-list tables are marked whole even with a single contact, while
    // records and the digital table are marked only as far as they are used: one record of 200
    // bytes, and one key with its filler.
    Append(expected, ContactIndexArea, 40000);
    Append(expected, ContactBitmap, 1250);
    Append(expected, ContactRecordArea, 200);
    Append(expected, DigitalIdTable, 16);
    Append(expected, BlackIdTable, 8000);
    Append(expected, RxBlackIdTable, 8000);
    EXPECT_EQ(MarkedLines(st.LineMapA), expected);
}

TEST_F(DigitalContactCodecTest, AutomaticTestLeftOutStillMarksFreeEntries) {
    // 128 contacts take 512 index bytes and 16 bitmap bytes, both whole 16-byte lines, so no line
    // holds used and free entries together.
    for (int p = 0; p < 128; ++p)
        Contact(p, p); // index lines 0-31 and bitmap line 0
    // With normal marking off, the marks go to TestLineMap and LineMapA has to stay empty.
    st.NormalMarking = false;
    st.AutoTestOpen = true;
    st.AutoTestFlags[TestContacts] = 0;
    Encode();
    Lines freeOnly;
    // With the contact test off, only lines of free entries remain; records, digital table and
    // black lists are all left out.
    Append(freeOnly, ContactIndexArea + 512, 40000 - 512);
    Append(freeOnly, ContactBitmap + 16, 1250 - 16);
    EXPECT_EQ(MarkedLines(st.TestLineMap), freeOnly);
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());

    // Drops the marks of the first run, which would otherwise mix with those counted below.
    ClearCommData(st);
    st.AutoTestFlags[TestContacts] = 1;
    Encode();
    // In 16-byte lines: the index, the bitmap (1250 bytes rounded up), 128 records, 128 table
    // entries, and two black-list tables of 8000 bytes.
    EXPECT_EQ(MarkedLines(st.TestLineMap).size(),
              2500u + 79u + 128u * 200 / 16 + 128u * 8 / 16 + 2 * 500u);
}

TEST_F(DigitalContactCodecTest, DigitalTableSortedAndEvenWithFiller) {
    for (int p = 0; p < 7; ++p)
        Contact(p, 7 - p); // keys descending by position
    Encode();
    QString expected;
    // ID k + 1 has the key 2 * (k + 1) and sits at position 6 - k, so the record numbers run down
    // while the keys run up.
    for (int k = 0; k < 7; ++k)
        expected += QStringLiteral("%1 00 00 00 %2 00 00 00 ")
                        .arg(2 * (k + 1), 2, 16, QChar(u'0'))
                        .arg(6 - k, 2, 16, QChar(u'0'))
                        .toUpper();
    expected += Repeat("FF ", 8);
    EXPECT_EQ(ImageHex(st.CommData, DigitalIdTable, 64), expected);
    EXPECT_EQ(ImageHex(st.CommData, DigitalIdTable + 64, 8), Repeat("00 ", 8));
    // Position 6 holds ID 1, the smallest key. The encoder sorts the shared key arrays in place,
    // not a copy.
    EXPECT_EQ(ContactKeys().DigitalIdRecords[0], 6) << "the arrays are left sorted";

    ClearCommData(st);
    // ID 100 becomes 0x100 * 2 = 0x200, the largest key, and takes the slot that held the filler.
    Contact(7, 100);
    Encode();
    EXPECT_EQ(ImageHex(st.CommData, DigitalIdTable + 56, 16),
              u"00 02 00 00 07 00 00 00 00 00 00 00 00 00 00 00"_s)
        << "an even count has no filler";
}

TEST_F(DigitalContactCodecTest, BlackListTablesFilledToTheirEnd) {
    Black(0, 300);
    Black(1, 163, 1);
    Black(2, 163);
    cp().Relay_Black_Rxcontact[0].Valid = 1;
    cp().Relay_Black_Rxcontact[0].Code = 1;
    Encode();
    const PagedImage& im = st.CommData;
    // The order is by key: 163 gives 0x2C6 and, with its flag, 0x2C7, and 300 gives 0x600. The
    // records therefore come out as 2, 1, 0.
    EXPECT_EQ(ImageHex(im, BlackIdTable, 24),
              u"C6 02 00 00 02 00 00 00 C7 02 00 00 01 00 00 00 00 06 00 00 00 00 00 00"_s);
    // Unlike the digital table, which gets at most one filler entry, a black-list table is filled
    // to all of its 1000 entries.
    EXPECT_EQ(ImageHex(im, BlackIdTable + 24, 8000 - 24), Repeat("FF ", 8000 - 24));
    EXPECT_EQ(ImageHex(im, RxBlackIdTable, 16), u"02 00 00 00 00 00 00 00 "_s + Repeat("FF ", 8));
    // The last entry starts at 7992; the ninth byte lies behind the table and has to stay
    // untouched.
    EXPECT_EQ(ImageHex(im, RxBlackIdTable + 7992, 9), Repeat("FF ", 8) + u" 00"_s);
}

TEST_F(DigitalContactCodecTest, EncoderFailuresAreReported) {
    struct Case {
        const char* what;
        int16_t callType, ring;
        int32_t code;
    };
    // Call type and ring each have one byte in the record. For the last case, 80000000 becomes
    // 0x80000000 * 2 = 0x100000000, one more than a table entry can hold.
    const Case cases[] = {
        {"call type above 255", 256, 0, 1},
        {"ring above 255", 0, 256, 1},
        {"negative ring", 0, -1, 1},
        {"negative ID", 0, 0, -5},
        {"key beyond 32 bits", 0, 0, 80000000},
    };
    for (const Case& c : cases) {
        // SetUp resets the lists but not the image, so each case also clears what the one before
        // it wrote.
        SetUp();
        ClearCommData(st);
        Contact(0, 5);
        Contacts& bad = Contact(1, c.code, c.callType);
        bad.Ring = c.ring;
        ReportRecorder recorder;
        Encode();
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByDigitalContactError"_s}) << c.what;
    }
}

TEST_F(DigitalContactCodecTest, NothingWithoutTheCodeplugChosen) {
    Contact(0, 5);
    // OtherData is what selects the codeplug transfer; the other two flags must not start this
    // encoder or decoder.
    st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 1};
    SetCommDataByDigitalContact(cp(), st);
    EXPECT_EQ(st.CommData.allocatedBytes(), 0u);
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());

    // In an erased image every contact is free, so a decoder that ran would set Valid to 0 here.
    EraseImage();
    GetDigitalContactFromCommData(cp(), st);
    EXPECT_EQ(cp().Contacts[0].Valid, 1) << "the decoder leaves the list too";
}

TEST_F(DigitalContactCodecTest, DecodeRecordsAtTheirOwnAddress) {
    EraseImage();
    Contacts& free = Contact(1, 11);
    Contacts& erased = Contact(2, 22);
    PutHex(st.CommData, area::ContactIndex.recordAddress(1),
           "01 00 00 00"); // but its bitmap bit is 1
    PutHex(st.CommData, area::ContactIndex.recordAddress(2),
           "02 00 00 FF"); // free whatever the bitmap says
    PutHex(st.CommData, area::ContactIndex.recordAddress(5), "05 00 00 00");
    PutHex(st.CommData, area::ContactIndex.recordAddress(6),
           "09 00 00 00"); // its value is not used
    PutHex(st.CommData, area::ContactIndex.recordAddress(7), "07 00 00 00");
    // 0x1B is 00011011 in binary. An entry needs both its clear bit and an index entry that is not
    // free, so 1 fails on the bitmap and 2 on the index.
    PutHex(st.CommData, ContactBitmap, "1B"); // bits of 2, 5, 6 and 7 clear
    PutHex(st.CommData, area::Contacts.recordAddress(5), "02 F3 00 12 34 56 58 00 59 00");
    PutHex(st.CommData, area::Contacts.recordAddress(5) + 42, "FF FF 4B 00"); // FF FF is skipped
    PutHex(st.CommData, area::Contacts.recordAddress(6), "00 00 00 00 00 06");
    cp().Contacts[5].MyFriend = 1;
    ChannelData& waiting = cp().ChannelData[0];
    waiting.Valid = 1;
    // Call_ID_Index holds a position still to be looked up; once the contacts are read, the
    // decoder moves it to Call_ID and sets it to -1.
    waiting.Call_ID_Index = 5;

    Decode();
    ASSERT_TRUE(st.IsCommDecode);

    const Contacts& c = cp().Contacts[5];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Call_Type, 2);
    EXPECT_EQ(c.Ring, 3) << "the ring keeps bits 0-3";
    EXPECT_EQ(c.Code, 123456);
    EXPECT_EQ(c.Name.text(), u"XY"_s);
    EXPECT_EQ(c.City.text(), u"K"_s);
    EXPECT_EQ(c.MyFriend, 1) << "not in the image";
    EXPECT_EQ(c.ID, 6);
    // The record was read from slot 6, although the index entry names 9.
    EXPECT_EQ(cp().Contacts[6].Code, 6);
    EXPECT_EQ(cp().Contacts[6].Valid, 1);
    EXPECT_EQ(cp().Contacts[7].Valid, 1);
    EXPECT_EQ(free.Valid, 0);
    EXPECT_EQ(free.Code, 11) << "a free record keeps its fields";
    EXPECT_EQ(erased.Valid, 0);
    EXPECT_EQ(erased.Code, 22);
    EXPECT_EQ(waiting.Call_ID, 5) << "the channel waiting for contact 5 is resolved";
    EXPECT_EQ(waiting.Call_ID_Index, -1);
}

TEST_F(DigitalContactCodecTest, DecodeBlackListKeys) {
    EraseImage();
    // Half of 0x2C6 is 0x163, so the ID is 163, and bit 0 is the call type. The record number
    // beside the key, 33 33 33 33 here, has no effect.
    PutHex(st.CommData, BlackIdTable, "C6 02 00 00 33 33 33 33 C7 02 00 00 00 00 00 00");
    // Written to the second slot: the slot decides the list position, so record 1 is filled and
    // record 0 stays free.
    PutHex(st.CommData, RxBlackIdTable + 8, "CF 8A 46 02 00 00 00 00");
    Relay_Black_contact& freeEntry = cp().Relay_Black_contact[2];
    freeEntry.Valid = 1;
    freeEntry.Code = 99;
    cp().Relay_Black_contact[0].ID = 40;

    Decode();
    ASSERT_TRUE(st.IsCommDecode);

    const auto& b = cp().Relay_Black_contact;
    EXPECT_EQ(b[0].Valid, 1);
    EXPECT_EQ(b[0].Code, 163);
    EXPECT_EQ(b[0].Call_Type, 0);
    EXPECT_EQ(b[0].ID, 40) << "the ID is not changed";
    EXPECT_EQ(b[1].Code, 163);
    EXPECT_EQ(b[1].Call_Type, 1);
    EXPECT_EQ(freeEntry.Valid, 0);
    EXPECT_EQ(freeEntry.Code, 99);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[0].Valid, 0);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[1].Valid, 1);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[1].Code, 1234567);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[1].Call_Type, 1);
}

TEST_F(DigitalContactCodecTest, ErasedImageDecodesEmpty) {
    Contact(3, 33);
    Black(4, 44);
    EraseImage();
    ReportRecorder recorder;
    Decode();
    // Finding nothing in use is a valid result, not an error, and records in use before the decode
    // are released.
    EXPECT_TRUE(st.IsCommDecode);
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(cp().Contacts[3].Valid, 0);
    EXPECT_EQ(cp().Relay_Black_contact[4].Valid, 0);
}

// A radio holding a few contacts costs the decode the records near them: the free entries
// read as free without a pass over the whole list.
TEST_F(DigitalContactCodecTest, FewContactsTouchFewRecords) {
    // The shared codeplug will not do here, because the fixture's SetUp has already written every
    // contact in it.
    auto fresh = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*fresh);
    EraseImage();
    PutHex(st.CommData, area::ContactIndex.recordAddress(9000), "28 23 00 00");
    // 9000 = 1125 * 8 + 0, so the lowest bit of byte 1125 is cleared. The index value 28 23 is
    // 9000 with the low byte first.
    PutHex(st.CommData, ContactBitmap + 1125, "FE");
    PutHex(st.CommData, area::Contacts.recordAddress(9000), "00 00 00 00 00 07");
    Decode(*fresh);
    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(fresh->Contacts[9000].Valid, 1);
    EXPECT_EQ(fresh->Contacts[9000].Code, 7);
    EXPECT_EQ(std::as_const(*fresh).Contacts[0].Valid, 0) << "the default contact is free";
    EXPECT_EQ(std::as_const(*fresh).Contacts[5000].Valid, 0);
    EXPECT_LT(fresh->Contacts.touchedRecords(), size_t(fresh->Contacts.size()) / 4);
}

// Entries whose ID digits are not decimal are skipped; the rest of the area is read and the
// skipped entries are named, by list and number, in one message.
TEST_F(DigitalContactCodecTest, BadDigitsSkipTheirEntriesWithOneMessage) {
    EraseImage();
    PutHex(st.CommData, area::ContactIndex.recordAddress(4), "04 00 00 00 05 00 00 00 06 00 00 00");
    PutHex(st.CommData, ContactBitmap, "8F"); // 4, 5 and 6 used
    PutHex(st.CommData, area::Contacts.recordAddress(4), "00 00 00 00 00 04");
    // The ID bytes are 12 3A 00 00, and the nibble A is no decimal digit.
    PutHex(st.CommData, area::Contacts.recordAddress(5), "02 F3 12 3A 00 00");
    PutHex(st.CommData, area::Contacts.recordAddress(6), "01 02 00 00 01 06");
    PutHex(st.CommData, BlackIdTable, "C6 02 00 00 00 00 00 00");
    PutHex(st.CommData, RxBlackIdTable, "C7 02 00 00 00 00 00 00");
    PutHex(st.CommData, RxBlackIdTable + 24, "14 00 00 00 00 00 00 00"); // key / 2 = 0xA
    ReportRecorder recorder;
    Decode();
    EXPECT_TRUE(st.IsCommDecode) << "the read goes on";
    // The message has a heading and then one line for each list with skipped entries. Numbers
    // count from 1, so contact 5 is named as 6 and black-list entry 3 as 4.
    EXPECT_EQ(recorder.messages, QStringList{GetLanguageText("OTHER", 99142) + u"\r\n"_s +
                                             GetLanguageText("OTHER", 12005) + u": 6\r\n"_s +
                                             GetLanguageText("OTHER", 12043) + u": 4"_s});
    EXPECT_EQ(cp().Contacts[4].Code, 4);
    EXPECT_EQ(cp().Contacts[5].Valid, 0);
    EXPECT_EQ(cp().Contacts[6].Valid, 1);
    EXPECT_EQ(cp().Contacts[6].Code, 106);
    EXPECT_EQ(cp().Relay_Black_contact[0].Code, 163);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[0].Valid, 1);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[3].Valid, 0);
}

// What a write and a read give back, where it differs from what was written:
//
// | field                         | after the round trip                                     |
// |-------------------------------|----------------------------------------------------------|
// | contact `Valid`               | 1 for every used record                                  |
// | contact `Ring`                | bits 0-3 only                                            |
// | text fields                   | the value padded with blanks (NULs read back as blanks)  |
// | `MyFriend`, `Reserved_*`      | not in the image: what the decoded list held             |
// | black-list order              | ascending key order, as the table is sorted              |
// | black-list `Valid`            | 1                                                        |
// | black-list `Call_Type`        | bit 0 only, the key's flag bit                           |
// | black-list `ID`               | not in the image: what the decoded list held             |
template <int N> void Repad(FixedText<N>& t) {
    // Setting a field to its own text pads it with blanks, so a field that was never written
    // (NULs) compares equal to what the decoder returns.
    t.set(t.text());
}
// Turns a contact as written into the one expected after a read. The fields the image does not
// carry are copied from target, the decoded contact, so they cannot cause a mismatch; every other
// field is really compared.
Contacts NormalisedContact(Contacts c, const Contacts& target) {
    c.Valid = 1;
    c.Ring &= 0x0F;
    Repad(c.Name), Repad(c.City), Repad(c.CallSign), Repad(c.Prov), Repad(c.Country);
    Repad(c.Remarks);
    c.MyFriend = target.MyFriend;
    c.Reserved_Name = target.Reserved_Name, c.Reserved_City = target.Reserved_City;
    c.Reserved_CallSign = target.Reserved_CallSign, c.Reserved_Prov = target.Reserved_Prov;
    c.Reserved_Country = target.Reserved_Country, c.Reserved_Remarks = target.Reserved_Remarks;
    return c;
}

TEST_F(DigitalContactCodecTest, RoundTripOfPopulatedLists) {
    const int count = 1500; // over a page boundary
    // Only even positions are used, up to 2998. The arrangement closes the gaps, so the 1500
    // contacts end at positions 0 to 1499 and cross into the second page of records.
    for (int p = 0; p < 2 * count; p += 2) {
        // The remainder keeps each ID at or below 16777215, the largest contact ID.
        Contacts& c = Contact(p, (p * 7919) % 16777216, int16_t(p % 3));
        c.Ring = int16_t(p % 32); // above 15: only the low nibble returns
        c.MyFriend = uint8_t(p % 2);
        c.Name.set(p % 5 == 0 ? u"联系人名称联系人名称联系人名称十六"_s
                              : QStringLiteral("Contact %1").arg(p));
        if (p % 11 == 0) c.Name = FixedText<16>{}; // never written: NULs
        c.City.set(u"Ciudad de Méxic"_s);
        c.CallSign.set(u"BG7ABCDE"_s);
        c.Prov.set(u"广东省"_s);
        c.Country.set(u"Deutschland-Nord"_s);
        c.Remarks.set(p % 2 ? u""_s : u"备注"_s);
    }
    // Reuses a position filled by the loop, so the number of contacts stays 1500.
    Contact(2, 16777215, 255).Ring = 15; // the extremes
    Contact(4, 0, 0);
    Black(0, 16777215, 1);
    Black(1, 1);
    Black(5, 163);
    // The last position of the list, which the arrangement moves to 0. Call type 3 has bit 0 set
    // and comes back as 1.
    cp().Relay_Black_Rxcontact[999].Valid = 1;
    cp().Relay_Black_Rxcontact[999].Code = 42;
    cp().Relay_Black_Rxcontact[999].Call_Type = 3;

    Encode();
    ASSERT_TRUE(st.CommDataReady);
    // Packed by the arrangement: the lists as written.
    std::vector<Contacts> written(cp().Contacts.begin(), cp().Contacts.begin() + count);
    const Relay_Black_contact rxBlack = cp().Relay_Black_Rxcontact[0];

    // The image survives this reset, so what the lists hold afterwards can only come from the
    // decode.
    SetUp(); // every list back to unused, numbered records
    Decode();
    ASSERT_TRUE(st.IsCommDecode);

    for (int p = 0; p < count; ++p) {
        const Contacts& got = cp().Contacts[p];
        ASSERT_EQ(got, NormalisedContact(written[size_t(p)], got)) << "contact " << p;
    }
    for (int p = count; p < ContactCount; ++p)
        ASSERT_EQ(cp().Contacts[p].Valid, 0) << p;

    const auto& b = cp().Relay_Black_contact;
    // Encoded in the order 16777215, 1, 163 and read back by ascending key, so the entry with the
    // largest ID moves from first to third.
    EXPECT_EQ(b[0].Code, 1);
    EXPECT_EQ(b[1].Code, 163);
    EXPECT_EQ(b[2].Code, 16777215);
    EXPECT_EQ(b[2].Call_Type, 1);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(b[p].Valid, 1);
    EXPECT_EQ(b[3].Valid, 0);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[0].Code, rxBlack.Code);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[0].Call_Type, 1);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[1].Valid, 0);
}

} // namespace
