#include "linkwindows/ui/exchangeprogresswindow.h"

#include "link/commlog.h"
#include "link/linkstate.h"

#include "link/linkuienv.h"
#include "shell/programinstance.h"
#include "widgetapp.h"

#include <QDir>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::ExchangeProgressWindow;
using hrx::test::EnsureWidgetApp;
using hrx::test::LinkUiEnv;
using hrx::test::RunUntil;

TEST(LinkUiExchangeProgressWindow, ShowsCaptionActivityBarAndPercentage) {
    EnsureWidgetApp();
    ExchangeProgressWindow w(hrx::ExchangeKind::Write);
    EXPECT_EQ(w.windowTitle(), u"Write To Radio"_s);
    EXPECT_EQ(w.activityText(), u"Transferring data..."_s);
    EXPECT_EQ(w.percentText(), u"0%"_s);

    w.SetProgressValue(100);
    EXPECT_EQ(w.barValue(), 100);
    EXPECT_EQ(w.percentText(), u"100%"_s);

    // An activity text from the exchange stays while the bar moves on.
    w.setActivity(u"Reading the data to write..."_s);
    w.SetProgressValue(50);
    EXPECT_EQ(w.activityText(), u"Reading the data to write..."_s);
    EXPECT_EQ(w.barValue(), 50);

    w.OrderDataToWrite(false);
    EXPECT_EQ(w.activityText(), u"Sorting the data to write..."_s);
    EXPECT_EQ(w.percentText(), u"0%"_s);
}

TEST(LinkUiExchangeProgressWindow, TheTimerAsksOnceForTheStartAfterTheWindowIsShown) {
    EnsureWidgetApp();
    // With logging on, the window's load and its timer leave their milestones, in order,
    // before the exchange logs its link command.
    hrx::Link().LogOn = true;
    hrx::Log().ClearLog();
    ExchangeProgressWindow w(hrx::ExchangeKind::Read);
    int starts = 0;
    QObject::connect(&w, &ExchangeProgressWindow::startRequested, [&] {
        ++starts;
        ASSERT_EQ(hrx::Log().count(), 2);
        EXPECT_TRUE(hrx::Log().line(1).startsWith(u"准备联机:"_s));
    });
    ASSERT_EQ(hrx::Log().count(), 1);
    EXPECT_TRUE(hrx::Log().line(0).startsWith(u"加载进度条:"_s));
    RunUntil([] { return false; }, 200);
    EXPECT_EQ(starts, 0); // nothing before the window is up

    w.open();
    EXPECT_EQ(starts, 0); // not at once either
    EXPECT_TRUE(RunUntil([&] { return starts > 0; }, 2000));
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(starts, 1);
    w.finish();
    hrx::Link().LogOn = false;
    hrx::Log().ClearLog();
}

TEST(LinkUiExchangeProgressWindow, OnlyTheEndOfTheExchangeClosesIt) {
    EnsureWidgetApp();
    ExchangeProgressWindow w(hrx::ExchangeKind::Read);
    w.open();
    ASSERT_TRUE(w.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());
    w.finish();
    EXPECT_FALSE(w.isVisible());
}

// The port the exchange talks on stands below the bar, as the port list names it; a window
// that was given none shows no such line.
TEST(LinkUiExchangeProgressWindow, NamesItsPort) {
    EnsureWidgetApp();
    LinkUiEnv env;
    env.setPorts(hrx::test::TwoAdapters());
    ExchangeProgressWindow w(hrx::ExchangeKind::Read);
    EXPECT_EQ(w.portText(), QString());
    w.setPort(hrx::test::ByIdUsb0());
    EXPECT_EQ(w.portText(),
              u"Serial Port: /dev/ttyUSB0  USB Serial  [usb-Maker_Cable_A1-if00-port0]"_s);
    w.setPort(u"/dev/pts/7"_s); // not listed: its own name
    EXPECT_EQ(w.portText(), u"Serial Port: /dev/pts/7"_s);
    EXPECT_EQ(w.windowTitle(), u"Read From Radio"_s);

    // With HRX_SCREENSHOT_DIR set (under a real display server such as Xvfb), the window is
    // saved there as a picture.
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    w.setPort(hrx::test::ByIdUsb0());
    w.SetProgressValue(37);
    w.show();
    RunUntil([] { return false; }, 50);
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(u"progress-port.png"_s)));
    w.finish();
}
