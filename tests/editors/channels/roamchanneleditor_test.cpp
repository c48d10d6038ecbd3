/*
 * Tests the editor of one roaming channel: two frequencies, a name, a colour code and a slot.
 * Opening a row fills the boxes from the entry or with defaults, and save() checks the boxes
 * before it writes the record and closes or moves to a neighbouring row. A refused save reports a
 * message and leaves record and row alone. Rows count from 1, so row 2 edits the record at
 * position 1.
 */
#include "editors/channels/roamchanneleditor.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

using R = RoamChannelEditor;

class RoamChannelEditorTest : public ScanRoamFixture {
protected:
    RoamChannelEditor Open(int row) {
        RoamChannelEditor ed(cp(), Context(RoamChannelView, row));
        ed.load();
        return ed;
    }
    static void Type(RoamChannelEditor& ed, const QString& rx, const QString& tx,
                     const QString& name) {
        ed.editText(R::Receive, rx);
        ed.editText(R::Transmit, tx);
        ed.editText(R::Name, name);
    }
};

TEST_F(RoamChannelEditorTest, NewEntryShowsDefaultsAndSavesChecked) {
    Roam(0, 435.0, 430.0, QStringLiteral("Roaming CH 1"));
    RoamChannelEditor ed = Open(2);
    EXPECT_EQ(ed.text(R::Receive), QString());
    EXPECT_EQ(ed.text(R::Name), QStringLiteral("Roaming CH 2"));
    EXPECT_EQ(ed.colourCode(), 16);
    EXPECT_EQ(ed.slot(), 2);

    Type(ed, QStringLiteral("438.51233"), QStringLiteral("431"), QStringLiteral("Hill"));
    ed.chooseColourCode(3);
    ed.chooseSlot(1);
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const Wander_Channel& w = cp().Wander_Channel[1];
    EXPECT_EQ(w.Valid, 1);
    // 438.51233 lies between the steps 438.51230 and 438.51235, 20 Hz from the upper one, so it
    // rounds up.
    EXPECT_NEAR(w.RX_Freq, 438.51235, 1e-9); // on the 50 Hz grid
    EXPECT_DOUBLE_EQ(w.TX_Freq, 431.0);
    EXPECT_EQ(w.CC, 3);
    EXPECT_EQ(w.Slot, 1);
    // The field holds 16 characters: the 4 typed ones and 12 blanks, with no NUL between them.
    EXPECT_EQ(w.WCName.raw(), QStringLiteral("Hill") + QString(12, u' '));
}

// A new entry proposes a name but holds no frequencies: Previous and Next pass it without the
// message a save of it would bring, and write nothing.
TEST_F(RoamChannelEditorTest, PagingPastNewEntriesNeitherRefusesNorWrites) {
    const Wander_Channel before = cp().Wander_Channel[2];
    RoamChannelEditor ed = Open(3);
    EXPECT_FALSE(ed.text(R::Name).isEmpty());
    EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(ed.row(), 4);
    EXPECT_EQ(cp().Wander_Channel[2], before);
    EXPECT_TRUE(messages().isEmpty());

    // One edit ends the free passage: with a receive frequency typed, the empty transmit box is an
    // error and Previous stays on the row.
    ed.editText(R::Receive, QStringLiteral("436"));
    EXPECT_EQ(ed.save(SaveAction::Previous), SaveResult::Refused) << "a change is checked";
    EXPECT_EQ(messages(), QStringList{Text(99123)});
}

// One case per rule: a receive text that is no number, an empty transmit box, a name entry 1
// already has, and equal frequencies. The last pair differs as text but not as numbers, and that
// refusal gives no box the focus.
TEST_F(RoamChannelEditorTest, RefusalsKeepTheEntry) {
    Roam(0, 435.0, 430.0, QStringLiteral("Taken"));
    Roam(1, 436.0, 431.0, QStringLiteral("Mine"));
    const Wander_Channel before = cp().Wander_Channel[1];
    struct Case {
        QString rx, tx, name;
        int key;
        std::optional<R::Box> focus;
    } cases[] = {
        {QStringLiteral("4x"), QStringLiteral("431"), QStringLiteral("Mine"), 99122, R::Receive},
        {QStringLiteral("436"), QString(), QStringLiteral("Mine"), 99123, R::Transmit},
        {QStringLiteral("436"), QStringLiteral("431"), QStringLiteral("Taken"), 99000, R::Name},
        {QStringLiteral("438.5"), QStringLiteral("438.50000"), QStringLiteral("Mine"), 99124,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Messages of earlier cases are still in the recorder, so the count must grow before
        // last() can stand for this case.
        const qsizetype seen = messages().size();
        RoamChannelEditor ed = Open(2);
        Type(ed, c.rx, c.tx, c.name);
        EXPECT_EQ(ed.save(SaveAction::Next), SaveResult::Refused) << c.key;
        ASSERT_GT(messages().size(), seen);
        EXPECT_EQ(messages().last(), Text(c.key));
        EXPECT_EQ(ed.focus(), c.focus) << c.key;
        EXPECT_EQ(ed.row(), 2);
        EXPECT_EQ(cp().Wander_Channel[1], before) << c.key;
    }
}

// Both frequencies are held to their own bands: a transmit frequency inside the receive band
// but outside the transmit band is corrected.
TEST_F(RoamChannelEditorTest, TransmitFrequencyIsCheckedAgainstTheTransmitBand) {
    Roam(0, 436.0, 432.0, QStringLiteral("Edge"));
    RoamChannelEditor ed = Open(1);
    ed.editText(R::Transmit, QStringLiteral("470"));
    // 470 MHz fits the receive range of 400 to 480 but not the transmit range of 430 to 440. That
    // is no refusal: the save reports it, keeps the stored 432 and still closes.
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(messages(), QStringList{Text(2001)});
    EXPECT_DOUBLE_EQ(cp().Wander_Channel[0].TX_Freq, 432.0); // the previous frequency
    EXPECT_DOUBLE_EQ(cp().Wander_Channel[0].RX_Freq, 436.0);
}

TEST_F(RoamChannelEditorTest, AllBoxesEmptyTakesTheEntryOutOfUse) {
    Roam(0, 436.0, 432.0, QStringLiteral("Gone")).CC = 4;
    RoamChannelEditor ed = Open(1);
    // With all three boxes empty the entry is given up, whereas a missing frequency beside filled
    // boxes is refused with 99123. Clearing Valid leaves the name and colour code in the record.
    Type(ed, QString(), QString(), QString());
    EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const Wander_Channel& w = cp().Wander_Channel[0];
    EXPECT_EQ(w.Valid, 0);
    EXPECT_EQ(w.WCName.text(), QStringLiteral("Gone"));
    EXPECT_EQ(w.CC, 4);
}

TEST_F(RoamChannelEditorTest, CopyListOffersDuplexChannelsAndClampsTheirCodes) {
    ChannelData& duplex = Channel(0, 1, 1, QStringLiteral("Rep"));
    duplex.RX_Fre = 435.0;
    duplex.Offset_Fre = 5.0;
    duplex.ID = 1;
    duplex.CC = 40; // beyond the rows, from a file
    duplex.Slot = 9;
    Channel(1).RX_Fre = 435.0;  // simplex
    Channel(2, 1, 2).Valid = 2; // in use, but not marked 1
    // Position 4000 is offered like an ordinary channel. Its ID, one above the position, is the
    // number shown after the bar.
    ChannelData& vfo = cp().ChannelData[4000];
    vfo.Valid = 1;
    vfo.ID = 4001;
    vfo.Name.set(QStringLiteral("VFO"));
    vfo.RX_Fre = 145.0;
    vfo.Dup = 2;
    vfo.Offset_Fre = 0.6;

    RoamChannelEditor ed = Open(1);
    ASSERT_EQ(ed.copyChoices().size(), 2);
    EXPECT_EQ(ed.copyChoices()[0].text, QStringLiteral("Rep|1"));
    EXPECT_EQ(ed.copyChoices()[1].text, QStringLiteral("VFO|4001"));
    ed.editText(R::Name, QStringLiteral("Kept"));
    // The copy takes frequencies and codes but leaves the typed name. Transmit is 435 plus the
    // offset 5; colour code 40 is held to 16 and slot 9 to 2.
    ed.copyFrom(0);
    EXPECT_EQ(ed.text(R::Receive), QStringLiteral("435.00000"));
    EXPECT_EQ(ed.text(R::Transmit), QStringLiteral("440.00000"));
    EXPECT_EQ(ed.text(R::Name), QStringLiteral("Kept"));
    EXPECT_EQ(ed.colourCode(), 16);
    EXPECT_EQ(ed.slot(), 2);
    // A row outside the list is ignored, and the earlier choice stays.
    ed.copyFrom(5); // no such row
    EXPECT_EQ(ed.copyChosen(), 0);
}

TEST_F(RoamChannelEditorTest, KeyFilter) {
    EXPECT_EQ(R::FilterKey(R::Receive, '5'), (KeyDecision{true, false}));
    EXPECT_EQ(R::FilterKey(R::Transmit, '.'), (KeyDecision{true, false}));
    EXPECT_EQ(R::FilterKey(R::Receive, ','), (KeyDecision{true, false})); // the box makes it "."
    EXPECT_EQ(R::FilterKey(R::Receive, '-'), (KeyDecision{false, false}));
    // 22 is the control code of Ctrl+V; pasted text that is no number meets the 99122 check at the
    // save.
    EXPECT_EQ(R::FilterKey(R::Receive, 22),
              (KeyDecision{true, false})); // paste is caught by the save
    EXPECT_EQ(R::FilterKey(R::Name, 'x'), (KeyDecision{true, false}));
    EXPECT_EQ(R::FilterKey(R::Name, 0xE9), (KeyDecision{false, false}));
    // Enter is not typed into the box; it sets the second flag instead.
    EXPECT_EQ(R::FilterKey(R::Name, 13), (KeyDecision{false, true}));
}

} // namespace
} // namespace hrx::test
