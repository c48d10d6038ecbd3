// The hot-key, key and master-ID dialogs over their controllers: the in-place cell editor of
// the hot-key grid, the masked key box with its filter, and the refused master-ID OK; with
// HRX_SCREENSHOT_DIR set, a picture of the hot-key dialog.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "editors/lists/ui/encryptiondialogs.h"
#include "editors/lists/ui/hotkeydialog.h"
#include "editors/lists/ui/settingsdialogs.h"
#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class HotKeyKeyDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        InitCodeplugDefaults(*cp_);
        previousSink_ = SetReportSink([this](const QString& text) { reports_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }
    static Codeplug& cp() { return *cp_; }

    // A few hot keys of every sort, with their contacts, messages and quick calls.
    static void FillHotKeys() {
        Contacts& c = cp().Contacts[1];
        c.Valid = 1;
        c.Call_Type = 1;
        c.Code = 9;
        c.Name.set(u"Base"_s);
        OneKeyData& d = cp().CodeplugSettings.OneKeyData;
        d.QiuckCall[0] = QiuckCall{1, 0};
        d.StatusInformation[0].Valid = 1;
        d.StatusInformation[0].Content.set(u"On my way"_s);
        d.OneKeys[1] = OneKeys{0, 0, 2, 2, 1, 0, -1, -1};
        d.OneKeys[2] = OneKeys{0, 0, 1, 1, 0, 0, -1, -1};
        d.OneKeys[3] = OneKeys{0, 0, 2, 0, 6, 1, -1, -1};
        d.OneKeys[4] = OneKeys{0, 0, 0, 0, 0, 0, -1, -1};
    }

    QStringList reports_;

private:
    static inline std::unique_ptr<Codeplug> cp_;
    ReportSink previousSink_;
};

TEST_F(HotKeyKeyDialogsTest, ACellEditorOpensOverItsCellAndOkWritesIt) {
    FillHotKeys();
    HotKeyDialog dialog(cp(), false);
    dialog.show();
    QApplication::processEvents();
    QTableWidget* keys = dialog.grid(HotKeyGrid::HotKeys);
    EXPECT_EQ(keys->item(1, 4)->text(), u"Base"_s);
    // A disabled cell is drawn greyed; the menu cell of a call key is disabled.
    EXPECT_NE(keys->item(1, 2)->background(), keys->item(1, 3)->background());

    emit keys->cellDoubleClicked(0, 2); // hot key 1, its menu
    auto* list = Child<QComboBox>(dialog, u"ComboBox1"_s);
    ASSERT_TRUE(list->isVisible());
    const QRect cell = keys->visualItemRect(keys->item(0, 2));
    auto* frame = list->parentWidget();
    EXPECT_EQ(frame->mapToGlobal(QPoint(0, 0)), keys->viewport()->mapToGlobal(cell.topLeft()));
    EXPECT_EQ(list->count(), 15);
    list->setCurrentIndex(14);
    emit list->activated(14);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData.OneKeys[0].MenuType, 14);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HotKeyKeyDialogsTest, TheFocusReachingTheGridCommitsTheCell) {
    HotKeyDialog dialog(cp(), false);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTableWidget* states = dialog.grid(HotKeyGrid::StateInfo);
    dialog.findChild<QTabWidget*>(u"SSTab1"_s)->setCurrentIndex(HotKeyGrid::StateInfo);
    emit states->cellDoubleClicked(2, 1);
    auto* box = Child<QLineEdit>(dialog, u"TextBox1"_s);
    ASSERT_TRUE(box->isVisible());
    box->setText(u"Arrived"_s);
    states->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(states->item(2, 1)->text(), u"Arrived"_s);
    // Cancel writes nothing.
    Child<QPushButton>(dialog, u"CommandCancel"_s)->click();
    EXPECT_EQ(cp().CodeplugSettings.OneKeyData.StatusInformation[2].Valid, 0);
}

TEST_F(HotKeyKeyDialogsTest, TheKeyBoxIsMaskedAndTakesHexDigits) {
    EditorContext context;
    context.view = AesKeyView;
    context.row = 3;
    AesKeyDialog dialog(cp(), context);
    auto* box = Child<QLineEdit>(dialog, u"txtText1_0"_s);
    auto* reveal = Child<QCheckBox>(dialog, u"CheckShowKey"_s);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    Type(box, u"ab-g9"_s);
    EXPECT_EQ(box->text(), u"AB9"_s);
    reveal->setChecked(true);
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(cp().EMG_Code32s[2].EMG_Key.text(), QString(61, u'0') + u"AB9"_s);
    EXPECT_EQ(cp().EMG_Code32s[2].aes_key_num, 3);
}

TEST_F(HotKeyKeyDialogsTest, MasterIdOkWithAnEmptyCodeStaysOpen) {
    MasterIdDialog dialog(cp());
    dialog.show();
    auto* code = Child<QLineEdit>(dialog, u"Text1_0"_s);
    code->clear();
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(reports_, QStringList{GetLanguageText("OTHER", 23313)});
    EXPECT_TRUE(dialog.isVisible());
    Type(code, u"12x3"_s); // the letter is dropped
    Child<QPushButton>(dialog, u"CommandOK"_s)->click();
    EXPECT_EQ(cp().MasterCodeData.Code, 123);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HotKeyKeyDialogsTest, HotKeyDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    FillHotKeys();
    HotKeyDialog dialog(cp(), false);
    dialog.show();
    QApplication::processEvents();
    emit dialog.grid(HotKeyGrid::HotKeys)->cellDoubleClicked(1, 5); // the call-kind list
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"hotkeys.png"_s)));
}

} // namespace
} // namespace hrx::test
