#pragma once
// The 16-byte lines that a set of byte ranges covers, as the encoder tests expect them.

#include "codectesthelpers.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace hrx::test {

// The lines of all the (address, byte count) ranges, in order, each once.
inline std::vector<uint32_t> LinesOfRanges(std::initializer_list<std::pair<uint32_t, int>> ranges) {
    std::vector<uint32_t> lines;
    for (const auto& [address, count] : ranges)
        for (uint32_t l : LinesOf(address, count))
            lines.push_back(l);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

} // namespace hrx::test
