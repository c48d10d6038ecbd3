/*
 * Turns MHz values into digit strings and display texts, and forces typed frequencies into the
 * limits of a BandLimits. Whole-unit arithmetic goes through toUnits, so the digit strings and the
 * grid step round alike. The text functions parse first, then hand the number to the matching
 * check, which may show the band message before it returns a replacement. Nothing is kept between
 * calls. The byte-length helpers at the end measure in the system's code page.
 */
#include "frequency.h"

#include "convert.h"
#include "core/records/programstate.h"
#include "language.h"
#include "reporter.h"
#include "textcodec.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

namespace hrx {

namespace {

// f in whole units of `unitsPerMhz`, rounded half to even.
int64_t toUnits(double mhz, double unitsPerMhz) {
    const double units = RoundHalfEven(mhz * unitsPerMhz);
    // Below 2^53 (about 9.007e15) a double holds every whole number exactly, and the cast cannot
    // overflow. Anything beyond, or not finite, becomes 0, which RoundFreStep then takes as on the
    // grid and returns unchanged.
    if (!std::isfinite(units) || std::fabs(units) > 9e15) return 0;
    return int64_t(units);
}

QString digits(int64_t n, int width) {
    // The width counts digits only: -5 at width 8 gives "-00000005", nine characters. A longer
    // number is not cut.
    const QString d = QString::number(n < 0 ? -n : n).rightJustified(width, u'0');
    return n < 0 ? u'-' + d : d;
}

void showBandMessage() {
    Report(GetLanguageText("OTHER", 2001), ReportIcon::Warning);
}

} // namespace

QString FreToStr8(double mhz) {
    return digits(toUnits(mhz, 100000.0), 8);
}

QString FreToStr6(double mhz) {
    return digits(toUnits(mhz, 100.0), 6);
}

double RoundFreStep(double mhz) {
    const int64_t n = toUnits(mhz, 100000.0);
    // Five units of 10 Hz make one 50 Hz step. For 430.12503, n is 43012503 and r is 3, so n goes
    // up by 2 to 43012505, which is 430.12505.
    const int64_t r = (n % 100000) % 5;
    if (r <= 0) return mhz; // on the grid (or a negative value, which no band holds)
    const int64_t snapped = r <= 2 ? n - r : n + (5 - r);
    // A frequency that sits on a 10 Hz unit comes back as the nearest double to the snapped
    // decimal, so that no binary residue of the subtraction is left behind.
    if (std::fabs(mhz * 100000.0 - double(n)) < 1e-4) return double(snapped) / 100000.0;
    // Here the value lies between two 10 Hz units, and shifting it keeps that fraction: 430.125034
    // becomes 430.125054.
    return r <= 2 ? mhz - double(r) / 100000.0 : mhz + double(5 - r) / 100000.0;
}

bool IsFreInRange(double lower, double upper, double mhz) {
    return lower <= mhz && mhz <= upper;
}

double GetNearestValue(std::span<const double> values, double x) {
    if (values.empty()) return x;
    double best = values.front();
    double distance = 999.0;
    for (double v : values) {
        // Strictly less, so a tie keeps the earlier element: for 435, the list 430, 440 gives 430.
        if (std::fabs(v - x) < distance) {
            distance = std::fabs(v - x);
            best = v;
        }
    }
    return best;
}

bool IsFreInBand(double mhz, bool receive, const BandLimits& p) {
    const auto& lower = receive ? p.BandRxMin : p.BandTxMin;
    const auto& upper = receive ? p.BandRxMax : p.BandTxMax;
    for (size_t band = 0; band < lower.size(); ++band)
        if (IsFreInRange(lower[band], upper[band], mhz)) return true;
    return false;
}

QString BandRangesText(bool receive, const BandLimits& p) {
    const auto& lower = receive ? p.BandRxMin : p.BandTxMin;
    const auto& upper = receive ? p.BandRxMax : p.BandTxMax;
    const auto& texts = receive ? p.BandRxText : p.BandTxText;
    QStringList ranges;
    for (size_t band = 0; band < lower.size(); ++band) {
        if (lower[band] == BandLimitUnset && upper[band] == BandLimitUnset) continue;
        ranges << (texts[band].isEmpty() ? FormatFixed(lower[band], 5) + QStringLiteral(" - ") +
                                               FormatFixed(upper[band], 5) + QStringLiteral(" MHz")
                                         : texts[band]);
    }
    return ranges.join(QStringLiteral(", "));
}

double CheckFreInBand(double mhz, double defaultMhz, bool receive, const BandLimits& p) {
    if (IsFreInBand(mhz, receive, p)) return RoundFreStep(mhz);

    const auto& lower = receive ? p.BandRxMin : p.BandTxMin;
    const auto& upper = receive ? p.BandRxMax : p.BandTxMax;
    showBandMessage();
    // A default of 0 means there is none. Neither the default nor a band limit is snapped to the
    // grid, unlike a frequency inside a band.
    if (defaultMhz != 0) return defaultMhz;
    // The limits of unset bands are no frequencies and never the nearest limit.
    std::vector<double> limits;
    for (size_t band = 0; band < lower.size(); ++band) {
        if (lower[band] == BandLimitUnset && upper[band] == BandLimitUnset) continue;
        limits.push_back(lower[band]);
        limits.push_back(upper[band]);
    }
    // With no band set, GetNearestValue would hand back the rejected frequency itself; this
    // returns the default instead, which is 0 at this point.
    if (limits.empty()) return defaultMhz;
    // With bands 136-174 and 400-480, a typed 390 gives 400, the limit only 10 away.
    return GetNearestValue(limits, mhz);
}

QString CheckAndFormatFre(const QString& text, double defaultMhz, bool receive,
                          const BandLimits& band) {
    double value = 0;
    if (IsNumericText(text, &value))
        return FormatFixed(CheckFreInBand(value, defaultMhz, receive, band), 5);
    return FormatFixed(receive ? defaultMhz : band.BandTxMin[0], 5);
}

double CheckFMFre(double mhz, const BandLimits& p) {
    if (mhz < p.FmFreMin) {
        showBandMessage();
        return p.FmFreMin;
    }
    if (mhz > p.FmFreMax) {
        showBandMessage();
        return p.FmFreMax;
    }
    return mhz;
}

QString FormatFMFre(const QString& value, const BandLimits& band) {
    double v = 0;
    if (!IsNumericText(value, &v)) return QString();
    return FormatFMFre(v, band);
}

QString FormatFMFre(double value, const BandLimits& band) {
    // NaN would pass both comparisons in CheckFMFre and be formatted as it is, and an infinity
    // would turn into a band limit.
    if (!std::isfinite(value)) return QString();
    return FormatFixed(CheckFMFre(value, band), 2);
}

QString GetLimitedTensText(const QString& text, double defaultValue) {
    double v = defaultValue;
    IsNumericText(text, &v);
    int16_t n = 0;
    // Limiting comes before rounding, so the result fits 16 bits. Within the limits, 1249.6 rounds
    // to 1250 and stays "1250", while 1249.4 rounds to 1249 and is cut to "1240".
    if (v > 1250)
        n = 1250;
    else if (v < -1250)
        n = -1250;
    else
        n = int16_t(RoundToInt32(v).value_or(0));
    return QString::number(TruncToTens(n));
}

int16_t TruncToTens(int16_t n) {
    return int16_t(n / 10 * 10);
}

bool IsStrOverBytes(const QString& text, int n) {
    if (text.isEmpty()) return false;
    return CodePageByteCount(text, SystemCodePageName()) > n;
}

QString CutStrToBytes(const QString& text, int n) {
    if (text.isEmpty()) return QString();
    // Uses the same code page as IsStrOverBytes, so the check and the cut count bytes alike.
    return CutToCodePageBytes(text, n, SystemCodePageName());
}

} // namespace hrx
