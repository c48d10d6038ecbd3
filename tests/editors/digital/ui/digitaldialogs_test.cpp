// The NXDN and MDC1200 dialogs as views: they forward what the user does to their
// controllers and show what those hold. The rules are tested headless.

#include "editors/digital/ui/digitaleditors.h"
#include "editors/digital/ui/digitalrecorddialogs.h"
#include "editors/digital/ui/mdcsettingsdialog.h"
#include "editors/digital/ui/nxdncontactpickerdialog.h"
#include "editors/digital/ui/nxdnsettingsdialog.h"

#include "../digitalfixture.h"

#include "core/lists/lookups.h"
#include "core/lists/views.h"
#include "support/widgetinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// sendEvent delivers directly and returns once the widget has handled the event, so neither focus
// nor a running event loop is needed and the events can live on the stack. Key code and text are
// passed separately because an editor may look at either.
void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// Sends one key press per character, with the text only and key code 0. Unlike setText, this takes
// each character through the box's key handling, where unwanted ones are dropped.
void Type(QLineEdit* box, const QString& text) {
    for (QChar c : text)
        Key(box, 0, Qt::NoModifier, QString(c));
}

// Does nothing unless HRX_SCREENSHOT_DIR is set. Pending events are processed after show() so that
// layout and painting are done before the picture is taken. A failed save ends this helper but not
// the calling test.
void Save(QWidget& dialog, const QString& name) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(name)));
}

using DigitalDialogsTest = DigitalFixture;

TEST_F(DigitalDialogsTest, TheGridCommitsAnEditWhenTheCurrentCellMoves) {
    MdcSettingsDialog dialog(cp());
    QTableWidget* grid = dialog.grid();
    grid->setCurrentCell(0, 1);
    // The list and the box each sit in a frame, and the frame is what gets shown or hidden.
    // isHidden() reports that explicit state even though the dialog itself has not been shown,
    // where isVisible() would be false throughout.
    EXPECT_FALSE(dialog.cellList()->parentWidget()->isHidden());
    EXPECT_EQ(dialog.cellList()->count(), 3);
    grid->setCurrentCell(0, 2);
    EXPECT_TRUE(dialog.cellList()->parentWidget()->isHidden());
    EXPECT_FALSE(dialog.cellBox()->parentWidget()->isHidden());
    // Leaving column 1 commits the list as it stood, so the cell now holds the first call type.
    EXPECT_EQ(grid->item(0, 1)->text(), MdcCallList::CallTypeTexts()[0]);
    // The box accepts hexadecimal digits, so the g is dropped.
    Type(dialog.cellBox(), u"1g2"_s);
    EXPECT_EQ(dialog.cellBox()->text(), u"12"_s);
    grid->setCurrentCell(0, 4);
    // Moving to another cell commits the open box, and the ID is padded to four digits on the way:
    // 12 becomes 0012.
    EXPECT_EQ(grid->item(0, 2)->text(), u"0012"_s);
    EXPECT_EQ(dialog.cellList()->count(), 7); // the functions of a private call
    grid->setCurrentCell(0, 2);
    dialog.cellBox()->setText(QString());
    // setText does not emit textEdited, so the signal is emitted by hand to let the dialog take
    // the clearing for a user's edit.
    dialog.cellBox()->textEdited(QString());
    Type(dialog.cellBox(), u"ab"_s);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click(); // commits the open editor
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The text ab is read as hexadecimal and stored as 0xAB, although no cell change committed it
    // before OK.
    EXPECT_EQ(cp().mdc.mdc_list[0].ENC_PRI_ID, 0xAB);
    EXPECT_EQ(cp().mdc.mdc_list[0].ENC_Valid, 1);
}

TEST_F(DigitalDialogsTest, IdBoxesDropWhatTheirFiltersDrop) {
    MdcSettingsDialog mdc(cp());
    QLineEdit* id = Child<QLineEdit>(mdc, u"txtText1_0"_s);
    id->clear();
    // The dash is dropped and the letter is turned into upper case, giving 1A.
    Type(id, u"1a-"_s);
    // Ctrl+V arrives with control character 22 as its text. The box has to ignore it, leaving
    // neither that character nor pasted text behind.
    Key(id, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(id->text(), u"1A"_s);

    NxdnSettingsDialog nxdn(cp());
    QLineEdit* own = nxdn.box(0);
    own->clear();
    // This box takes decimal digits only, so 7x0 becomes 70.
    Type(own, u"7x0"_s);
    EXPECT_EQ(own->text(), u"70"_s);
    EXPECT_TRUE(nxdn.list(22)->isHidden());
    EXPECT_FALSE(nxdn.list(3)->isHidden());
    EXPECT_FALSE(nxdn.list(12)->isEnabled()); // the monitor is off
}

// No command opens the group-contact dialog; opened here on its first entries, it shows the
// captions of its keys and stores through its controller.
TEST_F(DigitalDialogsTest, TheGroupContactDialogShowsItsCaptionsAndStores) {
    // The code 500 and the 9 are the values to follow: they return below as the ID text and as the
    // index of the second combo box.
    cp().GroupContact[0] = {1, 500, 1, 9, 2, {}, 1};
    cp().GroupContact[0].name.set(u"Ops"_s);
    NxdnGroupContactDialog dialog(cp(), Context(ViewNumber(View::Channels), 1));
    EXPECT_EQ(dialog.windowTitle(), Text(20540) + u"---1"_s);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Child<QLabel>(dialog, u"Label1_%1"_s.arg(i))->text(), Text(20541 + i)) << i;
    QLineEdit* id = Child<QLineEdit>(dialog, u"Text1_0"_s);
    EXPECT_EQ(id->text(), u"500"_s);
    EXPECT_EQ(Child<QLineEdit>(dialog, u"Text1_1"_s)->text(), u"Ops"_s);
    const QComboBox* ring = Child<QComboBox>(dialog, u"Combo1_1"_s);
    // Entry 1 carries the number 1 in its text, so index and number agree in this list, and the
    // stored 9 selects its last entry.
    ASSERT_EQ(ring->count(), 10);
    EXPECT_EQ(ring->itemText(1), Text(20530) + u"1"_s);
    EXPECT_EQ(ring->currentIndex(), 9);
    EXPECT_EQ(Child<QComboBox>(dialog, u"Combo1_2"_s)->currentText(), Text(20533));
    // The dialog was opened on entry 1, which has none before it.
    EXPECT_FALSE(Child<QPushButton>(dialog, u"Command_Prev"_s)->isEnabled());

    // Onto an entry not in use: no ID, and the choices shown stay.
    Child<QPushButton>(dialog, u"Command_Next"_s)->click();
    EXPECT_EQ(dialog.windowTitle(), Text(20540) + u"---2"_s);
    EXPECT_TRUE(id->text().isEmpty());
    EXPECT_EQ(ring->currentIndex(), 9);
    // The letter is dropped while typing, but the size of the number is not held back: 70000 stays
    // in the box.
    Type(id, u"7a0000"_s);
    EXPECT_EQ(id->text(), u"70000"_s);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cp().GroupContact[1].Valid, 1);
    // The range is applied by the save: 70000 is stored as 65519.
    EXPECT_EQ(cp().GroupContact[1].Code, 65519);
    // The choice carried over from entry 1 is stored with the new entry, although the user did not
    // touch it here.
    EXPECT_EQ(cp().GroupContact[1].Attr2, 9);
    // Stepping on and saving entry 2 left the first entry's code as it was.
    EXPECT_EQ(cp().GroupContact[0].Code, 500);
}

TEST_F(DigitalDialogsTest, ThePickerPicksWithEnterAndNotWithEscape) {
    // The picker sorts by name, so Alpha from slot 1 comes first and Base takes column 1.
    NxdnContact(0, 1, 300, u"Base"_s);
    NxdnContact(1, 0, 301, u"Alpha"_s);
    {
        // The preset makes Base current. Moving to column 0 before Enter shows that the pick
        // follows the current cell and not the preset.
        NxdnContactPickerDialog dialog(cp(), {false, false, u"Base"_s, CallTypeToText(1), 300});
        EXPECT_EQ(dialog.grid()->currentIndex().column(), 1);
        EXPECT_EQ(dialog.grid()->model()->data(dialog.grid()->model()->index(0, 1)).toString(),
                  u"Base(300)("_s + CallTypeToText(1) + u')');
        dialog.grid()->setCurrentIndex(dialog.grid()->model()->index(0, 0));
        Key(dialog.grid(), Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        ASSERT_TRUE(dialog.picked().has_value());
        EXPECT_EQ(dialog.picked()->id, 301);
    }
    NxdnContactPickerDialog escaped(cp(), ContactPick{});
    // Character 27 is the text that comes with Escape. The picker must end up without a pick.
    Key(escaped.grid(), Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    EXPECT_FALSE(escaped.picked().has_value());

    // Constructed with false, the dialog hides the second option and has the first one checked.
    ContactTypeDialog dmrOnly(false);
    EXPECT_TRUE(dmrOnly.option(1)->isHidden());
    EXPECT_TRUE(dmrOnly.option(0)->isChecked());
}

// The hot keys' chooser: "NX" opens the NXDN picker on the hot key's contact, and its pick
// comes back with the NXDN list.
TEST_F(DigitalDialogsTest, TheChooserHandsOnTheNxdnPick) {
    NxdnContact(0, 0, 301, u"Alpha"_s);
    // ChooseContactType runs modal dialogs and returns only when they are done, so the input has
    // to be queued before the call. The timer fires once the chooser's event loop is running, when
    // activeModalWidget() is the chooser.
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<ContactTypeDialog*>(QApplication::activeModalWidget());
        // A fatal assertion in a lambda returns from that lambda only, which here skips the use of
        // a null pointer.
        ASSERT_NE(chooser, nullptr);
        EXPECT_FALSE(chooser->option(1)->isHidden());
        chooser->option(1)->setChecked(true);
        // Queued before accept(), so that it is waiting when the picker's own event loop starts.
        // By then the active modal widget is the picker.
        QTimer::singleShot(0, [] {
            auto* picker =
                qobject_cast<NxdnContactPickerDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->picker().cellText(0, 0), Text(30350)); // offered by the hot key
            // The no-contact entry fills column 0, which puts Alpha in column 1.
            picker->grid()->setCurrentIndex(picker->grid()->model()->index(0, 1));
            Key(picker->grid(), Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        });
        chooser->accept();
    });
    // The leading true offers the no-contact entry, and ID -1 means that the hot key has no
    // contact yet.
    const auto chosen =
        ChooseContactType(cp(), {true, false, QString(), QString(), -1}, true, nullptr);
    ASSERT_TRUE(chosen.has_value());
    // The kind equals the index of the option that was checked in the chooser.
    EXPECT_EQ(chosen->kind, 1);
    EXPECT_EQ(chosen->pick.caption, u"Alpha"_s);
    EXPECT_EQ(chosen->pick.id, 301);
}

TEST_F(DigitalDialogsTest, TheSettingsPagesRegisterUnderTheirTreeNodes) {
    QStringList names;
    // The callback keeps the names and ignores the functions that open the pages. Comparing the
    // lists checks the order of registration as well.
    RegisterDigitalEditors(
        [&names](const QString& name, std::function<void(QWidget*)>) { names << name; });
    EXPECT_EQ(names, (QStringList{u"Frm_MDC"_s, u"Frm_X_NxdnSetting"_s}));
}

// With HRX_SCREENSHOT_DIR set, the pages and editors are saved as pictures.
TEST_F(DigitalDialogsTest, Screenshots) {
    // The skip has to come first: Save would do nothing without the variable, and the test would
    // then pass without having made a picture.
    if (qEnvironmentVariable("HRX_SCREENSHOT_DIR").isEmpty()) GTEST_SKIP();
    mdc_list& e = cp().mdc.mdc_list[0];
    e = {1, 1, 2, 0, 1, 0, 0x1234, {}};
    e.ENC_MDC_ENC_NAME.set(u"Dispatch"_s);
    mdc_list& g = cp().mdc.mdc_list[1];
    g = {2, 1, 5, 1, 0, 0x7, 0, {}};
    g.ENC_MDC_ENC_NAME.set(u"Team"_s);
    MdcSettingsDialog mdc(cp());
    Save(mdc, u"mdcsettings-basic.png"_s);
    mdc.findChild<QTabWidget*>()->setCurrentIndex(1);
    // Making column 2 current opens the cell's text box, so the picture shows the grid with an
    // editor laid over it.
    mdc.grid()->setCurrentCell(0, 2);
    Save(mdc, u"mdcsettings-calllist.png"_s);

    NxdnSettingsDialog nxdn(cp());
    Save(nxdn, u"nxdnsettings.png"_s);

    // NxdnContact returns the stored record by reference, so the city set next goes straight into
    // the codeplug.
    PrivateContacts& c = NxdnContact(0, 1, 1201, u"Rescue"_s, u"North base"_s);
    c.City.set(u"Harbour"_s);
    EditorContext context = Context(NxdnContactView, 1);
    context.extendedFlags = {1, 1, 1, 1};
    NxdnContactDialog contact(cp(), context);
    Save(contact, u"nxdncontact.png"_s);

    // Starts at 1 because slot 0 holds Rescue, the contact preset in the picker. The call types
    // cycle through 0, 1 and 2.
    for (int i = 1; i < 14; ++i)
        NxdnContact(i, i % 3, 1300 + i, u"Unit %1"_s.arg(i));
    NxdnContactPickerDialog picker(cp(), {false, false, u"Rescue"_s, CallTypeToText(1), 1201});
    Save(picker, u"nxdncontactpicker.png"_s);

    NxdnContact(20, 1, 900, u"Fire"_s);
    GCall_List& list = cp().NxdnGCall_List[0];
    list.Valid = 1;
    list.G_Count = 1;
    // Refers to the contact by its slot 20, not by its ID 900.
    list.G_Call[0] = 20;
    list.G_Name.set(u"Services"_s);
    NxdnGroupListDialog groups(cp(), Context(NxdnGroupListView, 1));
    Save(groups, u"nxdngrouplist.png"_s);
}

} // namespace
} // namespace hrx::test
