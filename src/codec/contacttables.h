#pragma once
// Image forms shared by the contact lists: the used bitmaps in which a bit of 0 means used,
// the ID key of a contact, the radio's sort of the keys, and the 8-byte entries of the sorted
// ID look-up tables.
//
// A table entry is the key as a 32-bit little-endian number, then the position of the key's
// record (32-bit little-endian). The radio expects an even number of entries: an odd count
// is followed by one filler entry of eight 0xFF bytes.

#include "imagefields.h"
#include "memorymap.h"

#include "core/services/byteimage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace hrx {

inline constexpr int IdEntryBytes = 8;

struct CodecState;

// Called with an address and a byte count to mark for the transfer.
using ImageMark = std::function<void(uint32_t address, int count)>;

// The two marks a contact list's encoder passes on: `ifAllowed` marks only where the
// automatic test chose the contacts (IsMarkChanged), `always` marks whatever it chose.
struct ContactMarks {
    ImageMark ifAllowed;
    ImageMark always;
};
ContactMarks ContactListMarks(CodecState& st);

// ---- Lists with an index area ----
//
// The digital and NXDN contacts: index entry i holds i for a used contact and FF FF FF FF for
// a free one, bitmap bit i is 0 for a used contact, and a used contact's record lies at its
// own position.
struct IndexedList {
    MapArea index;
    uint32_t bitmap;
    int bitmapBytes;
    MapArea records;
};

// Writes the index, the bitmap (all FF first) and `write(contact, address)` for each used
// contact of the list. A used contact's entry, bitmap byte and record go to `markIfAllowed`;
// a free contact's entry and bitmap byte to `markAlways` (they are sent even in the automatic
// test's blocks left out). Throws CodecError as the record writer does.
template <class List, class Write>
void WriteIndexedList(ByteImage& image, const List& list, const IndexedList& area, Write write,
                      const ImageMark& markIfAllowed, const ImageMark& markAlways);

// Whether entry i is used: its index entry is not free (the entry decides only that) and its
// bitmap bit is 0.
bool IsIndexedEntryUsed(const ByteImage& image, const IndexedList& area, int i);
// The entries among the first `count` that are used, ascending, where the index entries lie
// in one run: the index and the bitmap are read in one piece each, rather than two bytes a
// read per entry, and a caller visits the few used entries rather than every slot.
std::vector<int> UsedIndexedEntries(const ByteImage& image, const IndexedList& area, int count);

// Marks record `index` used in a bitmap of that kind (set to 0xFF before): clears its bit.
// Throws CodecError when the bit is already 0 (a bitmap too short for the list).
void ClearUsedBit(ByteImage& image, uint32_t bitmap, int index);

// The key of an ID: its eight decimal digits (a longer ID keeps its first eight, as the
// packed-decimal fields store it) read as a hexadecimal number, times 2, plus `flag` AND 1.
// ID 1234567 with flag 1 gives 0x02468ACF. A negative ID has no key: -1, which no table
// entry can hold.
int64_t IdKey(int64_t code, int flag);

// Sorts the keys ascending, moving each record position with its key, into exactly the order
// the radio's own selection sort gives: for every position p in turn, the smallest key from p
// on (the one nearest the front among equal keys) is exchanged into p. Equal keys therefore
// do not always keep their order.
void SortIdKeys(std::span<int64_t> keys, std::span<int32_t> records);

// Where table entry k lies.
using IdEntryAddress = std::function<uint32_t(int k)>;
// Called for every entry written, with its address and 8.
using IdEntryMark = ImageMark;

// Sorts the keys with their records (SortIdKeys) and writes them as entries 0 .. n-1, a
// filler entry after an odd count, and further filler entries up to, not including,
// `fillTo` (0: none). Throws CodecError for a key that does not fit 32 bits.
void WriteIdTable(ByteImage& image, std::span<int64_t> keys, std::span<int32_t> records,
                  const IdEntryAddress& entryAddress, int fillTo, const IdEntryMark& mark);

// ---- Template definitions ----

template <class List, class Write>
void WriteIndexedList(ByteImage& image, const List& list, const IndexedList& area, Write write,
                      const ImageMark& markIfAllowed, const ImageMark& markAlways) {
    image.fill(area.bitmap, area.bitmapBytes, 0xFF);
    for (int i = 0; i < list.size(); ++i) {
        const uint32_t index = area.index.recordAddress(i);
        const uint32_t bitmapByte = area.bitmap + uint32_t(i) / 8;
        if (list[i].Valid >= 1) {
            markIfAllowed(index, 4);
            markIfAllowed(bitmapByte, 1);
            SetU32(image, index, uint32_t(i));
            ClearUsedBit(image, area.bitmap, i);
            const uint32_t a = area.records.recordAddress(i);
            write(list[i], a);
            markIfAllowed(a, int(area.records.bytes));
        } else {
            SetU32(image, index, 0xFFFFFFFF);
            markAlways(index, 4);
            markAlways(bitmapByte, 1);
        }
    }
}

} // namespace hrx
