/*
 * Converts APRS coordinates, altitudes, frequencies, talk groups and paths between stored values
 * and editable text. Where showing a value loses precision, the way back first checks whether the
 * text is still the shown form and then restores the stored value instead of computing a new one.
 * The leave checks return the text to put in the box; the only state changed is what callers pass
 * by reference.
 */
#include "aprsconvert.h"

#include "core/records/fixedtext.h"
#include "core/records/programstate.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr double MetresPerFoot = 0.3048;
constexpr double FeetPerMetre = 3.2808399;
constexpr int32_t AllCallId = 16777215;

double degreesOf(const AprsCoordinate& c) {
    return c.degree + (c.minInt + c.minMark * 0.01) / 60.0;
}

// A degree has 6000 hundredths of a minute: 141050 gives 23 degrees, and the remaining 3050 gives
// 30 minutes and 50 hundredths.
AprsCoordinate fromHundredths(int64_t h) {
    AprsCoordinate c;
    c.degree = int16_t(h / 6000);
    c.minInt = int16_t(h % 6000 / 100);
    c.minMark = int16_t(h % 100);
    return c;
}

// The whole number of a text, or nothing.
std::optional<int32_t> wholeOf(const QString& text) {
    double v = 0;
    if (!IsNumericText(text, &v)) return std::nullopt;
    return RoundToInt32(v);
}

} // namespace

QString AprsCoordinateText(const AprsCoordinate& c) {
    return FormatFixed(degreesOf(c), 5);
}

AprsCoordinate AprsCoordinateFromText(const QString& text) {
    double a = 0;
    if (!IsNumericText(text, &a) || !std::isfinite(a)) return {};
    a = std::fabs(a);
    if (a > 180) a = 180;
    // Five decimals of a degree are finer than a hundredth of a minute, so the nearest
    // coordinate is the one the text was shown from when its text is this one.
    const double nearest = std::round(a * 6000.0);
    const AprsCoordinate c = fromHundredths(int64_t(nearest));
    // Showing the candidate again proves the match: "23.50833" rounds to 141050 hundredths, which
    // shows as 23.50833 and is kept. "23.99999" rounds to 24 degrees, shows differently and goes
    // on to the typed path.
    if (AprsCoordinateText(c) == FormatFixed(a, 5)) return c;
    // A typed value: whole degrees, minutes and hundredths, each cut toward zero.
    const double degree = std::trunc(a);
    const double m = (a - degree) * 60.0;
    AprsCoordinate typed;
    typed.degree = int16_t(degree);
    typed.minInt = int16_t(std::trunc(m));
    // For 23.99999 the minutes are 59.9994, so the hundredths round to 100; they are held at 99
    // because nothing carries into the minutes.
    const double mark = RoundHalfEven((m - std::trunc(m)) * 100.0);
    typed.minMark = int16_t(mark > 99 ? 99 : mark);
    return typed;
}

QString AprsAltitudeText(int32_t feet, int unit) {
    if (unit == 0) return QString::number(feet);
    return QString::number(qint64(RoundHalfEven(feet * MetresPerFoot)));
}

int32_t AprsAltitudeFeet(const QString& text, int unit, int32_t shownFeet) {
    // Metres are too coarse to convert back: 100 feet shows as "30", which would compute to 98
    // feet.
    if (text == AprsAltitudeText(shownFeet, unit)) return shownFeet;
    double v = 0;
    if (!IsNumericText(text, &v)) return 0;
    if (unit == 1) v *= FeetPerMetre;
    return RoundToInt32(v).value_or(0);
}

QString AprsConvertAltitudeText(const QString& text, int from, int to, int32_t shownFeet) {
    if (from == to) return text;
    if (text == AprsAltitudeText(shownFeet, from)) return AprsAltitudeText(shownFeet, to);
    const std::optional<int32_t> whole = wholeOf(text);
    if (!whole) return text;
    const double factor = to == 0 ? FeetPerMetre : MetresPerFoot;
    return QString::number(qint64(RoundHalfEven(*whole * factor)));
}

QString AprsAltitudeLeaveText(const QString& text, int unit) {
    double v = 0;
    if (!IsNumericText(text, &v)) return text;
    if (v < 0) return u"0"_s;
    if (unit == 0 && v >= 65536) return u"65535"_s;
    // 19975 metres is about 65534.8 feet, while 19976 would exceed the 65535 feet allowed in the
    // other unit.
    if (unit != 0 && v >= 19976) return u"19975"_s;
    return text;
}

QString AprsFrequencyLeaveText(const QString& text, double& lastFreq, const BandLimits& band) {
    QString t = IsNumericText(text) ? text : u"144.64"_s;
    double v = 0;
    IsNumericText(t, &v);
    // Returning here keeps an unused frequency out of the band check and leaves lastFreq as it
    // was.
    if (v == 0) return t;
    t = CheckAndFormatFre(t, lastFreq, true, band);
    IsNumericText(t, &lastFreq);
    return t;
}

QString AprsDegreesLeaveText(const QString& text, int limit) {
    double v = 0;
    if (!IsNumericText(text, &v)) return u"0.00000"_s;
    v = std::fabs(v);
    if (v > limit) v = limit;
    return FormatFixed(v, 5);
}

QString AprsTalkGroupLeaveText(const QString& text) {
    const std::optional<int32_t> whole = wholeOf(text);
    if (!whole) {
        double v = 0;
        // Beyond the 32-bit range: the all-call ID, like any value above it.
        if (IsNumericText(text, &v) && std::isfinite(v) && v > 0) return QString::number(AllCallId);
        return {};
    }
    if (*whole > AllCallId) return QString::number(AllCallId);
    return QString::number(*whole);
}

QString AprsPathText(const QString& gateAdd, const QString& gateAdd1) {
    return CutNull(gateAdd) + CutNull(gateAdd1);
}

void AprsSplitPath(const QString& text, QString& gateAdd, QString& gateAdd1) {
    const QString t = CutNull(text);
    gateAdd = t.left(20);
    // The split is by position: 30 characters give 20 and 10, and anything past 56 is dropped.
    gateAdd1 = text.size() > 20 ? t.mid(20, text.size() - 20).left(36) : QString();
}

} // namespace hrx
