#pragma once
// HRX_4N3 and HRX_4N3Pro bodies written from the section tables (hrx4n3tables.cpp holds the
// tables where these two families differ from the others and from each other).

#include "tablefixture.h"

namespace hrx::test::tables {

inline constexpr int HRX4N3RxCapacity = 200000;

// The three bytes the speaker gain of tags 1235 to 1237 is made of (b + 2c + 8d).
struct GainBytes {
    int b = 3, c = 5, d = 7;
};

// An HRX_4N3 body (an HRX_4N3Pro one with `pro`) of tag number `tag`.
Fixture BuildHRX4N3Body(bool pro, int tag, const Shape& shape = {}, GainBytes gain = {});

} // namespace hrx::test::tables
