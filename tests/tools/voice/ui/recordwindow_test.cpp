// The voice-record window over the simulated radio: a list read shown in the grid, and the
// END its closing sends.

#include "../../../shell/windowlinkenv.h"
#include "core/services/language.h"
#include "simradio.h"
#include "simrecords.h"

#include "tools/voice/ui/recordwindow.h"

#include "link/frames.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Runs the event loop on the test's own thread, since the window and its link work can only
// progress while events are handled. The condition is asked once more after the loop, so one that
// turns true in the last pass before the deadline still counts as met.
bool RunUntil(const std::function<bool()>& done, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Matches the whole caption exactly, with any "&" of its shortcut, so the text must be in the
// language the window was made in. Returns null when no button fits.
QPushButton* Button(QWidget& w, const QString& text) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

TEST(RecordWindow, ListReadFillsTheGridAndCloseSendsEnd) {
    WindowLinkEnv env;
    SimRadio radio;
    SimRecords records(radio);
    // The times rise with the index, so the order by time leaves record i in row i.
    for (int i = 0; i < 7; ++i)
        records.records.push_back(VoiceEntryFormat0(uint32_t(i), 21 * (i + 1), 3 * (i + 1), 2024, 5,
                                                    14, 9, 10 + i, i % 5, i % 2,
                                                    0x00001000 + uint32_t(i)));
    // Declared before the window, so the folder is removed only after the window is destroyed.
    QTemporaryDir scratch;
    RecordController::Options o;
    o.scratchFolder = scratch.path();
    o.timeouts = ToolTimeouts{50, 100, 1, 5};
    Link().ComPort = radio.slavePath();
    RecordWindow w(o);
    w.resize(900, 620);
    w.show();

    QPushButton* read = Button(w, u"Get File List"_s);
    ASSERT_NE(read, nullptr);
    read->click();
    // The enabled button is taken as the end of the read, so this waits only if the click has
    // disabled it first. The pointer is kept because the caption changes afterwards.
    ASSERT_TRUE(RunUntil([&] { return read->isEnabled(); }));
    EXPECT_EQ(env.reports, QStringList{u"Read Completed."_s});
    EXPECT_EQ(read->text(), u"Quit Play Mode"_s);
    ASSERT_EQ(w.grid()->model()->rowCount(), 7);
    // Row 6 is the record with minute 10 + 6 = 16; format 0 carries no seconds, so they show as
    // 00.
    EXPECT_EQ(w.grid()->model()->index(6, 4).data().toString(), u"2024-05-14 09:16:00"_s);
    EXPECT_TRUE(w.grid()->isEnabled());

    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(u"voicerecords.png"_s)));
    }

    const size_t before = radio.frames.size();
    w.close();
    ASSERT_TRUE(RunUntil([&] { return !w.isVisible(); }));
    // The count must be exactly one higher: a second frame sent on closing would make this wait
    // run out and fail.
    ASSERT_TRUE(RunUntil([&] { return radio.frames.size() == before + 1; }));
    EXPECT_EQ(radio.frames.back(), MakeEndFrame());
    EXPECT_EQ(env.storedPort(), u"<none>"_s) << "only a port chosen in the box is written";
}

// In Chinese the window shows the Chinese captions of its table; in German the German file's.
TEST(RecordWindow, CaptionsOfTheProgramsLanguage) {
    WindowLinkEnv env;
    {
        // The block destroys the window first and then ends the Chinese setting, before the German
        // one begins.
        const ScopedLanguage chinese(2);
        RecordWindow w;
        EXPECT_EQ(w.windowTitle(), u"录音管理"_s);
        EXPECT_NE(Button(w, u"获取录音列表"_s), nullptr);
        EXPECT_NE(Button(w, u"导出全部(&A)"_s), nullptr);
        EXPECT_EQ(w.grid()->model()->headerData(1, Qt::Horizontal).toString(), u"下载选择"_s);
    }
    const ScopedLanguage german(4);
    RecordWindow w;
    EXPECT_EQ(w.windowTitle(), u"Aufnahmeverwaltung"_s);
    EXPECT_NE(Button(w, u"Dateiliste abrufen"_s), nullptr);
    EXPECT_EQ(w.grid()->model()->headerData(3, Qt::Horizontal).toString(), u"Dauer [s]"_s);
}

// Every column is wide enough for its whole header text ("Duration[s]" was cut), in English
// and in Chinese.
TEST(RecordWindow, ColumnsShowTheirWholeHeader) {
    WindowLinkEnv env;
    QTemporaryDir scratch;
    RecordController::Options o;
    o.scratchFolder = scratch.path();
    for (const int language : {1, 2}) {
        const ScopedLanguage scoped(language);
        RecordWindow w(o);
        QHeaderView* header = w.grid()->horizontalHeader();
        for (int c = 0; c < w.grid()->model()->columnCount(); ++c) {
            const QString text = w.grid()->model()->headerData(c, Qt::Horizontal).toString();
            // The text needs its own width plus a margin on both sides: 70 pixels with a margin of
            // 4 need at least 78.
            EXPECT_GE(header->sectionSize(c),
                      header->fontMetrics().horizontalAdvance(text) +
                          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin))
                << language << " " << text.toStdString();
        }
    }
}

} // namespace
