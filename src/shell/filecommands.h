#pragma once
// The main window's file commands without widgets: New, Initialize, Open, Save, Save As, the
// export in the sibling layout, and the unsaved-changes question when the window closes.
//
// A question answered Cancel stops the command, and a "Yes, save" goes on only after the
// save wrote the file. "LastFile" follows only a successful open of an own ".rdt" file and
// a successful save; an import leaves it, as it leaves the codeplug untitled. The folder the
// file dialogs start in follows a successful open, save or export alone, never a folder
// where it failed. A Save over a file that another program wrote since it was opened or
// last saved asks first, and offers Save As instead.
// Extensions are compared without regard to case. No command starts while a radio exchange
// runs (the radio-information read leaves the window usable meanwhile).

#include "core/services/questions.h"

#include "link/linkstate.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace hrx {

struct Codeplug;
struct ExchangeResult;

// What the commands need of the main window.
struct CommandHooks {
    // Caption, tree and every grid after the whole codeplug changed.
    std::function<void()> showListByData;
    // The caption alone (after a save): the main window's whole caption, version included.
    std::function<void(const QString& caption)> setCaption;
    // Starts radio exchange `kind` (Read, Write or RadioInfo) on the working
    // codeplug without blocking; `done` runs with its result when it ended. False when it did
    // not start (the reason has been reported); `done` is then not called.
    std::function<bool(ExchangeKind kind, std::function<void(const ExchangeResult&)> done)>
        startExchange;
};

// False, with a message, while a radio exchange runs.
bool CommandMayStart();

// The codeplug held is a new one: untitled, named "new.rdt".
void NameNewFile();

// Whether the codeplug holds work no file keeps: changes since the last open or save, or an
// import not saved yet. The window's unsaved mark and the save questions go by it.
bool HasUnsavedWork(const Codeplug& cur, const Codeplug& pre);

struct OpenedFileState;
// The program takes over what an open of a file gave: band, NXDN switch, height unit, name;
// the file's stamp is noted as it is now.
void TakeOpenedFile(const OpenedFileState& opened);

struct PackOptions;
// How the program saves its files: the edition and the NXDN switch.
PackOptions FilePackOptions();
// The open file is `path`, just written; its stamp is noted.
void NameSavedFile(const QString& path);

// The file dialogs' filter entries: the own files, and the own files with the sibling files.
QStringList CodeplugFileFilters();
QStringList OpenFileFilters();
QStringList SiblingFileFilters();

class FileCommands {
public:
    FileCommands(Codeplug& cur, Codeplug& pre, Questions& questions, CommandHooks hooks);

    // Starts an untitled codeplug of defaults, after the save question and a confirmation.
    void New();
    // New without the confirmation.
    void Initialize();
    // Opens a codeplug or sibling file the user chooses.
    void Open();
    // Save As for an untitled codeplug, else the confirmation and the save. True when the file
    // was written.
    bool Save();
    // Saves under a name the user chooses; true when the file was written.
    bool SaveAs();
    // Exports the working codeplug as a sibling model's file the user names.
    void Export();

    // The question when the window closes; false when it is to stay open.
    bool QueryClose();
    // The save question of New and Read (text MSG 9001): false when the command is to stop.
    bool AskToSaveChanges();

    const QString& dialogFileName() const { return dialogName_; }

private:
    void newCodeplug(bool confirm);
    // Yes saves (and goes on only when that wrote the file), No goes on, Cancel stops.
    bool askToSave(const QString& question);
    bool saveCurrentFile(const QString& path);
    void rememberLastFile(const QString& path);

    Codeplug& cur_;
    Codeplug& pre_;
    Questions& ask_;
    CommandHooks hooks_;
    // The open and save dialogs share one file name, the export dialog keeps its own.
    QString dialogName_;
    QString exportName_;
};

} // namespace hrx
