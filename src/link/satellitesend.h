#pragma once
// The send side of the satellite-table write (exchange kind 9): after the identify reply the
// whole 12,800-byte satellite area goes to the radio, one 16-byte block write per
// acknowledgement, from 0x4A80000 up. The image lies in the exchange's memory image
// (CodecState::CommData), where the satellite window puts it after the port is open.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace hrx {

class ByteImage;

inline constexpr uint32_t SatelliteWriteBegin = 0x4A80000;
inline constexpr uint32_t SatelliteWriteEnd = 0x4A83200; // 800 blocks

class SatelliteSend {
public:
    // Before the first block; the identify reply (also after a Retry) starts here, so that
    // no block is left unwritten.
    void Restart() { SatelliteWriteAddr = SatelliteWriteBegin - 16; }

    struct Step {
        std::optional<QByteArray> frame; // the next block write; none: all acknowledged
        std::optional<int> percent;      // a new percentage to show
    };
    // Moves to the next block.
    Step Next(const ByteImage& image);

    uint32_t SatelliteWriteAddr = SatelliteWriteBegin - 16;
    int LastProgressPercent = 0;
};

// The percentage of the block at `address`: (address - begin) / 12800 x 100, rounded half to
// even, at most 100.
int SatelliteWritePercent(uint32_t address);

} // namespace hrx
