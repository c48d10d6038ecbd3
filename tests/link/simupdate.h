#pragma once
// The simulated radio's update exchange: UPDATE (or PROGRAM while the radio waits in its
// loader, `loaderMode`) starts it; then the identify command, 40-byte data packets written to
// memory, 4-byte page requests answered with the page, and the end byte 18. Add it to a
// SimRadio's `frameSets`.

#include "simradio.h"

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

} // namespace hrx::test
