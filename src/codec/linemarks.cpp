/*
 * Turns line and byte ranges into transfer marks, and moves database line numbers to their paged
 * places.
 */
#include "linemarks.h"

#include "codecerror.h"

namespace hrx {

void LineMap::setLines(uint32_t first, uint32_t last, uint8_t mark) {
    if (last < first) return;
    marks_.fill(first, last - first + 1, mark);
}

void LineMap::markBytes(uint32_t address, uint32_t count, uint8_t mark) {
    if (count == 0) return;
    // Summed in 64 bits so that a range past the top cannot wrap to a low line.
    const uint64_t lastByte = uint64_t(address) + count - 1;
    if (lastByte > UINT32_MAX) throw CodecError("range beyond the address space");
    setLines(address / LineBytes, uint32_t(lastByte / LineBytes), mark);
}

uint32_t FoldPagedLine(uint32_t line) {
    constexpr uint32_t PageLines = 32768;
    constexpr uint32_t UsedLines = 12500;
    const uint32_t r = line % PageLines;
    if (r < UsedLines) return line;
    return line - r + PageLines + (r - UsedLines);
}

} // namespace hrx
