// Items 0-52 but the programmable keys: rows, show and store over each item's values, and
// the rules by which one item changes another.

#include "basicitemsfixture.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using O = option;

class BasicItemsTest : public OptionItemsTest {};

TEST_F(BasicItemsTest, DirectItemsShowTheRowOfTheValueAndStoreTheRowChosen) {
    const QString s = T(39005);
    const QString off = T(39006);
    const QString on = T(39007);
    const std::vector<DirectCase> cases{
        {0, Field(&O::DSP), 2, T(39000), T(39002)},
        {1, Field(&O::RMV1), 2, T(39003), T(39004)},
        {47, Field(&O::RMV2), 2, T(39003), T(39004)},
        {41, Field(&O::MainState), 2, T(30087), T(30088)},
        {42, Field(&O::SubMode), 2, off, on},
        {3, Field(&O::VOX), 2, off, on},
        {4, Field(&O::VOX_Delay), 26, u"0.5"_s + s, u"3.0"_s + s},
        {5, Field(&O::STE_Type), 5, off, T(39011)},
        {6, Field(&O::STE_Freq), 3, off, T(39013)},
        {7, Field(&O::FM_En), 4, off, u"AM(B)"_s},
        {8, Field(&O::FM_VFO), 2, T(39003), T(39004)},
        {40, Field(&O::FmMon), 2, off, on},
        {10, Field(&O::AutoPowerOff), 5, off, T(39017)},
        {11, Field(&O::PowerSave), 3, off, T(39030)},
        {13, Field(&O::KeyLock), 2, T(39025), T(39026)},
        {24, Field(&O::TOT), 9, off, u"240"_s + s},
        {25, Field(&O::Language), 3, T(39018), u"Russian"_s},
        {26, Field(&O::Step), 10, u"2.5K"_s, u"50K"_s},
        {27, Field(&O::SQL1), 6, off, u"5"_s},
        {46, Field(&O::SQL2), 6, off, u"5"_s},
        {43, Field(&O::TBST), 4, T(30089), T(30092)},
        {35, Field(&Optional_Ex::VcallRpheader), 9, u"2"_s, u"10"_s},
        {31, Field(&O::Preamble), 41, u"0"_s + T(39022), u"2400"_s + T(39022)},
        {44, Field(&O::StartDspSet), 3, T(39027), T(39049)},
        {45, Field(&O::Password), 2, off, on},
        {38, Field(&O::MsgRing), 2, T(30081), T(30082)},
        {51, Field(&O::CallRing), 2, T(30081), T(30082)},
        {12, Field(&O::Beep), 2, off, on},
        {36, Field(&O::Lightness), 5, u"1"_s, u"5"_s},
        {50, Field(&O::AutoBKLightTime), 16, T(39044), u"60"_s + T(39054)},
        {37, Field(&O::Gps), 2, off, on},
        {52, Field(&O::TmZone), 34, u"UTC-12:00"_s, u"UTC+13:00"_s},
        {28, Field(&O::ScanType), 3, T(39020), T(39041)},
        {32, Field(&O::Record_En), 2, off, on},
        {29, Field(&O::MicLevel), 6, u"1"_s, u"Auto"_s},
        {34, Field(&O::MonType), 2, T(39023), T(39024)},
        {39, Field(&O::FreqDis), 2, T(30085), T(30086)},
    };
    Open();
    for (const DirectCase& c : cases)
        CheckDirect(c, 1000);
}

TEST_F(BasicItemsTest, HoldTimesAreStoredPlusOne) {
    Open();
    for (int item : {30, 49}) {
        SCOPED_TRACE(item);
        const FieldRef field = item == 30 ? Field(&O::GroupTalkHold) : Field(&O::PersonTalkHold);
        ASSERT_EQ(edit->rowCount(item), 32);
        EXPECT_EQ(edit->rows(item).at(0).text, u"1"_s + T(39005));
        const std::vector<std::pair<int, int>> shown{{1, 0}, {30, 29}, {31, 30}, {32, 31},
                                                     {0, 0}, {-1, 0},  {33, 0}};
        for (auto [value, row] : shown) {
            field.set(*edit, value);
            EXPECT_EQ(ShowRow(item), row) << "value " << value;
        }
        EXPECT_EQ(edit->rows(item).at(30).text, u"30min"_s);
        EXPECT_EQ(edit->rows(item).at(31).text, T(302012));
        for (int r : {0, 29, 31}) {
            Pick(item, r);
            EXPECT_EQ(field.get(*edit), r + 1);
        }
    }
}

struct ShownCase {
    int item;
    FieldRef field;
    int value;
    QString text;
};

TEST_F(BasicItemsTest, StoredValuesShowTheirRowTexts) {
    const QString s = T(39005);
    const std::vector<ShownCase> cases{
        {24, Field(&O::TOT), 3, u"90"_s + s},
        {4, Field(&O::VOX_Delay), 0, u"0.5"_s + s},
        {4, Field(&O::VOX_Delay), 25, u"3.0"_s + s},
        {50, Field(&O::AutoBKLightTime), 6, u"30"_s + s},
        {50, Field(&O::AutoBKLightTime), 7, u"1"_s + T(39054)},
        {50, Field(&O::AutoBKLightTime), 15, u"60"_s + T(39054)},
        {52, Field(&O::TmZone), 9, u"UTC-03:30"_s},
        {52, Field(&O::TmZone), 13, u"UTC"_s},
        {52, Field(&O::TmZone), 33, u"UTC+13:00"_s},
        {35, Field(&Optional_Ex::VcallRpheader), 8, u"10"_s},
        {29, Field(&O::MicLevel), 5, u"Auto"_s},
        {26, Field(&O::Step), 3, u"8.33K"_s},
        {31, Field(&O::Preamble), 40, u"2400"_s + T(39022)},
    };
    for (const ShownCase& c : cases) {
        OptionEdit& e = Open([&](OptionEdit& x) { c.field.set(x, c.value); });
        EXPECT_EQ(e.selectedText(c.item), c.text) << "item " << c.item << " value " << c.value;
        EXPECT_EQ(c.field.get(e), c.value);
    }
}

class BasicZoneItemsTest : public BasicItemsTest {
protected:
    void UseZones(const std::vector<std::pair<int, QString>>& used) {
        for (int i = 0; i < data.zones.size(); ++i)
            data.zones[i].Valid = 0;
        for (const auto& [index, name] : used) {
            data.zones[index].Valid = 1;
            data.zones[index].ZoneName.set(name);
        }
    }
};

TEST_F(BasicZoneItemsTest, ZonesAreShownByNameAndStoredAsTheFirstZoneOfThatName) {
    UseZones({{0, u"North"_s}, {2, u"Hill"_s}, {3, u"Hill"_s}, {5, u"Coast"_s}});
    OptionEdit& e = Open([](OptionEdit& x) {
        x.opt.Work_Zone1 = 5;
        x.opt.Work_Zone2 = 3;
    });
    EXPECT_EQ(Texts(2), (QStringList{u"North"_s, u"Hill"_s, u"Hill"_s, u"Coast"_s}));
    EXPECT_EQ(e.selectedText(2), u"Coast"_s);
    EXPECT_EQ(e.selected(48), 1);
    EXPECT_EQ(e.opt.Work_Zone2, 3);
    // Either "Hill" row names the lower zone.
    OptionEngine::choose(e, 2, 2);
    EXPECT_EQ(e.opt.Work_Zone1, 2);
    OptionEngine::choose(e, 48, 3);
    EXPECT_EQ(e.opt.Work_Zone2, 5);
}

TEST_F(BasicZoneItemsTest, AZoneNotInUseShowsTheFirstZoneAndKeepsItsValueUntilChosen) {
    UseZones({{4, u"Valley"_s}, {7, u"Town"_s}});
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.Work_Zone1 = 1; });
    EXPECT_EQ(e.selectedText(2), u"Valley"_s);
    EXPECT_EQ(e.opt.Work_Zone1, 1);
    OptionEngine::choose(e, 2, 1);
    OptionEngine::choose(e, 2, 0);
    EXPECT_EQ(e.opt.Work_Zone1, 4);
}

TEST_F(BasicZoneItemsTest, WithNoZoneInUseNothingIsSelected) {
    UseZones({});
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.Work_Zone1 = 6; });
    EXPECT_EQ(e.rowCount(2), 0);
    EXPECT_EQ(e.selected(2), -1);
    EXPECT_EQ(e.opt.Work_Zone1, 6);
}

TEST_F(BasicItemsTest, FmWorkChannelListsTheChannelsInUseByNumber) {
    for (int i = 0; i <= FmVfo; ++i)
        data.Fmdata[i].Valid = 0;
    data.Fmdata[1].Valid = 1;
    data.Fmdata[6].Valid = 1;
    data.Fmdata[FmVfo].Valid = 1; // the VFO is never listed
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.Work_FMCH = 6; });
    EXPECT_EQ(Texts(9), (QStringList{u"2"_s, u"7"_s}));
    EXPECT_EQ(e.selectedText(9), u"7"_s);
    // Channel 5 is not in use: the first row is shown, the value kept until a choice.
    Open([](OptionEdit& x) { x.opt.Work_FMCH = 4; });
    EXPECT_EQ(edit->selectedText(9), u"2"_s);
    EXPECT_EQ(edit->opt.Work_FMCH, 4);
    OptionEngine::choose(*edit, 7, 1); // the FM frame is enabled with FM on
    OptionEngine::choose(*edit, 9, 1);
    EXPECT_EQ(edit->opt.Work_FMCH, 6);

    for (int i = 0; i <= FmVfo; ++i)
        data.Fmdata[i].Valid = 0;
    Open([](OptionEdit& x) { x.opt.Work_FMCH = 4; });
    EXPECT_EQ(edit->selected(9), -1);
    EXPECT_EQ(edit->opt.Work_FMCH, 4);
}

TEST_F(BasicItemsTest, SingleDisplayPutsBothSidesOnTheirFirstRowAndLocksThem) {
    OptionEdit& e = Open([](OptionEdit& x) {
        x.opt.DSP = 0;
        x.opt.RMV1 = 1;
        x.opt.RMV2 = 1;
    });
    EXPECT_EQ(e.selected(1), 0);
    EXPECT_EQ(e.selected(47), 0);
    EXPECT_FALSE(e.item(1).enabled);
    EXPECT_FALSE(e.item(47).enabled);
    // Opening alone rewrites nothing.
    EXPECT_EQ(e.opt.RMV1, 1);
    EXPECT_EQ(e.opt.RMV2, 1);

    OptionEngine::choose(e, 0, 1);
    EXPECT_TRUE(e.item(1).enabled);
    EXPECT_TRUE(e.item(47).enabled);
    EXPECT_EQ(e.selected(1), 0);
    OptionEngine::choose(e, 1, 1);
    OptionEngine::choose(e, 47, 1);
    EXPECT_EQ(e.opt.RMV1, 1);

    OptionEngine::choose(e, 0, 0);
    EXPECT_EQ(e.opt.DSP, 0);
    EXPECT_EQ(e.opt.RMV1, 0);
    EXPECT_EQ(e.opt.RMV2, 0);
    EXPECT_FALSE(e.item(1).enabled);
}

TEST_F(BasicItemsTest, VoxChoiceRebuildsVoxDetection) {
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.VoxHeadset = 3; });
    EXPECT_EQ(Texts(55), (QStringList{T(39033), T(39034), T(39035)}));
    EXPECT_EQ(e.selected(55), 2);
    EXPECT_EQ(e.opt.VoxHeadset, 3);
    OptionEngine::choose(e, 3, 1);
    EXPECT_EQ(e.opt.VoxHeadset, 2);
    EXPECT_EQ(e.selected(55), 2);

    OptionEngine::choose(e, 55, 1);
    OptionEngine::choose(e, 3, 0);
    EXPECT_EQ(e.rowCount(55), 3);
    EXPECT_EQ(e.selected(55), -1);
    EXPECT_EQ(e.opt.VoxHeadset, 1);
}

TEST_F(BasicItemsTest, AmFmFunctionEnablesItsFrame) {
    struct Case {
        int value;
        bool fm;
        bool am;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                          Case{3, false, true}}) {
        OptionEdit& e = Open([&](OptionEdit& x) { x.opt.FM_En = int16_t(c.value); });
        EXPECT_EQ(e.groupEnabled(OptionGroup::Fm), c.fm) << c.value;
        EXPECT_EQ(e.groupEnabled(OptionGroup::Am), c.am) << c.value;
    }
    OptionEngine::choose(*edit, 7, 1);
    EXPECT_TRUE(edit->groupEnabled(OptionGroup::Fm));
    EXPECT_FALSE(edit->groupEnabled(OptionGroup::Am));
}

TEST_F(BasicItemsTest, PowerSaveAndBacklightMoveEachOtherOnlyOnAChoice) {
    OptionEdit& e = Open([](OptionEdit& x) {
        x.opt.PowerSave = 1;
        x.opt.AutoBKLightTime = 0;
    });
    EXPECT_EQ(e.selected(11), 1);
    EXPECT_EQ(e.selected(50), 0);
    EXPECT_EQ(e.opt.PowerSave, 1);
    EXPECT_EQ(e.opt.AutoBKLightTime, 0);

    OptionEngine::choose(e, 11, 2);
    EXPECT_EQ(e.selected(50), 1);
    EXPECT_EQ(e.opt.AutoBKLightTime, 1);

    OptionEngine::choose(e, 50, 0);
    EXPECT_EQ(e.selected(11), 0);
    EXPECT_EQ(e.opt.PowerSave, 0);

    // Backlight on a timer leaves power save alone, and power save off leaves the backlight.
    OptionEngine::choose(e, 50, 4);
    OptionEngine::choose(e, 11, 1);
    EXPECT_EQ(e.opt.AutoBKLightTime, 4);
    OptionEngine::choose(e, 11, 0);
    EXPECT_EQ(e.opt.AutoBKLightTime, 4);
}

TEST_F(BasicItemsTest, GpsEnablesItem167) {
    context.extendedFlags[5] = 1;
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.Gps = 0; });
    EXPECT_FALSE(e.item(167).enabled);
    OptionEngine::choose(e, 37, 1);
    EXPECT_TRUE(e.item(167).enabled);
    OptionEngine::choose(e, 37, 0);
    EXPECT_FALSE(e.item(167).enabled);
}

TEST_F(BasicItemsTest, DefaultEditionStoresLanguageOneWhicheverRowIsChosen) {
    defaultEdition = true;
    OptionEdit& e = Open([](OptionEdit& x) { x.opt.Language = 0; });
    EXPECT_EQ(e.selected(25), 0);
    EXPECT_EQ(e.opt.Language, 0);
    OptionEngine::choose(e, 25, 2);
    EXPECT_EQ(e.selected(25), 2);
    EXPECT_EQ(e.opt.Language, 1);

    defaultEdition = false;
    Open([](OptionEdit& x) { x.opt.Language = 2; });
    EXPECT_EQ(edit->selectedText(25), u"Russian"_s);
    OptionEngine::choose(*edit, 25, 0);
    EXPECT_EQ(edit->opt.Language, 0);
}

TEST_F(BasicItemsTest, ItemThirtyThreeStoresNothing) {
    OptionEdit& e = Open();
    const option opt = e.opt;
    const Optional_Ex ex = e.ex;
    Pick(33, 1);
    Pick(33, 0);
    EXPECT_EQ(e.opt, opt);
    EXPECT_EQ(e.ex, ex);
}

// A codeplug from a radio with values no row represents: opening and closing the dialog
// leaves every one of them, and each item shows its first row.
TEST_F(BasicItemsTest, OpeningKeepsValuesNoRowRepresents) {
    defaultEdition = true;
    option opt;
    Optional_Ex ex;
    OptionEdit& e = Open([&](OptionEdit& x) {
        x.opt.Language = 0;
        x.opt.TmZone = 34;
        x.opt.TOT = 9;
        x.opt.IdleWait = 20;
        x.opt.GroupTalkHold = 0;
        x.opt.MonType = 7;
        x.opt.FreqDis = -3;
        x.opt.VoxHeadset = 5;
        x.opt.DSP = 0;
        x.opt.RMV1 = 1;
        x.ex.VcallRpheader = 9;
        opt = x.opt;
        ex = x.ex;
    });
    for (int item : {52, 24, 59, 30, 34, 39, 35})
        EXPECT_EQ(e.selected(item), 0) << item;
    EXPECT_EQ(e.selected(55), 2);
    EXPECT_EQ(e.opt, opt);
    EXPECT_EQ(e.ex, ex);
}

} // namespace
} // namespace hrx::test
