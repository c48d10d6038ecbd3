// The FM and AM channel editors: show, store, the band limits, the VFO record and the
// reference repair of each.

#include "listeditorfixture.h"

#include "editors/channels/broadcasteditor.h"

#include "core/services/language.h"

namespace hrx {
namespace {

using Band = BroadcastBand;

// Runs the same editor over both broadcast bands, whose records are separate types in separate
// lists. A test opens a row counted from 1, types into the fields and saves, then reads the record
// one index lower. Saving checks the frequency against the band, and an empty frequency takes a
// channel out of use. The last row of each band is its VFO, which follows other rules. A save also
// repairs settings that point to a record no longer in use.
class BroadcastEditorTest : public test::ListEditorFixture {
protected:
    BroadcastChannelEditor Open(Band band, int row) {
        BroadcastChannelEditor ed(cp(), band,
                                  Context(band == Band::Fm ? FmChannelView : AmChannelView, row));
        ed.load();
        return ed;
    }
};

TEST_F(BroadcastEditorTest, ARecordNotInUseIsStoredFromWhatIsTyped) {
    struct Case {
        Band band;
        int row;
        QString shownName; // before typing
        QString typed;
        double stored;
        QString name;
        QString shownAfter;
    } cases[] = {
        {Band::Fm, 57, QString(), QStringLiteral("99.5"), 99.5, QStringLiteral("FM-057"),
         QStringLiteral("99.50")},
        {Band::Am, 130, QStringLiteral("AM-130"), QStringLiteral("118.1"), 118.1,
         QStringLiteral("AM-130"), QStringLiteral("118.10000")},
    };
    for (const Case& c : cases) {
        ResetData();
        BroadcastChannelEditor ed = Open(c.band, c.row);
        EXPECT_TRUE(ed.frequency().isEmpty());
        EXPECT_EQ(ed.name(), c.shownName);
        EXPECT_EQ(ed.scan(), 1) << "a channel not in use starts on the second scan choice";
        EXPECT_TRUE(ed.scanEnabled());
        if (c.band == Band::Am) ed.editName(QString()); // an emptied name box
        ed.editFrequency(c.typed);
        ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
        // The parameter is generic because FM and AM records are different types that share these
        // field names.
        const auto check = [&](const auto& r) {
            EXPECT_EQ(r.Valid, 1);
            EXPECT_DOUBLE_EQ(r.RxFre, c.stored);
            EXPECT_EQ(r.Scan, 1);
            EXPECT_EQ(r.Name.text(), c.name);
        };
        if (c.band == Band::Fm)
            check(cp().Fmdata[c.row - 1]);
        else
            check(cp().Amdata[c.row - 1]);
        EXPECT_EQ(Open(c.band, c.row).frequency(), c.shownAfter);
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(BroadcastEditorTest, FrequenciesOutsideTheBandTakeTheNearerLimit) {
    struct Case {
        Band band;
        QString typed;
        QString shown; // "" for no number
        bool message;
    } cases[] = {
        {Band::Fm, QStringLiteral("75"), QStringLiteral("76.00"), true},
        {Band::Fm, QStringLiteral("120"), QStringLiteral("108.00"), true},
        {Band::Fm, QStringLiteral("1.2.3"), QString(), false},
        {Band::Fm, QStringLiteral("108"), QStringLiteral("108.00"), false},
        {Band::Am, QStringLiteral("150"), QStringLiteral("145.00000"), true},
        {Band::Am, QStringLiteral("100"), QStringLiteral("108.00000"), true},
        {Band::Am, QStringLiteral("118.0125"), QStringLiteral("118.01250"), false},
        {Band::Am, QStringLiteral("x"), QString(), false},
    };
    for (const Case& c : cases) {
        messages().clear();
        EXPECT_EQ(FormatBroadcastFre(c.band, c.typed, BandLimits{}), c.shown)
            << c.typed.toStdString();
        EXPECT_EQ(messages(), c.message ? QStringList{OtherText(2001)} : QStringList{})
            << c.typed.toStdString();
    }

    // Typed and saved without leaving the box: tested once and stored as the limit.
    messages().clear();
    BroadcastChannelEditor ed = Open(Band::Fm, 2);
    ed.editFrequency(QStringLiteral("120"));
    ed.save(SaveAction::Close);
    // Exactly one message is expected: the save must not test the frequency a second time and
    // report it again.
    EXPECT_EQ(messages(), QStringList{OtherText(2001)});
    EXPECT_DOUBLE_EQ(cp().Fmdata[1].RxFre, 108.0);
}

TEST_F(BroadcastEditorTest, AnEmptyFrequencyFreesAChannelButNeverTheVfo) {
    for (Band band : {Band::Fm, Band::Am}) {
        ResetData();
        // The VFO constants are record indexes, so the editor's row is one more.
        const int vfo = band == Band::Fm ? FmVfo + 1 : AmVfo + 1;
        BroadcastChannelEditor ed = Open(band, 1);
        ed.editFrequency(QString());
        ed.save(SaveAction::Close);
        // Only the in-use mark is cleared, so the name and scan choice of the freed record can
        // still be read.
        const auto freed = [](const auto& r) {
            EXPECT_EQ(r.Valid, 0);
            EXPECT_EQ(r.Scan, 1) << "the rest of the record stays";
            EXPECT_FALSE(r.Name.text().isEmpty());
        };
        if (band == Band::Fm)
            freed(cp().Fmdata[0]);
        else
            freed(cp().Amdata[0]);

        BroadcastChannelEditor v = Open(band, vfo);
        EXPECT_FALSE(v.scanEnabled());
        EXPECT_EQ(v.scan(), 0);
        EXPECT_FALSE(v.navigation().nextEnabled);
        // Copies of both VFO records are taken whatever the band, so the checks below also show
        // that saving one band leaves the other's VFO alone.
        const Fmdata fmBefore = cp().Fmdata[FmVfo];
        const Amdata amBefore = cp().Amdata[AmVfo];
        v.chooseScan(1); // the VFO's choice cannot change
        // On an ordinary channel, text that is no number counts as an empty frequency and would
        // free it; here the whole record has to stay as it was.
        v.editFrequency(QStringLiteral("abc"));
        v.save(SaveAction::Close);
        EXPECT_EQ(cp().Fmdata[FmVfo], fmBefore);
        EXPECT_EQ(cp().Amdata[AmVfo], amBefore);
    }
}

TEST_F(BroadcastEditorTest, NextFromTheLastChannelShowsTheVfo) {
    BroadcastChannelEditor fm = Open(Band::Fm, 100);
    // Nothing was typed, and the save still moves on: an unused channel without a frequency does
    // not block Next.
    ASSERT_EQ(fm.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(fm.row(), 101);
    // The VFO rows are titled differently: FM ends in VFO1, while AM shows the plain row number
    // 257.
    EXPECT_TRUE(fm.title().endsWith(QStringLiteral("---VFO1")));
    EXPECT_FALSE(fm.navigation().nextEnabled);
    EXPECT_EQ(fm.frequency(), QStringLiteral("88.00"));

    BroadcastChannelEditor am = Open(Band::Am, 256);
    am.save(SaveAction::Next);
    EXPECT_TRUE(am.title().endsWith(QStringLiteral("---257")));
    EXPECT_FALSE(am.navigation().nextEnabled);
    EXPECT_FALSE(Open(Band::Am, 1).navigation().previousEnabled);
}

TEST_F(BroadcastEditorTest, ANameOfSixteenCharactersIsStoredWhole) {
    BroadcastChannelEditor ed = Open(Band::Fm, 3);
    ed.editFrequency(QStringLiteral("90"));
    // Seventeen characters are typed; the last one, X, is cut off.
    ed.editName(QStringLiteral("0123456789abcdefX"));
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().Fmdata[2].Name.text(), QStringLiteral("0123456789abcdef"));
}

TEST_F(BroadcastEditorTest, SavesRepairTheWorkChannelAndTheAmWorkZone) {
    // FM: the work channel freed moves to the lowest channel in use.
    cp().Fmdata[2].Valid = 1;
    cp().Fmdata[4].Valid = 1;
    // The work channel is a record index: 4 is row 5, freed below. Record 0 is in use from the
    // start, so the repair gives 0 and not 2, the nearer channel in use.
    cp().CodeplugSettings.option.Work_FMCH = 4;
    BroadcastChannelEditor fm = Open(Band::Fm, 5);
    fm.editFrequency(QString());
    fm.save(SaveAction::Close);
    EXPECT_EQ(cp().CodeplugSettings.option.Work_FMCH, 0);

    // AM: CurAmChan is an AM zone position, whatever AM channel was saved.
    cp().AMZoneDatas[5].Valid = 1;
    cp().Amdata[9].Valid = 1;
    // Index 5 is AM zone 6. Channel 10 is freed below to show that the repair looks at the zones
    // and not at the channel saved.
    cp().Optional_Ex.CurAmChan = 5;
    BroadcastChannelEditor am = Open(Band::Am, 10);
    am.editFrequency(QString());
    am.save(SaveAction::Close);
    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 5) << "AM zone 6 is in use";
    cp().Optional_Ex.CurAmChan = 12; // no AM zone 13
    // Saving an unrelated channel without any change is enough to run the repair, which moves the
    // value from the unused zone to the one in use.
    Open(Band::Am, 1).save(SaveAction::Close);
    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 5);
}

} // namespace
} // namespace hrx
