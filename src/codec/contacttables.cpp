#include "contacttables.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/services/byteimage.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace hrx {

ContactMarks ContactListMarks(CodecState& st) {
    const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestContacts]);
    return {[&st, mark](uint32_t a, int count) {
                if (mark) MarkChanged(st, a, count);
            },
            [&st](uint32_t a, int count) { MarkChanged(st, a, count); }};
}

namespace {

// Entry i is used when the top byte of its index entry is below 0x80 and its bit of the
// bitmap byte is 0.
bool EntryUsed(uint8_t indexTop, uint8_t bitmapByte, int i) {
    return indexTop < 0x80 && !((bitmapByte >> (i % 8)) & 1);
}

} // namespace

bool IsIndexedEntryUsed(const ByteImage& image, const IndexedList& area, int i) {
    const uint8_t top = image.byteAt(area.index.recordAddress(i) + 3);
    if (top >= 0x80) return false; // the bitmap is not read
    return EntryUsed(top, image.byteAt(area.bitmap + uint32_t(i) / 8), i);
}

std::vector<int> UsedIndexedEntries(const ByteImage& image, const IndexedList& area, int count) {
    std::vector<int> used;
    if (count <= 0) return used;
    assert(area.index.perPage == 0);
    const QByteArray bitmap = image.bytesAt(area.bitmap, (count + 7) / 8);
    const auto* bits = reinterpret_cast<const uint8_t*>(bitmap.constData());
    // Only an entry whose bit is clear can be used, so the bitmap is walked to those first: a
    // list with few contacts costs its bitmap, and of the index only the stretch from the
    // first such entry to the last is read.
    for (int i = NextBitmapBit(bits, 0, count, false); i < count;
         i = NextBitmapBit(bits, i + 1, count, false))
        used.push_back(i);
    if (used.empty()) return used;
    const uint32_t first = area.index.recordAddress(used.front());
    const QByteArray index =
        image.bytesAt(first, int(area.index.recordAddress(used.back()) - first) + 4);
    std::erase_if(used, [&](int i) {
        return !EntryUsed(uint8_t(index[area.index.recordAddress(i) - first + 3]), bits[i / 8], i);
    });
    return used;
}

void ClearUsedBit(ByteImage& image, uint32_t bitmap, int index) {
    const uint32_t a = bitmap + uint32_t(index) / 8;
    const uint8_t bit = uint8_t(1u << (index % 8));
    const uint8_t b = image.byteAt(a);
    if (!(b & bit)) throw CodecError("used bit already clear");
    image.setByte(a, uint8_t(b - bit));
}

int64_t IdKey(int64_t code, int flag) {
    if (code < 0) return -1;
    while (code > 99999999)
        code /= 10;
    // Each decimal digit becomes one nibble.
    int64_t nibbles = 0;
    for (int shift = 0; code > 0; shift += 4, code /= 10)
        nibbles |= (code % 10) << shift;
    return 2 * nibbles + (flag & 1);
}

void SortIdKeys(std::span<int64_t> keys, std::span<int32_t> records) {
    // The selection sort is quadratic, too slow for the 66,000 NXDN received contacts. A
    // tournament tree over the positions still unsorted finds the same minimum at each step
    // (ties to the lowest position), so the outcome is the same exchange for exchange.
    const int n = int(keys.size());
    if (n < 2) return;
    int leaves = 1;
    while (leaves < n)
        leaves *= 2;
    std::vector<int> tree(2 * size_t(leaves), -1);
    auto better = [&](int a, int b) {
        if (a < 0) return b;
        if (b < 0) return a;
        if (keys[b] < keys[a] || (keys[b] == keys[a] && b < a)) return b;
        return a;
    };
    auto update = [&](int node) {
        for (node /= 2; node >= 1; node /= 2)
            tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (int i = 0; i < n; ++i)
        tree[leaves + i] = i;
    for (int node = leaves - 1; node >= 1; --node)
        tree[node] = better(tree[2 * node], tree[2 * node + 1]);

    for (int p = 0; p < n - 1; ++p) {
        const int q = tree[1];
        if (q != p) {
            std::swap(keys[p], keys[q]);
            std::swap(records[p], records[q]);
            update(leaves + q);
        }
        tree[leaves + p] = -1;
        update(leaves + p);
    }
}

void WriteIdTable(ByteImage& image, std::span<int64_t> keys, std::span<int32_t> records,
                  const IdEntryAddress& entryAddress, int fillTo, const IdEntryMark& mark) {
    SortIdKeys(keys, records);
    const int n = int(keys.size());
    const int even = n + n % 2;
    const int end = std::max(even, fillTo);
    for (int k = 0; k < end; ++k) {
        const uint32_t a = entryAddress(k);
        mark(a, IdEntryBytes);
        if (k < n) {
            if (keys[k] < 0 || keys[k] > 0xFFFFFFFF) throw CodecError("ID key out of range");
            if (records[k] < 0) throw CodecError("record position out of range");
            SetU32(image, a, uint32_t(keys[k]));
            SetU32(image, a + 4, uint32_t(records[k]));
        } else {
            image.fill(a, IdEntryBytes, 0xFF);
        }
    }
}

} // namespace hrx
