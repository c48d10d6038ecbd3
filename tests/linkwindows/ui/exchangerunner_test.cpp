/*
 * Runs hrx::RunCodeplugExchange through two failing reads, one on a port that cannot be opened and
 * one on a pty where nothing answers. The runner takes its port and timeouts from Link(), so each
 * test sets these before the call. The call itself returns at once; the exchange then moves on
 * only while RunUntil lets events through, and its end arrives through the callback.
 * CodeplugExchange::Busy() and the visible top-level windows show from outside how far it has
 * come.
 */
#include "linkwindows/ui/exchangeprogresswindow.h"
#include "linkwindows/ui/exchangerunner.h"

#include "linkwindowenv.h"
#include "widgetapp.h"

#include "link/codeplugexchange.h"
#include "link/linkstate.h"

#include "core/records/codeplug.h"
#include "core/services/reporter.h"
#include "shell/programinstance.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using hrx::Link;
using hrx::test::EnsureWidgetApp;
using hrx::test::LinkWindowEnv;
using hrx::test::RunUntil;
using hrx::test::TestPty;
using hrx::test::VisibleTopLevel;

namespace {

// Built once, on first use, and shared by both tests, so no test may count on a fresh codeplug.
hrx::Codeplug& Working() {
    static const auto cp = std::make_unique<hrx::Codeplug>();
    return *cp;
}

// Answers the visible Retry/Cancel question with `button`.
bool AnswerRetryQuestion(QMessageBox::StandardButton button) {
    // False on a timeout lets the caller's ASSERT stop the test before a null box is used. The
    // click hides the answered box, so a second call waits for the next question.
    if (!RunUntil([] { return VisibleTopLevel<QMessageBox>() != nullptr; }, 5000)) return false;
    VisibleTopLevel<QMessageBox>()->button(button)->click();
    return true;
}

} // namespace

TEST(LinkUiExchangeRunner, APortThatCannotBeOpenedStartsNothing) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    // A path inside the test's own temporary place, where nothing has been created, so the open
    // fails on every machine.
    Link().ComPort = env.tempPath(u"no-such-device"_s);
    bool called = false;
    EXPECT_FALSE(hrx::RunCodeplugExchange(nullptr, Working(), hrx::ExchangeKind::Read,
                                          [&](const hrx::ExchangeResult&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(hrx::CodeplugExchange::Busy());
    EXPECT_EQ(VisibleTopLevel<hrx::ExchangeProgressWindow>(), nullptr);
    EXPECT_FALSE(env.reports.isEmpty()); // the reason was shown
}

// A radio that never answers: the progress window's timer starts the exchange, the
// Retry/Cancel question comes up over it, Retry starts again, Cancel ends it as failed and
// closes the window.
TEST(LinkUiExchangeRunner, SilentRadioAsksRetryOrCancelOverTheProgressWindow) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    TestPty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    Link().ComPort = pty.path();
    // Short enough for the unanswered reads to run out well within the 5 seconds
    // AnswerRetryQuestion waits.
    Link().Timeouts.readMs = 20;
    QWidget mainWindow;
    mainWindow.show();

    // Stays empty until the callback runs, which keeps "not finished yet" apart from "finished as
    // failed".
    std::optional<bool> result;
    ASSERT_TRUE(hrx::RunCodeplugExchange(&mainWindow, Working(), hrx::ExchangeKind::Read,
                                         [&](const hrx::ExchangeResult& r) { result = r.ok; }));
    EXPECT_TRUE(hrx::CodeplugExchange::Busy());
    auto* progress = VisibleTopLevel<hrx::ExchangeProgressWindow>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress->windowTitle(), u"Read From Radio"_s);
    EXPECT_EQ(progress->portText(), u"Serial Port: "_s + pty.path());
    // One exchange at a time.
    EXPECT_FALSE(hrx::RunCodeplugExchange(&mainWindow, Working(), hrx::ExchangeKind::Write));

    ASSERT_TRUE(AnswerRetryQuestion(QMessageBox::Retry));
    EXPECT_FALSE(result.has_value());
    // The failure message comes after the progress window has closed.
    QStringList shownOverProgress;
    // The wrapper notes a text that comes while the progress window is visible, and still passes
    // it on to env.reports for the check below.
    const hrx::ReportSink envSink = hrx::SetReportSink([&](const QString& text) {
        if (VisibleTopLevel<hrx::ExchangeProgressWindow>()) shownOverProgress << text;
        env.reports << text;
    });
    ASSERT_TRUE(AnswerRetryQuestion(QMessageBox::Cancel));
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    // The wrapper refers to locals of this test, so the earlier sink goes back before they are
    // gone.
    hrx::SetReportSink(envSink);
    EXPECT_FALSE(*result);
    EXPECT_FALSE(env.reports.isEmpty());
    EXPECT_EQ(shownOverProgress, QStringList{});
    EXPECT_FALSE(hrx::CodeplugExchange::Busy());
    EXPECT_TRUE(RunUntil([] { return VisibleTopLevel<hrx::ExchangeProgressWindow>() == nullptr; }));
}
