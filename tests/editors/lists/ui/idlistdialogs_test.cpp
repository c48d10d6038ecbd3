// The radio-ID, short message and receive group list dialogs as views: they forward what the
// user does to their controllers and show what those hold. The rules are tested headless.

#include "editors/lists/ui/grouplistdialog.h"
#include "editors/lists/ui/messagedialog.h"
#include "editors/lists/ui/radioiddialog.h"
#include "editors/lists/ui/unitdialog.h"

#include "../idlistfixture.h"
#include "shell/helptips.h"
#include "support/widgetinput.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

void FocusIn(QWidget* w) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

void FocusOut(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

using IdListDialogsTest = IdListFixture;

// Each of these dialogs makes its own help node current whenever its window becomes active
// again, so the quick help follows the user back from another window.
TEST_F(IdListDialogsTest, DialogsTakeTheirHelpNodeEachTimeTheyBecomeActive) {
    const QByteArray tree = "4,4\r\n"
                            "0,frmMain,Main window,0,1,0,-1,0\r\n"
                            "1,FrmPrefabricatedSMS,Messages,0,2,0,-1,0\r\n"
                            "2,FrmAnalogAddressBook,Units,0,3,0,-1,0\r\n"
                            "3,FrmReceiveGroupCallList,Group lists,0,-1,0,-1,0\r\n";
    HelpTips() = HelpTipStore{};
    ASSERT_TRUE(LoadHelpTreeFromBytes(tree));
    HelpTips().HelpTipsOn = true;
    const auto nodeAfterActivation = [](QDialog& dialog) {
        HelpTips().CurHelpNode = 0;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        return HelpTips().CurHelpNode;
    };
    {
        MessageDialog dialog(cp(), Context(MessageView, 1));
        EXPECT_EQ(nodeAfterActivation(dialog), 1);
    }
    {
        UnitDialog dialog(cp(), Context(UnitView, 1));
        EXPECT_EQ(nodeAfterActivation(dialog), 2);
    }
    {
        GroupListDialog dialog(cp(), Context(GroupListView, 1));
        EXPECT_EQ(nodeAfterActivation(dialog), 3);
    }
    {
        // The radio-ID dialog names no node of its own: the main window's stays.
        RadioIdDialog dialog(cp(), Context(RadioIdView, 1));
        EXPECT_EQ(nodeAfterActivation(dialog), 0);
    }
    HelpTips() = HelpTipStore{};
}

TEST_F(IdListDialogsTest, TheRadioIdBoxTakesDigitsAndTheNameBoxOffersTheDefault) {
    RadioIdDialog dialog(cp(), Context(RadioIdView, 2));
    auto* id = Child<QLineEdit>(dialog, u"Text1_0"_s);
    auto* name = Child<QLineEdit>(dialog, u"Text1_1"_s);
    Type(id, u"12a3"_s);
    Key(id, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(id->text(), u"123"_s);
    FocusIn(name);
    EXPECT_EQ(name->text(), u"Radio 1"_s);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cp().SelfCodeData[1].Code, 123);
    EXPECT_EQ(cp().SelfCodeData[1].Name.text(), u"Radio 1"_s);
}

TEST_F(IdListDialogsTest, TheUnitCodeBoxTakesDigitsAndIsCheckedWhenLeft) {
    UnitDialog dialog(cp(), Context(UnitView, 1));
    auto* code = Child<QLineEdit>(dialog, u"Text1_0"_s);
    auto* name = Child<QLineEdit>(dialog, u"Text1_1"_s);
    Type(code, u"4a5"_s);
    EXPECT_EQ(code->text(), u"45"_s);
    Type(name, u"Base 1"_s);
    EXPECT_EQ(name->text(), u"Base 1"_s) << "the name box takes every key";
    // A text that is no number (as a paste past the key filter) is dropped on leaving.
    code->setText(u"4x"_s);
    emit code->textEdited(u"4x"_s);
    FocusOut(code);
    EXPECT_EQ(code->text(), QString());
    FocusOut(name);
    EXPECT_EQ(name->text(), u"Base 1"_s);
}

TEST_F(IdListDialogsTest, TheMessageDialogKeepsARadioMessageItDidNotChange) {
    SMSData& m = cp().SMSData[0];
    m.Valid = 1;
    m.Code = 42;
    m.Readed = 1;
    m.Attr = 2;
    m.Context.set(u"Hi"_s + QChar(u'\0'));
    const SMSData before = m;
    MessageDialog dialog(cp(), Context(MessageView, 1));
    auto* text = Child<QPlainTextEdit>(dialog, u"Text1_1"_s);
    EXPECT_EQ(text->toPlainText(), u"Hi"_s);
    EXPECT_FALSE(Child<QWidget>(dialog, u"ComboBox1_0"_s)->isVisibleTo(&dialog));
    Child<QPushButton>(dialog, u"Command_Next"_s)->click();
    EXPECT_EQ(cp().SMSData[0], before);

    Child<QPushButton>(dialog, u"Command_Prev"_s)->click();
    text->setPlainText(u"one\ntwo"_s);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(cp().SMSData[0].Context.text(), u"one\r\ntwo"_s);
    EXPECT_EQ(cp().SMSData[0].Code, 42);
}

TEST_F(IdListDialogsTest, TheGroupListDialogMovesTheSelectedGroupCalls) {
    for (int i = 0; i < 3; ++i)
        Contact(i, 1, 100 + i, u"TG%1"_s.arg(i));
    GroupListDialog dialog(cp(), Context(GroupListView, 1));
    auto* available = Child<QTreeWidget>(dialog, u"ListView1_0"_s);
    auto* members = Child<QTreeWidget>(dialog, u"ListView1_1"_s);
    ASSERT_EQ(available->topLevelItemCount(), 3);
    EXPECT_EQ(available->headerItem()->text(1), u"ContactCode"_s);
    available->topLevelItem(0)->setSelected(true);
    available->topLevelItem(2)->setSelected(true);
    Child<QPushButton>(dialog, u"CommandIn"_s)->click();
    ASSERT_EQ(members->topLevelItemCount(), 2);
    EXPECT_EQ(members->topLevelItem(1)->text(1), u"102"_s);
    EXPECT_EQ(available->topLevelItemCount(), 1);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    const GCall_List& g = cp().GCall_List[0];
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(g.G_Count, 2);
    EXPECT_EQ(g.G_Call[1], 2);
}

TEST_F(IdListDialogsTest, TheGroupListDialogNamesIdsListedTwiceAndStaysOpen) {
    Contact(0, 1, 100, u"One"_s);
    Contact(1, 1, 100, u"Twin"_s);
    GroupListDialog dialog(cp(), Context(GroupListView, 1));
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(Text(21506)));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Child<QTreeWidget>(dialog, u"ListView1_0"_s)->topLevelItemCount(), 1);
}

// With HRX_SCREENSHOT_DIR set (under a display server such as Xvfb), the receive group list
// editor with three members is saved there as a picture.
TEST_F(IdListDialogsTest, GroupListDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    for (int i = 0; i < 8; ++i)
        Contact(i, 1, 2300 + i, u"Talk group %1"_s.arg(i + 1));
    GCall_List& g = cp().GCall_List[0];
    g.Valid = 1;
    g.G_Name.set(u"Region North"_s);
    g.G_Count = 3;
    g.G_Call[0] = 1;
    g.G_Call[1] = 4;
    g.G_Call[2] = 6;
    GroupListDialog dialog(cp(), Context(GroupListView, 1));
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"grouplisteditor.png"_s)));
}

} // namespace
} // namespace hrx::test
