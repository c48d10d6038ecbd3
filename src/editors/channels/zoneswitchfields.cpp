/*
 * Turns the coordinate and radius texts of the zone switch editor into numbers and back, without
 * keeping any state. Coordinate texts go through one lenient reader that yields 0 for anything
 * unusable, while the radius functions fall back to a previous value handed in by the caller.
 * Limits are applied to numbers, and the result is then formatted again for the box.
 */
#include "editors/channels/zoneswitchfields.h"

#include "core/services/convert.h"

#include <algorithm>
#include <cmath>

namespace hrx {

namespace {

constexpr double MinutesMax = 59.99;

// The number in the text; 0 for a text that is no number or not finite.
double NumberOr0(const QString& text) {
    double v = 0;
    if (!IsNumericText(text, &v) || !std::isfinite(v)) return 0;
    return v;
}

} // namespace

QString MinutesText(double minutes) {
    QString s = FormatFixed(minutes, 2);
    // A point at index 1 means a single digit before it, so "5.30" becomes "05.30".
    if (s.indexOf(u'.') == 1) s.prepend(u'0');
    return s;
}

QString DecimalDegreesText(double degrees) {
    return FormatFixed(degrees, 5);
}

QString CorrectDecimalDegrees(const QString& text, int maximum) {
    return DecimalDegreesText(std::clamp(NumberOr0(text), 0.0, double(maximum)));
}

QString CorrectMinutes(const QString& text, bool atMaximumDegree) {
    if (atMaximumDegree) return MinutesText(0);
    // Above 59.99 (not only from 60 on): 59.995 would show as "60.00".
    return MinutesText(std::clamp(NumberOr0(text), 0.0, MinutesMax));
}

double BoxValue(const QString& text) {
    return NumberOr0(text);
}

DegreesMinutes SplitDecimalDegrees(double degrees) {
    double v = std::max(degrees, 0.0);
    double d = std::trunc(v);
    // The formatted text is tested, not the number, because rounding to two places is what can
    // produce "60.00": 59.996 minutes is below 60 but would show that way.
    if (MinutesText((v - d) * 60) == QStringLiteral("60.00")) v = d + 1;
    d = std::trunc(v);
    return {int(d), MinutesText((v - d) * 60)};
}

double JoinDegrees(int degree, double minutes) {
    return degree + minutes / 60;
}

StoredMinutes StoreMinutes(double minutes) {
    const double m = std::clamp(minutes, 0.0, MinutesMax);
    const double whole = std::trunc(m);
    // Rounding is needed because 5.3 - 5 lies just under 0.3 in binary and truncation would store
    // 29, not 30. The upper limit stops a carry: 5.998 rounds to 100 hundredths and is stored as 5
    // and 99.
    const double hundredths = std::clamp(RoundHalfEven((m - whole) * 100), 0.0, 99.0);
    return {int16_t(whole), int16_t(hundredths)};
}

double StoredMinutesValue(int16_t whole, int16_t hundredths) {
    return whole + hundredths / 100.0;
}

QString RadiusText(int32_t metres, bool feet) {
    if (!feet) return QString::number(metres);
    return QString::number(int64_t(RoundHalfEven(metres * FeetPerMetre)));
}

QString CorrectRadius(const QString& text, bool feet, int32_t previousMetres) {
    double v = 0;
    if (!IsNumericText(text, &v) || !std::isfinite(v)) return RadiusText(previousMetres, feet);
    // The limits are checked in metres. 30 feet is 9.144 m, rounded to 9, which is below 10, so
    // the box shows 10 m as "33".
    const double metres = feet ? RoundHalfEven(v * MetresPerFoot) : v;
    if (metres > ZoneSwitchRadiusMax) return RadiusText(ZoneSwitchRadiusMax, feet);
    if (metres < ZoneSwitchRadiusMin) return RadiusText(ZoneSwitchRadiusMin, feet);
    return text.trimmed();
}

int32_t RadiusMetres(const QString& text, bool feet, int32_t previousMetres) {
    double v = 0;
    if (!IsNumericText(text, &v) || !std::isfinite(v)) return previousMetres;
    const double metres = feet ? RoundHalfEven(v * MetresPerFoot) : RoundHalfEven(v);
    // Clamped while still a double, so a huge typed number cannot overflow the 32-bit conversion.
    return int32_t(std::clamp(metres, 0.0, double(ZoneSwitchRadiusMax)));
}

RadiusKey FilterRadiusKey(int code) {
    // These codes and Enter are tested before the control-key rule below, which would otherwise
    // let them pass.
    if (code == 3 || code == 22 || code == 24) return {false, false};
    if (code == 13) return {false, true};
    if (code < 0 || code > 127) return {false, false};
    if (code < 32 || code == 127) return {true, false};
    return {code >= '0' && code <= '9', false};
}

} // namespace hrx
