#pragma once
// The band-range texts of the families whose band codes run 0-15: one table, which
// HRX_4N3 and K530TR show as it stands and K512TR and K512TRII with the narrower transmit
// ranges of codes 10 and 15.

#include <QString>

namespace hrx {

// The band-range text of a band code 0-15; empty for any other code.
QString SiblingBandText(int bandCode);
// SiblingBandText, with UHF transmit 420-450 MHz for codes 10 and 15.
QString SiblingBandTextNarrowTx(int bandCode);

} // namespace hrx
