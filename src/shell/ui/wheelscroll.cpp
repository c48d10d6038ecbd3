#include "wheelscroll.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace hrx {

namespace {

// A box whose value the wheel steps.
QWidget* WheelBox(QObject* object) {
    if (qobject_cast<QComboBox*>(object) || qobject_cast<QAbstractSpinBox*>(object))
        return static_cast<QWidget*>(object);
    return nullptr;
}

class WheelScrollFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event of the application passes here: the kind is tested first.
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::Wheel) return false;
        QWidget* box = WheelBox(watched);
        if (!box) return false;
        if (type == QEvent::Polish) {
            // The wheel gives the focus to a box of Qt's default policy before any filter
            // sees the event, and the box then takes the turn; such a box is left to Tab
            // and click. A policy set on purpose stays.
            if (box->focusPolicy() == Qt::WheelFocus) box->setFocusPolicy(Qt::StrongFocus);
        } else if (!box->hasFocus()) {
            // Unaccepted, the event goes on to the box's parents.
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void ScrollPastUnfocusedBoxes() {
    static QObject* const filter = [] {
        auto* f = new WheelScrollFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

} // namespace hrx
