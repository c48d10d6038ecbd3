// The text box rules of the optional settings dialog (optionboxes.h).

#include "optionboxes.h"

#include "core/services/convert.h"
#include "core/services/frequency.h"

#include <array>

namespace hrx {
namespace {

// The part every box filter shares: copy, paste and cut dropped, Enter moves on, codes
// outside ASCII dropped, control codes pass.
bool CommonKey(int code, BoxKeyResult& r) {
    // True means the key is settled and `r` holds the answer; on false the caller judges a
    // printable code, 32-126. Codes 3, 22, 24 and 13 are below 32, so they must be tested before
    // the control-code line, which would pass them into the box.
    if (code == 3 || code == 22 || code == 24 || code < 0 || code > 127) {
        r = {BoxKeyResult::Drop};
        return true;
    }
    if (code == 13) {
        r = {BoxKeyResult::NextControl};
        return true;
    }
    if (code < 32 || code == 127) {
        r = {BoxKeyResult::Pass};
        return true;
    }
    return false;
}

BoxKeyResult Taken(int code) {
    return {BoxKeyResult::Take, QChar(code), false};
}

// A box's number is its position in this array, so the order must stay. Boxes 8-11 have the same
// bands as boxes 4-7, in the same order.
constexpr std::array<RangeBox, RangeBoxCount> RangeBoxes{{
    {0, 12, "VFOScanStartUHF"},
    {0, 12, "VFOScanEndUHF"},
    {1, 12, "VFOScanStartVHF"},
    {1, 12, "VFOScanEndVHF"},
    {1, 13, "Min Freq.ofAutoRepeater (VHF)"},
    {1, 13, "MaxFreq.ofAutoRepeater (VHF)"},
    {0, 13, "MinFreq.ofAutoRepeater(UHF)"},
    {0, 13, "MaxFreq.ofAutoRepeater(UHF)"},
    {1, 13, "Min Freq.ofAutoRepeater (VHF1)"},
    {1, 13, "Max Freq.ofAutoRepeater (VHF1)"},
    {0, 13, "Min Freq.ofAutoRepeater (UHF1)"},
    {0, 13, "Max Freq.ofAutoRepeater (UHF1)"},
}};

// The number of a tone-tip box; 0 for text that is no number.
int BoxNumber(const QString& text) {
    double v = 0;
    if (!IsNumericText(text, &v)) return 0;
    // The cap comes before the cast because converting a double too large for an int is undefined.
    // It lies far beyond the limits of both callers, which cut 1000000 to 3000 or 200.
    if (v > 1e6) return 1000000;
    if (v < -1e6) return -1000000;
    return int(RoundHalfEven(v));
}

} // namespace

BoxKeyResult PowerOnKey(int code) {
    BoxKeyResult r;
    if (CommonKey(code, r)) return r;
    if (code == ' ') return {BoxKeyResult::Drop, QChar(), true};
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return {BoxKeyResult::Take, QChar(code), true};
    // For 'b' this is 98 - 97 + 65 = 66, which is 'B'.
    if (code >= 'a' && code <= 'z') return {BoxKeyResult::Take, QChar(code - 'a' + 'A'), true};
    return {BoxKeyResult::Drop};
}

BoxKeyResult DigitKey(int code) {
    BoxKeyResult r;
    if (CommonKey(code, r)) return r;
    return code >= '0' && code <= '9' ? Taken(code) : BoxKeyResult{BoxKeyResult::Drop};
}

// Judges one key at a time, so a second point gets in; `CheckRangeText` replaces a finished text
// that is no number.
BoxKeyResult FrequencyKey(int code) {
    BoxKeyResult r;
    if (CommonKey(code, r)) return r;
    code = DecimalPointCode(code);
    return (code >= '0' && code <= '9') || code == '.' ? Taken(code)
                                                       : BoxKeyResult{BoxKeyResult::Drop};
}

BoxKeyResult AsciiKey(int code) {
    BoxKeyResult r;
    if (CommonKey(code, r)) return r;
    return Taken(code);
}

// A box number outside 0-11 makes `at` throw.
const RangeBox& RangeBoxAt(int box) {
    return RangeBoxes.at(size_t(box));
}

// The float nearest to 438.0125 is about 438.012512 and would print as 438.01251; cutting it to
// seven significant digits first removes that tail.
QString SingleFreqText(float mhz) {
    // The shortest decimal that reads back as this float, so that 438.0125f is "438.01250".
    return FormatFixed(QString::number(double(mhz), 'g', 7).toDouble(), 5);
}

QString DoubleFreqText(double mhz) {
    return FormatFixed(mhz, 5);
}

QString CheckRangeText(const QString& text, int band, float fallback, const BandLimits& limits) {
    double value = 0;
    if (!IsNumericText(text, &value)) return SingleFreqText(fallback);
    float f = float(value);
    // The limits are narrowed to float like the value, so that a typed limit compares equal to the
    // limit itself.
    const float low = float(limits.BandRxMin.at(size_t(band)));
    const float high = float(limits.BandRxMax.at(size_t(band)));
    if (low > f)
        f = low;
    else if (high < f)
        f = high;
    // The snap sees the single value itself, its fifth decimal included; only the result is
    // shown to seven digits.
    f = float(RoundFreStep(double(f)));
    return SingleFreqText(f);
}

QString ShiftSecondRangeText(const QString& text, int band, const BandLimits& limits) {
    const double low = limits.BandRxMin.at(size_t(band));
    const double high = limits.BandRxMax.at(size_t(band));
    const double v = text.toDouble();
    const bool up = float(v) == float(low);
    const double first = up ? v + 10.0 : v - 10.0;
    const double second = up ? v - 10.0 : v + 10.0;
    auto inBand = [&](double f) { return float(f) >= float(low) && float(f) <= float(high); };
    if (inBand(first)) return DoubleFreqText(first);
    if (inBand(second)) return DoubleFreqText(second);
    // With limits of 400 and 405 and the text "400", both 410 and 390 miss the band, so 410 is
    // clamped to 405.
    return CheckRangeText(DoubleFreqText(first), band, float(v), limits);
}

QString FixToneFreqText(const QString& text) {
    int v = BoxNumber(text);
    if (v < 300) v = 0;
    if (v > 3000) v = 3000;
    return QString::number(v);
}

QString FixToneTimeText(const QString& text) {
    int v = BoxNumber(text);
    if (v < 0) v = 0;
    if (v > 200) v = 200;
    // Integer division drops the last digit: 57 / 10 * 10 = 50.
    return QString::number(v / 10 * 10);
}

} // namespace hrx
