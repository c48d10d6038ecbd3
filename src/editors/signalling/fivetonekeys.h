#pragma once
// The key filters of the 5Tone dialogs' text boxes: what a typed character becomes.

namespace hrx {

enum class FiveToneBox {
    OwnId,     // digits
    Code,      // hexadecimal digits, lower case raised (the code boxes and the tone digits)
    InfoName,  // any character 0-127
    NameCell,  // printable 32-125 but the backslash
    SideId,    // digits and "A", "a" raised
    DataText,  // digits and letters, lower case raised
    Frequency, // digits and "." ("," taken as ".")
};

struct FiveToneKey {
    int code = 0;           // the character that goes into the box; 0 drops the key
    bool focusNext = false; // Enter: the focus moves to the next control
    bool operator==(const FiveToneKey&) const = default;
};

// `code` is the typed character's code (13 Enter, 8 Backspace, 3/22/24 Ctrl+C/V/X).
FiveToneKey FilterFiveToneKey(FiveToneBox box, int code);

} // namespace hrx
