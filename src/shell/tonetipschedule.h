#pragma once
// The tone-tip sequence as a schedule of tones and pauses, without widgets (the widget side
// plays it).

#include "core/records/options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hrx {

// Tones below this frequency (Hz) are played as silence.
inline constexpr int32_t ToneTipMinFreq = 50;

// One step of a tone-tip sequence: a tone of `Hz` for `Ms` milliseconds, or a pause when
// `Hz` is 0.
struct ToneStep {
    int32_t Hz = 0;
    int32_t Ms = 0;

    bool isPause() const { return Hz == 0; }
    bool operator==(const ToneStep&) const = default;
};

// The steps of a tone-tip sequence, one per row in order. Rows that last no time add no step,
// so a sequence ends right after its last sounding row.
std::vector<ToneStep> ToneTipSteps(std::span<const ToneTipRow> rows);

} // namespace hrx
