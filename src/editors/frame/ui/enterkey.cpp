/*
 * Tests an event's type, then its key code; modifiers play no part.
 */
#include "editors/frame/ui/enterkey.h"

#include <QKeyEvent>

namespace hrx {

bool IsEnterPress(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // The type check above makes this cast valid.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace hrx
