#pragma once
// Member clean-up after every load and import.
//
// Zones and scan lists keep their member channels as an array of channel positions with a
// count of the entries in use; -1 is an empty slot. Data from outside (a radio read, a file
// of any layout, a CSV, sibling-file or app-data import) may repeat a channel or leave
// empty slots in the counted part; after the clean-up every later operation can trust it.

#include "core/records/codeplug.h"

#include <cstdint>
#include <span>

namespace hrx {

// Cleans the members of every used zone and scan list. A member count above the array
// (250 zone slots, 50 scan-list slots) is first cut to it. Records not in use stay as
// they are.
void CheckListMembers(Codeplug& cp);
// Turns every later repeat of a member into an empty slot, moves the kept members to the
// front in their order, fills the freed slots up to the old count with -1 and sets the count
// to the members kept. Only the counted part (at most the whole array) is looked at.
void RemoveDuplicateMembers(std::span<int16_t> members, int16_t& count);
// Cuts a group list's count at its first empty (negative) member: the members after it are
// not the list's. A list left without members is no longer in use. A count beyond the 64
// slots with every slot used is cut to 64 only with `capToSlots` (a file save refuses such
// a list instead of changing it).
void Fix_GroupList_Count(GCall_List& list, bool capToSlots = false);

} // namespace hrx
