// The main window under a window manager on a 1366 x 768 screen: the frame the manager draws,
// title bar included, lies inside the available area at a first start, after a start from a
// place off the screen, and where the window comes back after it was closed.

#include "framedisplay.h"

#include "app/ui/windowfixture.h"
#include "shell/ui/screenfit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

QRect AvailableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QMargins DrawnFrame(const QWidget& w) {
    return w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
}

std::string Text(const QRect& r) {
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class FramedMainWindow : public test::WindowFixture {
protected:
    static void SetUpTestSuite() {
        WindowFixture::SetUpTestSuite();
        FitWindowsAsShown();
    }
    void SetUp() override {
        const test::FramedDisplay& display = test::TestDisplay();
        if (display.serverMissing()) GTEST_SKIP() << display.failure();
        ASSERT_FALSE(display.name().empty()) << display.failure();
        WindowFixture::SetUp();
    }

    // Shows the main window and waits until the manager has framed it and it has stayed in
    // place for a moment; the frame then, nothing when that took too long.
    std::optional<QRect> showFramed() {
        ShowWindow();
        QDeadlineTimer deadline(20000);
        QElapsedTimer still;
        QRect last;
        while (!deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (DrawnFrame(*window_).isNull() || !window_->isVisible()) continue;
            if (window_->frameGeometry() != last || !still.isValid()) {
                last = window_->frameGeometry();
                still.start();
            } else if (still.elapsed() >= 500) {
                return last;
            }
        }
        return std::nullopt;
    }

    // Closes the main window as the user does, which stores its place.
    void closeWindow() {
        ASSERT_TRUE(window_->close());
        window_.reset();
        QApplication::processEvents();
    }
};

TEST_F(FramedMainWindow, TheFrameLiesInsideTheAvailableArea) {
    ASSERT_EQ(AvailableArea(), QRect(0, 0, 1366, 768));
    // Nothing stored (a first start), the place an earlier start stored with the title bar
    // above the screen, and a place beyond the screen's lower right corner.
    const std::optional<QRect> starts[] = {std::nullopt, QRect(-1, -20, 1356, 728),
                                           QRect(1200, 700, 800, 500)};
    for (const std::optional<QRect>& stored : starts) {
        const std::string name = stored ? Text(*stored) : "a first start";
        QSettings(u"CP_5N3"_s, u"CP_5N3"_s).clear();
        if (stored) StoreMainWindowPlace(*stored);
        const std::optional<QRect> frame = showFramed();
        ASSERT_TRUE(frame) << name << ": the window manager framed no window";
        EXPECT_GT(DrawnFrame(*window_).top(), 0) << name << ": no title bar";
        EXPECT_TRUE(AvailableArea().contains(*frame)) << name << ": frame at " << Text(*frame);
        if (!stored) { // a first start fills the screen
            EXPECT_GT(frame->height(), AvailableArea().height() * 9 / 10) << Text(*frame);
        }
        closeWindow();
    }
}

TEST_F(FramedMainWindow, ComesBackWhereItWasClosed) {
    const std::optional<QRect> first = showFramed();
    ASSERT_TRUE(first);
    closeWindow();
    const std::optional<QRect> again = showFramed();
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *first) << Text(*again) << " after " << Text(*first);

    // Made smaller and moved by the user, then closed.
    window_->resize(900, 560);
    window_->move(120, 60);
    QDeadlineTimer deadline(5000);
    while (window_->frameGeometry().topLeft() != QPoint(120, 60) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QRect moved = window_->frameGeometry();
    ASSERT_EQ(moved.topLeft(), QPoint(120, 60));
    closeWindow();
    const std::optional<QRect> back = showFramed();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, moved) << Text(*back) << " after " << Text(moved);
}

} // namespace
} // namespace hrx
