// The FM, AM channel, AM zone and auto-repeater dialogs over their controllers, and their
// opening from the grids through the record-editor registry.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "editors/channels/ui/amzonedialog.h"
#include "editors/channels/ui/autorepeaterdialog.h"
#include "editors/channels/ui/broadcastdialog.h"
#include "editors/channels/ui/channeleditors.h"
#include "editors/frame/ui/recordlaunch.h"
#include "shell/programinstance.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewstate.h"
#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Delivers the press directly to the widget and returns once it is handled; no release follows.
// Key code and text are separate arguments because a control chord carries a control character as
// its text.
void Key(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
}

// Tests share one Codeplug, which SetUp fills with defaults again before each of them, along with
// the program and view state. Reports are collected in reports_ instead of being shown, so a test
// can check both their texts and their number.
class ListDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        // The quoted name is the environment variable; the bare one is a macro that supplies its
        // value at build time.
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        Program() = ProgramState{};
        ResetViewState();
        InitCodeplugDefaults(*cp_);
        // The sink captures this fixture object, so TearDown has to put the previous one back
        // before the object is destroyed.
        previousSink_ = SetReportSink([this](const QString& text) { reports_ << text; });
    }
    void TearDown() override {
        SetReportSink(previousSink_);
        // A redrawer set by a test may refer to that test's local variables and must not stay
        // registered after it.
        SetViewRowRedrawer({});
    }

    static Codeplug& cp() { return *cp_; }
    // Rows count from 1 and the codeplug's arrays from 0: row 4 of the auto-repeater view is
    // AutoRepFreqs[3].
    static EditorContext Context(int view, int row) {
        EditorContext c;
        c.view = view;
        c.row = row;
        return c;
    }
    QStringList reports_;

private:
    // Static because the suite's setup and teardown run without a fixture object.
    static inline std::unique_ptr<Codeplug> cp_;
    ReportSink previousSink_;
};

TEST_F(ListDialogsTest, FmDialogFiltersKeysAndTestsTheFrequencyOnOk) {
    FmChannelDialog dialog(cp(), Context(FmChannelView, 2));
    auto* frequency = Child<QLineEdit>(dialog, u"Text1_0"_s);
    auto* scan = Child<QComboBox>(dialog, u"Combo1_0"_s);
    ASSERT_TRUE(frequency && scan);
    EXPECT_TRUE(frequency->text().isEmpty());
    EXPECT_EQ(scan->currentIndex(), 1);
    EXPECT_EQ(frequency->maxLength(), 6);

    Type(frequency, u"1a2-0"_s); // letters and signs are dropped
    // Ctrl+V arrives with control character 22 as its text; the box must still read "120"
    // afterwards.
    Key(frequency, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(frequency->text(), u"120"_s);
    Key(frequency, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(frequency->text(), u"120"_s) << "Enter inserts nothing";

    // 120 is not kept: OK gives exactly one report, stores 108.0 in its place and still closes the
    // dialog as accepted.
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(reports_, QStringList{GetLanguageText("OTHER", 2001)});
    EXPECT_DOUBLE_EQ(cp().Fmdata[1].RxFre, 108.0);
    EXPECT_EQ(cp().Fmdata[1].Name.text(), u"FM-002"_s);
}

TEST_F(ListDialogsTest, AmDialogOnTheVfoFixesTheScanChoice) {
    // AmVfo is an index and the context takes a row, hence the + 1. No row follows it, so Next is
    // disabled.
    AmChannelDialog dialog(cp(), Context(AmChannelView, AmVfo + 1));
    EXPECT_FALSE(Child<QComboBox>(dialog, u"Combo1_0"_s)->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dialog, u"Command_Next"_s)->isEnabled());
    EXPECT_TRUE(dialog.windowTitle().endsWith(u"---257"_s));
    EXPECT_EQ(Child<QLineEdit>(dialog, u"Text1_0"_s)->text(), u"108.00000"_s);
}

TEST_F(ListDialogsTest, AutoRepeaterDialogStoresOnNextAndRedrawsTheRowLeft) {
    QList<int> redrawn;
    // Set before the dialog is used, so that the redraw caused by Next is recorded; other views
    // are ignored.
    SetViewRowRedrawer([&](int view, int row) {
        if (view == AutoRepeaterView) redrawn << row;
    });
    AutoRepeaterDialog dialog(cp(), Context(AutoRepeaterView, 4));
    auto* offset = Child<QLineEdit>(dialog, u"Text1_0"_s);
    offset->clear();
    Type(offset, u"0.6"_s);
    // Next stores 0.6 for row 4, asks for a redraw of that row alone and then loads row 5 into the
    // same boxes, which is why `offset` now shows another row's value.
    Child<QPushButton>(dialog, u"Command_Next"_s)->click();
    EXPECT_DOUBLE_EQ(cp().AutoRepFreqs[3], 0.6);
    EXPECT_EQ(redrawn, QList<int>{4});
    EXPECT_EQ(dialog.row(), 5);
    EXPECT_TRUE(dialog.windowTitle().endsWith(u"---5"_s));
    EXPECT_EQ(offset->text(), u"0.00000"_s);
}

TEST_F(ListDialogsTest, AMZoneDialogShowsAndMovesMembers) {
    for (int p = 0; p < 4; ++p) {
        cp().Amdata[p].Valid = 1;
        cp().Amdata[p].Name.set(u"Tower %1"_s.arg(p + 1));
    }
    AMZoneDatas& z = cp().AMZoneDatas[0];
    z.Valid = 1;
    z.ZoneName.set(u"Field"_s + QChar(u'\0'));
    // -1 marks a free slot. Zero could not, as it is the index of the first channel.
    z.CH_Index.fill(-1);
    z.CH_Scan.fill(-1);
    z.CH_Index[0] = 2;
    z.CH_Scan[0] = 2;
    // `count` goes with CH_Index and `count1` with CH_Scan; adding a member below raises only the
    // first.
    z.count = z.count1 = 1;

    AMZoneDialog dialog(cp(), Context(AMZoneView, 1));
    auto* available = Child<QTreeWidget>(dialog, u"ListView1_0"_s);
    auto* members = Child<QTreeWidget>(dialog, u"ListView1_1"_s);
    auto* scanMembers = Child<QTreeWidget>(dialog, u"ListView1_3"_s);
    ASSERT_TRUE(available && members && scanMembers);
    // Four channels are in use and one of them, index 2 or "Tower 3", is already a member, which
    // leaves three.
    EXPECT_EQ(available->topLevelItemCount(), 3);
    EXPECT_EQ(members->topLevelItem(0)->text(1), u"Tower 3"_s);
    EXPECT_EQ(scanMembers->topLevelItemCount(), 1);
    EXPECT_EQ(Child<QComboBox>(dialog, u"ComboBox1_1"_s)->currentText(), u"Tower 3"_s);

    available->topLevelItem(0)->setSelected(true);
    available->setCurrentItem(available->topLevelItem(0));
    Child<QPushButton>(dialog, u"CommandIn"_s)->click();
    ASSERT_EQ(members->topLevelItemCount(), 2);
    // The list shows channel numbers from 1, while the zone stores indexes from 0: this "1" is
    // saved as CH_Index[1] = 0.
    EXPECT_EQ(members->topLevelItem(1)->text(0), u"1"_s);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cp().AMZoneDatas[0].count, 2);
    EXPECT_EQ(cp().AMZoneDatas[0].CH_Index[1], 0);
    EXPECT_EQ(cp().AMZoneDatas[0].count1, 1);
    EXPECT_TRUE(reports_.isEmpty());
}

TEST_F(ListDialogsTest, TheGridsOpenTheEditorsAndGetTheRowItClosedOn) {
    RegisterChannelEditors();
    struct Case {
        int view;
        int row;
    } cases[] = {{FmChannelView, 100}, {AmChannelView, 3}, {AutoRepeaterView, 9}, {AMZoneView, 2}};
    for (const Case& c : cases) {
        Views().CurrentViewRow[c.view] = c.row;
        // OpenRecordEditor does not return until its modal dialog closes, so the clicks are queued
        // first and run inside the dialog's own event loop.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            // A failed ASSERT leaves only this lambda, not the test around it.
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QPushButton*>(u"Command_Next"_s)->click();
            // Closing with Cancel still hands the new row back to the grid: opened on row 3, the
            // editor leaves the view on row 4.
            dialog->findChild<QPushButton*>(u"CommandCancel"_s)->click();
        });
        EXPECT_TRUE(OpenRecordEditor(c.view, nullptr)) << c.view;
        EXPECT_EQ(Views().CurrentViewRow[c.view], c.row + 1) << c.view;
    }
    // The registry outlives the test, so the four entries are emptied again.
    for (int view : {FmChannelView, AmChannelView, AutoRepeaterView, AMZoneView})
        RegisterRecordEditor(view, {});
}

// With HRX_SCREENSHOT_DIR set (under a display server such as Xvfb), the AM zone editor with
// members is saved there as a picture.
TEST_F(ListDialogsTest, AMZoneDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    for (int p = 0; p < 8; ++p) {
        cp().Amdata[p].Valid = 1;
        cp().Amdata[p].RxFre = 118.0 + p;
        cp().Amdata[p].Name.set(u"Tower %1"_s.arg(p + 1));
    }
    AMZoneDatas& z = cp().AMZoneDatas[0];
    z.Valid = 1;
    z.ZoneName.set(u"Field"_s + QChar(u'\0'));
    z.CH_Index.fill(-1);
    z.CH_Scan.fill(-1);
    // Every second channel becomes a member: indexes 0, 2, 4 and 6, that is Towers 1, 3, 5 and 7.
    // The other four stay available, so both lists have rows in the picture.
    for (int k = 0; k < 4; ++k)
        z.CH_Index[k] = int16_t(k * 2);
    // The scan entry is index 2, Tower 3, which is also one of the zone's members.
    z.CH_Scan[0] = 2;
    z.count = 4;
    z.count1 = 1;
    AMZoneDialog dialog(cp(), Context(AMZoneView, 1));
    dialog.show();
    // Lets the pending show and layout events run before the picture is taken.
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"amzoneeditor.png"_s)));
}

} // namespace
} // namespace hrx::test
