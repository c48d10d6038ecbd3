#include "importrecorder.h"

#include "core/records/programstate.h"
#include "core/services/outofmemory.h"
#include "core/services/textcodec.h"
#include "exchange/csv/importapply.h"
#include "exchange/csv/importform.h"
#include "support/addresslimit.h"

#include <QFile>

#include <QDir>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class ImportFormTest : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        form_ = std::make_unique<ImportForm>(settings); // after the language file is in place
        form().setFieldStore(store.store());
        form().setApply([this](Codeplug&, ImportBuffers&, ListTexts&) { ++applied; });
    }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = tempPath(name);
        WriteTestFile(path, bytes);
        return path;
    }
    ImportOutcome importFiles() { return form().importFiles(cur(), questions, progress); }
    // The working codeplug the runs read (the apply stand-in only counts).
    static Codeplug& cur() {
        static const std::unique_ptr<Codeplug> working = std::make_unique<Codeplug>(defaults());
        return *working;
    }

    ImportForm& form() { return *form_; }

    std::unique_ptr<ImportForm> form_;
    RecordingStore store;
    ScriptedQuestions questions;
    CountingProgress progress;
    int applied = 0;
};

const QByteArray Ids = "\"K10100\",\"K10101\",\"K10103\"\r\n\"1\",\"100\",\"A\"\r\n";
const QByteArray Calls = "\"K30310\",\"K30311\",\"K30312\"\r\n\"1\",\"1\",\"a\"\r\n";

TEST_F(ImportFormTest, NoChosenFileImportsNothing) {
    form().setPath(ListKind::Zones, u"   "_s);
    const ImportOutcome o = importFiles();
    EXPECT_FALSE(o.applied);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(o.message, u"No file was chosen: nothing was imported."_s);
    EXPECT_FALSE(progress.started);
}

TEST_F(ImportFormTest, FilesAreAppliedOnlyWhenEveryOneWasRead) {
    form().setPath(ListKind::QuickCalls, write(u"calls.csv"_s, Calls));
    form().setPath(ListKind::RadioIds, write(u"ids.csv"_s, Ids));
    const ImportOutcome ok = importFiles();
    EXPECT_TRUE(ok.applied);
    EXPECT_TRUE(ok.complete);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(progress.stages, (std::vector<int>{250, 4})); // in kind order
    const QStringList lines = ok.message.split(u"\r\n"_s);
    EXPECT_EQ(lines.first(), u"Import Complete!"_s);
    EXPECT_TRUE(lines.contains(u"K29111: "_s + tempPath(u"ids.csv"_s) + u", rows read: 1"_s))
        << ok.message.toStdString();

    // The second of three files has a bad line: the third is not read, nothing is applied.
    form().setPath(ListKind::Zones,
                   write(u"zones.csv"_s, "\"K10200\",\"K20211\"\r\n\"1\",\"<bad>\"\r\n"));
    store.fields.clear();
    const ImportOutcome failed = importFiles();
    EXPECT_FALSE(failed.applied);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(progress.ended);
    EXPECT_TRUE(std::ranges::none_of(store.fields, [](const StoredField& f) {
        return f.kind == ListKind::QuickCalls;
    })); // the third file was not read
    EXPECT_TRUE(
        failed.message.startsWith(u"Nothing was imported: the codeplug is unchanged.\r\n"_s));
    EXPECT_TRUE(failed.message.contains(u"zones.csv, line 2: \"<bad>\" is no number"_s))
        << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains(u"Read before the failure:"_s));
}

// A channel the radio cannot tune stops the run at its line, like any refused cell: the
// message names the file, the line and the bands, and the codeplug is unchanged.
TEST_F(ImportFormTest, AChannelOutsideTheRadiosBandsIsRefusedAtItsLine) {
    ImportForm real(settings);
    const QString path = write(u"channels.csv"_s, "\"K10000\",\"K20001\",\"K20010\",\"K10002\"\r\n"
                                                  "\"1\",\"Near\",\"438.50000\",\"433.50000\"\r\n"
                                                  "\"2\",\"Far\",\"999.00000\",\"999.00000\"\r\n");
    real.setPath(ListKind::Channels, path);
    Codeplug cp = defaults();
    const ImportOutcome outcome = real.importFiles(cp, questions, progress);
    EXPECT_FALSE(outcome.applied);
    EXPECT_TRUE(outcome.message.contains(
        path + u", line 3: \"999.00000\" is outside the receive bands of the radio: "_s))
        << outcome.message.toStdString();
    EXPECT_TRUE(cp == defaults());
}

// The run imported part of what it was given: it does not say it is complete.
TEST_F(ImportFormTest, AFileWhoseHeaderIsNotAcceptedIsSkippedAndTheOthersApplied) {
    form().setPath(ListKind::QuickCalls, write(u"calls.csv"_s, Calls));
    form().setPath(ListKind::RadioIds,
                   write(u"ids.csv"_s, "\"K10100\",\"Bogus\"\r\n\"1\",\"x\"\r\n"));
    const ImportOutcome o = importFiles();
    EXPECT_TRUE(o.applied);
    EXPECT_FALSE(o.complete);
    EXPECT_EQ(applied, 1);
    const QStringList lines = o.message.split(u"\r\n"_s);
    EXPECT_EQ(lines.first(),
              u"Imported in part: the lists of the files skipped below were not imported."_s);
    const qsizetype skipped = lines.indexOf(u"Skipped:"_s);
    ASSERT_GE(skipped, 0) << o.message.toStdString();
    EXPECT_TRUE(lines.value(skipped + 1)
                    .startsWith(u"ImportFromFileError---1--"_s + tempPath(u"ids.csv"_s)));
    EXPECT_TRUE(o.message.contains(u"calls.csv, rows read: 1"_s));

    // The only file chosen is passed over: nothing is imported, and the message says so.
    form().setPath(ListKind::QuickCalls, {});
    const ImportOutcome none = importFiles();
    EXPECT_FALSE(none.applied);
    EXPECT_EQ(applied, 1);
    const QStringList noneLines = none.message.split(u"\r\n"_s);
    EXPECT_EQ(noneLines.first(), u"Nothing was imported: the codeplug is unchanged."_s);
    EXPECT_EQ(noneLines.value(1), u"Skipped:"_s) << none.message.toStdString();
    EXPECT_TRUE(noneLines.value(2).startsWith(u"ImportFromFileError---1--"_s));
}

// An import that runs out of memory on the way imports nothing and says so: the lists go into
// a copy, which the codeplug takes only whole. The next run goes on as usual.
TEST_F(ImportFormTest, AnImportThatRunsOutOfMemoryImportsNothingAndSaysSo) {
    form().setPath(ListKind::RadioIds, write(u"ids.csv"_s, Ids));
    form().setApply([](Codeplug& cp, ImportBuffers&, ListTexts&) {
        cp.SelfCodeData[0].Code = 4242; // half applied when the memory runs out
        throw std::bad_alloc();
    });
    const ImportOutcome o = importFiles();
    EXPECT_FALSE(o.applied);
    EXPECT_EQ(o.message, OutOfMemoryText(MemoryTask::Import));
    EXPECT_TRUE(progress.ended);
    EXPECT_FALSE(form().running());
    EXPECT_TRUE(cur() == defaults());

    form().setApply([this](Codeplug&, ImportBuffers&, ListTexts&) { ++applied; });
    EXPECT_TRUE(importFiles().applied);
    EXPECT_EQ(applied, 1);
}

// The same with the files read for real: the received contacts read from a file take a block
// of about 100 MB, which the memory lacks. Nothing is imported, and with the memory there the
// same run is.
TEST_F(ImportFormTest, AReadThatRunsOutOfMemoryImportsNothingAndSaysSo) {
    form().setApply(ApplyImportedLists);
    form().setPath(ListKind::RxContacts,
                   write(u"rx.csv"_s, exportBytes(populated(), int(ListKind::RxContacts))));
    const auto before = std::make_unique<Codeplug>(cur());
    const std::string found = InChildWithAddressBudget(48 << 20, [&]() -> std::string {
        const ImportOutcome o = importFiles();
        if (o.applied || o.message != OutOfMemoryText(MemoryTask::Import))
            return "shown: " + o.message.toStdString();
        if (!progress.ended || form().running()) return "the run did not end";
        if (!(cur() == *before)) return "the working codeplug changed";
        return {};
    });
    EXPECT_EQ(found, "");
    EXPECT_TRUE(importFiles().applied);
    cur() = *before;
}

TEST_F(ImportFormTest, ARefusedRowOffersTheConflictReport) {
    form().setPath(
        ListKind::Zones,
        write(u"zones.csv"_s, "\"K10200\",\"K20211\"\r\n\"1\",\"Z\"\r\n\"2\",\"Z\"\r\n"));
    // While the question is open, a second run is refused.
    ImportOutcome second;
    questions.onQuestion = [&] { second = importFiles(); };
    questions.answers = {false};
    const ImportOutcome o = importFiles();
    EXPECT_FALSE(o.applied);
    EXPECT_TRUE(o.offerConflicts);
    EXPECT_EQ(o.conflictLines.size(), 1);
    EXPECT_EQ(second.message, u"An import is already running."_s);
    EXPECT_FALSE(form().running());
}

TEST_F(ImportFormTest, ListSetsSayWhatFailed) {
    write(u"ids.csv"_s, Ids);
    const QString set = write(u"all.LST"_s, "2\r\n1,\"ids.csv\"\r\n12,\"missing.csv\"\r\n");
    const ImportOutcome o = form().importListSet(cur(), set, questions, progress);
    EXPECT_FALSE(o.applied);
    EXPECT_TRUE(o.message.contains(u"ImportFromFileListError"_s));
    EXPECT_TRUE(o.message.contains(u"missing.csv: the file cannot be opened"_s))
        << o.message.toStdString();
    EXPECT_TRUE(o.message.contains(u"ids.csv, rows read: 1"_s));

    // A file of the set whose header is not accepted refuses the whole set, naming the file
    // and the line.
    write(u"missing.csv"_s, "\r\n\"K30310\",\"Bogus\"\r\n");
    const ImportOutcome unread = form().importListSet(cur(), set, questions, progress);
    EXPECT_FALSE(unread.applied);
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(
        unread.message.startsWith(u"Nothing was imported: the codeplug is unchanged.\r\n"_s));
    EXPECT_TRUE(unread.message.contains(u"missing.csv: line 2: column 2 \"Bogus\""_s))
        << unread.message.toStdString();

    write(u"missing.csv"_s, Calls);
    const ImportOutcome ok = form().importListSet(cur(), set, questions, progress);
    EXPECT_TRUE(ok.applied);
    EXPECT_TRUE(ok.complete);
    EXPECT_EQ(applied, 1);
    // An entry of a kind this program does not know is passed over: the set is imported
    // without it, and says so.
    const QString newer = write(u"newer.LST"_s, "2\r\n1,\"ids.csv\"\r\n40,\"new.csv\"\r\n");
    const ImportOutcome part = form().importListSet(cur(), newer, questions, progress);
    EXPECT_TRUE(part.applied);
    EXPECT_FALSE(part.complete);
    EXPECT_TRUE(part.message.startsWith(u"Imported in part:"_s)) << part.message.toStdString();
    EXPECT_TRUE(part.message.contains(u"ImportFromFileError---40--"_s));
}

// A list set exported by another edition names its files in that edition's code page: the
// names are read in the coding that names the files beside the list file.
TEST_F(ImportFormTest, ListSetNamesAreReadInTheCodingThatNamesTheFiles) {
    useProgramTexts();
    struct Case {
        const char* what;
        QByteArray own;  // the program's code page
        QByteArray file; // the list file's
        QString name;
    };
    const Case cases[] = {
        {"Russian set in the Chinese edition", "CP936", "CP1251", u"Канал.CSV"_s},
        {"Chinese set in the Russian edition", "CP1251", "CP936", u"信道.CSV"_s},
        {"Traditional Chinese set in the Chinese edition", "CP936", "CP950", u"頻道.CSV"_s},
        {"UTF-8 set", "CP1252", "UTF-8", u"Ŝablono.CSV"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.codePage = c.own;
        ImportForm form(settings);
        form.setFieldStore(store.store());
        form.setApply([this](Codeplug&, ImportBuffers&, ListTexts&) { ++applied; });
        write(c.name, Ids);
        const QByteArray name =
            c.file == "UTF-8" ? c.name.toUtf8() : EncodeCodePage(c.name, c.file);
        const QString set = write(u"set.LST"_s, "1\r\n1,\"" + name + "\"\r\n");
        const ImportOutcome o = form.importListSet(cur(), set, questions, progress);
        EXPECT_TRUE(o.complete) << o.message.toStdString();
        QFile::remove(tempPath(c.name));
    }

    // No coding names the files: the message names the list file and the name, as the file
    // reads in the program's code page.
    settings.codePage = "CP1252";
    ImportForm form(settings);
    const QString set =
        write(u"set.LST"_s, "1\r\n1,\"" + EncodeCodePage(u"Gone ü.CSV"_s, "CP1252") + "\"\r\n");
    const ImportOutcome o = form.importListSet(cur(), set, questions, progress);
    EXPECT_FALSE(o.applied);
    EXPECT_TRUE(o.message.contains(u"The list file "_s + set + u" names no file beside it"_s))
        << o.message.toStdString();
    EXPECT_TRUE(o.message.contains(u"the first name is \"Gone ü.CSV\"."_s));
    EXPECT_FALSE(o.message.contains(u"ImportFromFile"_s));
}

// Members that the applied files leave without a record are reported like the lines skipped,
// and the import is then not complete.
TEST_F(ImportFormTest, MembersThatNameNoRecordAreReportedAsSkipped) {
    form().setApply([](Codeplug&, ImportBuffers& b, ListTexts&) {
        b.unresolved << u"zone Z: member \"Old\" names no channel"_s;
    });
    form().setPath(ListKind::RadioIds, write(u"ids.csv"_s, Ids));
    const ImportOutcome o = importFiles();
    EXPECT_TRUE(o.applied);
    EXPECT_FALSE(o.complete);
    const QStringList lines = o.message.split(u"\r\n"_s);
    EXPECT_NE(lines.first(), u"Import Complete!"_s);
    const qsizetype skipped = lines.indexOf(u"Skipped:"_s);
    ASSERT_GE(skipped, 0) << o.message.toStdString();
    EXPECT_EQ(lines.value(skipped + 1), u"zone Z: member \"Old\" names no channel"_s);
}

TEST_F(ImportFormTest, ContactRowsAlsoOfferDownloadedLists) {
    EXPECT_EQ(form().fileFilters(ListKind::RxContacts),
              (QStringList{u"K29125 (*.CSV)"_s, u"Down Contact List (*.cgi)"_s}));
    EXPECT_EQ(form().fileFilters(ListKind::Zones), QStringList{u"K29112 (*.CSV)"_s});
    EXPECT_EQ(form().listFilter(), u"K29104 (*.LST)"_s);
}

} // namespace
} // namespace hrx::test
