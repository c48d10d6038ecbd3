#include "csvfixture.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/outofmemory.h"
#include "exchange/csv/exportform.h"

#include "support/addresslimit.h"
#include "support/okcancelscript.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using ExportFormTest = CsvFixture;

TEST_F(ExportFormTest, NxdnRowsShowOnlyWithNxdn) {
    const auto has = [](const ExportForm& f, ListKind k) {
        return std::ranges::find(f.rows(), k) != f.rows().end();
    };
    ExportForm without(settings);
    EXPECT_EQ(without.rows().size(), 32u);
    EXPECT_FALSE(has(without, ListKind::NxdnContacts));
    EXPECT_EQ(without.rows()[6], ListKind::RxContacts);
    settings.nxdnEnabled = true;
    ExportForm with(settings);
    EXPECT_EQ(with.rows().size(), 38u);
    EXPECT_TRUE(has(with, ListKind::NxdnSettings));
}

// Before an export writes a text changed (a character the files' code page lacks), the user
// is told and may cancel; the look covers the kinds the export writes.
TEST_F(ExportFormTest, TextsTheCodePageCannotHoldAreNamedFirst) {
    useProgramTexts();
    settings.codePage = "CP1252";
    auto cp = std::make_unique<Codeplug>(defaults());
    cp->zones[0].Valid = 1;
    cp->zones[0].ZoneName.set(u"Зона"_s);
    ExportForm form(settings);
    OkCancelScript ask;
    form.setPath(ListKind::RadioIds, tempPath(u"ids.csv"_s));
    EXPECT_TRUE(form.mayExport(*cp, ask)); // the zones are not written
    EXPECT_TRUE(ask.asked.isEmpty());

    form.setPath(ListKind::Zones, tempPath(u"zones.csv"_s));
    for (const bool agree : {false, true}) {
        ask.answers = {agree};
        EXPECT_EQ(form.mayExport(*cp, ask), agree);
    }
    ask.answers = {false};
    EXPECT_FALSE(form.mayExportListSet(*cp, ask));
    ASSERT_EQ(ask.asked.size(), 3);
    EXPECT_EQ(ask.asked[0], ProgramText(8002).arg(1) + u'\n' +
                                ProgramText(8003).arg(u"K29112 1"_s, u"Зона"_s, u"????"_s) +
                                u"\n\n"_s + ProgramText(8006));
    EXPECT_TRUE(ask.asked[0].startsWith(u"The export cannot write every text"_s));
}

TEST_F(ExportFormTest, CompletionOnlyWhenEveryFileWasWritten) {
    ExportForm form(settings);
    form.setPath(ListKind::RadioIds, tempPath(u"ids.csv"_s));
    EXPECT_EQ(form.exportFiles(defaults()).message, u"Export Complete!"_s);

    const QString bad = tempPath(u"missing/zones.csv"_s);
    form.setPath(ListKind::Zones, bad);
    const ExportOutcome failed = form.exportFiles(defaults());
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message,
              u"ExportToFileError---2--"_s + bad + u": No such file or directory"_s);
    EXPECT_TRUE(QFile::exists(tempPath(u"ids.csv"_s)));

    const QString noFolder = tempPath(u"missing/all.LST"_s);
    const ExportOutcome noList = form.exportListSet(defaults(), noFolder);
    EXPECT_FALSE(noList.ok);
    EXPECT_EQ(noList.message,
              u"ExportToFileListError--"_s + noFolder + u": No such file or directory"_s);
    EXPECT_TRUE(form.exportListSet(defaults(), tempPath(u"all.LST"_s)).ok);
}

// An export that runs out of memory says so, for the files and for the list set alike; the
// files it had not finished are not there, and the next export goes on as usual. An export
// streams its lines through a buffer of about a megabyte, which the memory lacks: where the
// sanitizer serves the allocations, only a list's block can fail, which an export takes none
// of.
TEST_F(ExportFormTest, AnExportWithoutMemorySaysSoAndWritesNothingUnfinished) {
    if (AddressSanitized) GTEST_SKIP() << "the sanitizer ends the process instead";
    ExportForm form(settings);
    form.setPath(ListKind::RxContacts, tempPath(u"rx.csv"_s));
    const auto cp = std::make_unique<Codeplug>(defaults());
    // The language file is read before, as the running program has it.
    const QString shortOfMemory = OutOfMemoryText(MemoryTask::Export);
    const std::string found = InChildWithAddressBudget(256 << 10, [&]() -> std::string {
        for (const bool listSet : {false, true}) {
            const ExportOutcome o =
                listSet ? form.exportListSet(*cp, tempPath(u"all.LST"_s)) : form.exportFiles(*cp);
            if (o.ok || o.message != shortOfMemory) return "shown: " + o.message.toStdString();
        }
        if (QFile::exists(tempPath(u"rx.csv"_s)) || QFile::exists(tempPath(u"all.LST"_s)))
            return "an unfinished file was written";
        return {};
    });
    EXPECT_EQ(found, "");
    EXPECT_EQ(form.exportFiles(*cp).message, u"Export Complete!"_s);
}

TEST_F(ExportFormTest, SecretsNoteNamesTheListsHoldingThem) {
    const QString note = ExportForm(settings).secretsNote();
    for (const char* key : {"291101", "291103", "291117"})
        EXPECT_TRUE(note.contains(u"K"_s + QLatin1StringView(key))) << key;
    EXPECT_TRUE(note.contains(u"in clear"_s));
}

} // namespace
} // namespace hrx::test
