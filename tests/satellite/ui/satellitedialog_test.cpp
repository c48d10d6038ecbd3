// The satellite window as the user sees it: its controls, a grid that opens no editor before
// a load, and the editors that the grid opens afterwards.

#include "satellite/ui/satellitedialog.h"

#include "codec/codecstate.h"
#include "core/records/codeplug.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Each test builds its own dialog on a fresh codeplug and codec state and reaches the widgets by
// object name, the cells through the grid's model and the table through dialog.window().
class SatelliteDialogTest : public ::testing::Test {
protected:
    // The members exist before this body runs, so the folder is there to be named, and both
    // settings are in place before a test builds its dialog.
    SatelliteDialogTest() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HRX_USER_DIR", dir.path().toUtf8());
    }
    ~SatelliteDialogTest() override { qunsetenv("HRX_USER_DIR"); }

    QTemporaryDir dir;
    CodecState st;
    std::unique_ptr<Codeplug> working = std::make_unique<Codeplug>();
};

TEST_F(SatelliteDialogTest, ControlsAndGridEditing) {
    SatelliteDialog dialog(*working, st);
    EXPECT_EQ(dialog.windowTitle(), u"GPS Satellite Data Update"_s);
    auto* source = dialog.findChild<QComboBox*>(u"Combo5"_s);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->count(), 3);
    EXPECT_EQ(source->itemText(2), u"Other!"_s);
    auto* address = dialog.findChild<QLineEdit*>(u"Text2"_s);
    ASSERT_NE(address, nullptr);
    EXPECT_FALSE(address->isEnabled());
    for (const QString& name : {u"Command1"_s, u"Command2"_s, u"cmdHttpUpdate"_s, u"cmdLoadTable"_s,
                                u"cmdSaveTable"_s, u"cmdWriteData"_s})
        EXPECT_NE(dialog.findChild<QPushButton*>(name), nullptr) << name.toStdString();

    QAbstractItemModel* model = dialog.grid()->model();
    EXPECT_EQ(model->rowCount(), 200);
    EXPECT_EQ(model->columnCount(), 14);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), u"Write"_s);
    EXPECT_EQ(model->headerData(199, Qt::Vertical).toString(), u"200"_s);
    // The model's columns start at the flag: 0 is Write, 1 the name, 2 the receive frequency, one
    // less than the column numbers the controller's cellText takes.
    const QModelIndex write = model->index(0, 0);
    EXPECT_FALSE(model->flags(write) & Qt::ItemIsEditable);

    // After a CSV load the cells can be edited.
    SatelliteTable table;
    ClearSatelliteTable(table);
    table[0].TLE_Name.set(u"ISS"_s);
    // exportCsv writes only marked rows, so without this flag the file would hold no ISS row for
    // loadCsv to bring back.
    table[0].isOk = 1;
    const QString path = dir.filePath(u"t.csv"_s);
    dialog.window().setTable(table);
    ASSERT_TRUE(dialog.window().exportCsv(path));
    ASSERT_TRUE(dialog.window().loadCsv(path));
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), u"ISS"_s);
    EXPECT_EQ(model->data(write).toString(), u"Yes"_s);
    EXPECT_TRUE(model->flags(write) & Qt::ItemIsEditable);
    // The flag goes in as a number and is read back as text: 1 shows as Yes, 0 as No.
    EXPECT_TRUE(model->setData(write, 0, Qt::EditRole));
    EXPECT_EQ(model->data(write).toString(), u"No"_s);
    const QModelIndex rx = model->index(0, 2);
    // The model itself refuses the letter and setData returns false, so the check does not depend
    // on what an editor lets through. The next value has eight digits, as many as the field keeps.
    EXPECT_FALSE(model->setData(rx, u"14a"_s, Qt::EditRole));
    EXPECT_TRUE(model->setData(rx, u"14588000"_s, Qt::EditRole));
    EXPECT_EQ(dialog.window().table()[0].rxFreq1.text(), u"14588000"_s);

    // The editors: a list for the flag, a digits-only box for a frequency.
    dialog.grid()->setCurrentIndex(write);
    dialog.grid()->edit(write);
    // edit() creates the editor at once as a descendant of the grid, so no event loop is needed.
    // The search starts at the grid because the dialog has a combo box of its own, Combo5.
    EXPECT_NE(dialog.grid()->findChild<QComboBox*>(), nullptr);
}

// "Write ALL" before anything was loaded: the Write column shows every row's new flag, the
// other cells stay empty.
TEST_F(SatelliteDialogTest, WriteAllRightAfterOpeningShowsTheFlags) {
    SatelliteDialog dialog(*working, st);
    auto* all = dialog.findChild<QCheckBox*>(u"chkWriteALL"_s);
    ASSERT_NE(all, nullptr);
    QAbstractItemModel* model = dialog.grid()->model();
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QString());
    // Each click toggles the box, so the pairs must stand in this order: the first click ticks it,
    // the second clears it. Cleared, the column reads No and does not go back to empty.
    for (const auto& [tick, shown] : {std::pair{true, u"Yes"_s}, std::pair{false, u"No"_s}}) {
        all->click();
        ASSERT_EQ(all->isChecked(), tick);
        for (const int row : {0, 199}) {
            EXPECT_EQ(model->data(model->index(row, 0)).toString(), shown) << row;
            EXPECT_EQ(model->data(model->index(row, 1)).toString(), QString()) << row;
        }
        // The last row of the controller's table must follow as well, not only the text in the
        // grid.
        EXPECT_EQ(dialog.window().table()[199].isOk, tick ? 1 : 0);
    }
}

} // namespace
