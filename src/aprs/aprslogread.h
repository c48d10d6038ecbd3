#pragma once
// The read of the received-APRS log over the configured serial port.

#include "aprslogwindow.h"

#include <memory>

namespace hrx {

// The reader the log window uses; nothing while the link has no log read to offer.
std::unique_ptr<AprsLogReader> MakeAprsLogReader();

} // namespace hrx
