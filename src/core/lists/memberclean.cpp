#include "memberclean.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace hrx {

void RemoveDuplicateMembers(std::span<int16_t> members, int16_t& count) {
    const int n = std::clamp<int>(count, 0, int(members.size()));
    // The first of equal members stays. The channels seen are kept as bits, so a full list
    // costs one pass rather than a search of the members before each one; any negative
    // member is an empty slot, dropped whether repeated or not.
    std::array<uint64_t, 32768 / 64> seen{};
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t m = members[i];
        if (m < 0) continue;
        uint64_t& word = seen[size_t(m) / 64];
        const uint64_t bit = uint64_t{1} << (m % 64);
        if (word & bit) continue;
        word |= bit;
        members[kept++] = m; // kept <= i: the member read last is never written over first
    }
    std::fill(members.begin() + kept, members.begin() + n, int16_t(-1));
    count = int16_t(kept);
}

namespace {

// Damaged input may count more members than a record holds; the clean-up stays within the
// array. Only records in use are cleaned, and no list's defaults put a record in use, so the
// walk passes over the chunks nobody touched rather than making them.
template <class List> void CleanMembers(List& list) {
    list.forEachTouched([&list](std::size_t i, const auto& seen) {
        if (!(seen.Valid > 0)) return;
        auto& r = list[i]; // its chunk is in use: the walk's records stay where they are
        r.CH_Count = std::min<int16_t>(r.CH_Count, int16_t(r.CH_Index.size()));
        RemoveDuplicateMembers(r.CH_Index, r.CH_Count);
    });
}

} // namespace

void CheckListMembers(Codeplug& cp) {
    CleanMembers(cp.zones);
    CleanMembers(cp.ScanList);
}

void Fix_GroupList_Count(GCall_List& list, bool capToSlots) {
    if (list.G_Count < 1) {
        list.Valid = 0;
        return;
    }
    int kept = 0;
    while (kept < list.G_Count && kept < GroupMemberCount && list.G_Call[std::size_t(kept)] >= 0)
        ++kept;
    if (kept == GroupMemberCount && list.G_Count > GroupMemberCount && !capToSlots) return;
    list.G_Count = int16_t(kept);
    if (kept < 1) list.Valid = 0;
}

} // namespace hrx
