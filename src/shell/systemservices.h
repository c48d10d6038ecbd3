#pragma once
// The services between the program and the operating system that have no widgets: the
// Windows version flags the port-listing code branches on, and the tone-tip sequence as a
// schedule of tones and pauses (the widget side plays it).

#include "core/records/options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hrx {

// Program-wide flags: `IsVista` is 1 on Windows NT 6.0, `IsWow64Os` 1 for a 32-bit program
// on 64-bit Windows. Neither can hold on this platform, so both stay 0.
struct SystemFlags {
    int16_t IsVista = 0;
    int16_t IsWow64Os = 0;
};

// The one program-wide instance.
SystemFlags& System();

// There is no Windows version record here to query, so these never fail, never show a
// message and always leave the flags 0.
void GetSystemType();
void CheckVistaVersion();
int16_t IsWow64();
int16_t CheckWow64(); // IsWow64Os = IsWow64(); returns it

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
