#pragma once
// The folder each kind of file was last opened from or saved to, kept in the program's
// settings (group "FileFolders"), so that a file dialog starts where the user left that kind
// of file rather than in the folder the program was started from.

#include <QString>

namespace hrx {

struct ShellView;

enum class FileKind {
    Codeplug,      // codeplug files and the sibling models' files
    Csv,           // CSV list files and their list files
    AppData,       // app-data list files
    AprsLog,       // APRS log files and their CSV export
    Picture,       // boot pictures and picture dumps
    Update,        // update projects, update files and dumps
    Voice,         // voice recordings' folders
    Satellite,     // satellite element and CSV files
    TestFrequency, // production-test frequency files
};

// The folder last used for `kind`; empty before the first use.
QString LastFileFolder(FileKind kind);
// Remembers the folder of `path` (a file, or a folder when `isFolder`) for `kind`; an empty
// path changes nothing.
void RememberFileFolder(FileKind kind, const QString& path, bool isFolder = false);

// Where a file dialog of `kind` starts: `name` when it names a folder of its own (a path),
// else `name` (a bare file name, or nothing) in the kind's last folder. Before the first use
// of the kind, `name` as it is.
QString FileDialogStart(FileKind kind, const QString& name = {});
// The same for a file of lists taken from or put into the open codeplug (CSV, app data):
// before the first use of the kind, `name` in the folder of the codeplug's file, where the
// user keeps that radio's files, when the codeplug has a file (not a new or a read one).
QString ListFileDialogStart(FileKind kind, const QString& name, const ShellView& shell);

} // namespace hrx
