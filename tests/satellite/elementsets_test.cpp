// Element-set text into the satellite table: the fields cut from real two-line sets, the
// matching of satellites found again (by key as a word, else by exact name), the FM defaults,
// the CSV refresh and the text-file load.

#include "satellite/elementsets.h"

#include "tlefixture.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

SatelliteTable Cleared() {
    SatelliteTable table;
    ClearSatelliteTable(table);
    return table;
}

TEST(ElementSets, FieldsOfARealSet) {
    const QString line1 = QString::fromLatin1(Iss.line1);
    const QString line2 = QString::fromLatin1(Iss.line2);
    ASSERT_EQ(TleChecksum(line1), line1.back().digitValue());
    ASSERT_EQ(TleChecksum(line2), line2.back().digitValue());
    // Line 1 from the epoch: year and day, then the first derivative of the mean motion.
    EXPECT_EQ(ElementLine1(line1), u"08264.51782528 -.00002182"_s);
    // Line 2 from the inclination to the revolution number; the checksum is not kept.
    const QString l2 = ElementLine2(line2);
    EXPECT_EQ(l2.size(), 60);
    EXPECT_EQ(l2.mid(0, 8), u" 51.6416"_s);  // inclination
    EXPECT_EQ(l2.mid(9, 8), u"247.4627"_s);  // right ascension of the ascending node
    EXPECT_EQ(l2.mid(18, 7), u"0006703"_s);  // eccentricity
    EXPECT_EQ(l2.mid(26, 8), u"130.5360"_s); // argument of perigee
    EXPECT_EQ(l2.mid(35, 8), u"325.0288"_s); // mean anomaly
    EXPECT_EQ(l2.mid(44, 11), u"15.72125391"_s);
    EXPECT_EQ(l2.right(5), u"56353"_s); // revolution number without the checksum digit 7
    EXPECT_EQ(ElementName(u"ISS (ZARYA)   "_s), u"ISS (ZARYA)"_s);
    EXPECT_EQ(ElementLine1(u"short"_s), QString());
}

TEST(ElementSets, KeysMatchAsWords) {
    EXPECT_TRUE(NameHasKey(u"ISS (ZARYA)"_s, u"iss"_s));
    EXPECT_TRUE(NameHasKey(u"ISS"_s, u"iss"_s));
    EXPECT_FALSE(NameHasKey(u"SWISSCUBE"_s, u"iss"_s));
    EXPECT_FALSE(NameHasKey(u"MISSION 2"_s, u"iss"_s));
    EXPECT_TRUE(NameHasKey(u"FOX-1B (AO-91)"_s, u"ao-91"_s));
    EXPECT_TRUE(NameHasKey(u"LILACSAT-2"_s, u"lilacsat"_s));
    EXPECT_TRUE(NameHasKey(u"TEVEL2-2"_s, u"tevel2-2"_s));
    EXPECT_FALSE(NameHasKey(u"TEVEL2-22"_s, u"tevel2-2"_s));
}

TEST(ElementSets, FreshTableFillsRowsInOrderWithDefaults) {
    const ElementLoad load = LoadElementSets(Cleared(), Lines({Iss, SwissCube, So50}));
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(load.added, 3);
    const SatelliteInfo& iss = load.table[0];
    EXPECT_EQ(iss.TLE_Name.text(), u"ISS (ZARYA)"_s);
    EXPECT_EQ(iss.TLE_Line1.text(), u"08264.51782528 -.00002182"_s);
    EXPECT_EQ(iss.rxFreq1.text(), u"43780000"_s);
    EXPECT_EQ(iss.txFreq1.text(), u"14599000"_s);
    EXPECT_EQ(iss.TxCdt, 1);
    EXPECT_EQ(iss.EnCtc, 1);
    EXPECT_EQ(iss.isOk, 1);
    // SWISSCUBE holds "iss" but not as a word: its own row, no ISS values.
    const SatelliteInfo& swiss = load.table[1];
    EXPECT_EQ(swiss.TLE_Name.text(), u"SWISSCUBE"_s);
    EXPECT_EQ(swiss.TLE_Line1.text(), ElementLine1(QString::fromLatin1(SwissCube.line1)));
    EXPECT_EQ(swiss.isOk, 0);
    EXPECT_EQ(swiss.rxFreq1.text(), u"0"_s);
    EXPECT_EQ(load.table[2].EnCtc, 1); // SO-50
    EXPECT_EQ(load.table[2].rxFreq1.text(), u"43679500"_s);
    EXPECT_TRUE(load.table[3].TLE_Name.isEmpty());
}

TEST(ElementSets, SecondLoadRenewsInPlaceAndKeepsRowsNamedBefore) {
    SatelliteTable table = Cleared();
    table[0].TLE_Name.set(u"AO-91"_s); // from a CSV file, with its own frequency
    table[0].rxFreq1.set(u"12345678"_s);
    table[1].TLE_Name.set(u"SWISSCUBE"_s);
    table[1].DeDcs = 77;
    ElementLoad load = LoadElementSets(table, Lines({Ao91, Iss, SwissCube}));
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(load.renewed, 2);
    EXPECT_EQ(load.added, 1);
    EXPECT_EQ(load.table[0].TLE_Name.text(), u"AO-91"_s); // keeps its own name
    EXPECT_EQ(load.table[0].TLE_Line1.text(), ElementLine1(QString::fromLatin1(Ao91.line1)));
    EXPECT_EQ(load.table[0].rxFreq1.text(), u"12345678"_s); // named before: no defaults
    EXPECT_EQ(load.table[1].TLE_Line1.text(), ElementLine1(QString::fromLatin1(SwissCube.line1)));
    EXPECT_EQ(load.table[2].TLE_Name.text(), u"ISS (ZARYA)"_s);
    EXPECT_EQ(load.table[2].isOk, 1);

    // The same source again finds everything and adds nothing.
    table = load.table;
    load = LoadElementSets(table, Lines({Ao91, Iss, SwissCube}));
    EXPECT_EQ(load.added, 0);
    EXPECT_EQ(load.renewed, 3);
    EXPECT_EQ(load.table, table);
}

TEST(ElementSets, FullTableAndShortLists) {
    SatelliteTable full = Cleared();
    for (int i = 0; i < SatelliteRows; ++i)
        full[size_t(i)].TLE_Name.set(u"S%1"_s.arg(i));
    ElementLoad load = LoadElementSets(full, Lines({Iss}));
    EXPECT_TRUE(load.ok); // nowhere to put it: stops, successfully, with nothing changed
    EXPECT_EQ(load.table, full);

    // A list that ends after a name line makes a row with only a name.
    load = LoadElementSets(Cleared(), {u"LONE"_s});
    EXPECT_EQ(load.table[0].TLE_Name.text(), u"LONE"_s);
    EXPECT_TRUE(load.table[0].TLE_Line1.isEmpty());
    // No lines: nothing changes.
    EXPECT_EQ(LoadElementSets(Cleared(), {}).table, Cleared());
}

TEST(ElementSets, RefreshRenewsOnlyAndListsTheUnmatched) {
    SatelliteTable table = Cleared();
    table[0].TLE_Name.set(u"ISS"_s);
    table[0].isOk = 1;
    table[0].rxFreq1.set(u"1"_s);
    const ElementLoad load = RefreshElementSets(table, Lines({SwissCube, Iss, So50}));
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(load.renewed, 1);
    EXPECT_EQ(load.unmatched, (QStringList{u"SWISSCUBE"_s, u"SAUDISAT 1C (SO-50)"_s}));
    EXPECT_EQ(load.table[0].TLE_Line1.text(), ElementLine1(QString::fromLatin1(Iss.line1)));
    EXPECT_EQ(load.table[0].TLE_Name.text(), u"ISS"_s);
    EXPECT_EQ(load.table[0].rxFreq1.text(), u"1"_s);
    EXPECT_TRUE(load.table[1].TLE_Name.isEmpty());

    // Unmatched sets never stop a refresh: a match after 200 of them is still renewed.
    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines << u"X%1"_s.arg(i) << u"1"_s << u"2"_s;
    lines += Lines({Iss});
    const ElementLoad late = RefreshElementSets(table, lines);
    EXPECT_EQ(late.unmatched.size(), 250);
    EXPECT_EQ(late.renewed, 1);
    EXPECT_EQ(late.table[0].TLE_Line1.text(), ElementLine1(QString::fromLatin1(Iss.line1)));
}

// A set of a name whose element line 1 carries `tag` where the table keeps it.
QStringList TaggedSet(const QString& name, const QString& tag) {
    return {name, QString(18, u'x') + tag, u"2"_s};
}

TEST(ElementSets, TheRowChosenAmongSeveral) {
    SatelliteTable table = Cleared();
    const QStringList names = {u"ISS (ZARYA)"_s, u"MY SAT"_s, u"ISS DEB"_s, u"MY SAT"_s,
                               u"AO-91 MY SAT"_s};
    for (int r = 0; r < int(names.size()); ++r)
        table[size_t(r)].TLE_Name.set(names[r]);
    const struct {
        const char16_t* set;
        int row; // -1: not found
    } cases[] = {
        {u"ISS", 2},                         // the last row that holds the key
        {u"MY SAT ISS", 2},                  // a key the set holds comes before its exact name
        {u"MY SAT", 3},                      // no key: the last row of exactly the name
        {u"AO-91", 4},      {u"my sat", -1}, // names match exactly, letter case too
        {u"SWISS", -1},
    };
    for (const auto& c : cases) {
        const QString set = QString::fromUtf16(c.set);
        SCOPED_TRACE(set.toStdString());
        const ElementLoad load = RefreshElementSets(table, TaggedSet(set, u"T"_s));
        for (int r = 0; r < SatelliteRows; ++r)
            EXPECT_EQ(load.table[size_t(r)].TLE_Line1.text(), r == c.row ? u"T"_s : QString())
                << "row " << r;
        EXPECT_EQ(load.renewed, c.row >= 0 ? 1 : 0);
    }

    // A row a download names is found again by a later set of the same download.
    const ElementLoad twice =
        LoadElementSets(Cleared(), TaggedSet(u"NEW"_s, u"A"_s) + TaggedSet(u"NEW"_s, u"B"_s));
    EXPECT_EQ(twice.added, 1);
    EXPECT_EQ(twice.renewed, 1);
    EXPECT_EQ(twice.table[0].TLE_Line1.text(), u"B"_s);
    EXPECT_TRUE(twice.table[1].TLE_Name.isEmpty());
}

TEST(ElementSets, TextFileInFileOrder) {
    SatelliteTable table = Cleared();
    table[0].TLE_Name.set(u"OLD"_s);
    table[0].txFreq1.set(u"7"_s);
    ElementLoad load = LoadElementFile(table, Lines({So50, SwissCube}));
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(load.table[0].TLE_Name.text(), u"SAUDISAT 1C (SO-50)"_s); // overwritten
    EXPECT_EQ(load.table[0].txFreq1.text(), u"14585000"_s);             // its defaults
    EXPECT_EQ(load.table[1].TLE_Name.text(), u"SWISSCUBE"_s);

    QStringList lines;
    for (int i = 0; i < 600; ++i)
        lines << u"L%1"_s.arg(i);
    load = LoadElementFile(table, lines);
    EXPECT_TRUE(load.ok);
    EXPECT_EQ(load.table[199].TLE_Name.text(), u"L597"_s);
    lines << u"L600"_s;
    load = LoadElementFile(table, lines);
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.error, u"GPS Data Down Error"_s);
}

TEST(ElementSets, DefaultsOfTheLastKeyAndIssKeepsItsDcs) {
    SatelliteInfo row = ClearedSatelliteRow();
    row.TLE_Name.set(u"ISS (ZARYA)"_s);
    row.DeDcs = 42;
    ApplyFmSatelliteDefaults(row);
    EXPECT_EQ(row.DeDcs, 42);
    EXPECT_EQ(row.rxFreq1.text(), u"43780000"_s);

    row = ClearedSatelliteRow();
    row.TLE_Name.set(u"PO-101 (IO-86)"_s); // two keys: io-86 comes later
    ApplyFmSatelliteDefaults(row);
    EXPECT_EQ(row.EnCtc, 9);
    EXPECT_EQ(row.rxFreq1.text(), u"43588000"_s);
}

} // namespace
