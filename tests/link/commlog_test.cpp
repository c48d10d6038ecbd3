// The communication log: its line forms, the masking of secret blocks, its limit and file.

#include "link/commlog.h"
#include "link/showlog.h"

#include "core/services/reporter.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

TEST(LinkCommLog, LineForms) {
    CommLog log;
    log.AddLogBytes(QByteArray(1, '\x02'), LogSent);
    log.AddLogBytes(QByteArray::fromHex("5A5206"), LogReceived);
    // Kind 7 is neither LogSent nor LogReceived, and the line then holds the bytes without a "PC
    // Tx:" or "PC Rx:" in front.
    log.AddLogBytes(QByteArray::fromHex("0A"), 7);
    log.AddLogLine(u"打开串口"_s);
    ASSERT_EQ(log.count(), 4);
    EXPECT_EQ(log.line(0), u"PC Tx:02 "_s);
    EXPECT_EQ(log.line(1), u"PC Rx:5A 52 06 "_s);
    EXPECT_EQ(log.line(2), u"0A "_s);
    EXPECT_TRUE(log.line(3).startsWith(u"打开串口:"_s));
    // The text and its colon take five characters, so a size above 6 proves that something was
    // appended after the colon.
    EXPECT_GT(log.line(3).size(), 6);
}

TEST(LinkCommLog, SecretBytesAreMasked) {
    CommLog log;
    const QByteArray frame =
        QByteArray::fromHex("5704F80020103132333435363738393A3B3C3D3E3F40AA06");
    // The 6 is the number of leading bytes shown in clear: 57, the four address bytes and the
    // length 10. The data from 31 on appears as "**".
    log.AddLogBytes(frame, LogSent, 6);
    EXPECT_TRUE(log.line(0).startsWith(u"PC Tx:57 04 F8 00 20 10 ** "_s));
    EXPECT_FALSE(log.line(0).contains(u"31"_s));
    // The programming password, the power-on password, the key areas; and their neighbours.
    const std::pair<uint32_t, bool> blocks[] = {
        {0x4F80020, true},  {0x4F80000, false}, {0x4F80030, false}, {0x3500940, true},
        {0x3500930, false}, {0x3500950, false}, {0x3580000, true},  {0x3585600, true},
        {0x4B00200, true},  {0x4B002C0, true},  {0x4B00400, false},
    };
    // The address goes into the failure message in hex, because a loop over a table would not
    // otherwise tell which entry failed.
    for (const auto& [address, secret] : blocks)
        EXPECT_EQ(IsSecretBlock(address), secret) << std::hex << address;
}

TEST(LinkCommLog, FullLogKeepsItsLinesAndSays) {
    QStringList reports;
    // The sink holds a reference to the local `reports`, so the previous sink has to be put back
    // before this test returns.
    const ReportSink previous = SetReportSink([&](const QString& t) { reports << t; });
    CommLog log;
    log.setLimit(2);
    log.AddLogLine(u"a"_s);
    log.AddLogBytes("b", LogSent);
    // "a" and "b" fill the limit of 2. "c" and "d" are then refused, one as text and one as bytes,
    // and each gives its own report.
    log.AddLogLine(u"c"_s);
    log.AddLogBytes("d", LogReceived);
    SetReportSink(previous);
    EXPECT_EQ(log.count(), 2);
    EXPECT_EQ(reports, (QStringList{u"Out Log!"_s, u"Out Log!"_s}));
}

TEST(LinkCommLog, PagesAndFile) {
    CommLog log;
    for (int i = 0; i < 1000; ++i)
        log.AddLogBytes("x", LogSent);
    EXPECT_EQ(log.pageCount(), 2); // pages 0 and 1, page 1 empty

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Log_Str.txt"_s);
    CommLog small;
    small.AddLogBytes(QByteArray(1, '\x02'), LogSent);
    ASSERT_TRUE(small.SaveLogFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file was opened without text translation, so the CR LF is compared as written. The blank
    // after the last byte stays inside the quotes.
    EXPECT_EQ(file.readAll(), QByteArray("\"PC Tx:02 \"\r\n"));

    QStringList reports;
    const ReportSink previous = SetReportSink([&](const QString& t) { reports << t; });
    // The parent folders do not exist in the fresh temporary folder, so the save fails; it has to
    // return false and report exactly once.
    EXPECT_FALSE(small.SaveLogFile(dir.filePath(u"missing/dir/Log_Str.txt"_s)));
    SetReportSink(previous);
    EXPECT_EQ(reports, QStringList{u"Save_Log Error!"_s});
}

} // namespace

// The log window's pages: 1000 lines each, numbered from 0, a line shown as its number, "--"
// and the line.
TEST(LinkShowLog, PagesOfAThousandLines) {
    hrx::CommLog log;
    // The byte logged is the line number modulo 256, which lets a line's content be checked
    // against its position: 1234 - 4 * 256 = 210, shown as D2.
    for (int i = 0; i < 1235; ++i)
        log.AddLogBytes(QByteArray(1, char(i & 0xFF)), hrx::LogSent);
    const hrx::ShowLog show(log);
    EXPECT_EQ(show.pageTexts(), (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(show.pageLines(0).size(), 1000);
    EXPECT_EQ(show.pageLines(0).front(), u"0--PC Tx:00 "_s);
    const QStringList last = show.pageLines(1);
    // 1235 - 1000 = 235 lines are left for page 1. The assertion also keeps last.back() from being
    // called on an empty list.
    ASSERT_EQ(last.size(), 235);
    EXPECT_EQ(last.back(), u"1234--PC Tx:D2 "_s);
    // Page numbers past the end and below zero give an empty list.
    EXPECT_TRUE(show.pageLines(2).isEmpty());
    EXPECT_TRUE(show.pageLines(-1).isEmpty());

    // With exactly 1000 lines the list has a second page, which shows nothing.
    hrx::CommLog thousand;
    for (int i = 0; i < 1000; ++i)
        thousand.AddLogBytes("\x02", hrx::LogSent);
    const hrx::ShowLog full(thousand);
    EXPECT_EQ(full.pageTexts(), (QStringList{u"0"_s, u"1"_s}));
    EXPECT_TRUE(full.pageLines(1).isEmpty());
}
