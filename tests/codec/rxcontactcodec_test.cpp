/*
 * Writes the received-contact database into the radio image, reads it back, and checks exact
 * bytes, marked lines and failure behaviour. Encode runs the arrangement and then the database
 * phase on the fixture's codeplug and state, and GetRxContactFromCommData takes the image back
 * into the same records. An image holds a header with the record count and end address, an index
 * of sorted keys with record offsets, and packed records of varying length. Decoder tests either
 * damage an encoded image or build one by hand, because some inputs cannot come from the encoder.
 */
#include "codec/rxcontactcodec.h"

#include "codec/contactarrange.h"
#include "codec/contacttables.h"

#include "contactfixture.h"
#include "expectedhex.h"
#include "markedranges.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

class RxContactCodec : public hrx::test::ContactFixture {
protected:
    // Only the database block is chosen here. CommDataReady starts raised because the encoder
    // lowers it on failure, and the tests look for that drop.
    void SetUp() override {
        ContactFixture::SetUp();
        st.CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0};
        st.CommDataReady = true;
    }
    // What the write does: the arrangement at its start, the database phase after the rest.
    void Encode(const RxContactProgress& progress = {}) {
        ArrangeContactLists(cp(), st);
        SetCommDataByRxContact(cp(), st, progress);
    }
    // A record of 192 bytes: every text at its full length.
    static Contacts& FullRecord(int p, int32_t code) {
        // The 192 bytes are 6 of call type, flags and ID, then six texts that each end in a
        // two-byte terminator: 34 for the name, 32 for the 15-character city, 18 for the call
        // sign, and 34 each for province, country and remarks. Changing the length of a text here
        // breaks the page arithmetic in the tests that use it.
        Contacts& c = RxContact(p, code, int16_t(p % 2));
        c.Name.set(u"Name-ABCDEFGHIJK"_s);
        c.City.set(u"城市一二三四五六七八九十甲乙丙"_s);
        c.CallSign.set(u"BG7ABCDE"_s);
        c.Prov.set(u"Province ABCDEFG"_s);
        c.Country.set(u"Country 01234567"_s);
        c.Remarks.set(u"备注备注备注备注备注备注备注备注"_s);
        c.Ring = int16_t(p % 16);
        c.MyFriend = uint8_t(15 - p % 16);
        return c;
    }
    QString Image(uint32_t address, int count) const {
        return ImageHex(st.CommDataContact, address, count);
    }
};

// The second byte packs MyFriend in the high nibble and Ring in the low one, so 1 and 2 give 12.
// The ID follows as eight decimal digits, two to a byte. An empty text still costs its two-byte
// terminator, so the record is 6 + 6 + 5 * 2 = 22 bytes and the header's end address is 0x7900016.
TEST_F(RxContactCodec, OneRecordWithHeaderIndexAndFiller) {
    Contacts& c = RxContact(0, 1234567, 1);
    c.Ring = 2;
    c.MyFriend = 1;
    c.Name.set(u"AB"_s);
    Encode();

    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(Image(RxRecordArea, 24),
              u"01 12 01 23 45 67 41 00 42 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"_s);
    EXPECT_EQ(Image(RxHeader, 8), u"01 00 00 00 16 00 90 07"_s);
    // The key is the ID's decimal digits read as hex, shifted left by one, with the call type in
    // the low bit: 0x1234567 becomes 0x2468ACE, plus 1 is 0x2468ACF, stored low byte first.
    // Entries are 8 bytes, and an odd count gets one entry of FF to fill the 16-byte line.
    EXPECT_EQ(Image(RxIndexArea, 24),
              u"CF 8A 46 02 00 00 00 00 "_s + RepeatHex("FF", 8) + u" "_s + RepeatHex("00", 8));
    // Every record is sent as 200 bytes, whatever its length.
    EXPECT_EQ(MarkedLines(st.LineMapB),
              LinesOfRanges({{RxHeader, 8}, {RxIndexArea, 16}, {RxRecordArea, 200}}));
    EXPECT_TRUE(MarkedLines(st.LineMapA).empty());
}

TEST_F(RxContactCodec, EmptyDatabaseIsTheHeaderAlone) {
    Encode();
    // With no records the end address equals the start of the record area, 0x7900000.
    EXPECT_EQ(Image(RxHeader, 8), u"00 00 00 00 00 00 90 07"_s);
    EXPECT_EQ(Image(RxIndexArea, 8), RepeatHex("00", 8));
    EXPECT_EQ(MarkedLines(st.LineMapB), LinesOfRanges({{RxHeader, 8}}));
}

TEST_F(RxContactCodec, IndexIsSortedByKeyWithoutFillerForAnEvenCount) {
    // ID 200 with call type 0 gives key 0x400 and ID 100 with call type 1 gives 0x201, so record 1
    // is indexed first. Its offset is 18 (hex 12), the length of a record with six empty texts.
    RxContact(0, 200, 0);
    RxContact(1, 100, 1); // key 0x201, before 0x400
    Encode();
    EXPECT_EQ(Image(RxHeader, 8), u"02 00 00 00 24 00 90 07"_s);
    EXPECT_EQ(Image(RxIndexArea, 24),
              u"01 02 00 00 12 00 00 00 00 04 00 00 00 00 00 00 "_s + RepeatHex("00", 8));
}

// A stable sort would give offsets 40, 0, 20. The expected order is 40, 20, 0, so replacing the
// sort with a library one changes the image even though the keys are still in order.
TEST_F(RxContactCodec, EqualKeysTakeTheSelectionSortOrder) {
    // Keys 2, 2, 1: the radio's sort exchanges the 1 with the first 2, behind the second.
    RxContact(0, 1, 0).Name.set(u"A"_s);
    RxContact(1, 1, 0).Name.set(u"B"_s);
    RxContact(2, 0, 1).Name.set(u"C"_s);
    Encode();
    // Record offsets 0, 20 and 40.
    EXPECT_EQ(Image(RxIndexArea, 32), u"01 00 00 00 28 00 00 00 02 00 00 00 14 00 00 00 "
                                      "02 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"_s);
}

TEST_F(RxContactCodec, DatabasePartFollowsTheDigitalContacts) {
    st.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 0};
    Contact(0, 500);
    Contact(1, 77); // also in the database: only the database indexes it
    Contact(2, 900);
    RxContact(0, 77, 0);
    RxContact(3, 12, 0); // packed to record 1
    Encode();

    // IDs 500 and 900 stay as digital contacts and 77 drops out, which leaves two kept entries.
    // The two database records follow them, so the database part of the tables starts at position
    // 2 and the count is 4.
    const ContactKeyTables& t = ContactKeys();
    ASSERT_EQ(t.DigitalIdKept, 2);
    ASSERT_EQ(t.DigitalIdCount, 4);
    EXPECT_EQ(cp().RxContacts[1].Code, 12);
    EXPECT_EQ(cp().RxContacts[1].ID, 2);
    EXPECT_EQ(Image(RxIndexArea, 24),
              u"24 00 00 00 12 00 00 00 EE 00 00 00 00 00 00 00 "_s + RepeatHex("00", 8));
    // The database part of the key table now holds the record offsets beside the keys.
    EXPECT_EQ(t.DigitalIdKeys[2], 0x24);
    EXPECT_EQ(t.DigitalIdRecords[2], 18);
    EXPECT_EQ(t.DigitalIdRecords[3], 0);
}

TEST_F(RxContactCodec, RecordsStraddleIntoTheNextPage) {
    // 1041 records of 192 bytes leave 128 bytes of the page's 200,000.
    const int n = 1043;
    for (int p = 0; p < n; ++p)
        FullRecord(p, 1000 + p);
    std::vector<Contacts> written(n);
    // The copy is taken before Encode, because the arrangement may renumber the records it works
    // on.
    for (int p = 0; p < n; ++p)
        written[size_t(p)] = cp().RxContacts[p];
    Encode();

    ASSERT_TRUE(st.CommDataReady);
    // The end is counted in used bytes: 1043 * 192 = 200,256, which is 256 bytes into the second
    // page. Pages lie 0x80000 apart, so the address is 0x7980000 + 0x100.
    EXPECT_EQ(Image(RxHeader, 8), u"13 04 00 00 00 01 98 07"_s) << "ends at 0x7980100";
    // Key 0x4083 (ID 2041, call type 1), offset 199,872; the next record at 200,064.
    EXPECT_EQ(Image(area::RxIndex.recordAddress(1041), 16),
              u"83 40 00 00 C0 0C 03 00 84 40 00 00 80 0D 03 00"_s);
    EXPECT_EQ(Image(0x7930D40, 16), RepeatHex("00", 16)) << "the page's unused part stays empty";
    // Record 1041 has 128 bytes on the first page and 64 on the second. Byte 128 of it falls
    // inside the country text, so a zero here would mean the rest of the record was not carried
    // over.
    EXPECT_NE(Image(0x7980000, 1), u"00"_s);
    const auto marked = MarkedLines(st.LineMapB);
    // 0x7930D3 is the last 16-byte line of the 200,000 used bytes. The gap up to the next page
    // must not be marked for sending.
    EXPECT_TRUE(std::binary_search(marked.begin(), marked.end(), 0x7930D3u));
    EXPECT_FALSE(std::binary_search(marked.begin(), marked.end(), 0x7930D4u));
    EXPECT_TRUE(std::binary_search(marked.begin(), marked.end(), 0x798000u));

    for (int p = 0; p < n; ++p)
        cp().RxContacts[p] = Contacts{};
    GetRxContactFromCommData(cp(), st);
    ASSERT_TRUE(st.IsCommDecode);
    // These are the first record, the last one wholly before the split, the split record itself,
    // and the one after it, which starts on the second page.
    for (int p : {0, 1040, 1041, 1042}) {
        Contacts expected = written[size_t(p)];
        expected.ID = 0; // not in the image: the decoder leaves it
        EXPECT_EQ(cp().RxContacts[p], expected) << p;
    }
}

// The callbacks fire from 3001 records upward; 3000 is still below the limit. Each stage reports
// once at its start with false and once at its end with true, and the percentage takes every value
// from 1 to 100 exactly once.
TEST_F(RxContactCodec, LargeDatabaseShowsItsProgress) {
    std::vector<std::string> events;
    RxContactProgress progress;
    progress.ReadDataToWrite = [&](bool done) { events.push_back(done ? "read done" : "read"); };
    progress.OrderDataToWrite = [&](bool done) { events.push_back(done ? "order done" : "order"); };
    std::vector<int> percents;
    progress.SetProgressValue = [&](int percent) { percents.push_back(percent); };

    for (int p = 0; p < 3000; ++p)
        RxContact(p, 3000 - p, 0);
    Encode(progress);
    EXPECT_TRUE(events.empty()) << "3000 records are no large database";
    EXPECT_TRUE(percents.empty());

    RxContact(3000, 1, 0);
    Encode(progress);
    EXPECT_EQ(events, (std::vector<std::string>{"read", "read done", "order", "order done"}));
    ASSERT_EQ(percents.size(), 100u);
    for (size_t k = 0; k < percents.size(); ++k)
        EXPECT_EQ(percents[k], int(k) + 1);
}

// Call type has one byte, MyFriend four bits, and the ID must be a non-negative decimal number. ID
// 99999999 fits the record's four bytes, but its key, 0x99999999 shifted left, needs 33 bits and
// so fails later, while the index is written.
TEST_F(RxContactCodec, ValueThatCannotBeStoredFailsBeforeTheHeader) {
    struct Case {
        const char* what;
        void (*spoil)(Contacts&);
    };
    const Case cases[] = {
        {"call type 256", [](Contacts& c) { c.Call_Type = 256; }},
        {"call type -1", [](Contacts& c) { c.Call_Type = -1; }},
        {"my friend 16", [](Contacts& c) { c.MyFriend = 16; }},
        {"negative ID", [](Contacts& c) { c.Code = -1; }},
        {"key beyond 32 bits", [](Contacts& c) { c.Code = 99999999; }},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh image and a raised ready flag, or the failure of the case before
        // would hide the result of this one.
        st = CodecState{};
        SetUp();
        hrx::test::ReportRecorder recorder;
        RxContact(0, 5, 0);
        c.spoil(RxContact(1, 6, 0));
        Encode();
        EXPECT_FALSE(st.CommDataReady) << c.what;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByContactError"_s}) << c.what;
        // The index is written after the header; only a key that does not fit gets that far.
        if (std::string(c.what) != "key beyond 32 bits") {
            EXPECT_EQ(Image(RxHeader, 8), RepeatHex("00", 8)) << c.what;
        }
    }
}

TEST_F(RxContactCodec, RecordsPastTheRecordAreaFailTheWrite) {
    // 500,000 records of 192 bytes need 96 MB of the area's 66.8.
    for (int p = 0; p < RxContactCount; ++p)
        FullRecord(p, p);
    Encode();
    EXPECT_FALSE(st.CommDataReady);
    EXPECT_EQ(reports.messages, QStringList{u"SetCommDataByContactError"_s});
    EXPECT_EQ(Image(RxHeader, 8), RepeatHex("00", 8));
}

// Choosing other data alone must neither write the database nor let the decoder touch it, so the
// record stays in use although the image's header is blank.
TEST_F(RxContactCodec, NothingUnlessTheDatabaseIsChosen) {
    RxContact(0, 5, 0);
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    Encode();
    EXPECT_EQ(Image(RxHeader, 8), RepeatHex("00", 8));
    EXPECT_TRUE(MarkedLines(st.LineMapB).empty());

    GetRxContactFromCommData(cp(), st);
    EXPECT_EQ(cp().RxContacts[0].Valid, 1);
}

// ---- Decoder ----

TEST_F(RxContactCodec, HeaderWithATopByteReadsAnEmptyDatabase) {
    RxContact(0, 5, 0);
    RxContact(1, 6, 0);
    Encode();
    // The four bytes read as 0xFF000002. The decoder takes such a count as no records and not as
    // two, and it does so without failing the read.
    PutHex(st.CommDataContact, RxHeader, "02 00 00 FF");
    GetRxContactFromCommData(cp(), st);
    EXPECT_TRUE(st.IsCommDecode);
    EXPECT_EQ(cp().RxContacts[0].Valid, 0);
    EXPECT_EQ(cp().RxContacts[1].Valid, 0);
    EXPECT_EQ(cp().RxContacts[1].Code, 6) << "only the use flag changes";
}

TEST_F(RxContactCodec, IdThatIsNotDecimalEndsTheDatabase) {
    for (int p = 0; p < 4; ++p)
        RxContact(p, 10 + p, 0);
    Encode();
    // Record 2 begins at 36; its ID's last byte gets a nibble above 9.
    PutHex(st.CommDataContact, RxRecordArea + 36 + 5, "1A");
    for (int p = 0; p < 4; ++p)
        cp().RxContacts[p].Code = 0;
    // This record lies past the header's count of four. It shows that the decoder clears the use
    // flag beyond the count as well.
    cp().RxContacts[7].Valid = 1;

    GetRxContactFromCommData(cp(), st);

    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(cp().RxContacts[0].Valid, 1);
    EXPECT_EQ(cp().RxContacts[1].Code, 11);
    for (int p : {2, 3, 7})
        EXPECT_EQ(cp().RxContacts[p].Valid, 0) << p;
    EXPECT_EQ(cp().RxContacts[3].Code, 0);
}

// FF FF between A and B is skipped, so the name reads AB. The city uses up its 32 bytes without a
// terminator: the field keeps its old text, yet reading goes on right behind those bytes, so the
// call sign is found in its place.
TEST_F(RxContactCodec, TextsSkipFfPairsAndStopAtTheirLimit) {
    PutHex(st.CommDataContact, RxHeader, "01 00 00 00");
    const QString city = RepeatHex("43 00", 16); // 32 bytes, no terminator
    PutHex(st.CommDataContact, RxRecordArea,
           ("02 F3 00 00 04 21 41 00 FF FF 42 00 00 00 " + city.toStdString() +
            " 44 00 00 00 00 00 00 00 45 00 00 00")
               .c_str());
    Contacts& c = cp().RxContacts[0];
    c.City.set(u"Old town"_s);
    c.Remarks.set(u"Old remark"_s);

    GetRxContactFromCommData(cp(), st);

    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Call_Type, 2);
    EXPECT_EQ(c.Ring, 3);
    EXPECT_EQ(c.MyFriend, 15);
    EXPECT_EQ(c.Code, 421);
    EXPECT_EQ(c.Name.text(), u"AB"_s);
    EXPECT_EQ(c.City.text(), u"Old town"_s) << "no terminator within the limit";
    EXPECT_EQ(c.CallSign.text(), u"D"_s) << "the next text starts at the limit";
    EXPECT_EQ(c.Prov.text(), u""_s);
    EXPECT_EQ(c.Country.text(), u""_s);
    EXPECT_EQ(c.Remarks.text(), u"E"_s);
}

TEST_F(RxContactCodec, RecordsRunningOutOfTheImageFailTheReadAfterTheRecordsBefore) {
    // Records of 200 bytes (texts without terminators) fill the 334 pages exactly; the header
    // claims 400,000.
    for (int page = 0; page < RxRecordPages; ++page)
        st.CommDataContact.fill(RxRecordArea + uint32_t(page) * 0x80000, 200000, 0x11);
    // 334 pages of 200,000 bytes hold 334,000 records of 200 bytes, so the claimed count runs past
    // the pages at record 334000.
    PutHex(st.CommDataContact, RxHeader, "80 1A 06 00");
    RxContact(0, 5, 0);
    RxContact(334000, 7, 0);
    RxContact(400000, 6, 0);

    GetRxContactFromCommData(cp(), st);

    EXPECT_FALSE(st.IsCommDecode);
    // The report carries the failing record's number and its address in hex: 0x7900000 + 334 *
    // 0x80000 = 0x12000000, just behind the last page.
    EXPECT_EQ(reports.messages,
              QStringList{u"GetContactFromCommData_Error:334000---\r\n12000000\r\n"_s +
                          RepeatHex("00", 16) + u"\r\n00 00\r\n"_s});
    // The records before the failing one are decoded (texts without terminators keep what
    // the fields held); the failing record and those after it are as they were.
    EXPECT_EQ(cp().RxContacts[0].Code, 11111111);
    EXPECT_EQ(cp().RxContacts[333999].Valid, 1);
    EXPECT_EQ(cp().RxContacts[333999].Code, 11111111);
    // Unlike a bad ID, which ends the database quietly, running out of the image leaves the use
    // flags from the failing record onward unchanged.
    EXPECT_EQ(cp().RxContacts[334000].Valid, 1);
    EXPECT_EQ(cp().RxContacts[334000].Code, 7);
    EXPECT_EQ(cp().RxContacts[400000].Valid, 1);
    EXPECT_EQ(cp().RxContacts[400000].Code, 6);
}

TEST_F(RxContactCodec, EveryRecordComesBack) {
    // Every field at its extremes, texts in both scripts, 16-character names among them.
    const int n = 2000;
    std::vector<Contacts> written(n);
    for (int p = 0; p < n; ++p) {
        Contacts& c = p % 5 == 0 ? FullRecord(p, 16777215 - p) : RxContact(p, p * 8123, 0);
        // Ring follows the low four bits of p and MyFriend the next four, so the first 256 records
        // cover every pair of the two nibbles.
        c.Call_Type = int16_t(p % 256);
        c.Ring = int16_t(p % 16);
        c.MyFriend = uint8_t(p / 16 % 16);
        if (p % 5 == 1) c.Name.set(u"名字"_s + QString::number(p));
        if (p % 5 == 2) c.Country.set(u"Ελλάδα"_s);
        if (p % 5 == 3) c.Reserved_Name.set(u"xy"_s);
        written[size_t(p)] = c;
    }
    Encode();
    // The working records get values that differ from the written ones, so a field the decoder
    // forgets shows up. The ten records past n are marked in use to check that the decoder clears
    // them.
    for (int p = 0; p < n + 10; ++p) {
        Contacts& c = cp().RxContacts[p];
        c.Valid = 1;
        c.Code = 1;
        c.Call_Type = c.Ring = 7;
        c.MyFriend = 7;
        c.Name.clear(), c.City.clear(), c.CallSign.clear();
        c.Prov.clear(), c.Country.clear(), c.Remarks.clear();
    }

    GetRxContactFromCommData(cp(), st);

    ASSERT_TRUE(st.IsCommDecode);
    EXPECT_EQ(cp().RxContacts[n].Valid, 0) << "past the count";
    // What the image does not carry: the decoder leaves the working record's.
    struct Normalised {
        const char* what;
        void (*apply)(Contacts& expected, const Contacts& before);
    };
    const Normalised normalised[] = {
        {"ID", [](Contacts& e, const Contacts& b) { e.ID = b.ID; }},
        {"an empty text comes back in its blank form",
         [](Contacts& e, const Contacts&) {
             for (auto* text : {&e.Name, &e.Prov, &e.Country, &e.Remarks})
                 if (text->isEmpty()) text->clear();
             if (e.City.isEmpty()) e.City.clear();
             if (e.CallSign.isEmpty()) e.CallSign.clear();
         }},
        {"reserve texts",
         [](Contacts& e, const Contacts& b) {
             e.Reserved_Name = b.Reserved_Name, e.Reserved_City = b.Reserved_City;
             e.Reserved_CallSign = b.Reserved_CallSign, e.Reserved_Prov = b.Reserved_Prov;
             e.Reserved_Country = b.Reserved_Country, e.Reserved_Remarks = b.Reserved_Remarks;
         }},
    };
    int differing = 0;
    for (int p = 0; p < n; ++p) {
        Contacts expected = written[size_t(p)];
        for (const Normalised& m : normalised)
            m.apply(expected, cp().RxContacts[p]);
        // Only the first three differing records are reported one by one; the total is checked
        // after the loop.
        if (!(cp().RxContacts[p] == expected) && ++differing <= 3)
            ADD_FAILURE() << "record " << p << " does not come back";
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
