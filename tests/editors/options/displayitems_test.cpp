// Items 158-202: rows, show and store over each item's values, the channel display bits, the
// repeater mode against the simplex repeater, the enable rules, the AM zone, the satellite
// position with the APRS fixed position, the digital protocol with and without NXDN, and
// where each item stands.

#include "basicitemsfixture.h"
#include "optionsfixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using X = Optional_Ex;

// Opening, picking and reading rows come from the base fixture; this class adds only a way to put
// an AM zone into the codeplug data.
class DisplayItemsTest : public OptionItemsTest {
protected:
    // Rows of item 181 come from zones with Valid set. Clearing Valid again, as the AM zone test
    // does at its end, removes the row although the name stays in the data.
    void UseAmZone(int z, const QString& name) {
        data.AMZoneDatas[z].Valid = 1;
        data.AMZoneDatas[z].ZoneName.set(name);
    }
};

// These items store the row position itself in their field, so one table and one check cover them
// all.
TEST_F(DisplayItemsTest, DirectItemsShowTheRowOfTheValueAndStoreTheRowChosen) {
    const QString off = T(39006);
    const QString on = T(39007);
    // A case holds the item, its field, the number of rows and the texts of the first and last
    // row. Item 187, for example, has 31 rows running from "0" to "30", and item 158 has seven,
    // matching the seven text keys 302016 to 302022.
    const std::vector<DirectCase> cases{
        {158, Field(&X::ZoneNameColourA), 7, T(302016), T(302022)},
        {159, Field(&X::ZoneNameColourB), 7, T(302016), T(302022)},
        {164, Field(&X::DateDisFormat), 2, u"yyyy/m/d"_s, u"d/m/yyyy"_s},
        {178, Field(&X::NightMode), 2, off, on},
        {168, Field(&X::RepMode), 2, off, on},
        {169, Field(&X::RepCcLimit), 3, off, u"Match Channel B Color Code"_s},
        {170, Field(&X::RepSlotPathA), 3, off, u"Channel A Fixed Time Slot2"_s},
        {171, Field(&X::RepSlotPathB), 3, off, u"Channel B Fixed Time Slot2"_s},
        {198, Field(&X::RepIdLimit), 2, off, on},
        {201, Field(&X::SimpRepterVoiceEn), 2, off, on},
        {202, Field(&X::SimpRepterSlot), 3, u"Slot 1"_s, u"Current Slot"_s},
        {193, Field(&X::VolType), 2, T(302041), T(302042)},
        {194, Field(&X::MinVolData), 16, u"0"_s, u"15"_s},
        {166, Field(&X::AnaMic), 6, u"1"_s, u"Auto"_s},
        {173, Field(&X::Drc), 2, off, on},
        {191, Field(&X::NxdnMic), 6, u"1"_s, u"Auto"_s},
        {175, Field(&X::RxNr), 6, off, u"5"_s},
        {176, Field(&X::TxNr), 6, off, u"5"_s},
        {199, Field(&X::SubSpkInTx), 2, off, on},
        {185, Field(&X::SateTxPower), 4, T(20057), T(20060)},
        {186, Field(&X::SateAnaSql), 6, u"0"_s, u"5"_s},
        {187, Field(&X::SateAosLimit), 31, u"0"_s, u"30"_s},
        {195, Field(&X::WxMoni), 2, off, on},
        {196, Field(&X::WxScan), 2, off, on},
        {179, Field(&X::CurWxChan), 10, u"162.550"_s, u"163.275"_s},
        {177, Field(&X::ToneDecPath), 2, u"A"_s, u"B"_s},
        {180, Field(&X::AmChanVfo), 2, T(39003), T(39004)},
        {182, Field(&X::AmOffset), 2, T(30788), T(30789)},
        {183, Field(&X::AmSqLevel), 6, off, u"5"_s},
        {197, Field(&X::AmFreqStep), 10, u"2.5K"_s, u"50K"_s},
        {174, Field(&X::DmrRasEn), 2, off, on},
        {189, Field(&X::BtNrBefore), 6, u"1.00"_s, u"2.00"_s},
        {190, Field(&X::BtNrAfter), 6, u"0.00"_s, u"1.00"_s},
        {172, Field(&X::DcsSte), 2, u"134.4Hz"_s, u"55.2Hz"_s},
        {160, Field(&X::ApoKind), 2, T(302034), T(302035)},
        {165, Field(&X::AnaSqOnVoice), 2, off, on},
        {167, Field(&X::ZoneBarsEn), 2, off, on},
    };
    Open();
    for (const DirectCase& c : cases)
        CheckDirect(c, 200);
    // The table names just the two end rows, so a middle row that a wrong order or a regular step
    // would miss is checked by its text here: row 7 of item 179 and row 3 of item 197.
    EXPECT_EQ(Texts(179).at(7), u"161.650"_s);
    EXPECT_EQ(Texts(197).at(3), u"8.33K"_s);
}

TEST_F(DisplayItemsTest, ChannelDisplayItemsAreBitsZeroToTwo) {
    // 13 is binary 1101: bits 0, 2 and 3 are set and bit 1 is clear. Items 161, 162 and 163 show
    // bits 0, 1 and 2, hence rows 1, 0 and 1, while bit 3 belongs to none of them.
    OptionEdit& e = Open([](OptionEdit& ed) { ed.ex.ChanDisCtr = 13; });
    EXPECT_EQ(e.selected(161), 1);
    EXPECT_EQ(e.selected(162), 0);
    EXPECT_EQ(e.selected(163), 1);
    EXPECT_EQ(e.ex.ChanDisCtr, 13) << "opening keeps bit 3";
    // A choice sets its own bit; bits no item shows are left as the radio holds them.
    OptionEngine::choose(e, 162, 1);
    // Setting bit 1 turns 13 into 15; clearing bit 0 below then gives 14. Bit 3 survives both,
    // which a store that rebuilt the field from the three items would lose.
    EXPECT_EQ(e.ex.ChanDisCtr, 15);
    OptionEngine::choose(e, 161, 0);
    EXPECT_EQ(e.ex.ChanDisCtr, 14);

    OptionEdit& z = Open();
    // The sums below hold only from an empty field: bit 1 gives 2, then bit 2 adds 4 and makes 6.
    ASSERT_EQ(z.ex.ChanDisCtr, 0);
    OptionEngine::choose(z, 162, 1);
    EXPECT_EQ(z.ex.ChanDisCtr, 2);
    OptionEngine::choose(z, 163, 1);
    EXPECT_EQ(z.ex.ChanDisCtr, 6);
}

// The repeater mode and the simplex repeater exclude each other on the user's choice; the
// simplex repeater's voice switch and slot apply only while it is on.
TEST_F(DisplayItemsTest, RepeaterModeAndSimplexRepeaterExcludeEachOther) {
    // The two settings as the radio holds them before the options are opened.
    struct Stored {
        int repMode, simplex;
    };
    // Three of the four on/off pairs; both on at once has a test of its own, because opening must
    // not resolve that conflict.
    for (const Stored s : {Stored{0, 0}, Stored{1, 0}, Stored{0, 1}}) {
        OptionEdit& e = Open([&](OptionEdit& ed) {
            ed.ex.RepMode = uint8_t(s.repMode);
            ed.ex.SimpRepter = uint8_t(s.simplex);
        });
        SCOPED_TRACE(testing::Message() << s.repMode << " " << s.simplex);
        EXPECT_EQ(e.selected(168), s.repMode);
        EXPECT_EQ(e.selected(200), s.simplex);
        // The voice switch and the slot follow the simplex repeater alone; the repeater mode has
        // no part in enabling them.
        EXPECT_EQ(e.item(201).enabled, s.simplex == 1);
        EXPECT_EQ(e.item(202).enabled, s.simplex == 1);
    }

    OptionEdit& e = Open([](OptionEdit& ed) { ed.ex.RepMode = 1; });
    // The exclusion must reach both the shown row and the stored field of the other item, so both
    // are checked. Items 201 and 202 must follow as well, whether the simplex repeater was changed
    // by the user or by this rule.
    OptionEngine::choose(e, 200, 1);
    EXPECT_EQ(e.selected(168), 0);
    EXPECT_EQ(e.ex.RepMode, 0);
    EXPECT_EQ(e.ex.SimpRepter, 1);
    EXPECT_TRUE(e.item(201).enabled);
    EXPECT_TRUE(e.item(202).enabled);
    OptionEngine::choose(e, 168, 1);
    EXPECT_EQ(e.selected(200), 0);
    EXPECT_EQ(e.ex.SimpRepter, 0);
    EXPECT_EQ(e.ex.RepMode, 1);
    EXPECT_FALSE(e.item(201).enabled);
    EXPECT_FALSE(e.item(202).enabled);
    // The exclusion acts only when an item is turned on. Were it a plain toggle, switching 168 off
    // would switch 200 on.
    OptionEngine::choose(e, 168, 0);
    EXPECT_EQ(e.selected(200), 0) << "turning the repeater mode off leaves the simplex off";
}

// Both stored on (a radio's own settings): the items show what OK writes, and neither is
// turned off merely by opening.
TEST_F(DisplayItemsTest, RepeaterModeAndSimplexBothStoredOnAreShownAndKept) {
    // The exclusion rule must stay quiet during opening; if it ran then, showing one item would
    // clear the other and alter settings the user never touched.
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.RepMode = 1;
        ed.ex.SimpRepter = 1;
    });
    EXPECT_EQ(e.selected(168), 1);
    EXPECT_EQ(e.selected(200), 1);
    EXPECT_EQ(e.ex.RepMode, 1);
    EXPECT_EQ(e.ex.SimpRepter, 1);
    EXPECT_TRUE(e.item(201).enabled);
    // A stored simplex value no row represents shows "off" and keeps its items disabled.
    OptionEdit& odd = Open([](OptionEdit& ed) { ed.ex.SimpRepter = 9; });
    // The enable rule has to agree with the row shown. A test of the field for non-zero would
    // enable item 202 here, since 9 is not 0, while item 200 reads "off".
    EXPECT_EQ(odd.selected(200), 0);
    EXPECT_FALSE(odd.item(202).enabled);
    EXPECT_EQ(odd.ex.SimpRepter, 9);
}

TEST_F(DisplayItemsTest, EnableRulesOfVolumeTypeAndGps) {
    // Volume type 1 disables the minimum volume (item 194) and GPS off disables item 167. Both get
    // a non-zero stored value, so the test can tell that disabling neither resets the row nor
    // clears the field.
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.VolType = 1;
        ed.ex.MinVolData = 7;
        ed.opt.Gps = 0;
        ed.ex.ZoneBarsEn = 1;
    });
    EXPECT_FALSE(e.item(194).enabled);
    EXPECT_EQ(e.selected(194), 7);
    EXPECT_FALSE(e.item(167).enabled);
    EXPECT_EQ(e.selected(167), 1);
    OptionEngine::choose(e, 193, 0);
    EXPECT_TRUE(e.item(194).enabled);
    // Enabling an item again brings no new value: the 7 set before opening is still there.
    EXPECT_EQ(e.ex.MinVolData, 7);
    Pick(37, 1); // item 37 is shown only with the GPS add-on
    EXPECT_TRUE(e.item(167).enabled);
    EXPECT_EQ(e.ex.ZoneBarsEn, 1);
    Pick(37, 0);
    EXPECT_FALSE(e.item(167).enabled);
}

TEST_F(DisplayItemsTest, MicGainsAndOutOfRangeValuesShowTheFirstRowAndAreKept) {
    // AnaMic 5 is the last of six rows and is valid. The other three lie one past their last row:
    // 6 with six rows, 10 with ten and 31 with thirty-one. They fall back to row 0 on screen, but
    // the fields keep their values until the user chooses.
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.AnaMic = 5;
        ed.ex.NxdnMic = 6;
        ed.ex.AmFreqStep = 10;
        ed.ex.SateAosLimit = 31;
    });
    EXPECT_EQ(e.selectedText(166), u"Auto"_s);
    EXPECT_EQ(e.selectedText(191), u"1"_s);
    EXPECT_EQ(e.selectedText(197), u"2.5K"_s);
    EXPECT_EQ(e.selectedText(187), u"0"_s);
    EXPECT_EQ(e.ex.NxdnMic, 6);
    EXPECT_EQ(e.ex.AmFreqStep, 10);
    EXPECT_EQ(e.ex.SateAosLimit, 31);
}

// Rows list the zones in use by rising index, so zones 2, 5 and 9 become rows 0, 1 and 2. Storing
// goes by name, which is why two zones share the name "Tower".
TEST_F(DisplayItemsTest, AmWorkZoneIsShownByNameAndStoredAsTheFirstZoneOfThatName) {
    UseAmZone(2, u"Tower"_s);
    UseAmZone(5, u"Approach"_s);
    UseAmZone(9, u"Tower"_s);
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.opt.FM_En = 0; // the AM frame takes no choice while the AM receiver is off
        ed.ex.CurAmChan = 0;
    });
    // The choice is ignored because the item's frame is disabled, so the field stays 0. Item 7 is
    // then set to row 2, which opens the frame for the choices below.
    OptionEngine::choose(e, 181, 1);
    EXPECT_EQ(e.ex.CurAmChan, 0);
    Pick(7, 2);
    EXPECT_EQ(Texts(181), (QStringList{u"Tower"_s, u"Approach"_s, u"Tower"_s}));
    EXPECT_EQ(e.selected(181), 0);
    EXPECT_EQ(e.ex.CurAmChan, 0) << "zone 0 is not in use; opening keeps it";
    OptionEngine::choose(e, 181, 1);
    EXPECT_EQ(e.ex.CurAmChan, 5);
    // Row 2 is zone 9, but its name "Tower" is found first at zone 2, so 2 is stored.
    OptionEngine::choose(e, 181, 2);
    EXPECT_EQ(e.ex.CurAmChan, 2);
    // Writing the field directly and asking for the row again tests the show step alone: 5 is
    // found at row 1, while 16 matches none of the three zones and falls back to row 0.
    e.ex.CurAmChan = 5;
    EXPECT_EQ(ShowRow(181), 1);
    e.ex.CurAmChan = 16;
    EXPECT_EQ(ShowRow(181), 0);

    OptionItemsTest::data.AMZoneDatas[2].Valid = 0;
    OptionItemsTest::data.AMZoneDatas[5].Valid = 0;
    OptionItemsTest::data.AMZoneDatas[9].Valid = 0;
    OptionEdit& none = Open([](OptionEdit& ed) { ed.ex.CurAmChan = 4; });
    // With no zone in use the list is empty, so there is no first row to fall back on: the
    // selection is -1 and the stored 4 is kept.
    EXPECT_EQ(none.rowCount(181), 0);
    EXPECT_EQ(none.selected(181), -1);
    EXPECT_EQ(none.ex.CurAmChan, 4);
}

TEST_F(DisplayItemsTest, SatellitePositionAlsoSetsTheAprsFixedPosition) {
    // The two positions start out different, 3 and 1, so that a copy made during opening would be
    // noticed.
    OptionEdit& e = Open([](OptionEdit& ed) {
        ed.ex.SateLocalKind = 3;
        ed.aprsFixPosition = 1;
    });
    EXPECT_EQ(Texts(184).size(), 9);
    EXPECT_EQ(e.selectedText(184), u"Fixed-3"_s);
    EXPECT_EQ(e.aprsFixPosition, 1) << "opening writes nothing";
    // Nine rows run from "GPS" at 0 to position 8. A choice writes the row number to both fields,
    // and row 0 sets the APRS position back to 0.
    OptionEngine::choose(e, 184, 8);
    EXPECT_EQ(e.ex.SateLocalKind, 8);
    EXPECT_EQ(e.aprsFixPosition, 8);
    OptionEngine::choose(e, 184, 0);
    EXPECT_EQ(e.selectedText(184), u"GPS"_s);
    EXPECT_EQ(e.aprsFixPosition, 0);
}

TEST_F(DisplayItemsTest, NxdnIsOfferedOnlyWhenTheRadioHasIt) {
    for (bool nxdn : {true, false}) {
        context.nxdn = nxdn;
        OptionEdit& e = Open([](OptionEdit& ed) {
            // Both values mean NXDN, although they differ: the list of item 192 starts with an
            // "off" row, which moves the protocols up by one.
            ed.ex.DigiProtocal = 1;
            ed.ex.ResetDigiProtocal = 2;
        });
        SCOPED_TRACE(nxdn);
        const QStringList protocols = nxdn ? QStringList{u"DMR"_s, u"NX"_s} : QStringList{u"DMR"_s};
        EXPECT_EQ(Texts(188), protocols);
        EXPECT_EQ(Texts(192), QStringList{T(39006)} + protocols);
        // Without NXDN, value 1 is past the single row of item 188 and shows "DMR", and value 2 is
        // past the two rows of item 192 and shows "off". Neither field changes.
        EXPECT_EQ(e.selectedText(188), nxdn ? u"NX"_s : u"DMR"_s);
        EXPECT_EQ(e.selectedText(192), nxdn ? u"NX"_s : T(39006));
        EXPECT_EQ(e.ex.DigiProtocal, 1);
        EXPECT_EQ(e.ex.ResetDigiProtocal, 2);
    }
    // The edit left by the last pass of the loop has no NXDN. Row 0 is already shown there, yet
    // choosing it must still replace the stored 1 with 0.
    OptionEngine::choose(*edit, 188, 0);
    EXPECT_EQ(edit->ex.DigiProtocal, 0) << "the user chose the DMR shown";
    OptionEngine::choose(*edit, 192, 1);
    EXPECT_EQ(edit->ex.ResetDigiProtocal, 1);
}

TEST_F(DisplayItemsTest, EveryItemStandsOnItsPageWithItsCaption) {
    // Page number to the items on it; the lists together name all 45 items from 158 to 202.
    const std::map<int, QList<int>> pages{
        {1, {189, 190}},
        {2, {172}},
        {3, {180, 181, 182, 183, 197}},
        {4, {160}},
        {6, {177, 179, 195, 196}},
        {7, {174, 188, 192}},
        {9, {165}},
        {10, {158, 159, 161, 162, 163, 164, 178}},
        {11, {167}},
        {13, {168, 169, 170, 171, 198, 200, 201, 202}},
        {15, {166, 173, 175, 176, 191, 193, 194, 199}},
        {17, {184, 185, 186, 187}},
    };
    std::map<int, int> count;
    for (const OptionItem& it : DisplayOptionItems())
        ++count[it.number];
    for (int i = 158; i <= 202; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(count[i], 1);
        // An item absent from the map would be expected on no page.
        int tab = OptionNoTab;
        for (const auto& [t, items] : pages)
            if (items.contains(i)) tab = t;
        EXPECT_EQ(Item(i).tab, tab);
        // Captions are numbered in step with the items, so item 158 has 302503 and item 202 has
        // 302547. Item 191 breaks the run and uses 302548, the key after the last.
        const int caption = i == 191 ? 302548 : 302345 + i;
        EXPECT_EQ(Item(i).captionKey, caption);
        EXPECT_FALSE(T(caption).isEmpty());
        EXPECT_LT(T(caption).size(), 40);
        EXPECT_EQ(Item(i).group, (i >= 180 && i <= 183) || i == 197 ? OptionGroup::Am
                                 : i == 189 || i == 190             ? OptionGroup::Bluetooth
                                                                    : OptionGroup::None);
    }
    // 158 to 202 makes 45 numbers. The loop has already caught missing and doubled items, so this
    // catches an item outside that range.
    EXPECT_EQ(count.size(), 45u);

    // With all extension flags set, no item is hidden for want of an add-on, so the five listed
    // below are hidden whatever the radio reports.
    context.extendedFlags.fill(1);
    OptionEdit& e = Open();
    const QList<int> neverShown{172, 174, 177, 189, 190};
    for (int i = 158; i <= 202; ++i)
        EXPECT_EQ(e.item(i).visible, !neverShown.contains(i)) << i;
}

// Through the controller: Cancel drops the satellite position's APRS write, OK keeps it.
class SatelliteAprsTest : public OptionsFixture {};

// Choosing changes the editor's working copy, and the codeplug must see both positions change
// together or not at all. Both start at 3; cancelling a choice of 5 leaves 3 in both, and
// accepting the same choice in a newly opened editor writes 5 to both.
TEST_F(SatelliteAprsTest, CancelDropsTheAprsFixedPositionOkWritesIt) {
    cp().Optional_Ex.SateLocalKind = 3;
    cp().APRS_Information.FixPoinsion = 3;
    OptionsEditor& cancelled = Open();
    cancelled.choose(184, 5);
    cancelled.cancel();
    EXPECT_EQ(cp().APRS_Information.FixPoinsion, 3);
    EXPECT_EQ(cp().Optional_Ex.SateLocalKind, 3);

    OptionsEditor& accepted = Open();
    accepted.choose(184, 5);
    accepted.accept();
    EXPECT_EQ(cp().APRS_Information.FixPoinsion, 5);
    EXPECT_EQ(cp().Optional_Ex.SateLocalKind, 5);
}

} // namespace
} // namespace hrx::test
