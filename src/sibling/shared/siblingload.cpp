#include "siblingload.h"

namespace hrx {

std::array<double, 4> AutoRepeaterLimitsOf(const BandLimits& limits) {
    return {limits.BandRxMin[1], limits.BandRxMax[1], limits.BandRxMin[0], limits.BandRxMax[0]};
}

} // namespace hrx
