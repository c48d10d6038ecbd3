#pragma once
// The key filters of the editors' text boxes (FilterKey) on a key press.

#include "editors/frame/editorframe.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace hrx {

enum class BoxKey {
    Pass,        // the box takes the key (cursor and function keys always pass)
    Drop,        // the key is dropped
    NextControl, // Enter: dropped, and the dialog moves the focus on (focusNextChild)
};
BoxKey FilterBoxKey(const QKeyEvent* key, KeyFilter filter);
// FilterBoxKey's answer carried out: Enter calls `focusNext` (the dialog's focusNextChild,
// which only the dialog itself may call). True when the key press is used up.
bool TakeBoxKey(const QKeyEvent* key, KeyFilter filter, const std::function<void()>& focusNext);

// The code of the character a key press types (13 for Enter); -1 for cursor and function
// keys, which always pass.
int TypedKeyCode(const QKeyEvent* key);

// Carries out a box filter's answer to the typed `code`: `replacement` is the character the
// box takes instead (0 drops the key), `focusNext` sends a Tab to the box. True when the key
// press is used up; false when the box takes it as typed.
bool ApplyTypedKey(QLineEdit* box, int code, int replacement, bool focusNext);

} // namespace hrx
