#include "listedit.h"

#include "core/lists/defaultnames.h"
#include "core/lists/refrepair.h"
#include "core/lists/swapremap.h"

#include <algorithm>

namespace hrx {

namespace {

// Number of records of each view's list.
constexpr std::array<int, ViewCount> ViewListCount = {
    4002,   // 0 channels and the two VFOs
    250,    // 1 radio IDs
    250,    // 2 zones
    250,    // 3 scan lists
    128,    // 4 communication units
    10000,  // 5 digital contacts
    64,     // 6 roaming zones
    32,     // 7 zone switches
    255,    // 8 ARC4 keys
    257,    // 9 AM channels and the AM VFO
    32,     // 10 NXDN encryption codes
    50,     // 11 NXDN status messages
    100,    // 12 short messages
    101,    // 13 FM channels and the FM VFO
    128,    // 14 MDC1200 contacts
    250,    // 15 receive group lists
    255,    // 16 256-bit keys
    500000, // 17 received contacts
    250,    // 18 auto-repeater offsets
    250,    // 19 roaming channels
    32,     // 20 encryption codes
    250,    // 21 NXDN group lists
    1000,   // 22 NXDN contacts
    16,     // 23 AM zones
    66000,  // 24 NXDN received contacts
    1000,   // 25 relay black list
    1000,   // 26 relay receive black list
};

template <class List> constexpr int CountOf = int(List::Count);
static_assert(ViewListCount[10] == NxdnEmgCodeCount);
static_assert(ViewListCount[0] == CountOf<decltype(Codeplug::ChannelData)>);
static_assert(ViewListCount[1] == CountOf<decltype(Codeplug::SelfCodeData)>);
static_assert(ViewListCount[2] == CountOf<decltype(Codeplug::zones)>);
static_assert(ViewListCount[3] == CountOf<decltype(Codeplug::ScanList)>);
static_assert(ViewListCount[4] == CountOf<decltype(Codeplug::CommunicationUnit)>);
static_assert(ViewListCount[5] == CountOf<decltype(Codeplug::Contacts)>);
static_assert(ViewListCount[6] == CountOf<decltype(Codeplug::RomaZoneList)>);
static_assert(ViewListCount[7] == CountOf<decltype(Codeplug::STR_ZONE_BARS)>);
static_assert(ViewListCount[8] == CountOf<decltype(Codeplug::ARC4s)>);
static_assert(ViewListCount[9] == CountOf<decltype(Codeplug::Amdata)>);
static_assert(ViewListCount[11] == CountOf<decltype(Codeplug::nxdnStatus)>);
static_assert(ViewListCount[12] == CountOf<decltype(Codeplug::SMSData)>);
static_assert(ViewListCount[13] == CountOf<decltype(Codeplug::Fmdata)>);
static_assert(ViewListCount[14] == CountOf<decltype(Codeplug::Mdc_Contacts)>);
static_assert(ViewListCount[15] == CountOf<decltype(Codeplug::GCall_List)>);
static_assert(ViewListCount[16] == CountOf<decltype(Codeplug::EMG_Code32s)>);
static_assert(ViewListCount[17] == CountOf<decltype(Codeplug::RxContacts)>);
static_assert(ViewListCount[18] == CountOf<decltype(Codeplug::AutoRepFreqs)>);
static_assert(ViewListCount[19] == CountOf<decltype(Codeplug::Wander_Channel)>);
static_assert(ViewListCount[20] == CountOf<decltype(Codeplug::EMG_Codes)>);
static_assert(ViewListCount[21] == CountOf<decltype(Codeplug::NxdnGCall_List)>);
static_assert(ViewListCount[22] == CountOf<decltype(Codeplug::PrivateContacts)>);
static_assert(ViewListCount[23] == CountOf<decltype(Codeplug::AMZoneDatas)>);
static_assert(ViewListCount[24] == CountOf<decltype(Codeplug::PrivateRxContacts)>);
static_assert(ViewListCount[25] == CountOf<decltype(Codeplug::Relay_Black_contact)>);
static_assert(ViewListCount[26] == CountOf<decltype(Codeplug::Relay_Black_Rxcontact)>);

bool IsPagedView(int view) {
    return view == 17 || view == 24;
}

bool InList(int view, int index) {
    return view >= 0 && view < ViewCount && index >= 0 && index < ViewListCount[view];
}

// The VFO records stay in use where they are: channels 4000 and 4001, the FM VFO, the AM VFO.
bool IsVfoRecord(int view, int index) {
    return (view == 0 && index >= VfoA) || (view == 13 && index == FmVfo) ||
           (view == 9 && index == AmVfo);
}

ListEditResult RowResult(bool ok, int row, ViewSet views = {}) {
    ListEditResult r;
    r.ok = ok;
    if (ok) r.firstRow = r.lastRow = row;
    r.views = views;
    return r;
}

// Gives a pasted record a name no other used record of its list carries.
template <int N> void MakeNameUnique(const Codeplug& cp, int kind, FixedText<N>& field, int index) {
    QString name = field.text();
    GetNewItemName(cp, kind, name, index, 16);
    if (name != field.text()) field.set(name);
}

struct TakeResult {
    bool changed = false;
    ViewSet views;
};

// Takes the record out of use and repairs the references to it (cut and delete). `deleting`
// also clears what Delete clears: the name and members of zones and AM zones.
TakeResult TakeOutOfUse(Codeplug& cp, int view, int index, bool deleting) {
    TakeResult r;
    if (IsVfoRecord(view, index)) return r;
    const int number = index + 1;
    r.changed = true;
    switch (view) {
    case 0: {
        const int old = cp.ChannelData[index].Valid;
        cp.ChannelData[index].Valid = 0;
        r.views = UpdateChannelRefs(cp, number, old);
        break;
    }
    case 1: {
        const int old = cp.SelfCodeData[index].Valid;
        cp.SelfCodeData[index].Valid = 0;
        r.views = UpdateRadioIdRefs(cp, number, old);
        break;
    }
    case 2: {
        zones& z = cp.zones[index];
        z.Valid = 0;
        if (deleting) {
            z.ZoneName.clear();
            z.CH_Count = 0;
        }
        UpdateZoneRefs(cp);
        break;
    }
    case 3:
        cp.ScanList[index].Valid = 0;
        UpdateScanListRefs(cp);
        break;
    case 4:
        cp.CommunicationUnit[index].Valid = 0;
        break;
    case 5: {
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
    case 6:
        cp.RomaZoneList[index].Valid = 0;
        break;
    case 7:
        cp.STR_ZONE_BARS[index].OnOff = 0;
        break;
    case 8:
        cp.ARC4s[index].key_id = 0;
        break;
    case 9:
        cp.Amdata[index].Valid = 0;
        break;
    case 10:
        cp.NXDN_EMG_Codes.Codes[index].Valid = 0;
        break;
    case 11:
        cp.nxdnStatus[index].Valid = 0;
        break;
    case 12:
        cp.SMSData[index].Valid = 0;
        break;
    case 13:
        cp.Fmdata[index].Valid = 0;
        UpdateFmRefs(cp);
        break;
    case 14:
        cp.Mdc_Contacts[index].Valid = 0;
        break;
    case 15: {
        const int old = cp.GCall_List[index].Valid;
        cp.GCall_List[index].Valid = 0;
        if (old > 0) r.views = UpdateGroupListRefs(cp, true);
        break;
    }
    case 16:
        cp.EMG_Code32s[index].key_id = 0;
        break;
    case 17:
        cp.RxContacts[index].Valid = 0;
        break;
    case 18:
        cp.AutoRepFreqs[index] = 0.0;
        break;
    case 19:
        cp.Wander_Channel[index].Valid = 0;
        UpdateRoamingChannelRefs(cp, index);
        break;
    case 21:
        cp.NxdnGCall_List[index].Valid = 0;
        break;
    case 22:
        cp.PrivateContacts[index].Valid = 0;
        break;
    case 23:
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
    case 24:
        cp.PrivateRxContacts[index].Valid = 0;
        break;
    case 25:
        cp.Relay_Black_contact[index].Valid = 0;
        break;
    case 26:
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
    RemoveContactFromGroupLists(cp, p);
    views |= UpdateGroupListRefs(cp, true);
    views.add(15);
    for (OneKeys& key : cp.CodeplugSettings.OneKeyData.OneKeys)
        if (key.CallAttr == 2 && key.CallList == p + 1) key.CallList = 0;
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
    for (int i = last; i > from; --i) {
        const auto id = list[i].ID;
        list[i] = list[i - 1];
        list[i].ID = id;
    }
}

} // namespace

ListClipboard& Clipboard() {
    static ListClipboard clipboard;
    return clipboard;
}

void ClearClipboards() {
    Clipboard().ClipboardUsed.fill(0);
}

int ListRecordIndex(int view, int row, int page) {
    return IsPagedView(view) ? page * ListPageRows + row - 1 : row - 1;
}

ListEditResult ListCopy(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InList(view, i) || view == 20 || view == 23) return {};
    ListClipboard& clip = Clipboard();
    switch (view) {
    case 0:
        clip.Channel = cp.ChannelData[i];
        break;
    case 1:
        clip.RadioId = cp.SelfCodeData[i];
        break;
    case 2:
        clip.Zone = cp.zones[i];
        break;
    case 3:
        clip.Scan = cp.ScanList[i];
        break;
    case 4:
        clip.Unit = cp.CommunicationUnit[i];
        break;
    case 5:
        clip.Contact = cp.Contacts[i];
        break;
    case 6:
        clip.RoamZone = cp.RomaZoneList[i];
        break;
    case 7:
        clip.ZoneBar = cp.STR_ZONE_BARS[i];
        break;
    case 8:
        clip.Arc4Key = cp.ARC4s[i];
        break;
    case 9:
        clip.AmChannel = cp.Amdata[i];
        break;
    case 10:
        clip.NxdnCode = cp.NXDN_EMG_Codes.Codes[i];
        break;
    case 11:
        clip.NxdnStatus = cp.nxdnStatus[i];
        break;
    case 12:
        clip.Message = cp.SMSData[i];
        break;
    case 13:
        clip.FmChannel = cp.Fmdata[i];
        break;
    case 14:
        clip.MdcContact = cp.Mdc_Contacts[i];
        break;
    case 15:
        clip.GroupList = cp.GCall_List[i];
        break;
    case 16:
        clip.Key256 = cp.EMG_Code32s[i];
        break;
    case 17:
        clip.RxContact = cp.RxContacts[i];
        break;
    case 18:
        clip.AutoRepFreq = cp.AutoRepFreqs[i];
        break;
    case 19:
        clip.RoamChannel = cp.Wander_Channel[i];
        break;
    case 21:
        clip.NxdnGroupList = cp.NxdnGCall_List[i];
        break;
    case 22:
        clip.NxdnContact = cp.PrivateContacts[i];
        break;
    case 24:
        clip.NxdnContact = cp.PrivateRxContacts[i];
        break;
    case 25:
        clip.BlackEntry = cp.Relay_Black_contact[i];
        break;
    case 26:
        clip.BlackEntry = cp.Relay_Black_Rxcontact[i];
        break;
    default:
        return {};
    }
    clip.ClipboardUsed[view] = -1;
    ListEditResult r;
    r.ok = true;
    return r;
}

ListEditResult ListCut(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InList(view, i)) return {};
    ListCopy(cp, view, row, page);
    // The VFO rows and a refused last group call are copied all the same.
    const TakeResult taken = TakeOutOfUse(cp, view, i, false);
    return RowResult(!IsVfoRecord(view, i), row, taken.views);
}

ListEditResult ListDelete(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InList(view, i)) return {};
    const TakeResult taken = TakeOutOfUse(cp, view, i, true);
    return RowResult(taken.changed, row, taken.views);
}

ListEditResult ListPaste(Codeplug& cp, int view, int row, int page) {
    const int i = ListRecordIndex(view, row, page);
    if (!InList(view, i)) return {};
    ListClipboard& clip = Clipboard();
    if (clip.ClipboardUsed[view] == 0) return {};
    const int16_t number = int16_t(row);
    ViewSet views;
    switch (view) {
    case 0: {
        ChannelData& ch = cp.ChannelData[i];
        const int old = ch.Valid;
        if (i >= VfoA) {
            // A VFO takes only a channel in use, and keeps its own name.
            if (clip.Channel.Valid < 1) return {};
            const FixedText<16> name = ch.Name;
            ch = clip.Channel;
            ch.ID = number;
            views = UpdateChannelRefs(cp, row, old);
            ch.Name = name;
        } else {
            ch = clip.Channel;
            ch.ID = number;
            views = UpdateChannelRefs(cp, row, old);
            MakeNameUnique(cp, 0, ch.Name, i);
        }
        break;
    }
    case 2:
        cp.zones[i] = clip.Zone;
        cp.zones[i].ID = number;
        UpdateZoneRefs(cp);
        MakeNameUnique(cp, 2, cp.zones[i].ZoneName, i);
        break;
    case 3:
        cp.ScanList[i] = clip.Scan;
        cp.ScanList[i].ID = number;
        UpdateScanListRefs(cp);
        MakeNameUnique(cp, 3, cp.ScanList[i].Name, i);
        break;
    case 5:
        cp.Contacts[i] = clip.Contact;
        cp.Contacts[i].ID = row;
        cp.Contacts[i].Code = row;
        MakeNameUnique(cp, 5, cp.Contacts[i].Name, i);
        break;
    case 6:
        cp.RomaZoneList[i] = clip.RoamZone;
        cp.RomaZoneList[i].ID = number;
        MakeNameUnique(cp, 6, cp.RomaZoneList[i].Name, i);
        break;
    case 7:
        cp.STR_ZONE_BARS[i] = clip.ZoneBar;
        break;
    case 8:
        cp.ARC4s[i] = clip.Arc4Key;
        break;
    case 9:
        if (i == AmVfo && clip.AmChannel.Valid < 1) return {};
        cp.Amdata[i] = clip.AmChannel;
        cp.Amdata[i].ID = number;
        break;
    case 10:
        cp.NXDN_EMG_Codes.Codes[i] = clip.NxdnCode;
        break;
    case 11:
        cp.nxdnStatus[i] = clip.NxdnStatus;
        break;
    case 12:
        cp.SMSData[i] = clip.Message;
        cp.SMSData[i].ID = number;
        break;
    case 13:
        if (i == FmVfo && clip.FmChannel.Valid < 1) return {};
        cp.Fmdata[i] = clip.FmChannel;
        cp.Fmdata[i].ID = number;
        UpdateFmRefs(cp);
        break;
    case 14:
        cp.Mdc_Contacts[i] = clip.MdcContact;
        cp.Mdc_Contacts[i].ID = number;
        break;
    case 15:
        cp.GCall_List[i] = clip.GroupList;
        cp.GCall_List[i].ID = number;
        views = UpdateGroupListRefs(cp, true);
        MakeNameUnique(cp, 15, cp.GCall_List[i].G_Name, i);
        break;
    case 16:
        cp.EMG_Code32s[i] = clip.Key256;
        break;
    case 18:
        cp.AutoRepFreqs[i] = clip.AutoRepFreq;
        break;
    case 19:
        cp.Wander_Channel[i] = clip.RoamChannel;
        MakeNameUnique(cp, 19, cp.Wander_Channel[i].WCName, i);
        break;
    case 21:
        cp.NxdnGCall_List[i] = clip.NxdnGroupList;
        cp.NxdnGCall_List[i].ID = number;
        break;
    case 22:
        cp.PrivateContacts[i] = clip.NxdnContact;
        cp.PrivateContacts[i].ID = row;
        break;
    case 24:
        cp.PrivateRxContacts[i] = clip.NxdnContact;
        cp.PrivateRxContacts[i].ID = i + 1;
        break;
    case 25:
        cp.Relay_Black_contact[i] = clip.BlackEntry;
        cp.Relay_Black_contact[i].ID = number;
        break;
    case 26:
        cp.Relay_Black_Rxcontact[i] = clip.BlackEntry;
        cp.Relay_Black_Rxcontact[i].ID = number;
        break;
    default: // 1, 4, 17, 20 and 23 have no paste
        return {};
    }
    return RowResult(true, row, views);
}

ListEditResult ListInsert(Codeplug& cp, int view, int row) {
    ListEditResult r;
    if (view == 0 && row >= 1 && row <= ChannelCount) {
        const int last = ChannelCount - 1;
        // The last channel leaves the list: nothing may go on naming its position, which its
        // predecessor is about to take.
        cp.ChannelData[last].Valid = 0;
        r.views |= DropChannelRefs(cp, last);
        ShiftDown(cp.ChannelData, row - 1, last);
        MapChannelRefs(cp, [&](int p) { return p >= row - 1 && p < last ? p + 1 : p; });
        cp.ChannelData[row - 1].Valid = 0;
        r.lastRow = cp.ChannelData.size(); // the VFO rows are redrawn too
    } else if (view == 5 && row >= 1 && row <= ContactCount) {
        const int last = ContactCount - 1;
        cp.Contacts[last].Valid = 0;
        r.views |= DropContactRefs(cp, last);
        ShiftDown(cp.Contacts, row - 1, last);
        MapContactRefs(cp, [&](int p) { return p >= row - 1 && p < last ? p + 1 : p; });
        cp.Contacts[row - 1].Valid = 0;
        r.lastRow = ContactCount;
    } else {
        return {};
    }
    r.views |= ListPaste(cp, view, row, 0).views;
    r.ok = true;
    r.firstRow = row;
    return r;
}

bool CanMoveRecord(int view, int row, int direction, int page) {
    if (!CanSwapListRecords(view) || (direction != -1 && direction != 1)) return false;
    const int i = ListRecordIndex(view, row, page);
    const int j = i + direction;
    int lowest = 0;
    int highest = ViewListCount[view] - 1;
    if (IsPagedView(view)) {
        lowest = page * ListPageRows;
        highest = std::min(highest, lowest + ListPageRows - 1);
    }
    if (i < lowest || i > highest || j < lowest || j > highest) return false;
    return !IsVfoRecord(view, i) && !IsVfoRecord(view, j);
}

ListEditResult ListMoveRecord(Codeplug& cp, int view, int row, int direction, int page) {
    if (!CanMoveRecord(view, row, direction, page)) return {};
    const int i = ListRecordIndex(view, row, page);
    const int j = i + direction;
    if (!SwapListRecords(cp, i, j, view)) return {};
    ListEditResult r;
    r.ok = true;
    r.firstRow = std::min(row, row + direction);
    r.lastRow = std::max(row, row + direction);
    return r;
}

bool IsLastGroupCallContact(const Codeplug& cp, int index) {
    if (index < 0 || index >= cp.Contacts.size()) return false;
    const Contacts& c = cp.Contacts[index];
    if (c.Valid <= 0 || c.Call_Type != 1) return false;
    for (int k = 0; k < cp.Contacts.size(); ++k)
        if (k != index && cp.Contacts[k].Valid > 0 && cp.Contacts[k].Call_Type == 1) return false;
    return true;
}

int ShiftChannelRef(int reference, int oldIndex) {
    return reference == oldIndex ? reference + 1 : reference;
}

void RenumberChannelRefs(Codeplug& cp, int index) {
    MapChannelRefs(cp, [index](int p) { return ShiftChannelRef(p, index - 1); });
}

} // namespace hrx
