// Items 114-157: rows, show and store over each item's values, the plus-one items, the
// start-up zone and channel pairs, the roaming zone and offset items, and where each item
// stands and when it is shown.

#include "basicitemsfixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using X = Optional_Ex;

class StartupItemsTest : public OptionItemsTest {
protected:
    // Puts a zone in use at position z with the given channels as its members, in order from
    // member 0. The channels themselves have to be put in use with UseChannel, or the start
    // channel list skips them.
    void UseZone(int z, const QString& name, std::initializer_list<int> members) {
        zones& zone = data.zones[z];
        zone.Valid = 1;
        zone.ZoneName.set(name);
        zone.CH_Count = int16_t(members.size());
        int p = 0;
        for (int ch : members)
            zone.CH_Index[size_t(p++)] = int16_t(ch);
    }
    void UseChannel(int ch, const QString& name) {
        data.ChannelData[ch].Valid = 1;
        data.ChannelData[ch].Name.set(name);
    }
    // The values behind an item's rows, in row order. Where rows are left out they differ from the
    // row numbers, which the texts alone would not show.
    QList<int> Values(int i) const {
        QList<int> values;
        for (const OptionRow& r : edit->rows(i))
            values << r.value;
        return values;
    }
};

// Each case gives the item, its field, the number of rows and the first and last text. Lists with
// uneven steps are checked further below, since their count and end texts don't settle what lies
// between.
TEST_F(StartupItemsTest, DirectItemsShowTheRowOfTheValueAndStoreTheRowChosen) {
    const QString off = T(39006);
    const QString on = T(39007);
    const std::vector<DirectCase> cases{
        {117, Field(&X::StartChUse), 2, off, on},
        {139, Field(&X::StartTestGps), 2, off, on},
        {140, Field(&X::StartResetEn), 2, off, on},
        {114, Field(&X::AutoRepeaterB), 3, off, T(39051)},
        {123, Field(&X::BsModeCheck), 2, off, on},
        {124, Field(&X::TimeBsCheck), 10, u"5"_s, u"50"_s},
        {125, Field(&X::BsCheckTimes), 3, u"1"_s, u"3"_s},
        {126, Field(&X::FixRomanStartOp), 2, T(39073), T(39074)},
        {131, Field(&X::OutRepNote), 3, off, T(39078)},
        {133, Field(&X::TimeRoamOn), 2, off, on},
        {135, Field(&X::RoamEffectChanDis), 2, T(302003), T(302004)},
        {138, Field(&X::OutNoteTimes), 10, u"1"_s, u"10"_s},
        {147, Field(&X::CurUhfAutoRep), 2, u"0"_s, u"1"_s},
        {148, Field(&X::CurVhfAutoRep), 2, u"0"_s, u"1"_s},
        {127, Field(&X::TxDimWait), 31, off, u"30"_s},
        {128, Field(&X::DiviDisEn), 2, off, on},
        {129, Field(&X::LastHeardChanSet), 2, off, on},
        {130, Field(&X::ChanNameColour), 7, T(302016), T(302022)},
        {132, Field(&X::RxDimWait), 31, T(39044), u"30"_s},
        {154, Field(&X::ChanNameColourB), 7, T(302016), T(302022)},
        {141, Field(&X::BhtHoldTime), 34, off, T(302012)},
        {142, Field(&X::BhtHoldDelay), 11, u"30ms"_s, u"5.5s"_s},
        {144, Field(&X::BhtPttHold), 2, off, on},
        {149, Field(&X::PttSleepTime), 5, T(302033), u"4min"_s},
        {115, Field(&X::BookOwnId), 2, off, on},
        {136, Field(&X::FixTimeMute), 256, u"1"_s + T(302005), u"256"_s + T(302005)},
        {143, Field(&X::WxAlarmSign), 2, off, on},
        {155, Field(&X::DigiEmgKind), 2, T(302023), T(302024)},
        {156, Field(&X::TotPreEn), 2, off, on},
        {157, Field(&X::TxAgcCon), 2, off, on},
        {137, Field(&X::comVersion), 2, T(302007), T(302008)},
        {150, Field(&X::GpsMode), 7, T(302013), T(302040)},
        {122, Field(&X::OptExByte2), 2, off, on},
    };
    Open();
    for (const DirectCase& c : cases)
        CheckDirect(c, 200);

    // The 34 rows are off, 1 to 30 seconds, 60s, 120s and a last text. Row 29 is "29s", so the
    // slice covers the place where the even steps end.
    EXPECT_EQ(Texts(141).mid(29),
              (QStringList{u"29s"_s, u"30s"_s, u"60s"_s, u"120s"_s, T(302012)}));
    // After 30ms the list jumps to 1.0s and goes on by half seconds: ten rows up to 5.5s, eleven
    // in all.
    EXPECT_EQ(Texts(142).mid(0, 4), (QStringList{u"30ms"_s, u"1.0s"_s, u"1.5s"_s, u"2.0s"_s}));
    EXPECT_EQ(Texts(124).at(1), u"10"_s);
    EXPECT_EQ(Texts(149).at(1), u"1min"_s);
    EXPECT_EQ(Texts(150), (QStringList{T(302013), T(302014), T(302015), T(302037), T(302038),
                                       T(302039), T(302040)}));
}

// Tail elimination and the dialled call hold times store the row number + 1.
TEST_F(StartupItemsTest, PlusOneItemsShowValueMinusOneAndStoreRowPlusOne) {
    // Here count is both the number of rows and the highest value that has a row, because values
    // start at 1.
    struct Case {
        int item;
        FieldRef field;
        int count;
        QString first, last;
    };
    const std::vector<Case> cases{
        {151, Field(&X::SteTime), 100, u"10MS"_s, u"1000MS"_s},
        {152, Field(&X::DialGroupHold), 32, u"1"_s + T(39005), T(302012)},
        {153, Field(&X::DialPrivateHold), 32, u"1"_s + T(39005), T(302012)},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_EQ(edit->rowCount(c.item), c.count);
        EXPECT_EQ(edit->rows(c.item).first().text, c.first);
        EXPECT_EQ(edit->rows(c.item).last().text, c.last);
        for (int v = 1; v <= c.count; ++v) {
            c.field.set(*edit, v);
            EXPECT_EQ(ShowRow(c.item), v - 1) << v;
        }
        // 0, the first value past the list and the largest byte have no row and show the first
        // one.
        for (int v : {0, c.count + 1, 255}) {
            c.field.set(*edit, v);
            EXPECT_EQ(ShowRow(c.item), 0) << v;
        }
        // Counting down makes each pick differ from the row shown before it, beginning with row 0
        // left by the loop above.
        for (int r = c.count - 1; r >= 0; --r) {
            Pick(c.item, r);
            EXPECT_EQ(c.field.get(*edit), r + 1);
        }
    }
    // 25 is shown in row 24, and rows go up by 10 ms from 10MS, so the text is 250MS.
    edit->ex.SteTime = 25;
    EXPECT_EQ(edit->rows(151).at(ShowRow(151)).text, u"250MS"_s);
    // 31 is row 30, the last one before the closing text of the list.
    edit->ex.DialGroupHold = 31;
    EXPECT_EQ(edit->rows(152).at(ShowRow(152)).text, u"30min"_s);
}

// A value no row represents is shown as the first row and kept until the user chooses one.
TEST_F(StartupItemsTest, OpeningKeepsValuesNoRowRepresents) {
    // Every value set here lies outside its item's list: BhtHoldTime has 34 rows and gets 40,
    // OptExByte2 has two and gets 7, and no zone is at position 9. Opening must show something
    // without writing it back.
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.SteTime = 0;
        ed.ex.DialGroupHold = 0;
        ed.ex.BhtHoldTime = 40;
        ed.ex.OptExByte2 = 7;
        ed.ex.UhfAutoRep2 = 251;
        ed.ex.CurRoamZone = 70;
        ed.ex.StartZone1 = 9;
        ed.ex.StartCurChan1 = 200;
    });
    EXPECT_EQ(e.selected(151), 0);
    EXPECT_EQ(e.selected(152), 0);
    EXPECT_EQ(e.selected(141), 0);
    EXPECT_EQ(e.selected(122), 0);
    EXPECT_EQ(e.selected(145), 0);
    EXPECT_EQ(e.selectedText(119), u"VFO"_s);
    EXPECT_EQ(e.ex.SteTime, 0);
    EXPECT_EQ(e.ex.DialGroupHold, 0);
    EXPECT_EQ(e.ex.BhtHoldTime, 40);
    EXPECT_EQ(e.ex.OptExByte2, 7);
    EXPECT_EQ(e.ex.UhfAutoRep2, 251);
    EXPECT_EQ(e.ex.CurRoamZone, 70);
    EXPECT_EQ(e.ex.StartZone1, 9);
    EXPECT_EQ(e.ex.StartCurChan1, 200);
    // Choosing the row that stands in for the value stores that row's value.
    OptionEngine::choose(e, 151, 0);
    EXPECT_EQ(e.ex.SteTime, 1);
    OptionEngine::choose(e, 152, 0);
    EXPECT_EQ(e.ex.DialGroupHold, 1);
}

// StartZone1 holds the zone's position from 0, so 1 is "North". StartCurChan1 holds the member's
// place from 1, with 0 for "VFO", so 4 is channel 13. Leaving out channel 12 moves CH13 up to row
// 3, but its value stays 4.
TEST_F(StartupItemsTest, StartChannelListsTheZoneMembersInUseByPosition) {
    UseZone(1, u"North"_s, {10, 11, 12, 13});
    UseZone(4, u"South"_s, {20, 21});
    for (int ch : {10, 11, 13, 20, 21})
        UseChannel(ch, u"CH%1"_s.arg(ch));
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.StartChUse = 1;
        ed.ex.StartZone1 = 1;
        ed.ex.StartCurChan1 = 4;
        ed.ex.StartZone2 = 4;
        ed.ex.StartCurChan2 = 2;
    });
    // The third member (channel 12) is not in use: its position is skipped, not renumbered.
    EXPECT_EQ(Texts(118), (QStringList{u"North"_s, u"South"_s}));
    EXPECT_EQ(Texts(119), (QStringList{u"VFO"_s, u"CH10"_s, u"CH11"_s, u"CH13"_s}));
    EXPECT_EQ(Values(119), (QList<int>{0, 1, 2, 4}));
    EXPECT_EQ(e.selectedText(119), u"CH13"_s);
    EXPECT_EQ(e.selectedText(120), u"South"_s);
    EXPECT_EQ(e.selectedText(121), u"CH21"_s);
    EXPECT_EQ(e.ex.StartZone1, 1);
    EXPECT_EQ(e.ex.StartCurChan1, 4);

    OptionEngine::choose(e, 119, 1);
    EXPECT_EQ(e.ex.StartCurChan1, 1);
    // Row 3 stores 4, the member's place, because the unused third member has no row.
    OptionEngine::choose(e, 119, 3);
    EXPECT_EQ(e.ex.StartCurChan1, 4);

    // Another zone keeps the member position when it has a channel there, else "VFO".
    OptionEngine::choose(e, 121, 1);
    EXPECT_EQ(e.ex.StartCurChan2, 1);
    // Side 2 had place 1, CH20. "North" has a channel in use at place 1 as well, so the place is
    // kept and CH10 is shown.
    OptionEngine::choose(e, 120, 0);
    EXPECT_EQ(e.ex.StartZone2, 1);
    EXPECT_EQ(Texts(121), Texts(119));
    EXPECT_EQ(e.selectedText(121), u"CH10"_s);
    EXPECT_EQ(e.ex.StartCurChan2, 1);
    // Side 1 stands at place 4, but "South" has two members. The channel falls back to "VFO" and,
    // as this follows a choice, 0 is stored too.
    OptionEngine::choose(e, 118, 1);
    EXPECT_EQ(e.ex.StartZone1, 4);
    EXPECT_EQ(e.selectedText(119), u"VFO"_s);
    EXPECT_EQ(e.ex.StartCurChan1, 0);
}

// Item 117 switches items 118-121. While they are disabled they still show the stored channel but
// ignore a choice, so the expected value stays 1.
TEST_F(StartupItemsTest, StartChannelItemsFollowTheStartChannelSwitch) {
    UseZone(0, u"Home"_s, {5});
    UseChannel(5, u"Five"_s);
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.StartChUse = 0;
        ed.ex.StartCurChan1 = 1;
    });
    for (int i = 118; i <= 121; ++i)
        EXPECT_FALSE(e.item(i).enabled) << i;
    EXPECT_EQ(e.selectedText(119), u"Five"_s);
    OptionEngine::choose(e, 119, 0);
    EXPECT_EQ(e.ex.StartCurChan1, 1) << "a disabled item takes no choice";
    OptionEngine::choose(e, 117, 1);
    for (int i = 118; i <= 121; ++i)
        EXPECT_TRUE(e.item(i).enabled) << i;
    OptionEngine::choose(e, 117, 0);
    EXPECT_FALSE(e.item(118).enabled);
    // The page rule follows the row shown, also for a stored value no row represents.
    e.ex.StartChUse = 5;
    OptionEngine::applyPageRules(e, 8);
    EXPECT_FALSE(e.item(121).enabled);
}

// The zone list can be empty, giving a selection of -1, while the channel list still has its "VFO"
// row. Opening keeps the stored zone 3 in both cases.
TEST_F(StartupItemsTest, NoZoneInUseLeavesTheZoneItemsUnselected) {
    OptionEdit& e = Open([](OptionEdit& ed) { ed.ex.StartZone1 = 3; });
    EXPECT_EQ(e.rowCount(118), 0);
    EXPECT_EQ(e.selected(118), -1);
    EXPECT_EQ(Texts(119), QStringList{u"VFO"_s});
    EXPECT_EQ(e.ex.StartZone1, 3);
}

// The value is the zone's position from 0, unlike the priority zones with their plus one. The
// lookup by name also differs: there the first zone of a name is stored, here the last. Position 6
// shows row 1, yet choosing that same row stores 9.
TEST_F(StartupItemsTest, RoamingZoneIsShownByNameAndStoredAsTheLastZoneOfThatName) {
    // Takes position 0 out of use so that the rows are the three zones set below.
    data.RomaZoneList[0].Valid = 0;
    for (int z : {2, 6, 9}) {
        data.RomaZoneList[z].Valid = 1;
        data.RomaZoneList[z].Name.set(z == 2 ? u"Coast"_s : u"Hills"_s);
    }
    OptionEdit& e = Open([](OptionEdit& ed) { ed.ex.CurRoamZone = 6; });
    EXPECT_EQ(Texts(134), (QStringList{u"Coast"_s, u"Hills"_s, u"Hills"_s}));
    EXPECT_EQ(e.selected(134), 1);
    OptionEngine::choose(e, 134, 0);
    EXPECT_EQ(e.ex.CurRoamZone, 2);
    OptionEngine::choose(e, 134, 1);
    EXPECT_EQ(e.ex.CurRoamZone, 9);
    e.ex.CurRoamZone = 3; // not in use
    EXPECT_EQ(ShowRow(134), 0);
}

// Same numbering as items 77 and 78: position plus one, with empty entries left out. The stored 2
// points to the empty entry, so item 146 shows "off" and keeps the 2, while its row 2 stores 3.
TEST_F(StartupItemsTest, SecondOffsetItemsListTheEntriesInUseWithTheirNumbers) {
    data.AutoRepFreqs[0] = 1.5;
    data.AutoRepFreqs[1] = 0.0;
    data.AutoRepFreqs[2] = 2.5;
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.UhfAutoRep2 = 3;
        ed.ex.VhfAutoRep2 = 2;
    });
    for (int i : {145, 146}) {
        EXPECT_EQ(Texts(i), (QStringList{T(39006), u"1.50000 MHz"_s, u"2.50000 MHz"_s})) << i;
        EXPECT_EQ(Values(i), (QList<int>{0, 1, 3})) << i;
    }
    EXPECT_EQ(e.selectedText(145), u"2.50000 MHz"_s);
    EXPECT_EQ(e.selected(146), 0);
    EXPECT_EQ(e.ex.VhfAutoRep2, 2);
    OptionEngine::choose(e, 146, 2);
    EXPECT_EQ(e.ex.VhfAutoRep2, 3);
    OptionEngine::choose(e, 145, 0);
    EXPECT_EQ(e.ex.UhfAutoRep2, 0);
}

// Items 141 and 142 depend on flag 6 alone, while 144 and 149 need flags 5 and 6 together. All
// four combinations are tried, and the last list must stay hidden in each.
TEST_F(StartupItemsTest, BluetoothItemsNeedTheirFlags) {
    struct Case {
        bool gps, bt;
        bool timings, ptt; // 141 and 142; 144 and 149
    };
    for (const Case& c : {Case{false, false, false, false}, Case{true, false, false, false},
                          Case{false, true, true, false}, Case{true, true, true, true}}) {
        // The context lives on from one round to the next, so the flags are cleared before Open
        // builds the items again.
        context.extendedFlags.fill(0);
        context.extendedFlags[5] = c.gps;
        context.extendedFlags[6] = c.bt;
        OptionEdit& e = Open();
        SCOPED_TRACE(testing::Message() << "gps " << c.gps << " bt " << c.bt);
        EXPECT_EQ(e.item(141).visible, c.timings);
        EXPECT_EQ(e.item(142).visible, c.timings);
        EXPECT_EQ(e.item(144).visible, c.ptt);
        EXPECT_EQ(e.item(149).visible, c.ptt);
        for (int i : {116, 122, 135, 147, 148})
            EXPECT_FALSE(e.item(i).visible) << i;
    }
}

TEST_F(StartupItemsTest, EveryItemStandsOnItsPageWithItsCaption) {
    // Keyed by page number, since these items stand on some of the pages only. Items 116 and 122
    // are in no list and must have no page; 135, 147 and 148 have one although they are never
    // shown in the flag test above.
    const std::map<int, QList<int>> pages{
        {0, {137}},
        {1, {141, 142, 144, 149}},
        {2, {151}},
        {6, {115, 136, 143, 155, 156, 157}},
        {7, {152, 153}},
        {8, {117, 118, 119, 120, 121, 139, 140}},
        {10, {127, 128, 129, 130, 132, 154}},
        {11, {150}},
        {13, {114, 123, 124, 125, 126, 131, 133, 134, 135, 138, 145, 146, 147, 148}},
    };
    const std::map<int, int> recaptioned{{135, 302001}, {136, 302002}, {137, 302006},
                                         {138, 302009}, {139, 302010}, {140, 302011}};
    std::map<int, int> count;
    for (const OptionItem& it : StartupOptionItems())
        ++count[it.number];
    for (int i = 114; i <= 157; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(count[i], 1);
        int tab = OptionNoTab;
        for (const auto& [t, items] : pages)
            if (items.contains(i)) tab = t;
        EXPECT_EQ(Item(i).tab, tab);
        // Three sources for the key: the six exceptions, then the block that starts at item 80, so
        // that 114 has 39134 and 154 has 39174, and a new block from item 155, whose key is
        // 302500.
        const int caption = recaptioned.contains(i) ? recaptioned.at(i)
                            : i < 155               ? 39100 + i - 80
                                                    : 302500 + i - 155;
        EXPECT_EQ(Item(i).captionKey, caption);
        EXPECT_FALSE(T(caption).isEmpty());
    }
    // 157 - 114 + 1 = 44. The loop has already added any missing number, so a larger size means an
    // item outside the range.
    EXPECT_EQ(count.size(), 44u);
    // The topic ends in a blank, which is part of the compared text.
    EXPECT_STREQ(Item(127).helpTopic, "BacklightDelayatTransmit ");
    EXPECT_STREQ(Item(116).helpTopic, "");
    EXPECT_STREQ(Item(122).helpTopic, "");
}

} // namespace
} // namespace hrx::test
