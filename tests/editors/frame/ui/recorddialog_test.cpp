// The part every record editor's dialog shares: a modal form of its own name over its
// controller, the page in its frame above the four buttons, and Previous, Next and OK handed
// to the dialog's save step; and the OK and Cancel of the settings dialogs.

#include "editors/frame/ui/recorddialog.h"

#include "support/qstringprint.h"
#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// A controller on record `n` of `last`, made from the arguments the dialog passes on.
struct FakeEditor {
    FakeEditor(int first, int lastRecord) : n(first), last(lastRecord) {}
    // The controller counts rows from 0 and records from 1, so a dialog opened on record 2 reports
    // row 1.
    int row() const { return n - 1; }
    // Worked out from n and last at each call, so a change of n shows up the next time the state
    // is read.
    NavigationState navigation() const { return NavigationFor(n, last); }
    int n;
    int last;
};

// A concrete dialog whose save step stores nothing: it notes the action and stays open on the same
// record, so one test can press several buttons in a row and then compare the whole list.
class FakeDialog : public RecordDialog<FakeEditor> {
public:
    FakeDialog(int first, int last, const QString& frameName)
        : RecordDialog(nullptr, u"Frm_X_Fake"_s, first, last) {
        // The page starts without a parent. Its layout makes the added fields children of the
        // page, so they move into the frame along with it.
        auto* page = new QWidget;
        auto* fields = new QVBoxLayout(page);
        fields->addWidget(new QLabel(u"page"_s));
        auto* name = new QLineEdit;
        name->setObjectName(u"Text1"_s);
        fields->addWidget(name);
        auto* choice = new QComboBox;
        choice->setObjectName(u"Combo1"_s);
        choice->addItems({u"One"_s, u"Two"_s});
        fields->addWidget(choice);
        auto* check = new QCheckBox(u"Check"_s);
        check->setObjectName(u"Check1"_s);
        fields->addWidget(check);
        // An empty name takes the call without a frame name, which is how the tests reach the
        // default, Frame1.
        if (frameName.isEmpty())
            placePage(page);
        else
            placePage(page, frameName);
        showNavigation();
    }
    void moveTo(int n) {
        // The record has to change first: the buttons are set from the controller's navigation
        // state, and setting n alone would leave them as they were.
        editor_.n = n;
        showNavigation();
    }
    std::vector<SaveAction> saves;

private:
    void save(SaveAction action) override { saves.push_back(action); }
};

// A missing button is reported by its name. The check is an EXPECT because an ASSERT can't be used
// in a function that returns a value.
QPushButton* Button(QWidget& dialog, const QString& name) {
    auto* b = dialog.findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

TEST(RecordDialogTest, AModalFormOverItsControllerWithThePageInFrame1) {
    FakeDialog dialog(2, 5, QString());
    EXPECT_EQ(dialog.objectName(), u"Frm_X_Fake"_s);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.row(), 1);
    EXPECT_EQ(dialog.editor().last, 5);
    auto* frame = dialog.findChild<QScrollArea*>(u"Frame1"_s);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->widget(), nullptr);
    EXPECT_NE(frame->widget()->findChild<QLabel*>(), nullptr);

    // A frame name given by the dialog replaces the default one instead of adding a second frame.
    FakeDialog other(1, 3, u"Frame23"_s);
    EXPECT_NE(other.findChild<QScrollArea*>(u"Frame23"_s), nullptr);
    EXPECT_EQ(other.findChild<QScrollArea*>(u"Frame1"_s), nullptr);
}

TEST(RecordDialogTest, TheButtonsRunTheSaveStepAndCancelRejects) {
    FakeDialog dialog(2, 5, QString());
    Button(dialog, u"Command_Prev"_s)->click();
    Button(dialog, u"Command_Next"_s)->click();
    Button(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.saves,
              (std::vector{SaveAction::Previous, SaveAction::Next, SaveAction::Close}));
    // A new QDialog already has the result Rejected. Setting Accepted first makes the check below
    // fail if Cancel does nothing.
    dialog.setResult(QDialog::Accepted);
    Button(dialog, u"CommandCancel"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.saves.size(), 3u);
}

// The buttons exist before the page: still the dialog opens in the page's first field, Tab
// goes through the fields and then the buttons, and Enter in a field presses OK.
TEST(RecordDialogTest, OpensInTheFirstFieldAndEnterInAFieldPressesOk) {
    FakeDialog dialog(2, 5, QString());
    dialog.show();
    // Focus belongs to the active window, so the dialog is activated and the pending events are
    // run before the focus widget is read.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"Text1"_s);

    QStringList order;
    QWidget* first = QApplication::focusWidget();
    QWidget* w = first;
    // The focus chain is a ring that also holds widgets Tab skips, such as labels. The walk ends
    // when it is back at its start, and the policy test keeps just the Tab stops.
    do {
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    EXPECT_EQ(order, (QStringList{u"Text1"_s, u"Combo1"_s, u"Check1"_s, u"Command_Prev"_s,
                                  u"Command_Next"_s, u"CommandOK"_s, u"CommandCancel"_s}));

    for (const QString& field : {u"Text1"_s, u"Combo1"_s, u"Check1"_s}) {
        // Emptied for each field, so the comparison proves exactly one Close per key press.
        dialog.saves.clear();
        QWidget* box = Child<QWidget>(dialog, field);
        box->setFocus(Qt::TabFocusReason);
        Press(box, Qt::Key_Return, u"\r"_s);
        EXPECT_EQ(dialog.saves, std::vector{SaveAction::Close}) << field.toStdString();
    }
}

TEST(RecordDialogTest, PreviousAndNextFollowTheRecordShown) {
    FakeDialog dialog(1, 3, QString());
    QPushButton* previous = Button(dialog, u"Command_Prev"_s);
    QPushButton* next = Button(dialog, u"Command_Next"_s);
    const NavigationState first = NavigationFor(1, 3);
    EXPECT_EQ(previous->isEnabled(), first.previousEnabled);
    EXPECT_EQ(next->isEnabled(), first.nextEnabled);
    dialog.moveTo(3);
    const NavigationState last = NavigationFor(3, 3);
    EXPECT_EQ(previous->isEnabled(), last.previousEnabled);
    EXPECT_EQ(next->isEnabled(), last.nextEnabled);
    // If both states were equal, the checks above would pass even with buttons that never change.
    EXPECT_NE(first, last);
}

TEST(RecordDialogTest, OkAndCancelOfASettingsDialogLeaveAcceptingToTheCaller) {
    QDialog dialog;
    QDialogButtonBox* box = MakeOkCancelButtons(&dialog);
    int accepted = 0;
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, [&] { ++accepted; });
    QPushButton* ok = Button(dialog, u"CommandOK"_s);
    QPushButton* cancel = Button(dialog, u"CommandCancel"_s);
    // Buttons inside a QDialog are auto-default unless told otherwise, so false here means it was
    // switched off on purpose and Enter does not pick them by focus.
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(cancel->autoDefault());
    // Differs from the initial Rejected, so the check after Cancel shows a real change.
    dialog.setResult(QDialog::Accepted);
    ok->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(accepted, 1);
}

} // namespace
} // namespace hrx::test
