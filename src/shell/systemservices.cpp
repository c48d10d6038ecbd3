/*
 * Keeps the Windows version flags at 0 and turns tone-tip rows into timed tones and pauses.
 */
#include "systemservices.h"

namespace hrx {

SystemFlags& System() {
    static SystemFlags flags;
    return flags;
}

void GetSystemType() {
    System().IsVista = 0;
}

void CheckVistaVersion() {
    System().IsVista = 0;
}

int16_t IsWow64() {
    return 0;
}

int16_t CheckWow64() {
    System().IsWow64Os = IsWow64();
    return System().IsWow64Os;
}

std::vector<ToneStep> ToneTipSteps(std::span<const ToneTipRow> rows) {
    std::vector<ToneStep> steps;
    for (const ToneTipRow& row : rows) {
        if (row.Time <= 0) continue;
        // A row of 49 Hz for 200 ms becomes a pause of 200 ms.
        steps.push_back({row.Freq < ToneTipMinFreq ? 0 : row.Freq, row.Time});
    }
    return steps;
}

} // namespace hrx
