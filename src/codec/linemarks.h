#pragma once
// Transfer marks: one byte for each 16-byte line of the radio's address space, indexed by
// line number = address / 16. A mark is the pass that moves the line (3, 2 or 1), 0 = none.
// The maps hold memory only for the stretches where something was marked.

#include "sparsebytes.h"

#include <cstdint>
#include <optional>

namespace hrx {

inline constexpr uint32_t LineBytes = 16;

class LineMap {
public:
    // Lines from `firstLine` up to, not including, `endLine`.
    LineMap(uint32_t firstLine, uint32_t endLine) : marks_(firstLine, endLine) {}

    uint32_t firstLine() const { return marks_.begin(); }
    uint32_t endLine() const { return marks_.end(); }
    bool containsLine(uint32_t line) const { return marks_.contains(line); }

    // A line outside the map throws CodecError.
    uint8_t at(uint32_t line) const { return marks_.at(line); }
    void set(uint32_t line, uint8_t mark) { marks_.set(line, mark); }
    // Marks lines `first` to `last`, both included.
    void setLines(uint32_t first, uint32_t last, uint8_t mark);
    // Marks every line that holds one of the `count` bytes from `address` (none for 0).
    void markBytes(uint32_t address, uint32_t count, uint8_t mark);

    // The first line from `fromLine` on with this mark (not 0).
    std::optional<uint32_t> findNext(uint32_t fromLine, uint8_t mark) const {
        return marks_.findNext(fromLine, mark);
    }
    // The first line from `fromLine` on, below `limitLine`, without this mark (not 0), or
    // `limitLine` (at most the end) when all have it.
    uint32_t runEnd(uint32_t fromLine, uint32_t limitLine, uint8_t mark) const {
        return marks_.runEnd(fromLine, limitLine, mark);
    }
    // Lines with this mark (not 0).
    uint64_t count(uint8_t mark) const { return marks_.count(mark); }

    void clear() { marks_.clear(); }
    std::size_t allocatedBytes() const { return marks_.allocatedBytes(); }

private:
    SparseBytes marks_;
};

// The database records fill the first 12500 lines (200000 bytes) of every 32768-line
// (0x80000-byte) page: a line past them moves to the start of the next page.
uint32_t FoldPagedLine(uint32_t line);

} // namespace hrx
