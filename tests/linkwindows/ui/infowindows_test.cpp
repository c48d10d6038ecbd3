/*
 * Builds the radio information, model information and log windows from data made up in the test
 * and reads the result back from their widgets. Except for the screenshot, the windows need no
 * event loop: their content is there once the constructor returns. The program's state and
 * language are global, so tests that depend on them or change them put them back.
 */
#include "link/modelinfo.h"
#include "linkwindows/ui/modelinfowindow.h"
#include "linkwindows/ui/radioinfowindow.h"
#include "linkwindows/ui/showlogwindow.h"

#include "widgetapp.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "shell/programinstance.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::Program;
using hrx::test::EnsureWidgetApp;

namespace {

// QPlainTextEdit hands its text back with \n line ends, so an expected text with \r\n is brought
// to that form before the two are compared. The parameter is a copy; the caller's text stays as it
// is.
QString Lines(QString text) {
    return text.replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

TEST(LinkUiRadioInfoWindow, ShowsTheRecordInItsBoxesAndTheBandOfItsRow) {
    EnsureWidgetApp();
    Program() = hrx::ProgramState{};
    hrx::RadioInfoData info;
    info.AreaCode = u"01"_s;
    // The closing NUL is part of the stored field but must not reach the box, which shows just the
    // four characters SN-1.
    info.SerialNumber.set(u"SN-1"_s + QChar(u'\0'));
    info.MaintainedReason.set(u"new battery"_s);
    info.Seller.set(u"Kim"_s);
    // Counts from zero: index 2 selects the row "Band 3", and index 0 further down selects "Band
    // 1".
    info.BandIndex = 2;

    hrx::RadioInfoWindow w(info);
    EXPECT_EQ(w.windowTitle(), u"Embedded Message"_s);
    EXPECT_EQ(w.box(0)->text(), u"01"_s);
    EXPECT_EQ(w.box(1)->text(), u"SN-1"_s);
    EXPECT_EQ(w.box(4)->text(), u"new battery"_s);
    EXPECT_EQ(w.box(11)->text(), u"Kim"_s);
    // Fields left unset in the record give empty boxes, not zeros or filler.
    for (int empty : {5, 7, 12})
        EXPECT_EQ(w.box(empty)->text(), QString()) << empty;
    EXPECT_TRUE(w.box(1)->isReadOnly());

    EXPECT_EQ(w.modelCombo()->currentText(), u"CP_5N3"_s);
    EXPECT_EQ(w.bandCombo()->count(), 17);
    EXPECT_EQ(w.bandCombo()->currentText(), u"Band 3"_s);
    EXPECT_EQ(w.bandTextBox()->toPlainText(), Lines(hrx::GetBandText(2)));

    // The same window takes a second record, so both the combo's row and the band text must follow
    // the new index instead of keeping the first one.
    info.BandIndex = 0;
    w.ShowBydata(info);
    EXPECT_EQ(w.bandCombo()->currentText(), u"Band 1"_s);
    EXPECT_EQ(w.bandTextBox()->toPlainText(), Lines(hrx::GetBandText(0)));
}

TEST(LinkUiRadioInfoWindow, CaptionsOfTheProgramsLanguage) {
    EnsureWidgetApp();
    const hrx::LanguageChoice saved = hrx::CurrentLanguage();
    hrx::SetLanguage(4);
    hrx::RadioInfoWindow w(hrx::RadioInfoData{});
    // The language goes back before the caption is checked. The German title therefore has to be
    // fixed while the window is built, and a failed check leaves no foreign language behind for
    // later tests.
    hrx::SetLanguageChoice(saved);
    EXPECT_EQ(w.windowTitle(), u"Geräteinformationen"_s);
}

TEST(LinkUiModelInfoWindow, ShowsModelBandAndVersion) {
    EnsureWidgetApp();
    // The view turns the raw values into display form: HRX-5N3 becomes CP_5N3, and V101 becomes
    // V1.01.
    hrx::ModelInfoWindow w(hrx::MakeModelInfoView(u"HRX-5N3"_s, u"V101"_s, 3));
    EXPECT_EQ(w.windowTitle(), u"Model Information"_s);
    EXPECT_EQ(w.boxText(0), u"CP_5N3"_s);
    EXPECT_EQ(w.boxText(1), Lines(hrx::GetBandText(3)));
    EXPECT_EQ(w.boxText(2), u"V1.01"_s);
    w.show();
    auto* close = w.findChild<QPushButton*>(u"CommandClose"_s);
    ASSERT_NE(close, nullptr);
    // click() runs the button's handler before it returns, so the window is already hidden at the
    // next check.
    close->click();
    EXPECT_FALSE(w.isVisible());
    Program() = hrx::ProgramState{};
}

TEST(LinkUiShowLogWindow, ShowsThePageChosenInItsList) {
    EnsureWidgetApp();
    hrx::CommLog log;
    // With 1000 lines to a page, 1500 entries make one full page and one of 500.
    for (int i = 0; i < 1500; ++i)
        log.AddLogBytes("\x02", hrx::LogSent);
    hrx::ShowLogWindow w(log);
    EXPECT_EQ(w.pageBox()->count(), 2);
    EXPECT_EQ(w.lineList()->count(), 1000);
    EXPECT_EQ(w.lineList()->item(0)->text(), u"0--PC Tx:02 "_s);
    w.pageBox()->setCurrentIndex(1);
    ASSERT_EQ(w.lineList()->count(), 500);
    // The number in front counts through the whole log from zero, not per page: row 499 of the
    // second page is entry 1000 + 499 = 1499.
    EXPECT_EQ(w.lineList()->item(499)->text(), u"1499--PC Tx:02 "_s);
}

// With HRX_SCREENSHOT_DIR set (under a real display server such as Xvfb), the window over the
// log of a short exchange is saved there as a picture; the password line's data is masked.
TEST(LinkUiShowLogWindow, Screenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    EnsureWidgetApp();
    hrx::CommLog log;
    log.AddLogLine(u"打开串口"_s);
    log.AddLogLine(u"打开串口完毕"_s);
    log.AddLogBytes("PROGRAM", hrx::LogSent);
    log.AddLogBytes("PROGRAM\x06", hrx::LogReceived);
    log.AddLogBytes("\x02", hrx::LogSent);
    // fromHex skips the spaces, which are there for the reader only.
    log.AddLogBytes(QByteArray::fromHex("52 04 F8 00 20 10"), hrx::LogSent);
    log.AddLogBytes(QByteArray::fromHex("57 04 F8 00 20 10 31 32 33 34 00 00 00 00 00 00 00 00 "
                                        "00 00 00 00 8C 06"),
                    hrx::LogReceived, 6);
    hrx::ShowLogWindow w(log);
    w.show();
    // Lets the pending show and layout events run before the window is grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(w.grab().save(QDir(dir).filePath(u"showlog.png"_s)));
}
