/*
 * Writes small files to disk, runs a list import over them and compares what reaches a recording
 * store with what the bytes say. A test begins a run, imports one file of a numbered kind or a
 * whole list set, then checks the outcome and its message, the recorded fields and the counts kept
 * by the scripted questions and the progress object. Those three recorders live as long as the
 * test, so a second import adds to what the first one left unless the test clears it. begin()
 * comes before the first import of a run and starts a new one when called again.
 */
#include "importrecorder.h"

#include "core/lists/lookups.h"
#include "core/records/programstate.h"
#include "core/services/convert.h"
#include "exchange/csv/csvline.h"
#include "exchange/csv/listcolumns.h"

#include "support/oddfiles.h"

#include <QDir>

#include <set>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// The recorders are members while each ListImport is a local, so a test can throw a run away and
// still look at what it stored, asked and counted. Settings, defaults and temporary paths come
// from CsvFixture.
class ListImportTest : public CsvFixture {
protected:
    // The name may hold folders, as in "set/sub/calls.csv", so the folder is made before the file
    // is written. The full path is returned because messages are checked for it.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = tempPath(name);
        QDir().mkpath(GetPathFolder(path));
        WriteTestFile(path, bytes);
        return path;
    }
    // The lines, each ended by CR LF.
    static QByteArray crlf(std::initializer_list<QByteArray> lines) {
        QByteArray out;
        // An empty entry becomes a bare CR LF, which is how the tests put blank lines into a file.
        for (const QByteArray& l : lines)
            out += l + "\r\n";
        return out;
    }
    // Each call is a run of its own: marks of imported kinds and answers about duplicate names do
    // not carry over to the next call, though the store does. A test that needs buffers() or two
    // files in one run builds its ListImport itself.
    ImportFileResult import(int kind, const QString& path) {
        ListImport run(defaults(), questions, progress, settings, store.store());
        run.begin();
        return run.importFile(kind, path);
    }

    // Fields are kept in the order they were stored, each with its kind, row, column and text;
    // rows(n) gives the rows that got a field in column n.
    RecordingStore store;
    // Answers are set before the import that needs them, and asked grows over the whole test,
    // across runs.
    ScriptedQuestions questions;
    CountingProgress progress;
};

// With wide set, the group lists are looked up in another layout, where member n has the id n + 1
// and its second caption n + 15: "K11516 14" gives 15 and "K115163 K20510" gives 3 + 15 = 18. A
// caption of the narrow layout such as "K11503" is then unknown.
struct IdCase {
    ListKind kind;
    QString caption;
    int id;
    bool wide = false;
};

// The id 0 is the row number's column and -1 a caption the kind does not know. The cases also fix
// how a caption is compared: a NUL ends it (the _s literal keeps the characters behind the NUL, so
// they really are in the string), and for the FM channels the blanks around it are dropped but its
// letter case counts.
TEST_F(ListImportTest, CaptionsGetTheColumnIdsOfTheirKind) {
    const IdCase cases[] = {
        {ListKind::Channels, u"K20025 K20510"_s, 32},
        {ListKind::Channels, u"K20025 K20521"_s, 34},
        {ListKind::Channels, u"K20012"_s, 42},
        {ListKind::Channels, u"K20155"_s, 43},
        {ListKind::Channels, u"K19901"_s, 44},
        {ListKind::Channels, u"AnaAprsTxPath"_s, 53},
        {ListKind::Channels, u"txcc"_s, 77},
        {ListKind::RadioIds, u"K10101\0tail"_s, 1},
        {ListKind::RadioIds, u"  "_s, -1},
        {ListKind::Zones, u"K20221"_s, 3},
        {ListKind::Zones, u"K20202 K99014"_s, 5},
        {ListKind::Zones, u"Zone Hide"_s, 11},
        {ListKind::ScanLists, u"K2410"_s, 11},
        {ListKind::ScanLists, u"K2405 K99015"_s, 17},
        {ListKind::Contacts, u"K10501"_s, 1},
        {ListKind::Contacts, u"City"_s, 4}, // whatever the extended-function switches say
        {ListKind::RxContacts, u"K10509"_s, 7},
        {ListKind::RxContacts, u"Remarks"_s, 7},
        {ListKind::FmChannels, u"  Name  "_s, 3},
        {ListKind::FmChannels, u"name"_s, -1},
        {ListKind::GroupLists, u"K11503 K20510"_s, 3},
        {ListKind::StateInformation, u"K30330"_s, -1},
        {ListKind::HotKeys, u"K30336"_s, 6},
        {ListKind::HotKeys, u"K30334 K20510"_s, 8},
        {ListKind::AprsSettings, u"K29935"_s, 1},
        {ListKind::AprsSettings, u"Call Type8"_s, 44},
        {ListKind::AprsSettings, u"K29997171"_s, 66},
        {ListKind::AprsSettings, u"K299971732"_s, 159},
        {ListKind::AprsSettings, u"K2999722"_s, 160},
        {ListKind::AprsSettings, u"K299177"_s, 176},
        {ListKind::ZoneSwitches, u"K22010(K2999735)"_s, 11},
        {ListKind::OptionalSettings, u"Beep"_s, 1},
        {ListKind::OptionalSettings, u"CurVhfAutoRep"_s, 147},
        {ListKind::OptionalSettings, u"MinVolData"_s, 199},
        {ListKind::ToneTips, u"Time55"_s, 50},
        {ListKind::NxdnSettings, u"StationId"_s, 2},
        {ListKind::NxdnContacts, u"Ring"_s, 10},
        {ListKind::AmChannels, u"K10900"_s, 1},
        {ListKind::AesKeys, u"aeskey"_s, 3},
        {ListKind::MdcContacts, u"ID"_s, 1},
        {ListKind::MdcCallList, u"ENC_MDC_ENC_NAME"_s, 7},
        {ListKind::RelayBlackRxList, u"Code"_s, 1},
        {ListKind::EncryptionCodes, u"No"_s, 0},
        {ListKind::EncryptionCodes, u"Encryption ID"_s, 2},
        {ListKind::GroupLists, u"K115161"_s, 2, true},
        {ListKind::GroupLists, u"K11516 14"_s, 15, true},
        {ListKind::GroupLists, u"K115163 K20510"_s, 18, true},
        {ListKind::NxdnGroupLists, u"K11516 14 K20510"_s, 29, true},
        {ListKind::GroupLists, u"K11503"_s, -1, true},
    };
    ListTexts texts(settings);
    for (const IdCase& c : cases)
        EXPECT_EQ(GetListColumnId(c.kind, c.caption, texts, c.wide), c.id)
            << int(c.kind) << " " << c.caption.toStdString();
}

// Every list the export writes is read back: each header caption is known, every line has
// its fields, and rows land where their row numbers say.
TEST_F(ListImportTest, EveryExportedListIsReadBack) {
    // The setting is changed before the export and left alone until the import is done, so both
    // sides of each round trip run under the same value.
    for (int sameName : {0, 1}) {
        settings.sameName = sameName != 0;
        for (int kind = 0; kind < ListKindCount; ++kind) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", SameName " << sameName);
            const QByteArray bytes = exportBytes(populated(), kind);
            const QString path = write(u"back%1.csv"_s.arg(kind), bytes);
            // Without this the rows of the kinds before would stand in front of this kind's rows
            // in the comparison at the end of the loop.
            store.fields.clear();
            const ImportFileResult r = import(kind, path);
            ASSERT_EQ(r.outcome, ImportFileOutcome::Read) << r.message.toStdString();

            // Latin-1 turns each byte into one character, so the split works whatever code page
            // the texts are in. Only the header and the first fields are used from here.
            const QStringList lines = SplitCsvLines(QString::fromLatin1(bytes));
            const QStringList header = SplitListLine(lines.first(), ListKind(kind)).fields;
            std::vector<int> expected;
            for (qsizetype i = 1; i < lines.size(); ++i)
                expected.push_back(GetImportRowIndex(
                    ListKind(kind), SplitListLine(lines[i], ListKind(kind)).fields.first()));
            EXPECT_EQ(r.rows, int(expected.size()));
            // Where the first column is not the row number, the indexes worked out above mean
            // nothing, so such a kind is checked by its outcome and row count only.
            if (GetListColumnId(ListKind(kind), header.first()) != 0) continue;
            std::vector<int> rows;
            // A row stores several fields one after another, so equal neighbours are folded:
            // fields of rows 1, 1, 1, 2, 2 give 1, 2. A row whose fields were torn apart by
            // another row would show up twice and fail the comparison.
            for (const StoredField& f : store.fields)
                if (rows.empty() || rows.back() != f.row) rows.push_back(f.row);
            EXPECT_EQ(rows, expected);
        }
    }
    // The ID column of the encryption codes, which the export writes after the key.
    EXPECT_FALSE(store.rows(2).empty());
}

// A row number counts only if it lies in the list's 250 rows; otherwise the line goes to the row
// of its own place among the data lines. Here "0" is the third data line and lands in row 3, "x"
// in row 5, "251" in row 7 and "-1" in row 8, while "2.5" is read as 2. Blank lines are not
// counted, before the header or after it.
TEST_F(ListImportTest, RowsArePlacedByTheirNumberElseByTheLineCount) {
    const QString path =
        write(u"ids.csv"_s,
              crlf({"", R"("K10100","K10101","K10103")", "", R"("3","100","A")",
                    R"("250","101","B")", R"("0","102","C")", R"("","","")", R"("x","103","D")",
                    R"("2.5","104","E")", R"("251","105","F")", R"("-1","106","G",)"}));
    const ImportFileResult r = import(1, path);
    ASSERT_EQ(r.outcome, ImportFileOutcome::Read) << r.message.toStdString();
    // Row 4 is absent because the fourth data line holds three empty fields: it takes up a place
    // in the count but stores nothing in column 1. The last line's trailing comma makes an empty
    // fourth field, which is accepted although the header has three captions.
    EXPECT_EQ(store.rows(1), (std::vector<int>{3, 250, 3, 5, 2, 7, 8}));
    // One step for each data line, the one with empty fields included.
    EXPECT_EQ(progress.steps, 8);
    EXPECT_EQ(progress.stagesEnded, 1); // fewer rows than the list
    EXPECT_TRUE(r.note.isEmpty());
}

// The row number fields are empty, so the lines are placed by their count and the fifth falls
// outside a list of 4 rows. That is a note on a file that was read, not a failure.
TEST_F(ListImportTest, LinesBeyondTheListAreReportedNotRead) {
    const QString path =
        write(u"calls.csv"_s,
              crlf({R"("K30310","K30311","K30312")", "\"\",\"1\",\"a\"", "\"\",\"2\",\"b\"",
                    "\"\",\"3\",\"c\"", "\"\",\"4\",\"d\"", "\"\",\"5\",\"e\""}));
    const ImportFileResult r = import(12, path);
    ASSERT_EQ(r.outcome, ImportFileOutcome::Read);
    EXPECT_EQ(store.rows(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(r.note.contains(u"beyond the 4 rows"_s)) << r.note.toStdString();
    // The list was filled to its last row, so its progress stage is not ended early, unlike in the
    // test above.
    EXPECT_EQ(progress.stagesEnded, 0);
}

// Both files go through one run, because the mark is kept in the run's buffers. What sets it is an
// accepted header: the second file has no data line either, and its kind is marked.
TEST_F(ListImportTest, AnEmptyFileIsReadWithoutMarkingItsKind) {
    ListImport run(defaults(), questions, progress, settings, store.store());
    run.begin();
    const ImportFileResult r = run.importFile(1, write(u"empty.csv"_s, "\r\n\r\n"));
    EXPECT_EQ(r.outcome, ImportFileOutcome::Read);
    EXPECT_EQ(r.rows, 0);
    EXPECT_FALSE(run.buffers().imported[1]);
    ASSERT_EQ(
        run.importFile(1, write(u"ids.csv"_s, crlf({R"("K10100","K10101","K10103")"}))).outcome,
        ImportFileOutcome::Read);
    EXPECT_TRUE(run.buffers().imported[1]);
}

struct BadFile {
    const char* what;
    QByteArray bytes;
    QString expected; // in the message, beside the file's path
};

TEST_F(ListImportTest, BadLinesNameTheirFileAndLineAndStopTheFile) {
    const QByteArray header = R"("K10100","K10101","K10103")";
    const BadFile cases[] = {
        {"more fields", crlf({header, "", R"("1","100","A","x")"}),
         u"line 3: the line has 4 fields"_s},
        {"fewer fields", crlf({header, R"("1","100")"}), u"line 2: the line has 2 fields"_s},
        {"data under no caption", crlf({R"("K10100","","K10103")", R"("1","100","A")"}),
         u"line 2: column 2 holds \"100\" under no caption"_s},
        {"bad number", crlf({header, R"("1","<bad>","A")"}), u"line 2: \"<bad>\" is no number"_s},
        {"too many fields", crlf({header, QByteArray(400, ',')}),
         u"line 2: the line has more than 300"_s},
        // A spreadsheet that read the code-page file as UTF-8 saved U+FFFD for the "ä".
        {"a character another program could not read",
         crlf({header, "\"1\",\"100\",\"Tr\xEF\xBF\xBDger\""}),
         u"line 2: column 3 \"K10103\" holds a character another program could not read: open "
         u"the file in Western Europe (Windows-1252)"_s},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        store.fields.clear();
        const QString path = write(u"bad.csv"_s, c.bytes);
        const ImportFileResult r = import(1, path);
        EXPECT_EQ(r.outcome, ImportFileOutcome::Failed);
        EXPECT_TRUE(r.message.contains(path)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.expected)) << r.message.toStdString();
    }
    EXPECT_TRUE(import(1, tempPath(u"none.csv"_s)).message.contains(u"cannot be opened"_s));
}

// A double quote that is never closed would take the rest of the file into one line: the
// file is refused at the line where the quote opened (lines counted as the file holds them,
// a quoted field of two lines taking two).
TEST_F(ListImportTest, AQuoteNeverClosedIsRefusedAtTheLineWhereItOpened) {
    const QByteArray header = R"("K11200","K11204")";
    ImportFileResult r =
        import(6, write(u"sms.csv"_s,
                        crlf({header, "\"1\",\"two\r\nlines\"", R"("2",ab"c)", R"("3","d")"})));
    EXPECT_EQ(r.outcome, ImportFileOutcome::Failed);
    EXPECT_TRUE(r.message.contains(u"sms.csv, line 4: a double quote opened on this line is never "
                                   u"closed"_s))
        << r.message.toStdString();
    // In the header the file is passed over.
    r = import(6, write(u"head.csv"_s, crlf({R"("K11200","K11204)", R"("1","a")"})));
    EXPECT_EQ(r.outcome, ImportFileOutcome::NotAccepted);
    EXPECT_TRUE(r.message.contains(u"line 1: a double quote"_s)) << r.message.toStdString();
}

// A header that is not accepted passes its file over with the message naming the kind, the
// path and the line; the kind is not imported.
TEST_F(ListImportTest, AFileWhoseHeaderIsNotAcceptedIsPassedOver) {
    const QByteArray header = R"("K10100","K10101","K10103")";
    // Columns and lines are numbered from 1, and a blank line ahead of the header moves its number
    // to 2. A caption of 61 characters is quoted as its first 60 and an ellipsis. The literal of
    // the last case is split before the 3 because a hex escape takes in every hex digit after it,
    // so the 3 would become part of the byte.
    const BadFile cases[] = {
        {"unknown caption", crlf({R"("K10100","K10101","Bogus")"}),
         u"line 1: column 3 \"Bogus\""_s},
        {"row number only", crlf({R"("K10100")"}), u"line 1: the header names no data column"_s},
        {"caption beyond the columns read", crlf({header + R"(,"K10103")"}), u"line 1: column 4"_s},
        {"repeated caption", crlf({R"("K10100","K10101","K10101")"}), u"line 1: columns 2 and 3"_s},
        {"blank lines first", crlf({"", R"("Bogus")", R"("1")"}), u"line 2: column 1"_s},
        {"fields separated by semicolons", crlf({R"("K10100";"K10101";"K10103")"}),
         u"line 1: the fields of this file are separated by \";\": save it with \",\" as the "
         u"separator"_s},
        {"a caption cut to its first 60 characters",
         crlf({R"("K10100","K10101",")" + QByteArray(61, 'x') + '"'}),
         u"column 3 \""_s + QString(60, u'x') + u"\u2026\" is not"_s},
        {"a caption another program could not read",
         crlf({"\"K10100\",\"K10101\",\"K101\xEF\xBF\xBD"
               "3\""}),
         u"line 1: column 3 \"K101\uFFFD3\" holds a character another program could not "
         u"read"_s},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        store.fields.clear();
        const QString path = write(u"bad.csv"_s, c.bytes);
        // The run is built here and not by import(), since its buffers are looked at after the
        // second file.
        ListImport run(defaults(), questions, progress, settings, store.store());
        run.begin();
        // An earlier file of the kind was accepted: this one takes the kind back out.
        ASSERT_EQ(
            run.importFile(1, write(u"ids.csv"_s, crlf({header, R"("1","100","A")"}))).outcome,
            ImportFileOutcome::Read);
        const ImportFileResult r = run.importFile(1, path);
        EXPECT_EQ(r.outcome, ImportFileOutcome::NotAccepted);
        EXPECT_TRUE(r.message.startsWith(u"ImportFromFileError---1--"_s + path))
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.expected)) << r.message.toStdString();
        // The accepted file before had set this mark, so it is the refused header that cleared it.
        EXPECT_FALSE(run.buffers().imported[1]);
    }
    // A downloaded list's header too.
    const ImportFileResult r = import(15, write(u"list.cgi"_s, R"("Bogus","Name"<br/>1,A<br/>)"));
    EXPECT_EQ(r.outcome, ImportFileOutcome::NotAccepted);
    EXPECT_TRUE(r.message.startsWith(u"ImportFromFileError---15--"_s)) << r.message.toStdString();
}

// Ten captions: the row number, then those from "Radio ID", which is column 1, to "Remarks", which
// is column 7, and two more. A data line below this header needs ten fields to match it.
QByteArray contactHeader() {
    return R"("K10500","Radio ID","Callsign","Name","City","State","Country","Remarks","K10505","K10502")";
}

// The 10001 letters and their two quotes are over the limit of 10000 characters. The row before
// the long line is already in the store and stays there when the file fails; the row after it is
// not read.
TEST_F(ListImportTest, AnOverlongContactLineIsRefusedWithItsNumber) {
    const QByteArray row = R"("1","1001","","N","","","","","","")";
    const QString path =
        write(u"rx.csv"_s, crlf({contactHeader(), row, "\"" + QByteArray(10001, 'x') + "\"", row}));
    const ImportFileResult r = import(15, path);
    EXPECT_EQ(r.outcome, ImportFileOutcome::Failed);
    EXPECT_TRUE(r.message.contains(u"line 3: the line is longer than 10000 characters"_s))
        << r.message.toStdString();
    EXPECT_EQ(store.rows(1), std::vector<int>{1}); // not read again from the start
}

TEST_F(ListImportTest, HeaderlessContactFilesUseTheSevenFixedColumns) {
    // Records separated by LF alone: the whole file is one line, read by the fixed layout.
    const QString small = write(u"fixed.csv"_s, "1001,CS1,Name 1,City,St,Ct,Rem\n"
                                                "1002,CS2,Name 2,,,,\n"
                                                "1003,CS3");
    ASSERT_EQ(import(15, small).outcome, ImportFileOutcome::Read);
    // Two whole records of seven columns make 14 fields. The four empty fields of the second
    // record are stored as well, unlike empty fields that merely fill up a record's end.
    EXPECT_EQ(store.fields.size(), 14u); // the partial last record is dropped
    EXPECT_EQ(store.fields[0], (StoredField{ListKind::RxContacts, 1, 1, u"1001"_s}));
    // The LF ends the seventh field just as a comma would. If it did not, this text would run on
    // into "1002" and the fields after it would sit in the wrong columns.
    EXPECT_EQ(store.fields[6], (StoredField{ListKind::RxContacts, 1, 7, u"Rem"_s}));
    EXPECT_EQ(store.fields[7], (StoredField{ListKind::RxContacts, 2, 1, u"1002"_s}));

    // Each record is 13 characters long, so the 2000 records make 26000 without a single CR LF.
    // That is well past the 10000 characters a line of this kind may have, and the fixed layout
    // must still read them all.
    QByteArray big;
    for (int i = 0; i < 2000; ++i)
        big += QByteArray::number(2000 + i) + ",C,N,,,,\n";
    store.fields.clear();
    const ImportFileResult r = import(15, write(u"big.csv"_s, big));
    EXPECT_EQ(r.rows, 2000);
    EXPECT_EQ(store.rows(1).back(), 2000);

    // Lines ended by CR LF whose first line is seven fields of no caption: that line is the
    // first record.
    store.fields.clear();
    ASSERT_EQ(
        import(15, write(u"seven.csv"_s, crlf({"1001,a,b,c,d,e,f", "1002,a,b,c,d,e,f"}))).outcome,
        ImportFileOutcome::Read);
    // Had the first line been taken for a header, only one row would have been stored.
    EXPECT_EQ(store.rows(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(store.rows(7), (std::vector<int>{1, 2}));
}

// The received contacts' own header with LF line ends is a header, not the first record of
// the headerless layout: every field stays in its column.
TEST_F(ListImportTest, AContactHeaderIsAHeaderWhateverItsLineEnds) {
    const QByteArray file = crlf({contactHeader(), R"("1","1001","CS1","Ann","","","","","","")",
                                  R"("2","1002","CS2","Bob","","","","","","")"});
    ASSERT_EQ(import(15, write(u"crlf.csv"_s, file)).outcome, ImportFileOutcome::Read);
    // A copy, because the store is cleared before the second import.
    const std::vector<StoredField> crlfFields = store.fields;
    // Pins the CR LF result itself, so that the comparison at the end cannot pass on two results
    // that are wrong in the same way.
    EXPECT_EQ(crlfFields.front(), (StoredField{ListKind::RxContacts, 1, 1, u"1001"_s}));
    store.fields.clear();
    QByteArray lf = file;
    lf.replace("\r\n", "\n");
    const ImportFileResult r = import(15, write(u"lf.csv"_s, lf));
    ASSERT_EQ(r.outcome, ImportFileOutcome::Read) << r.message.toStdString();
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(store.fields, crlfFields);
}

// Here the record ends at a break tag, in either letter case, and a CR LF inside a record parts
// two fields as a comma does: it stands between CS2 and Name 2. Quotes and the blanks around a
// field are dropped. Neither the empty record nor the last one, which has two of its three fields
// and no closing break, reaches the store.
TEST_F(ListImportTest, DownloadedListsAreRecordsSeparatedByBreaks) {
    const QByteArray list = R"("Radio ID","Callsign","Name"<br/>1001, "CS1" ,Name 1<br/>1002,CS2)"
                            "\r\nName 2<BR/><br/>1003,CS3";
    const ImportFileResult r = import(15, write(u"list.cgi"_s, list));
    ASSERT_EQ(r.outcome, ImportFileOutcome::Read) << r.message.toStdString();
    EXPECT_EQ(store.fields, (std::vector<StoredField>{{ListKind::RxContacts, 1, 1, u"1001"_s},
                                                      {ListKind::RxContacts, 1, 2, u"CS1"_s},
                                                      {ListKind::RxContacts, 1, 3, u"Name 1"_s},
                                                      {ListKind::RxContacts, 2, 1, u"1002"_s},
                                                      {ListKind::RxContacts, 2, 2, u"CS2"_s},
                                                      {ListKind::RxContacts, 2, 3, u"Name 2"_s}}));
    // The extension in capitals is a CSV file, whose header this is not.
    EXPECT_EQ(import(15, write(u"list.CGI"_s, list)).outcome, ImportFileOutcome::NotAccepted);
}

// There are two questions, whether to import at all and whether to rename, and an answer holds for
// the rest of the run. Refusing the first gives Refused; refusing the second keeps the names as
// they are in the file.
TEST_F(ListImportTest, DuplicateNamesAreAskedAboutOncePerRun) {
    const QByteArray zones =
        crlf({R"("K10200","K20211")", R"("1","Z")", R"("2","Z")", R"("3","Z")"});
    const QString path = write(u"zones.csv"_s, zones);
    {
        questions.answers = {true, true}; // import, and rename
        ListImport run(defaults(), questions, progress, settings, store.store());
        run.begin();
        ASSERT_EQ(run.importFile(2, path).outcome, ImportFileOutcome::Read);
        // Rows 2 and 3 both repeat the name, yet each question came up once, not once for each
        // row.
        EXPECT_EQ(questions.asked.size(), 2);
        const auto names = store.fields;
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0].text, u"Z"_s);
        EXPECT_NE(names[1].text, u"Z"_s);
        // The new names must differ from each other too, not only from the name they replace.
        EXPECT_NE(names[2].text, names[1].text);
        EXPECT_TRUE(run.conflictsToReport());
        // One line for each renamed row; the first "Z" keeps its name and is not listed.
        EXPECT_EQ(run.conflictLines().size(), 2);
        // A new run asks again.
        run.begin();
        questions.answers = {false};
        EXPECT_EQ(run.importFile(2, path).outcome, ImportFileOutcome::Refused);
        // Two from the first run and one from this one: after the refusal the rename question is
        // not asked.
        EXPECT_EQ(questions.asked.size(), 3);
    }
    {
        questions.answers = {false};
        const ImportFileResult refused = import(2, path);
        EXPECT_EQ(refused.outcome, ImportFileOutcome::Refused);
        EXPECT_TRUE(refused.message.contains(u"line 3"_s)) << refused.message.toStdString();
    }
    store.fields.clear();
    questions.answers = {true, false}; // import, and keep the names
    ASSERT_EQ(import(2, path).outcome, ImportFileOutcome::Read);
    ASSERT_EQ(store.fields.size(), 3u);
    EXPECT_EQ(store.fields[2].text, u"Z"_s);
}

// A set starts with the number of its entries, followed by one line of kind and file name for
// each. Names are taken from the folder of the set, here "set", and either slash may part the
// folders in them.
TEST_F(ListImportTest, ListSetsReadTheirFilesFromTheirOwnFolder) {
    write(u"set/ids.csv"_s, crlf({R"("K10100","K10101","K10103")", R"("1","100","A")"}));
    write(u"set/sub/calls.csv"_s, crlf({R"("K30310","K30311","K30312")", R"("1","1","a")"}));
    write(u"set/bad.csv"_s, crlf({R"("K10100","K10101","K10103")", R"("1","<bad>","A")"}));
    write(u"outside.csv"_s, crlf({R"("K10100","K10101","K10103")"}));
    // Each set is written over the same all.LST and read by a new run, with the store emptied
    // first so that its rows belong to this set alone.
    const auto run = [&](const QByteArray& set) {
        store.fields.clear();
        ListImport r(defaults(), questions, progress, settings, store.store());
        r.begin();
        return r.importList(write(u"set/all.LST"_s, set));
    };

    const ListSetResult ok =
        run("3\r\n1,\"ids.csv\"\r\n40,\"new.csv\"\r\n12,\"sub\\calls.csv\"\r\n");
    ASSERT_TRUE(ok.ok) << ok.message.toStdString();
    ASSERT_EQ(ok.files.size(), 3u);
    EXPECT_EQ(ok.files[1].result.outcome, ImportFileOutcome::Skipped); // a kind not known here
    EXPECT_EQ(ok.files[2].result.rows, 1);
    // One stage for each entry, as long as the list of its kind: 250 rows, none for the kind that
    // is skipped, then 4. The skipped entry's file was never written, and the set is still read in
    // full.
    EXPECT_EQ(progress.stages, (std::vector<int>{250, 0, 4}));

    struct Refused {
        QByteArray set;
        QString expected;
    };
    // outside.csv exists and has a header its kind accepts, so the first two sets are refused only
    // for where it lies, by a relative path and by an absolute one. The third set announces two
    // entries and holds one.
    const Refused refused[] = {
        {"1\r\n1,\"../outside.csv\"\r\n", u"entry 1 \"../outside.csv\": the file is outside"_s},
        {"1\r\n1,\"" + tempPath(u"outside.csv"_s).toUtf8() + "\"\r\n", u"entry 1"_s},
        {"2\r\n1,\"ids.csv\"\r\n", u"ends before entry 2"_s},
        {"0\r\n", u"names no lists"_s},
    };
    for (const Refused& c : refused) {
        const ListSetResult r = run(c.set);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.files.empty()); // nothing is read before the whole set was checked
        EXPECT_TRUE(r.message.contains(c.expected)) << r.message.toStdString();
    }

    // A file whose header is not accepted cannot be read at all: the set stops there.
    write(u"set/header.csv"_s, crlf({R"("K10100","Bogus")", R"("1","x")"}));
    const ListSetResult unread =
        run("3\r\n1,\"ids.csv\"\r\n2,\"header.csv\"\r\n12,\"sub/calls.csv\"\r\n");
    EXPECT_FALSE(unread.ok);
    // The results stop at the file that ended the set, which is itself among them; the third entry
    // has none.
    ASSERT_EQ(unread.files.size(), 2u);
    EXPECT_EQ(unread.files[1].result.outcome, ImportFileOutcome::NotAccepted);
    const QString& message = unread.files[1].result.message;
    EXPECT_TRUE(message.startsWith(u"ImportFromFileError---2--"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"header.csv: line 1: column 1 \"K10100\""_s))
        << message.toStdString();
    EXPECT_EQ(store.rows(1), std::vector<int>{1}); // calls.csv was not read

    const ListSetResult failed =
        run("3\r\n1,\"ids.csv\"\r\n1,\"bad.csv\"\r\n12,\"sub/calls.csv\"\r\n");
    EXPECT_FALSE(failed.ok);
    // The message of the set is the general one. What went wrong and in which line stays in the
    // result of the file.
    EXPECT_EQ(failed.message, u"ImportFromFileListError"_s);
    ASSERT_EQ(failed.files.size(), 2u);
    EXPECT_EQ(failed.files[1].result.outcome, ImportFileOutcome::Failed);
    EXPECT_TRUE(store.rows(1) == std::vector<int>{1}); // calls.csv was not read
    EXPECT_TRUE(progress.ended);
}

// A pipe would hold the import up for good, /dev/zero would fill the memory as a list file and
// never end as a list set: each is refused by name, and a link to a list file is followed.
// Each import runs in a child that a hang or a read without end stops.
TEST_F(ListImportTest, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    const QString ids =
        odd.file(u"ids.csv"_s, crlf({R"("K10100","K10101","K10103")", R"("1","100","A")"}));
    const QString pipe = odd.fifo(u"pipe.csv"_s);
    const QString zero = odd.zeroLink(u"zero.csv"_s);
    const QString notRegular = u" is not a regular file."_s;
    // set chooses between importList and importFile, and outcome is the whole text the run below
    // must return. The path stands twice in the messages: once in the prefix that names the
    // import, once in the reason.
    const struct Case {
        const char* what;
        bool set;
        QString file;
        QString outcome;
    } cases[] = {
        {"a pipe as a list file", false, pipe,
         u"failed: ImportFromFileError---1--"_s + pipe + u": "_s + pipe + notRegular},
        {"/dev/zero as a list file", false, u"/dev/zero"_s,
         u"failed: ImportFromFileError---1--/dev/zero: /dev/zero"_s + notRegular},
        {"a link to /dev/zero as a list file", false, zero,
         u"failed: ImportFromFileError---1--"_s + zero + u": "_s + zero + notRegular},
        {"a link to a list file", false, odd.link(u"link.csv"_s, ids), u"read 1 row"_s},
        {"a pipe as a list set", true, pipe,
         u"refused: ImportFromFileListError: "_s + pipe + u": "_s + pipe + notRegular},
        {"a link to /dev/zero as a list set", true, zero,
         u"refused: ImportFromFileListError: "_s + zero + u": "_s + zero + notRegular},
    };
    for (const Case& c : cases) {
        // The import runs in a child, so all that a case is judged by is put into one returned
        // string and compared out here.
        const auto got = test::BoundedRun([&] {
            ListImport run(defaults(), questions, progress, settings, store.store());
            run.begin();
            if (c.set) {
                const ListSetResult r = run.importList(c.file);
                return ((r.ok ? u"read: "_s : u"refused: "_s) + r.message).toStdString();
            }
            const ImportFileResult r = run.importFile(1, c.file);
            if (r.outcome == ImportFileOutcome::Read)
                return u"read %1 row"_s.arg(r.rows).toStdString();
            // Each outcome other than Read ends up here, so a file passed over or refused would
            // also read as failed and differ in its message.
            return (u"failed: "_s + r.message).toStdString();
        });
        // An empty result means the child was stopped; the assertion has to come before the result
        // is dereferenced.
        ASSERT_TRUE(got) << c.what << ": the import did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

// The first field of a hot key row may be the key's text, with blanks around it, or a plain
// number. Numbers beyond the list give -1, as 19 does here, and so does 0.4, whose whole part is
// no row.
TEST_F(ListImportTest, HotKeyRowsAreNamedByTheirKey) {
    EXPECT_EQ(GetImportRowIndex(ListKind::HotKeys, u" "_s + GetKeypadKeyText(3) + u" "_s), 3);
    EXPECT_EQ(GetImportRowIndex(ListKind::HotKeys, GetKeypadKeyText(18)), 18);
    // The number the export writes.
    EXPECT_EQ(GetImportRowIndex(ListKind::HotKeys, u"3"_s), 3);
    EXPECT_EQ(GetImportRowIndex(ListKind::HotKeys, u"19"_s), -1);
    EXPECT_EQ(GetImportRowIndex(ListKind::Channels, u"4002"_s), 4002);
    EXPECT_EQ(GetImportRowIndex(ListKind::Channels, u"0.4"_s), -1);
}

} // namespace
} // namespace hrx::test
