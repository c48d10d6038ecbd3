// Satellite CSV files: the export's form, the load by header names, and a failed load or
// export that says what failed instead of replacing the table or staying silent.

#include "satellite/elementsources.h"
#include "satellite/satellitecsv.h"

#include "tlefixture.h"

#include "support/oddfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

const QString Header =
    u"\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"TLE_Line2\",\"rxFreq1\",\"txFreq1\",\"TxCdt\","
    "\"RxCdt\",\"EnCtc\",\"DeCtc\",\"EnDcs\",\"DeDcs\",\"AprsTxFreq\",\"ArmTxCdt\",\"ArmCtc\","
    "\"ArmDcs\""_s;

SatelliteInfo IssRow() {
    SatelliteInfo row = ClearedSatelliteRow();
    row.isOk = 1;
    row.TLE_Name.set(u"ISS (ZARYA)"_s);
    row.TLE_Line1.set(QString::fromLatin1(Iss.line1).mid(18, 25));
    row.TLE_Line2.set(QString::fromLatin1(Iss.line2).mid(8, 60));
    row.rxFreq1.set(u"43780000"_s);
    row.txFreq1.set(u"14599000"_s);
    row.TxCdt = 1;
    row.EnCtc = 1;
    row.EnDcs = 19; // not in force: neither exported nor loaded back
    row.RxCdt = 2;
    row.DeDcs = 531;
    return row;
}

TEST(SatelliteCsv, ExportWritesMarkedRowsWithElementLinesWhole) {
    SatelliteTable table;
    ClearSatelliteTable(table);
    table[3] = IssRow();
    table[4] = IssRow();
    table[4].isOk = 2; // not marked
    const QStringList lines = SatelliteCsvText(table).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 3); // header, one row, the nothing after the last CR LF
    EXPECT_EQ(lines[0], Header);
    // The leading blank of TLE_Line2 stays: it belongs to the inclination's columns.
    EXPECT_EQ(lines[1],
              u"\"1\",\"ISS (ZARYA)\",\"08264.51782528 -.00002182\","
              "\" 51.6416 247.4627 0006703 130.5360 325.0288 15.7212539156353\","
              "\"43780000\",\"14599000\",\"1\",\"2\",\"67.0\",,,\"D023I\",\"0\",\"0\",,"_s);
    EXPECT_EQ(lines[1].count(u','), 15);
}

TEST(SatelliteCsv, RoundTripGivesTheMarkedRowsFromRowZero) {
    SatelliteTable table;
    ClearSatelliteTable(table);
    table[7] = IssRow();
    table[9] = IssRow();
    table[9].TLE_Name.set(u"SAY \"HI\", 2"_s); // quotes and a comma inside a field
    table[9].rxFreq1.set(QString());           // no frequency
    const SatelliteCsvLoad load = ReadSatelliteCsv(SatelliteCsvText(table));
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const SatelliteInfo& a = load.rows[0];
    EXPECT_EQ(a.TLE_Name.text(), u"ISS (ZARYA)"_s);
    EXPECT_EQ(a.TLE_Line1.text(), table[7].TLE_Line1.text());
    EXPECT_EQ(a.TLE_Line2.text(), table[7].TLE_Line2.text());
    EXPECT_EQ(a.TxCdt, 1);
    EXPECT_EQ(a.EnCtc, 1);
    EXPECT_EQ(a.EnDcs, 0); // not in the file: the empty row's value
    EXPECT_EQ(a.DeDcs, 531);
    EXPECT_EQ(load.rows[1].TLE_Name.text(), u"SAY \"HI\", 2"_s);
    EXPECT_EQ(load.rows[1].rxFreq1.text(), QString());
    EXPECT_EQ(load.rows[2].TLE_Name.text(), QString());
    EXPECT_EQ(load.rows[2].isOk, 0);
}

TEST(SatelliteCsv, LoadFindsColumnsByNameAndChecksFields) {
    const QString text = u"\"TLE_Name\",\"Remark\",\"rxFreq1\",\"EnCtc\",\"DeDcs\",\"TxCdt\"\r\n"
                         "\"AO-91\",\"x\",\"145.880\",\"67.0\",\"D023N\",\"1\"\r\n"
                         "\r\n"
                         "\"PO-101\",\"y\",\"abc\",\" 67.0\",\"D023X\",\"2.5\"\r\n"
                         "\"IO-86\",,\"43588000123\",\"88.5\",,\"-1\"\r\n"_s;
    const SatelliteCsvLoad load = ReadSatelliteCsv(text);
    ASSERT_TRUE(load.ok);
    const SatelliteInfo& a = load.rows[0];
    EXPECT_EQ(a.TLE_Name.text(), u"AO-91"_s);
    EXPECT_EQ(a.rxFreq1.text(), u"145.880"_s);
    EXPECT_EQ(a.EnCtc, 1);
    EXPECT_EQ(a.DeDcs, 19);
    EXPECT_EQ(a.TxCdt, 1);
    EXPECT_EQ(a.isOk, 0);                         // no isOk column: nothing marked
    EXPECT_TRUE(load.rows[1].TLE_Name.isEmpty()); // the empty line keeps its row
    const SatelliteInfo& b = load.rows[2];
    EXPECT_EQ(b.TLE_Name.text(), u"PO-101"_s);
    EXPECT_EQ(b.rxFreq1.text(), QString()); // letters are no frequency
    EXPECT_EQ(b.EnCtc, 0);                  // tone texts compare exactly
    EXPECT_EQ(b.DeDcs, 0);
    EXPECT_EQ(b.TxCdt, 2);                                 // 2.5 to even
    EXPECT_EQ(load.rows[3].rxFreq1.text(), u"43588000"_s); // cut to 8 characters
    EXPECT_EQ(load.rows[3].TxCdt, -1);
}

TEST(SatelliteCsv, FailedLoadSaysWhatFailed) {
    const QString good = u"\"isOk\",\"TLE_Name\"\r\n\"1\",\"A\"\r\n"_s;
    struct Case {
        const char* what;
        QString text;
        const char* needle;
    };
    const Case cases[] = {
        {"17 fields", good + u"\"1\",\"B\",,,,,,,,,,,,,,,\"x\"\r\n"_s, "Line 3 has more than 16"},
        {"out of 16-bit range", good + u"\"40000\",\"B\"\r\n"_s, "isOk value 40000"},
    };
    for (const Case& c : cases) {
        const SatelliteCsvLoad load = ReadSatelliteCsv(c.text);
        EXPECT_FALSE(load.ok) << c.what;
        EXPECT_TRUE(load.error.contains(QString::fromLatin1(c.needle)))
            << c.what << ": " << load.error.toStdString();
    }
    // An empty file is an empty table, and a later load starts from empty rows again.
    EXPECT_TRUE(ReadSatelliteCsv(QString()).ok);
    const SatelliteCsvLoad first = ReadSatelliteCsv(good + u"\"1\",\"B\"\r\n"_s);
    const SatelliteCsvLoad second = ReadSatelliteCsv(good);
    EXPECT_EQ(first.rows[1].TLE_Name.text(), u"B"_s);
    EXPECT_TRUE(second.rows[1].TLE_Name.isEmpty());

    EXPECT_FALSE(LoadSatelliteCsv(u"/nonexistent/sat.csv"_s).ok);
}

// A pipe would hold the read up for good and /dev/zero would never end: the satellite CSV
// files and the element-set files refuse each by name, and follow a link to a file. Each
// read runs in a child that a hang or a read without end stops.
TEST(SatelliteCsv, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    SatelliteTable table;
    ClearSatelliteTable(table);
    table[0] = IssRow();
    const QString csv = odd.path(u"sat.csv"_s);
    ASSERT_EQ(ExportSatelliteCsv(table, csv), QString());
    const QString sets = odd.file(u"sets.txt"_s, Text({Iss}, "\r\n"));
    const QString pipe = odd.fifo(u"pipe"_s);
    const QString zero = odd.zeroLink(u"zero"_s);
    const QString notRegular = u" is not a regular file."_s;
    const struct Case {
        const char* what;
        bool elementSets;
        QString file;
        QString outcome;
    } cases[] = {
        {"a pipe as a CSV file", false, pipe, pipe + notRegular},
        {"a link to /dev/zero as a CSV file", false, zero, zero + notRegular},
        {"a link to a CSV file", false, odd.link(u"link.csv"_s, csv), u"read ISS (ZARYA)"_s},
        {"a pipe as element sets", true, pipe, pipe + notRegular},
        {"a link to /dev/zero as element sets", true, zero, zero + notRegular},
        {"a link to element sets", true, odd.link(u"link.txt"_s, sets), u"read 3 lines"_s},
    };
    for (const Case& c : cases) {
        const auto got = test::BoundedRun([&] {
            if (c.elementSets) {
                const ElementFetch f = ReadElementFile(c.file);
                return (f.ok ? u"read %1 lines"_s.arg(f.lines.size()) : f.error).toStdString();
            }
            const SatelliteCsvLoad load = LoadSatelliteCsv(c.file);
            return (load.ok ? u"read "_s + load.rows[0].TLE_Name.text() : load.error).toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the read did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

TEST(SatelliteCsv, ExportReportsAFileItCannotWrite) {
    SatelliteTable table;
    ClearSatelliteTable(table);
    table[0] = IssRow();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sat.csv"_s);
    EXPECT_EQ(ExportSatelliteCsv(table, path), QString());
    const SatelliteCsvLoad back = LoadSatelliteCsv(path);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.rows[0].TLE_Line2, table[0].TLE_Line2);
    EXPECT_FALSE(ExportSatelliteCsv(table, dir.filePath(u"missing/sat.csv"_s)).isEmpty());
}

} // namespace
