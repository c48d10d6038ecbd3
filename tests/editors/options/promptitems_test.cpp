// Items 53-113: rows, show and store over each item's values, the bit-field, offset-entry,
// zone and number rules, and which items the extended-function flags show.

#include "basicitemsfixture.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using O = option;
using X = Optional_Ex;

class PromptItemsTest : public OptionItemsTest {};

// Each case gives the item, its field, the number of rows and the texts of the first and last row.
// The count and the end texts together fix the step: IdleWait has 12 rows from 5 to 60, so the
// rows go up by 5. A new row in an item's list needs its count changed here too.
TEST_F(PromptItemsTest, DirectItemsShowTheRowOfTheValueAndStoreTheRowChosen) {
    const QString off = T(39006);
    const QString on = T(39007);
    const std::vector<DirectCase> cases{
        {55, Field(&O::VoxHeadset), 3, T(39033), T(39035)},
        {92, Field(&O::BlueToothOn), 3, off, u"KISS TNC"_s},
        {93, Field(&O::MicInBlueTooth), 2, off, on},
        {94, Field(&O::SpkInBlueTooth), 2, off, on},
        {97, Field(&O::BhtMicGain), 5, u"1"_s, u"5"_s},
        {98, Field(&O::BhtSpkGain), 5, u"1"_s, u"5"_s},
        {69, Field(&O::PfLongTime), 5, u"1"_s, u"5"_s},
        {75, Field(&O::AnaHoldTime), 31, u"0"_s, u"30"_s},
        {79, Field(&O::CurTalkPathHold), 2, off, on},
        {60, Field(&O::MissCallFilter), 2, off, on},
        {64, Field(&O::DigiStunKillEn), 2, off, on},
        {66, Field(&O::RemoteMoniEn), 2, off, on},
        {72, Field(&O::DigiMoni), 3, off, T(39046)},
        {84, Field(&O::DigiMoniCc), 2, T(39052), T(39053)},
        {85, Field(&O::DigiMoniId), 2, T(39052), T(39053)},
        {86, Field(&O::DigiMoniSlot), 2, off, on},
        {112, Field(&X::SmsFormat), 3, T(39070), T(39080)},
        {53, Field(&O::TalkTips), 4, off, T(39040)},
        {54, Field(&O::OverVoice), 2, off, on},
        {58, Field(&O::SqOnVoice), 4, off, T(3025391)},
        {61, Field(&O::Boot_Sound), 2, off, on},
        {95, Field(&O::WtRecordNote), 2, off, on},
        {59, Field(&O::IdleWait), 12, u"5"_s, u"60"_s},
        {62, Field(&O::TalkOverPoint), 2, off, on},
        {70, Field(&O::VolNoteEn), 2, off, on},
        {76, Field(&O::DateDisKind), 2, off, on},
        {87, Field(&O::LastCallDis), 4, off, T(39058)},
        {91, Field(&O::CallModeDisKind), 3, T(390601), T(39060)},
        {99, Field(&O::ChanNumDisKind), 2, T(39061), T(39062)},
        {100, Field(&O::MenuDisWorkContact), 2, off, on},
        {103, Field(&X::CallSignColour), 7, T(302016), T(302022)},
        {108, Field(&X::WorkCharDisColour), 8, T(302025), T(302032)},
        {109, Field(&X::bkpic), 3, T(39068), T(390069)},
        {67, Field(&O::GpsReplyEn), 2, off, on},
        {89, Field(&O::GpsTextUsed), 2, off, on},
        {71, Field(&O::AutoRepeater), 3, off, T(39051)},
        {101, Field(&O::WanderPerod), 256, u"1"_s, u"256"_s},
        {110, Field(&O::WanderEffectWait), 31, T(39079), u"30"_s},
        {90, Field(&O::RecordDelay), 26, u"0.0"_s + T(39005), u"5.0"_s + T(39005)},
        {63, Field(&O::MaxVol), 9, T(39057), u"8"_s},
        {82, Field(&O::EnSoundEffect), 2, off, on},
        {88, Field(&O::EarMaxVol), 9, T(39057), u"8"_s},
        {57, Field(&O::Voice_Note), 2, off, on},
        {68, Field(&O::ContactOutSetEn), 2, off, on},
        {73, Field(&O::AprsUpDate), 3, off, T(39043)},
        {83, Field(&O::MsgOacsuSet), 2, off, on},
    };
    Open();
    for (const DirectCase& c : cases)
        CheckDirect(c, 200);
    // The end texts alone don't show the step: 26 rows from 0.0 to 5.0 make 25 steps of 0.2.
    EXPECT_EQ(edit->rows(90).at(1).text, u"0.2"_s + T(39005));
}

// Several of these items share one byte, so storing one must leave the other bits alone. Each bit
// is flipped and put back over four start values, and the whole byte is compared each time.
TEST_F(PromptItemsTest, BitItemsChangeOnlyTheirOwnBit) {
    struct Case {
        int item;
        uint8_t O::*field;
        int bit;
    };
    const std::vector<Case> cases{{113, &O::Ext_Opt1, 0}, {104, &O::Ext_Opt1, 2},
                                  {105, &O::Ext_Opt1, 3}, {106, &O::Ext_Opt1, 4},
                                  {107, &O::Ext_Opt1, 5}, {111, &O::Ext_Opt2, 0}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const uint8_t own = uint8_t(1 << c.bit);
        // All bits clear, all set, just the item's own bit, and all but that one. For bit 2 the
        // last two are 0x04 and 0xFB. The cast is needed because ~ yields an int, which braces
        // won't narrow to a byte.
        for (uint8_t start : {uint8_t(0x00), uint8_t(0xFF), own, uint8_t(~own)}) {
            edit->opt.*c.field = start;
            const int bit = (start >> c.bit) & 1;
            EXPECT_EQ(ShowRow(c.item), bit);
            Pick(c.item, 1 - bit);
            // From 0xFB, item 104 shows row 0. Picking row 1 gives 0xFF, and picking row 0 again
            // gives back 0xFB.
            EXPECT_EQ(edit->opt.*c.field, uint8_t(start ^ (1 << c.bit)));
            Pick(c.item, bit);
            EXPECT_EQ(edit->opt.*c.field, start);
        }
    }
}

// The level is the byte divided by 16, and the lower four bits belong to others, such as bit 0 of
// item 111. With 11 in the byte, level 7 stores 7 * 16 + 11 = 123, and level 0 brings back 11.
TEST_F(PromptItemsTest, KeyToneLevelIsTheUpperHalfOfItsByte) {
    Open();
    ASSERT_EQ(edit->rowCount(102), 16);
    EXPECT_EQ(edit->rows(102).first().text, T(39072));
    EXPECT_EQ(edit->rows(102).last().text, u"15"_s);
    edit->opt.Ext_Opt2 = 0xF3;
    EXPECT_EQ(ShowRow(102), 15);
    edit->opt.Ext_Opt2 = 11;
    EXPECT_EQ(ShowRow(102), 0);
    Pick(102, 7);
    EXPECT_EQ(edit->opt.Ext_Opt2, 123);
    Pick(102, 0);
    EXPECT_EQ(edit->opt.Ext_Opt2, 11);
}

class OffsetItemsTest : public PromptItemsTest {
protected:
    // Fills the whole offset table: entries past the given list become 0, which means not in use,
    // so nothing from elsewhere adds a row.
    void UseOffsets(const std::vector<double>& mhz) {
        for (int i = 0; i < data.AutoRepFreqs.size(); ++i)
            data.AutoRepFreqs[i] = i < int(mhz.size()) ? mhz[size_t(i)] : 0.0;
    }
};

// The stored number is the table position plus one, not the row. The empty second entry gets no
// row, so 2.5 MHz stands in row 2 but is stored as 3. An offset below 1 MHz is shown in KHz.
TEST_F(OffsetItemsTest, OffsetItemsListTheEntriesInUseWithTheirNumbers) {
    UseOffsets({1.5, 0.0, 2.5, 0.6});
    for (int item : {77, 78}) {
        SCOPED_TRACE(item);
        Open();
        EXPECT_EQ(edit->rows(item), (OptionRows{{T(39006), 0},
                                                {u"1.50000 MHz"_s, 1},
                                                {u"2.50000 MHz"_s, 3},
                                                {u"600.00 KHz"_s, 4}}));
        const FieldRef field = item == 77 ? Field(&O::UhfAutoRep) : Field(&O::VhfAutoRep);
        // Pairs of stored value and expected row. The values 2, 250 and 251 name no entry in use
        // and so show row 0, "off".
        const std::vector<std::pair<int, int>> shown{{0, 0}, {1, 1},   {3, 2},  {4, 3},
                                                     {2, 0}, {250, 0}, {251, 0}};
        for (auto [value, row] : shown) {
            field.set(*edit, value);
            EXPECT_EQ(ShowRow(item), row) << "value " << value;
        }
        // The way back, as row and stored value: row 2 must store 3, not 2.
        for (auto [row, value] : std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {0, 0}}) {
            Pick(item, row);
            EXPECT_EQ(field.get(*edit), value);
        }
    }
}

// The row shown is found by its text, so a stored 2 selects row 1, the first with "1.50000 MHz".
// Opening leaves the 2 in place, and choosing still stores the number of the row picked, so the
// two entries can be told apart there.
TEST_F(OffsetItemsTest, OfTwoEntriesWithOneTextTheFirstIsShown) {
    UseOffsets({1.5, 1.5});
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.UhfAutoRep = 2; });
    EXPECT_EQ(e.selected(77), 1);
    EXPECT_EQ(e.opt.UhfAutoRep, 2);
    OptionEngine::choose(e, 77, 2);
    EXPECT_EQ(e.opt.UhfAutoRep, 2);
    OptionEngine::choose(e, 77, 1);
    EXPECT_EQ(e.opt.UhfAutoRep, 1);
}

// The priority zones hold a zone number (position + 1, 0 = none), as the reference repair and
// the radio read them; the list shows the zones by name.
TEST_F(PromptItemsTest, PriorityZonesAreShownByNameAndStoredAsTheNumberOfTheFirstZoneOfThatName) {
    // Clears every zone first, so that the rows are exactly the three zones named below.
    for (int i = 0; i < data.zones.size(); ++i)
        data.zones[i].Valid = 0;
    for (auto [index, name] :
         std::vector<std::pair<int, QString>>{{1, u"Port"_s}, {3, u"Port"_s}, {8, u"Ridge"_s}}) {
        data.zones[index].Valid = 1;
        data.zones[index].ZoneName.set(name);
    }
    OptionEdit& e = Open([](OptionEdit& x) {
        // Number 9 is position 8, "Ridge", in row 2. Number 6 is position 5, which is not in use,
        // so the first row is shown while the field keeps its 6.
        x.opt.PriZoneA = 9; // zone position 8
        x.opt.PriZoneB = 6; // not in use
    });
    EXPECT_EQ(Texts(80), (QStringList{u"Port"_s, u"Port"_s, u"Ridge"_s}));
    EXPECT_EQ(e.selected(80), 2);
    EXPECT_EQ(e.selected(81), 0);
    EXPECT_EQ(e.opt.PriZoneB, 6);
    // Row 1 is the second "Port", at position 3, but the name is looked up from the start of the
    // zones. It finds position 1, so 2 is stored.
    OptionEngine::choose(e, 81, 1);
    EXPECT_EQ(e.opt.PriZoneB, 2);
    OptionEngine::choose(e, 81, 2);
    EXPECT_EQ(e.opt.PriZoneB, 9);
    OptionEngine::choose(e, 81, 0);
    EXPECT_EQ(e.opt.PriZoneB, 2);

    // None (0) and a number whose zone is gone stay as they are until the user chooses.
    Open([](OptionEdit& x) { x.opt.PriZoneA = 0; });
    EXPECT_EQ(edit->opt.PriZoneA, 0);
    for (int i = 0; i < data.zones.size(); ++i)
        data.zones[i].Valid = 0;
    Open([](OptionEdit& x) { x.opt.PriZoneA = 9; });
    // With no zone in use the list is empty and nothing can be selected, yet the stored number
    // survives.
    EXPECT_EQ(edit->selected(80), -1);
    EXPECT_EQ(edit->opt.PriZoneA, 9);
}

// The 251 rows run from 5 to 255, and the field takes the number itself, not the row: row 250
// stores 255. A stored 3 has no row, so the box shows 5 while the field keeps 3 until a choice is
// made.
TEST_F(PromptItemsTest, RangingIntervalIsTheNumberInItsRow) {
    // Item 96 is one of those hidden without the flags; they are set before Open, which builds the
    // items from the context.
    context.extendedFlags[5] = 1;
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.MeasurePeriod = 3; });
    ASSERT_EQ(e.rowCount(96), 251);
    EXPECT_EQ(e.selectedText(96), u"5"_s);
    EXPECT_EQ(e.opt.MeasurePeriod, 3);
    OptionEngine::choose(e, 96, e.rowOfText(96, u"200"_s));
    EXPECT_EQ(e.opt.MeasurePeriod, 200);
    OptionEngine::choose(e, 96, 250);
    EXPECT_EQ(e.opt.MeasurePeriod, 255);
    Open([](OptionEdit& x) { x.opt.MeasurePeriod = 200; });
    EXPECT_EQ(edit->selectedText(96), u"200"_s);
}

// Items 90 and 95 trade places: 90 is shown without the flags and 95 with them. The other listed
// items appear once the flags are set.
TEST_F(PromptItemsTest, ExtendedFlagsShowTheirItems) {
    const QList<int> gps{37, 89, 96, 104};
    const QList<int> bluetooth{92, 94, 97, 98};
    Open();
    for (int item : gps + bluetooth + QList<int>{95})
        EXPECT_FALSE(edit->item(item).visible) << item;
    EXPECT_TRUE(edit->item(90).visible);

    context.extendedFlags[5] = 1;
    context.extendedFlags[6] = 1;
    context.extendedFlags[7] = 1;
    Open();
    for (int item : gps + bluetooth + QList<int>{95})
        EXPECT_TRUE(edit->item(item).visible) << item;
    EXPECT_FALSE(edit->item(90).visible);
    // These stay hidden even with all three flags set. Items 93 and 102 do have a page in the next
    // test; the other ten stand on none.
    for (int item : {33, 34, 39, 56, 57, 65, 68, 73, 74, 83, 93, 102})
        EXPECT_FALSE(edit->item(item).visible) << item;
}

// The pages as the dialog lays them out, for items 0-113; the others stand on no page.
TEST_F(PromptItemsTest, EveryItemStandsOnItsPageWithItsCaption) {
    // The position in this list is the page number. An item missing from all the lists is expected
    // to have OptionNoTab.
    const std::vector<QList<int>> pages{
        {0, 1, 2, 41, 42, 47, 48},
        {3, 4, 55, 92, 93, 94, 97, 98},
        {5, 6},
        {7, 8, 9, 40},
        {10, 11},
        {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 69, 105, 106, 107, 113},
        {24, 25, 26, 27, 43, 46, 75, 79, 80, 81},
        {30, 31, 35, 49, 60, 64, 66, 72, 84, 85, 86, 112},
        {44, 45},
        {12, 38, 51, 53, 54, 58, 61, 95, 102},
        {36, 50, 59, 62, 70, 76, 87, 91, 99, 100, 103, 108, 109, 111},
        {37, 52, 67, 89, 96, 104},
        {28},
        {71, 77, 78, 101, 110},
        {32, 90},
        {29, 63, 82, 88},
    };
    // Counts over all three tables together, so a number that appears twice, in one table or in
    // two, is noticed.
    std::map<int, int> count;
    for (auto table : {BasicOptionItems(), KeyOptionItems(), PromptOptionItems()})
        for (const OptionItem& it : table)
            ++count[it.number];
    for (int i = 0; i <= 113; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(count[i], 1);
        int tab = OptionNoTab;
        for (size_t t = 0; t < pages.size(); ++t)
            if (pages[t].contains(i)) tab = int(t);
        EXPECT_EQ(Item(i).tab, tab);
        // Caption keys run in two blocks: item 79 has 30199 and item 80 starts again at 39100, so
        // item 113 has 39133.
        EXPECT_EQ(Item(i).captionKey, i < 80 ? 30120 + i : 39100 + i - 80);
        EXPECT_FALSE(T(Item(i).captionKey).isEmpty());
    }
    // The loop has touched 0 to 113, and looking up a missing number adds it to the map. A larger
    // size therefore means that a table holds an item outside that range.
    EXPECT_EQ(count.size(), 114u);
}

} // namespace
} // namespace hrx::test
