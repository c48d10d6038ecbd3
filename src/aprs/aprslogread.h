#pragma once
// The read of the received-APRS log over the configured serial port, through the link's
// log exchange.

#include "aprslogwindow.h"

#include <memory>

namespace hrx {

std::unique_ptr<AprsLogReader> MakeAprsLogReader();

} // namespace hrx
