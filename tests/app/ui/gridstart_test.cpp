// The channel grid as the main window first shows it: scrolled to its first column, the whole
// current row selected.

#include "app/helptips.h"
#include "app/shellsettings.h"
#include "app/startup.h"
#include "app/ui/gridview.h"
#include "app/ui/listgrids.h"
#include "app/ui/mainwindow.h"
#include "core/records/globals.h"
#include "core/records/programstate.h"

#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class ShellGridStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "app_ui_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        QStandardPaths::setTestModeEnabled(true);
    }
    void SetUp() override {
        ASSERT_TRUE(user_.isValid());
        qputenv("HRX_USER_DIR", user_.path().toUtf8());
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        QSettings(u"CP_5N3"_s, u"CP_5N3"_s).clear();
        Program() = ProgramState{};
        Shell() = ShellState{};
        HelpTips() = HelpTipStore{};
        StartProgram(Cur, Pre, {QLocale(QLocale::English, QLocale::UnitedStates), false});
    }
    void TearDown() override {
        window_.reset();
        qunsetenv("HRX_USER_DIR");
        Program() = ProgramState{};
    }

    GridView* shownGrid() const {
        for (GridView* g : window_->grids()->findChildren<GridView*>())
            if (g->isVisible()) return g;
        return nullptr;
    }

    QTemporaryDir user_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(ShellGridStart, ChannelGridStartsAtItsFirstColumn) {
    window_ = std::make_unique<MainWindow>();
    // Narrower than the channel grid's columns, so that it can scroll sideways at all.
    window_->resize(800, 500);
    window_->show();
    FinishStartup();
    QApplication::processEvents();

    GridView* g = shownGrid();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->view(), 0);
    ASSERT_GT(g->horizontalScrollBar()->maximum(), 0) << "the test needs a grid wider than its view";
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g->columnAt(0), 0) << "the first header is cut";
    EXPECT_EQ(g->currentGridRow(), 1);
    EXPECT_EQ(g->currentGridColumn(), 1);
}

} // namespace
} // namespace hrx
