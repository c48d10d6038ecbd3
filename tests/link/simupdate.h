#pragma once
// The simulated radio's update exchange: UPDATE (or PROGRAM while the radio waits in its
// loader, `loaderMode`) starts it; then the identify command, 40-byte data packets written to
// memory, 4-byte page requests answered with the page, and the end byte 18. Add it to a
// SimRadio's `frameSets`, or take SimUpdateRadio, a radio that has it.

#include "simradio.h"

#include <cstdint>
#include <vector>

namespace hrx::test {

class SimUpdate : public SimRadio::FrameSet {
public:
    explicit SimUpdate(SimRadio& radio) : radio_(radio) {}

    // PROGRAM starts an update (an older project) instead of a codeplug exchange.
    bool loaderMode = false;
    // Answer 15 to this many data packets before taking one.
    int naksBeforeAccept = 0;
    // Answer 15 to every data packet.
    bool alwaysNak = false;

    // The packets taken, as received, and the pages asked for.
    std::vector<QByteArray> packets;
    std::vector<int> pageRequests;
    bool started = false;
    bool ended = false;

    int frameLength(const QByteArray& in) const override;
    std::optional<QByteArray> answer(const QByteArray& frame) override;

private:
    SimRadio& radio_;
    bool armed_ = false;
    int naksSent_ = 0;
};

// A simulated radio that knows the update exchange.
struct SimUpdateRadio {
    SimRadio radio;
    SimUpdate update{radio};
    SimUpdateRadio() { radio.frameSets.push_back(&update); }
};

// A data packet as the radio takes it: 01, the address (lowest byte first), the 32 bytes
// (zeros where `data` is shorter), the 16-bit sum of the address and data bytes (lowest byte
// first), 06. For finding a packet among the frames the radio received.
QByteArray UpdateDataPacket(uint32_t address, const QByteArray& data);

} // namespace hrx::test
