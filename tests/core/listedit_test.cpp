/*
 * Exercises the list operations copy, cut, paste, delete, insert and move on one codeplug in
 * memory, reading the records and the clipboard flags directly afterwards. Rows passed to the
 * operations count from 1 within a page, while the arrays count from 0, so row 5 on page 0 is
 * position 4. The tests build a few records with the fixture's helpers, run an operation, then
 * check the record, the references to it in other lists, and the rows reported in ListEditResult.
 * Clipboard contents carry over between calls within a test, so the order of the copies matters.
 */
#include "core/lists/listedit.h"
#include "core/lists/views.h"

#include "listfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ListFixture;
using V = std::vector<int>;

namespace {

class ListEditTest : public ListFixture {};

// A pasted channel takes the lowest CH number that no channel in use has as its name, whatever the
// source was called and whatever row it lands on.
TEST_F(ListEditTest, CopyPasteNamesTheCopyAnew) {
    struct Case {
        std::vector<int> alsoUsed; // channels named CH-n at position n - 1
        QString expected;
    };
    // CH-5 is the source in each case. With nothing else in use the copy becomes CH-1; with
    // position 0 in use CH-1 is taken and it becomes CH-2; with positions 0 and 1 in use it
    // becomes CH-3.
    const Case cases[] = {{{}, u"CH-1"_s}, {{0}, u"CH-2"_s}, {{0, 1}, u"CH-3"_s}};
    for (const Case& c : cases) {
        // gtest runs SetUp once per test, not once per loop pass. Without this call, channels
        // built for one case would still hold their names in the next.
        SetUp();
        for (int p : c.alsoUsed)
            Channel(p);
        Channel(4); // CH-5
        ListCopy(cp(), ViewNumber(View::Channels), 5, 0);
        const ListEditResult r = ListPaste(cp(), ViewNumber(View::Channels), 10, 0);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.firstRow, 10);
        EXPECT_EQ(r.lastRow, 10);
        EXPECT_EQ(cp().ChannelData[9].Name.text(), c.expected);
        EXPECT_EQ(cp().ChannelData[9].ID, 10);
        EXPECT_EQ(cp().ChannelData[9].Valid, 1);
    }
}

// A cut clears the Valid flag and drops the channel from the zones that list it, but leaves the
// record's text in place.
TEST_F(ListEditTest, CutThenPasteMovesAChannel) {
    Channel(4);
    Channel(6);
    Zone(0, {4, 6});
    // Row 5 is position 4, so the zone's members {4, 6} close up to {6}. The result also names the
    // Zones view, because that list changed along with the channels.
    const ListEditResult cut = ListCut(cp(), ViewNumber(View::Channels), 5, 0);
    EXPECT_TRUE(cut.ok);
    EXPECT_TRUE(cut.views.has(View::Zones));
    EXPECT_EQ(cp().ChannelData[4].Valid, 0);
    EXPECT_EQ(cp().ChannelData[4].Name.text(), u"CH-5"_s) << "a cut record keeps its name";
    EXPECT_EQ(First(cp().zones[0].CH_Index, cp().zones[0].CH_Count), V{6});

    // Position 4 still holds the text CH-5 but is out of use, so the name does not count as taken
    // and the pasted channel can keep it.
    EXPECT_TRUE(ListPaste(cp(), ViewNumber(View::Channels), 12, 0).ok);
    EXPECT_EQ(cp().ChannelData[11].Name.text(), u"CH-5"_s) << "the name is free again";
    EXPECT_EQ(cp().ChannelData[11].ID, 12);
    EXPECT_EQ(cp().ChannelData[11].Valid, 1);
}

// The source has code 1000 from the builder, so a 7 in the pasted record can come from nowhere but
// the target row. The name is made new as for channels: Contact 1 is in use, so the copy is
// Contact 2.
TEST_F(ListEditTest, PastedContactTakesTheRowAsCode) {
    Contact(0, 0);
    ListCopy(cp(), ViewNumber(View::Contacts), 1, 0);
    EXPECT_TRUE(ListPaste(cp(), ViewNumber(View::Contacts), 7, 0).ok);
    const Contacts& c = cp().Contacts[6];
    EXPECT_EQ(c.Code, 7);
    EXPECT_EQ(c.ID, 7);
    EXPECT_EQ(c.Name.text(), u"Contact 2"_s);
}

// A paste can be refused for different reasons: nothing was copied in that view, or the view gives
// it nothing it accepts. In both cases the call reports it through ok.
TEST_F(ListEditTest, PasteRefusals) {
    Channel(0);
    // SetUp has just emptied the clipboards, so the channel in use at row 1 plays no part here.
    EXPECT_FALSE(ListPaste(cp(), ViewNumber(View::Channels), 3, 0).ok) << "empty clipboard";
    EXPECT_EQ(cp().ChannelData[2].Valid, 0);
    for (View view :
         {View::RadioIds, View::Units, View::RxContacts, View::EncryptionCodes, View::AmZones}) {
        ListCopy(cp(), ViewNumber(view), 1, 0);
        EXPECT_FALSE(ListPaste(cp(), ViewNumber(view), 2, 0).ok) << ViewNumber(view);
    }
    // These two views refuse the copy itself and leave their flag at 0. For received contacts the
    // flag does become -1, the value that marks a view as copied from, yet the paste in the loop
    // above is still refused.
    EXPECT_FALSE(ListCopy(cp(), ViewNumber(View::EncryptionCodes), 1, 0).ok);
    EXPECT_FALSE(ListCopy(cp(), ViewNumber(View::AmZones), 1, 0).ok);
    EXPECT_EQ(Clipboard().ClipboardUsed[ViewNumber(View::EncryptionCodes)], 0);
    EXPECT_EQ(Clipboard().ClipboardUsed[ViewNumber(View::AmZones)], 0);
    EXPECT_EQ(Clipboard().ClipboardUsed[ViewNumber(View::RxContacts)], -1)
        << "received contacts can be copied";
}

// VFO records sit in the same arrays as the ordinary records, right after them, so delete, cut and
// paste must each guard their rows.
TEST_F(ListEditTest, VfoRecordsAreNeverTakenOutOfUse) {
    struct Case {
        View view;
        int row;
        std::function<int()> valid;
    };
    // The ordinary rows end at 4000 for channels, 100 for FM and 256 for AM, which makes 4001,
    // 4002, 101 and 257 the VFO rows. The lambdas read the flag when called, so they see the state
    // after each operation.
    const Case cases[] = {
        {View::Channels, 4001, [] { return int(cp().ChannelData[VfoA].Valid); }},
        {View::Channels, 4002, [] { return int(cp().ChannelData[VfoB].Valid); }},
        {View::FmChannels, 101, [] { return int(cp().Fmdata[FmVfo].Valid); }},
        {View::AmChannels, 257, [] { return int(cp().Amdata[AmVfo].Valid); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ListDelete(cp(), ViewNumber(c.view), c.row, 0).ok) << ViewNumber(c.view);
        EXPECT_EQ(c.valid(), 1) << ViewNumber(c.view);
        EXPECT_FALSE(ListCut(cp(), ViewNumber(c.view), c.row, 0).ok) << ViewNumber(c.view);
        EXPECT_EQ(c.valid(), 1) << ViewNumber(c.view);
        // The cut reports failure and the VFO stays in use, but its copying half has already run.
        // The next copy therefore has to replace that clipboard entry with the unused record of
        // row 1.
        EXPECT_EQ(Clipboard().ClipboardUsed[ViewNumber(c.view)], -1) << "a VFO cut still copies";
        // A record not in use is not pasted over a VFO.
        ListCopy(cp(), ViewNumber(c.view), 1, 0);
        EXPECT_FALSE(ListPaste(cp(), ViewNumber(c.view), c.row, 0).ok) << ViewNumber(c.view);
        EXPECT_EQ(c.valid(), 1) << ViewNumber(c.view);
    }
}

// A channel in use may be pasted over a VFO: its settings such as the frequency arrive, while the
// VFO's own name and its number 4001 stay.
TEST_F(ListEditTest, PasteOnVfoKeepsItsName) {
    Channel(0).RX_Fre = 145.5;
    ListCopy(cp(), ViewNumber(View::Channels), 1, 0);
    EXPECT_TRUE(ListPaste(cp(), ViewNumber(View::Channels), 4001, 0).ok);
    const ChannelData& vfo = cp().ChannelData[VfoA];
    EXPECT_EQ(vfo.Name.text(), u"VFO A"_s);
    EXPECT_EQ(vfo.RX_Fre, 145.5);
    EXPECT_EQ(vfo.ID, 4001);
}

// At least one contact with call type 1 must remain in use, so the last one cannot be cut or
// deleted.
TEST_F(ListEditTest, LastGroupCallContactStays) {
    Contact(3, 1);
    Contact(5, 0);
    struct Case {
        int index;
        bool last;
    };
    // Position 3 is the one contact of type 1. Position 5 has type 0, position 4 is not in use and
    // -1 lies outside the list, so all three give false.
    for (const Case& c : {Case{3, true}, Case{5, false}, Case{4, false}, Case{-1, false}})
        EXPECT_EQ(IsLastGroupCallContact(cp(), c.index), c.last) << c.index;

    // Unlike a cut on a VFO, this one reports success: the contact is copied and merely stays in
    // use. The delete below has nothing else to do and reports failure.
    EXPECT_TRUE(ListCut(cp(), ViewNumber(View::Contacts), 4, 0).ok);
    EXPECT_EQ(Clipboard().ClipboardUsed[ViewNumber(View::Contacts)], -1);
    EXPECT_EQ(cp().Contacts[3].Valid, 1);
    EXPECT_FALSE(ListDelete(cp(), ViewNumber(View::Contacts), 4, 0).ok);
    EXPECT_EQ(cp().Contacts[3].Valid, 1);

    // A second contact of type 1 lifts the protection from position 3, and the same delete now
    // goes through.
    Contact(8, 1);
    EXPECT_FALSE(IsLastGroupCallContact(cp(), 3));
    EXPECT_TRUE(ListDelete(cp(), ViewNumber(View::Contacts), 4, 0).ok);
    EXPECT_EQ(cp().Contacts[3].Valid, 0);
}

// A cut zone loses just its Valid flag, so its name and member count survive. A deleted zone is
// emptied as well, and for AM zones that covers both count fields.
TEST_F(ListEditTest, DeleteEmptiesZonesCutKeepsThem) {
    Channel(1);
    Zone(0, {1});
    Zone(1, {1});
    ListCut(cp(), ViewNumber(View::Zones), 1, 0);
    EXPECT_EQ(cp().zones[0].Valid, 0);
    EXPECT_EQ(cp().zones[0].ZoneName.text(), u"Zone 1"_s);
    EXPECT_EQ(cp().zones[0].CH_Count, 1);
    ListDelete(cp(), ViewNumber(View::Zones), 2, 0);
    EXPECT_EQ(cp().zones[1].Valid, 0);
    EXPECT_TRUE(cp().zones[1].ZoneName.text().isEmpty());
    EXPECT_EQ(cp().zones[1].CH_Count, 0);

    AMZoneDatas& am = cp().AMZoneDatas[0];
    am.Valid = 1;
    am.ZoneName.set(u"Air"_s);
    am.count = am.count1 = 2;
    ListCut(cp(), ViewNumber(View::AmZones), 1, 0);
    EXPECT_EQ(am.Valid, 1) << "AM zones have no cut";
    ListDelete(cp(), ViewNumber(View::AmZones), 1, 0);
    EXPECT_EQ(am.Valid, 0);
    EXPECT_TRUE(am.ZoneName.text().isEmpty());
    EXPECT_EQ(am.count, 0);
    EXPECT_EQ(am.count1, 0);
}

// The lists mark a record as used in different ways: by Valid, OnOff, a key_id above 0 or a
// frequency other than 0.0. Delete has to clear whichever mark its list uses.
TEST_F(ListEditTest, DeleteTakesEachListsRecordOutOfUse) {
    struct Case {
        View view;
        std::function<void()> use;
        std::function<bool()> used; // record at row 3 (page 0)
    };
    Codeplug& c = cp();
    // Each entry pairs a lambda that puts position 2 in use with one that reads the same mark
    // back, so a new list needs just its view and these two.
    const Case cases[] = {
        {View::Units, [&] { c.CommunicationUnit[2].Valid = 1; },
         [&] { return c.CommunicationUnit[2].Valid > 0; }},
        {View::RoamZones, [&] { c.RomaZoneList[2].Valid = 1; },
         [&] { return c.RomaZoneList[2].Valid > 0; }},
        {View::ZoneSwitches, [&] { c.STR_ZONE_BARS[2].OnOff = 1; },
         [&] { return c.STR_ZONE_BARS[2].OnOff > 0; }},
        {View::Arc4Keys, [&] { c.ARC4s[2].key_id = 4; }, [&] { return c.ARC4s[2].key_id > 0; }},
        {View::NxdnCodes, [&] { c.NXDN_EMG_Codes.Codes[2].Valid = 1; },
         [&] { return c.NXDN_EMG_Codes.Codes[2].Valid > 0; }},
        {View::NxdnStatus, [&] { c.nxdnStatus[2].Valid = 1; },
         [&] { return c.nxdnStatus[2].Valid > 0; }},
        {View::Messages, [&] { c.SMSData[2].Valid = 1; }, [&] { return c.SMSData[2].Valid > 0; }},
        {View::MdcContacts, [&] { c.Mdc_Contacts[2].Valid = 1; },
         [&] { return c.Mdc_Contacts[2].Valid > 0; }},
        {View::Keys256, [&] { c.EMG_Code32s[2].key_id = 9; },
         [&] { return c.EMG_Code32s[2].key_id > 0; }},
        {View::RepeaterOffsets, [&] { c.AutoRepFreqs[2] = 0.6; },
         [&] { return c.AutoRepFreqs[2] != 0.0; }},
        {View::NxdnGroupLists, [&] { c.NxdnGCall_List[2].Valid = 1; },
         [&] { return c.NxdnGCall_List[2].Valid > 0; }},
        {View::NxdnContacts, [&] { c.PrivateContacts[2].Valid = 1; },
         [&] { return c.PrivateContacts[2].Valid > 0; }},
        {View::NxdnRxContacts, [&] { c.PrivateRxContacts[2].Valid = 1; },
         [&] { return c.PrivateRxContacts[2].Valid > 0; }},
        {View::BlackList, [&] { c.Relay_Black_contact[2].Valid = 1; },
         [&] { return c.Relay_Black_contact[2].Valid > 0; }},
        {View::RxBlackList, [&] { c.Relay_Black_Rxcontact[2].Valid = 1; },
         [&] { return c.Relay_Black_Rxcontact[2].Valid > 0; }},
    };
    for (const Case& k : cases) {
        k.use();
        EXPECT_TRUE(ListDelete(c, ViewNumber(k.view), 3, 0).ok) << ViewNumber(k.view);
        EXPECT_FALSE(k.used()) << ViewNumber(k.view);
    }
}

// A page holds 20000 rows, so the position is page * 20000 + row - 1: page 2, row 5 gives 40000 +
// 4 = 40004.
TEST_F(ListEditTest, PagedViewsWorkOnTheirPage) {
    // Record 40004 is row 5 of page 2 in both paged views.
    cp().RxContacts[40004].Valid = 1;
    ListDelete(cp(), ViewNumber(View::RxContacts), 5, 2);
    EXPECT_EQ(cp().RxContacts[40004].Valid, 0);
    // The fixture's reset skips the received contacts, so a test that writes to them must put the
    // record back itself or later tests would see it.
    cp().RxContacts[40004] = {};

    cp().PrivateContacts[0].Valid = 1;
    cp().PrivateContacts[0].name.set(u"N22"_s);
    ListCopy(cp(), ViewNumber(View::NxdnContacts), 1, 0);
    // The two NXDN contact views share the copied record but have a flag each, and paste looks at
    // the flag of its own view. The copy from the other view is thus not enough.
    EXPECT_FALSE(ListPaste(cp(), ViewNumber(View::NxdnRxContacts), 5, 2).ok)
        << "view 24 itself was never copied from";
    // This copy is made to set the target view's flag; the record it takes is an unused one. The
    // next copy overwrites the shared record with N22, so the two must stay in this order.
    ListCopy(cp(), ViewNumber(View::NxdnRxContacts), 1, 0);
    ListCopy(cp(), ViewNumber(View::NxdnContacts), 1,
             0); // the latest NXDN contact copied in either view is pasted
    EXPECT_TRUE(ListPaste(cp(), ViewNumber(View::NxdnRxContacts), 5, 2).ok);
    const PrivateContacts& pasted = cp().PrivateRxContacts[40004];
    EXPECT_EQ(pasted.name.text(), u"N22"_s);
    EXPECT_EQ(pasted.ID, 40005);
    EXPECT_EQ(pasted.Valid, 1);
}

// The black list views share their copied entry as the NXDN contact views do, so both must be
// copied from before the paste. The pasted entry keeps code 77 and takes just its ID from the row.
TEST_F(ListEditTest, ClearClipboardsEmptiesEveryView) {
    Channel(0);
    cp().Relay_Black_contact[0].Valid = 1;
    cp().Relay_Black_contact[0].Code = 77;
    ListCopy(cp(), ViewNumber(View::Channels), 1, 0);
    ListCopy(cp(), ViewNumber(View::RxBlackList), 1, 0); // view 26's own flag, with an empty entry
    ListCopy(cp(), ViewNumber(View::BlackList), 1, 0);
    EXPECT_TRUE(ListPaste(cp(), ViewNumber(View::RxBlackList), 4, 0).ok)
        << "views 25 and 26 share the entry";
    EXPECT_EQ(cp().Relay_Black_Rxcontact[3].Code, 77);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[3].ID, 4);

    ClearClipboards();
    for (int16_t flag : Clipboard().ClipboardUsed)
        EXPECT_EQ(flag, 0);
    EXPECT_FALSE(ListPaste(cp(), ViewNumber(View::Channels), 2, 0).ok);
    EXPECT_EQ(cp().ChannelData[1].Valid, 0);
}

// An insert at row 1 moves each ordinary channel down one place, pushes the last one out and
// leaves the VFOs where they are. Positions stored elsewhere must go up by one, and those naming
// the lost channel must be cleared or redirected.
TEST_F(ListEditTest, ChannelInsertShiftsReferencesAndDropsTheLastChannel) {
    const int last = ChannelCount - 1;
    Channel(0, 1, 1);
    Channel(1, 0); // analog
    Channel(last, 1, 1);
    zones& z = Zone(0, {0, 1, last});
    z.CurWorkCH = int16_t(last);
    z.CurWorkCH_Sub = 1;
    Roam(z, {0, last});
    ScanList& s = Scan(0, {1, last});
    // Scan priorities are stored as position + 2, so position 1 is held as 3 and becomes 4 after
    // the shift. The lost channel's priority falls to 0.
    s.Scn_PriorityCH1 = 1 + 2;
    s.Scn_PriorityCH2 = int16_t(last + 2);
    alert_Information& alarm = cp().CodeplugSettings.alert_Information;
    alarm.AnaChan = 1;
    alarm.DigiChan = int16_t(last);

    // The clipboard is empty, so row 1 stays unused. The reported range runs to 4002 and so takes
    // in the two VFO rows, although their records do not move.
    const ListEditResult r = ListInsert(cp(), ViewNumber(View::Channels), 1);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 4002);

    // Every reference follows its channel; none lands on what took the dropped one's place.
    EXPECT_EQ(First(z.CH_Index, z.CH_Count), (V{1, 2}));
    EXPECT_EQ(z.CurWorkCH, 1) << "the dropped work channel became the first member";
    EXPECT_EQ(z.CurWorkCH_Sub, 2);
    EXPECT_EQ(First(z.roam_ch, 2), (V{1, -1}));
    EXPECT_EQ(z.count, 1);
    EXPECT_EQ(First(s.CH_Index, s.CH_Count), V{2});
    EXPECT_EQ(s.Scn_PriorityCH1, 2 + 2);
    EXPECT_EQ(s.Scn_PriorityCH2, 0);
    EXPECT_EQ(alarm.AnaChan, 2);
    // The digital alarm channel was the dropped one, so it moves to the remaining digital channel,
    // which went from position 0 to 1.
    EXPECT_EQ(alarm.DigiChan, 1);

    // Records moved down, each position kept its number; the freed row is empty.
    EXPECT_EQ(cp().ChannelData[0].Valid, 0);
    EXPECT_EQ(cp().ChannelData[1].Name.text(), u"CH-1"_s);
    EXPECT_EQ(cp().ChannelData[2].Name.text(), u"CH-2"_s);
    EXPECT_EQ(cp().ChannelData[last].Valid, 0);
    for (int p : {0, 1, 2, last})
        EXPECT_EQ(cp().ChannelData[p].ID, p + 1);
    EXPECT_EQ(cp().ChannelData[VfoA].Name.text(), u"VFO A"_s);
    EXPECT_EQ(cp().ChannelData[VfoB].ID, VfoB + 1);
}

// With a channel on the clipboard, insert also fills the row it frees. The old CH-2 moves to
// position 2 and is still in use, so the copy placed at position 1 is named CH-3.
TEST_F(ListEditTest, ChannelInsertPastesIntoTheFreedRow) {
    Channel(0);
    Channel(1);
    Zone(0, {1});
    ListCopy(cp(), ViewNumber(View::Channels), 2, 0);
    EXPECT_TRUE(ListInsert(cp(), ViewNumber(View::Channels), 2).ok);
    EXPECT_EQ(cp().ChannelData[1].Valid, 1);
    EXPECT_EQ(cp().ChannelData[1].ID, 2);
    EXPECT_EQ(cp().ChannelData[1].Name.text(), u"CH-3"_s);
    EXPECT_EQ(cp().zones[0].CH_Index[0], 2) << "the zone still names the old channel 2";
}

// Channels and group lists store a contact's position, while hot keys store position + 1 with 0
// for none. The same insert thus takes Call_ID from 2 to 3 but the hot key's CallList from 3 to 4.
TEST_F(ListEditTest, ContactInsertShiftsReferencesAndDropsTheLastContact) {
    const int last = ContactCount - 1;
    Contact(0, 1);
    Contact(2, 0);
    Contact(last, 1);
    Channel(0).Call_ID = 2;
    Channel(1).Call_ID = last;
    GCall_List& g = Group(cp().GCall_List[0], {0, last});
    HotKey(0, 2);
    HotKey(1, last);

    const ListEditResult r = ListInsert(cp(), ViewNumber(View::Contacts), 1);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.lastRow, ContactCount);

    EXPECT_EQ(cp().ChannelData[0].Call_ID, 3);
    EXPECT_EQ(cp().ChannelData[1].Call_ID, 1) << "moved to the first contact, then shifted";
    EXPECT_EQ(First(g.G_Call, g.G_Count), V{1});
    const auto& keys = cp().CodeplugSettings.OneKeyData.OneKeys;
    EXPECT_EQ(keys[0].CallList, 4);
    EXPECT_EQ(keys[1].CallList, 0);

    EXPECT_EQ(cp().Contacts[0].Valid, 0) << "an empty clipboard leaves the row empty";
    // The contact from position 2 keeps its code 1002 when it moves; its ID is set to the new row.
    EXPECT_EQ(cp().Contacts[3].Code, 1002);
    EXPECT_EQ(cp().Contacts[3].ID, 4);
    EXPECT_EQ(cp().Contacts[last].Valid, 0);
}

// Views without an insert refuse it even on a valid row. The other calls miss the allowed range by
// one: row 0, the first VFO row, and row 10001 after the last contact.
TEST_F(ListEditTest, InsertOnlyInChannelsAndContacts) {
    for (View view :
         {View::RadioIds, View::Zones, View::FmChannels, View::NxdnContacts, View::NxdnRxContacts})
        EXPECT_FALSE(ListInsert(cp(), ViewNumber(view), 1).ok) << ViewNumber(view);
    EXPECT_FALSE(ListInsert(cp(), ViewNumber(View::Channels), 0).ok);
    EXPECT_FALSE(ListInsert(cp(), ViewNumber(View::Channels), 4001).ok)
        << "no insert on the VFO rows";
    EXPECT_FALSE(ListInsert(cp(), ViewNumber(View::Contacts), 10001).ok);
}

// Direction 1 swaps row 3 with row 4. The name travels with the record, the ID stays with the
// position, and the zone's member goes from 2 to 3 to follow its channel.
TEST_F(ListEditTest, MoveExchangesAndRemaps) {
    Channel(2).Name.set(u"Two"_s);
    Channel(3).Name.set(u"Three"_s);
    Zone(0, {2});
    const ListEditResult r = ListMoveRecord(cp(), ViewNumber(View::Channels), 3, 1, 0);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.firstRow, 3);
    EXPECT_EQ(r.lastRow, 4);
    EXPECT_EQ(cp().ChannelData[3].Name.text(), u"Two"_s);
    EXPECT_EQ(cp().ChannelData[3].ID, 4);
    EXPECT_EQ(cp().zones[0].CH_Index[0], 3);
}

// A swap must remap both partners: a reference to position 0 becomes 1 and one to 1 becomes 0. The
// hot key, which counts from 1, goes from 1 to 2.
TEST_F(ListEditTest, KeyboardMovesOfContactsRemapTheirReferences) {
    Contact(0, 1);
    Contact(1, 0);
    Channel(0).Call_ID = 0;
    GCall_List& g = Group(cp().GCall_List[0], {1});
    HotKey(0, 0);
    EXPECT_TRUE(ListMoveRecord(cp(), ViewNumber(View::Contacts), 1, 1, 0).ok);
    EXPECT_EQ(cp().Contacts[1].Name.text(), u"Contact 1"_s);
    EXPECT_EQ(cp().Contacts[1].ID, 2);
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 1);
    EXPECT_EQ(g.G_Call[0], 0);
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData.OneKeys[0].CallList, 2);

    cp().PrivateContacts[0].Valid = 1;
    cp().PrivateContacts[1].Valid = 1;
    GCall_List& nxdn = Group(cp().NxdnGCall_List[0], {0});
    cp().ChannelData[0].NxdnIdNum = 1;
    EXPECT_TRUE(ListMoveRecord(cp(), ViewNumber(View::NxdnContacts), 2, -1, 0).ok);
    EXPECT_EQ(nxdn.G_Call[0], 1);
    EXPECT_EQ(cp().ChannelData[0].NxdnIdNum, 0);

    cp().PrivateRxContacts[20001].name.set(u"B"_s);
    // Row 3 of page 1 is position 20002, which swaps with 20001, where B was. The rows in the
    // result count within the page, so firstRow is 2.
    const ListEditResult r = ListMoveRecord(cp(), ViewNumber(View::NxdnRxContacts), 3, -1, 1);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.firstRow, 2);
    EXPECT_EQ(cp().PrivateRxContacts[20002].name.text(), u"B"_s);
    EXPECT_EQ(cp().PrivateRxContacts[20002].ID, 20003);
}

TEST_F(ListEditTest, MovesStopAtListEdgesAndVfos) {
    Channel(0);
    Channel(ChannelCount - 1);
    struct Case {
        View view;
        int row, direction, page;
    };
    // Besides the list ends and the VFO rows, the table covers page edges: row 1 of page 1 and row
    // 20000 of page 0 have neighbours in the array, but a move does not cross pages. The last two
    // cases are a view without moves and a direction that is not a single step.
    const Case cases[] = {
        {View::Channels, 1, -1, 0},          {View::Channels, 4000, 1, 0},
        {View::Channels, 4001, -1, 0},       {View::Channels, 4002, -1, 0},
        {View::FmChannels, 101, -1, 0},      {View::FmChannels, 100, 1, 0},
        {View::AmChannels, 257, -1, 0},      {View::AmChannels, 256, 1, 0},
        {View::Contacts, 10000, 1, 0},       {View::NxdnRxContacts, 1, -1, 1},
        {View::NxdnRxContacts, 20000, 1, 0}, {View::NxdnRxContacts, 6000, 1, 3},
        {View::ScanLists, 5, 1, 0},          {View::Channels, 5, 2, 0},
    };
    // These are full copies of the arrays, not references, so the comparisons at the end show that
    // no refused move altered a record.
    const auto channels = cp().ChannelData;
    const auto fm = cp().Fmdata;
    const auto am = cp().Amdata;
    for (const Case& c : cases)
        EXPECT_FALSE(ListMoveRecord(cp(), ViewNumber(c.view), c.row, c.direction, c.page).ok)
            << ViewNumber(c.view) << " row " << c.row << " dir " << c.direction;
    EXPECT_TRUE(cp().ChannelData == channels);
    EXPECT_TRUE(cp().Fmdata == fm);
    EXPECT_TRUE(cp().Amdata == am);
}

} // namespace
