/*
 * Drives ZoneSwitchEditor without widgets. Each position is held in two forms, degrees with
 * minutes on page 0 and decimal degrees on page 1, and the tests check that a change in one
 * reaches the other. Texts are taken as typed by the edit calls and corrected when a box is left,
 * when the page changes or when the save closes the editor. Most tests end by comparing the
 * STR_ZONE_BARS record that save() wrote.
 */
#include "editors/channels/zoneswitcheditor.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

class ZoneSwitchEditorTest : public ScanRoamFixture {
protected:
    // Rows count from 1, so row 3 shows STR_ZONE_BARS[2]. load() must run before the getters have
    // anything to show.
    ZoneSwitchEditor Open(int row) {
        ZoneSwitchEditor ed(cp(), Context(ZoneSwitchView, row));
        ed.load();
        return ed;
    }
    // Sets the whole Ext_Opt1 value, so other bits in it are cleared as well. The tests call it
    // before Open, so that the editor finds the unit already in place.
    static void UseFeet(bool on) { cp().CodeplugSettings.option.Ext_Opt1 = on ? 4 : 0; }
};

TEST_F(ZoneSwitchEditorTest, ShowsTheRecordInBothForms) {
    STR_ZONE_BARS& z = cp().STR_ZONE_BARS[2];
    z.OnOff = 1;
    z.Zone = 0;
    z.LatiDegree = 12;
    z.LatiMinInt = 30;
    z.LatiMinMark = 0;
    z.LatiKind = 1;
    z.LongtiDegree = 100;
    z.LongtiMinInt = 5;
    z.LongtiMinMark = 30;
    z.Radius = 500;
    const ZoneSwitchEditor ed = Open(3);
    EXPECT_EQ(ed.title(), Text(22030) + QStringLiteral("---3"));
    EXPECT_EQ(ed.onOffText(), Text(299979));
    EXPECT_EQ(ed.zoneText(), cp().zones[0].ZoneName.text());
    EXPECT_EQ(ed.degree(ZoneSwitchEditor::Latitude), 12);
    EXPECT_EQ(ed.hemisphere(ZoneSwitchEditor::Latitude), 1);
    // LatiMinInt holds the whole minutes and LatiMinMark the hundredths: 30 and 0 read "30.00",
    // and 5 and 30 read "05.30". In decimal form the latitude is 12 + 30 / 60 = 12.50000.
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeMinutes), QStringLiteral("30.00"));
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeDegrees), QStringLiteral("12.50000"));
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LongitudeMinutes), QStringLiteral("05.30"));
    EXPECT_EQ(ed.radius(), QStringLiteral("500"));
}

// Only zones in use are offered, in zone order, then "Off"; a text naming no row keeps the
// stored zone and on/off state.
TEST_F(ZoneSwitchEditorTest, ZoneListAndTypedTexts) {
    // The default zones are taken out of use first, so that the list holds only the zones set up
    // here.
    for (int p = 0; p < cp().zones.size(); ++p)
        cp().zones[p].Valid = 0;
    cp().zones[4].Valid = 1;
    cp().zones[4].ZoneName.set(QStringLiteral("North"));
    cp().zones[9].ZoneName.set(QStringLiteral("Stale")); // not in use, still named
    cp().zones[11].Valid = 1;
    cp().zones[11].ZoneName.set(QStringLiteral("South"));
    cp().STR_ZONE_BARS[0].Zone = 9;
    cp().STR_ZONE_BARS[0].OnOff = 1;

    ZoneSwitchEditor ed = Open(1);
    EXPECT_EQ(ed.zoneItems(), (QStringList{QStringLiteral("North"), QStringLiteral("South"),
                                           QStringLiteral("Off")}));
    // The stored zone 9 is not in use and has no row in the list, so the box is empty. The save
    // below must still keep 9 and not overwrite it with a row it can't find.
    EXPECT_EQ(ed.zoneText(), QString());
    ed.setOnOffText(QStringLiteral("maybe"));
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(cp().STR_ZONE_BARS[0].Zone, 9);
    EXPECT_EQ(cp().STR_ZONE_BARS[0].OnOff, 1);

    ed.setZoneText(QStringLiteral("South"));
    ed.setOnOffText(Text(299979));
    ed.save(SaveAction::Previous);
    // "South" is the second row of the list but zone index 11, and the index is what must be
    // stored. The editor stood on row 2 after Next, hence record 1.
    EXPECT_EQ(cp().STR_ZONE_BARS[1].Zone, 11);
    EXPECT_EQ(cp().STR_ZONE_BARS[1].OnOff, 1);
    ed.setZoneText(QStringLiteral("Off"));
    ed.save(SaveAction::Close);
    // Previous went back to row 1, so this is record 0 again. "Off" is stored as 255, which
    // replaces the stale 9.
    EXPECT_EQ(cp().STR_ZONE_BARS[0].Zone, 255);
}

TEST_F(ZoneSwitchEditorTest, CoordinateBoxesKeepBothPagesInStep) {
    ZoneSwitchEditor ed = Open(1);
    // Five decimals turn this into 13.00000. The degrees must be taken from the rounded value:
    // split before rounding, it would give 12 degrees and 0.999999 * 60, which shows as 60.00
    // minutes.
    ed.editBox(ZoneSwitchEditor::LatitudeDegrees, QStringLiteral("12.999999"));
    ed.leaveBox(ZoneSwitchEditor::LatitudeDegrees);
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeDegrees), QStringLiteral("13.00000"));
    EXPECT_EQ(ed.degree(ZoneSwitchEditor::Latitude), 13);
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeMinutes), QStringLiteral("00.00"));

    // Longitude stops at 180, and the corrected value also reaches the degree list of the other
    // page.
    ed.editBox(ZoneSwitchEditor::LongitudeDegrees, QStringLiteral("200"));
    ed.leaveBox(ZoneSwitchEditor::LongitudeDegrees);
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LongitudeDegrees), QStringLiteral("180.00000"));
    EXPECT_EQ(ed.degree(ZoneSwitchEditor::Longitude), 180);

    // Degree 90 forces the minutes to zero once the box is left.
    ed.chooseDegree(ZoneSwitchEditor::Latitude, 90);
    ed.editBox(ZoneSwitchEditor::LatitudeMinutes, QStringLiteral("30"));
    ed.leaveBox(ZoneSwitchEditor::LatitudeMinutes);
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeMinutes), QStringLiteral("00.00"));
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeDegrees), QStringLiteral("90.00000"));

    // Leaving page 1 for page 0 corrects page 1 first.
    ed.changePage(1);
    // leaveBox() is not called here, so the correction of -5 to 0 has to come from changePage()
    // itself.
    ed.editBox(ZoneSwitchEditor::LatitudeDegrees, QStringLiteral("-5"));
    ed.changePage(0);
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeDegrees), QStringLiteral("0.00000"));
    EXPECT_EQ(ed.degree(ZoneSwitchEditor::Latitude), 0);

    ed.chooseHemisphere(ZoneSwitchEditor::Longitude, 1);
    // The longitude is still at the 180 degrees set above, so 75 is not only too many minutes: at
    // the end of the range the minutes have to be zero.
    ed.editBox(ZoneSwitchEditor::LongitudeMinutes, QStringLiteral("75"));
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed); // OK corrects page 0
    const STR_ZONE_BARS& z = cp().STR_ZONE_BARS[0];
    EXPECT_EQ(z.LongtiDegree, 180);
    EXPECT_EQ(z.LongtiMinInt, 0); // at 180 degrees the minutes are 0
    EXPECT_EQ(z.LongtiKind, 1);
    EXPECT_EQ(z.Radius, 0); // never entered: a new codeplug's 0 stays
}

TEST_F(ZoneSwitchEditorTest, MinutesAreStoredWholeAndInHundredths) {
    ZoneSwitchEditor ed = Open(1);
    ed.chooseDegree(ZoneSwitchEditor::Latitude, 45);
    ed.editBox(ZoneSwitchEditor::LatitudeMinutes, QStringLiteral("5.3"));
    ed.leaveBox(ZoneSwitchEditor::LatitudeMinutes);
    // "5.3" means 5.30 minutes, not 5 minutes and 3 hundredths: 5.3 / 60 = 0.08833 is added to the
    // 45 degrees, and the record gets 5 and 30.
    EXPECT_EQ(ed.box(ZoneSwitchEditor::LatitudeDegrees), QStringLiteral("45.08833"));
    // Next saves the boxes as they stand; a text that is no number counts as 0.
    ed.editBox(ZoneSwitchEditor::LongitudeMinutes, QStringLiteral("abc"));
    ed.save(SaveAction::Next);
    // Next has moved the editor to row 2, so the saved values are in the record of row 1.
    const STR_ZONE_BARS& z = cp().STR_ZONE_BARS[0];
    EXPECT_EQ(z.LatiDegree, 45);
    EXPECT_EQ(z.LatiMinInt, 5);
    EXPECT_EQ(z.LatiMinMark, 30);
    EXPECT_EQ(z.LongtiMinInt, 0);
    EXPECT_EQ(z.LongtiMinMark, 0);
}

// The unit comes from the working settings; the radius is always stored in metres.
TEST_F(ZoneSwitchEditorTest, RadiusInTheWorkingSettingsUnit) {
    cp().STR_ZONE_BARS[0].Radius = 10;
    UseFeet(true);
    ZoneSwitchEditor ed = Open(1);
    EXPECT_TRUE(ed.feet());
    // 10 metres are 32.8 feet, shown as 33.
    EXPECT_EQ(ed.radius(), QStringLiteral("33"));
    ed.editRadius(QStringLiteral("20"));
    ed.leaveRadius();
    // 20 feet are about 6 metres, below the smallest radius of 10 metres, so the box goes up to 33
    // feet. The metre editor below shows the same limit when 9 becomes 10.
    EXPECT_EQ(ed.radius(), QStringLiteral("33"));
    ed.editRadius(QString());
    ed.leaveRadius(); // emptied: the stored radius again
    EXPECT_EQ(ed.radius(), QStringLiteral("33"));
    ed.editRadius(QStringLiteral("3281"));
    ed.save(SaveAction::Close);
    // 3281 feet are 1000.05 metres, rounded to 1000.
    EXPECT_EQ(cp().STR_ZONE_BARS[0].Radius, 1000);

    UseFeet(false);
    ZoneSwitchEditor metres = Open(1);
    EXPECT_EQ(metres.radius(), QStringLiteral("1000"));
    metres.editRadius(QStringLiteral("9"));
    metres.leaveRadius();
    EXPECT_EQ(metres.radius(), QStringLiteral("10"));
    // The box held the corrected 10 before it was emptied, so the stored 1000 shows that neither
    // that value nor a zero is written.
    metres.editRadius(QString());
    metres.save(SaveAction::Close); // an empty box keeps the radius
    EXPECT_EQ(cp().STR_ZONE_BARS[0].Radius, 1000);
}

TEST_F(ZoneSwitchEditorTest, StrayStoredValuesShowWithinTheLists) {
    // Index 31 belongs to row 32, the last one, which is why Next is disabled below.
    STR_ZONE_BARS& z = cp().STR_ZONE_BARS[31];
    z.OnOff = 7;
    z.LatiDegree = 95;
    z.LongtiDegree = -3;
    z.LatiKind = 4;
    const ZoneSwitchEditor ed = Open(32);
    EXPECT_FALSE(ed.navigation().nextEnabled);
    // An OnOff value other than the known ones shows the text of the off state. Degrees go to the
    // nearest limit, 95 to 90 and -3 to 0, while the hemisphere value 4 falls back to 0 and not to
    // the nearest valid 1.
    EXPECT_EQ(ed.onOffText(), Text(299978));
    EXPECT_EQ(ed.degree(ZoneSwitchEditor::Latitude), 90);
    EXPECT_EQ(ed.degree(ZoneSwitchEditor::Longitude), 0);
    EXPECT_EQ(ed.hemisphere(ZoneSwitchEditor::Latitude), 0);
}

} // namespace
} // namespace hrx::test
