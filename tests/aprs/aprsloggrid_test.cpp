/*
 * Checks how a log becomes three grids of texts, for messages, other packets and weather, and how
 * these become CSV. Records go to the message or packet grid by PacketKind, items go to the
 * weather grid, and row 0 holds the column titles. The tests fill logs by hand, build the grids
 * with BuildAprsLogGrids and compare single cells; the CSV tests pass the grids on to
 * AprsLogCsvText or AprsLogCsvBytes. Titles are compared through GetLanguageText and not as fixed
 * words.
 */
#include "aprs/aprslogcsv.h"
#include "aprs/aprslogdecode.h"
#include "aprs/aprsloggrid.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class AprsLogGrid : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the variable is set before a test asks for a
    // language text.
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }

    // Gives a valid record whose other fields keep their defaults, so a test sets just the field
    // it is about. The SSID 9 shows up as "-9" behind the call sign.
    static AprsRxRecord Record(int16_t kind, const QString& call = u"N0CALL"_s, uint8_t ssid = 9) {
        AprsRxRecord r;
        r.Valid = 1;
        r.PacketKind = kind;
        r.CallSign = call;
        r.SSID = ssid;
        r.RxTime = u"2024-3-5 9:7:2"_s;
        return r;
    }
    static AprsLog Log(std::initializer_list<AprsRxRecord> records) {
        AprsLog log;
        // The count is the index of the next free slot and grows with each record, so the list
        // must fit the record table.
        for (const AprsRxRecord& r : records)
            log.AprsRxRecords[size_t(log.AprsRxRecordCount++)] = r;
        return log;
    }
};

TEST_F(AprsLogGrid, EmptyLogShowsOneNumberedRowPerGrid) {
    AprsLog log;
    log.AprsRxItems[0].Valid = 1; // not counted, not shown
    const AprsLogGrids g = BuildAprsLogGrids(log);
    for (const AprsGridTexts* grid : {&g.message, &g.packet, &g.weather}) {
        // Row 0 is the title row, so two rows mean one entry row, here with a number and empty
        // cells.
        ASSERT_EQ(grid->rows, 2);
        EXPECT_EQ(grid->cell(1, 0), u"1"_s);
        for (int c = 1; c < grid->columns; ++c)
            EXPECT_TRUE(grid->cell(1, c).isEmpty());
    }
    EXPECT_EQ(g.message.columns, 19);
    EXPECT_EQ(g.weather.columns, 13);
    EXPECT_EQ(g.message.cell(0, 5), GetLanguageText("OTHER", 31012));
    EXPECT_EQ(g.packet.cell(0, 18), GetLanguageText("OTHER", 31025));
    EXPECT_EQ(g.weather.cell(0, 12), GetLanguageText("OTHER", 31042));
    EXPECT_EQ(g.message.columnWidths[13], 3600);
    EXPECT_EQ(g.weather.columnWidths[2], 2000);
}

TEST_F(AprsLogGrid, MessagesAndPacketsKeepTheirOrderInTheirGrids) {
    const AprsLogGrids g =
        BuildAprsLogGrids(Log({Record(AprsMessage, u"M1"_s), Record(AprsPosition, u"P1"_s),
                               Record(AprsMessage, u"M2"_s)}));
    // Three records split two to one, and each grid adds its title row.
    ASSERT_EQ(g.message.rows, 3);
    ASSERT_EQ(g.packet.rows, 2);
    EXPECT_EQ(g.message.cell(1, 1), u"M1-9"_s);
    EXPECT_EQ(g.message.cell(2, 1), u"M2-9"_s);
    // Numbers count within the grid: M2 is the third record but the second message.
    EXPECT_EQ(g.message.cell(2, 0), u"2"_s);
    EXPECT_EQ(g.packet.cell(1, 1), u"P1-9"_s);
    EXPECT_EQ(g.packet.cell(1, 0), u"1"_s);
    EXPECT_EQ(g.packet.cell(1, 2), u"POSITION"_s);
    // The time keeps its padding to 20 characters, while the call sign is trimmed before its SSID
    // is added.
    EXPECT_EQ(g.packet.cell(1, 3), u"2024-3-5 9:7:2      "_s);
    // Only messages: the packet grid has its one empty row.
    const AprsLogGrids m = BuildAprsLogGrids(Log({Record(AprsMessage)}));
    EXPECT_EQ(m.packet.rows, 2);
    EXPECT_TRUE(m.packet.cell(1, 1).isEmpty());
}

TEST_F(AprsLogGrid, CellTextsOfARecord) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*set)(AprsRxRecord&);
        int column;
        QString text;
    };
    // Distances change to kilometres at 1000 m, so 999 stays in metres and 12345 becomes 12.345Km.
    // Speed is taken in knots: 10 * 1.852 = 18.52 km/h. Altitude is taken in feet: 1000 * 0.3048 =
    // 304.8 m. Zero speed, zero altitude, altitude 65535 and a speed that is no number give an
    // empty cell, whereas distance 0 and direction 0 are shown.
    const Case cases[] = {
        {"distance 999", [](AprsRxRecord& r) { r.Distance = 999; }, 5, u"999m"_s},
        {"distance 1000", [](AprsRxRecord& r) { r.Distance = 1000; }, 5, u"1Km"_s},
        {"distance 12345", [](AprsRxRecord& r) { r.Distance = 12345; }, 5, u"12.345Km"_s},
        {"distance 0", [](AprsRxRecord& r) { r.Distance = 0; }, 5, u"0m"_s},
        {"direction 0", [](AprsRxRecord& r) { r.Direction = 0; }, 4, u"0°"_s},
        {"humidity", [](AprsRxRecord& r) { r.Humidity = u"50"_s; }, 6, u"50%"_s},
        {"no humidity", [](AprsRxRecord&) {}, 6, QString()},
        {"temperature", [](AprsRxRecord& r) { r.Temperature = u"077"_s; }, 8, u"077℃"_s},
        {"speed 010", [](AprsRxRecord& r) { r.Speed = u"010"_s; }, 15, u"18.52Km/h"_s},
        {"speed 000", [](AprsRxRecord& r) { r.Speed = u"000"_s; }, 15, QString()},
        {"speed text", [](AprsRxRecord& r) { r.Speed = u"abc"_s; }, 15, QString()},
        {"altitude 001000", [](AprsRxRecord& r) { r.Altitude = u"001000"_s; }, 16, u"304.8 m"_s},
        {"altitude 040000", [](AprsRxRecord& r) { r.Altitude = u"040000"_s; }, 16, u"12192 m"_s},
        {"altitude 065535", [](AprsRxRecord& r) { r.Altitude = u"065535"_s; }, 16, QString()},
        {"altitude 000000", [](AprsRxRecord& r) { r.Altitude = u"000000"_s; }, 16, QString()},
        {"course", [](AprsRxRecord& r) { r.Course = u"088"_s; }, 14, u"088°"_s},
        {"car",
         [](AprsRxRecord& r) {
             // The slash picks the primary table, where > is a car.
             r.SymbolTable = '/';
             r.SymbolCode = '>';
         },
         7, u"Car"_s},
        {"wx station",
         [](AprsRxRecord& r) {
             // The backslash picks the alternate table, whose name for _ differs from the primary
             // one, WX Station.
             r.SymbolTable = '\\';
             r.SymbolCode = '_';
         },
         7, u"No. WX Stn"_s},
        {"overlay",
         [](AprsRxRecord& r) {
             // A table character that is neither slash nor backslash is an overlay: it is appended
             // to the name of #, here as "-S".
             r.SymbolTable = 'S';
             r.SymbolCode = '#';
         },
         7, u"No. Digi-S"_s},
        {"code 32",
         [](AprsRxRecord& r) {
             // The codes 32 and 127 lie just outside the printable range 33 to 126, and their
             // cells stay empty.
             r.SymbolTable = '/';
             r.SymbolCode = 32;
         },
         7, QString()},
        {"code 127",
         [](AprsRxRecord& r) {
             r.SymbolTable = '/';
             r.SymbolCode = 127;
         },
         7, QString()},
        {"no table", [](AprsRxRecord& r) { r.SymbolCode = '>'; }, 7, QString()},
        {"info", [](AprsRxRecord& r) { r.InfoText = u"hello"_s; }, 13, u"hello"_s},
        {"latitude", [](AprsRxRecord& r) { r.Latitude = u"4903.50N"_s; }, 17, u"4903.50N"_s},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one case's change out of the next.
        AprsRxRecord r = Record(AprsPosition);
        c.set(r);
        EXPECT_EQ(BuildAprsLogGrids(Log({r})).packet.cell(1, c.column), c.text) << c.what;
    }
}

TEST_F(AprsLogGrid, DigitalReportRow) {
    AprsRxRecord r = Record(AprsDigital, u"01A12"_s);
    r.InfoText = u"$GPRMC,..."_s;
    const AprsLogGrids g = BuildAprsLogGrids(Log({r}));
    // A digital id is shown at its full eight characters and without the SSID, though the record
    // has SSID 9.
    EXPECT_EQ(g.packet.cell(1, 1), u"01A12   "_s);
    EXPECT_EQ(g.packet.cell(1, 2), u"Digi Aprs"_s);
    // The info text is set above, but a digital report does not show it in this column.
    EXPECT_TRUE(g.packet.cell(1, 13).isEmpty());
}

TEST_F(AprsLogGrid, SymbolNamesByCode) {
    // The flag chooses the table, false for the primary and true for the alternate one, so the
    // same code can have two names.
    EXPECT_EQ(AprsSymbolName(false, '/'), u"Red Dot"_s);
    EXPECT_EQ(AprsSymbolName(true, '/'), u"Destination"_s);
    EXPECT_EQ(AprsSymbolName(true, '>'), u"NO. Car"_s);
    EXPECT_EQ(AprsSymbolName(false, 'E'), u"Eyeball"_s);
    EXPECT_EQ(AprsSymbolName(true, 'E'), u" Smoke"_s);
    EXPECT_EQ(AprsSymbolName(false, '~'), u"TNC Stream Sw"_s);
    // The last printable code, 126, has the same name in both tables.
    EXPECT_EQ(AprsSymbolName(true, '~'), u"TNC Stream Sw"_s);
    EXPECT_EQ(AprsSymbolName(false, '_'), u"WX Station"_s);
}

TEST_F(AprsLogGrid, WeatherRowAndRebuilding) {
    AprsLog log;
    // A reference into the log, so the lines below fill item 0 in place; the count set afterwards
    // makes it visible.
    AprsRxItem& w = log.AprsRxItems[0];
    w.Valid = 1;
    w.CallSign = u"WX1"_s;
    w.SSID = 3;
    w.RxTime = u"2024-3-5 9:7:2"_s;
    w.WindDir = u"220"_s;
    w.Humidity = u"5"_s;
    log.AprsRxItemCount = 1;
    const AprsLogGrids g = BuildAprsLogGrids(log);
    ASSERT_EQ(g.weather.rows, 2);
    EXPECT_EQ(g.weather.cell(1, 1), u"WX1-3"_s);
    EXPECT_EQ(g.weather.cell(1, 4), u"220"_s);
    EXPECT_EQ(g.weather.cell(1, 11), u"5 "_s);    // untrimmed, as carried
    EXPECT_TRUE(g.weather.cell(1, 12).isEmpty()); // NULs are not shown
    const AprsLogGrids again = BuildAprsLogGrids(log);
    // Building again from the unchanged log gives equal texts, so nothing carries over from the
    // first build.
    EXPECT_EQ(again.weather, g.weather);
}

TEST_F(AprsLogGrid, CsvOfAnEmptyLog) {
    const AprsLogGrids g = BuildAprsLogGrids(AprsLog{});
    const QStringList lines = AprsLogCsvText(g).split(u"\r\n"_s);
    // Message header and row, packet row, weather header and row, and the end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.last().isEmpty());
    // Nineteen columns: the number, 17 quoted empty cells and the last cell, which is written
    // without quotes when nothing in it needs them.
    QString row = u"\"1\","_s;
    for (int c = 0; c < 17; ++c)
        row += u"\"\","_s;
    EXPECT_EQ(lines[1], row); // the bare empty last cell leaves the comma at the end
    EXPECT_EQ(lines[2], row);
    EXPECT_TRUE(lines[0].startsWith(u"\""_s + GetLanguageText("OTHER", 31007) + u"\","_s));
    EXPECT_TRUE(lines[3].endsWith(u","_s + GetLanguageText("OTHER", 31042)));
}

TEST_F(AprsLogGrid, CsvQuotesWhatNeedsQuotes) {
    AprsRxRecord r = Record(AprsMessage);
    r.InfoText = u"say \"hi\", then go"_s;
    r.Longitude = u"a,b"_s;
    const QString csv = AprsLogCsvText(BuildAprsLogGrids(Log({r})));
    const QString line = csv.split(u"\r\n"_s).at(1);
    // Quotes inside a cell are doubled, and the comma in it stays within the quoted cell.
    EXPECT_TRUE(line.contains(u",\"say \"\"hi\"\", then go\","_s)) << qPrintable(line);
    // Longitude is the last column, quoted here just because of its comma.
    EXPECT_TRUE(line.endsWith(u",\"a,b\""_s)) << qPrintable(line);
}

// Rows of equal entries, in a run or apart, each show every text their entry shows alone.
TEST_F(AprsLogGrid, RepeatedEntriesShowTheirOwnTexts) {
    AprsRxRecord a = Record(AprsPosition);
    a.Direction = 45;
    a.Path[1] = u"WIDE1-1"_s;
    AprsRxRecord b = Record(AprsPosition, u"OTHER"_s, 2);
    b.InfoText = u"text"_s;
    const AprsRxRecord message = Record(AprsMessage);
    // Equal entries stand side by side and apart, with messages between them. Seven of the nine
    // records go to the packet grid, the default ones included, which makes eight rows with the
    // titles.
    AprsLog log = Log({a, a, message, a, b, a, message, AprsRxRecord{}, AprsRxRecord{}});
    log.AprsRxItems[0].CallSign = u"WX"_s;
    log.AprsRxItems[1].CallSign = u"WX"_s;
    log.AprsRxItems[2].SSID = 4;
    log.AprsRxItemCount = 3;
    const AprsLogGrids g = BuildAprsLogGrids(log);
    const AprsRxRecord packets[] = {a, a, a, b, a, AprsRxRecord{}, AprsRxRecord{}};
    ASSERT_EQ(g.packet.rows, 8);
    for (int row = 1; row < g.packet.rows; ++row) {
        // Each row is compared with a log holding just that entry, where nothing earlier can
        // influence the texts.
        const AprsGridTexts alone = BuildAprsLogGrids(Log({packets[row - 1]})).packet;
        EXPECT_EQ(g.packet.cell(row, 0), QString::number(row));
        // Column 0 is left out, since an entry standing alone has the number 1.
        for (int c = 1; c < g.packet.columns; ++c)
            EXPECT_EQ(g.packet.cell(row, c), alone.cell(1, c)) << "row " << row << " column " << c;
    }
    ASSERT_EQ(g.message.rows, 3);
    const AprsGridTexts messageAlone = BuildAprsLogGrids(Log({message})).message;
    for (int c = 1; c < g.message.columns; ++c)
        EXPECT_EQ(g.message.cell(2, c), messageAlone.cell(1, c)) << "column " << c;
    EXPECT_EQ(g.weather.cell(2, 1), u"WX-0"_s);
    // With an empty call sign the cell is just the dash and the SSID.
    EXPECT_EQ(g.weather.cell(3, 1), u"-4"_s);
}

// The export's bytes are its text in the system's code page: units and call signs the page
// has become its bytes, the others "?", in pages that keep ASCII and in one that does not.
TEST_F(AprsLogGrid, CsvBytesAreTheTextInTheSystemCodePage) {
    AprsRxRecord r = Record(AprsMessage, u"中"_s);
    // The degree sign is in both CP1252 (B0) and CP936 (A1 E3). The ℃ sign of the temperature is
    // in CP936 (A1 E6) but not in CP1252, where it becomes "?".
    r.Direction = 90;
    r.Temperature = u"21"_s;
    AprsRxRecord packet = Record(AprsPosition, u"A\"B"_s);
    packet.InfoText = u"Ünïcode 中文 ok"_s;
    // Repeated entries and rows that repeat all but their number.
    AprsLog log = Log({r, packet, packet, r, r, AprsRxRecord{}, AprsRxRecord{}, packet});
    log.AprsRxItems[1].CallSign = u"WX"_s;
    // Items 0, 2 and 3 keep their defaults, which gives equal weather rows around a different one.
    log.AprsRxItemCount = 4;
    const AprsLogGrids g = BuildAprsLogGrids(log);
    struct Case {
        QByteArray codePage;
        QByteArray fragment; // of the message row
    };
    // IBM037 has no fragment to look for and is checked against the encoded text alone.
    const Case cases[] = {
        {"CP1252",
         "\"?-9\",\"MESSAGE\",\"2024-3-5 9:7:2      \",\"90\xB0\",\"0m\",\"\",\"\",\"21?\","},
        {"CP936",
         "\"\xD6\xD0-9\",\"MESSAGE\",\"2024-3-5 9:7:2      \",\"90\xA1\xE3\",\"0m\",\"\",\"\","
         "\"21\xA1\xE6\","},
        {"IBM037", {}},
    };
    // Kept to be set again after the loop, since SetSystemCodePage acts beyond this test's own
    // objects.
    const LanguageChoice before = CurrentLanguage();
    for (const Case& c : cases) {
        SetSystemCodePage(c.codePage);
        const QByteArray bytes = AprsLogCsvBytes(g);
        // EXPECT and not ASSERT, so a mismatch skips neither the remaining pages nor the line that
        // sets the language back.
        EXPECT_EQ(bytes, EncodeCodePage(AprsLogCsvText(g), c.codePage)) << c.codePage.constData();
        if (!c.fragment.isEmpty()) {
            EXPECT_TRUE(bytes.contains(c.fragment)) << c.codePage.constData();
        }
    }
    SetLanguageChoice(before);
}

} // namespace
} // namespace hrx
