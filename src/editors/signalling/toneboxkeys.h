#pragma once
// The key filters of the text boxes of the DTMF, 2Tone and alarm dialogs: what a typed
// character becomes.

namespace hrx {

enum class ToneBox {
    DtmfCode,  // digits, "*", "#" and "A"-"D" (lower case raised)
    Digits,    // digits (the own DTMF ID, the called party's code)
    Frequency, // digits and "." ("," taken as "."; the 2Tone tones)
    ToneName,  // any character 0-127 but "~" and "\" (the 2Tone shown texts)
    Hex,       // hexadecimal digits, lower case raised (the KTC1200 IDs)
};

struct ToneKey {
    int code = 0;           // the character that goes into the box; 0 drops the key
    bool focusNext = false; // Enter: dropped, and the focus moves to the next control
    bool operator==(const ToneKey&) const = default;
};

// `code` is the typed character's code (13 Enter, 8 Backspace, 3/22/24 Ctrl+C/V/X).
ToneKey FilterToneKey(ToneBox box, int code);

} // namespace hrx
