#pragma once
// The fills every family's body gives four lists before it reads their entries, so that an
// entry the file leaves out keeps the family's default.

#include "sectionwalks.h"

namespace hrx::sibling {

void presetTone5Codes(Tone5Data& tone5);                  // the 16 decode codes: empty
void presetOneKeys(OneKeyData& oneKey);                   // the 18 one-touch keys: menu keys
void presetEmgCodes(FixedList<EMG_Codes, 32>& codes);     // both codes 65535
void presetAutoRepFreqs(FixedList<double, 250>& offsets); // 0

inline constexpr Presets FamilyPresets{presetTone5Codes, presetOneKeys, presetEmgCodes,
                                       presetAutoRepFreqs};

} // namespace hrx::sibling
