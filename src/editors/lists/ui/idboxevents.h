#pragma once
// The events of the DMR ID box that the contact and black list dialogs share.

#include <functional>

class QEvent;
class QLineEdit;

namespace hrx {

// A key press, focus change or other event of a text box: every box selects its text when it
// gets the focus; an ID box (`left` given) takes digits only and runs `left` when the focus
// leaves it. True when the event is consumed.
bool HandleBoxEvent(QLineEdit* box, QEvent* event, const std::function<void()>& left = {});

} // namespace hrx
