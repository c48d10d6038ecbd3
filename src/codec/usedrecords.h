#pragma once
// The writer and the in-use test shared by the lists whose area keeps a bitmap of the
// records in use and each used record at its own position (memorymap.h, InUse::BitSet):
// scan lists, the 2Tone and 5Tone encode lists, the 2Tone decode list, the roaming lists,
// the AM zones and the radio IDs.

#include "codecstate.h"
#include "imagefields.h"
#include "memorymap.h"

#include <cstdint>

namespace hrx {

// For each record of `list` in use (Valid >= 1): sets its bit of the area's bitmap, calls
// write(record, address) at its position and, when `mark` is set, marks the area's record
// bytes there. Records not in use are left as the image has them. Throws what `write` throws.
template <class List, class Write>
void WriteUsedRecords(CodecState& st, List& list, const MapArea& area, bool mark, Write write) {
    for (int i = 0; i < int(list.size()); ++i) {
        auto& record = list[i];
        if (record.Valid <= 0) continue;
        SetBitmapBit(st.CommData, area.table, i);
        const uint32_t a = area.recordAddress(i);
        write(record, a);
        if (mark) MarkChanged(st, a, int(area.bytes));
    }
}

// Whether record i of `list` reads as in use: its bit of the area's bitmap is set and its
// bytes are not all erased; an erased record is free whatever its bit says.
inline bool ReadsAsUsed(const ByteImage& image, const MapArea& list, int i) {
    return GetBitmapBit(image, list.table, i) &&
           !IsErased(image, list.recordAddress(i), int(list.bytes));
}

} // namespace hrx
