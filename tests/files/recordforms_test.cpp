// The whole-record forms of the older layout: sizes, the offsets that alignment decides, and
// texts carried byte for byte.
#include "files/oldrecords.h"

#include "filestesthelpers.h"

#include "core/records/programstate.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Asks every form for its size without writing a record, since the size follows from the form
// alone. A row that fails prints its record name and the loop goes on, so one run shows all the
// forms whose size moved.
TEST(FilesRecordForms, EveryRecordHasItsStatedSize) {
    struct Case {
        const char* record;
        int size;
        int expected;
    };
    // The two header sizes at the end lie 404 bytes apart (10808 - 10404). The next test finds
    // Beep 404 bytes later in the longer form too (7800 - 7396), so the extra bytes lie ahead of
    // the options.
    const Case cases[] = {
        {"ChannelData", ChannelDataFileForm().size(), 184},
        {"SelfCodeData", SelfCodeDataFileForm().size(), 40},
        {"zones", ZoneFileForm().size(), 1030},
        {"ScanList", ScanListFileForm().size(), 302},
        {"CommunicationUnit", CommunicationUnitFileForm().size(), 52},
        {"Contacts", ContactFileForm().size(), 176},
        {"SMSData", SmsFileForm().size(), 308},
        {"Fmdata", FmFileForm().size(), 48},
        {"GCall_List", GroupListFileForm().size(), 300},
        {"OldGCall_List", OldGroupListFileForm().size(), 84},
        {"Tone2_Decode", Tone2DecodeFileForm().size(), 56},
        {"EMG_Codes", EmgCodeFileForm().size(), 8},
        {"ToneTip", ToneTipFileForm().size(), 200},
        {"Optional_Ex", OptionalExFileForm().size(), 160},
        {"legacy 28", OldRecord28FileForm().size(), 28},
        {"legacy 52", OldRecord52FileForm().size(), 52},
        {"legacy 8", OldRecord8FileForm().size(), 8},
        {"Tone5Data", Tone5FileForm().size(), 6298},
        {"DTMFData", DtmfFileForm().size(), 388},
        {"Tone2Data", Tone2FileForm().size(), 696},
        {"option", OptionFileForm().size(), 244},
        {"alert_Information", AlertFileForm().size(), 1236},
        {"OneKeyData", OneKeyFileForm().size(), 1528},
        {"CodeplugSettings", OldHeaderForm().size(), 10404},
        {"CodeplugSettingsEx", OldHeaderExForm().size(), 10808},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.record;
}

// The offset of the first byte that differs between two forms of a record.
template <class T> int FirstDifference(const RecordForm<T>& form, const T& a, const T& b) {
    // Both records go through the same form and code page, so the two byte strings have one length
    // and y can be indexed by the size of x.
    const QByteArray x = RecordBytes(form, a, "CP1252"), y = RecordBytes(form, b, "CP1252");
    for (int i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) return i;
    // No field lies at -1, so a field that the form leaves out fails its expectation instead of
    // passing for offset 0.
    return -1;
}

TEST(FilesRecordForms, AlignmentPlacesFieldsAtTheirStatedOffsets) {
    ChannelData ch{};
    auto at = [&](auto set) {
        // Every call starts from the zeroed record again; with changes piling up, the lowest field
        // set so far would hide the later ones.
        ChannelData changed = ch;
        set(changed);
        return FirstDifference(ChannelDataFileForm(), ch, changed);
    };
    EXPECT_EQ(at([](ChannelData& c) { c.Offset_Fre = 1; }), 16 + 6); // after the gap at 14
    EXPECT_EQ(at([](ChannelData& c) { c.Call_ID = 1; }), 52);
    EXPECT_EQ(at([](ChannelData& c) { c.Name.set(u"A"_s); }), 94);
    EXPECT_EQ(at([](ChannelData& c) { c.Call_ID_Index = 1; }), 112);
    EXPECT_EQ(at([](ChannelData& c) { c.NxdnIdNum = 1; }), 170);
    EXPECT_EQ(at([](ChannelData& c) { c.TXCC = 1; }), 174);
    EXPECT_EQ(at([](ChannelData& c) { c.ScanList2[0] = 1; }), 176);

    Contacts k{};
    Contacts code = k;
    code.Code = 1;
    EXPECT_EQ(FirstDifference(ContactFileForm(), k, code), 44);
    Contacts mine = k;
    mine.MyFriend = 1;
    EXPECT_EQ(FirstDifference(ContactFileForm(), k, mine), 110);

    option o{};
    option freq = o;
    freq.AprsTxFreq = 1.0; // 00 00 00 00 00 00 F0 3F
    // The double starts at 180, a multiple of 4 but not of 8, so the 8-byte alignment seen in the
    // channel form must not be assumed here.
    EXPECT_EQ(FirstDifference(OptionFileForm(), o, freq), 180 + 6);
    option flag = o;
    flag.Scan_Pri_Current = 1;
    EXPECT_EQ(FirstDifference(OptionFileForm(), o, flag), OptionFormatFlagsOffset);

    CodeplugSettings s{};
    CodeplugSettings beep = s;
    beep.option.Beep = 1;
    EXPECT_EQ(FirstDifference(OldHeaderForm(), s, beep), 7396);
    EXPECT_EQ(FirstDifference(OldHeaderExForm(), s, beep), 7800);
    CodeplugSettings keys = s;
    keys.OneKeyData.OneKeys[0].CallList = 1;
    // The sum follows the nesting: the one-key block, its key array, the field in the first key.
    // The block is the last of the header, as 8876 plus its 1528 bytes gives the header's 10404.
    EXPECT_EQ(FirstDifference(OldHeaderForm(), s, keys), 8876 + 1168 + 8);
}

TEST(FilesRecordForms, ReadBackGivesTheRecordWrittenAndCarriesTextBytes) {
    Contacts c{};
    c.ID = 70000;
    c.Valid = 1;
    c.Call_Type = 2;
    c.Name.set(u"Alice"_s);
    c.City.clear();
    // A negative value shows that the sign survives the trip through the file's bytes.
    c.Code = -5;
    c.Ring = 1;
    c.MyFriend = 3;
    Contacts back{};
    const QByteArray bytes = RecordBytes(ContactFileForm(), c, "CP1252");
    ContactFileForm().read(bytes.constData(), back, "CP1252");
    EXPECT_EQ(back, c); // the blanks of City and the NULs of the untouched texts come back

    // A text in the code page: two bytes per character, cut without splitting one.
    SelfCodeData id{};
    // One byte, then ten characters of two bytes each.
    id.Name.set(u"A\u4E2D\u6587\u540D\u79F0\u4E2D\u6587\u540D\u79F0\u4E2D\u6587"_s);
    using S = SelfCodeData;
    const auto cut = RecordForm<S>().fields(&S::ID, &S::Valid, &S::Code, &S::CC).text(&S::Name, 16);
    const QByteArray sibling = RecordBytes(cut, id, "CP936");
    // Name starts at byte 10. "A" takes byte 0 of the text and seven characters take bytes 1 to
    // 14; the eighth would need bytes 15 and 16, but the field ends at 15, so that byte stays NUL.
    EXPECT_EQ(uint8_t(sibling[10 + 15]), 0) << "the 8th character would straddle the cut";
    // Byte 13 is the first byte of the seventh character, so the cut did not come a character too
    // early.
    EXPECT_NE(uint8_t(sibling[10 + 13]), 0);
    SelfCodeData own{};
    // The record's own form must hold all 21 bytes of the same text, five more than the cut form
    // has room for.
    const QByteArray full = RecordBytes(SelfCodeDataFileForm(), id, "CP936");
    SelfCodeDataFileForm().read(full.constData(), own, "CP936");
    EXPECT_EQ(own.Name.text(), id.Name.text());
}

TEST(FilesRecordForms, OldGroupListsBeyondFourteenMembersAreRefused) {
    OldGCall_List old{};
    old.ID = 3;
    old.Valid = 1;
    old.G_Name.set(u"Group"_s);
    old.G_Call = {10, 11, 12};
    struct Case {
        int16_t count;
        bool accepted;
    };
    for (const Case c :
         {Case{0, true}, Case{3, true}, Case{14, true}, Case{15, false}, Case{-1, false}}) {
        old.G_Count = c.count;
        GCall_List g{};
        // A count that no case uses, so a refused conversion that wrote to the target would show.
        g.G_Count = 99;
        EXPECT_EQ(ConvertOldGroupList(g, old), c.accepted) << c.count;
        if (!c.accepted) {
            EXPECT_EQ(g.G_Count, 99) << "a refused record changes nothing";
            continue;
        }
        EXPECT_EQ(g.G_Count, c.count);
        EXPECT_EQ(g.G_Name.text(), u"Group"_s);
        // The entry behind the last member is -1. With a count of 0 this is entry 0, although the
        // old record holds 10 there: members beyond the count are not taken over.
        EXPECT_EQ(g.G_Call[c.count], -1);
        EXPECT_EQ(g.G_Call[63], -1);
        if (c.count == 3) {
            EXPECT_EQ(g.G_Call[2], 12);
        }
    }
}

} // namespace
} // namespace hrx
