// The optional settings dialog on screen: typing through the power-on boxes, the masked
// password, Play disabling the dialog, OK without edits, and screenshots of two pages.

#include "editors/options/ui/optionsdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Runs the event loop for `ms` milliseconds (the power-on boxes move the focus on a timer).
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        Wait(10);
    return done();
}

// One key as the user types it, to the focused widget's own event handling.
void Type(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

class OptionsDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        cp_->CodeplugSettings = CodeplugSettings{};
        cp_->Optional_Ex = Optional_Ex{};
        cp_->ToneTip = ToneTip{};
        context_.bands.BandRxMin = {400.0, 136.0, BandLimitUnset};
        context_.bands.BandRxMax = {480.0, 174.0, BandLimitUnset};
        context_.extendedFlags.fill(1);
    }

    std::unique_ptr<OptionsDialog> Show(int tab) {
        auto d = std::make_unique<OptionsDialog>(*cp_, context_, false,
                                                 OptionEditCopies{opt_, ex_, tones_});
        d->tabs()->setCurrentIndex(tab);
        d->show();
        d->activateWindow();
        Wait(20);
        return d;
    }
    template <class W> static W* Child(QWidget* d, const QString& name) {
        return d->findChild<W*>(name);
    }

    static inline std::unique_ptr<Codeplug> cp_;
    EditorContext context_;
    option opt_;
    Optional_Ex ex_;
    ToneTip tones_;
};

TEST_F(OptionsDialogTest, TypingRunsThroughThePowerOnBoxesInCapitals) {
    auto d = Show(8);
    QLineEdit* first = Child<QLineEdit>(d.get(), u"TextBox1_0"_s);
    first->setFocus();
    for (QChar c : u"ab1"_s) {
        Type(QApplication::focusWidget(), 0, QString(c));
        Wait(60);
    }
    EXPECT_EQ(Child<QLineEdit>(d.get(), u"TextBox1_0"_s)->text(), u"A"_s);
    EXPECT_EQ(Child<QLineEdit>(d.get(), u"TextBox1_1"_s)->text(), u"B"_s);
    EXPECT_EQ(Child<QLineEdit>(d.get(), u"TextBox1_2"_s)->text(), u"1"_s);
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(d.get(), u"TextBox1_3"_s));
    Type(QApplication::focusWidget(), Qt::Key_Space, u" "_s); // skips a box
    Wait(60);
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(d.get(), u"TextBox1_4"_s));
    d->accept();
    EXPECT_EQ(cp_->CodeplugSettings.option.Start_Char.raw(), u"AB1           "_s);
}

// Needs the item tables: without items 45 and 137 there is nowhere for the focus to go.
TEST_F(OptionsDialogTest, FocusLeavesTheLastBoxAndTheLastItemOfAPage) {
    auto d = Show(8);
    if (!d->itemBox(45) || !d->itemBox(137)) GTEST_SKIP() << "items 45 and 137 not in the tables";
    Child<QLineEdit>(d.get(), u"TextBox1_27"_s)->setFocus();
    Type(QApplication::focusWidget(), 0, u"x"_s);
    Wait(60);
    EXPECT_EQ(QApplication::focusWidget(), d->itemBox(45)); // the password switch
    d->tabs()->setCurrentIndex(0);
    d->itemBox(137)->setFocus();
    Type(d->itemBox(137), Qt::Key_Tab, u"\t"_s);
    Wait(20);
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(d.get(), u"CommandOK"_s));
}

TEST_F(OptionsDialogTest, PasswordIsMaskedAndTakesDigitsOnly) {
    cp_->CodeplugSettings.option.Password_Char.set(u"1234"_s + QChar(0));
    auto d = Show(8);
    QLineEdit* box = Child<QLineEdit>(d.get(), u"TextBox2"_s);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->text(), u"1234"_s);
    box->setFocus();
    box->end(false);
    for (QChar c : u"5x6"_s)
        Type(box, 0, QString(c));
    EXPECT_EQ(box->text(), u"123456"_s);
    d->accept();
    EXPECT_EQ(cp_->CodeplugSettings.option.Password_Char.raw(), u"123456"_s + QChar(0) + u" "_s);
}

TEST_F(OptionsDialogTest, PlayDisablesTheDialogUntilTheToneEnds) {
    cp_->ToneTip.ToneTip_S[0] = {1000, 100};
    auto d = Show(9);
    Child<QPushButton>(d.get(), u"Command_Play_0"_s)->click();
    EXPECT_FALSE(d->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return d->isEnabled(); }, 3000));
}

TEST_F(OptionsDialogTest, OkWithoutEditsLeavesTheSettings) {
    option& o = cp_->CodeplugSettings.option;
    o.VfoScanFreq0 = 470.0f; // reversed and out of band
    o.VfoScanFreq1 = 300.0f;
    o.Start_Char.set(u"HI"_s + QString(12, QChar(0)));
    cp_->ToneTip.ToneTip_B[4] = {250, 57};
    cp_->Optional_Ex.ChanDisCtr = 0xFD;
    const CodeplugSettings settings = cp_->CodeplugSettings;
    const Optional_Ex ex = cp_->Optional_Ex;
    const ToneTip tones = cp_->ToneTip;
    for (int tab : {12, 16, 8}) {
        auto d = Show(tab); // every box of the page gets and loses the focus once
        for (QLineEdit* box : d->tabs()->currentWidget()->findChildren<QLineEdit*>())
            box->setFocus();
        Child<QPushButton>(d.get(), u"CommandOK"_s)->click();
        EXPECT_EQ(cp_->CodeplugSettings, settings) << tab;
        EXPECT_EQ(cp_->Optional_Ex, ex) << tab;
        EXPECT_EQ(cp_->ToneTip, tones) << tab;
    }
}

// With HRX_SCREENSHOT_DIR set (run under a real display server such as Xvfb, with
// QT_QPA_PLATFORM=xcb), the power-on and the tones pages are saved there as pictures. The
// pictures in docs/screenshots were taken with the item tables of all three branches merged.
TEST_F(OptionsDialogTest, Screenshots) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    option& o = cp_->CodeplugSettings.option;
    o.Start_Char.set(u"HRX-5N3"_s);
    o.Start_Char2.set(u"WELCOME"_s);
    o.Password_Char.set(u"1234"_s + QChar(0));
    cp_->ToneTip.ToneTip_S = {{{1000, 100}, {1500, 100}, {0, 50}, {2000, 200}, {0, 0}}};
    cp_->ToneTip.ToneTip_E = {{{800, 60}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    cp_->ToneTip.ToneTip_O = {{{1200, 80}, {900, 80}, {0, 0}, {0, 0}, {0, 0}}};
    for (const auto& [tab, name] :
         {std::pair{8, u"options-poweron.png"_s}, std::pair{9, u"options-tones.png"_s}}) {
        auto d = Show(tab);
        Wait(50);
        ASSERT_TRUE(d->grab().save(QDir(dir).filePath(name)));
    }
}

} // namespace
} // namespace hrx
