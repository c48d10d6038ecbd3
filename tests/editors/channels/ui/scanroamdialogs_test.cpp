// The scan-list, channel scan-list, roaming, zone-switch and bulk-setter dialogs as views:
// they show what their controllers hold and forward what the user does. The controllers'
// rules are tested headless.

#include "editors/channels/ui/bulkflagdialog.h"
#include "editors/channels/ui/channeleditordialog.h"
#include "editors/channels/ui/channelscanlistdialog.h"
#include "editors/channels/ui/roamchanneleditordialog.h"
#include "editors/channels/ui/roamzoneeditordialog.h"
#include "editors/channels/ui/scanlisteditordialog.h"
#include "editors/channels/ui/zoneswitcheditordialog.h"

#include "core/lists/views.h"
#include "core/records/defaultchannel.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"
#include "shell/programinstance.h"
#include "shell/viewstate.h"
#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// The working codeplug (the program's own, so that no second one is allocated), back to the
// defaults before every test.
class ScanRoamDialogsTest : public ::testing::Test {
protected:
    // The directory lasts for the whole suite. QTemporaryDir deletes its tree when destroyed, so
    // resetting the pointer in TearDownTestSuite also cleans the disk.
    static void SetUpTestSuite() { userDir_ = std::make_unique<QTemporaryDir>(); }
    static void TearDownTestSuite() { userDir_.reset(); }
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        qputenv("HRX_USER_DIR", userDir_->path().toLocal8Bit());
        // Program() outlives a single test, so it is replaced here by a fresh state. This has to
        // come before the calls below, which fill that state; a later assignment would wipe what
        // they set.
        Program() = ProgramState{};
        ParseModelBandText(Program());
        ResetViewState();
        InitDefaultChannel(Program());
        InitCodeplugDefaults(Cur);
        // The lambda captures this and so must not outlive the fixture, which is why TearDown puts
        // the previous sink back. GoogleTest builds a new fixture object for each test, so
        // reports_ starts empty.
        previousSink_ = SetReportSink([this](const QString& text) { reports_ << text; });
    }
    void TearDown() override {
        SetReportSink(previousSink_);
        Program() = ProgramState{};
    }

    // The row counts from 1: row 1 edits record 0 and row 3 edits record 2.
    static EditorContext Context(int view, int row) {
        EditorContext c;
        c.view = view;
        c.row = row;
        c.bands = BandLimitsOf(3);
        return c;
    }
    // Positions count from 0 and names from 1, so NameChannels(4) fills positions 0 to 3 with
    // "Channel 1" to "Channel 4".
    static void NameChannels(int count) {
        for (int p = 0; p < count; ++p) {
            Cur.ChannelData[p].Valid = 1;
            Cur.ChannelData[p].Name.set(u"Channel %1"_s.arg(p + 1));
        }
    }
    // Members are channel positions from 0, kept in the given order; there must be no more of them
    // than CH_Index has slots. For {2, 0} the slots become 2, 0, -1 and so on, with CH_Count 2.
    // The null character appended to the name ends the stored text.
    static void UseScanList(int s, const QString& name, std::initializer_list<int> members) {
        ScanList& l = Cur.ScanList[s];
        l.Valid = 1;
        l.Name.set(name + QChar(u'\0'));
        l.CH_Index.fill(-1);
        int k = 0;
        for (int p : members)
            l.CH_Index[k++] = int16_t(p);
        l.CH_Count = int16_t(k);
    }

    QStringList reports_;

private:
    static inline std::unique_ptr<QTemporaryDir> userDir_;
    ReportSink previousSink_;
};

TEST_F(ScanRoamDialogsTest, ScanListDialogShowsAndSavesTheList) {
    NameChannels(4);
    UseScanList(0, u"Town"_s, {2, 0});
    ScanListEditorDialog dialog(Cur, Context(ViewNumber(View::ScanLists), 1));
    // The lookups yield pointers, so they are asserted before the first one is used; a renamed
    // widget then fails the test instead of crashing it.
    auto* available = Child<QTreeWidget>(dialog, u"ListView1_0"_s);
    auto* members = Child<QTreeWidget>(dialog, u"ListView1_1"_s);
    auto* name = Child<QLineEdit>(dialog, u"Text1"_s);
    auto* priority = Child<QComboBox>(dialog, u"ComboBox1_2"_s);
    ASSERT_TRUE(available && members && name && priority);
    EXPECT_EQ(name->text(), u"Town"_s);
    // Position 2 was stored first, so the first row reads "Channel 3": the members keep their
    // stored order and are not sorted by number.
    EXPECT_EQ(members->topLevelItem(0)->text(1), u"Channel 3"_s);
    EXPECT_EQ(available->topLevelItemCount(), 2);
    EXPECT_EQ(priority->count(), 4); // none, selected channel, the two members

    // Four channels less two members leave two available rows. Moving one of them in makes three
    // members, and the priority box, rebuilt from the members, grows from 4 to 5 entries.
    available->topLevelItem(1)->setSelected(true);
    Child<QPushButton>(dialog, u"CommandIn"_s)->click();
    EXPECT_EQ(members->topLevelItemCount(), 3);
    EXPECT_EQ(priority->count(), 5);

    // An emptied name disables the settings and the member lists.
    name->setText(QString());
    // QLineEdit::setText() does not emit textEdited, which Qt keeps for typing by the user, so the
    // test emits it by hand to reach the dialog's handler.
    emit name->textEdited(QString());
    EXPECT_FALSE(Child<QWidget>(dialog, u"Frame1"_s)->isEnabled());
    name->setText(u"Village"_s);
    emit name->textEdited(u"Village"_s);
    EXPECT_TRUE(Child<QWidget>(dialog, u"Frame1"_s)->isEnabled());

    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Cur.ScanList[0].Name.text(), u"Village"_s);
    EXPECT_EQ(Cur.ScanList[0].CH_Count, 3);
}

// The channel editor's scan-list button opens the membership dialog; its OK reaches the
// channel editor's list.
TEST_F(ScanRoamDialogsTest, ChannelEditorOpensTheScanListDialog) {
    UseScanList(0, u"First"_s, {0});
    UseScanList(4, u"Fifth"_s, {0});
    // 255 marks a free slot, so the channel belongs to list 0 alone and the editor shows one
    // entry. List 4, the other one set up here, is left for the dialog to offer.
    Cur.ChannelData[0].ScanList2 = {0, 255, 255, 255, 255, 255, 255, 255};
    ChannelEditorDialog editor(Cur, Context(ViewNumber(View::Channels), 1));
    auto* list1 = Child<QListWidget>(editor, u"List1"_s);
    ASSERT_TRUE(list1);
    ASSERT_EQ(list1->count(), 1);

    bool opened = false;
    // The click on Command_ScanEdit opens a modal dialog and does not return until that dialog
    // closes. The steps inside it are therefore queued beforehand; the zero timer fires in the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ChannelScanListDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // An unexpected modal window is closed, since otherwise the click below would never
            // return and the test would hang instead of failing on opened.
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
            return;
        }
        opened = true;
        auto* available = Child<QTreeWidget>(*dialog, u"ListView1_0"_s);
        // The number column counts from 1 with three digits, so list index 4 reads "005".
        EXPECT_EQ(available->topLevelItem(0)->text(0), u"005"_s);
        available->setCurrentItem(available->topLevelItem(0));
        Child<QPushButton>(*dialog, u"CommandIn"_s)->click();
        Child<QPushButton>(*dialog, u"CommandOK"_s)->click();
    });
    Child<QPushButton>(editor, u"Command_ScanEdit"_s)->click();
    EXPECT_TRUE(opened);
    ASSERT_EQ(list1->count(), 2);
    EXPECT_EQ(list1->item(1)->text(), u"Fifth"_s);
    // The second slot went from 255 to 4, the index of the list counted from 0. The channel editor
    // itself has not been confirmed, so the value is read from its edit state and not from Cur.
    EXPECT_EQ(editor.editor().edit().ScanList2[1], 4);
}

TEST_F(ScanRoamDialogsTest, RoamZoneDialogMovesAndSavesTheMembers) {
    for (int p = 0; p < 3; ++p) {
        Cur.Wander_Channel[p].Valid = 1;
        Cur.Wander_Channel[p].WCName.set(u"RC-%1"_s.arg(p + 1));
    }
    Cur_RomaZones& zone = Cur.RomaZoneList[0];
    zone.Valid = 1;
    zone.Name.set(u"Hills"_s + QChar(u'\0'));
    zone.RomaCH_Index.fill(-1);
    // Roaming channel position 1 is the one member, which leaves positions 0 and 2 as the two
    // available rows.
    zone.RomaCH_Index[0] = 1;
    zone.RomaCH_Count = 1;
    RoamZoneEditorDialog dialog(Cur, Context(RoamZoneView, 1));
    auto* available = Child<QTreeWidget>(dialog, u"ListView1_0"_s);
    auto* members = Child<QTreeWidget>(dialog, u"ListView1_1"_s);
    ASSERT_TRUE(available && members);
    EXPECT_EQ(Child<QLineEdit>(dialog, u"TextBox1_0"_s)->text(), u"Hills"_s);
    ASSERT_EQ(available->topLevelItemCount(), 2);
    ASSERT_EQ(members->topLevelItemCount(), 1);

    // Both available channels go in; then the first member goes back out.
    available->topLevelItem(0)->setSelected(true);
    available->topLevelItem(1)->setSelected(true);
    Child<QPushButton>(dialog, u"CommandIn"_s)->click();
    EXPECT_EQ(available->topLevelItemCount(), 0);
    ASSERT_EQ(members->topLevelItemCount(), 3);
    // Channels moved in are appended, so the members now stand at positions 1, 0, 2. Taking the
    // first row out leaves 0, 2, which is what the save must store.
    members->setCurrentItem(members->topLevelItem(0));
    Child<QPushButton>(dialog, u"CommandOut"_s)->click();
    EXPECT_EQ(members->topLevelItemCount(), 2);
    EXPECT_EQ(available->topLevelItemCount(), 1);

    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // zone is a reference into Cur, so these checks read the saved record and not the dialog's own
    // lists.
    ASSERT_EQ(zone.RomaCH_Count, 2);
    EXPECT_EQ(zone.RomaCH_Index[0], 0);
    EXPECT_EQ(zone.RomaCH_Index[1], 2);
}

TEST_F(ScanRoamDialogsTest, RoamChannelDialogCopiesAndFocusesTheRefusedBox) {
    ChannelData& ch = Cur.ChannelData[0];
    ch.Valid = 1;
    ch.Name.set(u"Rep"_s);
    ch.RX_Fre = 435.0;
    ch.Dup = 2;
    ch.Offset_Fre = 5.0;
    // This is a copy and not a reference, so it still holds the old record when the refused save
    // is checked at the end.
    const Wander_Channel before = Cur.Wander_Channel[0];
    RoamChannelEditorDialog dialog(Cur, Context(ViewNumber(View::RoamChannels), 1));
    // The dialog must be shown, because isVisible() below is false for a window that never was and
    // could not tell a refused OK from an accepted one.
    dialog.show();
    auto* copy = Child<QComboBox>(dialog, u"ComboBox1_2"_s);
    ASSERT_TRUE(copy);
    ASSERT_GE(copy->count(), 1);
    EXPECT_EQ(copy->currentIndex(), -1);
    copy->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand. With Dup 2 the offset is subtracted: 435.0 - 5.0 gives 430.00000.
    emit copy->activated(0);
    EXPECT_EQ(Child<QLineEdit>(dialog, u"TextBox1_1"_s)->text(), u"430.00000"_s);

    Child<QLineEdit>(dialog, u"TextBox1_0"_s)->setText(u"abc"_s);
    emit Child<QLineEdit>(dialog, u"TextBox1_0"_s)->textEdited(u"abc"_s);
    // "abc" is no valid entry, so OK reports once, keeps the dialog open and writes nothing, not
    // even the values copied in from the channel.
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(reports_.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Cur.Wander_Channel[0], before);
}

TEST_F(ScanRoamDialogsTest, ZoneSwitchDialogConvertsOnPageChange) {
    ZoneSwitchEditorDialog dialog(Cur, Context(ViewNumber(View::ZoneSwitches), 1));
    auto* tabs = Child<QTabWidget>(dialog, u"SSTab1"_s);
    auto* decimal = Child<QLineEdit>(dialog, u"TextBox1_1"_s);
    ASSERT_TRUE(tabs && decimal);
    tabs->setCurrentIndex(1);
    decimal->setText(u"12.5"_s);
    emit decimal->textEdited(u"12.5"_s);
    // QTabWidget signals a page change made from code as well, so no emit is needed here. Going
    // back to page 0 splits 12.5 degrees into 12 and 0.5 * 60 = 30.00 minutes, and rewrites the
    // decimal box with five places.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(Child<QComboBox>(dialog, u"ComboBox1_9"_s)->currentText(), u"12"_s);
    EXPECT_EQ(Child<QLineEdit>(dialog, u"TextBox1_7"_s)->text(), u"30.00"_s);
    EXPECT_EQ(decimal->text(), u"12.50000"_s);
}

TEST_F(ScanRoamDialogsTest, BulkDialogSetsEveryZoneInUse) {
    Cur.zones[0].Valid = 1;
    Cur.zones[0].hide = 0;
    BulkFlagDialog dialog(Cur, BulkFlag::ZoneHide);
    EXPECT_EQ(dialog.windowTitle(), u"Zone Hide Operaiton"_s);
    EXPECT_TRUE(Child<QRadioButton>(dialog, u"OptAllUNChecked"_s)->isChecked());
    // Checking this button unchecks the other one of the pair. The flag itself is read after OK,
    // when zone 0 must have gone from 0 to 1.
    Child<QRadioButton>(dialog, u"OptAllChecked"_s)->setChecked(true);
    Child<QPushButton>(dialog, u"cmdOk"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Cur.zones[0].hide, 1);
}

// With HRX_SCREENSHOT_DIR set (run under a real display server such as Xvfb), the scan list
// editor on a list with members is saved there as a picture.
TEST_F(ScanRoamDialogsTest, ScanListDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    // An empty value counts as not set, so ordinary runs skip the test.
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    NameChannels(12);
    UseScanList(2, u"Downtown"_s, {4, 1, 7, 9});
    ScanList& l = Cur.ScanList[2];
    l.Scn_Mode = 1;
    l.Scn_PriorityCh = 1;
    l.Scn_PriorityCH1 = 4 + 2;
    l.Scn_LookBackTimeA = l.Scn_LookBackTimeB = 20;
    l.Scn_DropoutDelay = l.Scn_DwellTime = 30;
    ScanListEditorDialog dialog(Cur, Context(ViewNumber(View::ScanLists), 3));
    dialog.show();
    // Pending layout and paint events are handled before the picture is taken. save() returns
    // false when the file can't be written, for instance when the directory doesn't exist, and
    // that fails the test.
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"scanlisteditor-members.png"_s)));
}

} // namespace
} // namespace hrx::test
