#pragma once
// Frequencies: the decimal digit strings of the radio image, the radio's 50 Hz grid, the
// checks of typed frequencies against the band limits of the current model and the FM
// broadcast band, their texts, one limited numeric text of the channel editor, and the
// byte-length check and cut of names while they are typed.
//
// Frequencies are MHz in 64-bit floats; every conversion to whole units rounds once,
// half to even (RoundHalfEven), so that 430.125 MHz is exactly 43012500 units of 10 Hz.

#include <QString>

#include <cstdint>
#include <span>

namespace hrx {

struct BandLimits;

// The frequency in units of 10 Hz as at least eight decimal digits ("43012500").
QString FreToStr8(double mhz);
// The frequency in units of 10 kHz as at least six decimal digits ("008750").
QString FreToStr6(double mhz);

// The frequency moved by whole units of 10 Hz to the nearer multiple of 50 Hz (20 Hz goes
// down, 30 Hz up); a fraction below 10 Hz remains.
double RoundFreStep(double mhz);
bool IsFreInRange(double lower, double upper, double mhz);
// The first element nearest to the value (none nearer than 999: the first element; an
// empty list: the value itself).
double GetNearestValue(std::span<const double> values, double x);

// True when the frequency lies inside one of the bands of `band` (receive or transmit limits).
bool IsFreInBand(double mhz, bool receive, const BandLimits& band);
// The bands of `band` (receive or transmit) as the band text names them, joined by ", ".
QString BandRangesText(bool receive, const BandLimits& band);
// A frequency inside one of the bands of `band` (receive or transmit limits), snapped to the
// grid; outside all of them the band message is shown and the default (when not 0) or the
// nearest band limit comes back.
double CheckFreInBand(double mhz, double defaultMhz, bool receive, const BandLimits& band);
// CheckFreInBand of a typed text as "#0.00000"; a text that is no number gives the default
// (receive) or band 1's lower transmit limit, without a message.
QString CheckAndFormatFre(const QString& text, double defaultMhz, bool receive,
                          const BandLimits& band);

// The frequency limited to the FM broadcast band of `band`, with the band message when it
// was out.
double CheckFMFre(double mhz, const BandLimits& band);
// CheckFMFre of the value as "#0.00"; the empty text when the value is no number.
QString FormatFMFre(const QString& value, const BandLimits& band);
QString FormatFMFre(double value, const BandLimits& band);

// The number in the text (or the default), limited to -1250..1250, rounded and cut toward
// zero to a multiple of 10, as decimal text.
QString GetLimitedTensText(const QString& text, double defaultValue);
// n cut toward zero to a multiple of 10 (1249 -> 1240, -1249 -> -1240).
int16_t TruncToTens(int16_t n);

// True when the text takes more than n bytes in the system's code page (never for "").
bool IsStrOverBytes(const QString& text, int n);
// The text cut to at most n bytes in the system's code page.
QString CutStrToBytes(const QString& text, int n);

} // namespace hrx
