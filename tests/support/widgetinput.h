#pragma once
// What the widget tests do to a dialog as its user would: find a control by its object name,
// type text into it a character at a time, press a key, and turn the mouse wheel over it.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace hrx::test {

// The child of that object name; a test failure, and null, when there is none.
template <class W> W* Child(QWidget& parent, const QString& name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// A key press and its release on the widget: the key code (Qt::Key, 0 for none) and the text
// it types.
inline void Press(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Types `text` into the widget: a key press and its release per character.
inline void Type(QWidget* w, const QString& text) {
    for (const QChar c : text)
        Press(w, 0, QString(c));
}

// One notch of the wheel turned down over the middle of the widget, delivered as the window
// system delivers it (the application hands it on to the parents while nobody takes it, and
// gives the focus to a widget that takes the focus by the wheel).
inline void WheelDown(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent would mark it as the program's own; the test library delivers its spontaneous
    // key events the same way.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(w, &wheel);
}

} // namespace hrx::test
