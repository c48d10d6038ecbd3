// The satellite window's controller: opening, the source choice, downloads from a local HTTP
// server into the grid, the cell editors, the CSV load that fails, and the write of the table
// end to end to the simulated radio.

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
        auto w = std::make_unique<SatelliteWindow>(*working, st);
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

    radio.hangUp();
    env.reports.clear();
    EXPECT_FALSE(w->startWrite(env.userDir() + u"/no-such-tty"_s));
    EXPECT_EQ(env.reports.size(), 1); // the port's own message
}

} // namespace
