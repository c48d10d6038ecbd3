// The AM zone editor: the two member pairs, the current channel, the save rules and stored
// counts that claim more than the zone holds.

#include "listeditorfixture.h"

#include "editors/channels/amzoneeditor.h"

#include "core/services/language.h"

#include <initializer_list>

namespace hrx {
namespace {

// Drives the AM zone editor through its public calls and checks both the lists it shows and the
// zone records it leaves in the codeplug. A test fills AM channels and zones, opens an editor on a
// row counted from 1, selects and moves members, then saves or simply looks. Zone records are
// indexed from 0 and hold channel indexes, so channel 5 on screen is 4 in the record. The member
// pair feeds the scan pair: scan candidates are members that are not yet scanned. The list numbers
// collected here are compared in order, so each such check covers sequence as well as content.
QList<int> MemberNumbers(const MemberList& list) {
    QList<int> n;
    for (const MemberItem& m : list.items())
        n << m.number;
    return n;
}

// Each editor is loaded before a test sees it, and loading alone may already change the stored
// zone, as the test on repeats shows. Records must therefore be set up before Open is called.
class AMZoneEditorTest : public test::ListEditorFixture {
protected:
    AMZoneEditor Open(int row) {
        AMZoneEditor ed(cp(), Context(AMZoneView, row));
        ed.load();
        return ed;
    }
    // AM channels 1..n in use (record 1 is in use from the start), named "AM-<number>".
    static void AmChannels(int n) {
        for (int p = 0; p < n; ++p) {
            cp().Amdata[p].Valid = 1;
            cp().Amdata[p].Name.set(QStringLiteral("AM-%1").arg(p + 1));
        }
    }
    // AM zone z in use with members and scan members (AM channel numbers).
    static AMZoneDatas& Zone(int z, const QString& name, std::initializer_list<int> members,
                             std::initializer_list<int> scan = {}) {
        // The reference leads into the codeplug itself, so a test that keeps it sees later changes
        // by the editor. A test that needs the earlier state must copy the record.
        AMZoneDatas& r = cp().AMZoneDatas[z];
        r.Valid = 1;
        r.ZoneName.set(name + QChar(u'\0'));
        // Slots without a member hold -1, because 0 is a valid entry: it means AM channel 1.
        r.CH_Index.fill(-1);
        r.CH_Scan.fill(-1);
        int k = 0;
        // Members keep the order given and are stored one below their number: {5, 9, 12} becomes
        // 4, 8, 11 with a count of 3. Nothing here checks the number of slots, so a caller must
        // not pass more than the record holds.
        for (int n : members)
            r.CH_Index[k++] = int16_t(n - 1);
        r.count = int16_t(k);
        k = 0;
        for (int n : scan)
            r.CH_Scan[k++] = int16_t(n - 1);
        r.count1 = int16_t(k);
        return r;
    }
    // Selects by channel number, since a channel's row changes as members move. The row is passed
    // twice, as the whole selection and as the current row.
    static void Pick(AMZoneEditor& ed, AMZoneEditor::ListId id, int number) {
        const int row = ed.list(id).rowOf(number);
        ed.select(id, {row}, row);
    }
};

TEST_F(AMZoneEditorTest, AZoneNotInUseOffersEveryUsedAmChannel) {
    AmChannels(3);
    // Marking the VFO record in use makes the check below meaningful: it must be left out although
    // it counts as used.
    cp().Amdata[AmVfo].Valid = 1;
    Zone(0, QStringLiteral("AM Zone 1"), {1});
    AMZoneEditor ed = Open(2);
    EXPECT_EQ(ed.name(), QStringLiteral("AM Zone 2"));
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::Available)), (QList<int>{1, 2, 3}))
        << "never the AM VFO";
    EXPECT_TRUE(ed.list(AMZoneEditor::Members).items().isEmpty());
    EXPECT_TRUE(ed.list(AMZoneEditor::ScanCandidates).items().isEmpty());
    EXPECT_EQ(ed.chosen(), -1);
    // An emptied name is filled again when the box gets the focus.
    ed.editName(QString());
    ed.focusName();
    EXPECT_EQ(ed.name(), QStringLiteral("AM Zone 2"));
    // There are 16 AM zones, so rows 1 and 16 are the two ends of the navigation.
    EXPECT_FALSE(Open(1).navigation().previousEnabled);
    EXPECT_FALSE(Open(16).navigation().nextEnabled);
}

TEST_F(AMZoneEditorTest, InTakesAtMost32Members) {
    AmChannels(40);
    AMZoneEditor ed = Open(1);
    QList<int> all;
    for (int i = 0; i < 40; ++i)
        all << i;
    // All 40 rows are selected for one In. The first 32 fill the zone and the 8 that do not fit
    // stay in the available list, still selected.
    ed.select(AMZoneEditor::Available, all, 0);
    ed.moveIn();
    EXPECT_EQ(ed.list(AMZoneEditor::Members).size(), 32);
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::Available)),
              (QList<int>{33, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(ed.list(AMZoneEditor::Available).selectedRows().size(), 8);
    // The first members to arrive also give the zone a current channel, the one in row 0.
    EXPECT_EQ(ed.chosen(), 0);
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanCandidates)),
              MemberNumbers(ed.list(AMZoneEditor::Members)));
}

TEST_F(AMZoneEditorTest, MemberMovesRebuildTheScanPairFromTheStoredZone) {
    AmChannels(20);
    // Channel 5 is a member that is not scanned, which makes it the only scan candidate at the
    // start.
    Zone(0, QStringLiteral("Air"), {5, 9, 12}, {9, 12});
    AMZoneEditor ed = Open(1);
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanMembers)), (QList<int>{9, 12}));
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanCandidates)), QList<int>{5});
    // A scan change not yet saved...
    Pick(ed, AMZoneEditor::ScanCandidates, 5);
    ed.scanIn();
    // A channel moved into the scan list goes to its end and is not sorted by number.
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanMembers)), (QList<int>{9, 12, 5}));
    // ...is undone by the next In of a member.
    Pick(ed, AMZoneEditor::Available, 20);
    ed.moveIn();
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanMembers)), (QList<int>{9, 12}));
    // Channel 5 is a candidate again because the scan pair was built anew from the stored scan
    // members 9 and 12; the new member 20 joins it there.
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanCandidates)), (QList<int>{5, 20}));
    // Out of a scan member takes it out of both scan lists.
    Pick(ed, AMZoneEditor::Members, 9);
    ed.moveOut();
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanMembers)), QList<int>{12});
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::ScanCandidates)), (QList<int>{5, 20}));
    // A channel taken out of the zone is appended to the available list. Sorted by number, 9 would
    // not come last, as channels up to 19 are still available.
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::Available)).last(), 9);
}

TEST_F(AMZoneEditorTest, ShowingCleansRepeatsEvenWhenCancelled) {
    AmChannels(4);
    // Channels 3 and 1 are each given twice. The first of each stays in its place, so 3, 1, 3, 2,
    // 1 becomes 3, 1, 2, stored as 2, 0, 1 with the freed slots set to -1.
    const AMZoneDatas& z = Zone(0, QStringLiteral("Air"), {3, 1, 3, 2, 1}, {3});
    AMZoneEditor ed = Open(1);
    EXPECT_EQ(MemberNumbers(ed.list(AMZoneEditor::Members)), (QList<int>{3, 1, 2}));
    // The repeats are gone from the working zone although nothing was saved; the scan
    // members are not part of the clean-up.
    EXPECT_EQ(z.count, 3);
    EXPECT_EQ((std::array<int16_t, 6>{z.CH_Index[0], z.CH_Index[1], z.CH_Index[2], z.CH_Index[3],
                                      z.CH_Index[4], z.CH_Index[5]}),
              (std::array<int16_t, 6>{2, 0, 1, -1, -1, -1}));
    EXPECT_EQ(z.count1, 1);
    EXPECT_EQ(z.ZoneName.text(), QStringLiteral("Air"));
}

TEST_F(AMZoneEditorTest, TheCurrentChannelFollowsTheMembers) {
    AmChannels(6);
    AMZoneDatas& z = Zone(0, QStringLiteral("Air"), {2, 4, 6});
    // The record names the current channel by its channel index, whereas chosen() gives a row
    // among the members: index 3 is channel 4, found in row 1 of 2, 4, 6.
    z.CurWorkCH = 3; // channel 4
    AMZoneEditor ed = Open(1);
    ASSERT_EQ(ed.chosen(), 1);
    Pick(ed, AMZoneEditor::Members, 4);
    ed.moveOut();
    EXPECT_EQ(ed.chosen(), 0) << "the chosen channel left: the first member";
    for (int n : {2, 6}) {
        Pick(ed, AMZoneEditor::Members, n);
        ed.moveOut();
    }
    EXPECT_EQ(ed.chosen(), -1);
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    // The save still closes normally when the zone is empty; it takes the zone out of use instead
    // of refusing.
    EXPECT_EQ(cp().AMZoneDatas[0].Valid, 0) << "no member left";
}

TEST_F(AMZoneEditorTest, SaveWritesTheZoneInTheOrderShown) {
    AmChannels(12);
    Zone(0, QStringLiteral("Air"), {5, 9, 12}, {12});
    AMZoneEditor ed = Open(1);
    Pick(ed, AMZoneEditor::Members, 12);
    // Moves channel 12 above 9, so the members read 5, 12, 9 and are stored as 4, 11, 8.
    ed.order(MemberEditor::MemberUp);
    Pick(ed, AMZoneEditor::ScanCandidates, 5);
    ed.scanIn();
    // Row 1 means channel 9 here, stored as 8 below. Had the choice followed the new member order,
    // row 1 would be channel 12 and the stored value 11.
    ed.choose(1); // the list keeps the order it was filled in: channel 9
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const AMZoneDatas& z = cp().AMZoneDatas[0];
    EXPECT_EQ(z.count, 3);
    EXPECT_EQ((std::array<int16_t, 4>{z.CH_Index[0], z.CH_Index[1], z.CH_Index[2], z.CH_Index[3]}),
              (std::array<int16_t, 4>{4, 11, 8, -1}));
    EXPECT_EQ(z.count1, 2);
    // The scan list has an order of its own: 12 was there first and 5 was added after it, giving
    // 11, 4.
    EXPECT_EQ(z.CH_Scan[0], 11);
    EXPECT_EQ(z.CH_Scan[1], 4);
    EXPECT_EQ(z.CH_Scan[2], -1);
    EXPECT_EQ(z.CurWorkCH, 8);
    EXPECT_EQ(z.ZoneName.raw().left(4), QStringLiteral("Air") + QChar(u'\0'));
}

TEST_F(AMZoneEditorTest, SaveRules) {
    struct Case {
        const char* what;
        QString name;
        SaveResult result;
        int valid; // -1 unchanged
    } cases[] = {
        {"new name", QStringLiteral("Mine"), SaveResult::Moved, 1},
        {"sixteen characters", QStringLiteral("0123456789abcdef"), SaveResult::Moved, 1},
        {"blanks only are no name", QStringLiteral("   "), SaveResult::Moved, 0},
        {"empty", QString(), SaveResult::Moved, 0},
        {"taken by another AM zone", QStringLiteral("Taken"), SaveResult::Refused, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh data, since a save in one case changes the zone that the
        // next one opens.
        ResetData();
        AmChannels(2);
        Zone(3, QStringLiteral("Taken"), {1});
        // A copy, not a reference, so that it still holds the old record after the save.
        const AMZoneDatas before = Zone(0, QStringLiteral("Old"), {2});
        AMZoneEditor ed = Open(1);
        ed.editName(c.name);
        EXPECT_EQ(ed.save(SaveAction::Next), c.result);
        const AMZoneDatas& z = cp().AMZoneDatas[0];
        // A refused save must leave three things alone: the stored record, the row shown and the
        // text typed.
        if (c.valid < 0) {
            EXPECT_EQ(messages(), QStringList{GetLanguageText("OTHER", 99000)});
            EXPECT_EQ(z, before);
            EXPECT_EQ(ed.row(), 1);
            EXPECT_EQ(ed.name(), c.name) << "the user's input stays";
            continue;
        }
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(z.Valid, c.valid);
        EXPECT_EQ(ed.row(), 2);
        if (c.valid == 1) {
            EXPECT_EQ(z.ZoneName.text(), c.name);
            // A shorter name ends in a NUL; sixteen characters leave no room for one.
            EXPECT_EQ(z.ZoneName.raw().contains(QChar(u'\0')), c.name.size() < 16);
        } else {
            // Freeing the zone only takes it out of use; the name typed is not written and "Old"
            // stays in the record.
            EXPECT_EQ(z.ZoneName, before.ZoneName);
        }
    }
}

TEST_F(AMZoneEditorTest, ANameIsCutToSixteenBytesWhileItIsTyped) {
    SetSystemCodePage("CP936");
    AMZoneEditor ed = Open(1);
    // Ten characters at two bytes each in this code page make 20 bytes; the limit of 16 leaves
    // eight.
    ed.editName(QString::fromUtf8("\u4e00\u4e8c\u4e09\u56db\u4e94\u516d\u4e03\u516b\u4e5d\u5341"));
    EXPECT_EQ(ed.name().size(), 8) << "eight double-byte characters";
    // The code page is set back so that the tests that follow do not run with it.
    SetSystemCodePage({});
}

TEST_F(AMZoneEditorTest, StoredCountsBeyondTheSlotsAreClamped) {
    AmChannels(40);
    struct Case {
        int16_t count;
        int shown;
    } cases[] = {{40, 32}, {-3, 0}, {32767, 32}};
    for (const Case& c : cases) {
        AMZoneDatas& z = cp().AMZoneDatas[0];
        // The data is not reset between cases, and the case with count -3 frees the zone, so it
        // must be put in use again here.
        z.Valid = 1;
        z.ZoneName.set(QStringLiteral("Air"));
        for (int k = 0; k < AmZoneMemberCount; ++k) {
            z.CH_Index[k] = int16_t(k);
            z.CH_Scan[k] = int16_t(k);
        }
        z.count = c.count;
        z.count1 = c.count;
        // No member has this index, so the editor falls back to the first member, or to -1 when
        // none is shown. Saving then stores 0, the index of that first member.
        z.CurWorkCH = -7;
        AMZoneEditor ed = Open(1);
        EXPECT_EQ(ed.list(AMZoneEditor::Members).size(), c.shown) << c.count;
        EXPECT_EQ(ed.list(AMZoneEditor::ScanMembers).size(), c.shown) << c.count;
        EXPECT_EQ(ed.chosen(), c.shown > 0 ? 0 : -1) << c.count;
        ed.save(SaveAction::Close);
        if (c.shown == 0) {
            EXPECT_EQ(cp().AMZoneDatas[0].Valid, 0) << "no member shown: the zone is freed";
            continue;
        }
        EXPECT_EQ(cp().AMZoneDatas[0].count, c.shown);
        EXPECT_EQ(cp().AMZoneDatas[0].count1, c.shown);
        EXPECT_EQ(cp().AMZoneDatas[0].CurWorkCH, 0);
    }
}

TEST_F(AMZoneEditorTest, TheAmWorkZoneFollowsAZoneThatLeavesUse) {
    AmChannels(2);
    Zone(2, QStringLiteral("A"), {1});
    Zone(7, QStringLiteral("B"), {2});
    // This value is a zone index: 7 is zone 8, opened below. Once the emptied name frees that
    // zone, the value moves to 2, the other zone set up here.
    cp().Optional_Ex.CurAmChan = 7;
    AMZoneEditor ed = Open(8);
    ed.editName(QString());
    ed.save(SaveAction::Close);
    EXPECT_EQ(cp().Optional_Ex.CurAmChan, 2);
}

} // namespace
} // namespace hrx
