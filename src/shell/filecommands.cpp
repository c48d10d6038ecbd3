/*
 * Runs the file commands as chains of steps in which a refusal, a cancelled dialog or a failure
 * returns before the later steps run. Save and Save As meet in saveCurrentFile, and the save
 * question calls Save, so one question can lead on to a second confirmation or a file dialog. The
 * file name, the untitled and import flags and the disk stamp in Program() are set together by
 * NameNewFile, TakeOpenedFile and NameSavedFile, and later saves depend on these four agreeing.
 * Both codeplugs are held by reference and must outlive FileCommands.
 */
#include "filecommands.h"

#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/mysetup.h"
#include "core/services/outofmemory.h"
#include "core/services/reporter.h"
#include "files/changes.h"
#include "files/container.h"
#include "files/textloss.h"
#include "link/codeplugexchange.h"
#include "programinstance.h"
#include "shell/categorytree.h"
#include "shell/filefolders.h"
#include "shell/helptips.h"
#include "shell/shellsettings.h"
#include "sibling/k506tr/k506trexport.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The save question's text is read whole up to this length.
constexpr int SaveQuestionMaxBytes = 1023;

QString ownFilter() {
    return GetLanguageText("OTHER", 99116) + u" (*.rdt)"_s;
}

QString siblingFilter() {
    return GetLanguageText("OTHER", 99121) + u" (*.dcf)"_s;
}

} // namespace

void NameNewFile() {
    ProgramState& p = Program();
    p.CurrentFile = UntitledFileName.toString();
    p.FileUntitled = true;
    p.ImportNotSaved = false;
    p.CurrentFileStamp = {};
}

// The import flag counts by itself: an imported codeplug asks to be saved even when the comparison
// finds no difference between the two copies.
bool HasUnsavedWork(const Codeplug& cur, const Codeplug& pre) {
    return Program().ImportNotSaved || IsDataChanged(cur, pre);
}

void TakeOpenedFile(const OpenedFileState& opened) {
    ProgramState& p = Program();
    // The cast picks the BandLimits base of ProgramState, so this assignment replaces the band
    // limits and leaves the other members alone.
    static_cast<BandLimits&>(p) = opened.band;
    if (opened.nxdnEnabled) p.NxdnEnabled = *opened.nxdnEnabled;
    p.HeightUnit = opened.heightUnit;
    p.CurrentFile = opened.currentFile;
    p.FileUntitled = opened.untitled;
    // Save compares this stamp with the disk. A stale one would make the first Save after an open
    // ask about a change by another program.
    p.CurrentFileStamp = opened.untitled ? DiskStamp{} : DiskStamp::of(opened.currentFile);
    // What has no file of its own is kept only by a save.
    p.ImportNotSaved = opened.untitled;
}

PackOptions FilePackOptions() {
    const ProgramState& p = Program();
    return {p.EditionStr == u"Soft_English"_s, p.NxdnEnabled, SystemCodePageName()};
}

void NameSavedFile(const QString& path) {
    ProgramState& p = Program();
    p.CurrentFile = path;
    p.FileUntitled = false;
    p.ImportNotSaved = false;
    // Must be taken after the write: an earlier stamp would differ from the file just written, and
    // the next Save would take it for a foreign change.
    p.CurrentFileStamp = DiskStamp::of(path);
}

bool CommandMayStart() {
    if (!CodeplugExchange::Busy()) return true;
    Report(GetLanguageText("OTHER", 99109));
    return false;
}

QStringList CodeplugFileFilters() {
    return {ownFilter()};
}

QStringList OpenFileFilters() {
    return {ownFilter(), siblingFilter()};
}

QStringList SiblingFileFilters() {
    return {siblingFilter()};
}

FileCommands::FileCommands(Codeplug& cur, Codeplug& pre, Questions& questions, CommandHooks hooks)
    : cur_(cur), pre_(pre), ask_(questions), hooks_(std::move(hooks)) {}

// Without unsaved work no question appears. A Yes passes on the result of Save, so a cancelled
// dialog, a declined confirmation or a failed write also stops the calling command.
bool FileCommands::askToSave(const QString& question) {
    if (!HasUnsavedWork(cur_, pre_)) return true;
    switch (ask_.AskYesNoCancel(question)) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool FileCommands::AskToSaveChanges() {
    // From the current language file only, without the English fall-back.
    return askToSave(ReadLanguageFileText("MSG", 9001, SaveQuestionMaxBytes).trimmed());
}

// Makes no check of its own for a running exchange. With unsaved work and a Yes answer, Save
// refuses while one runs, and the window stays open.
bool FileCommands::QueryClose() {
    return AskToSaveChanges();
}

// The save question comes before the confirmation, so a user can save and still keep the codeplug
// by declining. The name and flags are reset before the hook runs, so that what it redraws can
// read them.
void FileCommands::newCodeplug(bool confirm) {
    if (!CommandMayStart()) return;
    if (!AskToSaveChanges()) return;
    if (confirm && !ask_.AskOkCancel(GetLanguageText("OTHER", 99112), QuestionIcon::Exclamation))
        return;
    InitAllData(cur_, pre_);
    NameNewFile();
    if (hooks_.showListByData) hooks_.showListByData();
}

void FileCommands::New() {
    ShowMenuHelpTip(u"FileNew"_s);
    newCodeplug(true);
}

void FileCommands::Initialize() {
    ShowMenuHelpTip(u"SetInitialization"_s);
    newCodeplug(false);
}

void FileCommands::Open() {
    ShowMenuHelpTip(u"FileOpen"_s);
    if (!CommandMayStart()) return;
    if (!askToSave(GetLanguageText("OTHER", 99115))) return;

    const QString path = ask_.ChooseOpenFile(dialogName_, OpenFileFilters());
    if (path.isEmpty()) return;
    // Kept even when the open fails below, so the dialog has this name at hand for another try.
    dialogName_ = path;
    // The open path changes nothing when the file cannot be read, the open file's name
    // included; an import becomes an untitled codeplug, which the next start does not reopen.
    std::optional<OpenedFileState> opened;
    WithinMemory(MemoryTask::OpenFile, [&] {
        opened = OpenCodeplugFile(path, cur_, pre_, false, SystemCodePageName(), Program());
    });
    // Still empty when the open did not succeed; the file name, the folder and the last file then
    // stay as they were.
    if (!opened) return;
    TakeOpenedFile(*opened);
    RememberFileFolder(FileKind::Codeplug, path);
    if (!opened->untitled) rememberLastFile(path);
    if (hooks_.showListByData) hooks_.showListByData();
}

bool FileCommands::Save() {
    ShowMenuHelpTip(u"FileSave"_s);
    if (!CommandMayStart()) return false;
    const ProgramState& p = Program();
    if (p.FileUntitled) return SaveAs();
    // A file deleted since is written again as any other.
    const DiskStamp onDisk = DiskStamp::of(p.CurrentFile);
    // The file exists but differs from the stamp noted at the last open or save. A Yes writes over
    // it without the ordinary confirmation further down, since the user has just agreed; a No
    // leads to Save As.
    if (onDisk.exists && onDisk != p.CurrentFileStamp) {
        const QString name = GetFileNameFromPath(p.CurrentFile);
        switch (ask_.AskChoice(ProgramText(4002).arg(name), ProgramText(4003), ProgramText(4004))) {
        case Answer::Yes:
            return saveCurrentFile(p.CurrentFile);
        case Answer::No:
            return SaveAs();
        case Answer::Cancel:
            break;
        }
        return false;
    }
    const QString prompt =
        u'"' + GetFileNameFromPath(p.CurrentFile) + u'"' + GetLanguageText("OTHER", 99114);
    if (!ask_.AskOkCancel(prompt, QuestionIcon::Question)) return false;
    return saveCurrentFile(p.CurrentFile);
}

bool FileCommands::SaveAs() {
    ShowMenuHelpTip(u"FileSaveAs"_s);
    if (!CommandMayStart()) return false;
    // The dialog proposes the open file, not the name chosen last. After a cancel this proposal
    // stays in dialogName_, which Open uses too.
    dialogName_ = Program().CurrentFile;
    const QString path = ask_.ChooseSaveFile(dialogName_, CodeplugFileFilters());
    if (path.isEmpty()) return false;
    dialogName_ = path;
    return saveCurrentFile(path);
}

bool FileCommands::saveCurrentFile(const QString& path) {
    // The save path names the codeplug after the file only once it was written.
    const auto askDrop = [this](const QString& text) {
        return ask_.AskOkCancel(text, QuestionIcon::Exclamation);
    };
    const PackOptions options = FilePackOptions();
    // A text the file cannot hold whole is cut only after the user was told which.
    TextLosses losses;
    if (!WithinMemory(MemoryTask::SaveFile, [&] {
            losses = FindTextLosses(cur_, options.codePage, TextWrite::FileFields,
                                    options.englishEdition);
        }))
        return false;
    if (!MayWriteDespiteLosses(losses, TextWrite::FileFields, ask_)) return false;
    bool saved = false;
    WithinMemory(MemoryTask::SaveFile,
                 [&] { saved = SaveFileData(path, cur_, pre_, options, PackFileData, askDrop); });
    if (!saved) return false;
    // The state is renamed before the caption is made, so that MainCaption can work from the new
    // name and flags.
    NameSavedFile(path);
    RememberFileFolder(FileKind::Codeplug, path);
    rememberLastFile(path);
    if (hooks_.setCaption) hooks_.setCaption(MainCaption(true));
    return true;
}

void FileCommands::rememberLastFile(const QString& path) {
    Shell().LastFile = path;
    WriteMySetupKey(u"LastFile"_s, path);
}

// Leaves the codeplug's name, flags and stamp alone, so work that was unsaved before an export is
// still unsaved after it. The first proposed name drops the last extension: an open file
// "base.v2.rdt" gives "base.v2".
void FileCommands::Export() {
    if (!CommandMayStart()) return;
    // The first export proposes the codeplug's own name.
    const QString name =
        exportName_.isEmpty() ? QFileInfo(Program().CurrentFile).completeBaseName() : exportName_;
    const QString path = ask_.ChooseSaveFile(name, SiblingFileFilters());
    if (path.isEmpty()) return;
    // Set before the export runs, so the next dialog proposes this path even after a failure.
    exportName_ = path;
    const ProgramState& p = Program();
    bool exported = false;
    WithinMemory(MemoryTask::Export, [&] {
        exported = ExportFile(path, cur_,
                              SiblingExportOptionsOf(p, p.EditionStr == u"Soft_English"_s,
                                                     SystemCodePageName()))
                       .ok();
    });
    if (exported) RememberFileFolder(FileKind::Codeplug, path);
}

} // namespace hrx
