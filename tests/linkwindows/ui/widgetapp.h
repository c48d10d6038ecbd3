#pragma once
// For the widget tests of the link's windows: one QApplication, and a way to let the event
// loop run until something happened.

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include <functional>

namespace hrx::test {

inline void EnsureWidgetApp() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "linkwindows_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// Runs the event loop until `done` holds or `ms` passed; returns `done()`.
inline bool RunUntil(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The visible top-level widget of type T, if any.
template <typename T> T* VisibleTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

} // namespace hrx::test
