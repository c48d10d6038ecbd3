/*
 * Turns rows into playable steps: 40 Hz for 100 ms becomes a 100 ms pause, a row of time 0
 * vanishes.
 */
#include "tonetipschedule.h"

namespace hrx {

std::vector<ToneStep> ToneTipSteps(std::span<const ToneTipRow> rows) {
    std::vector<ToneStep> steps;
    for (const ToneTipRow& row : rows) {
        if (row.Time <= 0) continue;
        steps.push_back({row.Freq < ToneTipMinFreq ? 0 : row.Freq, row.Time});
    }
    return steps;
}

} // namespace hrx
