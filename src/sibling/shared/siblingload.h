#pragma once
// What the sibling families' loads share around their own body and tree: the auto-repeater
// limits that older layouts do not carry.

#include "core/records/programstate.h"

#include <array>

namespace hrx {

// The auto-repeater limits older layouts take from a band's limits: the receive limits of
// band 1, then of band 0 (MHz).
std::array<double, 4> AutoRepeaterLimitsOf(const BandLimits& limits);

} // namespace hrx
