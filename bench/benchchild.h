#pragma once
// The protocol of a start-up bench's child process: it prints "shown" once its window is
// shown and painted, runs its event loop for a second, then prints "rss <kB>", its resident
// memory then, and exits.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace hrx::bench {

inline constexpr int WindowWidth = 1280;
inline constexpr int WindowHeight = 900;
inline constexpr int SettleMs = 1000;

// Returns once the shown window has had its first paint. A window is exposed, and only then
// painted, when the event loop has run after show(): a repaint() straight after show() draws
// nothing, so a start timed to it would leave out the painting the user waits for.
inline void WaitUntilPainted(QWidget& window) {
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return false;
        }
    } watch;
    window.installEventFilter(&watch);
    // The whole window is painted in the one pass that paints its frame.
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.removeEventFilter(&watch);
}

// The process's resident memory now, from /proc (0 where there is none).
inline long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

inline int ReportShownAndMemory(QCoreApplication& app) {
    std::printf("shown\n");
    std::fflush(stdout);
    QTimer::singleShot(SettleMs, &app, [] {
        std::printf("rss %ld\n", ResidentKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

} // namespace hrx::bench
