// The 5Tone dialogs as views: they show what their controllers hold and forward what the
// user does. The controllers' rules are tested headless.

#include "../fivetonefixture.h"

#include "editors/signalling/ui/fivetonecallcodedialog.h"
#include "editors/signalling/ui/fivetonedialog.h"
#include "editors/signalling/ui/fivetonetonesetdialog.h"
#include "editors/signalling/ui/signallingdialogs.h"
#include "support/widgetinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using Ed = FiveToneEditor;

// Checks that the 5Tone dialogs pass typing, focus changes and combo choices on to their
// controllers and show what comes back. The main dialog edits a copy of the settings and stores it
// on accept(). The special call and tone set dialogs work on what the caller hands them, an editor
// or a tone array, so their own accept() changes that and not the codeplug.
class FiveToneDialogsTest : public FiveToneFixture {};

// The user moves the focus away from the widget.
void Leave(QWidget* w) {
    // The event alone is enough to trigger the leaving rules; the real focus does not move.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// Types the text key by key into the widget.
TEST_F(FiveToneDialogsTest, CodeBoxTakesHexDigitsRaisedAndItsRepeatFormOnLeaving) {
    FiveToneDialog dialog(cp());
    dialog.show();
    auto* code = Child<QLineEdit>(dialog, u"Text4_0"_s);
    code->setFocus();
    Type(code, u"11a*G34"_s);
    // The star and the G are refused and the a is raised. Leaving the box then codes the repeated
    // digit as E, so 11A34 becomes 1EA34.
    EXPECT_EQ(code->text(), u"11A34"_s);
    Leave(code);
    EXPECT_EQ(code->text(), u"1EA34"_s);
}

TEST_F(FiveToneDialogsTest, GridCellEditorCommitsWhenLeftAndOkStores) {
    FiveToneDialog dialog(cp());
    dialog.show();
    QTableWidget* grid = dialog.grid();
    grid->setCurrentCell(2, Ed::CodeColumn);
    // Selecting the cell does not count as a double click, so the signal that opens the editor is
    // emitted by hand.
    emit grid->cellDoubleClicked(2, Ed::CodeColumn);
    auto* cell = Child<QLineEdit>(dialog, u"Text3"_s);
    ASSERT_TRUE(cell->isVisible());
    Type(cell, u"2234"_s);
    // Losing the focus closes the cell editor and commits its text to the dialog's copy, with the
    // second 2 of 2234 turned into E.
    Leave(cell);
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(grid->item(2, Ed::CodeColumn)->text(), u"2E34"_s);
    EXPECT_EQ(tone5().Tone5Info[2].Valid, 0); // nothing stored before OK
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(tone5().Tone5Info[2].Tones.text(), u"2E34"_s);
    EXPECT_EQ(tone5().Tone5Info[2].Valid, 1);
}

TEST_F(FiveToneDialogsTest, CancelLeavesTheSettingsAsTheyWere) {
    const Tone5Data before = tone5();
    FiveToneDialog dialog(cp());
    dialog.show();
    auto* standard = Child<QComboBox>(dialog, u"ComboBox1_1"_s);
    standard->setCurrentIndex(6);
    // setCurrentIndex does not emit activated, which the dialog needs to see a user's choice. The
    // other combo's new text proves that the choice arrived, so there is a change for Cancel to
    // drop.
    emit standard->activated(6);
    EXPECT_EQ(Child<QComboBox>(dialog, u"ComboBox1_3"_s)->currentText(), u"100"_s);
    dialog.reject();
    EXPECT_TRUE(tone5() == before);
}

TEST_F(FiveToneDialogsTest, SpecialCallDialogWritesTheBeginCodeBox) {
    tone5().UncodeTones2 = u"12345"_s;
    FiveToneDialog dialog(cp());
    // Declared after its parent dialog so that it is destroyed first. The other way round, the
    // parent would delete a child that lives on the stack.
    FiveToneCallCodeDialog special(dialog.editor(), FiveToneCallCode::BeginCode, 0, &dialog);
    auto* kind = Child<QComboBox>(special, u"Combo1_1"_s);
    kind->setCurrentIndex(FiveToneCallCode::PttId);
    emit kind->activated(FiveToneCallCode::PttId);
    special.accept();
    // E6 is followed by the own ID's digits straight away, without waiting for the main dialog's
    // OK.
    EXPECT_EQ(dialog.editor().code(0), u"E612345"_s);
}

TEST_F(FiveToneDialogsTest, ToneSetDialogChecksTheBoxThatIsLeft) {
    // A copy, as the main dialog would pass. OK must change this array and leave the codeplug's
    // own at 24000.
    std::array<int16_t, 16> tones = tone5().CurTone5DefineTS;
    FiveToneToneSetDialog dialog(tones);
    dialog.show();
    QLineEdit* box = dialog.box(0);
    // The box opens with the stored tone in it, so it is cleared before typing. The x is refused,
    // and leaving limits 5000 to 3106.0, stored as 31060 tenths.
    box->clear();
    Type(box, u"50x00"_s);
    EXPECT_EQ(box->text(), u"5000"_s);
    Leave(box);
    EXPECT_EQ(box->text(), u"3106.0"_s);
    dialog.accept();
    EXPECT_EQ(tones[0], 31060);
    EXPECT_EQ(tone5().CurTone5DefineTS[0], 24000); // only the 5Tone dialog's copy changed
}

TEST_F(FiveToneDialogsTest, TreeNodeFrm5ToneOpensTheDialog) {
    QStringList names;
    RegisterSignallingDialogs(
        [&names](const QString& name, const std::function<void(QWidget*)>& open) {
            names << name;
            EXPECT_TRUE(bool(open));
        });
    // The list compares names and their number, so a dialog registered in addition fails here too.
    EXPECT_EQ(names, QStringList{u"Frm5Tone"_s});
}

// With HRX_SCREENSHOT_DIR set, the 5Tone dialog is saved with a few codes of every form.
TEST_F(FiveToneDialogsTest, FiveToneDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    tone5().UncodeTones2 = u"12345"_s;
    SetEntry(1, u"1E234"_s, 5);
    SetEntry(2, u"E612345"_s, 7);
    // A message call: E1, side ID 54321, a dividing E and the bytes of "HELLO" in hex, 2 + 5 + 1 +
    // 10 = 18 tones.
    SetEntry(3, u"E154321E48454C4C4F"_s, 18);
    SetEntry(4, u"2E"_s, 5);
    tone5().Tone5Info[0].ToneShow = u"Base"_s;
    tone5().Tone5InfoStart.Tones = u"1E234"_s;
    tone5().Tone5InfoStart.ToneCount = 5;
    tone5().Tone5InfoStart.ToneLong = 70;
    SetInfo(1, 3, u"99901"_s);
    SetInfo(2, 5, u"99902"_s);
    FiveToneDialog dialog(cp());
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"fivetone.png"_s)));
}

} // namespace
} // namespace hrx::test
