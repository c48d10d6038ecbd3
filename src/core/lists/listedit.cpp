/*
 * Carries out copy, cut, delete, paste, insert and move on the records of the list views. Each
 * operation turns a 1-based row and a page into a record index, checks it against the view, and
 * then changes the codeplug. Copy and paste share one process-wide clipboard with a used flag per
 * view; cut is a copy followed by taking the record out of use, and insert makes room and then
 * pastes. A change that can leave references dangling is followed by their repair, and the result
 * tells the caller whether it worked, which rows to redraw and which other views were touched.
 */
#include "listedit.h"

#include "core/lists/defaultnames.h"
#include "core/lists/refrepair.h"
#include "core/lists/swapremap.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

// Must hold before a record is touched: TakeOutOfUse and withClipSlot index the lists without a
// range check of their own.
bool InViewList(int view, int index) {
    return index >= 0 && index < ViewRecordCount(view);
}

// The VFO records stay in use where they are: channels 4000 and 4001, the FM VFO, the AM VFO.
bool IsVfoRecord(int view, int index) {
    return (view == View::Channels && index >= VfoA) ||
           (view == View::FmChannels && index == FmVfo) ||
           (view == View::AmChannels && index == AmVfo);
}

// A refused operation keeps the default rows of ListEditResult, but the views are passed on either
// way.
ListEditResult RowResult(bool ok, int row, ViewSet views = {}) {
    ListEditResult r;
    r.ok = ok;
    if (ok) r.firstRow = r.lastRow = row;
    r.views = views;
    return r;
}

// Gives a pasted record a name no other used record of its list carries.
template <int N> void MakeNameUnique(const Codeplug& cp, int kind, FixedText<N>& field, int index) {
    // The record already stands in the list when this runs; passing its index keeps it from
    // clashing with itself. A free name passes unchanged, even one over 16 bytes, because the
    // limit applies only while candidates are made. If "Zone 1" is taken, the series tries "Zone
    // 1" again with counter 1 and then "Zone 2"; a taken "Home" becomes "Home1".
    QString name = field.text();
    // A list edit is the user's: the name is measured in the code page the shell chose.
    GetNewItemName(cp, kind, name, index, 16, SystemCodePageName());
    if (name != field.text()) field.set(name);
}

// What TakeOutOfUse did: `changed` stays false when the record was left alone, and `views` holds
// what the reference repairs reported.
struct TakeResult {
    bool changed = false;
    ViewSet views;
};

// Takes the record out of use and repairs the references to it (cut and delete). `deleting`
// also clears what Delete clears: the name and members of zones and AM zones.
TakeResult TakeOutOfUse(Codeplug& cp, int view, int index, bool deleting) {
    TakeResult r;
    if (IsVfoRecord(view, index)) return r;
    // The channel, radio ID and contact repairs take the 1-based number, while the roaming channel
    // repair below takes the 0-based index.
    const int number = index + 1;
    r.changed = true;
    switch (ViewOf(view)) {
    case View::Channels: {
        // The earlier state is read before it is cleared, because the repair is given both the
        // number and what the record was.
        const int old = cp.ChannelData[index].Valid;
        cp.ChannelData[index].Valid = 0;
        r.views = UpdateChannelRefs(cp, number, old);
        break;
    }
    case View::RadioIds: {
        const int old = cp.SelfCodeData[index].Valid;
        cp.SelfCodeData[index].Valid = 0;
        r.views = UpdateRadioIdRefs(cp, number, old);
        break;
    }
    case View::Zones: {
        zones& z = cp.zones[index];
        z.Valid = 0;
        if (deleting) {
            z.ZoneName.clear();
            z.CH_Count = 0;
        }
        // This repair reports no views, so the result's set stays empty here, as it does for scan
        // lists, FM channels and roaming channels.
        UpdateZoneRefs(cp);
        break;
    }
    case View::ScanLists:
        cp.ScanList[index].Valid = 0;
        UpdateScanListRefs(cp);
        break;
    case View::Units:
        cp.CommunicationUnit[index].Valid = 0;
        break;
    case View::Contacts: {
        // Tested while the contact is still in use, since the test is false for an unused one.
        // Refusing here keeps at least one group call contact in the list.
        if (IsLastGroupCallContact(cp, index)) {
            r.changed = false;
            break;
        }
        Contacts& c = cp.Contacts[index];
        const int old = c.Valid;
        c.Valid = 0;
        r.views = UpdateContactListRefs(cp, number, old, c.Call_Type);
        break;
    }
    case View::RoamZones:
        cp.RomaZoneList[index].Valid = 0;
        break;
    case View::ZoneSwitches:
        cp.STR_ZONE_BARS[index].OnOff = 0;
        break;
    case View::Arc4Keys:
        // Keys have no Valid flag here; a key_id of 0 takes them out of use, just as an offset of
        // 0.0 does for repeater offsets and OnOff 0 for zone switches.
        cp.ARC4s[index].key_id = 0;
        break;
    case View::AmChannels:
        cp.Amdata[index].Valid = 0;
        break;
    case View::NxdnCodes:
        cp.NXDN_EMG_Codes.Codes[index].Valid = 0;
        break;
    case View::NxdnStatus:
        cp.nxdnStatus[index].Valid = 0;
        break;
    case View::Messages:
        cp.SMSData[index].Valid = 0;
        break;
    case View::FmChannels:
        cp.Fmdata[index].Valid = 0;
        UpdateFmRefs(cp);
        break;
    case View::MdcContacts:
        cp.Mdc_Contacts[index].Valid = 0;
        break;
    case View::GroupLists: {
        const int old = cp.GCall_List[index].Valid;
        cp.GCall_List[index].Valid = 0;
        // A list that was not in use before needs no repair of its references.
        if (old > 0) r.views = UpdateGroupListRefs(cp, true);
        break;
    }
    case View::Keys256:
        cp.EMG_Code32s[index].key_id = 0;
        break;
    case View::RxContacts:
        cp.RxContacts[index].Valid = 0;
        break;
    case View::RepeaterOffsets:
        cp.AutoRepFreqs[index] = 0.0;
        break;
    case View::RoamChannels:
        cp.Wander_Channel[index].Valid = 0;
        UpdateRoamingChannelRefs(cp, index);
        break;
    case View::NxdnGroupLists:
        cp.NxdnGCall_List[index].Valid = 0;
        break;
    case View::NxdnContacts:
        cp.PrivateContacts[index].Valid = 0;
        break;
    case View::AmZones:
        // An AM zone has no cut; Delete empties it.
        if (deleting) {
            AMZoneDatas& z = cp.AMZoneDatas[index];
            z.Valid = 0;
            z.ZoneName.clear();
            z.count = 0;
            z.count1 = 0;
        } else {
            r.changed = false;
        }
        break;
    case View::NxdnRxContacts:
        cp.PrivateRxContacts[index].Valid = 0;
        break;
    case View::BlackList:
        cp.Relay_Black_contact[index].Valid = 0;
        break;
    case View::RxBlackList:
        cp.Relay_Black_Rxcontact[index].Valid = 0;
        break;
    default:
        r.changed = false;
        break;
    }
    return r;
}

// Every reference to the contact at `p` goes, as before the record is dropped from the list:
// group-list memberships, hot keys, and channels move to the first contact in use.
ViewSet DropContactRefs(Codeplug& cp, int p) {
    ViewSet views;
    // Memberships go first, so that the group list repair that follows sees the lists without this
    // contact.
    RemoveContactFromGroupLists(cp, p);
    views |= UpdateGroupListRefs(cp, true);
    views.add(View::GroupLists);
    // Hot keys hold the contact's 1-based number with 0 for none, while channels hold its 0-based
    // position. The contact at p = 9 is therefore 10 in CallList and 9 in Call_ID.
    for (OneKeys& key : cp.CodeplugSettings.OneKeyData.OneKeys)
        if (key.CallAttr == 2 && key.CallList == p + 1) key.CallList = 0;
    // The caller has already taken the contact at p out of use, so the search can land on another
    // one. With no other contact in use, the channels keep their Call_ID.
    const int first = GetFirstValidContact(cp);
    if (first >= 0 && first != p) {
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0 && ch.Call_ID == p) ch.Call_ID = first;
    }
    return views;
}

// Moves the records at [from, last) one place towards the end, each position keeping its
// record number; the record at `last` is overwritten.
template <class List> void ShiftDown(List& list, int from, int last) {
    // Runs from the end backwards so that each record is copied on before it is overwritten. With
    // from = 1 and last = 3, A B C D becomes A B B C: the record at `from` is left standing twice,
    // and the caller must deal with the first copy. The ID is saved around the assignment because
    // it belongs to the position, not to the record.
    for (int i = last; i > from; --i) {
        const auto id = list[i].ID;
        list[i] = list[i - 1];
        list[i].ID = id;
    }
}

// The record of `view` at `i` and the clipboard slot it is copied to and pasted from, handed
// to `f`; false for a view without a slot.
template <class F> bool withClipSlot(Codeplug& cp, ListClipboard& clip, int view, int i, F&& f) {
    // One table serves both directions: ListCopy passes a function that assigns the record to the
    // slot, ListPaste one that assigns the slot to the record. A view added here can thus be
    // copied and pasted at once, but paste still needs its own case if the record carries an ID or
    // a unique name.
    switch (ViewOf(view)) {
    case View::Channels:
        f(cp.ChannelData[i], clip.Channel);
        break;
    case View::RadioIds:
        f(cp.SelfCodeData[i], clip.RadioId);
        break;
    case View::Zones:
        f(cp.zones[i], clip.Zone);
        break;
    case View::ScanLists:
        f(cp.ScanList[i], clip.Scan);
        break;
    case View::Units:
        f(cp.CommunicationUnit[i], clip.Unit);
        break;
    case View::Contacts:
        f(cp.Contacts[i], clip.Contact);
        break;
    case View::RoamZones:
        f(cp.RomaZoneList[i], clip.RoamZone);
        break;
    case View::ZoneSwitches:
        f(cp.STR_ZONE_BARS[i], clip.ZoneBar);
        break;
    case View::Arc4Keys:
        f(cp.ARC4s[i], clip.Arc4Key);
        break;
    case View::AmChannels:
        f(cp.Amdata[i], clip.AmChannel);
        break;
    case View::NxdnCodes:
        f(cp.NXDN_EMG_Codes.Codes[i], clip.NxdnCode);
        break;
    case View::NxdnStatus:
        f(cp.nxdnStatus[i], clip.NxdnStatus);
        break;
    case View::Messages:
        f(cp.SMSData[i], clip.Message);
        break;
    case View::FmChannels:
        f(cp.Fmdata[i], clip.FmChannel);
        break;
    case View::MdcContacts:
        f(cp.Mdc_Contacts[i], clip.MdcContact);
        break;
    case View::GroupLists:
        f(cp.GCall_List[i], clip.GroupList);
        break;
    case View::Keys256:
        f(cp.EMG_Code32s[i], clip.Key256);
        break;
    case View::RxContacts:
        f(cp.RxContacts[i], clip.RxContact);
        break;
    case View::RepeaterOffsets:
        f(cp.AutoRepFreqs[i], clip.AutoRepFreq);
        break;
    case View::RoamChannels:
        f(cp.Wander_Channel[i], clip.RoamChannel);
        break;
    case View::NxdnGroupLists:
        f(cp.NxdnGCall_List[i], clip.NxdnGroupList);
        break;
    case View::NxdnContacts:
        f(cp.PrivateContacts[i], clip.NxdnContact);
        break;
    case View::NxdnRxContacts:
        // The slot is shared with NxdnContacts, so a copy in either view replaces what the other
        // one stored. The two black lists share theirs in the same way.
        f(cp.PrivateRxContacts[i], clip.NxdnContact);
        break;
    case View::BlackList:
        f(cp.Relay_Black_contact[i], clip.BlackEntry);
        break;
    case View::RxBlackList:
        f(cp.Relay_Black_Rxcontact[i], clip.BlackEntry);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

ListClipboard& Clipboard() {
    // Created on first use and kept until the program ends, so a copied record can be pasted in
    // later calls.
    static ListClipboard clipboard;
    return clipboard;
}

void ClearClipboards() {
    // Only the flags are cleared. The slots keep their records, which ListPaste does not reach
    // while the view's flag is 0.
    Clipboard().ClipboardUsed.fill(0);
}

int ListRecordIndex(int view, int row, int page) {
    // On paged views, page 1 and row 5 give 1 x 20000 + 5 - 1 = 20004. Other views ignore the
    // page.
    return IsPagedView(view) ? page * ListPageRows + row - 1 : row - 1;
}

ListEditResult ListCopy(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InViewList(view, i) || view == View::EncryptionCodes || view == View::AmZones) return {};
    ListClipboard& clip = Clipboard();
    if (!withClipSlot(cp, clip, view, i, [](const auto& record, auto& slot) { slot = record; }))
        return {};
    // Set only after the slot is filled. Paste tests for 0 alone, so any other value would mark
    // the slot as filled too.
    clip.ClipboardUsed[view] = -1;
    ListEditResult r;
    r.ok = true;
    return r;
}

ListEditResult ListCut(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InViewList(view, i)) return {};
    // Must come before the record is taken out of use: the slot then holds it with its in-use
    // mark, and a later paste puts it back in use.
    ListCopy(cp, view, row, page);
    // The VFO rows and a refused last group call are copied all the same.
    const TakeResult taken = TakeOutOfUse(cp, view, i, false);
    return RowResult(!IsVfoRecord(view, i), row, taken.views);
}

ListEditResult ListDelete(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InViewList(view, i)) return {};
    const TakeResult taken = TakeOutOfUse(cp, view, i, true);
    // A VFO record or the last group call contact is left as it was, and the result is then not
    // ok.
    return RowResult(taken.changed, row, taken.views);
}

ListEditResult ListPaste(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InViewList(view, i)) return {};
    ListClipboard& clip = Clipboard();
    // Nothing has been copied in this view since the flags were last cleared.
    if (clip.ClipboardUsed[view] == 0) return {};
    const View kind = ViewOf(view);
    // These are copied (a cut takes them out of use) but never pasted.
    if (kind == View::RadioIds || kind == View::Units || kind == View::RxContacts) return {};
    // A VFO takes only a record in use.
    if ((kind == View::Channels && i >= VfoA && clip.Channel.Valid < 1) ||
        (kind == View::AmChannels && i == AmVfo && clip.AmChannel.Valid < 1) ||
        (kind == View::FmChannels && i == FmVfo && clip.FmChannel.Valid < 1))
        return {};
    const bool channel = kind == View::Channels;
    // The paste overwrites the whole record, so the old state for the reference repair and the
    // name a VFO keeps are saved first.
    const int oldValid = channel ? cp.ChannelData[i].Valid : 0;
    const FixedText<16> vfoName = channel ? cp.ChannelData[i].Name : FixedText<16>{};
    // Nor have the views without a clipboard slot.
    if (!withClipSlot(cp, clip, view, i, [](auto& record, const auto& slot) { record = slot; }))
        return {};
    // The pasted record still carries the ID of the row it was copied from; the cases below
    // replace it with that of its new place.
    const int16_t number = int16_t(row);
    ViewSet views;
    switch (kind) {
    case View::Channels: {
        ChannelData& ch = cp.ChannelData[i];
        ch.ID = number;
        // Runs after the overwrite, so the repair sees the pasted channel and is told what the old
        // one was.
        views = UpdateChannelRefs(cp, row, oldValid);
        if (i >= VfoA)
            ch.Name = vfoName; // a VFO keeps its own name
        else
            MakeNameUnique(cp, 0, ch.Name, i);
        break;
    }
    case View::Zones:
        cp.zones[i].ID = number;
        UpdateZoneRefs(cp);
        MakeNameUnique(cp, 2, cp.zones[i].ZoneName, i);
        break;
    case View::ScanLists:
        cp.ScanList[i].ID = number;
        UpdateScanListRefs(cp);
        MakeNameUnique(cp, 3, cp.ScanList[i].Name, i);
        break;
    case View::Contacts:
        // Both fields take the row number, so neither the copied contact's ID nor its Code
        // survives the paste.
        cp.Contacts[i].ID = row;
        cp.Contacts[i].Code = row;
        MakeNameUnique(cp, 5, cp.Contacts[i].Name, i);
        break;
    case View::RoamZones:
        cp.RomaZoneList[i].ID = number;
        MakeNameUnique(cp, 6, cp.RomaZoneList[i].Name, i);
        break;
    case View::AmChannels:
        cp.Amdata[i].ID = number;
        break;
    case View::Messages:
        cp.SMSData[i].ID = number;
        break;
    case View::FmChannels:
        cp.Fmdata[i].ID = number;
        UpdateFmRefs(cp);
        break;
    case View::MdcContacts:
        cp.Mdc_Contacts[i].ID = number;
        break;
    case View::GroupLists:
        cp.GCall_List[i].ID = number;
        views = UpdateGroupListRefs(cp, true);
        MakeNameUnique(cp, 15, cp.GCall_List[i].G_Name, i);
        break;
    case View::RoamChannels:
        MakeNameUnique(cp, 19, cp.Wander_Channel[i].WCName, i);
        break;
    case View::NxdnGroupLists:
        cp.NxdnGCall_List[i].ID = number;
        break;
    case View::NxdnContacts:
        cp.PrivateContacts[i].ID = row;
        break;
    case View::NxdnRxContacts:
        // Taken from the index because `row` counts within the page: page 1, row 5 has index 20004
        // and gets ID 20005.
        cp.PrivateRxContacts[i].ID = i + 1;
        break;
    case View::BlackList:
        cp.Relay_Black_contact[i].ID = number;
        break;
    case View::RxBlackList:
        cp.Relay_Black_Rxcontact[i].ID = number;
        break;
    default: // the others are taken as they are
        break;
    }
    return RowResult(true, row, views);
}

// Only channels and contacts can be inserted. The list length is fixed, so the last record is
// given up to make room.
ListEditResult ListInsert(Codeplug& cp, int view, int row) {
    ListEditResult r;
    if (view == View::Channels && row >= 1 && row <= ChannelCount) {
        const int last = ChannelCount - 1;
        // The last channel leaves the list: nothing may go on naming its position, which its
        // predecessor is about to take.
        cp.ChannelData[last].Valid = 0;
        r.views |= DropChannelRefs(cp, last);
        ShiftDown(cp.ChannelData, row - 1, last);
        // The references follow the shift. For an insert at row 3, position 2 becomes 3 and 5
        // becomes 6, while 1 stays. The last position is left out because its references were
        // dropped before the shift.
        MapChannelRefs(cp, [&](int p) { return p >= row - 1 && p < last ? p + 1 : p; });
        // After the shift this row still holds the record that also moved one place on. Out of
        // use, it counts as an empty row for the paste, and it stays empty if there is nothing to
        // paste.
        cp.ChannelData[row - 1].Valid = 0;
        r.lastRow = cp.ChannelData.size(); // the VFO rows are redrawn too
    } else if (view == View::Contacts && row >= 1 && row <= ContactCount) {
        const int last = ContactCount - 1;
        // Cleared before the references are dropped, so that the search for a replacement contact
        // does not find this one.
        cp.Contacts[last].Valid = 0;
        r.views |= DropContactRefs(cp, last);
        ShiftDown(cp.Contacts, row - 1, last);
        MapContactRefs(cp, [&](int p) { return p >= row - 1 && p < last ? p + 1 : p; });
        cp.Contacts[row - 1].Valid = 0;
        r.lastRow = ContactCount;
    } else {
        return {};
    }
    // Only the views are taken from the paste. The insert counts as done even when the clipboard
    // was empty, because the records have moved by then.
    r.views |= ListPaste(cp, view, row, 0).views;
    r.ok = true;
    r.firstRow = row;
    return r;
}

bool CanMoveRecord(int view, int row, int direction, int page) {
    if (!IsMoveView(view) || (direction != -1 && direction != 1)) return false;
    const int i = ListRecordIndex(view, row, page);
    const int j = i + direction;
    int lowest = 0;
    int highest = ViewRecordCount(view) - 1;
    // A move stays within the page shown. Page 1 covers indexes 20000 to 39999 at most, so its row
    // 1 cannot move up to 19999; the last page ends at the last record.
    if (IsPagedView(view)) {
        lowest = page * ListPageRows;
        highest = std::min(highest, lowest + ListPageRows - 1);
    }
    if (i < lowest || i > highest || j < lowest || j > highest) return false;
    // A VFO record can neither be moved nor be displaced by its neighbour.
    return !IsVfoRecord(view, i) && !IsVfoRecord(view, j);
}

ListEditResult ListMoveRecord(Codeplug& cp, int view, int row, int direction, int page) {
    if (!CanMoveRecord(view, row, direction, page)) return {};
    const int i = ListRecordIndex(view, row, page);
    const int j = i + direction;
    if (!SwapListRecords(cp, i, j, view)) return {};
    ListEditResult r;
    r.ok = true;
    // Both swapped rows are reported, the lower number first: moving row 5 up gives 4 to 5.
    r.firstRow = std::min(row, row + direction);
    r.lastRow = std::max(row, row + direction);
    return r;
}

bool IsLastGroupCallContact(const Codeplug& cp, int index) {
    if (index < 0 || index >= cp.Contacts.size()) return false;
    const Contacts& c = cp.Contacts[index];
    // An unused contact or one of another call type never counts as the last, so taking it out of
    // use is not refused.
    if (c.Valid <= 0 || c.Call_Type != 1) return false;
    for (int k = 0; k < cp.Contacts.size(); ++k)
        if (k != index && cp.Contacts[k].Valid > 0 && cp.Contacts[k].Call_Type == 1) return false;
    return true;
}

} // namespace hrx
