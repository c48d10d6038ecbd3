#pragma once
// K512TR and K106TR bodies written from the section tables (k512trtables.cpp holds the
// tables where the two families differ from the others).

#include "tablefixture.h"

namespace hrx::test::tables {

// The capacity of the received-contact list of each family.
inline constexpr int K512TRRxCapacity = 200000;
inline constexpr int K106TRRxCapacity = 500000;

// A K512TR (or, with `k106`, a K106TR) body of tag number `tag`.
Fixture BuildK512TRBody(bool k106, int tag, const Shape& shape = {});

} // namespace hrx::test::tables
