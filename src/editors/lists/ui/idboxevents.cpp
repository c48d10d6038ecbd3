/*
 * Gives the plain text boxes and ID boxes of several dialogs one event handler, with an empty or
 * filled `left` telling the two kinds apart.
 */
#include "editors/lists/ui/idboxevents.h"

#include "editors/lists/listeditorframe.h"
#include "editors/lists/ui/listeditorboxes.h"

#include <QEvent>
#include <QLineEdit>

namespace hrx {

bool HandleBoxEvent(QLineEdit* box, QEvent* event, const std::function<void()>& left) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return left && DropBoxKey(box, event, FilterNumberKey);
    case QEvent::FocusIn:
        // Queued, so the selection is made after the box's own focus handling.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        if (left) left();
        return false;
    default:
        return false;
    }
}

} // namespace hrx
