/*
 * Drives AprsPageState, the APRS settings page without its widgets, against a codeplug record and
 * checks what ends up there. A page test opens the page with show(), edits it by control number,
 * then either calls store(), as OK does, or reads page and record back directly. Text-box edits
 * wait in the page until store(), which leaves the record untouched if it refuses an input, while
 * receive-filter edits reach the record at once. The height unit is shared through
 * program.HeightUnit, so a page also changes state outside its record.
 */
#include "aprs/aprspage.h"
#include "aprs/aprspagelists.h"
#include "aprscodeplugfixture.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/mysetup.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class AprsPage : public test::AprsCodeplugFixture {
protected:
    // Opens the page, runs `edit` on it and presses OK.
    template <class Edit> bool OpenAndOk(Edit edit) {
        // Each call builds a new page, so nothing left over in an earlier page can hide what the
        // record really holds. The result is that of store(): false when an input was refused and
        // the page has to stay open.
        AprsPageState page(*cp_, program);
        page.show();
        edit(page);
        return page.store();
    }
};

TEST_F(AprsPage, OkWithoutEditsLeavesTheRecordAsItWas) {
    APRS_Information& a = aprs();
    // 12 degrees 21.00 minutes is 12.35 degrees. Going back, the fraction times 60 comes out just
    // below 21 in floating point, so cutting it to whole minutes would give 20. OK must therefore
    // keep such values when their box was not edited.
    a.LatiDegree = 12;
    a.LatiMinInt = 21;
    a.LatiMinMark = 0;
    a.LongtiDegree_2[2] = 179;
    a.LongtiMinInt_2[2] = 59;
    a.LongtiMinMark_2[2] = 2;
    a.AprsHighData = 329;
    a.highunit = 1;
    a.ANA_AprsTxFreq1[3] = 433.5;
    a.DigiUpId1[0] = 9;
    a.GateAdd1.ch[0] = u'\0';   // never written
    a.ANA_APRS[4].RecAllow = 1; // an entry without call sign that is on
    a.ANA_APRS[5].ID = u"N0CALL"_s;
    a.ANA_APRS[5].SSID = 7;
    a.ANA_APRS[5].RecAllow = 1;
    // Both height units are tried. 329 feet is about 100.28 m, and a shown 100 m converts back to
    // 328 feet, so the pass with unit 1 fails if OK recalculates an altitude nobody edited.
    for (int unit : {0, 1}) {
        SCOPED_TRACE(unit);
        program.HeightUnit = unit;
        // Taken anew in each pass, this copy would follow a drift that the first pass caused; the
        // fixed 21 and 329 checked below would not.
        APRS_Information before = a;
        ASSERT_TRUE(OpenAndOk([](AprsPageState&) {}));
        before.highunit = uint8_t(unit);
        // OK keeps the invariant of an entry without call sign.
        before.ANA_APRS[4].RecAllow = 0;
        EXPECT_EQ(a, before);
        EXPECT_EQ(a.LatiMinInt, 21);
        EXPECT_EQ(a.AprsHighData, 329);
    }
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
    // OK also saves the height unit to the settings; the last pass ran with unit 1.
    EXPECT_EQ(ReadMySetupKey(u"highunit"_s), u"1"_s);
}

TEST_F(AprsPage, ShowingWritesNothing) {
    // Grid rows count from 1 and ANA_APRS from 0, so row 1 is entry 0. Without a call sign the row
    // shows as off whatever RecAllow and SSID hold, and those two cells refuse edits until column
    // 2, the call sign, is filled.
    aprs().ANA_APRS[0].RecAllow = 1; // no call sign
    aprs().ANA_APRS[0].SSID = 3;
    const APRS_Information before = aprs();
    AprsPageState page(*cp_, program);
    page.show();
    EXPECT_EQ(aprs(), before);
    EXPECT_EQ(page.filterCell(1, 1), u"Off"_s);
    EXPECT_EQ(page.filterCell(1, 3), GetLanguageText("OTHER", 2999718));
    EXPECT_FALSE(page.canEditFilterCell(1, 1));
    EXPECT_FALSE(page.canEditFilterCell(1, 3));
    EXPECT_TRUE(page.canEditFilterCell(1, 2));
}

TEST_F(AprsPage, ShowsTheDefaults) {
    AprsPageState page(*cp_, program);
    page.show();
    EXPECT_EQ(page.text1(0), u"145.00000"_s);
    EXPECT_EQ(page.text1(1), u"APKX51"_s);
    EXPECT_EQ(page.text1(3), u"WIDE1-1,WIDE2-1"_s);
    EXPECT_EQ(page.text1(9), u"23.00000"_s);
    EXPECT_EQ(page.text1(10), u"113.00000"_s);
    EXPECT_EQ(page.text1(27), u"0.00000"_s);
    // The index is the code's octal value: 021 octal is 17.
    EXPECT_EQ(page.combo1(4), 17);
    EXPECT_EQ(page.combo1Items(4).at(17), u"D021N"_s);
    EXPECT_FALSE(page.positionTabsEnabled());
    EXPECT_EQ(page.channelRow(0), 0);
    EXPECT_EQ(page.filterCell(32, 0), u"32"_s);
}

TEST_F(AprsPage, StoresEditedValues) {
    ASSERT_TRUE(OpenAndOk([](AprsPageState& p) {
        // Positions count from 1 and are spread over several arrays: position 3 lands in the _1
        // arrays at index 1, position 8 in the _2 arrays at index 2. The fraction .99999 is
        // 59.9994 minutes and is cut, not rounded, to 59 and 99 hundredths; rounding would give
        // 100 hundredths, which is no valid value.
        p.setText1(AprsPageState::latitudeBox(3), u"23.99999"_s);
        p.setText1(AprsPageState::longitudeBox(8), u"12.5"_s);
        p.chooseCombo1(AprsPageState::latitudeKindCombo(3), 1);
        // One choice feeds two records: both FixPoinsion and Optional_Ex.SateLocalKind become 3.
        p.chooseCombo1(8, 3);
        // An emptied destination falls back to APKX51 on OK.
        p.setText1(1, QString());
        p.setText1(2, u"N0CALL"_s);
        // The path is split after 20 characters: GateAdd takes "WIDE1-1,WIDE2-1,WIDE" and GateAdd1
        // the remaining "3-3XY".
        p.setText1(3, u"WIDE1-1,WIDE2-1,WIDE3-3XY"_s);
        // Larger than 24 bits allow, so it is capped at 16777215, the all-call ID.
        p.setText1(12, u"20000000"_s);
        p.setText1(19, u"144.6"_s);
        p.setPositionName(2, u"Home  "_s);
        // The unit has to change before the altitude is typed, because a switch converts the
        // number already shown. The 100 then means metres: 100 / 0.3048 is 328.08, stored as 328
        // feet.
        p.chooseCombo1(37, 1);
        p.setAltitude(u"100"_s);
    }));
    const APRS_Information& a = aprs();
    EXPECT_EQ(a.LatiDegree_1[1], 23);
    EXPECT_EQ(a.LatiMinInt_1[1], 59);
    EXPECT_EQ(a.LatiMinMark_1[1], 99);
    EXPECT_EQ(a.LatiKind_1[1], 1);
    EXPECT_EQ(a.LongtiDegree_2[2], 12);
    EXPECT_EQ(a.LongtiMinInt_2[2], 30);
    EXPECT_EQ(a.FixPoinsion, 3);
    EXPECT_EQ(cp_->Optional_Ex.SateLocalKind, 3);
    EXPECT_EQ(a.DestAdd.text(), u"APKX51"_s);
    EXPECT_EQ(a.SourceAdd.text(), u"N0CALL"_s);
    EXPECT_EQ(a.GateAdd.text(), u"WIDE1-1,WIDE2-1,WIDE"_s);
    EXPECT_EQ(a.GateAdd1.text(), u"3-3XY"_s);
    EXPECT_EQ(a.DigiUpId1[1], 16777215);
    EXPECT_EQ(a.DigiUpAttr1[1], 2); // the all-call ID makes an all call
    EXPECT_DOUBLE_EQ(a.ANA_AprsTxFreq1[0], 144.6);
    EXPECT_EQ(a.FixPositionName[2].text(), u"Home"_s);
    EXPECT_EQ(a.AprsHighData, 328);
    EXPECT_EQ(a.highunit, 1);
    EXPECT_EQ(program.HeightUnit, 1);
}

TEST_F(AprsPage, ANonNumericFirstTalkGroupKeepsThePageOpen) {
    const APRS_Information before = aprs();
    EXPECT_FALSE(OpenAndOk([](AprsPageState& p) {
        p.setText1(11, u"abc"_s);
        // A valid edit beside the bad one shows that a refusal stores nothing at all, not just the
        // boxes before the error.
        p.setText1(2, u"CHANGED"_s);
    }));
    EXPECT_EQ(messages, QStringList{u"The talk group ID must be a number."_s});
    EXPECT_EQ(aprs(), before);
}

TEST_F(AprsPage, APositionThatIsNoNumberKeepsThePageOpen) {
    const APRS_Information before = aprs();
    EXPECT_FALSE(OpenAndOk([](AprsPageState& p) {
        p.setText1(AprsPageState::longitudeBox(5), u"1.2.3"_s);
        EXPECT_EQ(p.firstBadDegreeBox(), AprsPageState::longitudeBox(5));
    }));
    EXPECT_EQ(messages, QStringList{u"Only 0-9 and decimal point can be entered"_s});
    EXPECT_EQ(aprs(), before);
}

TEST_F(AprsPage, DirectEditsReachTheRecordAtOnce) {
    AprsPageState page(*cp_, program);
    page.show();
    page.setFilterCall(2, u"N0CALL"_s);
    EXPECT_TRUE(page.canEditFilterCell(2, 3));
    page.setFilterSsid(2, 7);
    page.setFilterAllow(2, 1);
    EXPECT_EQ(page.filterCell(2, 3), u"-7"_s);
    EXPECT_EQ(page.filterCell(2, 1), u"On"_s);
    EXPECT_EQ(aprs().ANA_APRS[1].SSID, 7);
    // SSID 16 is the "Off" choice, the last of the 17 items, and the cell then shows the same text
    // as an entry without call sign.
    page.setFilterSsid(2, 16);
    EXPECT_EQ(page.filterCell(2, 3), GetLanguageText("OTHER", 2999718));
    // Emptying the call sign switches the entry off.
    page.setFilterCall(2, QString());
    // Only the switch is cleared with the call sign; the SSID chosen before stays in the record.
    EXPECT_EQ(aprs().ANA_APRS[1].RecAllow, 0);
    EXPECT_EQ(aprs().ANA_APRS[1].SSID, 16);
    page.setFilterSwitch(4, true);
    EXPECT_EQ(aprs().AprsRecFilter_bit_4, 1);
    page.setPositionName(0, u"Hill"_s);
    page.leavePositionName(0);
    EXPECT_EQ(aprs().FixPositionName[0].text(), u"Hill"_s);
    // Cancel is simply not storing: the direct edits stay.
}

TEST_F(AprsPage, AReportChannelNoLongerInUseStoresNone) {
    ChannelData& ch = cp_->ChannelData[4];
    ch.Valid = 1;
    ch.ID = 5;
    ch.Type = 1;
    ch.Name = u"CH5"_s;
    aprs().DigiUpChan[0] = 5;
    {
        // This page goes out of scope without store(), so DigiUpChan still holds 5 when the
        // channel is taken out of use.
        AprsPageState page(*cp_, program);
        page.show();
        ASSERT_GT(page.channelRow(0), 0);
        EXPECT_EQ(page.channelChoices().at(page.channelRow(0)).text, u"CH5"_s);
    }
    ch.Valid = 0;
    // The stored ID 5 no longer matches a channel in use, so the page falls back to row 0, "none",
    // and OK writes that as 0.
    ASSERT_TRUE(OpenAndOk([](AprsPageState& p) { EXPECT_EQ(p.channelRow(0), 0); }));
    EXPECT_EQ(aprs().DigiUpChan[0], 0);
    ch = ChannelData{};
}

TEST_F(AprsPage, HeightUnitSwitchConvertsTheShownAltitudeWithoutDrift) {
    aprs().AprsHighData = 1000;
    AprsPageState page(*cp_, program);
    page.show();
    // 1000 feet is 304.8 m, shown as 305. Converting the shown 305 back would give 1000.66 feet,
    // so the way back must start from the stored feet to end at 1000 again.
    page.chooseCombo1(37, 1);
    EXPECT_EQ(page.altitude(), u"305"_s);
    EXPECT_EQ(program.HeightUnit, 1);
    page.chooseCombo1(37, 0);
    EXPECT_EQ(page.altitude(), u"1000"_s);
    page.setAltitude(u"70000"_s);
    // The limit of 65535 applies on leaving the box, not while typing.
    page.leaveAltitude();
    EXPECT_EQ(page.altitude(), u"65535"_s);
}

TEST_F(AprsPage, ChoiceLists) {
    EXPECT_EQ(AprsComboItems(3).first(), u"62.5"_s);
    EXPECT_EQ(AprsComboItems(3).at(50), u"254.1"_s);
    // Entries 0 to 511 are the N codes and 512 to 1023 the same codes as I. 1023 - 512 is 511,
    // octal 777, hence D777I.
    EXPECT_EQ(AprsComboItems(4).size(), 1024);
    EXPECT_EQ(AprsComboItems(4).at(512), u"D000I"_s);
    EXPECT_EQ(AprsComboItems(4).at(1023), u"D777I"_s);
    EXPECT_EQ(AprsComboItems(6).at(1), u"60"_s);
    // The list climbs in steps of 15 from 60 at index 1: 60 + 254 * 15 = 3870.
    EXPECT_EQ(AprsComboItems(6).at(255), u"3870"_s);
    EXPECT_EQ(AprsComboItems(1).at(255), u"5100"_s);
    EXPECT_EQ(AprsComboItems(16).at(255), u"2550"_s);
    EXPECT_EQ(AprsComboItems(24).at(10), u"1000"_s);
    EXPECT_EQ(AprsComboItems(36).at(0), u"3S"_s);
    EXPECT_EQ(AprsComboItems(36).at(12), u"15S"_s);
    EXPECT_EQ(AprsComboItems(36).size(), 14);
    EXPECT_EQ(AprsComboItems(13).at(15), u"-15"_s);
    EXPECT_EQ(AprsSsidItems().size(), 17);
    EXPECT_EQ(AprsSsidItems().last(), u"Off"_s);
    EXPECT_EQ(AprsComboItems(51).size(), 2); // north/south of position 8
    EXPECT_EQ(AprsComboItems(52), AprsComboItems(18));
    EXPECT_TRUE(AprsComboItems(22).isEmpty());
}

} // namespace
} // namespace hrx
