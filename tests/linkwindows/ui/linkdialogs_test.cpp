/*
 * Opens the transfer choice, password and port dialogs, fills them in as a user would, and checks
 * what they hand back on OK, Cancel and Escape. Some tests build the dialog themselves; others go
 * through the Open... functions, find the dialog among the visible top-level windows and wait for
 * its callback. Results land in the global Comm() and Link() or in the user's setup file.
 * LinkWindowEnv resets Link() and collects the reported messages, while CommObjScope puts the
 * transfer choice back.
 */
#include "linkwindows/ui/passworddialog.h"
#include "linkwindows/ui/portdialog.h"
#include "linkwindows/ui/transferchoicedialog.h"

#include "linkwindowenv.h"
#include "widgetapp.h"

#include "codec/codecstate.h"
#include "core/records/programstate.h"
#include "core/services/inifile.h"
#include "shell/programinstance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::Comm;
using hrx::Link;
using hrx::Program;
using hrx::test::EnsureWidgetApp;
using hrx::test::LinkWindowEnv;
using hrx::test::RunUntil;
using hrx::test::TestPty;
using hrx::test::TwoAdapters;

namespace {

// Keeps the program's transfer choice as it was before the test.
struct CommObjScope {
    // Copied when the scope is built, so a test must declare the scope before it assigns
    // Comm().CommObj. The destructor also runs when an ASSERT leaves the test early.
    hrx::TransferObjects saved = Comm().CommObj;
    ~CommObjScope() { Comm().CommObj = saved; }
};

} // namespace

TEST(LinkUiTransferChoiceDialog, ShowsTheChoiceAndOkWritesItKeepingAHiddenNxdnChoice) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    CommObjScope scope;
    // NxdnRx is set although its box will be hidden, so a dialog that wrote hidden boxes as 0
    // would be caught.
    Comm().CommObj = {.RxContacts = 1, .OtherData = 0, .NxdnRx = 1};

    hrx::TransferChoiceDialog dialog(Comm(), false, false);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Read or Write Objects"_s);
    EXPECT_EQ(dialog.box(hrx::TransferObject::RxContacts)->text(), u"DMR Digital Contact List"_s);
    EXPECT_TRUE(dialog.box(hrx::TransferObject::RxContacts)->isChecked());
    EXPECT_FALSE(dialog.box(hrx::TransferObject::OtherData)->isChecked());
    EXPECT_TRUE(dialog.box(hrx::TransferObject::OtherData)->isVisible());
    // isVisible() is true only for a box whose window is shown too, which is why show() comes
    // first.
    EXPECT_FALSE(dialog.box(hrx::TransferObject::NxdnRx)->isVisible());

    dialog.box(hrx::TransferObject::RxContacts)->setChecked(false);
    dialog.box(hrx::TransferObject::OtherData)->setChecked(true);
    // The ticks changed above stay in the boxes after reject(); only the write to Comm() is left
    // out.
    dialog.reject();
    EXPECT_EQ(
        Comm().CommObj,
        (hrx::TransferObjects{.RxContacts = 1, .OtherData = 0, .NxdnRx = 1})); // closed without OK

    // The same dialog is now accepted with those ticks: RxContacts goes from 1 to 0 and OtherData
    // from 0 to 1, while the hidden NxdnRx keeps its 1.
    dialog.accept();
    EXPECT_EQ(Comm().CommObj, (hrx::TransferObjects{.RxContacts = 0, .OtherData = 1, .NxdnRx = 1}));
}

TEST(LinkUiTransferChoiceDialog, ClosingWithNothingChosenShowsTheMessage) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    CommObjScope scope;
    Comm().CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    // An optional tells a callback that never ran from one that ran with false.
    std::optional<bool> chosen;
    hrx::OpenTransferChoice(nullptr, true, true, [&](bool c) { chosen = c; });
    auto* dialog = hrx::test::VisibleTopLevel<hrx::TransferChoiceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->box(hrx::TransferObject::NxdnRx)->isVisible());
    // OtherData was the only choice set, so clearing it leaves nothing to transfer.
    dialog->box(hrx::TransferObject::OtherData)->setChecked(false);
    dialog->accept();
    // No event loop runs in between: the callback has to come from within accept().
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(*chosen);
    EXPECT_EQ(env.reports, QStringList{u"Nothing is chosen to transfer."_s});
}

TEST(LinkUiTransferChoiceDialog, EscapeCancelsWithoutAMessage) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    CommObjScope scope;
    Comm().CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    std::optional<bool> chosen;
    hrx::OpenTransferChoice(nullptr, false, true, [&](bool c) { chosen = c; });
    auto* dialog = hrx::test::VisibleTopLevel<hrx::TransferChoiceDialog>();
    ASSERT_NE(dialog, nullptr);
    // Sent straight to the dialog, so Escape is fully handled when sendEvent returns. As with an
    // empty choice the callback gets false, but without a message, and the stored choice is
    // unchanged.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &escape);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(*chosen);
    EXPECT_TRUE(env.reports.isEmpty());
    EXPECT_EQ(Comm().CommObj, (hrx::TransferObjects{.RxContacts = 0, .OtherData = 1, .NxdnRx = 0}));
}

TEST(LinkUiPasswordDialog, StartsEmptyHidesTheTextAndHandsOverTheTrimmedEntry) {
    EnsureWidgetApp();
    struct Outcome {
        QString text;
        bool ok = false;
    };
    std::optional<Outcome> got;
    hrx::OpenPasswordPrompt(nullptr, [&](const QString& text, bool ok) { got = {text, ok}; });
    auto* dialog = hrx::test::VisibleTopLevel<hrx::PasswordDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"Radio Password"_s);
    EXPECT_EQ(dialog->entryField()->text(), QString());
    EXPECT_EQ(dialog->entryField()->echoMode(), QLineEdit::Password);
    // The space at the end is there to be trimmed: "abcd " is handed over as "abcd".
    dialog->entryField()->setText(u"abcd "_s);
    dialog->accept();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->text, u"abcd"_s);
    EXPECT_TRUE(got->ok);

    // Emptied so that the check after the second prompt cannot pass on the first prompt's answer.
    got.reset();
    hrx::OpenPasswordPrompt(nullptr, [&](const QString& text, bool ok) { got = {text, ok}; });
    RunUntil([] { return hrx::test::VisibleTopLevel<hrx::PasswordDialog>() != nullptr; });
    dialog = hrx::test::VisibleTopLevel<hrx::PasswordDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->entryField()->text(), QString()); // the last entry is not offered again
    dialog->entryField()->setText(u"1234"_s);
    // The typed 1234 must not leak out through Cancel: the callback gets an empty text together
    // with false.
    dialog->reject();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->text, QString());
    EXPECT_FALSE(got->ok);
}

// The buttons are found by the names the window hooks use; pressing them must run the dialog's
// own accept and reject, which hand over or drop what was entered.
TEST(LinkUiPasswordDialog, TheNamedButtonsRunTheDialogsOwnAcceptAndReject) {
    EnsureWidgetApp();
    // A new dialog for each pass, so the result of OK cannot carry over into the Cancel pass.
    for (const bool ok : {true, false}) {
        hrx::PasswordDialog dialog;
        auto* button = dialog.findChild<QPushButton*>(ok ? u"CommandOK"_s : u"CommandCancel"_s);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), ok ? u"OK"_s : u"Cancel"_s);
        EXPECT_EQ(button->isDefault(), ok);
        dialog.entryField()->setText(u"pw "_s);
        button->click();
        // The result code alone would also be right if the button ran only QDialog's own accept or
        // reject. The prompt's state and the emptied field show that the dialog's versions ran.
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.prompt().confirmed(), ok);
        EXPECT_EQ(dialog.prompt().entry(), ok ? u"pw"_s : QString());
        // The field is cleared on both ways out, so the typed password does not stay in the
        // widget.
        EXPECT_TRUE(dialog.entryField()->text().isEmpty());
    }
}

TEST(LinkUiPortDialog, ListsThePortsSelectsTheConfiguredOneAndStoresTheChoice) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    env.setPorts(TwoAdapters());
    // Set before the dialog is built, since the constructor looks up the configured port and
    // selects its row, here the second one.
    Link().ComPort = u"/dev/ttyACM1"_s;

    hrx::PortDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), u"Serial Port"_s);
    ASSERT_EQ(dialog.list()->count(), 2);
    EXPECT_EQ(dialog.list()->item(1)->text(), u"/dev/ttyACM1"_s);
    EXPECT_EQ(dialog.list()->currentRow(), 1);
    EXPECT_EQ(dialog.pathField()->text(), u"/dev/ttyACM1"_s);

    // Choosing a row copies that port's path into the field, and OK then stores it.
    dialog.list()->setCurrentRow(0);
    EXPECT_EQ(dialog.pathField()->text(), u"/dev/serial/by-id/usb-Maker_Cable_A1-if00-port0"_s);
    // Cancel keeps the configured port; OK takes the chosen one.
    dialog.findChild<QPushButton*>(u"CommandCancel"_s)->click();
    EXPECT_EQ(Link().ComPort, u"/dev/ttyACM1"_s);
    // The dialog was never shown and keeps its chosen row after Cancel, so OK can follow on the
    // same object.
    dialog.findChild<QPushButton*>(u"CommandOK"_s)->click();
    EXPECT_EQ(Link().ComPort, u"/dev/serial/by-id/usb-Maker_Cable_A1-if00-port0"_s);
    // OK also writes the port to the user's setup file, not just to Link().
    EXPECT_EQ(hrx::IniFile::readValue(env.userSetupFile(), u"language", u"comPort"),
              Link().ComPort);
}

TEST(LinkUiPortDialog, ATypedPtyIsTakenAndAPluggedInAdapterAppears) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    std::vector<hrx::SerialPortEntry> ports = TwoAdapters();
    // Only the second adapter is present at first; the full list set later stands for plugging in
    // the other.
    env.setPorts({ports[1]});
    TestPty pty;
    ASSERT_FALSE(pty.path().isEmpty());

    hrx::PortDialog dialog;
    EXPECT_EQ(dialog.list()->count(), 1);
    EXPECT_EQ(dialog.list()->currentRow(), -1); // no port configured yet

    env.setPorts(ports);
    // The list is read again here, by a direct call, so the test does not have to wait for
    // anything.
    dialog.refreshPorts();
    EXPECT_EQ(dialog.list()->count(), 2);

    dialog.pathField()->setText(pty.path());
    // QLineEdit::setText() does not emit textEdited, which is reserved for typing, so the test
    // emits it itself.
    emit dialog.pathField()->textEdited(pty.path());
    // Typing drops the row selection, so that list and field do not name two different ports. The
    // pty is not in the list but exists, and OK takes it.
    EXPECT_EQ(dialog.list()->selectedItems().size(), 0);
    dialog.accept();
    EXPECT_EQ(Link().ComPort, pty.path());
}

TEST(LinkUiPortDialog, OkWithNothingChosenKeepsThePort) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    env.setPorts(TwoAdapters());
    Link().ComPort = u"/dev/ttyACM1"_s;
    hrx::PortDialog dialog;
    // An empty field is no choice: OK leaves the configured port alone and does not create the
    // setup file either.
    dialog.pathField()->clear();
    emit dialog.pathField()->textEdited(QString());
    dialog.accept();
    EXPECT_EQ(Link().ComPort, u"/dev/ttyACM1"_s);
    EXPECT_FALSE(QFile::exists(env.userSetupFile()));
}

// The dialog opens with the focus in the path field. A typed port that does not exist is named
// in a message, and the dialog stays open at the field with the configured port unchanged.
TEST(LinkUiPortDialog, OpensAtThePathFieldAndStaysOpenForAPortThatDoesNotExist) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    env.setPorts(TwoAdapters());
    Link().ComPort = u"/dev/ttyACM1"_s;
    hrx::PortDialog dialog;
    dialog.show();
    dialog.activateWindow();
    // Activation comes from the window system through the event loop, and focusWidget() names a
    // widget only in an active window.
    ASSERT_TRUE(RunUntil([&] { return dialog.isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), dialog.pathField());

    dialog.pathField()->setText(u"/dev/ttyUSB9"_s);
    emit dialog.pathField()->textEdited(u"/dev/ttyUSB9"_s);
    dialog.findChild<QPushButton*>(u"CommandOK"_s)->click();
    // The message names the port as typed, and nothing is stored in Link() or in the setup file.
    EXPECT_EQ(env.reports, QStringList{u"/dev/ttyUSB9 does not exist"_s});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.pathField());
    EXPECT_EQ(Link().ComPort, u"/dev/ttyACM1"_s);
    EXPECT_FALSE(QFile::exists(env.userSetupFile()));
    dialog.reject();
}

TEST(LinkUiPortCombo, RefillsOnlyWhenThePortCountChanged) {
    EnsureWidgetApp();
    LinkWindowEnv env;
    std::vector<hrx::SerialPortEntry> many;
    // More ports than the combo takes: of these 20 only the first 16 are listed.
    for (int i = 0; i < 20; ++i)
        many.push_back({u"/dev/ttyS"_s + QString::number(i), {}, {}});
    env.setPorts(many);
    QComboBox combo;
    // A fill returns the first port, for the caller to use; an empty return means the combo was
    // not touched.
    EXPECT_EQ(hrx::FillComPortCombo(&combo), u"/dev/ttyS0"_s);
    EXPECT_EQ(combo.count(), 16);
    // A row other than the first works as a marker, as a refill would lose it.
    combo.setCurrentIndex(5);
    EXPECT_EQ(hrx::FillComPortCombo(&combo), QString()); // same count: left alone
    EXPECT_EQ(combo.currentIndex(), 5);

    // Going from 20 ports to 2 forces a refill, which drops the old entries and returns the new
    // first port.
    env.setPorts(TwoAdapters());
    EXPECT_EQ(hrx::FillComPortCombo(&combo), u"/dev/serial/by-id/usb-Maker_Cable_A1-if00-port0"_s);
    EXPECT_EQ(combo.count(), 2);
}
