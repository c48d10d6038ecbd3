// The satellite window's controller: opening, the source choice, downloads from a local HTTP
// server into the grid, the cell editors, the CSV load that fails, and the write of the table
// end to end to the simulated radio: a Retry that starts again at the first block, and a
// radio that stops answering or sends half a reply.

#include "satellite/satellitecsv.h"
#include "satellite/satelliteimage.h"
#include "satellite/satellitewindow.h"

#include "linktestenv.h"
#include "localhttp.h"
#include "simradio.h"
#include "tlefixture.h"

#include "codec/codecstate.h"
#include "core/records/codeplug.h"

#include <QNetworkProxy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

enum GridColumn {
    ColWrite = 1,
    ColName = 2,
    ColRx = 3,
    ColRxType = 5,
    ColRxCtcss = 6,
    ColRxDcs = 7
};

class SatelliteWindowTest : public ::testing::Test {
protected:
    SatelliteWindowTest() {
        QStandardPaths::setTestModeEnabled(true); // the addresses' settings stay out of the user's
        http = std::make_unique<LocalHttp>([](const QByteArray& target) -> HttpAnswer {
            if (target == "/tle/dailytle.txt") return {200, Text({Iss, SwissCube, So50}, "\r\n")};
            if (target == "/update.txt") return {200, Text({Ao91, Iss})};
            return {404, {}};
        });
    }

    std::unique_ptr<SatelliteWindow> Open() {
        auto w = std::make_unique<SatelliteWindow>(*working, st, env.link);
        w->setAddresses({http->base() + u"tle/dailytle.txt"_s, QString()});
        w->elementSource().network().setProxy(QNetworkProxy::NoProxy);
        return w;
    }

    bool Download(SatelliteWindow& w, bool refresh, const QString& typed = {}) {
        std::optional<bool> done;
        QObject::connect(&w, &SatelliteWindow::loadFinished, [&](bool ok) { done = ok; });
        refresh ? w.httpCsvUpdate(typed) : w.httpDownload(typed);
        EXPECT_TRUE(RunUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    }

    // Two satellites in the first and the last row, both marked for the radio.
    static SatelliteTable TwoSatellites() {
        SatelliteTable table;
        ClearSatelliteTable(table);
        for (const auto& [row, set] : {std::pair{0, Iss}, std::pair{SatelliteRows - 1, So50}}) {
            table[size_t(row)].isOk = 1;
            table[size_t(row)].TLE_Name.set(QString::fromLatin1(set.name));
            table[size_t(row)].TLE_Line1.set(QString::fromLatin1(set.line1).mid(18));
            table[size_t(row)].TLE_Line2.set(QString::fromLatin1(set.line2).mid(8));
        }
        return table;
    }

    // Starts the write on `radio` and runs it to writeFinished; Retry or Cancel answer each
    // question, whose texts go to `asked`.
    std::optional<bool> Write(SatelliteWindow& w, SimRadio& radio, bool retry, QStringList& asked) {
        std::optional<bool> done;
        QObject scope; // ends the connections with this call
        QObject::connect(&w, &SatelliteWindow::writeFinished, &scope, [&](bool ok) { done = ok; });
        QObject::connect(&w, &SatelliteWindow::retryRequired, &scope, [&](const QString& text) {
            asked << text;
            QTimer::singleShot(0, &w, [&w, retry] { w.provideRetry(retry); });
        });
        if (!w.startWrite(radio.slavePath())) return std::nullopt;
        EXPECT_TRUE(RunUntil([&] { return done.has_value(); }, 60000));
        return done;
    }

    LinkEnv env;
    std::unique_ptr<LocalHttp> http;
    CodecState st;
    std::unique_ptr<Codeplug> working = std::make_unique<Codeplug>();
};

TEST_F(SatelliteWindowTest, OpensClearedAndRemembersTheSource) {
    auto w = Open();
    EXPECT_EQ(w->source(), -1);
    EXPECT_FALSE(w->tableLoaded());
    EXPECT_EQ(w->table()[0].rxFreq1.text(), u"0"_s);
    EXPECT_EQ(w->cellText(0, 0), u"1"_s);
    EXPECT_EQ(w->cellText(0, ColRx), QString()); // nothing shown before a load
    EXPECT_FALSE(w->canEdit(0, ColWrite));

    EXPECT_FALSE(Download(*w, false)); // no source chosen
    EXPECT_EQ(env.reports.last(), u"GPS data was not successfully downloaded,exit"_s);

    w->setSource(SourceOther);
    EXPECT_TRUE(w->addressBoxEnabled());
    EXPECT_EQ(Open()->source(), SourceOther);
    w->setSource(SourceQuery);
    env.reports.clear();
    EXPECT_FALSE(Download(*w, false)); // the query service has no address
    EXPECT_TRUE(
        env.reports.first().startsWith(u"No address is set for the element-set query service"_s));
    EXPECT_TRUE(w->sourceItems().at(1).contains(u"no address set"_s));
}

TEST_F(SatelliteWindowTest, DownloadFillsTheGridAndOpensTheEditors) {
    auto w = Open();
    w->setSource(SourceDaily);
    ASSERT_TRUE(Download(*w, false));
    EXPECT_TRUE(w->tableLoaded());
    EXPECT_EQ(w->cellText(0, ColName), u"ISS (ZARYA)"_s); // no carriage return kept
    EXPECT_EQ(w->cellText(0, ColWrite), u"Yes"_s);
    EXPECT_EQ(w->cellText(1, ColName), u"SWISSCUBE"_s);
    EXPECT_EQ(w->cellText(1, ColWrite), u"No"_s);

    // Row 2 (SO-50): receive tones off; CTCSS and DCS cells open only under their type.
    EXPECT_FALSE(w->canEdit(2, ColRxCtcss));
    ASSERT_TRUE(w->commitItem(2, ColRxType, ToneDcs));
    EXPECT_TRUE(w->canEdit(2, ColRxDcs));
    EXPECT_FALSE(w->canEdit(2, ColRxCtcss));
    ASSERT_TRUE(w->commitItem(2, ColRxDcs, 531));
    EXPECT_EQ(w->cellText(2, ColRxDcs), u"D023I"_s);
    ASSERT_TRUE(w->commitItem(2, ColRxType, ToneCtcss));
    EXPECT_EQ(w->cellText(2, ColRxDcs), QString());
    EXPECT_EQ(w->table()[2].DeDcs, 531); // kept, only not shown

    EXPECT_FALSE(w->commitText(2, ColRx, u"12a"_s));
    EXPECT_FALSE(w->commitText(2, ColRx, u"-5"_s));
    ASSERT_TRUE(w->commitText(2, ColRx, u"123456789"_s));
    EXPECT_EQ(w->table()[2].rxFreq1.text(), u"12345678"_s);
    ASSERT_TRUE(w->commitText(2, ColRx, QString()));
    EXPECT_EQ(w->table()[2].rxFreq1.text(), QString());

    w->setWriteAll(true);
    EXPECT_EQ(w->table()[199].isOk, 1);
}

TEST_F(SatelliteWindowTest, CsvUpdateRenewsAndTellsTheUnmatched) {
    auto w = Open();
    SatelliteTable table;
    ClearSatelliteTable(table);
    table[0].TLE_Name.set(u"ISS"_s);
    table[0].isOk = 1;
    w->setTable(table);
    w->setSource(SourceOther);
    ASSERT_TRUE(Download(*w, true, http->base() + u"update.txt"_s));
    EXPECT_EQ(w->table()[0].TLE_Line1.text(), u"08264.51782528 -.00002182"_s);
    EXPECT_TRUE(w->table()[1].TLE_Name.isEmpty());
    ASSERT_EQ(env.reports.size(), 1);
    EXPECT_TRUE(env.reports[0].startsWith(u"CSV Update Complete!"_s));
    EXPECT_TRUE(env.reports[0].contains(
        u"1 element sets matched no satellite of the table: FOX-1B (AO-91)"_s));

    env.reports.clear();
    EXPECT_FALSE(Download(*w, true, http->base() + u"missing.txt"_s));
    EXPECT_TRUE(env.reports[0].contains(u"HTTP status 404"_s));
}

TEST_F(SatelliteWindowTest, FailedCsvLoadKeepsTheTable) {
    auto w = Open();
    w->setSource(SourceDaily);
    ASSERT_TRUE(Download(*w, false));
    const SatelliteTable before = w->table();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bad.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"TLE_Name\"\r\n\"A\"\r\n\"B\",,,,,,,,,,,,,,,,\"x\"\r\n");
    file.close();
    EXPECT_FALSE(w->loadCsv(path));
    EXPECT_EQ(w->table(), before);
    ASSERT_EQ(env.reports.size(), 1);
    EXPECT_TRUE(env.reports[0].contains(u"more than 16 fields"_s));

    ASSERT_TRUE(w->exportCsv(dir.filePath(u"good.csv"_s)));
    ASSERT_TRUE(w->loadCsv(dir.filePath(u"good.csv"_s)));
    EXPECT_EQ(w->table()[0].TLE_Name.text(), u"ISS (ZARYA)"_s); // the marked rows from row 0
    EXPECT_EQ(w->table()[1].TLE_Name.text(), u"SAUDISAT 1C (SO-50)"_s);
}

TEST_F(SatelliteWindowTest, WritesTheTableToTheRadio) {
    SimRadio radio;
    radio.erased = 0xFF;
    auto w = Open();
    w->setSource(SourceDaily);
    ASSERT_TRUE(Download(*w, false));
    const QByteArray image = BuildSatelliteImage(w->table());
    ASSERT_EQ(image.left(8), QByteArray("ISS (ZAR"));
    ASSERT_EQ(image.mid(512, 8), QByteArray("SAUDISAT")); // SWISSCUBE is not marked

    std::optional<bool> done;
    std::vector<int> progress;
    QObject::connect(w.get(), &SatelliteWindow::writeFinished, [&](bool ok) { done = ok; });
    QObject::connect(w.get(), &SatelliteWindow::progressChanged,
                     [&](int p) { progress.push_back(p); });
    ASSERT_TRUE(w->startWrite(radio.slavePath()));
    EXPECT_TRUE(w->busy());
    w->setWriteAll(true); // edits during the write do not reach the radio
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }, 60000));
    EXPECT_TRUE(*done);
    EXPECT_EQ(radio.bytes(SatelliteAreaBegin, SatelliteImageBytes), image);
    EXPECT_EQ(WithoutResends(radio.written).size(), 800u);
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(env.reports, QStringList{u"T2005"_s});
    EXPECT_FALSE(w->busy());
    EXPECT_TRUE(PortIsFree(radio.slavePath()));

    radio.hangUp();
    env.reports.clear();
    EXPECT_FALSE(w->startWrite(env.userDir() + u"/no-such-tty"_s));
    EXPECT_EQ(env.reports.size(), 1); // the port's own message
}

// The radio stops answering at block 300: after the question, Retry writes the whole image
// again from 0x4A80000, so that no block is left unwritten; the codeplug is not touched.
TEST_F(SatelliteWindowTest, RetryWritesTheImageAgainFromItsFirstBlock) {
    SimRadio radio;
    radio.erased = 0xFF;
    int blocks = 0;
    bool dropping = false;
    QByteArray last;
    radio.filter = [&](const QByteArray& frame) {
        // A block sent again after a late answer on a busy machine is the same block.
        if (frame.at(0) == 'W' && frame != last && ++blocks == 300) dropping = true;
        last = frame;
        return dropping && frame.at(0) == 'W' ? SimRadio::Action::Drop : SimRadio::Action::Answer;
    };
    auto w = Open();
    w->setTable(TwoSatellites());
    const auto before = std::make_unique<Codeplug>(*working);
    QStringList asked;
    QObject::connect(w.get(), &SatelliteWindow::retryRequired, [&] { dropping = false; });
    EXPECT_EQ(Write(*w, radio, true, asked), std::optional<bool>(true));
    EXPECT_EQ(asked, QStringList{u"T2003"_s});
    const std::vector<uint32_t> lines = WithoutResends(radio.written);
    ASSERT_EQ(lines.size(), 300u + 800u);
    EXPECT_EQ(lines[299], 0x4A80000u + 299 * 16) << "the block without an answer";
    for (size_t i = 0; i < 800; ++i)
        ASSERT_EQ(lines[300 + i], 0x4A80000u + 16 * uint32_t(i)) << i;
    EXPECT_EQ(radio.bytes(0x4A80000, 12800), BuildSatelliteImage(w->table()));
    EXPECT_EQ(radio.bytes(0x4A80000 + 512, 8), QByteArray("SAUDISAT")) << "the last row, slot 2";
    EXPECT_EQ(env.reports, QStringList{u"T2005"_s});
    EXPECT_FALSE(w->busy());
    EXPECT_TRUE(PortIsFree(radio.slavePath()));
    EXPECT_TRUE(*working == *before);
}

// No answer or half a reply, to the identify command or to a block, three times: the Retry or
// Cancel question, and Cancel ends the write as failed with no further message, the port
// closed and the codeplug as it was.
TEST_F(SatelliteWindowTest, FaultsEndWithTheQuestionAndThePortClosed) {
    using Action = SimRadio::Action;
    struct Case {
        const char* what;
        QByteArray frame; // the first bytes of the frame the radio answers badly
        Action action;
        size_t blocksStored; // the radio stores a block also when its answer goes astray
    };
    const Case cases[] = {
        {"identify, no answer", QByteArray(1, '\x02'), Action::Drop, 0},
        {"identify, half a reply", QByteArray(1, '\x02'), Action::Half, 0},
        {"block 2, no answer", QByteArray("W\x04\xA8\0\x10", 5), Action::Drop, 2},
        {"link, half a reply", QByteArray("PROGRAM"), Action::Half, 0},
    };
    env.link.Timeouts.readMs = 10; // every case waits out its time-outs three times
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.reports.clear();
        SimRadio radio;
        radio.filter = [&](const QByteArray& frame) {
            return frame.startsWith(c.frame) ? c.action : Action::Answer;
        };
        auto w = Open();
        w->setTable(TwoSatellites());
        const auto before = std::make_unique<Codeplug>(*working);
        QStringList asked;
        EXPECT_EQ(Write(*w, radio, false, asked), std::optional<bool>(false));
        EXPECT_EQ(asked, QStringList{u"T2003"_s});
        EXPECT_TRUE(env.reports.isEmpty());
        EXPECT_EQ(WithoutResends(radio.written).size(), c.blocksStored);
        EXPECT_EQ(std::count_if(radio.frames.begin(), radio.frames.end(),
                                [&](const QByteArray& f) { return f.startsWith(c.frame); }),
                  3);
        EXPECT_FALSE(w->busy());
        EXPECT_TRUE(PortIsFree(radio.slavePath()));
        EXPECT_TRUE(*working == *before);
    }
}

} // namespace
