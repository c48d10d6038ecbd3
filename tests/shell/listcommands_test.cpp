// The list edit commands and grid keys: what the menu offers per view and row, and what the
// commands do to the lists, their references and the grid's rows.

#include "viewsfixture.h"

#include "core/lists/views.h"
#include "shell/listcommands.h"
#include "shell/viewtable.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Both helpers act on the fixture's codeplug and take the row count from ViewGridRowCount for the
// same view and page, so a test names just the command, the view and the row. Grid rows count from
// 1 and records from 0: on page 0, row 5 is record 4.
class ViewsListCommands : public ViewsFixture {
protected:
    static ListCommandResult Run(ListCommand command, int view, int row, int page = 0) {
        return RunListCommand(cp(), command, view, row, page, ViewGridRowCount(view, page));
    }
    // The key helper works on page 0; `allChannels` tells the command that the grid's selection
    // covers the whole channel list.
    static ListCommandResult Key(GridKey key, int view, int row, bool allChannels = false) {
        return RunGridKey(cp(), key, view, row, 0, ViewGridRowCount(view, 0), allChannels);
    }
};

// copy, cut, paste, insert, delete, up, down
ListEditMenuState M(const char* flags) {
    // Positions 0 to 6 are read without a length check, so a flag string must have seven
    // characters. "x.xx..." means copy, paste and insert.
    const auto on = [&](int i) { return flags[i] == 'x'; };
    return {on(0), on(1), on(2), on(3), on(4), on(5), on(6)};
}

TEST_F(ViewsListCommands, MenuItemsPerViewAndRow) {
    struct Case {
        const char* what;
        View view;
        int row, page;
        // Runs after ResetLists, so a case with an empty setup sees the lists just as that reset
        // leaves them.
        std::function<void()> setup;
        ListEditMenuState expected; // copy cut paste insert delete up down
    };
    const auto none = [] {};
    const Case cases[] = {
        {"channel not in use", View::Channels, 5, 0, none, M("x.xx...")},
        {"channel in use", View::Channels, 5, 0, [] { Channel(4, u"C"_s); }, M("xxxxxxx")},
        {"channel 4000", View::Channels, 4000, 0, [] { Channel(3999, u"C"_s); }, M("xxx.xx.")},
        {"VFO A", View::Channels, 4001, 0, none, M("x......")},
        {"radio ID in use", View::RadioIds, 1, 0, [] { cp().SelfCodeData[0].Valid = 1; },
         M("....x.x")},
        {"radio ID not in use", View::RadioIds, 1, 0, none, M(".......")},
        {"zone not in use", View::Zones, 1, 0, none, M("x.x....")},
        {"communication unit in use", View::Units, 1, 0,
         [] { cp().CommunicationUnit[0].Valid = 1; }, M("....x..")},
        {"contact in use", View::Contacts, 1, 0,
         [] {
             // The last argument makes record 1 a group call. Row 1 can be cut and deleted because
             // a group call remains without it; only Move up is off, as nothing lies above row 1.
             Contact(0, u"P"_s, 0);
             Contact(1, u"G"_s, 1);
         },
         M("xxxxx.x")},
        {"the last group call", View::Contacts, 2, 0,
         [] {
             // The same two records seen from row 2: this is now the sole group call, so Cut and
             // Delete go while both moves stay.
             Contact(0, u"P"_s, 0);
             Contact(1, u"G"_s, 1);
         },
         M("x.xx.xx")},
        {"roaming zone in use", View::RoamZones, 1, 0, [] { cp().RomaZoneList[0].Valid = 1; },
         M("....x..")},
        {"zone switch", View::ZoneSwitches, 1, 0, none, M("xxx.x..")},
        {"ARC4 key without number", View::Arc4Keys, 1, 0, [] { cp().ARC4s[0] = ARC4s{}; },
         M("x.x....")},
        {"FM channel in use", View::FmChannels, 3, 0, [] { cp().Fmdata[2].Valid = 1; },
         M("xxx.xxx")},
        {"FM VFO", View::FmChannels, 101, 0, [] { cp().Fmdata[100].Valid = 1; }, M("x......")},
        {"MDC contact not in use", View::MdcContacts, 1, 0, [] { cp().Mdc_Contacts[0].Valid = 0; },
         M("xxx....")},
        {"received contact on the page", View::RxContacts, 1, 2,
         [] { cp().RxContacts[2 * ListPageRows].Valid = 1; }, M("....x..")},
        {"received contact, page 0 record used but page 2 shown", View::RxContacts, 1, 2,
         [] {
             // Row 1 of page 2 is record 2 * ListPageRows, not record 0. A menu that ignored the
             // page would find record 0 in use and offer Delete.
             cp().RxContacts[0].Valid = 1;
             cp().RxContacts[2 * ListPageRows].Valid = 0;
         },
         M(".......")},
        {"auto-repeater offset 0", View::RepeaterOffsets, 1, 0, [] { cp().AutoRepFreqs[0] = 0.0; },
         M("xxx.x..")},
        {"auto-repeater offset below 0", View::RepeaterOffsets, 1, 0,
         [] { cp().AutoRepFreqs[0] = -1.0; }, M("x.x....")},
        {"roaming channel", View::RoamChannels, 1, 0, [] { cp().Wander_Channel[0].Valid = 1; },
         M("xxx.x.x")},
        {"NXDN contact not in use", View::NxdnContacts, 1, 0, none, M("x.xx...")},
        {"NXDN received contact on page 3", View::NxdnRxContacts, 6000, 3,
         [] { cp().PrivateRxContacts[65999].Valid = 1; }, M("xxxxxx.")},
        {"white list", View::RxBlackList, 1, 0, none, M("xxx.x..")},
    };
    // Each case starts from reset lists, so records marked by one setup cannot reach the next. The
    // whole state is compared at once: an item offered too many fails just as a missing one does.
    for (const Case& c : cases) {
        ResetLists(cp());
        c.setup();
        EXPECT_EQ(UpdateListEditMenu(cp(), ViewNumber(c.view), c.row, c.page), c.expected)
            << c.what;
    }
}

// Move up and down are offered only where the list layer exchanges two records and one of
// them is in use: no move past a VFO (it must stay in use at its place), none on empty rows.
TEST_F(ViewsListCommands, MovesAreOfferedOnlyWhereSomethingMoves) {
    struct Case {
        const char* what;
        View view;
        int row;
        std::function<void()> setup;
        bool up, down;
    };
    const auto none = [] {};
    // In the case below a used row, Move up exchanges records 1 and 0, of which record 0 is in
    // use, while Move down would exchange the empty records 1 and 2. In the AM case at row 256,
    // record 255 is in use, yet Move down stays off because row 257 is the VFO.
    const Case cases[] = {
        {"empty SMS list", View::Messages, 5, none, false, false},
        {"empty roaming channels", View::RoamChannels, 2, none, false, false},
        {"empty row below a used one", View::Messages, 2, [] { cp().SMSData[0].Valid = 1; }, true,
         false},
        {"VFO B", View::Channels, 4002, [] { Channel(3999, u"C"_s); }, false, false},
        {"AM row above the VFO", View::AmChannels, 256, [] { cp().Amdata[255].Valid = 1; }, true,
         false},
        {"AM VFO", View::AmChannels, 257, [] { cp().Amdata[255].Valid = 1; }, false, false},
        {"FM row above the VFO", View::FmChannels, 100, [] { cp().Fmdata[99].Valid = 1; }, true,
         false},
    };
    for (const Case& c : cases) {
        ResetLists(cp());
        // These three lists are emptied on top of the reset, VFO records included, so that what
        // the setup marks is all that is in use in them. A record left in use beside the tested
        // row would turn a move on.
        for (auto& w : cp().Wander_Channel)
            w.Valid = 0;
        for (auto& a : cp().Amdata)
            a.Valid = 0;
        for (auto& f : cp().Fmdata)
            f.Valid = 0;
        c.setup();
        const ListEditMenuState m = UpdateListEditMenu(cp(), ViewNumber(c.view), c.row, 0);
        EXPECT_EQ(m.moveUp, c.up) << c.what;
        EXPECT_EQ(m.moveDown, c.down) << c.what;
        // Whatever is offered does something.
        for (const auto& [on, command] :
             {std::pair{m.moveUp, ListCommand::MoveUp}, {m.moveDown, ListCommand::MoveDown}})
            if (on) {
                // Comes after both menu checks because the command changes the lists from which
                // the menu state was worked out.
                EXPECT_TRUE(Run(command, ViewNumber(c.view), c.row).changed) << c.what;
            }
    }
}

// Row 2 is record 1, so Move up exchanges records 1 and 0. Whoever refers to a channel does so by
// record index, and each such index has to follow the channel to its new place.
TEST_F(ViewsListCommands, MoveUpOnTheChannelsExchangesRecordsAndReferences) {
    Channel(0, u"One"_s);
    Channel(1, u"Two"_s);
    zones& z = cp().zones[0];
    z.Valid = 1;
    z.CH_Count = 1;
    // Both zone fields hold the record index 1, channel Two. After the move they must read 0, or
    // the zone would silently switch to channel One.
    z.CH_Index[0] = 1;
    z.CurWorkCH = 1;

    const ListCommandResult r = Run(ListCommand::MoveUp, ViewNumber(View::Channels), 2);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(cp().ChannelData[0].Name.text(), u"Two"_s);
    EXPECT_EQ(cp().ChannelData[1].Name.text(), u"One"_s);
    // The ID belongs to the place, not to the moved record: it is the index plus 1 before and
    // after the exchange.
    EXPECT_EQ(cp().ChannelData[0].ID, 1);
    EXPECT_EQ(cp().ChannelData[1].ID, 2);
    EXPECT_EQ(z.CH_Index[0], 0) << "the zone still names channel Two";
    EXPECT_EQ(z.CurWorkCH, 0);
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 2);
    EXPECT_EQ(r.currentRow, 2) << "the channel view keeps its row";
    EXPECT_TRUE(r.selectRow);

    // The two ends of the list: row 1 has nothing above it, and below row 4000 comes VFO A in row
    // 4001, which takes no part in moves.
    EXPECT_FALSE(Run(ListCommand::MoveUp, ViewNumber(View::Channels), 1).changed);
    EXPECT_FALSE(Run(ListCommand::MoveDown, ViewNumber(View::Channels), 4000).changed);
}

TEST_F(ViewsListCommands, MovesOnOtherViewsCarryTheCurrentRow) {
    cp().SMSData[0].Valid = 1;
    cp().SMSData[0].Code = 42;
    int row = 1;
    // Each step starts from the row the previous one returned. Were row 1 used again, the second
    // step would exchange the same two records back. Three steps carry code 42 from record 0 to
    // record 3, where the ID is 4.
    for (int step = 0; step < 3; ++step) {
        const ListCommandResult r = Run(ListCommand::MoveDown, ViewNumber(View::Messages), row);
        ASSERT_TRUE(r.changed);
        EXPECT_EQ(r.currentRow, row + 1);
        row = r.currentRow;
    }
    EXPECT_EQ(cp().SMSData[3].Code, 42);
    EXPECT_EQ(cp().SMSData[3].ID, 4);
    EXPECT_FALSE(Run(ListCommand::MoveDown, ViewNumber(View::Messages), 100).changed)
        << "the last row";
}

// The key exchanges the records and repairs the references as the menu command does, but it
// reports the row it was given and asks for no selection. The menu command on the messages returns
// the new row instead.
TEST_F(ViewsListCommands, MoveKeysRepairReferencesButKeepTheCurrentRow) {
    Contact(0, u"Ann"_s);
    Contact(1, u"Bob"_s);
    // Call_ID is the index of a contact, so 1 stands for Bob in row 2 and has to become 0 once Bob
    // is in row 1.
    Channel(0, u"C"_s).Call_ID = 1;
    const ListCommandResult r = Key(GridKey::MoveUp, ViewNumber(View::Contacts), 2);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(cp().Contacts[0].Name.text(), u"Bob"_s);
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 0) << "the channel still calls Bob";
    EXPECT_EQ(r.currentRow, 2);
    EXPECT_FALSE(r.selectRow);
}

// Insert shifts the records from the given row down by one and leaves that row unused, as the
// clipboard holds nothing to fill it. The list has a fixed length, so the record in the last place
// drops out.
TEST_F(ViewsListCommands, InsertOnChannelOneWithAnEmptyClipboard) {
    Channel(0, u"First"_s);
    Channel(3999, u"Last"_s);
    const ListCommandResult r = Run(ListCommand::Insert, ViewNumber(View::Channels), 1);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(cp().ChannelData[0].Valid, 0);
    EXPECT_EQ(cp().ChannelData[1].Name.text(), u"First"_s);
    // The shifted channel takes the ID of its new place: record 1 has ID 2.
    EXPECT_EQ(cp().ChannelData[1].ID, 2);
    for (int p = 0; p < ChannelCount; ++p)
        EXPECT_NE(cp().ChannelData[p].Name.text(), u"Last"_s) << p;
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 4002) << "the VFO rows are redrawn too";
}

TEST_F(ViewsListCommands, InsertOnlyWhereTheListCanMakeRoom) {
    Channel(3999, u"Last"_s);
    // Row 4000 is the last channel, so no place below could take the shifted record, and row 4001
    // is a VFO.
    EXPECT_FALSE(Run(ListCommand::Insert, ViewNumber(View::Channels), 4000).changed);
    EXPECT_FALSE(Run(ListCommand::Insert, ViewNumber(View::Channels), 4001).changed);
    EXPECT_FALSE(Run(ListCommand::Insert, ViewNumber(View::Zones), 1).changed);
    EXPECT_FALSE(Run(ListCommand::Insert, ViewNumber(View::NxdnContacts), 1).changed);
    EXPECT_FALSE(Key(GridKey::Insert, ViewNumber(View::Contacts), 1).changed)
        << "the key is the channel view's only";
    // The same view and row that refused the key accept the menu command. Ann moves from record 0
    // to record 1, and the check on channel 3999 shows that no channel was shifted by this or by
    // the refused calls.
    Contact(0, u"Ann"_s, 1);
    EXPECT_TRUE(Run(ListCommand::Insert, ViewNumber(View::Contacts), 1).changed);
    EXPECT_EQ(cp().Contacts[1].Name.text(), u"Ann"_s);
    EXPECT_EQ(cp().ChannelData[3999].Name.text(), u"Last"_s);
}

// A cut has to take the channel out of the zone as well: the member count drops from 1 to 0, and
// the result names the zone view among those to redraw.
TEST_F(ViewsListCommands, CutAndPasteRepairReferencesAndKeepNamesUnique) {
    Channel(0, u"Base"_s);
    zones& z = cp().zones[0];
    z.Valid = 1;
    z.CH_Count = 1;
    z.CH_Index[0] = 0;

    const ListCommandResult cut = Run(ListCommand::Cut, ViewNumber(View::Channels), 1);
    EXPECT_TRUE(cut.changed);
    EXPECT_EQ(cut.firstRow, 1);
    EXPECT_TRUE(cut.views.has(View::Zones)) << "the zone view shows the removed member";
    EXPECT_EQ(cp().ChannelData[0].Valid, 0);
    EXPECT_EQ(z.CH_Count, 0);

    // One clipboard is pasted twice. The cut has freed the name, so the first paste keeps "Base";
    // by the second the name is taken again, and record 5 must come out with another one.
    EXPECT_TRUE(Run(ListCommand::Paste, ViewNumber(View::Channels), 5).changed);
    EXPECT_TRUE(Run(ListCommand::Paste, ViewNumber(View::Channels), 6).changed);
    EXPECT_EQ(cp().ChannelData[4].Name.text(), u"Base"_s);
    EXPECT_NE(cp().ChannelData[5].Name.text(), u"Base"_s);
    EXPECT_EQ(cp().ChannelData[5].ID, 6);
}

TEST_F(ViewsListCommands, DeleteKeys) {
    // A step of 997 fills records 0, 997, 1994, 2991 and 3988, so there are channels in use across
    // the list, and record 997 can show that the first Delete stops at its own row.
    for (int p = 0; p < ChannelCount; p += 997)
        Channel(p, u"C%1"_s.arg(p));
    // Delete on one row with the selection not over all channels.
    EXPECT_TRUE(Key(GridKey::Delete, ViewNumber(View::Channels), 1).changed);
    EXPECT_EQ(cp().ChannelData[0].Valid, 0);
    EXPECT_EQ(cp().ChannelData[997].Valid, 1);
    // Ctrl+A, then Delete empties every channel and leaves the VFOs.
    const ListCommandResult all = Key(GridKey::SelectAll, ViewNumber(View::Channels), 17);
    EXPECT_TRUE(all.selectChannels);
    EXPECT_EQ(all.currentRow, 1);
    const ListCommandResult r = Key(GridKey::Delete, ViewNumber(View::Channels), 1, true);
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 4000);
    // ASSERT ends the test at the first channel still in use, instead of listing up to 4000
    // failures.
    for (int p = 0; p < ChannelCount; ++p)
        ASSERT_EQ(cp().ChannelData[p].Valid, 0) << p;
    EXPECT_EQ(cp().ChannelData[VfoA].Valid, 1);
    EXPECT_EQ(cp().ChannelData[VfoB].Valid, 1);
    // Select all is turned down on row 4000 and on views other than the channels.
    EXPECT_FALSE(Key(GridKey::SelectAll, ViewNumber(View::Channels), 4000).selectChannels);
    EXPECT_FALSE(Key(GridKey::SelectAll, ViewNumber(View::Contacts), 1).selectChannels);
}

// A sole group call survives both ways of removing it. The key must report no change; Cut is
// judged by the record alone.
TEST_F(ViewsListCommands, TheLastGroupCallStays) {
    Contact(0, u"G"_s, 1);
    EXPECT_FALSE(Key(GridKey::Delete, ViewNumber(View::Contacts), 1).changed);
    Run(ListCommand::Cut, ViewNumber(View::Contacts), 1);
    EXPECT_EQ(cp().Contacts[0].Valid, 1);
}

TEST_F(ViewsListCommands, KeysOfTheGrid) {
    struct Case {
        QChar letter;
        bool isDelete;
        KeyModifiers mods;
        GridKey key;
    };
    // The three values are shift, ctrl and alt, in that order.
    const KeyModifiers none, ctrl{false, true, false}, shift{true, false, false},
        alt{false, false, true}, ctrlShift{true, true, false};
    // Delete works alone and with Shift, Alt or Ctrl+Shift, but not with Ctrl alone. Letters match
    // in either case and need Ctrl without Shift, so Ctrl+Shift+C gives no key.
    const Case cases[] = {
        {{}, true, none, GridKey::Delete},      {{}, true, shift, GridKey::Delete},
        {{}, true, alt, GridKey::Delete},       {{}, true, ctrl, GridKey::None},
        {{}, true, ctrlShift, GridKey::Delete}, {u'C', false, ctrl, GridKey::Copy},
        {u'v', false, ctrl, GridKey::Paste},    {u'X', false, ctrl, GridKey::Cut},
        {u'I', false, ctrl, GridKey::Insert},   {u'A', false, ctrl, GridKey::SelectAll},
        {u'U', false, ctrl, GridKey::MoveUp},   {u'D', false, ctrl, GridKey::MoveDown},
        {u'C', false, none, GridKey::None},     {u'C', false, ctrlShift, GridKey::None},
        {u'Q', false, ctrl, GridKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridKeyOf(c.letter, c.isDelete, c.mods), c.key)
            << QString(c.letter).toStdString() << c.isDelete << c.mods.shift << c.mods.ctrl
            << c.mods.alt;
}

// The expected tops fit current - (visible - 1) / 2 in whole numbers, held between 1 and rows -
// visible + 1. For row 100 with 20 visible that is 100 - 9 = 91; for row 4002 it would be 3993,
// held at 4002 - 20 + 1 = 3983; for row 5 with 21 visible it would be -5, held at 1.
TEST_F(ViewsListCommands, ScrollingPutsTheRowInTheMiddle) {
    struct Case {
        int current, visible, rows, top;
    };
    const Case cases[] = {
        {100, 20, 4002, 91},    {1, 20, 4002, 1}, {4002, 20, 4002, 3983},
        {3995, 20, 4002, 3983}, {5, 21, 250, 1},  {10, 1, 250, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTopRow(c.current, c.visible, c.rows), c.top) << c.current;
}

} // namespace
} // namespace hrx::test
