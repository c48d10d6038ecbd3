// The zone and channel editor dialogs as views: they show what their controllers hold and
// forward what the user does. The controllers' rules are tested headless.

#include "editors/channels/ui/channeleditordialog.h"
#include "editors/channels/ui/zoneeditordialog.h"
#include "editors/frame/ui/recordlaunch.h"

#include "app/ui/listgrids.h"
#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/records/defaultchannel.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/wheelscroll.h"
#include "shell/viewstate.h"
#include "support/messageboxes.h"
#include "support/qstringprint.h"
#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Key presses as the user types them, through the widget's own event handling.
class ChannelDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        userDir_ = std::make_unique<QTemporaryDir>();
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() {
        cp_.reset();
        userDir_.reset();
    }
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        qputenv("HRX_USER_DIR", userDir_->path().toLocal8Bit());
        Program() = ProgramState{};
        ParseModelBandText(Program());
        ResetViewState();
        InitDefaultChannel(hrx::Program());
        InitCodeplugDefaults(*cp_);
        previousSink_ = SetReportSink([this](const QString& text) { reports_ << text; });
    }
    void TearDown() override {
        SetReportSink(previousSink_);
        Program() = ProgramState{};
    }

    static Codeplug& cp() { return *cp_; }
    // Channels 1 to 3 in use, and zone 1 "Home" holding channel index `member` alone, the
    // zone editor's row.
    static void HomeZoneOf(int member) {
        for (int p : {0, 1, 2}) {
            cp().ChannelData[p].Valid = 1;
            cp().ChannelData[p].Name.set(u"Ch %1"_s.arg(p + 1));
        }
        zones& z = cp().zones[0];
        z.Valid = 1;
        z.ZoneName.set(u"Home"_s + QChar(u'\0'));
        z.CH_Index.fill(-1);
        z.CH_Index[0] = int16_t(member);
        z.CH_Count = 1;
        z.CurWorkCH = z.CurWorkCH_Sub = int16_t(member);
        Views().CurrentViewRow[ZoneView] = 1;
    }
    QStringList reports_;

private:
    static inline std::unique_ptr<QTemporaryDir> userDir_;
    static inline std::unique_ptr<Codeplug> cp_;
    ReportSink previousSink_;
};

TEST_F(ChannelDialogsTest, ZoneDialogShowsTheZoneAndForwardsMembersAndName) {
    HomeZoneOf(1);

    ZoneEditorDialog dialog(cp(), CurrentEditorContext(ZoneView));
    auto* available = Child<QTreeWidget>(dialog, u"ListView1_0"_s);
    auto* members = Child<QTreeWidget>(dialog, u"ListView1_1"_s);
    auto* name = Child<QLineEdit>(dialog, u"TextBox1_1"_s);
    auto* channelA = Child<QComboBox>(dialog, u"ComboBox1_1"_s);
    ASSERT_TRUE(available && members && name && channelA);
    EXPECT_EQ(name->text(), u"Home"_s);
    ASSERT_EQ(available->topLevelItemCount(), 2);
    EXPECT_EQ(available->topLevelItem(1)->text(0), u"3"_s);
    EXPECT_EQ(members->topLevelItem(0)->text(1), u"Ch 2"_s);
    EXPECT_EQ(channelA->currentText(), u"Ch 2"_s);
    EXPECT_FALSE(Child<QPushButton>(dialog, u"Command_Prev"_s)->isEnabled());
    EXPECT_FALSE(Child<QTreeWidget>(dialog, u"ListView1_3"_s)->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.windowTitle(), dialog.editor().title());

    available->topLevelItem(1)->setSelected(true);
    Child<QPushButton>(dialog, u"CommandIn"_s)->click();
    ASSERT_EQ(members->topLevelItemCount(), 2);
    EXPECT_EQ(members->topLevelItem(1)->text(0), u"3"_s);
    EXPECT_EQ(channelA->count(), 2);

    name->selectAll();
    Type(name, u"Away"_s);
    EXPECT_EQ(dialog.editor().name(), u"Away"_s);

    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cp().zones[0].ZoneName.text(), u"Away"_s);
    EXPECT_EQ(cp().zones[0].CH_Count, 2);
    EXPECT_EQ(cp().zones[0].CH_Index[1], 2);
    EXPECT_TRUE(reports_.isEmpty());
}

// Without NXDN the roaming part is hidden whole: the member lists reach down to the order
// buttons, and the channel choices stand right above the dialog's buttons, with no empty band
// where the roaming lists would be. With HRX_SCREENSHOT_DIR set the dialog is saved there.
TEST_F(ChannelDialogsTest, ZoneDialogWithoutNxdnLeavesNoEmptyArea) {
    HomeZoneOf(0);
    const auto bottomOf = [](QWidget& dialog, const QWidget* w) {
        return w->mapTo(&dialog, QPoint(0, w->height())).y();
    };
    const auto topOf = [](QWidget& dialog, const QWidget* w) {
        return w->mapTo(&dialog, QPoint(0, 0)).y();
    };

    for (bool nxdn : {false, true}) {
        SCOPED_TRACE(nxdn ? "NXDN" : "no NXDN");
        Program().NxdnEnabled = nxdn;
        ZoneEditorDialog dialog(cp(), CurrentEditorContext(ZoneView));
        dialog.show();
        QApplication::processEvents();
        const QWidget* roamMembers = Child<QTreeWidget>(dialog, u"ListView1_3"_s);
        const QWidget* choice = Child<QComboBox>(dialog, u"ComboBox1_2"_s);
        const QWidget* ok = Child<QPushButton>(dialog, u"CommandOK"_s);
        ASSERT_TRUE(roamMembers && choice && ok);
        EXPECT_EQ(roamMembers->isVisible(), nxdn);
        const int below = topOf(dialog, ok) - bottomOf(dialog, choice);
        if (nxdn) {
            EXPECT_GT(roamMembers->height(), 100);
        } else {
            EXPECT_LT(below, 3 * choice->height()) << "empty band of " << below << " pixels";
            const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                EXPECT_TRUE(dialog.grab().save(QDir(dir).filePath(u"zoneeditor-nonxdn.png"_s)));
            }
        }
    }
    Program().NxdnEnabled = false;
}

TEST_F(ChannelDialogsTest, ZoneDialogCancelWritesNothing) {
    cp().ChannelData[0].Valid = 1;
    zones& z = cp().zones[1];
    z.Valid = 1;
    z.ZoneName.set(u"Twice"_s);
    z.CH_Index.fill(-1);
    z.CH_Index[0] = z.CH_Index[1] = 0; // cleaned only on the screen
    z.CH_Count = 2;
    const zones before = z;
    Views().CurrentViewRow[ZoneView] = 2;

    ZoneEditorDialog dialog(cp(), CurrentEditorContext(ZoneView));
    EXPECT_EQ(Child<QTreeWidget>(dialog, u"ListView1_1"_s)->topLevelItemCount(), 1);
    Child<QPushButton>(dialog, u"CommandCancel"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(cp().zones[1], before);
}

TEST_F(ChannelDialogsTest, ChannelDialogShowsEveryControlAsTheControllerHoldsIt) {
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
    ChannelEditor& ed = dialog.editor();

    EXPECT_EQ(dialog.windowTitle(), ed.windowTitle());
    EXPECT_EQ(Child<QLineEdit>(dialog, u"Text3"_s)->text(), ed.nameBox().text);
    EXPECT_FALSE(ed.nameBox().text.isEmpty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Child<QLineEdit>(dialog, u"Text1_%1"_s.arg(i))->text(), ed.frequencyBox(i).text)
            << i;
    int built = 0;
    for (int i = 0; i < ChannelEditor::ComboCount; ++i) {
        auto* combo = dialog.findChild<QComboBox*>(u"ComboBox1_%1"_s.arg(i));
        const EditorCombo& c = ed.combo(i);
        if (!c.exists || i == 5 || i == 16 || i == 25 || i == 53) {
            EXPECT_EQ(combo, nullptr) << i;
            continue;
        }
        ASSERT_NE(combo, nullptr) << i;
        ++built;
        EXPECT_EQ(combo->count(), c.items.size()) << i;
        EXPECT_EQ(combo->currentIndex(), c.index) << i;
        EXPECT_EQ(combo->isHidden(), !c.visible) << i;
        EXPECT_EQ(combo->isEnabled(), c.enabled) << i;
    }
    EXPECT_EQ(built, 49);
    for (int i = 0; i < ChannelEditor::CheckCount; ++i) {
        auto* check = dialog.findChild<QCheckBox*>(u"CheckBox1_%1"_s.arg(i));
        if (i == 2 || i == 5 || i == 15) {
            EXPECT_EQ(check, nullptr) << i;
            continue;
        }
        ASSERT_NE(check, nullptr) << i;
        EXPECT_EQ(check->isChecked(), ed.check(i).checked) << i;
        EXPECT_EQ(check->text(), ed.check(i).caption) << i;
    }
}

TEST_F(ChannelDialogsTest, ChannelDialogForwardsInputAndFiltersKeys) {
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
    ChannelEditor& ed = dialog.editor();

    auto* power = Child<QComboBox>(dialog, u"ComboBox1_1"_s);
    ASSERT_GE(power->count(), 2);
    const int other = ed.edit().Power == 0 ? 1 : 0;
    emit power->activated(other);
    EXPECT_EQ(ed.edit().Power, other);
    EXPECT_EQ(power->currentIndex(), other);

    auto* correction = Child<QLineEdit>(dialog, u"Text1_2"_s);
    correction->clear();
    Type(correction, u"-x1."_s);
    EXPECT_EQ(correction->text(), u"-1"_s);
    EXPECT_EQ(ed.frequencyBox(ChannelFrequency::Correction).text, u"-1"_s);

    auto* receive = Child<QLineEdit>(dialog, u"Text1_0"_s);
    const QString before = receive->text();
    receive->end(false);
    Type(receive, u"a-"_s);
    EXPECT_EQ(receive->text(), before);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(receive, &enter);
    EXPECT_EQ(receive->text(), before);
    EXPECT_NE(dialog.result(), QDialog::Accepted); // Enter presses no button

    const ChannelData stored = cp().ChannelData[0];
    Child<QPushButton>(dialog, u"CommandCancel"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(cp().ChannelData[0], stored);
}

// The editor opens in its first field, the name, not on Previous. Space on Previous pages on
// and, with nothing edited, writes nothing: neither what showing a used channel tidies nor
// the proposed name of a channel not in use, which would put it in use.
TEST_F(ChannelDialogsTest, ChannelDialogOpensInTheNameAndPagingWritesNothing) {
    Program().CurrentView = 0;
    HomeZoneOf(0);
    cp().ChannelData[4].Valid = 0;
    for (const int row : {2, 5}) {
        SCOPED_TRACE(row);
        Views().CurrentViewRow[0] = row;
        const auto before = cp().ChannelData;
        ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), u"Text3"_s);

        auto* previous = Child<QPushButton>(dialog, u"Command_Prev"_s);
        previous->setFocus(Qt::TabFocusReason);
        Press(previous, Qt::Key_Space, u" "_s);
        ASSERT_TRUE(dialog.editor().runSave());
        EXPECT_EQ(dialog.editor().row(), row - 1);
        EXPECT_TRUE(cp().ChannelData == before);
    }
}

// Enter in a field presses OK (the frequency boxes keep their Enter, which moves on).
TEST_F(ChannelDialogsTest, EnterInAChannelFieldPressesOk) {
    Program().CurrentView = 0;
    HomeZoneOf(0);
    Views().CurrentViewRow[0] = 2;
    for (const QString& field : {u"Text3"_s, u"ComboBox1_1"_s, u"CheckBox1_0"_s}) {
        SCOPED_TRACE(field.toStdString());
        ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QWidget* w = Child<QWidget>(dialog, field);
        ASSERT_TRUE(w && w->isEnabled());
        w->setFocus(Qt::TabFocusReason);
        Press(w, Qt::Key_Return, u"\r"_s);
        EXPECT_TRUE(dialog.editor().savePending());
        ASSERT_TRUE(dialog.editor().runSave());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

// The wheel over a list without the focus scrolls the editor and leaves the list (PTT ID
// stays "None"); over the list with the focus it turns the list's value.
TEST_F(ChannelDialogsTest, TheWheelScrollsTheEditorPastAListWithoutTheFocus) {
    ScrollPastUnfocusedBoxes();
    Program().CurrentView = 0;
    HomeZoneOf(0);
    cp().ChannelData[1].Type = 0;
    cp().ChannelData[1].Ptt_ID = 0;
    Views().CurrentViewRow[0] = 2;
    ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
    dialog.resize(700, 300);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    QScrollBar* bar = Child<QScrollArea>(dialog, u"Frame23"_s)->verticalScrollBar();
    auto* ptt = Child<QComboBox>(dialog, u"ComboBox1_13"_s);
    ASSERT_TRUE(ptt->isEnabled());
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    ASSERT_FALSE(ptt->hasFocus());

    WheelDown(ptt);
    EXPECT_EQ(ptt->currentIndex(), 0);
    EXPECT_EQ(dialog.editor().edit().Ptt_ID, 0);
    EXPECT_GT(bar->value(), 0);
    EXPECT_FALSE(ptt->hasFocus());

    ptt->setFocus(Qt::TabFocusReason);
    const int scrolled = bar->value();
    WheelDown(ptt);
    EXPECT_EQ(ptt->currentIndex(), 1);
    EXPECT_EQ(dialog.editor().edit().Ptt_ID, 1);
    EXPECT_EQ(bar->value(), scrolled);
}

// Leaving a frequency box with a frequency outside every band warns once, though the
// warning's own box takes the focus from the box the user went on to.
TEST_F(ChannelDialogsTest, AnOutOfBandFrequencyIsWarnedAboutOnce) {
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* receive = Child<QLineEdit>(dialog, u"Text1_0"_s);
    auto* transmit = Child<QLineEdit>(dialog, u"Text1_1"_s);
    ASSERT_TRUE(receive && transmit);
    receive->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    receive->selectAll();
    Type(receive, u"900"_s);

    ShowReportsInMessageBoxes();
    MessageBoxAnswerer boxes;
    transmit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{GetLanguageText("OTHER", 2001)});
    EXPECT_EQ(boxes.icons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
    EXPECT_NE(receive->text(), u"900"_s);
}

// A German user types and pastes frequencies with a decimal comma: the box shows "." at once,
// and the value kept is the one typed. The comma of a name stays a comma.
TEST_F(ChannelDialogsTest, ADecimalCommaIsTakenAsThePoint) {
    const LanguageChoice saved = CurrentLanguage();
    SetLanguage(4);
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* receive = Child<QLineEdit>(dialog, u"Text1_0"_s);
    auto* transmit = Child<QLineEdit>(dialog, u"Text1_1"_s);
    auto* name = Child<QLineEdit>(dialog, u"Text3"_s);
    ASSERT_TRUE(receive && transmit && name);
    receive->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    receive->selectAll();
    Type(receive, u"439,2"_s);
    EXPECT_EQ(receive->text(), u"439.2"_s);

    QApplication::clipboard()->setText(u"438,125"_s);
    transmit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    transmit->selectAll();
    transmit->paste(); // the context menu's Paste: no key passes the filter
    EXPECT_EQ(transmit->text(), u"438.125"_s);

    name->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(reports_.isEmpty()) << reports_.join(u'\n').toStdString();
    EXPECT_EQ(receive->text(), u"439.20000"_s);
    EXPECT_EQ(transmit->text(), u"438.12500"_s);
    name->selectAll();
    Type(name, u"A,B"_s);
    EXPECT_EQ(name->text(), u"A,B"_s);

    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    ASSERT_TRUE(dialog.editor().runSave()) << reports_.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(cp().ChannelData[0].RX_Fre, 439.2);      // row 1
    EXPECT_NEAR(cp().ChannelData[0].Offset_Fre, 1.075, 1e-9); // the transmit frequency below
    SetLanguageChoice(saved);
}

// A focused control's tip is looked up under the editor's own window node, not under the
// main window that was active before: the main window has a child of the same tag here.
TEST_F(ChannelDialogsTest, EditorsShowTheTipsOfTheirOwnWindow) {
    const QByteArray tree = "5,5\r\n"
                            "0,frmMain,Main window,0,1,0,3,0\r\n"
                            "1,Frm_X_CH,Channel editor,0,2,0,4,0\r\n"
                            "2,Frm_X_Zone,Zone editor,0,-1,0,-1,0\r\n"
                            "3,ChannelName,Main window tip,0,-1,0,-1,0\r\n"
                            "4,ChannelName,Channel editor tip,0,-1,0,-1,0\r\n";
    HelpTips() = HelpTipStore{};
    ASSERT_TRUE(LoadHelpTreeFromBytes(tree));
    HelpTips().HelpTipsOn = true;
    HelpTips().CurHelpNode = 0;
    QStringList tips;
    const HelpTipSink previous =
        SetHelpTipSink([&tips](const QString&, const QString& text, bool hasText) {
            if (hasText) tips << text;
        });

    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    {
        ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
        EXPECT_EQ(HelpTips().CurHelpNode, 1);
        tips.clear();
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Child<QLineEdit>(dialog, u"Text3"_s), &focus);
        EXPECT_EQ(tips, QStringList{u"Channel editor tip"_s});
    }
    Views().CurrentViewRow[ZoneView] = 1;
    {
        ZoneEditorDialog dialog(cp(), CurrentEditorContext(ZoneView));
        EXPECT_EQ(HelpTips().CurHelpNode, 2);
    }
    SetHelpTipSink(previous);
    HelpTips() = HelpTipStore{};
}

// With HRX_SCREENSHOT_DIR set (run under a real display server such as Xvfb), the channel
// editor on channel 1 of the default codeplug is saved there as a picture.
TEST_F(ChannelDialogsTest, ChannelDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    ChannelEditorDialog dialog(cp(), CurrentEditorContext(ViewNumber(View::Channels)));
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"channeleditor-channel1.png"_s)));
}

// With HRX_SCREENSHOT_DIR set, the channel grid and the channel editor are saved showing the
// same bandwidths: channel 1 narrow, channel 2 wide (the editor on channel 2).
TEST_F(ChannelDialogsTest, BandwidthScreenshots) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    InitAllData(Cur, Pre);
    for (const int p : {0, 1}) {
        Cur.ChannelData[p].Type = 0;
        Cur.ChannelData[p].WN = int16_t(p);
    }
    Program().CurrentView = 0;
    ListGrids grids;
    grids.resize(900, 160);
    grids.ShowView(ViewNumber(View::Channels));
    grids.show();
    QApplication::processEvents();
    ASSERT_TRUE(grids.grab().save(QDir(dir).filePath(u"channelgrid-bandwidth.png"_s)));

    Views().CurrentViewRow[0] = 2;
    ChannelEditorDialog dialog(Cur, CurrentEditorContext(ViewNumber(View::Channels)));
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"channeleditor-bandwidth.png"_s)));
}

} // namespace
} // namespace hrx::test
