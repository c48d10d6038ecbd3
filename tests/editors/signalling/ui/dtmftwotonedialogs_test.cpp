// The DTMF, 2Tone and alarm dialogs as views: they show what their controllers hold,
// forward what the user does and store on OK at once. The rules are tested headless.

#include "../tonesettingsfixture.h"

#include "editors/signalling/ui/alarmdialog.h"
#include "editors/signalling/ui/dtmfanidialog.h"
#include "editors/signalling/ui/dtmfdialog.h"
#include "editors/signalling/ui/dtmfdialogs.h"
#include "editors/signalling/ui/twotonedialog.h"

#include "core/services/language.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Builds the real dialogs over the fixture's codeplug and sends them key and focus events
// directly. Widgets are found by object name, so renaming one breaks these tests. Each dialog
// passes input to its controller, and accept() has stored the result by the time it returns, which
// is why the records can be checked on the next line. reject() leaves the record alone.
class ToneDialogsTest : public ToneSettingsFixture {};

template <class W> W* Child(QWidget& parent, const QString& name) {
    // The name and the class must both match. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value, so a missing widget is reported and null is returned.
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void Focus(QWidget* w, QEvent::Type type) {
    // sendEvent delivers at once, so the dialog need not be shown or hold the real keyboard focus.
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(w, &event);
}

// Types the text key by key into the widget.
void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        // One event per character lets the key filter judge each on its own; setText would go
        // round it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

TEST_F(ToneDialogsTest, DtmfCodesShowStarAndHashAndOkStoresAtOnce) {
    SetDtmfCode(0, u"1E2F"_s);
    dtmf().GroupCode = 255;
    dtmf().PTTID = 10;
    DtmfDialog dialog(cp());
    QLineEdit* m1 = Child<QLineEdit>(dialog, u"TextBox1_0"_s);
    // Codes are stored with E and F and shown with star and hash.
    EXPECT_EQ(m1->text(), u"1*2#"_s);
    QLineEdit* m2 = Child<QLineEdit>(dialog, u"TextBox1_1"_s);
    // The b is raised, while a typed e or E is refused although the stored code uses that letter.
    // "B*#" is then stored as BEF.
    Type(m2, u"b*eE#"_s);
    EXPECT_EQ(m2->text(), u"B*#"_s);
    dialog.accept();
    // Stored before the dialog's window is gone: nothing waits for a timer.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dtmf().DTMFEncInfo[1].Code.text(), u"BEF"_s);
    EXPECT_EQ(dtmf().GroupCode, 255);
    EXPECT_EQ(dtmf().PTTID, 10);
}

TEST_F(ToneDialogsTest, DtmfCancelLeavesTheRecordAsItWas) {
    dtmf().GroupCode = 255;
    dtmf().PTTID = 10;
    dtmf().DTMFID = u"5"_s;
    const DTMFData before = dtmf();
    {
        DtmfDialog dialog(cp());
        // The stored "5" is shown filled up to three digits. Cancel must not write that form back,
        // which the comparison at the end would catch.
        EXPECT_EQ(Child<QLineEdit>(dialog, u"Text3"_s)->text(), u"500"_s);
        Type(Child<QLineEdit>(dialog, u"TextBox1_4"_s), u"123"_s);
        dialog.reject();
    }
    EXPECT_EQ(dtmf(), before);
}

TEST_F(ToneDialogsTest, DtmfSpecialCallGoesToTheCodeBoxFocusedLast) {
    DtmfDialog dialog(cp());
    // Gaining the focus makes this box the target of the special call, and the target stays when
    // the focus goes elsewhere.
    Focus(Child<QLineEdit>(dialog, u"TextBox1_2"_s), QEvent::FocusIn);
    {
        DtmfAniDialog special(dialog.editor());
        QLineEdit* called = Child<QLineEdit>(special, u"Text1"_s);
        // The x is dropped, and leaving the box fills the single 4 up to 400.
        Type(called, u"4x"_s);
        Focus(called, QEvent::FocusOut);
        EXPECT_EQ(called->text(), u"400"_s);
        special.accept();
    }
    // The special call wrote to the shared controller, not to this dialog's boxes, so the dialog
    // has to read it again before its text is checked.
    dialog.sync();
    EXPECT_EQ(Child<QLineEdit>(dialog, u"TextBox1_2"_s)->text(), u"400*000"_s);
    Focus(Child<QLineEdit>(dialog, u"TextBox1_18"_s), QEvent::FocusIn);
    EXPECT_FALSE(dialog.editor().canOpenSpecialCall());
    dialog.openSpecialCall(); // opens nothing for the kill code
}

TEST_F(ToneDialogsTest, TwoToneGridEditorsCommitOnCellChangeAndOk) {
    tone2().Decode_FirstTone = 0.0;
    TwoToneDialog dialog(cp());
    // The tab is looked up by position, counted from 0, and must stay closed to the user.
    EXPECT_FALSE(Child<QTabWidget>(dialog, u"SSTab1"_s)->isTabEnabled(1));
    QTableWidget* grid = dialog.encodeGrid();
    grid->setCurrentCell(0, 2); // the row has no first tone: its first tone opens
    EXPECT_EQ(grid->currentColumn(), 1);
    QLineEdit* tone = Child<QLineEdit>(dialog, u"Text1"_s);
    tone->setText(u"5000"_s);
    // Moving to another row commits the open editor, which limits 5000 to 3106.0. Table rows are
    // counted from 0 here, unlike the controller's.
    grid->setCurrentCell(1, 1);
    EXPECT_EQ(grid->item(0, 1)->text(), u"3106.0"_s);

    QTableWidget* decode = dialog.decodeGrid();
    decode->setCurrentCell(2, 3);
    // In the decode table the editor is opened by Enter rather than by selecting a cell, and it
    // opens in column 1 although column 3 was selected.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(decode, &enter); // Enter opens the first-tone editor of the row
    QLineEdit* decodeTone = Child<QLineEdit>(dialog, u"Text2_2"_s);
    EXPECT_EQ(decode->currentColumn(), 1);
    decodeTone->setText(u"100"_s);
    // The decode editor is still open with 100 in it, so accept() has to commit it first; the
    // stored 288.0 shows that it did.
    dialog.accept();
    EXPECT_EQ(tone2().tone2inf[0].FirstTone, 3106.0);
    EXPECT_EQ(cp().Tone2_Decode[2].FirstTone, 288.0);
    EXPECT_EQ(cp().Tone2_Decode[2].Valid, 1);
    EXPECT_EQ(tone2().Decode_FirstTone, 0.0);
}

// The decode settings and the decode list each have a caption of their own.
TEST_F(ToneDialogsTest, TwoToneTabsHaveCaptionsOfTheirOwn) {
    TwoToneDialog dialog(cp());
    const QTabWidget* tabs = Child<QTabWidget>(dialog, u"SSTab1"_s);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), u"Decode Settings"_s);
    EXPECT_EQ(tabs->tabText(2), u"Decode List"_s);
}

TEST_F(ToneDialogsTest, AlarmNxdnListFillsAfterOpeningAndOkWaitsForAValidId) {
    alarm().AlarmExLong3 = 40000;
    {
        AlarmDialog hidden(cp(), false);
        // isHidden tells whether the group itself was hidden. isVisible would be false in any
        // case, as the dialog is never shown.
        EXPECT_TRUE(Child<QGroupBox>(hidden, u"FraNXDN"_s)->isHidden());
    }
    AlarmDialog dialog(cp(), true);
    QComboBox* id = dialog.nxdnIdBox();
    // The stored ID can be read before the long list is there.
    EXPECT_EQ(id->currentText(), u"40000"_s);
    QElapsedTimer clock;
    clock.start();
    // The list is filled from the event loop, so the test has to keep it running. After 20 seconds
    // it gives up and the ASSERT reports the failure.
    while (!dialog.nxdnListFilled() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(dialog.nxdnListFilled());
    // Rows and IDs run in step from 0, so ID 40000 stands in row 40000.
    EXPECT_EQ(id->currentIndex(), 40000);
    EXPECT_EQ(id->itemText(65520), GetLanguageText("OTHER", 30096));

    const alert_Information before = alarm();
    id->lineEdit()->setText(QString());
    Type(id->lineEdit(), u"7x"_s);
    dialog.accept();
    // A refused ID keeps the dialog from being accepted, leaves the whole alarm record alone and
    // reports a single message.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(alarm(), before);
    EXPECT_EQ(messages(), QStringList{GetLanguageText("OTHER", 2637)});
    id->setCurrentIndex(77);
    // Setting the index from code does not emit activated, the signal of a user's choice, so it is
    // raised by hand.
    id->activated(77);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(alarm().AlarmExLong3, 77);
}

TEST_F(ToneDialogsTest, TreeNodesOpenTheDtmfTwoToneAndAlarmDialogs) {
    QStringList names;
    RegisterDtmfTwoToneDialogs(
        [&names](const QString& name, const std::function<void(QWidget*)>& open) {
            names << name;
            // The opener is only checked for being set. Calling it would open a dialog.
            EXPECT_TRUE(bool(open));
        });
    EXPECT_EQ(names, (QStringList{u"FrmDTMF"_s, u"Frm2Tone"_s, u"FrmAlert"_s}));
}

// With HRX_SCREENSHOT_DIR set, the three dialogs are saved with a few settings.
TEST_F(ToneDialogsTest, ToneDialogScreenshots) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    SetDtmfCode(0, u"123E456"_s);
    SetDtmfCode(1, u"F12"_s);
    SetDtmfCode(16, u"E000"_s);
    dtmf().DTMFID = u"456"_s;
    for (int i = 0; i < 3; ++i) {
        tone2inf& e = tone2().tone2inf[size_t(i)];
        e.Valid = 1;
        e.FirstTone = 600.0 + 100 * i;
        // The middle entry has no second tone, so the picture includes a row with one tone only.
        e.SecondTone = i == 1 ? 0.0 : 1200.5;
        e.ToneShow = u"Call "_s + QString::number(i + 1);
    }
    SetChannel(0, 0, u"Analog 1"_s);
    SetChannel(1, 1, u"Digital 2"_s);
    alarm().AnaKind = 1;
    alarm().ToneType = 1;
    const auto save = [&dir](QDialog& dialog, const QString& file) {
        dialog.show();
        // Lets the pending layout and paint events run before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(QDir(dir).filePath(file)));
    };
    DtmfDialog dtmfDialog(cp());
    save(dtmfDialog, u"dtmf.png"_s);
    TwoToneDialog twoTone(cp());
    save(twoTone, u"twotone.png"_s);
    AlarmDialog alarmDialog(cp(), true);
    save(alarmDialog, u"alarm.png"_s);
}

} // namespace
} // namespace hrx::test
