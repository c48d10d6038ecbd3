#include "groups.h"

#include <algorithm>

namespace hrx {

void ConvertOldNameRecord(GCall_List& dest, const OldGCall_List& src) {
    dest.ID = src.ID;
    dest.Valid = src.Valid;
    dest.G_Name.set(src.G_Name.text());
    // Only 14 members survive in the old record; a count beyond them would name empty slots.
    const int kept = std::clamp(int(src.G_Count), 0, OldGroupMemberCount);
    dest.G_Count = int16_t(kept);
    for (int k = 0; k < GroupMemberCount; ++k)
        dest.G_Call[k] = k < kept ? src.G_Call[k] : -1;
}

} // namespace hrx
