#pragma once
// The main-window fixture of the shell's widget tests: every test starts the program afresh in
// a temporary user folder with cleared settings and program state, in English; the window is
// opened by the test or by ShowWindow. The widget test main owns the QApplication.

#include "app/ui/mainwindow.h"
#include "core/records/programstate.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shell/startup.h"

#include <QLocale>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace hrx::test {

class WindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override {
        ASSERT_TRUE(user_.isValid());
        qputenv("HRX_USER_DIR", user_.path().toUtf8());
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        QSettings(QStringLiteral("CP_5N3"), QStringLiteral("CP_5N3")).clear();
        Program() = ProgramState{};
        Shell() = ShellState{};
        HelpTips() = HelpTipStore{};
        BeforeStart();
        StartProgram(Cur, Pre, {QLocale(QLocale::English, QLocale::UnitedStates), false});
    }
    void TearDown() override {
        window_.reset();
        qunsetenv("HRX_USER_DIR");
        Program() = ProgramState{};
    }

    // Runs right before the program starts (a report sink that must see the start-up, say).
    virtual void BeforeStart() {}

    // Stores the main window's place (frame position, inner size) in twips, as a former
    // start left it.
    static void StoreMainWindowPlace(const QRect& r) {
        QSettings settings(QStringLiteral("CP_5N3"), QStringLiteral("CP_5N3"));
        settings.beginGroup(QStringLiteral("Settings"));
        settings.setValue(QStringLiteral("MainLeft"), QString::number(r.x() * 15));
        settings.setValue(QStringLiteral("MainTop"), QString::number(r.y() * 15));
        settings.setValue(QStringLiteral("MainWidth"), QString::number(r.width() * 15));
        settings.setValue(QStringLiteral("MainHeight"), QString::number(r.height() * 15));
    }

    // Opens the main window, its commands wired by `connect`, and shows it.
    void ShowWindow(void (*connect)(MainWindow&) = nullptr) {
        window_ = std::make_unique<MainWindow>();
        if (connect) connect(*window_);
        window_->show();
    }

    QTemporaryDir user_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace hrx::test
