#pragma once
// The text boxes of the optional settings dialog, without widgets: what each box takes as it
// is typed, and how a box is corrected when it is left. Power-on text (28 one-character boxes,
// two lines of 14), password, the twelve frequency range boxes, the tone-tip boxes and the
// GPS example text.

#include "core/records/programstate.h"

#include <QChar>
#include <QString>

namespace hrx {

inline constexpr int PowerOnBoxCount = 28; // 14 per line
inline constexpr int PowerOnLineLength = 14;
inline constexpr int PasswordLength = 8;
inline constexpr int RangeBoxCount = 12;
inline constexpr int RangeBoxLength = 9;
inline constexpr int ToneTipBoxCount = 25; // 5 tables x 5 rows
inline constexpr int ToneFreqLength = 4;
inline constexpr int ToneTimeLength = 3;
inline constexpr int GpsTextLength = 32;

// What a typed character does in a box. `code` is the character code (13 Enter, 8 Backspace,
// 3/22/24 the copy, paste and cut keys).
struct BoxKeyResult {
    enum Kind {
        Drop,        // the key is dropped
        Pass,        // the key goes into the box unchanged (Backspace and other control codes)
        Take,        // `ch` goes into the box
        NextControl, // Enter: dropped, the focus moves on
    };
    Kind kind = Drop;
    QChar ch{};
    // Power-on boxes: the key counts as typed, so the focus moves to the next box (a blank
    // is dropped but counts, leaving the box as it was).
    bool advance{false};

    bool operator==(const BoxKeyResult&) const = default;
};

// Digits and capitals, small letters as capitals; a blank advances without writing.
BoxKeyResult PowerOnKey(int code);
// Digits only (password, tone-tip boxes).
BoxKeyResult DigitKey(int code);
// Digits and "." (frequency boxes); a "," is taken as ".".
BoxKeyResult FrequencyKey(int code);
// Any ASCII character (GPS example text).
BoxKeyResult AsciiKey(int code);

// One frequency range box: its band (0 UHF, 1 VHF) and the page it stands on.
struct RangeBox {
    int band;
    int tab;
    const char* helpTopic;
};
const RangeBox& RangeBoxAt(int box);

// The corrected text of a frequency box: a text that is no number gives `fallback`;
// otherwise the value is clamped to the band's receive limits and snapped to the 50 Hz grid,
// all in single precision, and written "#0.00000".
QString CheckRangeText(const QString& text, int band, float fallback, const BandLimits& limits);
// A single-precision frequency as "#0.00000" (its shortest decimal form, padded).
QString SingleFreqText(float mhz);
// A double frequency as "#0.00000".
QString DoubleFreqText(double mhz);

// The second auto-repeater range box equals the same limit of the first range: it moves by
// 10 MHz, up from the band's lower limit and down otherwise. A move that would leave the band
// goes the other way, and when neither fits the value is clamped into the band.
QString ShiftSecondRangeText(const QString& text, int band, const BandLimits& limits);

// Tone-tip boxes when they are left: a frequency below 300 Hz is 0 (a pause), above 3000 is
// 3000; a time is limited to 0-200 and cut to a multiple of 10. Text that is no number is 0.
QString FixToneFreqText(const QString& text);
QString FixToneTimeText(const QString& text);

} // namespace hrx
