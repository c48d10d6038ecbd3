#pragma once
// The forms of a 5-tone code in the 5Tone dialog. A code is stored in repeat-digit form
// (EncodeFiveToneRepeat): a digit equal to the one before it is written "E". Two shapes are
// special calls: "E1" + called ID (5) + one digit + message bytes in hexadecimal is a message
// call, "E6" + own ID a PTT-ID call. A code may carry the own ID as the placeholder "SelfID"
// until the dialog stores its list and puts the own ID in its place.

#include "core/records/settings.h"

#include <QString>

namespace hrx {

// Writes the text into the field only when the field reads otherwise, so that a value the
// user left alone keeps its stored form.
template <int N> void SetFixedText(FixedText<N>& field, const QString& text) {
    if (field.text() != text) field = text;
}

enum class SpecialCall { None, Message, PttId };

// Message calls begin with "E1" and have at least 8 characters; PTT-ID calls begin with
// "E6" and have at least 6.
SpecialCall SpecialCallOf(const QString& code);

// `length` characters of the code from the 1-based position `start` (fewer when the code
// ends), each "E" replaced by the stored character before it.
QString Mid5ToneNoE(const QString& code, int start, int length);

// The code as the dialog shows it for `count` characters: cut when longer, padded with the
// repeat digit "E" when shorter.
QString FitFiveToneCode(const QString& code, int count);

// The readable form of a message call: the called ID with its repeat digits resolved, eight
// blanks, the caption `messageCaption`, then the characters whose codes the hexadecimal
// pairs from the ninth character on give.
QString MessageCallText(const QString& code, const QString& messageCaption);

// The stored form of an encode code (`Tones`, `ToneCount`): PTT-ID and "E2" codes take the
// own-ID field, codes that address the own ID (MatchFiveToneId) get the own ID in place of
// their placeholder or their last five digits, and the result is repeat-coded.
void StoreFiveToneCode(Tone5Info& code, const FixedText<7>& ownIdField);

// What keeps the information codes from being stored.
struct InfoCodeCheck {
    bool ownIdUsed = false; // a kill, stun or wake-up code equals the own ID
    bool noWakeUp = false;  // a kill or stun code without any wake-up code
    bool twice = false;     // one code under two different types
    bool ok() const { return !ownIdUsed && !noWakeUp && !twice; }
};
// The code types with a fixed function.
inline constexpr int InfoKill = 3;
inline constexpr int InfoStun = 4;
inline constexpr int InfoWakeUp = 5;
// The code of an information code: the first ToneCount characters of its tones.
QString InfoCodeText(const Tone5Infomation2& info);
// Checks the 16 information codes against each other and the own ID. Every pair of codes is
// compared, in both orders: a code given twice under different types is refused whichever
// type comes first. Empty codes are no codes and never count as given twice. The own-ID
// test stops the check at once, as the message for it is the only one shown then.
InfoCodeCheck CheckInfoCodes(const Tone5Data& data);

} // namespace hrx
