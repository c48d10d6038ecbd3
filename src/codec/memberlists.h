#pragma once
// The member forms the zones, the AM zones and the scan lists share in the radio image, each
// for either direction (Io is RecordWriter or RecordReader, recordfields.h): the member list
// of 16-bit channel positions ended by FFFF, the current channel stored as a member position,
// and a map with one bit per member (bit k = member k) for the members of a sub-list. The
// members and counts are const when writing.

#include "imagefields.h"
#include "recordfields.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace hrx {

// How a list stores its members.
struct MemberForm {
    int entries;      // 16-bit entries of the list in the image
    int most;         // members a zone holds
    uint16_t end;     // an entry of this value or more ends the list when read
    bool lastOfTwins; // a channel that is a member twice is found at its last position
};

// The counted members, kept within the array (a zone not in use may hold any count).
inline int MemberCountOf(int count, const MemberForm& form) {
    return std::clamp(count, 0, form.most);
}

// The position of the channel among the first `count` members; -1 when it is none.
template <class Array>
int MemberPosition(const Array& members, int count, int channel, const MemberForm& form) {
    int found = -1;
    for (int k = 0; k < count; ++k) {
        if (members[k] != channel) continue;
        found = k;
        if (!form.lastOfTwins) break;
    }
    return found;
}

// The members, then FFFF to the end of the list. Read up to the first entry of form.end or
// more, at most form.most members.
template <class Io, class Array, class Count>
void MemberList(Io& io, uint32_t a, Array& members, Count& count, const MemberForm& form) {
    if constexpr (Io::Writing) {
        const int n = MemberCountOf(count, form);
        for (int k = 0; k < form.entries; ++k)
            SetU16(io.image(), a + 2 * uint32_t(k), k < n ? int64_t(members[k]) : 0xFFFF);
    } else {
        count = 0;
        for (int k = 0; k < form.most; ++k) {
            const uint16_t channel = GetU16(io.image(), a + 2 * uint32_t(k));
            if (channel >= form.end) break;
            members[k] = int16_t(channel);
            ++count;
        }
    }
}

// The current channel as its position among the first `count` members, `noMember` when it is
// none. A stored position that names no member (at or beyond the count) reads as the first
// member; without members, and for a member that is no channel, as 0.
template <class Io, class Array, class Channel>
void CurrentMember(Io& io, uint32_t a, Channel& current, const Array& members, int count,
                   uint16_t noMember, const MemberForm& form) {
    if constexpr (Io::Writing) {
        const int k = MemberPosition(members, count, current, form);
        SetU16(io.image(), a, k >= 0 ? k : noMember);
    } else {
        const uint16_t position = GetU16(io.image(), a);
        int channel = 0;
        if (position < count)
            channel = members[position];
        else if (count > 0)
            channel = members[0];
        current = Channel(channel >= 0 && channel < form.end ? channel : 0);
    }
}

// Every entry of a sub-list set to -1 (all bits set) in one call: a store per entry, each
// checked on its own in the sanitizer builds, cost more than the rest of a zone's decode.
template <class SubList> void SetAllFree(SubList& sub) {
    static_assert(std::is_same_v<typename SubList::value_type, int16_t>);
    std::memset(sub.data(), 0xFF, sub.size() * sizeof(int16_t));
}

// The sub-list's channels as bits of their member positions in `bytes` bytes; channels below 0
// are free entries. Read back in member order, packed, with their count, -1 after them; only
// the members `accepted` takes.
template <class Io, class Array, class SubList, class Count, class Accept>
void MemberMap(Io& io, uint32_t a, int bytes, SubList& sub, Count& subCount, const Array& members,
               int count, const MemberForm& form, Accept accepted) {
    if constexpr (Io::Writing) {
        (void)subCount;
        (void)accepted;
        io.image().fill(a, bytes, 0);
        for (const int16_t channel : sub) {
            if (channel < 0) continue;
            const int k = MemberPosition(members, count, channel, form);
            if (k >= 0) SetBitmapBit(io.image(), a, k);
        }
    } else {
        (void)bytes;
        SetAllFree(sub);
        subCount = 0;
        for (int k = 0; k < count; ++k)
            if (GetBitmapBit(io.image(), a, k) && accepted(members[k]))
                sub[subCount++] = members[k];
    }
}

} // namespace hrx
