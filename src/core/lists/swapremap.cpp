/*
 * Exchanges two records of a list and rewrites the references other records hold by position, so
 * that each still names the record it named before. SwapListRecords checks the view and the
 * positions, swaps, and then has RemapListIndexes pick the references that belong to that view;
 * those to channels, contacts and messages go through the Map functions of refrepair. The last
 * function is separate: it builds a sorted list of channel choices.
 */
#include "swapremap.h"

#include "core/lists/refrepair.h"
#include "core/lists/views.h"

#include <algorithm>
#include <utility>

namespace hrx {

namespace {

// The count is clamped to the array, so a damaged one cannot lead past its end. Entries beyond the
// count keep their old values.
template <class T, std::size_t N>
void RemapMembers(std::array<T, N>& members, int count, int a, int b) {
    for (int k = 0, n = std::clamp(count, 0, int(N)); k < n; ++k)
        members[k] = T(RemapIndex(members[k], a, b));
}

// Exchanges two records; with `keepsId` each position keeps its record number.
template <class List> bool SwapRecords(List& list, int a, int b, bool keepsId) {
    if (a < 0 || b < 0 || a >= int(list.size()) || b >= int(list.size())) return false;
    std::swap(list[a], list[b]);
    // The swap above moved the IDs along with the records; swapping them again returns them. With
    // IDs 3 and 6 at `a` and `b`, `a` ends with the other record but still ID 3. Record types
    // without an `ID` skip this at compile time.
    if constexpr (requires { list[a].ID; })
        if (keepsId) std::swap(list[a].ID, list[b].ID);
    return true;
}

} // namespace

// Both directions are decided from the original value: for 3 and 7, 3 gives 7, 7 gives 3 and 5
// stays 5. Two replacements in a row would turn 3 into 7 and back.
int RemapIndex(int value, int a, int b) {
    if (value == a) return b;
    if (value == b) return a;
    return value;
}

void RemapListIndexes(Codeplug& cp, int a, int b, int view) {
    if (a == b) return;
    auto swapped = [a, b](int p) { return RemapIndex(p, a, b); };
    switch (ViewOf(view)) {
    case View::Channels:
        MapChannelRefs(cp, swapped);
        break;
    case View::RadioIds:
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0) ch.Own_ID = int16_t(RemapIndex(ch.Own_ID, a, b));
        break;
    case View::Zones: {
        // Swapping zones 3 and 9 turns a priority number 4 into 10: 4 - 1 = 3, mapped to 9, plus
        // 1.
        option& opt = cp.CodeplugSettings.option;
        opt.Work_Zone1 = int16_t(RemapIndex(opt.Work_Zone1, a, b));
        opt.Work_Zone2 = int16_t(RemapIndex(opt.Work_Zone2, a, b));
        // The priority zones hold numbers (position + 1, 0 none).
        for (uint8_t* number : {&opt.PriZoneA, &opt.PriZoneB})
            if (*number > 0) *number = uint8_t(RemapIndex(*number - 1, a, b) + 1);
        // 255 (none) is never a zone position.
        for (STR_ZONE_BARS& bar : cp.STR_ZONE_BARS)
            bar.Zone = uint8_t(RemapIndex(bar.Zone, a, b));
        break;
    }
    case View::Contacts:
        MapContactRefs(cp, swapped);
        break;
    case View::AmChannels:
        // `CurAmChan` is left alone: the settings choose it among the AM zones, so it names
        // an AM zone, not an AM channel.
        for (AMZoneDatas& z : cp.AMZoneDatas) {
            if (z.Valid <= 0) continue;
            z.CurWorkCH = int16_t(RemapIndex(z.CurWorkCH, a, b));
            RemapMembers(z.CH_Index, z.count, a, b);
            RemapMembers(z.CH_Scan, z.count1, a, b);
        }
        break;
    case View::Messages:
        MapMessageRefs(cp, swapped);
        break;
    case View::FmChannels: {
        option& opt = cp.CodeplugSettings.option;
        opt.Work_FMCH = int16_t(RemapIndex(opt.Work_FMCH, a, b));
        break;
    }
    case View::RoamChannels:
        for (Cur_RomaZones& r : cp.RomaZoneList)
            if (r.Valid > 0) RemapMembers(r.RomaCH_Index, r.RomaCH_Count, a, b);
        break;
    case View::NxdnContacts:
        for (ChannelData& ch : cp.ChannelData)
            if (ch.Valid > 0) ch.NxdnIdNum = int16_t(RemapIndex(ch.NxdnIdNum, a, b));
        for (GCall_List& g : cp.NxdnGCall_List)
            if (g.Valid > 0) RemapMembers(g.G_Call, g.G_Count, a, b);
        break;
    default:
        // Nothing refers to the other lists by position (the NXDN received contacts of view
        // 24 included).
        break;
    }
}

bool SwapListRecords(Codeplug& cp, int a, int b, int view) {
    if (a == b) return false;
    if (!IsMoveView(view)) return false;
    const bool keepsId = Describe(ViewOf(view)).keepsId;
    const bool done = VisitViewList(cp, ViewOf(view),
                                    [&](auto& list) { return SwapRecords(list, a, b, keepsId); });
    // Only a completed swap may touch the references; after a refused one they would name the
    // wrong records.
    if (done) RemapListIndexes(cp, a, b, view);
    return done;
}

QList<ChannelChoice> FillChannelList(const Codeplug& cp, int mode, const QString& firstText,
                                     int withVfo) {
    QList<ChannelChoice> rows;
    if (!firstText.isEmpty()) rows.append({firstText, 0});
    const qsizetype first = rows.size();
    const int end = withVfo > 0 ? cp.ChannelData.size() : ChannelCount;
    for (int i = 0; i < end; ++i) {
        const ChannelData& ch = cp.ChannelData[i];
        if (ch.Valid <= 0) continue;
        if (mode >= 0 && (ch.Type & 1) != mode) continue;
        rows.append({ch.Name.text(), ch.ID});
    }
    // Sorting starts behind the optional first row, which therefore stays on top.
    std::stable_sort(
        rows.begin() + first, rows.end(),
        [](const ChannelChoice& x, const ChannelChoice& y) { return x.value < y.value; });
    return rows;
}

} // namespace hrx
