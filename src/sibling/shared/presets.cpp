/*
 * Resets whole lists in place before a body's entries overwrite some of them; the walks call these
 * through FamilyPresets, so the signatures must match Presets.
 */
#include "presets.h"

#include "core/records/defaults.h"

#include <cstddef>

namespace hrx::sibling {

void presetTone5Codes(Tone5Data& tone5) {
    for (Tone5Infomation2& e : tone5.Tone5Infomation2) {
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    }
}

void presetOneKeys(OneKeyData& oneKey) {
    for (int i = 0; i < 18; ++i)
        InitOneKey(oneKey.OneKeys[std::size_t(i)], i);
}

void presetEmgCodes(FixedList<EMG_Codes, 32>& codes) {
    for (int i = 0; i < codes.size(); ++i)
        InitEmergencyCode(codes[i], std::size_t(i));
}

// Zero also means unused: walkSmallLists takes only nonzero offsets as used.
void presetAutoRepFreqs(FixedList<double, 250>& offsets) {
    for (double& v : offsets)
        v = 0;
}

} // namespace hrx::sibling
