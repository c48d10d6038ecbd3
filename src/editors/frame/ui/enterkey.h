#pragma once
// The Enter key as the editors' dialogs see it: the main Return key and the keypad's Enter
// alike.

class QEvent;

namespace hrx {

// True for a key press of Return or of the keypad's Enter.
bool IsEnterPress(const QEvent* event);

} // namespace hrx
