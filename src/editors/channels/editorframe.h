#pragma once
// What the record editors of the channel side share: the action that follows a save, the
// Previous/Next limits, the key filters of their text boxes and the byte limit of a name
// while it is typed. Each editor keeps its own record, checks and messages.

#include <QString>

namespace hrx {

// What follows a successful save.
enum class SaveAction { Close = 0, Previous = 1, Next = 2 };

// The enabled states of Previous and Next on record n (1-based) of a list of `last` records:
// neither button ever leads outside 1..last.
struct NavigationState {
    bool previousEnabled = true;
    bool nextEnabled = true;
    bool operator==(const NavigationState&) const = default;
};
NavigationState NavigationFor(int n, int last);
// The record shown after a save with that action.
int RowAfterSave(int n, SaveAction action);

// The key filters of the editors' text boxes.
enum class KeyFilter {
    Frequency,  // digits and "."; Enter moves on; copy, paste and cut keys dropped
    Correction, // digits and "-"; otherwise as Frequency
    Name,       // everything but "|"
};
struct KeyDecision {
    bool accept = true;     // the character goes into the box
    bool focusNext = false; // the focus moves to the next control (Enter)
    bool operator==(const KeyDecision&) const = default;
};
// `code` is the character code of the key (8 Backspace, 13 Enter, 3/22/24 Ctrl+C/V/X).
KeyDecision FilterKey(KeyFilter filter, int code);

// Name boxes hold at most this many bytes in the system code page.
inline constexpr int NameByteLimit = 16;
// The text of a name box after a change: when the text without blanks around it takes more
// than `bytes` bytes, that trimmed text cut to `bytes` bytes; otherwise the text unchanged.
QString LimitNameText(const QString& text, int bytes = NameByteLimit);

} // namespace hrx
