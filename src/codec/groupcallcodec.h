#pragma once
// The receive group lists in the radio image, digital (members are digital contacts) and
// NXDN (members are NXDN contacts): one design at two address ranges. Per family a valid
// bitmap and a 512-byte record per list: 64 member slots of 32 bits (FF FF FF FF = empty)
// and a 34-byte name. The encoders and decoders are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

inline constexpr int GroupListRecordBytes = 512;
inline constexpr int GroupListBitmapBytes = 32;
inline constexpr uint32_t GroupListNameOffset = 0x100;

// Where a family lies and how much of a used record goes to the radio.
struct GroupListLayout {
    uint32_t bitmap;
    uint32_t firstRecord;
    int markedRecordBytes;
    int contactCount; // a member at or beyond it ends the member list
    constexpr uint32_t recordAddress(int list) const {
        return firstRecord + GroupListRecordBytes * uint32_t(list);
    }
};

// A digital list's record goes out up to the first 32 bytes of its name.
inline constexpr GroupListLayout DigitalGroupListLayout{area::GroupListBitmap.base,
                                                        area::GroupLists.base, 0x111, 10000};
inline constexpr GroupListLayout NxdnGroupListLayout{
    area::NxdnGroupListBitmap.base, area::NxdnGroupLists.base, GroupListRecordBytes, 1000};

} // namespace hrx
