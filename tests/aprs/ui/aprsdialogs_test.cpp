/*
 * Runs the real APRS settings dialog and log window, without a user, by setting widgets and
 * sending signals or key events. The settings tests follow a value from its widget to the codeplug
 * record, either through accept() or, in the receive-filter grid, through Enter in a cell editor.
 * The log tests hand the window a reader whose end they control, so they can look at it both
 * during a read and after it. Program() is global here, so the test class fills it before a test
 * and resets it afterwards.
 */
#include "../aprscodeplugfixture.h"
#include "../aprslogfixture.h"
#include "aprs/ui/aprslogdialog.h"
#include "aprs/ui/aprssettingsdialog.h"
#include "core/records/programstate.h"
#include "shell/programinstance.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// The dialogs read the program's own state: it takes the fixture's start-up values.
class AprsDialogs : public test::AprsCodeplugFixture {
protected:
    void SetUp() override {
        // The base has to run first, because it prepares the `program` that is copied into the
        // global state next.
        AprsCodeplugFixture::SetUp();
        Program() = program;
    }
    void TearDown() override {
        // Flags a test set, such as ExtendedFlags[9], would otherwise stay on for the tests that
        // run after it.
        Program() = ProgramState{};
        AprsCodeplugFixture::TearDown();
    }
};

TEST_F(AprsDialogs, SettingsPageOkWithoutEditsChangesNothing) {
    cp_->APRS_Information.LatiDegree = 12;
    cp_->APRS_Information.LatiMinInt = 21;
    const APRS_Information before = cp_->APRS_Information;
    AprsSettingsDialog dialog(*cp_);
    // 21 minutes are 21 / 60 = 0.35 degrees.
    EXPECT_EQ(dialog.text1(9)->text(), u"12.35000"_s);
    EXPECT_FALSE(dialog.positionTabs()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    APRS_Information expected = before;
    // OK always records the current height unit, so this field may differ although nothing was
    // edited.
    expected.highunit = uint8_t(Program().HeightUnit);
    EXPECT_EQ(cp_->APRS_Information, expected);
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
}

TEST_F(AprsDialogs, SettingsPageStoresWhatTheWidgetsHold) {
    AprsSettingsDialog dialog(*cp_);
    // Choosing fixed position 4 enables the tabs and brings up its own tab, which has index 3
    // because tabs count from 0.
    dialog.combo1(8)->setCurrentIndex(4);
    EXPECT_TRUE(dialog.positionTabs()->isEnabled());
    EXPECT_EQ(dialog.positionTabs()->currentIndex(), 3);
    dialog.text1(2)->setText(u"N0CALL"_s);
    QLineEdit* lat = dialog.text1(AprsPageState::latitudeBox(4));
    lat->setText(u"95.5"_s);
    // setText() does not emit editingFinished, so the signal that makes the dialog tidy the box is
    // sent by hand. 95.5 is then limited to 90.
    emit lat->editingFinished();
    EXPECT_EQ(lat->text(), u"90.00000"_s);
    QLineEdit* lon = dialog.text1(AprsPageState::longitudeBox(4));
    // With everything selected, insert() replaces the old text instead of adding to it. The minus
    // sign is dropped and the number kept, not limited to 0.
    lon->selectAll();
    lon->insert(u"-12.5"_s); // as pasted
    emit lon->editingFinished();
    EXPECT_EQ(lon->text(), u"12.50000"_s);
    dialog.accept();
    EXPECT_EQ(cp_->APRS_Information.FixPoinsion, 4);
    EXPECT_EQ(cp_->APRS_Information.SourceAdd.text(), u"N0CALL"_s);
    EXPECT_EQ(cp_->APRS_Information.LatiDegree_1[2], 90);
}

TEST_F(AprsDialogs, ReceiveFilterShowsWithItsExtendedFunction) {
    {
        AprsSettingsDialog dialog(*cp_);
        // isVisible() is true only for a widget whose window is shown, so without show() this
        // check would pass whatever the flag says.
        dialog.show();
        EXPECT_FALSE(dialog.filterGrid()->isVisible());
    }
    // The flag is set before the second dialog is built, so that dialog sees it from the start.
    Program().ExtendedFlags[9] = 1;
    AprsSettingsDialog dialog(*cp_);
    dialog.show();
    EXPECT_TRUE(dialog.filterGrid()->isVisible());
    EXPECT_EQ(dialog.filterGrid()->item(0, 1)->text(), u"Off"_s);
    EXPECT_EQ(dialog.filterGrid()->item(31, 0)->text(), u"32"_s);
}

void PressEnter(QWidget* w) {
    // Sent straight to the widget and handled before sendEvent() returns, so the result can be
    // checked at once and does not depend on which window has the focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Enter in a receive-filter editor stores it and moves the grid's current cell: from the call
// sign to its SSID, from an empty call sign one row down (from the last back to the first),
// from a list one column on; the dialog stays open.
TEST_F(AprsDialogs, EnterInAFilterEditorMovesOnInTheGrid) {
    Program().ExtendedFlags[9] = 1;
    AprsSettingsDialog dialog(*cp_);
    dialog.show();
    QTableWidget* grid = dialog.filterGrid();
    const auto editorAt = [grid](int row, int column) {
        // A click is imitated by its signal. FilterCell rows count from 1 as in the page, grid
        // rows from 0, hence the - 1 here and the + 1 in `current`; columns are the same in both.
        emit grid->cellClicked(row - 1, column);
        QWidget* editor = grid->cellWidget(row - 1, column);
        EXPECT_NE(editor, nullptr) << row << "," << column;
        return editor;
    };
    const auto current = [grid] {
        return FilterCell{grid->currentRow() + 1, grid->currentColumn()};
    };

    // The call sign comes first because the other two cells of a row cannot be edited without one.
    auto* call = qobject_cast<QLineEdit*>(editorAt(5, 2));
    ASSERT_NE(call, nullptr);
    call->setText(u"N0CALL"_s);
    PressEnter(call);
    // The editor is gone from the cell after Enter, so `call` must not be used past this point.
    EXPECT_EQ(grid->cellWidget(4, 2), nullptr);
    EXPECT_EQ(grid->item(4, 2)->text(), u"N0CALL"_s);
    EXPECT_EQ(cp_->APRS_Information.ANA_APRS[4].ID.text(), u"N0CALL"_s);
    EXPECT_EQ(current(), (FilterCell{5, 3}));

    auto* allow = qobject_cast<QComboBox*>(editorAt(5, 1));
    ASSERT_NE(allow, nullptr);
    allow->setCurrentIndex(1);
    PressEnter(allow);
    EXPECT_EQ(cp_->APRS_Information.ANA_APRS[4].RecAllow, 1);
    EXPECT_EQ(grid->item(4, 1)->text(), u"On"_s);
    EXPECT_EQ(current(), (FilterCell{5, 2}));

    auto* ssid = qobject_cast<QComboBox*>(editorAt(5, 3));
    ASSERT_NE(ssid, nullptr);
    ssid->setCurrentIndex(5);
    PressEnter(ssid);
    EXPECT_EQ(cp_->APRS_Information.ANA_APRS[4].SSID, 5);
    // Column 3 is the last, so the current cell stays where it is.
    EXPECT_EQ(current(), (FilterCell{5, 3}));

    auto* last = qobject_cast<QLineEdit*>(editorAt(32, 2));
    ASSERT_NE(last, nullptr);
    last->clear();
    PressEnter(last);
    EXPECT_EQ(current(), (FilterCell{1, 2}));
    // result() is also 0 for a rejected dialog, so visibility is what shows that Enter did not
    // close it.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    // The second argument tells whether the call sign is empty: true moves down a row, false moves
    // on to the SSID.
    EXPECT_EQ(FilterCellAfterEnter({7, 2}, true), (FilterCell{8, 2}));
    EXPECT_EQ(FilterCellAfterEnter({7, 2}, false), (FilterCell{7, 3}));
}

// Stands in for the radio: start() only keeps the callback, and the read lasts until the test
// calls finish() or someone calls stop(). Both take the callback out of finished_ before calling
// it, so one read ends at most once and a callback that starts a new read does not lose it.
class OneShotReader : public AprsLogReader {
public:
    void start(Finished finished) override { finished_ = std::move(finished); }
    void stop() override {
        if (Finished f = std::exchange(finished_, nullptr)) f(AprsLogReadEnd::Stopped, {});
    }
    void finish(const AprsLogDownload& d) {
        if (Finished f = std::exchange(finished_, nullptr)) f(AprsLogReadEnd::Done, d);
    }

private:
    Finished finished_;
};

TEST_F(AprsDialogs, LogWindowShowsADownloadAndWaitsWhileItRuns) {
    // Declared before the dialog so that it is destroyed after it; the dialog works with a pointer
    // to it.
    OneShotReader reader;
    AprsLogDialog dialog(&reader);
    EXPECT_EQ(dialog.grid(0)->model()->rowCount(), 1);
    EXPECT_EQ(dialog.grid(2)->model()->columnCount(), 13);
    // click() returns with the read still open, as the reader has only stored the callback, so the
    // buttons can be checked in their waiting state.
    dialog.readButton()->click();
    EXPECT_FALSE(dialog.readButton()->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(u"cmdSave"_s)->isEnabled());
    AprsLogDownload d;
    // The entry with the text "hi" is expected in grid 0 and the one with an empty payload in grid
    // 1. Call sign and SSID are joined for display: N0CALL and 9 give N0CALL-9.
    test::AddAnalog(d, test::AnalogHeader("N0CALL", 9, 2), test::Payload({{50, "hi"}}));
    test::AddAnalog(d, test::AnalogHeader("N1CALL", 1, 0), test::Payload({}));
    reader.finish(d);
    EXPECT_TRUE(dialog.readButton()->isEnabled());
    const QAbstractItemModel* message = dialog.grid(0)->model();
    EXPECT_EQ(message->index(0, 1).data().toString(), u"N0CALL-9"_s);
    EXPECT_EQ(dialog.grid(1)->model()->index(0, 1).data().toString(), u"N1CALL-1"_s);
}

TEST_F(AprsDialogs, LogWindowWithoutAReaderCannotRead) {
    // Without a reader only reading is off; loading a saved log needs none.
    AprsLogDialog dialog(nullptr);
    EXPECT_FALSE(dialog.readButton()->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>(u"cmdLoad"_s)->isEnabled());
}

} // namespace
} // namespace hrx
