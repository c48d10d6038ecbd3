#include "refrepair.h"

#include "core/lists/lookups.h"
#include "core/lists/views.h"

#include <algorithm>
#include <type_traits>

namespace hrx {

namespace {

constexpr int ChannelListCount = 4002;

// A member count read from a record, kept inside its array.
int Members(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Removes member `member` of record `r` of `list` when the record is in use and holds it: the
// later members of `index` move up one and `count` drops by one; a record left without
// members goes out of use.
template <class List, class Index, class Count>
void RemoveMemberAt(List& list, int r, int member, Index index, Count count, int capacity) {
    if (r < 0 || r >= list.size()) return;
    auto& record = list[r];
    const int n = Members(record.*count, capacity);
    if (record.Valid <= 0 || member < 0 || member >= n) return;
    auto& members = record.*index;
    for (int k = member; k < n - 1; ++k)
        members[k] = members[k + 1];
    record.*count = std::remove_reference_t<decltype(record.*count)>(n - 1);
    if (record.*count < 1) record.Valid = 0;
}

// Calls `f` on each of the first `count` members, the count kept inside the array.
template <class Array, class F> void EachMember(Array& members, int count, int capacity, F f) {
    for (int k = 0, n = Members(count, capacity); k < n; ++k)
        f(members[k]);
}

// The place of the first of the record's members that is `value`, or -1.
template <class Record, class Index, class Count>
int PlaceOf(const Record& record, int value, Index index, Count count, int capacity) {
    const auto& members = record.*index;
    for (int k = 0, n = Members(record.*count, capacity); k < n; ++k)
        if (members[k] == value) return k;
    return -1;
}

// Removes `value` from every record of `list` in use that holds it (its first place).
template <class List, class Index, class Count>
void RemoveFromEach(List& list, int value, Index index, Count count, int capacity) {
    for (int r = 0; r < list.size(); ++r)
        RemoveMemberAt(list, r, PlaceOf(list[r], value, index, count, capacity), index, count,
                       capacity);
}

bool ChannelUsed(const Codeplug& cp, int p) {
    return p >= 0 && p < ChannelListCount && cp.ChannelData[p].Valid > 0;
}

// A channel may stay in a zone's roaming list while it is in use, digital (`Type` 1) and has a
// transmit offset.
bool IsRoamingChannel(const Codeplug& cp, int p) {
    if (!ChannelUsed(cp, p)) return false;
    const ChannelData& ch = cp.ChannelData[p];
    return ch.Type == 1 && ch.Dup != 0;
}

// Moves the slots that are not -1 to the front, keeping their order; -1 fills the rest.
void CloseUpRoamList(zones& z) {
    int to = 0;
    for (int k = 0; k < ZoneMemberCount; ++k) {
        if (z.roam_ch[k] == -1) continue;
        z.roam_ch[to] = z.roam_ch[k];
        if (to != k) z.roam_ch[k] = -1;
        ++to;
    }
}

// Clears the roaming slots [0, end) that name no roaming channel. Without `everySlot` only
// slots naming a channel position are tested; with it every slot counts, -1 holes included.
void CheckRoamList(const Codeplug& cp, zones& z, int end, bool everySlot) {
    bool cleared = false;
    for (int k = 0; k < end; ++k) {
        const int v = z.roam_ch[k];
        if (!everySlot && v < 0) continue;
        if (IsRoamingChannel(cp, v)) continue;
        z.roam_ch[k] = -1;
        if (z.count > 0) --z.count;
        cleared = true;
    }
    if (cleared && z.count > 0) CloseUpRoamList(z);
}

void RevalidateAlarmChannels(Codeplug& cp) {
    alert_Information& alarm = cp.CodeplugSettings.alert_Information;
    alarm.AnaChan = int16_t(GetValidChannelIndex(cp, alarm.AnaChan, 0));
    alarm.DigiChan = int16_t(GetValidChannelIndex(cp, alarm.DigiChan, 1));
}

// Steps of a channel leaving use: its zone and scan-list memberships go, the zones' work
// channels move to a remaining member and their roaming lists are checked again.
void RemoveChannelFromLists(Codeplug& cp, int p) {
    for (int zi = 0; zi < cp.zones.size(); ++zi) {
        zones& z = cp.zones[zi];
        if (z.Valid <= 0) continue;
        RemoveZoneMember(cp, zi,
                         PlaceOf(z, p, &zones::CH_Index, &zones::CH_Count, ZoneMemberCount));
        const int left = Members(z.CH_Count, ZoneMemberCount);
        if (z.CurWorkCH == p && left > 0) z.CurWorkCH = z.CH_Index[0];
        if (z.CurWorkCH_Sub == p) {
            z.CurWorkCH_Sub = z.CurWorkCH;
            for (int k = 0; k < left; ++k) {
                if (z.CH_Index[k] != z.CurWorkCH) {
                    z.CurWorkCH_Sub = z.CH_Index[k];
                    break;
                }
            }
        }
        CheckRoamList(cp, z, Members(z.count, ZoneMemberCount), true);
    }
    RemoveFromEach(cp.ScanList, p, &ScanList::CH_Index, &ScanList::CH_Count, ScanMemberCount);
}

template <class List> int FirstUsed(const List& list, int from, int to) {
    for (int i = from; i < to; ++i)
        if (list[i].Valid > 0) return i;
    return -1;
}

// `index` when it lies in [0, count) and is in use, else the first used one, else 0.
template <class Used> int ValidOrFirst(int index, int count, Used used) {
    if (index >= 0 && index < count && used(index)) return index;
    for (int i = 0; i < count; ++i)
        if (used(i)) return i;
    return 0;
}

} // namespace

// ---- Validity ----

int GetValidChannelIndex(const Codeplug& cp, int index, int mode) {
    return ValidOrFirst(index, ChannelCount, [&](int i) {
        const ChannelData& ch = cp.ChannelData[i];
        return ch.Valid > 0 && (mode < 0 || (ch.Type & 1) == mode);
    });
}

int GetValidZoneIndex(const Codeplug& cp, int index) {
    return ValidOrFirst(index, cp.zones.size(), [&](int i) { return cp.zones[i].Valid > 0; });
}

int GetValidFmIndex(const Codeplug& cp, int index) {
    return ValidOrFirst(index, FmVfo, [&](int i) { return cp.Fmdata[i].Valid > 0; });
}

int GetValidAMZoneIndex(const Codeplug& cp, int index) {
    return ValidOrFirst(index, cp.AMZoneDatas.size(),
                        [&](int i) { return cp.AMZoneDatas[i].Valid > 0; });
}

int GetValidScanListIndex(const Codeplug& cp, int index) {
    if (index >= 0 && index < cp.ScanList.size() && cp.ScanList[index].Valid > 0) return index;
    return 255;
}

int GetValidGroupListNo(const Codeplug& cp, int number) {
    if (number >= 1 && number <= cp.GCall_List.size() && cp.GCall_List[number - 1].Valid > 0)
        return number;
    return 0;
}

int GetValid2ToneId(const Codeplug& cp, int index) {
    const auto& list = cp.CodeplugSettings.Tone2Data.tone2inf;
    return ValidOrFirst(index, int(list.size()), [&](int i) { return list[i].Valid > 0; });
}

int GetValid5ToneId(const Codeplug& cp, int index) {
    const auto& list = cp.CodeplugSettings.Tone5Data.Tone5Info;
    return ValidOrFirst(index, int(list.size()), [&](int i) { return list[i].Valid > 0; });
}

int GetValidDtmfId(const Codeplug& cp, int index) {
    const auto& list = cp.CodeplugSettings.DTMFData.DTMFEncInfo;
    return ValidOrFirst(index, int(list.size()), [&](int i) { return list[i].Length > 0; });
}

int GetFirstValidTone2Decode(const Codeplug& cp) {
    return FirstUsed(cp.Tone2_Decode, 0, cp.Tone2_Decode.size()) + 1;
}

int CountValidContacts(const Codeplug& cp) {
    return int(std::count_if(cp.Contacts.begin(), cp.Contacts.end(),
                             [](const Contacts& c) { return c.Valid > 0; }));
}

int CountValidRadioIds(const Codeplug& cp) {
    return int(std::count_if(cp.SelfCodeData.begin(), cp.SelfCodeData.end(),
                             [](const SelfCodeData& r) { return r.Valid > 0; }));
}

int GetFirstValidContact(const Codeplug& cp) {
    return FirstUsed(cp.Contacts, 0, cp.Contacts.size());
}

int GetFirstValidRadioId(const Codeplug& cp) {
    return FirstUsed(cp.SelfCodeData, 0, cp.SelfCodeData.size());
}

int MapCallType(int callType) {
    if (callType == 1) return 0;
    if (callType == 2) return 2;
    return 1;
}

// ---- Member removal ----

void RemoveZoneMember(Codeplug& cp, int zone, int member) {
    RemoveMemberAt(cp.zones, zone, member, &zones::CH_Index, &zones::CH_Count, ZoneMemberCount);
}

void RemoveContactFromGroupList(Codeplug& cp, int32_t contact, int list) {
    if (list < 0 || list >= cp.GCall_List.size()) return;
    GCall_List& g = cp.GCall_List[list];
    if (g.Valid <= 0) return;
    RemoveMemberAt(cp.GCall_List, list,
                   PlaceOf(g, contact, &GCall_List::G_Call, &GCall_List::G_Count, GroupMemberCount),
                   &GCall_List::G_Call, &GCall_List::G_Count, GroupMemberCount);
    // A list already without members goes out of use too, whether it held the contact or not.
    if (g.G_Count < 1) g.Valid = 0;
}

void RemoveContactFromGroupLists(Codeplug& cp, int32_t contact) {
    for (int i = 0; i < cp.GCall_List.size(); ++i)
        RemoveContactFromGroupList(cp, contact, i);
}

// ---- Repair ----

ViewSet UpdateContactListRefs(Codeplug& cp, int number, int oldValid, int oldCallType) {
    const int p = number - 1;
    if (p < 0 || p >= cp.Contacts.size()) return {};
    const int newValid = cp.Contacts[p].Valid;
    const int newType = cp.Contacts[p].Call_Type;
    ViewSet redraw;

    // A group call that is gone leaves the receive group lists.
    if (oldValid > 0 && oldCallType == 1 && (newValid < 1 || newType != 1)) {
        RemoveContactFromGroupLists(cp, p);
        redraw |= UpdateGroupListRefs(cp, true);
        redraw.add(View::GroupLists);
    }
    if (oldValid > 0) {
        for (OneKeys& key : cp.CodeplugSettings.OneKeyData.OneKeys) {
            if (key.CallAttr != 2 || key.CallList != number) continue;
            if (newValid < 1)
                key.CallList = 0;
            else if (newType != oldCallType && key.CallKind >= 1 && key.CallKind <= 3)
                key.CallKind = int16_t(MapCallType(newType) + 1);
        }
    }
    if (newValid == oldValid) return redraw;

    if (newValid > 0) {
        // The first contact of an empty list becomes every channel's contact.
        if (CountValidContacts(cp) > 1) return redraw;
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0) ch.Call_ID = p;
    } else {
        const int first = GetFirstValidContact(cp);
        if (first < 0) return redraw;
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0 && ch.Call_ID == p) ch.Call_ID = first;
    }
    redraw.add(View::Channels);
    return redraw;
}

ViewSet UpdateRadioIdRefs(Codeplug& cp, int number, int oldValid) {
    const int p = number - 1;
    if (p < 0 || p >= cp.SelfCodeData.size()) return {};
    const int newValid = cp.SelfCodeData[p].Valid;
    if (newValid == oldValid) return {};
    if (newValid > 0) {
        if (CountValidRadioIds(cp) > 1) return {};
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0) ch.Own_ID = int16_t(p);
    } else {
        const int first = GetFirstValidRadioId(cp);
        if (first < 0) return {};
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0 && ch.Own_ID == p) ch.Own_ID = int16_t(first);
    }
    return ViewSet::of(View::Channels);
}

ViewSet UpdateChannelRefs(Codeplug& cp, int number, int oldValid) {
    const int p = number - 1;
    if (p < 0 || p >= ChannelListCount) return {};
    RevalidateAlarmChannels(cp);
    const ChannelData& ch = cp.ChannelData[p];
    if (ch.Valid == oldValid) {
        // Same in-use state: only the channel's fitness for roaming may have changed.
        for (zones& z : cp.zones)
            CheckRoamList(cp, z, ZoneMemberCount, false);
        return {};
    }
    if (ch.Valid <= 0 && p < ChannelCount) RemoveChannelFromLists(cp, p);
    UpdateScanPriorityChannels(cp);
    return ViewSet::of(View::Zones);
}

ViewSet DropChannelRefs(Codeplug& cp, int position) {
    if (position < 0 || position >= ChannelListCount) return {};
    RevalidateAlarmChannels(cp);
    RemoveChannelFromLists(cp, position);
    UpdateScanPriorityChannels(cp);
    return ViewSet::of(View::Zones);
}

void UpdateScanPriorityChannels(Codeplug& cp) {
    for (ScanList& s : cp.ScanList) {
        if (s.Valid <= 0) {
            s.Scn_PriorityCH1 = 0;
            s.Scn_PriorityCH2 = 0;
            continue;
        }
        const int n = Members(s.CH_Count, ScanMemberCount);
        auto check = [&](int16_t& priority) {
            // 0 and 1 are fixed choices; from 2 on the value names channel value - 2, but 2
            // (channel 0) is kept as it stands: the check starts at channel 1.
            if (priority < 3) return;
            for (int k = 0; k < n; ++k)
                if (s.CH_Index[k] == priority - 2) return;
            priority = 0;
        };
        check(s.Scn_PriorityCH1);
        check(s.Scn_PriorityCH2);
    }
}

void UpdateScanListRefs(Codeplug& cp) {
    for (ChannelData& ch : cp.ChannelData) {
        if (ch.Valid <= 0) continue;
        ch.ScanList = int16_t(GetValidScanListIndex(cp, ch.ScanList));
        for (uint8_t& slot : ch.ScanList2)
            slot = uint8_t(GetValidScanListIndex(cp, slot));
        std::sort(ch.ScanList2.begin(), ch.ScanList2.end());
    }
}

ViewSet UpdateGroupListRefs(Codeplug& cp, bool redraw) {
    for (ChannelData& ch : cp.ChannelData)
        if (ch.Valid > 0) ch.GroupID = int16_t(GetValidGroupListNo(cp, ch.GroupID));
    return redraw ? ViewSet::of(View::Channels) : ViewSet();
}

void UpdateZoneRefs(Codeplug& cp) {
    option& opt = cp.CodeplugSettings.option;
    opt.Work_Zone1 = int16_t(GetValidZoneIndex(cp, opt.Work_Zone1));
    opt.Work_Zone2 = int16_t(GetValidZoneIndex(cp, opt.Work_Zone2));
    auto check = [&](uint8_t& number) {
        if (number == 0) return;
        const int p = number - 1;
        if (p >= cp.zones.size() || cp.zones[p].Valid <= 0) number = 0;
    };
    check(opt.PriZoneA);
    check(opt.PriZoneB);
}

void UpdateFmRefs(Codeplug& cp) {
    option& opt = cp.CodeplugSettings.option;
    opt.Work_FMCH = int16_t(GetValidFmIndex(cp, opt.Work_FMCH));
}

void UpdateAMWorkZoneRef(Codeplug& cp) {
    cp.Optional_Ex.CurAmChan = uint8_t(GetValidAMZoneIndex(cp, cp.Optional_Ex.CurAmChan));
}

ViewSet UpdateToneRefs(Codeplug& cp) {
    const int decodeCount = cp.Tone2_Decode.size();
    for (ChannelData& ch : cp.ChannelData) {
        if (ch.Valid <= 0) continue;
        ch.DTMFCode = int16_t(GetValidDtmfId(cp, ch.DTMFCode));
        ch.RPGRCODE_2T = int16_t(GetValid2ToneId(cp, ch.RPGRCODE_2T));
        ch.RPGRCODE_5T = int16_t(GetValid5ToneId(cp, ch.RPGRCODE_5T));
        const int d = ch.R2ToneDecGroup;
        if (d > 0 && (d > decodeCount || cp.Tone2_Decode[d - 1].Valid <= 0))
            ch.R2ToneDecGroup = int16_t(GetFirstValidTone2Decode(cp));
    }
    alert_Information& alarm = cp.CodeplugSettings.alert_Information;
    if (alarm.ToneType == 1) alarm.Tone_ID = int16_t(GetValidDtmfId(cp, alarm.Tone_ID));
    if (alarm.ToneType == 2) alarm.Tone_ID = int16_t(GetValid5ToneId(cp, alarm.Tone_ID));
    for (QiuckCall& call : cp.CodeplugSettings.OneKeyData.QiuckCall) {
        if (call.Kind == 1) call.Call_ID = int16_t(GetValidDtmfIndex(cp, call.Call_ID));
        if (call.Kind == 2) call.Call_ID = int16_t(GetValid2ToneIndex(cp, call.Call_ID));
        if (call.Kind == 3) call.Call_ID = int16_t(GetValid5ToneIndex(cp, call.Call_ID));
    }
    return ViewSet::of(View::Channels);
}

void FixAutoRepeaterRefs(Codeplug& cp) {
    // An offset number names no offset when the offset shows as an empty text: below 0.001 MHz
    // (or beyond the 250 entries).
    auto check = [&](uint8_t& number) {
        if (number == 0) return;
        if (number > cp.AutoRepFreqs.size() || cp.AutoRepFreqs[number - 1] < 0.001) number = 0;
    };
    check(cp.CodeplugSettings.option.UhfAutoRep);
    check(cp.CodeplugSettings.option.VhfAutoRep);
}

void UpdateRoamingChannelRefs(Codeplug& cp, int position) {
    RemoveFromEach(cp.RomaZoneList, position, &Cur_RomaZones::RomaCH_Index,
                   &Cur_RomaZones::RomaCH_Count, RoamZoneMemberCount);
}

void CheckContactRefs(Codeplug& cp, int32_t reference, int32_t position) {
    for (ChannelData& ch : cp.ChannelData) {
        if (ch.Valid > 0 && ch.Call_ID_Index == reference) {
            ch.Call_ID_Index = -1;
            ch.Call_ID = position;
        }
    }
    for (OneKeys& key : cp.CodeplugSettings.OneKeyData.OneKeys)
        if (key.CallAttr == 2 && key.CallList == reference + 1) key.CallList = position + 1;
    for (GCall_List& g : cp.GCall_List) {
        if (g.Valid <= 0) continue;
        EachMember(g.G_Call, g.G_Count, GroupMemberCount, [&](int32_t& member) {
            if (member == reference) member = position;
        });
    }
}

void CheckContactRefsInPlace(Codeplug& cp, const std::vector<bool>& decoded) {
    // A contact kept in place leaves the hot keys and the group-list members as they are;
    // only the channels that wait for it by position change. Only a channel in use waits, and
    // the channels' defaults (InitChannel) are out of use: the walk passes over the chunks no
    // one touched, which a radio read with few channels leaves untouched.
    cp.ChannelData.forEachTouched([&](std::size_t i, const ChannelData& ch) {
        const int32_t wanted = ch.Call_ID_Index;
        if (ch.Valid > 0 && wanted >= 0 && size_t(wanted) < decoded.size() &&
            decoded[size_t(wanted)]) {
            ChannelData& changed = cp.ChannelData[i]; // its chunk is in use already
            changed.Call_ID_Index = -1;
            changed.Call_ID = wanted;
        }
    });
}

// ---- Shared with the list operations ----

void MapChannelRefs(Codeplug& cp, const PositionMap& map) {
    auto apply = [&](int16_t& ref) {
        if (ref >= 0) ref = int16_t(map(ref));
    };
    alert_Information& alarm = cp.CodeplugSettings.alert_Information;
    apply(alarm.AnaChan);
    apply(alarm.DigiChan);
    for (zones& z : cp.zones) {
        if (z.Valid <= 0) continue;
        apply(z.CurWorkCH);
        apply(z.CurWorkCH_Sub);
        EachMember(z.CH_Index, z.CH_Count, ZoneMemberCount, apply);
        EachMember(z.roam_ch, z.count, ZoneMemberCount, apply);
    }
    auto applyPriority = [&](int16_t& priority) {
        if (priority < 2) return;
        const int p = map(priority - 2);
        priority = int16_t(p >= 0 ? p + 2 : 0);
    };
    for (ScanList& s : cp.ScanList) {
        if (s.Valid <= 0) continue;
        applyPriority(s.Scn_PriorityCH1);
        applyPriority(s.Scn_PriorityCH2);
        EachMember(s.CH_Index, s.CH_Count, ScanMemberCount, apply);
    }
}

void MapContactRefs(Codeplug& cp, const PositionMap& map) {
    for (ChannelData& ch : cp.ChannelData)
        if (ch.Valid > 0 && ch.Call_ID >= 0) ch.Call_ID = map(ch.Call_ID);
    for (GCall_List& g : cp.GCall_List) {
        if (g.Valid <= 0) continue;
        EachMember(g.G_Call, g.G_Count, GroupMemberCount, [&](int32_t& member) {
            if (member >= 0) member = map(member);
        });
    }
    for (OneKeys& key : cp.CodeplugSettings.OneKeyData.OneKeys) {
        if (key.CallAttr != 2 || key.CallList <= 0) continue;
        const int p = map(key.CallList - 1);
        key.CallList = p >= 0 ? p + 1 : 0;
    }
}

void MapMessageRefs(Codeplug& cp, const PositionMap& map) {
    for (OneKeys& key : cp.CodeplugSettings.OneKeyData.OneKeys) {
        if (key.CallKind != 4 || key.Content_ID <= 0) continue;
        const int p = map(key.Content_ID - 1);
        key.Content_ID = int16_t(p >= 0 ? p + 1 : 0);
    }
}

} // namespace hrx
