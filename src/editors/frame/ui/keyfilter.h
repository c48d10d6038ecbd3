#pragma once
// The key filters of the editors' text boxes (FilterKey) on a key press.

#include "editors/frame/editorframe.h"

class QKeyEvent;

namespace hrx {

enum class BoxKey {
    Pass,        // the box takes the key (cursor and function keys always pass)
    Drop,        // the key is dropped
    NextControl, // Enter: dropped, and the dialog moves the focus on (focusNextChild)
};
BoxKey FilterBoxKey(const QKeyEvent* key, KeyFilter filter);

} // namespace hrx
