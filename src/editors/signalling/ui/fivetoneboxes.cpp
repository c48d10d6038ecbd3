/*
 * Gives a 5Tone text box its shared behaviour through an event filter that is a child of the box
 * and so is deleted with it. Focus events select the text or run the leave handler, and key
 * presses pass through the filter for the box's kind.
 */
#include "fivetoneboxes.h"

#include "editors/frame/ui/keyfilter.h"
#include "shell/ui/decimalbox.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace hrx {

bool IsUserFocusOut(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

FiveToneBoxFilter::FiveToneBoxFilter(QLineEdit* box, FiveToneBox kind,
                                     std::function<void()> onLeave, std::function<void()> onEnter)
    : QObject(box), box_(box), kind_(kind), onLeave_(std::move(onLeave)),
      onEnter_(std::move(onEnter)) {
    if (kind == FiveToneBox::Frequency) MakeDecimalBox(box);
    box->installEventFilter(this);
}

bool FiveToneBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Delayed until the event loop runs again, because a mouse click places the cursor after
        // the focus event and would drop the selection.
        QTimer::singleShot(0, box_, &QLineEdit::selectAll);
    } else if (IsUserFocusOut(event)) {
        if (onLeave_) onLeave_();
    } else if (event->type() == QEvent::KeyPress) {
        const int code = TypedKeyCode(static_cast<QKeyEvent*>(event));
        if (code < 0) return false; // cursor and function keys
        // Returning true consumes Enter, so it does not go on to press the dialog's default
        // button.
        if (code == 13 && onEnter_) {
            onEnter_();
            return true;
        }
        const FiveToneKey result = FilterFiveToneKey(kind_, code);
        if (ApplyTypedKey(box_, code, result.code, result.focusNext)) return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hrx
