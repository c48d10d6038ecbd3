/*
 * Drives the log window's state without a radio: the test decides when and how each read ends, and
 * a report sink collects the messages and icons the user would see. A download goes from
 * startDownload() to the reader's start(), and its outcome arrives when the test calls end(). The
 * tests follow the window through downloads, saves, loads and CSV exports, and check that a
 * refused or failed command leaves the shown log as it was.
 */
#include "aprs/aprslogfile.h"
#include "aprs/aprslogwindow.h"
#include "aprslogfixture.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "support/oddfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// A read that ends when the test says so.
class ScriptedReader : public AprsLogReader {
public:
    // Keeps the callback instead of answering, so the window stays busy until end() or stop().
    void start(Finished finished) override {
        ++starts;
        finished_ = std::move(finished);
    }
    void stop() override { end(AprsLogReadEnd::Stopped); }
    void end(AprsLogReadEnd how, const AprsLogDownload& download = {}) {
        // The callback is taken out before it is called, so it runs once: a later end() or stop()
        // finds none and does nothing. A start() made from within the callback would keep its new
        // one.
        if (Finished f = std::exchange(finished_, nullptr)) f(how, download);
    }
    int starts = 0;

private:
    Finished finished_;
};

class AprsLogWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }
    void SetUp() override {
        // The sink is in place before open(), so reports from then on are caught; the previous
        // sink is kept for TearDown.
        previous_ = SetReportSink([this](const QString& t, ReportIcon icon) {
            messages << t;
            icons << icon;
        });
        window.open();
    }
    // The sink refers to this object, so it must be replaced before the fixture is destroyed.
    void TearDown() override { SetReportSink(previous_); }
    // One record with SSID 1 and kind 0, a position, so the call sign OLD appears in the packet
    // grid as OLD-1.
    static AprsLogDownload OnePosition(const QByteArray& call) {
        AprsLogDownload d;
        test::AddAnalog(d, test::AnalogHeader(call, 1, 0), test::Payload({}));
        return d;
    }
    // The order matters: end() has a callback to run only once startDownload() has handed one
    // over.
    void Download(const AprsLogDownload& d) {
        window.startDownload();
        reader.end(AprsLogReadEnd::Done, d);
    }

    ScriptedReader reader;
    // Declared after the reader it points to, so it is built after it and destroyed before it.
    AprsLogWindowState window{&reader};
    QStringList messages;
    QList<ReportIcon> icons;
    QTemporaryDir dir;
    ReportSink previous_;
};

TEST_F(AprsLogWindow, DownloadShowsTheNewLog) {
    Download(OnePosition("N0CALL"));
    EXPECT_EQ(window.log().AprsRxRecordCount, 1);
    EXPECT_EQ(window.grids().packet.cell(1, 1), u"N0CALL-1"_s);
}

TEST_F(AprsLogWindow, AFailedDownloadKeepsTheShownLog) {
    Download(OnePosition("OLD"));
    window.startDownload();
    EXPECT_TRUE(window.busy());
    // The download handed over with a failure is empty, so taking it by mistake would clear the
    // shown log.
    reader.end(AprsLogReadEnd::Failed);
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(window.log().AprsRxRecordCount, 1);
    EXPECT_EQ(window.grids().packet.cell(1, 1), u"OLD-1"_s);
}

TEST_F(AprsLogWindow, CommandsWaitWhileADownloadRuns) {
    window.startDownload();
    // The second call is ignored while the first runs, so the reader is started once.
    window.startDownload();
    EXPECT_EQ(reader.starts, 1);
    EXPECT_FALSE(window.canDownload());
    const QString path = dir.filePath(u"log.dat"_s);
    EXPECT_FALSE(window.save(path));
    EXPECT_FALSE(window.load(path));
    EXPECT_FALSE(window.exportCsv(dir.filePath(u"log.csv"_s)));
    EXPECT_FALSE(QFile::exists(path));
    // Closing the window ends the read.
    window.close();
    EXPECT_FALSE(window.busy());
    // Neither the refused commands nor the stopped read give a message.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AprsLogWindow, SaveAndLoadTheLogFile) {
    Download(OnePosition("N0CALL"));
    messages.clear();
    const QString path = dir.filePath(u"log.dat"_s);
    ASSERT_TRUE(window.save(path));
    EXPECT_EQ(messages, QStringList{u"File saved."_s});
    EXPECT_EQ(QFile(path).size(), AprsLogFileBytes);
    // A copy is needed for the comparison, since open() below starts again with an empty log.
    const AprsLogGrids shown = window.grids();
    window.open();
    EXPECT_EQ(window.log().AprsRxRecordCount, 0);
    ASSERT_TRUE(window.load(path));
    EXPECT_EQ(window.grids().packet, shown.packet);
}

// A pipe would hold the load up for good and /dev/zero would never end: each is refused by
// name and the log shown stays; a link to a log is followed. Each load runs in a child that a
// hang or a read without end stops.
TEST_F(AprsLogWindow, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    Download(OnePosition("KEEP"));
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    const QString saved = odd.path(u"saved.dat"_s);
    ASSERT_TRUE(window.save(saved));
    // The window shows SHOWN while the saved file holds KEEP, so the call sign tells whether a
    // load took effect.
    Download(OnePosition("SHOWN"));
    messages.clear();
    const QString failure = GetLanguageText("OTHER", 99113) + u"\r\n"_s;
    // One byte over the size of a log is enough to be refused as too large.
    const QString large = odd.file(u"large.dat"_s, QByteArray(AprsLogFileBytes + 1, '\0'));
    // An outcome is the messages joined with |, another | and the call sign shown, so "|KEEP-1"
    // means a load without a message.
    const struct Case {
        const char* what;
        QString file;
        QString outcome;
    } cases[] = {
        {"a pipe", odd.fifo(u"pipe.dat"_s),
         failure + odd.path(u"pipe.dat"_s) + u" is not a regular file.|SHOWN-1"_s},
        {"a link to /dev/zero", odd.zeroLink(u"zero.dat"_s),
         failure + odd.path(u"zero.dat"_s) + u" is not a regular file.|SHOWN-1"_s},
        {"a file larger than any log", large,
         failure + large + u" is larger than any file of its kind (at most "_s +
             QString::number(AprsLogFileBytes) + u" bytes).|SHOWN-1"_s},
        {"a link to a log", odd.link(u"link.dat"_s, saved), u"|KEEP-1"_s},
    };
    for (const Case& c : cases) {
        // The child works on its own copy of the window and the messages, so each case starts from
        // SHOWN with no messages.
        const auto got = test::BoundedRun([&] {
            window.load(c.file);
            return (messages.join(u'|') + u'|' + window.grids().packet.cell(1, 1)).toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the load did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

TEST_F(AprsLogWindow, AFailedLoadOrSaveChangesNothing) {
    Download(OnePosition("KEEP"));
    messages.clear();
    const QString bad = dir.filePath(u"bad.dat"_s);
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is right, so the count alone is at fault: FF 7F 00 00 reads as 32767.
        QByteArray bytes(AprsLogFileBytes, '\0');
        bytes[0] = char(0xFF); // a count past the tables
        bytes[1] = char(0x7F);
        f.write(bytes);
    }
    // A file chosen is named with why it failed; a cancelled dialog names none.
    const QString folder = dir.filePath(u"folder.dat"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(window.load(bad));
    EXPECT_FALSE(window.load(folder));
    EXPECT_FALSE(window.load(QString())); // the dialog was cancelled
    EXPECT_FALSE(window.save(folder));
    EXPECT_FALSE(window.save(dir.filePath(u"missing/log.dat"_s)));
    EXPECT_FALSE(window.save(QString()));
    EXPECT_EQ(window.grids().packet.cell(1, 1), u"KEEP-1"_s);
    const QString failure = GetLanguageText("OTHER", 99113);
    // The six failed calls give six messages in their order; an empty path gives the failure text
    // alone.
    EXPECT_EQ(messages, (QStringList{failure + u"\r\n"_s + bad + u": not an APRS log"_s,
                                     failure + u"\r\n"_s + folder + u": Is a directory"_s, failure,
                                     failure + u"\r\n"_s + folder + u": Is a directory"_s,
                                     failure + u"\r\n"_s + dir.filePath(u"missing/log.dat"_s) +
                                         u": No such file or directory"_s,
                                     failure}));
    // The icons were not cleared after the download, so exactly six of them also shows that it
    // reported nothing.
    EXPECT_EQ(icons, QList<ReportIcon>(6, ReportIcon::Warning));
}

TEST_F(AprsLogWindow, ExportWritesTheGridsAndNothingWhenCancelled) {
    Download(OnePosition("N0CALL"));
    messages.clear();
    const QString path = dir.filePath(u"log.csv"_s);
    // An empty path, as from a cancelled dialog, gives no message here, unlike in load and save.
    EXPECT_FALSE(window.exportCsv(QString()));
    ASSERT_TRUE(window.exportCsv(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    EXPECT_TRUE(csv.contains("\"1\",\"N0CALL-1\",\"POSITION\","));
    EXPECT_TRUE(csv.endsWith("\r\n"));
    // A finished export is silent as well, where a save reports "File saved."
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AprsLogWindow, AnExportThatCannotBeWrittenNamesTheFile) {
    Download(OnePosition("N0CALL"));
    messages.clear();
    const QString path = dir.filePath(u"missing/log.csv"_s);
    EXPECT_FALSE(window.exportCsv(path));
    // Stops the test when there is no message, since the next line reads the first one.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
}

} // namespace
} // namespace hrx
