#pragma once
// Whole numbers in decimal as QString::number writes them, into a buffer of UTF-16 units: a
// log's receive times and grids hold thousands of numbers, each written without a text made
// for it.

#include <cstdint>

namespace hrx {

// Room for 20 units holds every value; returns the end of what was written.
inline char16_t* WriteDecimal(char16_t* out, int64_t value) {
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    if (value < 0) *out++ = u'-';
    char16_t digits[20];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

} // namespace hrx
