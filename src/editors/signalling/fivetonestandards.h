#pragma once
// The 5-tone standards the 5Tone dialog offers: their names in list order (a record stores
// the position), the tone of every digit as the reference table shows it, and the tone
// length that choosing a standard sets. The frequencies are a display aid only: nothing
// stores them. Position 15 names the user-defined tone set, which has no list entry.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace hrx {

struct FiveToneStandard {
    const char16_t* name;
    // The shown frequency (Hz) of the digits 0-9, A-F; empty where the standard has none.
    std::array<const char16_t*, 16> tones;
    int toneLength; // ms
};

inline constexpr int FiveToneStandardCount = 15;
const std::array<FiveToneStandard, FiveToneStandardCount>& FiveToneStandards();

// The 15 names in list order.
QStringList FiveToneStandardNames();
// The tone length of the standard of that name (exact case); 70 for any other name.
int FiveToneStandardLength(const QString& name);
// Tenths of a hertz in the "#.0" form: one decimal, no leading zero (0 gives ".0").
QString FormatTenthsHz(int tenths);
// The reference table of the standard of that name, one line per row ending in CR LF; any
// other name shows the user-defined tone set `userTones` (0.1 Hz). The captions are read
// from the current language file each time, without the English fall-back.
QString FiveToneStandardTable(const QString& name, const std::array<int16_t, 16>& userTones);

} // namespace hrx
