#pragma once
// The read of the received-APRS log over the configured serial port, through the link's
// log exchange.

#include "aprslogwindow.h"

#include <memory>

namespace hrx {

struct LinkState;

// A reader on the port of `link` (its ComPort), which the log exchange runs under.
std::unique_ptr<AprsLogReader> MakeAprsLogReader(LinkState& link);

} // namespace hrx
