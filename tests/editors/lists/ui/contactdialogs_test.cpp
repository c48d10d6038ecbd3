// The contact editor, the contact picker, the black list and the friends dialogs as views:
// they show what their controllers hold and forward what the user does. The controllers'
// rules are tested headless.

#include "editors/lists/ui/blacklistdialog.h"
#include "editors/lists/ui/contacteditordialog.h"
#include "editors/lists/ui/contactpickerdialog.h"
#include "editors/lists/ui/friendsdialog.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// sendEvent delivers at once and does not take ownership, so the event can live on the stack and
// its effects are complete on return. No key release follows.
void Press(QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Sends the focus-out event directly, so the code that runs on leaving a box can be tested without
// a shown, active window. The real keyboard focus does not move.
void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// One codeplug serves the whole suite, and SetUp assigns a fresh value to it before each test.
// That keeps the object at the same address while no test sees another's records.
class ContactDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        *cp_ = Codeplug{};
        InitContacts(*cp_);
        // The sink captures this, so TearDown must put the previous one back before the fixture is
        // destroyed; a later report would otherwise write to a list that is gone.
        previousSink_ = SetReportSink([this](const QString& text) { reports_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    static Codeplug& cp() { return *cp_; }
    static EditorContext Context(int view, int row, int page = 0) {
        EditorContext c;
        c.view = view;
        c.row = row;
        c.page = page;
        return c;
    }
    // Puts a used contact at an index counted from 0, whereas the dialogs' rows count from 1.
    // Fields not set here keep what InitContacts gave them.
    static Contacts& Put(int index, const QString& name, int32_t code, int type) {
        Contacts& c = cp().Contacts[index];
        c.Valid = 1;
        c.Call_Type = int16_t(type);
        c.Name.set(name);
        c.Code = code;
        return c;
    }
    QStringList reports_;

private:
    static inline std::unique_ptr<Codeplug> cp_;
    ReportSink previousSink_;
};

TEST_F(ContactDialogsTest, ContactDialogForwardsTheBoxesAndTheCallType) {
    ContactEditorDialog dialog(cp(), Context(ContactView, 2));
    auto* id = Child<QLineEdit>(dialog, u"TextBox1_0"_s);
    auto* name = Child<QLineEdit>(dialog, u"TextBox1_1"_s);
    auto* callType = Child<QComboBox>(dialog, u"ComboBox1_1"_s);
    auto* ring = Child<QComboBox>(dialog, u"ComboBox1_0"_s);
    ASSERT_TRUE(id && name && callType && ring);
    EXPECT_EQ(dialog.windowTitle(), OtherText(20500) + u"---2"_s);
    // Row 2 is Contacts[1], which no test code has filled, so the name shown is a default one.
    EXPECT_EQ(name->text(), u"Contact 2"_s);
    EXPECT_EQ(callType->currentIndex(), 1);
    EXPECT_TRUE(Child<QLineEdit>(dialog, u"TextBox1_2"_s)->isHidden()) << "no City switch";

    Type(id, u"12a3"_s); // the letter is dropped
    EXPECT_EQ(dialog.editor().text(ContactBox::Id), u"123"_s);
    callType->setCurrentIndex(2);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to emit it for the dialog to react. Row 2 fixes the ID at 16777215 and locks the ID and
    // ring boxes; going back to row 0 empties the ID.
    emit callType->activated(2);
    EXPECT_EQ(id->text(), u"16777215"_s);
    EXPECT_FALSE(id->isEnabled());
    EXPECT_FALSE(ring->isEnabled());
    callType->setCurrentIndex(0);
    emit callType->activated(0);
    EXPECT_TRUE(id->text().isEmpty());
    Type(id, u"0042"_s);
    // The leading zeros stay while the box is being typed in and go when it is left: 0042 becomes
    // 42.
    Leave(id);
    EXPECT_EQ(id->text(), u"42"_s);

    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cp().Contacts[1].Code, 42);
    EXPECT_EQ(cp().Contacts[1].Call_Type, 0);
    EXPECT_TRUE(reports_.isEmpty());
}

TEST_F(ContactDialogsTest, BlackListDialogRefusesAnIdAboveTheAllCallId) {
    BlackListDialog dialog(cp(), Context(BlackListView, 3));
    auto* id = Child<QLineEdit>(dialog, u"TextBox1_0"_s);
    ASSERT_TRUE(id);
    Type(id, u"99999999"_s);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    // Unlike the radio-ID editor, which caps a number that is too large, this dialog reports it,
    // stays open and leaves the record out of use.
    EXPECT_EQ(reports_, QStringList{OtherText(20560)});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cp().Relay_Black_contact[2].Valid, 0);
    id->clear();
    Type(id, u"777"_s);
    // Next stores row 3 at index 2 and then shows row 4 in the same dialog, hence the empty box
    // below.
    Child<QPushButton>(dialog, u"Command_Next"_s)->click();
    EXPECT_EQ(cp().Relay_Black_contact[2].Code, 777);
    EXPECT_EQ(dialog.row(), 4);
    EXPECT_TRUE(id->text().isEmpty());
}

TEST_F(ContactDialogsTest, PickerStartsOnThePresetAndPicksWithEnter) {
    // The grid is ordered by name, not by index: Contact 1 at index 0 comes after Base and Car, so
    // the preset is found in column 2.
    Put(1, u"Base"_s, 9, 1);
    Put(2, u"Car"_s, 12, 0);
    ContactPick preset;
    preset.caption = u"Contact 1"_s;
    preset.id = 1;
    preset.typeText = OtherText(20551);
    ContactPickerDialog dialog(cp(), preset);
    QTableView* grid = dialog.grid();
    EXPECT_EQ(dialog.windowTitle(), OtherText(99119));
    EXPECT_EQ(grid->currentIndex().column(), 2) << "Base, Car, Contact 1";
    EXPECT_EQ(grid->model()->data(grid->currentIndex()).toString(),
              u"Contact 1(1)(%1)"_s.arg(OtherText(20551)));
    // Only the current cell shows the ID and call type after the name. Moving to Car must shorten
    // the cell just left to its name alone.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 2)).toString(), u"Contact 1"_s);
    Press(grid, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.model().result().picked);
    EXPECT_EQ(dialog.model().result().caption, u"Car"_s);
    EXPECT_EQ(dialog.model().result().id, 12);
    // Car was put in with call type 0, which has text 20550; the preset's type 1 has 20551.
    EXPECT_EQ(dialog.model().result().typeText, OtherText(20550));
}

TEST_F(ContactDialogsTest, PickDigitalContactHandsBackOnlyAPick) {
    Put(1, u"Base"_s, 9, 1);
    ContactPick pick;
    pick.caption = u"Old"_s;
    pick.id = 5;
    // The modal picker gets Esc, then Enter on its first cell (Base).
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // PickDigitalContact blocks in the modal dialog's own event loop, so the key has to be
        // queued before the call. The timer fires inside that loop, when the picker is the active
        // modal widget.
        QTimer::singleShot(0, [key] {
            auto* picker = qobject_cast<ContactPickerDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            // Esc goes to the dialog itself, which closes without a pick; Enter goes to the grid,
            // which picks its current cell.
            Press(key == Qt::Key_Escape ? static_cast<QWidget*>(picker) : picker->grid(), key);
        });
        const bool picked = PickDigitalContact(cp(), pick, nullptr);
        EXPECT_EQ(picked, key == Qt::Key_Return);
        // Esc runs first, while pick still holds Old and 5; after the Enter pass it holds Base and
        // 9, so the order of the keys matters.
        EXPECT_EQ(pick.caption, key == Qt::Key_Return ? u"Base"_s : u"Old"_s);
        EXPECT_EQ(pick.id, key == Qt::Key_Return ? 9 : 5);
    }
}

TEST_F(ContactDialogsTest, FriendsDialogSearchesAddsAndWritesOnOk) {
    Contacts& bob = cp().RxContacts[4];
    bob.Valid = 1;
    bob.Name.set(u"Bob"_s);
    bob.Code = 4242;
    FriendsDialog dialog(cp());
    auto* add = Child<QPushButton>(dialog, u"CommandIn"_s);
    ASSERT_TRUE(add);
    // The add button follows the search: off at the start, on once a contact is found, and off
    // again when that contact has been added, so it cannot be added twice in a row.
    EXPECT_FALSE(add->isEnabled());
    Child<QLineEdit>(dialog, u"Text1_0"_s)->setText(u"4242"_s);
    Child<QPushButton>(dialog, u"Command_Search"_s)->click();
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(Child<QPlainTextEdit>(dialog, u"Text_Result"_s)->toPlainText().contains(u"Bob"_s));
    add->click();
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(Child<QTableView>(dialog, u"ListView1"_s)->model()->rowCount(), 1);
    EXPECT_EQ(bob.MyFriend, 0) << "nothing is written before OK";
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(bob.MyFriend, 1);
    EXPECT_TRUE(reports_.isEmpty());
}

// With HRX_SCREENSHOT_DIR set, the contact editor is saved on a private call of the
// received-contact database with its five further texts.
TEST_F(ContactDialogsTest, ContactEditorScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    // Page 1, row 5 of the received contacts is index 20004: one page of 20000 records, plus 5 -
    // 1.
    Contacts& c = cp().RxContacts[20004];
    c.Valid = 1;
    c.Call_Type = 0;
    c.Code = 2624123;
    c.Ring = 2;
    c.MyFriend = 1;
    c.Name.set(u"Jan Berger"_s);
    c.City.set(u"Hamburg"_s);
    c.CallSign.set(u"DL1JB"_s);
    c.Prov.set(u"Hamburg"_s);
    c.Country.set(u"Germany"_s);
    c.Remarks.set(u"Club net"_s);
    ContactEditorDialog dialog(cp(), Context(RxContactView, 5, 1));
    dialog.show();
    // Lets pending layout and paint events run, so that the grabbed picture shows the finished
    // dialog.
    QApplication::processEvents();
    // No picture is compared; the test fails only when the file cannot be saved, for example
    // because the directory does not exist.
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"contacteditor.png"_s)));
}

} // namespace
} // namespace hrx::test
