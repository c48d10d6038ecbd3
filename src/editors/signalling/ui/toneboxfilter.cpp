/*
 * Event filters that give the controls of the tone dialogs their keyboard behaviour without
 * subclassing them. Each filter is a child of its control, so it lives as long as the control
 * does. One turns Enter into Tab for controls such as combo boxes; the other screens the keys
 * typed into a text box and calls the dialog's handlers on focus changes and Enter.
 */
#include "toneboxfilter.h"

#include "editors/frame/ui/enterkey.h"
#include "editors/frame/ui/keyfilter.h"
#include "fivetoneboxes.h"

#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace hrx {

ToneControlFilter::ToneControlFilter(QWidget* control, const QString& tag) : QObject(control) {
    if (!tag.isEmpty()) control->setProperty(HelpTagProperty, tag);
    control->installEventFilter(this);
}

bool ToneControlFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (event->type() == QEvent::FocusIn) ShowControlHelpTip(widget);
    if (IsEnterPress(event)) {
        // The Tab is posted, so it arrives after this Enter has been swallowed and moves the focus
        // by Qt's usual handling.
        QCoreApplication::postEvent(widget,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return true;
    }
    return false;
}

ToneBoxFilter::ToneBoxFilter(QLineEdit* box, ToneBox kind, ToneBoxHandlers handlers)
    : QObject(box), box_(box), kind_(kind), handlers_(std::move(handlers)) {
    if (kind == ToneBox::Frequency) MakeDecimalBox(box);
    box->installEventFilter(this);
}

bool ToneBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Deferred to the event loop, because the mouse press that brought the focus would
        // otherwise place the cursor and clear the selection.
        QTimer::singleShot(0, box_, &QLineEdit::selectAll);
        if (handlers_.onFocus) handlers_.onFocus();
    } else if (IsUserFocusOut(event)) {
        if (handlers_.onLeave) handlers_.onLeave();
    } else if (event->type() == QEvent::KeyPress) {
        const int code = TypedKeyCode(static_cast<QKeyEvent*>(event));
        if (code < 0) return false; // cursor and function keys
        // With a handler set, Enter does not reach FilterToneKey.
        if (code == 13 && handlers_.onEnter) {
            handlers_.onEnter();
            return true;
        }
        const ToneKey result = FilterToneKey(kind_, code);
        if (ApplyTypedKey(box_, code, result.code, result.focusNext)) return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hrx
