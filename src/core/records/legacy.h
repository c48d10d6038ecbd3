#pragma once
// Records that only files of the older layout (and the sibling-layout export) carry. No
// operation gives their fields a meaning; the loaders carry every byte unchanged, so each
// record keeps the whole stored size.

#include <array>
#include <cstdint>

namespace hrx {

// 28 bytes in a file.
struct OldRecord28 {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int32_t Long1{};
    int32_t Long2{}; // left out of the change detection
    std::array<int16_t, 6> Words{};
    int32_t Long3{};

    bool operator==(const OldRecord28&) const = default;
};

// 52 bytes in a file (two gap bytes after Valid align the 32-bit fields). Paired by position
// with an OldRecord8.
struct OldRecord52 {
    int32_t ID{}; // position + 1
    int16_t Valid{};
    int32_t Long1{};
    int32_t DataLength{}; // bytes of the paired OldRecord8's data that count
    int32_t Long3{};
    std::array<int16_t, 6> Words{};
    std::array<uint8_t, 20> Reserved{}; // carried unchanged, never compared

    bool operator==(const OldRecord52&) const = default;
};

// 8 bytes in a file: a count and the data bytes it stands for.
struct OldRecord8 {
    int16_t Count{};
    std::array<uint8_t, 6> Data{};

    bool operator==(const OldRecord8&) const = default;
};

} // namespace hrx
