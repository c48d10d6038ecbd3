// The file commands through real files in a temp folder: Save and Save As with the name and
// "LastFile" rules, Open by file name, New and Initialize, and the unsaved-changes questions
// answered Yes, No and Cancel.

#include "commandsfixture.h"

#include "support/addresslimit.h"
#include "support/stubsibling.h"

#include "core/services/mysetup.h"
#include "core/services/outofmemory.h"
#include "files/changes.h"
#include "files/container.h"
#include "shell/categorytree.h"
#include "shell/filefolders.h"
#include "shell/programinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class FileCommandsTest : public CommandsFixture {
protected:
    FileCommands files{cur(), pre(), ask, hooks};

    // The working codeplug saved as `name` (a named, unchanged codeplug afterwards).
    QString SavedAs(const QString& name, const QString& channel) {
        Change(channel);
        const QString file = path(name);
        EXPECT_TRUE(SaveFileData(file, cur(), pre(), FilePackOptions()));
        NameSavedFile(file);
        reports.clear();
        return file;
    }
    static QByteArray Bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString SaveQuestion() const { return u"YNC:"_s + ReadLanguageFileText("MSG", 9001).trimmed(); }
};

TEST_F(FileCommandsTest, FirstSaveOfAnUntitledCodeplugAsksForANameThenConfirmsByName) {
    ASSERT_TRUE(Program().FileUntitled);
    Change(u"First"_s);
    const QString file = path(u"Radio.rdt"_s);
    ask.files = {file};
    EXPECT_TRUE(files.Save());
    // Save As, starting at the current name, and no confirmation.
    EXPECT_EQ(ask.asked, QStringList{u"SAVE:new.rdt"_s});
    EXPECT_EQ(ask.lastFilters, QStringList{T(99116) + u" (*.rdt)"_s});
    EXPECT_EQ(reports, QStringList{u"File saved."_s});
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Program().CurrentFile, file);
    EXPECT_FALSE(Program().FileUntitled);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
    EXPECT_EQ(Shell().LastFile, file);
    EXPECT_EQ(ReadMySetupKey(u"LastFile"_s), file);
    // The caption names the new file and keeps its version text.
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions[0], MainCaption(true));
    EXPECT_TRUE(captions[0].contains(u":"_s + file + u"] "_s)) << captions[0].toStdString();

    // Now named: the confirmation quotes the bare name, the text follows without a blank.
    Change(u"Second"_s);
    const QByteArray before = Bytes(file);
    const QString confirm = u"OK:\"Radio.rdt\""_s + T(99114);
    ask.asked.clear();
    ask.okCancel = {false};
    EXPECT_FALSE(files.Save());
    EXPECT_EQ(ask.asked, QStringList{confirm});
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(IsDataChanged(cur(), pre()));

    ask.asked.clear();
    ask.okCancel = {true};
    EXPECT_TRUE(files.Save());
    EXPECT_EQ(ask.asked, QStringList{confirm});
    EXPECT_NE(Bytes(file), before);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
}

// A received-contact database larger than the file's packed block (records of full-width
// texts take 88 bytes: 190,650 fit) is saved without the records that do not fit when the
// user agrees, and not at all when the user cancels; no block the format cannot state.
TEST_F(FileCommandsTest, ADatabaseTooLargeForTheFileIsSavedWithoutTheRestOrNotAtAll) {
    for (int i = 0; i < RxContactCount; ++i) {
        Contacts& c = cur().RxContacts[i];
        c.Valid = 1;
        c.ID = i + 1;
        c.Code = 1000000 + i;
        c.Name.set(u"N"_s.repeated(16));
        c.City.set(u"C"_s.repeated(15));
        c.CallSign.set(u"S"_s.repeated(8));
        c.Prov.set(u"P"_s.repeated(16));
        c.Country.set(u"O"_s.repeated(16));
        c.Remarks.set(u"R"_s.repeated(16));
    }
    const int fit = (0xFFFFFF - 1) / 88;
    const QString file = path(u"Big.rdt"_s);
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        ask.asked.clear();
        ask.files = {file};
        ask.okCancel = {agree};
        EXPECT_EQ(files.SaveAs(), agree);
        ASSERT_EQ(ask.asked.size(), 2);
        EXPECT_TRUE(
            ask.asked[1].contains(u"%1 records, No. %2 to No. %3"_s.arg(RxContactCount - fit)
                                      .arg(fit + 1)
                                      .arg(RxContactCount)))
            << ask.asked[1].toStdString();
        EXPECT_EQ(QFileInfo::exists(file), agree);
    }
    const OpenedFile opened = ReadCodeplugFile(Bytes(file), "CP1252", Program());
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    EXPECT_EQ(opened.image->RxContacts[fit - 1].Code, 1000000 + fit - 1);
    EXPECT_EQ(opened.image->RxContacts[fit].Valid, 0);
    // The working copy keeps every record, so it still differs from the file.
    EXPECT_EQ(cur().RxContacts[RxContactCount - 1].Valid, 1);
    EXPECT_TRUE(IsDataChanged(cur(), pre()));
}

// A text the file's code page cannot hold whole is named before the save, which writes only
// when the user goes on: a contact read from the radio in the Chinese edition, its Cyrillic
// letters two bytes each in a field of 16 bytes.
TEST_F(FileCommandsTest, ASaveThatWouldCutTextsSaysWhichAndMayBeCancelled) {
    SetSystemCodePage("CP936");
    Contacts& contact = cur().Contacts[0];
    contact.Valid = 1;
    contact.Name.set(u"Друг Иван Петров"_s);
    const QString file = path(u"Cut.rdt"_s);
    const QString question =
        u"OK:"_s + ProgramText(8001).arg(1) + u'\n' +
        ProgramText(8003).arg(T(29115) + u" 1"_s, u"Друг Иван Петров"_s, u"Друг Ива"_s) +
        u"\n\n"_s + ProgramText(8005);
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        ask.asked.clear();
        ask.files = {file};
        ask.okCancel = {agree};
        EXPECT_EQ(files.SaveAs(), agree);
        EXPECT_EQ(ask.asked, (QStringList{u"SAVE:new.rdt"_s, question}));
        EXPECT_EQ(QFileInfo::exists(file), agree);
    }
    const OpenedFile opened = ReadCodeplugFile(Bytes(file), "CP936", Program());
    SetSystemCodePage({});
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    EXPECT_EQ(opened.image->Contacts[0].Name.text(), u"Друг Ива"_s);
    // A codeplug whose texts all fit saves without the question.
    ask.asked.clear();
    contact.Name.set(u"Friend"_s);
    ask.okCancel = {true};
    EXPECT_TRUE(files.Save());
    EXPECT_EQ(ask.asked.size(), 1); // the confirmation by name alone
}

TEST_F(FileCommandsTest, SaveAsThatIsCancelledOrFailsChangesNothing) {
    const QString kept = SavedAs(u"kept.rdt"_s, u"Kept"_s);
    Shell().LastFile = kept;
    Change(u"Unsaved"_s);
    struct Case {
        const char* what;
        QString chosen;
        QStringList reports;
    };
    const Case cases[] = {
        {"dialog cancelled", QString(), {}},
        {"folder missing",
         path(u"no/such/folder/x.rdt"_s),
         {ProgramText(1030) + u"\r\n"_s + path(u"no/such/folder/x.rdt"_s) +
          u": No such file or directory"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        ask.files = {c.chosen};
        EXPECT_FALSE(files.SaveAs());
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(Program().CurrentFile, kept);
        EXPECT_EQ(Shell().LastFile, kept);
        EXPECT_TRUE(ReadMySetupKey(u"LastFile"_s).isEmpty()) << "LastFile written";
        EXPECT_TRUE(IsDataChanged(cur(), pre()));
    }
    EXPECT_TRUE(captions.isEmpty());
}

TEST_F(FileCommandsTest, OpenTakesTheFileAndNamesItByItsExtension) {
    const QString own = SavedAs(u"Radio.rdt"_s, u"From file"_s);
    const QByteArray bytes = Bytes(own);
    const auto copy = [&](const QString& name) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return path(name);
    };
    struct Case {
        QString file;
        QString currentFile;
        bool untitled;
        bool lastFile;
    };
    const Case cases[] = {
        {own, own, false, true},
        // Extensions in any case are own files.
        {copy(u"Upper.RDT"_s), path(u"Upper.RDT"_s), false, true},
        // Any other name is an import: untitled as after a read, LastFile kept.
        {copy(u"Other.dcf"_s), u"new.rdt"_s, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        InitAllData(cur(), pre());
        Program().CurrentFile = u"before.rdt"_s;
        Shell().LastFile = u"earlier.rdt"_s;
        reports.clear();
        reloads = 0;
        ask.asked.clear();
        ask.files = {c.file};
        const QString start = files.dialogFileName();
        files.Open();
        EXPECT_EQ(ask.asked, QStringList{u"OPEN:"_s + start});
        EXPECT_EQ(ask.lastFilters,
                  (QStringList{T(99116) + u" (*.rdt)"_s, T(99121) + u" (*.dcf)"_s}));
        EXPECT_EQ(reports, QStringList{u"Load File OK"_s});
        EXPECT_EQ(cur().ChannelData[0].Name.text(), u"From file"_s);
        EXPECT_FALSE(IsDataChanged(cur(), pre()));
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(Program().CurrentFile, c.currentFile);
        EXPECT_EQ(Program().FileUntitled, c.untitled);
        EXPECT_EQ(HasUnsavedWork(cur(), pre()), c.untitled) << "an import is kept by a save only";
        EXPECT_EQ(Shell().LastFile, c.lastFile ? c.file : u"earlier.rdt"_s);
        EXPECT_EQ(ReadMySetupKey(u"LastFile"_s).isEmpty(), !c.lastFile);
        QFile(MySetupPath()).remove();
    }
    // The dialog starts with the name it last held; the import before asks to be kept.
    ask.asked.clear();
    ask.yesNoCancel = {Answer::No};
    ask.files = {QString()};
    files.Open();
    EXPECT_EQ(ask.asked, (QStringList{u"YNC:"_s + T(99115), u"OPEN:"_s + path(u"Other.dcf"_s)}));
}

// Another model's file, one named ".rdt" too, becomes a codeplug without a file of its own:
// named as after a read, unsaved until it is saved, and the first save asks for a name, so
// that neither the file it came from nor the file open before is written over.
TEST_F(FileCommandsTest, AnImportHasNoFileOfItsOwnUntilItIsSavedUnderAName) {
    const QString mine = SavedAs(u"Mine.rdt"_s, u"Mine"_s);
    ASSERT_TRUE(WriteMySetupKey(u"LastFile"_s, mine));
    const QByteArray mineBytes = Bytes(mine);
    const test::StubSiblingFamily family;
    const QString club = path(u"Club.rdt"_s);
    {
        QFile f(club);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::StubSiblingFile());
    }
    ask.files = {club};
    files.Open();
    EXPECT_EQ(reports, QStringList{u"Load File OK"_s});
    EXPECT_EQ(cur().ChannelData[0].Name.text(), u"Imported"_s);
    EXPECT_EQ(Program().CurrentFile, u"new.rdt"_s);
    EXPECT_TRUE(MainCaption(false).contains(u":new.rdt]"_s)) << MainCaption(false).toStdString();
    EXPECT_TRUE(Program().FileUntitled);
    EXPECT_TRUE(HasUnsavedWork(cur(), pre()));
    EXPECT_EQ(ReadMySetupKey(u"LastFile"_s), mine) << "the next start reopens the own file";

    // The close question asks to keep it; Save asks for a name instead of confirming one.
    ask.asked.clear();
    ask.yesNoCancel = {Answer::Cancel};
    EXPECT_FALSE(files.QueryClose());
    const QString named = path(u"Club converted.rdt"_s);
    ask.files = {named};
    EXPECT_TRUE(files.Save());
    EXPECT_EQ(ask.asked, (QStringList{SaveQuestion(), u"SAVE:new.rdt"_s}));
    EXPECT_EQ(Bytes(club), test::StubSiblingFile());
    EXPECT_EQ(Bytes(mine), mineBytes);
    EXPECT_EQ(Program().CurrentFile, named);
    EXPECT_FALSE(Program().FileUntitled);
    EXPECT_FALSE(HasUnsavedWork(cur(), pre()));
    EXPECT_EQ(ReadMySetupKey(u"LastFile"_s), named);
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadLeavesCodeplugAndNamesAsTheyWere) {
    for (const QString& name : {u"broken.rdt"_s, u"broken.dcf"_s}) {
        SCOPED_TRACE(name.toStdString());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("V1321 not a codeplug");
        f.close();
        InitAllData(cur(), pre());
        Program().CurrentFile = u"open.rdt"_s;
        Program().FileUntitled = false;
        Change(u"Unsaved"_s);
        reports.clear();
        reloads = 0;
        ask.yesNoCancel = {Answer::No};
        ask.files = {path(name)};
        files.Open();
        EXPECT_EQ(reports.size(), 1);
        EXPECT_EQ(Program().CurrentFile, u"open.rdt"_s);
        EXPECT_FALSE(Program().FileUntitled);
        EXPECT_TRUE(Shell().LastFile.isEmpty());
        EXPECT_EQ(cur().ChannelData[0].Name.text(), u"Unsaved"_s);
        EXPECT_EQ(reloads, 0);
    }
}

// A save or an open that runs out of memory says so, and the user has all there was: the file,
// the codeplug, its name. The program goes on, and the save goes through once there is room.
// The received contacts' block (about 100 MB) is what the memory lacks: the working copy holds
// one and the file image none, or the file read holds one and neither copy does.
TEST_F(FileCommandsTest, ASaveOrOpenWithoutMemorySaysSoAndChangesNothing) {
    const auto fresh = [] {
        cur() = std::move(*std::make_unique<Codeplug>());
        pre() = std::move(*std::make_unique<Codeplug>());
        InitAllData(cur(), pre());
    };
    fresh();
    // The file the codeplug was opened from, as far as the save can tell.
    const QString kept = path(u"kept.rdt"_s);
    const QByteArray keptBytes = "earlier content";
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(keptBytes) == keptBytes.size());
    f.close();
    NameSavedFile(kept);
    Change(u"Unsaved"_s);
    cur().RxContacts[3].Valid = 1;
    const std::string saving = InChildWithAddressBudget(64 << 20, [&]() -> std::string {
        ask.okCancel = {true};
        if (files.Save()) return "the save found the memory";
        if (reports != QStringList{OutOfMemoryText(MemoryTask::SaveFile)})
            return "reported: " + reports.join(u" | "_s).toStdString();
        if (Bytes(kept) != keptBytes) return "the file changed";
        if (cur().ChannelData[0].Name.text() != u"Unsaved"_s || cur().RxContacts[3].Valid != 1)
            return "the working copy changed";
        if (Program().CurrentFile != kept || !HasUnsavedWork(cur(), pre()))
            return "the codeplug is no longer the unsaved one of that file";
        LimitAddressSpace(RLIM_INFINITY);
        reports.clear();
        ask.okCancel = {true};
        if (!files.Save() || reports != QStringList{u"File saved."_s})
            return "the save after it failed";
        return {};
    });
    EXPECT_EQ(saving, "");

    const QString large = path(u"large.rdt"_s);
    ask.files = {large};
    ASSERT_TRUE(files.SaveAs());
    fresh();
    NameNewFile();
    Change(u"Before"_s);
    reports.clear();
    const std::string opening = InChildWithAddressBudget(150 << 20, [&]() -> std::string {
        ask.yesNoCancel = {Answer::No};
        ask.files = {large};
        files.Open();
        if (reports != QStringList{OutOfMemoryText(MemoryTask::OpenFile)})
            return "reported: " + reports.join(u" | "_s).toStdString();
        if (cur().ChannelData[0].Name.text() != u"Before"_s ||
            cur().RxContacts.touchedRecords() != 0 || pre().RxContacts.touchedRecords() != 0)
            return "the codeplug changed";
        if (Program().CurrentFile != u"new.rdt"_s || reloads != 0) return "the name changed";
        return {};
    });
    EXPECT_EQ(opening, "");
}

// An export to another model's file or an import of one that runs out of memory says so, and
// nothing changes: the codeplug, its name, the files. The program goes on: with the memory
// there, both go through. The received contacts' block (about 100 MB) is what the memory
// lacks: the export reads the working copy's, which has none, and the import starts from a
// copy of the working codeplug, which holds one.
TEST_F(FileCommandsTest, ASiblingExportOrImportWithoutMemorySaysSoAndChangesNothing) {
    cur() = std::move(*std::make_unique<Codeplug>()); // no block the tests before took
    pre() = std::move(*std::make_unique<Codeplug>());
    InitAllData(cur(), pre());
    NameNewFile();
    const test::StubSiblingFamily family;
    const QString club = path(u"Club.rdt"_s);
    {
        QFile f(club);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::StubSiblingFile());
    }
    const QString exported = path(u"Sibling.dcf"_s);
    Change(u"Unsaved"_s);
    const auto unchanged = [&]() -> std::string {
        if (cur().ChannelData[0].Name.text() != u"Unsaved"_s) return "the working copy changed";
        if (Program().CurrentFile != u"new.rdt"_s || !HasUnsavedWork(cur(), pre()) || reloads != 0)
            return "the codeplug is no longer the unsaved one";
        return {};
    };
    reports.clear();
    const std::string exporting = InChildWithAddressBudget(48 << 20, [&]() -> std::string {
        ask.files = {exported};
        files.Export();
        if (reports != QStringList{OutOfMemoryText(MemoryTask::Export)})
            return "reported: " + reports.join(u" | "_s).toStdString();
        if (QFileInfo::exists(exported)) return "a file was written";
        return unchanged();
    });
    EXPECT_EQ(exporting, "");

    cur().RxContacts[3].Valid = 1;
    const std::string importing = InChildWithAddressBudget(48 << 20, [&]() -> std::string {
        ask.yesNoCancel = {Answer::No};
        ask.files = {club};
        files.Open();
        if (reports != QStringList{OutOfMemoryText(MemoryTask::OpenFile)})
            return "reported: " + reports.join(u" | "_s).toStdString();
        if (cur().RxContacts[3].Valid != 1) return "the working copy changed";
        return unchanged();
    });
    EXPECT_EQ(importing, "");

    ask.files = {exported};
    files.Export();
    EXPECT_EQ(reports, QStringList{u"Export File OK"_s});
    ask.yesNoCancel = {Answer::No};
    ask.files = {club};
    files.Open();
    EXPECT_EQ(reports, (QStringList{u"Export File OK"_s, u"Load File OK"_s}));
    EXPECT_EQ(cur().ChannelData[0].Name.text(), u"Imported"_s);
}

// Before Open: Cancel stops, No opens without saving, Yes opens only after the save wrote
// the file.
TEST_F(FileCommandsTest, UnsavedChangesBeforeOpen) {
    const QString other = SavedAs(u"Other.rdt"_s, u"Other file"_s);
    const QString mine = SavedAs(u"Mine.rdt"_s, u"Mine"_s);
    const QString question = u"YNC:"_s + T(99115);
    struct Case {
        const char* what;
        Answer answer;
        std::deque<bool> confirmSave;
        bool opened;
        bool saved;
    };
    const Case cases[] = {
        {"cancel", Answer::Cancel, {}, false, false},
        {"no", Answer::No, {}, true, false},
        {"yes", Answer::Yes, {true}, true, true},
        {"yes, but the save is cancelled", Answer::Yes, {false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitAllData(cur(), pre());
        SavedAs(u"Mine.rdt"_s, u"Mine"_s); // a clean "Mine.rdt", open
        Change(u"Edited"_s);
        ask.asked.clear();
        ask.yesNoCancel = {c.answer};
        ask.okCancel = c.confirmSave;
        if (c.opened) ask.files = {other};
        files.Open();
        EXPECT_TRUE(ask.allAnswered());
        EXPECT_EQ(ask.asked.value(0), question);
        EXPECT_EQ(ask.asked.size(), 1 + int(c.confirmSave.size()) + (c.opened ? 1 : 0));
        EXPECT_EQ(Program().CurrentFile, c.opened ? other : mine);
        EXPECT_EQ(cur().ChannelData[0].Name.text(), c.opened ? u"Other file"_s : u"Edited"_s);
        // What Mine.rdt holds now.
        const OpenedFile back = ReadCodeplugFile(Bytes(mine), "CP1252", Program());
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.image->ChannelData[0].Name.text(), c.saved ? u"Edited"_s : u"Mine"_s);
        reports.clear();
    }
}

TEST_F(FileCommandsTest, NewAndInitializeWithTheSaveQuestion) {
    const QString mine = SavedAs(u"Mine.rdt"_s, u"Mine"_s);
    const QString confirmNew = u"OK:"_s + T(99112);
    struct Case {
        const char* what;
        bool initialize;
        std::optional<Answer> save; // the save question, when asked
        std::deque<bool> ok;        // the save's confirmation, then the New confirmation
        QStringList asked;
        bool built;
        bool changedAfter;
    };
    const QString save = SaveQuestion();
    const QString confirmSave = u"OK:\"Mine.rdt\""_s + T(99114);
    const Case cases[] = {
        {"unchanged", false, std::nullopt, {true}, {confirmNew}, true, false},
        {"unchanged, confirmation cancelled",
         false,
         std::nullopt,
         {false},
         {confirmNew},
         false,
         false},
        {"cancel stops", false, Answer::Cancel, {}, {save}, false, true},
        {"no", false, Answer::No, {true}, {save, confirmNew}, true, false},
        {"yes saves first",
         false,
         Answer::Yes,
         {true, true},
         {save, confirmSave, confirmNew},
         true,
         false},
        {"yes, save cancelled", false, Answer::Yes, {false}, {save, confirmSave}, false, true},
        {"initialize asks no confirmation", true, Answer::No, {}, {save}, true, false},
        {"initialize, cancel stops", true, Answer::Cancel, {}, {save}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitAllData(cur(), pre());
        ASSERT_TRUE(SaveFileData(mine, cur(), pre(), FilePackOptions()));
        NameSavedFile(mine);
        if (c.save) Change(u"Edited"_s);
        reports.clear();
        reloads = 0;
        ask.asked.clear();
        if (c.save) ask.yesNoCancel = {*c.save};
        ask.okCancel = c.ok;
        if (c.initialize)
            files.Initialize();
        else
            files.New();
        EXPECT_TRUE(ask.allAnswered());
        EXPECT_EQ(ask.asked, c.asked);
        EXPECT_EQ(reloads, c.built ? 1 : 0);
        EXPECT_EQ(Program().CurrentFile, c.built ? u"new.rdt"_s : mine);
        EXPECT_EQ(Program().FileUntitled, c.built);
        EXPECT_EQ(cur().ChannelData[0].Name.text() == u"Edited"_s, c.save && !c.built);
        EXPECT_EQ(IsDataChanged(cur(), pre()), c.changedAfter);
    }
}

TEST_F(FileCommandsTest, CloseQuestion) {
    const QString mine = SavedAs(u"Mine.rdt"_s, u"Mine"_s);
    EXPECT_TRUE(files.QueryClose()) << "no changes, no question";
    EXPECT_TRUE(ask.asked.isEmpty());
    struct Case {
        const char* what;
        QString file; // the named file, or empty for an untitled codeplug
        Answer answer;
        std::deque<bool> ok;
        std::deque<QString> chosen;
        bool closes;
        bool saved;
    };
    const Case cases[] = {
        {"cancel keeps the window", mine, Answer::Cancel, {}, {}, false, false},
        {"no closes unsaved", mine, Answer::No, {}, {}, true, false},
        {"yes saves and closes", mine, Answer::Yes, {true}, {}, true, true},
        {"yes, save not confirmed", mine, Answer::Yes, {false}, {}, false, false},
        {"untitled, name chosen", {}, Answer::Yes, {}, {path(u"Named.rdt"_s)}, true, true},
        {"untitled, dialog cancelled", {}, Answer::Yes, {}, {QString()}, false, false},
        {"untitled, save fails", {}, Answer::Yes, {}, {path(u"no/dir/x.rdt"_s)}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program().CurrentFile = c.file.isEmpty() ? u"new.rdt"_s : c.file;
        Program().FileUntitled = c.file.isEmpty();
        Change(QString::fromLatin1(c.what));
        ask.yesNoCancel = {c.answer};
        ask.okCancel = c.ok;
        ask.files = c.chosen;
        EXPECT_EQ(files.QueryClose(), c.closes);
        EXPECT_TRUE(ask.allAnswered());
        EXPECT_EQ(IsDataChanged(cur(), pre()), !c.saved);
        pre() = cur(); // unchanged for the next case
    }
}

TEST_F(FileCommandsTest, ExportWritesTheSiblingFileWhereChosen) {
    Change(u"Exported"_s);
    ask.files = {QString()};
    files.Export();
    EXPECT_TRUE(reports.isEmpty());
    // The export proposes the codeplug's name; the dialog adds the format's extension.
    EXPECT_EQ(ask.asked, QStringList{u"SAVE:new"_s});
    const QString file = path(u"Sibling.dcf"_s);
    ask.files = {file};
    files.Export();
    EXPECT_EQ(ask.lastFilters, QStringList{T(99121) + u" (*.dcf)"_s});
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(reports, QStringList{u"Export File OK"_s});
    // An export is no save: the codeplug stays changed and keeps its name.
    EXPECT_TRUE(IsDataChanged(cur(), pre()));
    EXPECT_EQ(Program().CurrentFile, u"new.rdt"_s);
    EXPECT_TRUE(Shell().LastFile.isEmpty());
}

// Another program saves the file (through a new file put in its place, as careful programs
// do), with bytes of the same length.
void OtherProgramSaves(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
    QFile other(file + u".other"_s);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    ASSERT_EQ(other.write(bytes), bytes.size());
    other.close();
    ASSERT_EQ(std::rename(QFile::encodeName(other.fileName()).constData(),
                          QFile::encodeName(file).constData()),
              0);
}

// A Save over a file that another program wrote since this one opened or saved it asks first,
// with Save As in the usual question's place; a file deleted since is written unasked.
TEST_F(FileCommandsTest, ASaveOverAFileAnotherProgramChangedAsksFirst) {
    const QString changed = u"CHOICE:"_s + ProgramText(4002).arg(u"Radio.rdt"_s) + u'|' +
                            ProgramText(4003) + u'|' + ProgramText(4004);
    const QString confirm = u"OK:\"Radio.rdt\""_s + T(99114);
    const QString file = path(u"Radio.rdt"_s);
    const QString elsewhere = path(u"Elsewhere.rdt"_s);
    struct Case {
        const char* what;
        Answer answer;
        bool saved;      // Save's result
        QString current; // the open file afterwards
        bool othersBytesKept;
    };
    const Case cases[] = {
        {"cancelled", Answer::Cancel, false, file, true},
        {"saved over it", Answer::Yes, true, file, false},
        {"saved elsewhere", Answer::No, true, elsewhere, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedAs(u"Radio.rdt"_s, u"Mine"_s);
        OtherProgramSaves(file);
        const QByteArray others = Bytes(file);
        Change(u"Later"_s);
        ask.asked.clear();
        ask.choices = {c.answer};
        if (c.answer == Answer::No) ask.files = {elsewhere};
        EXPECT_EQ(files.Save(), c.saved);
        QStringList asked{changed};
        if (c.answer == Answer::No) asked << u"SAVE:"_s + file;
        EXPECT_EQ(ask.asked, asked);
        EXPECT_TRUE(ask.allAnswered());
        EXPECT_EQ(Bytes(file) == others, c.othersBytesKept);
        EXPECT_EQ(Program().CurrentFile, c.current);
        EXPECT_EQ(IsDataChanged(cur(), pre()), !c.saved);
    }

    // Its own save is no other program's: the next Save asks the usual question alone.
    SavedAs(u"Radio.rdt"_s, u"Mine"_s);
    Change(u"Later"_s);
    ask.asked.clear();
    ask.okCancel = {true};
    ASSERT_TRUE(files.Save());
    Change(u"Later still"_s);
    ask.okCancel = {true};
    EXPECT_TRUE(files.Save());
    EXPECT_EQ(ask.asked, QStringList({confirm, confirm}));

    ASSERT_TRUE(QFile::remove(file));
    Change(u"Again"_s);
    ask.asked.clear();
    ask.okCancel = {true};
    EXPECT_TRUE(files.Save());
    EXPECT_EQ(ask.asked, QStringList{confirm});
    EXPECT_TRUE(QFileInfo::exists(file));
}

// The dialogs start where a codeplug was last opened or saved: a folder where the open, the
// save or the export failed is never where the next one starts.
TEST_F(FileCommandsTest, OnlyAFolderWhereAFileWasOpenedOrSavedIsRemembered) {
    for (const QString& folder : {u"saved"_s, u"opened"_s, u"exported"_s})
        ASSERT_TRUE(QDir().mkpath(path(folder)));
    ASSERT_TRUE(SaveFileData(path(u"opened/Other.rdt"_s), cur(), pre(), FilePackOptions()));
    const QString missing = path(u"no/such/x.rdt"_s);
    enum Command { SaveAs, Open, Export };
    const struct {
        const char* what;
        Command command;
        QString chosen;
        QString remembered;
    } cases[] = {
        {"save as fails", SaveAs, missing, QString()},
        {"open fails", Open, missing, QString()},
        {"export fails", Export, missing, QString()},
        {"save as", SaveAs, path(u"saved/Radio.rdt"_s), path(u"saved"_s)},
        {"open", Open, path(u"opened/Other.rdt"_s), path(u"opened"_s)},
        {"export", Export, path(u"exported/x.dcf"_s), path(u"exported"_s)},
        {"save as fails later", SaveAs, missing, path(u"exported"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ask.files = {c.chosen};
        if (c.command == SaveAs) files.SaveAs();
        if (c.command == Open) files.Open();
        if (c.command == Export) files.Export();
        EXPECT_TRUE(ask.allAnswered());
        EXPECT_EQ(LastFileFolder(FileKind::Codeplug), c.remembered);
    }
}

} // namespace
} // namespace hrx::test
