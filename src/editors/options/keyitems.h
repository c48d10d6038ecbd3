#pragma once
// The key functions the programmable-key items (keyitems.cpp) offer.

#include <QString>

namespace hrx {

// Function codes run from 0 (no function) to this.
inline constexpr int KeyFunctionCount = 66;

// The name of function `code` (a language text); empty outside 0-66.
QString KeyFunctionName(int code);
// Whether key entry `entry` (0-4 short presses of PF1, PF2, PF3, P1, P2; 5-9 their long
// presses) may take function `code`, given the radio's NXDN support and the GPS (5) and
// APRS (8) extended-function flags.
bool KeyFunctionOffered(int entry, int code, bool nxdn, bool gpsFlag, bool aprsFlag);
// The quick-help text of a function by its name, compared exactly; empty for other names.
QString KeyFunctionHelp(const QString& name);

} // namespace hrx
