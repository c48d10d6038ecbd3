// Hostile and damaged element-set text and satellite CSV files: a download far larger than
// the table is refused soon with a message and the table stays as it was; damaged sets and
// files end soon, and a refused file changes nothing.

#include "satellite/elementsets.h"
#include "satellite/elementsources.h"
#include "satellite/satellitecsv.h"
#include "satellite/satellitewindow.h"
#include "support/timebound.h"

#include "linktestenv.h"
#include "localhttp.h"
#include "tlefixture.h"

#include "codec/codecstate.h"
#include "core/records/codeplug.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Far above what any of these takes, far below the time 100,000 downloaded sets took.
constexpr qint64 BoundMs = hrx::test::DamagedInputBoundMs;

// Gives n copies of the same three-line set. As the name repeats too, loading them fills one table
// row, however large n is.
QByteArray Sets(int n, const ElementSetText& set = Iss) {
    return Text({set}).repeated(n);
}

// Holds what a window is built on: the link environment, the codec state and the codeplug. Tests
// keep their windows in local variables, so each window is gone before these members are
// destroyed.
class SatelliteDamaged : public ::testing::Test {
protected:
    SatelliteDamaged() {
        // Sends Qt's standard paths to test locations before any window is made, so a run does not
        // touch the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        http = std::make_unique<LocalHttp>([](const QByteArray& target) -> HttpAnswer {
            if (target == "/huge.txt") return {200, Sets(100000)};      // 16 MB
            if (target == "/many.txt") return {200, Sets(334)};         // 1,002 lines
            if (target == "/most.txt") return {200, Sets(333) + "X\n"}; // 1,000 lines and a name
            return {404, {}};
        });
    }
    std::unique_ptr<SatelliteWindow> Open() {
        auto w = std::make_unique<SatelliteWindow>(*working, st, env.link);
        w->setAddresses({http->base() + u"huge.txt"_s, QString()});
        w->elementSource().network().setProxy(QNetworkProxy::NoProxy);
        return w;
    }
    // A download into the window; whether it succeeded, and how long it took.
    bool Download(SatelliteWindow& w, int source, const QString& typed, qint64& ms) {
        std::optional<bool> done;
        QObject::connect(&w, &SatelliteWindow::loadFinished, [&](bool ok) { done = ok; });
        // The source must be chosen before httpDownload, which takes only the typed address.
        w.setSource(source);
        QElapsedTimer timer;
        timer.start();
        w.httpDownload(typed);
        // loadFinished arrives through the event loop, so the loop has to turn here. If it never
        // comes, this expectation fails and the function returns false, as for a refusal.
        EXPECT_TRUE(RunUntil([&] { return done.has_value(); }));
        ms = timer.elapsed();
        return done.value_or(false);
    }

    LinkEnv env;
    std::unique_ptr<LocalHttp> http;
    CodecState st;
    std::unique_ptr<Codeplug> working = std::make_unique<Codeplug>();
};

TEST_F(SatelliteDamaged, LargeDownloadsAreRefusedSoonAndKeepTheTable) {
    auto w = Open();
    // A copy, taken once before the first case. Comparing each case with it also shows a change
    // left behind by an earlier one.
    const SatelliteTable before = w->table();
    struct Case {
        int source;
        QString typed;
        QString message;
    } cases[] = {
        {SourceDaily, QString(), u"more than 1048576 bytes"_s},
        {SourceOther, http->base() + u"huge.txt"_s, u"more than 1048576 bytes"_s},
        {SourceOther, http->base() + u"many.txt"_s, u"more than 1001 lines"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Emptied for each case, so that first() below is this download's message and not one from
        // the case before.
        env.reports.clear();
        qint64 ms = 0;
        EXPECT_FALSE(Download(*w, c.source, c.typed, ms));
        EXPECT_LT(ms, BoundMs);
        // The table must be untouched as a whole, so no rows may be stored before a limit is found
        // to be passed.
        EXPECT_EQ(w->table(), before);
        ASSERT_FALSE(env.reports.isEmpty());
        EXPECT_TRUE(env.reports.first().contains(c.message)) << env.reports.first().toStdString();
    }
    // At the cap, the download is taken.
    qint64 ms = 0;
    // 333 sets make 999 lines, and the X is a last name without its element lines. The repeated
    // ISS sets share row 0, so X lands in row 1.
    EXPECT_TRUE(Download(*w, SourceOther, http->base() + u"most.txt"_s, ms));
    EXPECT_EQ(w->table()[0].TLE_Name.text(), u"ISS (ZARYA)"_s);
    EXPECT_EQ(w->table()[1].TLE_Name.text(), u"X"_s);
}

TEST_F(SatelliteDamaged, DamagedElementSetsEndSoon) {
    const QStringList good = Lines({Iss, So50, SwissCube});
    // 1 << 20 is 1048576 characters in a single line: the line count stays small while the line
    // itself is huge.
    const QString megabyte(1 << 20, u'1');
    std::vector<QStringList> cases = {
        {},
        {QString()},
        {QString(1, QChar(0))},
        {u"ISS\0(ZARYA)"_s, QString(70, QChar(0)), QString(70, QChar(0))},
        {QString::fromUtf8("\xC3\x28\xFF"), megabyte, megabyte},
        {megabyte, megabyte, megabyte},
        QStringList(1001, u"ISS (ZARYA)"_s),
    };
    // 200 sets of new names fill the table; one more finds no row.
    QStringList full;
    // The loop includes 200, so it makes 201 names and 603 lines, one set more than the table has
    // rows.
    for (int i = 0; i <= 200; ++i)
        full << u"SAT %1"_s.arg(i) << QString() << QString();
    cases.push_back(full);
    // Nine good lines give ten cases, from none to all, so sets also end after their name or after
    // their first element line.
    for (qsizetype n = 0; n <= good.size(); ++n)
        cases.push_back(good.mid(0, n)); // cut at every line
    SatelliteTable empty;
    ClearSatelliteTable(empty);
    for (const QStringList& lines : cases) {
        SCOPED_TRACE(lines.size());
        QElapsedTimer timer;
        timer.start();
        // These two succeed for every case, including the 1001 lines and the 201 names: damaged or
        // surplus sets are no error to them.
        EXPECT_TRUE(LoadElementSets(empty, lines).ok);
        EXPECT_TRUE(RefreshElementSets(empty, lines).ok);
        const ElementLoad file = LoadElementFile(empty, lines);
        // Only the file load has a limit of its own: 600 lines, three for each of the 200 rows.
        // The 603-line and 1001-line cases are refused, the megabyte lines are not.
        EXPECT_EQ(file.ok, lines.size() <= 600);
        if (!file.ok) {
            EXPECT_FALSE(file.error.isEmpty());
        }
        // One timer runs across all three calls, so the bound holds for their sum.
        EXPECT_LT(timer.elapsed(), BoundMs);
    }
    // A local file larger than any download is not read.
    QTemporaryDir dir;
    QFile big(dir.filePath(u"big.txt"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // About 1.6 MB, above the 1048576 bytes at which a download is refused.
    big.write(Sets(10000));
    big.close();
    EXPECT_FALSE(ReadElementFile(big.fileName()).ok);
}

TEST_F(SatelliteDamaged, DamagedSatelliteCsvFilesChangeNothingWhenRefused) {
    const QString header = u"\"isOk\",\"TLE_Name\",\"rxFreq1\",\"TxCdt\",\"EnCtc\"\r\n"_s;
    const QString row = u"\"1\",\"ISS\",\"43780000\",\"1\",\"67.0\"\r\n"_s;
    const QString megabyte(1 << 20, u'x');
    std::vector<QString> files = {
        QString(),
        u"\""_s,
        QString(1, QChar(0)),
        header,
        header + u"\"1\",\"ISS\",\"43780000\",\"99999\",\"67.0\"\r\n"_s,
        header + u"\"1\",\"ISS\",\"43780000\",\"-32769\",\"67.0\"\r\n"_s,
        header + u"\"-1\",\"ISS\",\"-5\",\"-1\",\"-67.0\"\r\n"_s,
        header + u"\"1\",\""_s + megabyte + u"\"\r\n"_s,
        header + megabyte + u"\r\n"_s,
        header + u"\"1\",\"I\0S\"\r\n"_s,
        header + QString::fromUtf8("\"1\",\"\xC3\x28\xFF\"\r\n"),
        header + QString(u","_s).repeated(100000) + u"\r\n"_s,
        header + row.repeated(300),
        QString(u"\"isOk\","_s).repeated(5000) + u"\r\n"_s + row,
    };
    const QString good = header + row + row;
    // Cuts the good file at every length short of the whole, so it ends within the header, inside
    // quotes and between CR and LF as well.
    for (qsizetype n = 0; n < good.size(); ++n)
        files.push_back(good.left(n));

    auto w = std::make_unique<SatelliteWindow>(*working, st, env.link);
    SatelliteTable before;
    ClearSatelliteTable(before);
    // A named row lets the comparison tell an untouched table from one that was cleared.
    before[0].TLE_Name.set(u"KEEP"_s);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"s.csv"_s);
    for (const QString& text : files) {
        SCOPED_TRACE(text.left(40).toStdString());
        // An accepted file replaces the table of this shared window, so each case starts again
        // from the known one.
        w->setTable(before);
        QFile f(path);
        // All cases use the same path; truncating keeps the tail of a longer file from following a
        // shorter one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        env.reports.clear();
        QElapsedTimer timer;
        timer.start();
        const bool ok = w->loadCsv(path);
        EXPECT_LT(timer.elapsed(), BoundMs);
        // Which files are accepted is left open here. The rule is that a refusal leaves the table
        // as it was and is reported exactly once, while the time bound holds either way.
        if (!ok) {
            EXPECT_EQ(w->table(), before);
            EXPECT_EQ(env.reports.size(), 1);
        }
    }
}

} // namespace
