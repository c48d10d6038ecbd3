#pragma once
// The values of the position-based zone switch editor: the centre point in its two forms
// (whole degrees with minutes "#00.00", or decimal degrees "#0.00000"), the corrections of
// the typed coordinates and radius, and the radius in metres or feet.
//
// Typed values are corrected, never refused: a text that is no number becomes 0, a negative
// value 0, a value above its limit the limit.

#include <QString>

#include <cstdint>

namespace hrx {

inline constexpr int32_t ZoneSwitchRadiusMin = 10;     // metres
inline constexpr int32_t ZoneSwitchRadiusMax = 100000; // metres
inline constexpr double FeetPerMetre = 3.2808399;
inline constexpr double MetresPerFoot = 0.3048;
inline constexpr int LatitudeMax = 90;
inline constexpr int LongitudeMax = 180;

// ---- Coordinates ----

// Minutes as "#00.00" ("05.30").
QString MinutesText(double minutes);
// Decimal degrees as "#0.00000".
QString DecimalDegreesText(double degrees);
// A decimal degree box on leaving: 0 to `maximum`, as "#0.00000".
QString CorrectDecimalDegrees(const QString& text, int maximum);
// A minutes box on leaving: "00.00" at the maximum degree; else 0 to 59.99, as "#00.00".
QString CorrectMinutes(const QString& text, bool atMaximumDegree);
// The value of a corrected box (0 for a text that is no number).
double BoxValue(const QString& text);

// Decimal degrees as whole degrees and minutes; minutes that would show as "60.00" count
// as the next whole degree (12.999999 is 13 and "00.00").
struct DegreesMinutes {
    int degree = 0;
    QString minutes;
    bool operator==(const DegreesMinutes&) const = default;
};
DegreesMinutes SplitDecimalDegrees(double degrees);
double JoinDegrees(int degree, double minutes);

// The record's minutes: whole minutes and hundredths of a minute (05.30 is 5 and 30).
struct StoredMinutes {
    int16_t whole = 0;
    int16_t hundredths = 0;
    bool operator==(const StoredMinutes&) const = default;
};
StoredMinutes StoreMinutes(double minutes);
double StoredMinutesValue(int16_t whole, int16_t hundredths);

// ---- Radius ----

// The radius box: metres, or the nearest whole number of feet.
QString RadiusText(int32_t metres, bool feet);
// The radius box on leaving: at most 100000 m, at least 10 m, in the box's unit. A box that
// is empty or holds no number shows `previousMetres` again.
QString CorrectRadius(const QString& text, bool feet, int32_t previousMetres);
// The metres of the box at a save; an empty box keeps `previousMetres`.
int32_t RadiusMetres(const QString& text, bool feet, int32_t previousMetres);

// ---- Key filter of the radius box ----

struct RadiusKey {
    bool accept = true;
    bool focusNext = false;
    bool operator==(const RadiusKey&) const = default;
};
// Digits and control keys pass; Enter moves on; copy, paste and cut keys and everything
// else are dropped.
RadiusKey FilterRadiusKey(int code);

} // namespace hrx
