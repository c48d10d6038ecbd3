/*
 * Checks the bytes and results of the CSV export, from one list kind to a whole set. Most tests
 * write into the fixture's temporary folder and read the file back through linesOf, while others
 * ask for single header and row lines. Expected values come from the column layout, from fixed
 * texts or from exporting the same kind alone. The failing exports must give their exact message
 * and leave the target folder as it was. Settings and language data shape the output, so a test
 * changes them before it builds the texts or the set table that depend on them.
 */
#include "csvfixture.h"

#include "core/records/programstate.h"
#include "core/services/textcodec.h"
#include "exchange/csv/csvline.h"
#include "exchange/csv/listcolumns.h"
#include "exchange/csv/listtexts.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using ListWriter = CsvFixture;

// Gives logical lines: a quoted value with a line break stays within one entry, so a size is the
// header plus the records. The line end that closes the file adds no empty entry.
QStringList linesOf(const QByteArray& bytes) {
    return SplitCsvLines(DecodeCodePage(bytes, "CP1252"));
}

TEST_F(ListWriter, KindsOutsideTheTableWriteNoFile) {
    // The kinds run from 0 to 37, so these are the nearest values outside on both sides.
    for (int kind : {-1, 38}) {
        const QString path = tempPath(u"none.csv"_s);
        const ExportResult r = ExportToFile(defaults(), kind, path, settings);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, u"ExportToFileError---%1--%2"_s.arg(kind).arg(path));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(GetListHeaderLine(kind, settings), QString());
    }
}

TEST_F(ListWriter, UnwritablePathIsReported) {
    // The parent folders are not there and the export must not create them; the reason follows the
    // path in the message.
    const QString path = tempPath(u"missing/folder/x.csv"_s);
    const ExportResult r = ExportToFile(defaults(), 0, path, settings);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, u"ExportToFileError---0--"_s + path + u": No such file or directory"_s);
}

TEST_F(ListWriter, RecordBeyondItsTableStopsTheFileWithItsMessage) {
    const auto owner = std::make_unique<Codeplug>(defaults());
    Codeplug& cp = *owner;
    cp.zones[0].Valid = 1;
    cp.zones[1].Valid = 1;
    // Zone 0 is good and comes first, so a row is ready before zone 1 fails. A count of 251 is
    // refused, not cut to what the table holds.
    cp.zones[1].CH_Count = 251;
    cp.zones[2].Valid = 1;
    const QString path = tempPath(u"zones.csv"_s);
    WriteTestFile(path, "earlier export\r\n");
    const ExportResult r = ExportToFile(cp, 2, path, settings);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              u"ExportToFileError---2--"_s + path + u": a member count is beyond its table"_s);
    // The earlier file stays as it was, not the rows before the failing one.
    EXPECT_EQ(ReadTestFile(path), "earlier export\r\n");
}

// The received contacts are half a million records: a file of a few of them costs their
// chunks alone, whether the rest were never touched or are set up as defaults.
TEST_F(ListWriter, AFewReceivedContactsMakeNoChunkOfTheRest) {
    const auto owner = std::make_unique<Codeplug>(defaults());
    Codeplug& cp = *owner;
    cp.RxContacts[7].Valid = 1;
    cp.RxContacts[7].Code = 4600007;
    // A record at the very end makes the export pass over the whole table. Its index plus one is
    // the number in the first column, as index 7 gives 8.
    cp.RxContacts[RxContactCount - 1].Valid = 1;
    // Taken after the two records are set, because setting them makes their chunks. The same count
    // at the end shows that the export made none.
    const std::size_t touched = cp.RxContacts.touchedRecords();
    const QString path = tempPath(u"rx.csv"_s);
    ASSERT_TRUE(ExportToFile(std::as_const(cp), 15, path, settings).ok);
    const QStringList lines = linesOf(ReadTestFile(path));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(u"\"8\",\"4600007\""_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(u"\"%1\""_s.arg(RxContactCount))) << lines[2].toStdString();
    EXPECT_EQ(cp.RxContacts.touchedRecords(), touched);
}

TEST_F(ListWriter, SameNameAndSwitchesAddColumnsToHeaderAndRows) {
    ListTexts texts(settings);
    // Gives the field counts of the header and of one row, which must agree. It holds texts by
    // reference, so assigning new texts below changes what it counts.
    const auto fieldCount = [&](ListKind kind, int row) {
        return std::pair(
            SplitListLine(GetListHeaderLine(kind, texts), kind).fields.size(),
            SplitListLine(GetListRowLine(populated(), kind, row, texts), kind).fields.size());
    };
    using P = std::pair<qsizetype, qsizetype>;
    EXPECT_EQ(fieldCount(ListKind::Channels, 1), P(76, 76));
    EXPECT_EQ(fieldCount(ListKind::Zones, 1), P(6, 6));
    EXPECT_EQ(fieldCount(ListKind::ScanLists, 1), P(12, 12));
    EXPECT_EQ(fieldCount(ListKind::Contacts, 1), P(5, 5));
    EXPECT_EQ(fieldCount(ListKind::RxContacts, 1), P(10, 10));
    EXPECT_EQ(fieldCount(ListKind::HotKeys, 1), P(8, 8));
    EXPECT_EQ(fieldCount(ListKind::NxdnGroupLists, 1), P(3, 3));
    allColumns();
    // The texts are built again from the changed settings; the earlier object belongs to the state
    // before allColumns.
    texts = ListTexts(settings);
    EXPECT_EQ(fieldCount(ListKind::Channels, 1), P(77, 77));
    EXPECT_EQ(fieldCount(ListKind::Zones, 1), P(12, 12));
    EXPECT_EQ(fieldCount(ListKind::ScanLists, 1), P(18, 18));
    EXPECT_EQ(fieldCount(ListKind::Contacts, 1), P(10, 10));
    EXPECT_EQ(fieldCount(ListKind::HotKeys, 1), P(9, 9));
    EXPECT_EQ(fieldCount(ListKind::NxdnGroupLists, 1), P(4, 4));
}

// Every kind's file read back through the line cutter and the splitter gives, line by line,
// the values the column table wrote: quotes, commas, blanks and line breaks inside values
// survive, and the kinds that end lines with a comma give one empty field more.
TEST_F(ListWriter, EveryKindRoundTripsThroughTheSplitter) {
    allColumns();
    ListTexts texts(settings);
    for (int k = 0; k < ListKindCount; ++k) {
        const ListKind kind = ListKind(k);
        SCOPED_TRACE("kind " + std::to_string(k));
        const ListLayout& layout = GetListLayout(kind);
        const QStringList lines = linesOf(exportBytes(populated(), k));
        ASSERT_FALSE(lines.isEmpty());
        QStringList header;
        for (const ListColumn& c : layout.columns)
            header << c.caption(texts) + c.captionSuffix;
        // A closing comma reads back as one more, empty field. Without it the last caption is the
        // last field, which the splitter trims, so the expected value is trimmed too.
        if (layout.headerEndsWithComma)
            header << QString();
        else
            header.last() = CutNull(header.last());
        EXPECT_EQ(SplitListLine(lines[0], kind).fields, header);
        int line = 1;
        for (int index = 0; index < ListRowCount(kind); ++index) {
            // Unused records get no line, so line moves on for written rows alone while index
            // counts them all. A layout without inUse writes every record.
            if (layout.inUse && !layout.inUse(populated(), index)) continue;
            QStringList values;
            for (const ListColumn& c : layout.columns)
                values << c.value(RowSource{populated(), index, texts});
            // The splitter trims the last field, as the import reads it.
            if (layout.rowEndsWithComma)
                values << QString();
            else
                values.last() = CutNull(values.last());
            // Stops before lines is read past its end when the file has too few rows; the check
            // after the loop catches rows too many.
            ASSERT_LT(line, lines.size());
            EXPECT_EQ(SplitListLine(lines[line++], kind).fields, values) << "row " << index + 1;
        }
        EXPECT_EQ(line, lines.size());
    }
}

TEST_F(ListWriter, ShortMessageWithLineBreakSpansTwoPhysicalLines) {
    const QByteArray bytes = exportBytes(populated(), 6);
    // The line break stands raw inside the quotes and each quote of the value is doubled, so the
    // text's final quote and the closing one make three in a row.
    EXPECT_TRUE(bytes.contains("\"1\",\"first line\r\nsecond \"\"line\"\"\"\r\n"));
}

TEST_F(ListWriter, ListSetFileAndItsEntries) {
    const ListSetTable table = BuildListSetTable();
    ASSERT_EQ(table.size(), 38u);
    const QString path = tempPath(u"set/all.LST"_s);
    ASSERT_TRUE(QDir().mkpath(tempPath(u"set"_s)));
    const ListExportResult r = ExportList(populated(), table, path, settings);
    EXPECT_TRUE(r.ok());
    const QStringList lines = linesOf(ReadTestFile(path));
    // One line for the count and one for each of the 38 entries.
    ASSERT_EQ(lines.size(), 39);
    EXPECT_EQ(lines[0], u"38"_s);
    EXPECT_EQ(lines[1], u"0,\"K29110.CSV\""_s);
    EXPECT_EQ(lines[38], u"37,\"K291117.CSV\""_s);
    // The files lie beside the list file and hold the same bytes as a single export of their kind.
    for (const ListSetEntry& e : table)
        EXPECT_EQ(ReadTestFile(tempPath(u"set/"_s) + e.fileName), exportBytes(populated(), e.kind));

    EXPECT_EQ(ListSetFileBytes({}, "CP1252"), QByteArray("0\r\n"));
}

// A set with a failed entry is not whole: no file of it is put in place.
TEST_F(ListWriter, ListSetReportsEveryFailedEntryAndWritesNone) {
    // Kind 40 does not exist and stands between two good kinds, so a good entry on either side
    // must be held back as well.
    ListSetTable table = {{0, u"a.CSV"_s}, {40, u"b.CSV"_s}, {2, u"c.CSV"_s}};
    const QString path = tempPath(u"s.LST"_s);
    const ListExportResult r = ExportList(defaults(), table, path, settings);
    EXPECT_FALSE(r.ok());
    // This tells whether the list file itself could be written, not whether it was put in place.
    EXPECT_TRUE(r.listFileOk);
    EXPECT_EQ(r.failedEntries, QStringList{u"ExportToFileError---40--"_s + tempPath(u"b.CSV"_s)});
    for (const QString& name : {u"a.CSV"_s, u"c.CSV"_s, u"s.LST"_s})
        EXPECT_FALSE(QFile::exists(tempPath(name))) << name.toStdString();

    const QString nowhere = tempPath(u"no/s.LST"_s);
    const ListExportResult bad = ExportList(defaults(), table, nowhere, settings);
    EXPECT_FALSE(bad.listFileOk);
    EXPECT_EQ(bad.listFileMessage,
              u"ExportToFileListError--"_s + nowhere + u": No such file or directory"_s);
    // When the list file cannot be written no entry is reported, not even kind 40, which fails
    // above.
    EXPECT_TRUE(bad.failedEntries.isEmpty());
}

TEST_F(ListWriter, ListSetFileNamesAreSafe) {
    struct Case {
        QString caption;
        QString name;
    };
    const Case cases[] = {
        {u"&Channel List"_s, u"ChannelList.CSV"_s},
        {u"../../etc/passwd"_s, u"etcpasswd.CSV"_s},
        {u"a..b."_s, u"a.b.CSV"_s},
        {u"C:\\x"_s, u"Cx.CSV"_s},
        {u"  "_s, u"List7.CSV"_s},
    };
    // Separators, blanks and the ampersand go, a run of dots becomes one and dots at the ends are
    // dropped: "a..b." gives "a.b". With nothing left, the number passed in makes the name, here
    // List7.
    for (const Case& c : cases)
        EXPECT_EQ(SafeListFileName(c.caption, 7), c.name) << c.caption.toStdString();

    // Two kinds of the same caption get names of their own.
    QByteArray language = ReadTestFile(dirs().dataFile(u"language/english.ini"_s));
    // Gives the second kind the caption of the first. The file must be changed before the table is
    // built, and the second name then gets a 1 at its end.
    language.replace("29111=K29111", "29111=K29110");
    WriteTestFile(dirs().dataFile(u"language/english.ini"_s), language);
    const ListSetTable table = BuildListSetTable();
    EXPECT_EQ(table[0].fileName, u"K29110.CSV"_s);
    EXPECT_EQ(table[1].fileName, u"K291101.CSV"_s);
}

} // namespace
} // namespace hrx::test
