// Damaged received-APRS log files: the window loads a file of the right length and counts
// whatever its texts hold, and refuses every other file with a message, keeping the log it
// shows. The files are made here from the file's layout: both counts, then the records and
// the items.

#include "aprs/aprslogfile.h"
#include "aprs/aprslogwindow.h"
#include "support/timebound.h"

#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

constexpr qint64 BoundMs = hrx::test::DamagedInputBoundMs;

QByteArray Counts(int32_t records, int32_t items) {
    QByteArray b;
    for (const int32_t v : {records, items})
        for (int i = 0; i < 4; ++i)
            b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

// A file of the right length: the counts, then every byte `fill`.
QByteArray File(int32_t records, int32_t items, char fill) {
    return Counts(records, items) + QByteArray(AprsLogFileBytes - 8, fill);
}

TEST(AprsLogDamaged, DamagedFilesAreRefusedAndKeepTheShownLog) {
    constexpr int Records = 8 + AprsLogEntries * AprsRxRecordFileBytes; // the items start here
    const QByteArray good = File(2, 1, 'A');
    struct Case {
        const char* what;
        QByteArray bytes;
        bool taken;
    };
    std::vector<Case> cases = {
        {"empty", QByteArray(), false},
        {"one byte", "\1", false},
        {"the counts only", Counts(1, 1), false},
        {"a megabyte", QByteArray(1 << 20, '\0'), false},
        {"a byte too long", good + '\0', false},
        {"a negative record count", File(-1, 0, '\0'), false},
        {"a huge item count", File(0, 0x7FFFFFFF, '\0'), false},
        {"a count one past the table", File(AprsLogEntries + 1, 0, '\0'), false},
        {"the largest counts", File(AprsLogEntries, AprsLogEntries, '\0'), true},
        {"NUL bytes everywhere", File(3, 3, '\0'), true},
        {"bytes no code page holds", File(3, 3, '\xFF'), true},
        {"bytes of broken UTF-8", File(3, 3, '\xC3'), true},
    };
    // Cut inside the counts, after them, after the first record, where the items start, and
    // before the last byte.
    for (qsizetype n : {4, 8, 8 + AprsRxRecordFileBytes, Records, Records + AprsRxItemFileBytes,
                        AprsLogFileBytes - 1})
        cases.push_back({"a cut file", good.left(n), false});

    QTemporaryDir dir;
    const QString path = dir.filePath(u"log.dat"_s);
    QStringList messages;
    const ReportSink previous = SetReportSink([&](const QString& t) { messages << t; });
    AprsLogWindowState window;
    window.open();
    // The log the window shows before each load.
    ASSERT_TRUE(SaveAprsLogFile(dir.filePath(u"shown.dat"_s), *DecodeAprsLogFile(good)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
        ASSERT_TRUE(window.load(dir.filePath(u"shown.dat"_s)));
        const AprsLog before = window.log();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        messages.clear();
        QElapsedTimer timer;
        timer.start();
        const bool ok = window.load(path);
        EXPECT_LT(timer.elapsed(), BoundMs);
        EXPECT_EQ(ok, c.taken);
        if (ok) {
            // Its grids are drawn, and it can be saved again.
            EXPECT_GE(window.grids().packet.rows, 2);
            EXPECT_EQ(EncodeAprsLogFile(window.log()).size(), AprsLogFileBytes);
        } else {
            EXPECT_TRUE(window.log() == before);
            EXPECT_EQ(messages.size(), 1);
        }
    }
    SetReportSink(previous);
}

} // namespace
} // namespace hrx
