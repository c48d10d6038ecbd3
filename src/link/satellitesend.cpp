/*
 * Cuts the satellite area into 16-byte block writes and works out the progress to show.
 */
#include "satellitesend.h"

#include "frames.h"

#include "core/services/byteimage.h"

#include <algorithm>

namespace hrx {

int SatelliteWritePercent(uint32_t address) {
    const int64_t num = (int64_t(address) - SatelliteWriteBegin) * 100;
    constexpr int64_t den = SatelliteWriteEnd - SatelliteWriteBegin;
    int64_t percent = num / den;
    const int64_t twice = 2 * (num % den);
    // A tie goes to the even neighbour: 64 bytes in is 0.5 and stays 0, 192 bytes in is 1.5 and
    // becomes 2.
    if (twice > den || (twice == den && percent % 2 == 1)) ++percent;
    return int(std::clamp<int64_t>(percent, 0, 100));
}

SatelliteSend::Step SatelliteSend::Next(const ByteImage& image) {
    Step step;
    // The address moves before it is used, so a start 16 below the area yields 0x4A80000 first.
    SatelliteWriteAddr += 16;
    const int percent =
        SatelliteWriteAddr >= SatelliteWriteEnd ? 100 : SatelliteWritePercent(SatelliteWriteAddr);
    if (percent != LastProgressPercent) {
        LastProgressPercent = percent;
        step.percent = percent;
    }
    if (SatelliteWriteAddr >= SatelliteWriteEnd) {
        step.percent = 100; // the bar shows 100 at the end whatever it showed before
        return step;
    }
    step.frame = MakeWriteFrame(SatelliteWriteAddr, image.bytesAt(SatelliteWriteAddr, 16));
    return step;
}

} // namespace hrx
