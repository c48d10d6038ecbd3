// The dialog's controller: its texts, the key boxes that start unticked, and the messages
// of an export in the order the dialog shows them.

#include "appdatafixture.h"

#include "appdataform.h"

#include "core/services/language.h"
#include "core/services/outofmemory.h"
#include "support/addresslimit.h"
#include "support/okcancelscript.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using appdata::AppDataForm;

class Form : public AppDataFixture {
protected:
    void SetUp() override {
        AppDataFixture::SetUp();
        // The shipped English texts.
        WriteTestFile(
            QDir(qEnvironmentVariable("HRX_DATA_DIR")).filePath(u"language/english.ini"_s),
            ReadTestFile(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
    }
    appdata::ExportProgress quiet_;
};

TEST_F(Form, TextsAndBoxes) {
    const AppDataForm form;
    EXPECT_EQ(form.windowTitle(), u"App Data"_s);
    EXPECT_EQ(form.exportCaption(), u"Export"_s);
    EXPECT_EQ(form.fileFilter(), u"List Set File (*.LSTJ)"_s);
    EXPECT_FALSE(form.question().isEmpty());
    EXPECT_TRUE(form.clearTextNote().contains(u"clear text"_s));
    EXPECT_EQ(form.keyFrameCaption(), u"Option Encryption Export "_s);
    const appdata::KeyBoxes& b = form.boxes();
    EXPECT_FALSE(b.arc4 || b.aes || b.common || b.nxdn);
}

TEST_F(Form, ExportShowsOneMessageOnSuccess) {
    AppDataForm form;
    const AppDataForm::Result r = form.runExport(defaults(), 0, path(u"set.LSTJ"_s), quiet_);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.texts(), QStringList{u"Export Complete!"_s});
    EXPECT_FALSE(form.running());
    EXPECT_EQ(QString::fromLatin1(file(u"set.LSTJ"_s)).count(u"\r\n"_s), 91);
}

// Before the export writes a text changed (a character the system's code page lacks), the
// user is told and may cancel.
TEST_F(Form, TextsTheCodePageCannotHoldAreNamedFirst) {
    SetSystemCodePage("CP1252");
    auto cp = std::make_unique<Codeplug>(defaults());
    const AppDataForm form;
    test::OkCancelScript ask;
    EXPECT_TRUE(form.mayExport(*cp, ask));
    EXPECT_TRUE(ask.asked.isEmpty());
    cp->ChannelData[0].Valid = 1;
    cp->ChannelData[0].Name.set(u"信道"_s);
    for (const bool agree : {false, true}) {
        ask.answers = {agree};
        EXPECT_EQ(form.mayExport(*cp, ask), agree);
    }
    SetSystemCodePage({});
    ASSERT_EQ(ask.asked.size(), 2);
    EXPECT_TRUE(ask.asked[0].contains(u"Channel 1: \"信道\" becomes \"??\""_s))
        << ask.asked[0].toStdString();
}

TEST_F(Form, AFailedExportShowsOnlyWhatFailed) {
    AppDataForm form;
    const AppDataForm::Result r =
        form.runExport(defaults(), 0, path(u"missing/set.LSTJ"_s), quiet_);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_TRUE(r.notices[0].text.startsWith(u"export data error"_s));
    EXPECT_EQ(r.notices[0].icon, appdata::Notice::Icon::Warning);
}

TEST_F(Form, ACancelledSaveDialogDoesNothing) {
    AppDataForm form;
    const AppDataForm::Result r = form.runExport(defaults(), 0, QString(), quiet_);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.notices.empty());
}

// A click on the export command while one runs (the window processes its events) is refused.
TEST_F(Form, ASecondExportWhileOneRunsIsRefused) {
    struct Reentrant : appdata::ExportProgress {
        AppDataForm* form = nullptr;
        const Codeplug* cp = nullptr;
        QString path;
        int refused = 0;
        void processEvents(int) override {
            if (form->runExport(*cp, 0, path, *this).notices.empty()) ++refused;
        }
    } progress;
    AppDataForm form;
    progress.form = &form;
    progress.cp = &defaults();
    progress.path = path(u"other.LSTJ"_s);
    EXPECT_TRUE(form.runExport(defaults(), 0, path(u"set.LSTJ"_s), progress).ok);
    EXPECT_GT(progress.refused, 0);
    EXPECT_FALSE(QFile::exists(path(u"other.LSTJ"_s)));
}

// "Import Complete!" (without icon) when the whole set was read, after a box for every record
// the JSON reader did not take; a failure shows only what failed and hands nothing over.
TEST_F(Form, ImportReportsBadLinesThenCompletes) {
    ASSERT_TRUE(exportTo(populated(), AllBoxes()).ok);
    AppDataForm form;
    EXPECT_EQ(form.importQuestion(),
              u"Import the app data? The records the files hold replace those of the codeplug."_s);
    using appdata::Notice;
    const Notice complete{u"Import Complete!"_s, {}, Notice::Icon::None};
    AppDataForm::Result r = form.runImport(defaults(), path(u"set.LSTJ"_s), quiet_);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.notices, std::vector<Notice>{complete});
    ASSERT_NE(r.imported, nullptr);
    EXPECT_EQ(r.imported->ChannelData[2].RX_Fre, 146.0);

    WriteTestFile(path(u"ChannelDadas.json"_s), "[\r\nno record\r\n,\r\n{\"ID\":\"1\"}\r\n]\r\n");
    WriteTestFile(path(u"zones.json"_s), "[\r\n{\"ID\":\"1\"\r\n]\r\n");
    r = form.runImport(defaults(), path(u"set.LSTJ"_s), quiet_);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.notices.size(), 3u);
    EXPECT_EQ(
        r.notices[0],
        (Notice{u"An error occurred parsing ChannelDadas.json, line 2"_s, {}, Notice::Icon::None}));
    EXPECT_EQ(r.notices[1].title, u"Parsing Error(s) "_s);
    EXPECT_EQ(r.notices[1].icon, Notice::Icon::Information);
    EXPECT_TRUE(r.notices[1].text.startsWith(u"zones.json, line 2:\r\n"_s))
        << r.notices[1].text.toStdString();
    EXPECT_EQ(r.notices[2], complete);

    QFile::remove(path(u"zones.json"_s));
    r = form.runImport(defaults(), path(u"set.LSTJ"_s), quiet_);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.imported, nullptr);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_TRUE(r.notices[0].text.startsWith(u"import data error\nzones.json:"_s))
        << r.notices[0].text.toStdString();
    EXPECT_FALSE(form.running());
    EXPECT_TRUE(form.runImport(defaults(), QString(), quiet_).notices.empty());
}

// An export that runs out of memory says so, as its one message, and leaves no list set; the
// form takes the next run. Where the sanitizer serves the allocations, only a list's block
// can fail, which an export takes none of.
TEST_F(Form, AnExportWithoutMemorySaysSoAndWritesNoListSet) {
    if (AddressSanitized) GTEST_SKIP() << "the sanitizer ends the process instead";
    const auto cp = std::make_unique<Codeplug>(populated());
    AppDataForm form;
    // The language file is read before, as the running program has it.
    const QString shortOfMemory = OutOfMemoryText(MemoryTask::Export);
    const std::string found = InChildWithAddressBudget(256 << 10, [&]() -> std::string {
        const AppDataForm::Result r = form.runExport(*cp, 0, path(u"set.LSTJ"_s), quiet_);
        if (r.ok) return "the export went through";
        if (r.texts() != QStringList{shortOfMemory})
            return "shown: " + r.texts().join(u" | "_s).toStdString();
        if (QFileInfo::exists(path(u"set.LSTJ"_s))) return "a list set was written";
        if (form.running()) return "the form holds the run";
        return {};
    });
    EXPECT_EQ(found, "");
    EXPECT_TRUE(form.runExport(*cp, 0, path(u"set.LSTJ"_s), quiet_).ok);
}

// An import that runs out of memory says so and hands nothing over; the form takes the next
// run. The working codeplug's received contacts, a block of about 100 MB, are what the copy it
// imports into finds no memory for.
TEST_F(Form, AnImportWithoutMemorySaysSoAndHandsNothingOver) {
    ASSERT_TRUE(exportTo(populated(), AllBoxes()).ok);
    auto working = std::make_unique<Codeplug>(defaults());
    working->RxContacts[0].Valid = 1;
    AppDataForm form;
    const std::string found = InChildWithAddressBudget(48 << 20, [&]() -> std::string {
        const AppDataForm::Result r = form.runImport(*working, path(u"set.LSTJ"_s), quiet_);
        using appdata::Notice;
        if (r.ok || r.imported) return "the import handed a codeplug over";
        if (r.notices !=
            std::vector<Notice>{{OutOfMemoryText(MemoryTask::Import), {}, Notice::Icon::Warning}})
            return "shown: " + r.texts().join(u" | "_s).toStdString();
        if (form.running()) return "the form holds the run";
        return {};
    });
    EXPECT_EQ(found, "");
}

} // namespace
} // namespace hrx::test
