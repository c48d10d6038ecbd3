#pragma once
// The key filter of the hexadecimal boxes (codeboxes.h) on a key press in a line edit.

#include "editors/lists/codeboxes.h"

class QKeyEvent;
class QLineEdit;

namespace hrx {

enum class CodeKeyAction {
    Pass,        // the box takes the key as it is
    Handled,     // dropped, or typed into the box here (a to f as A to F)
    NextControl, // Enter: dropped; the dialog moves the focus on
};
CodeKeyAction HandleHexKey(QLineEdit* box, const QKeyEvent* key);

} // namespace hrx
