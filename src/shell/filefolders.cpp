/*
 * Turns a kind of file into a settings key and uses the folder stored there as the start of file
 * dialogs. RememberFileFolder writes it, the two dialog functions read it back, and a name that
 * already carries a path overrides it.
 */
#include "filefolders.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The key names stand in the order of FileKind and must stay so: FileKind::Csv is 1 and gives
// "FileFolders/Csv".
QString folderKey(FileKind kind) {
    static const char* const keys[] = {"Codeplug", "Csv",   "AppData",   "AprsLog",      "Picture",
                                       "Update",   "Voice", "Satellite", "TestFrequency"};
    return u"FileFolders/"_s + QString::fromLatin1(keys[int(kind)]);
}

QSettings programSettings() {
    return QSettings(ProgramName.toString(), ProgramName.toString());
}

bool hasFolder(const QString& name) {
    return name.contains(u'/') || name.contains(u'\\');
}

// `name` in `folder`; the folder alone for no name, the name alone for no folder.
QString inFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

} // namespace

QString LastFileFolder(FileKind kind) {
    return programSettings().value(folderKey(kind)).toString();
}

void RememberFileFolder(FileKind kind, const QString& path, bool isFolder) {
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    // A file's path loses its last part, a folder's is kept whole; relative paths are resolved
    // against the current directory.
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    programSettings().setValue(folderKey(kind), QDir::cleanPath(folder));
}

QString FileDialogStart(FileKind kind, const QString& name) {
    return hasFolder(name) ? name : inFolder(LastFileFolder(kind), name);
}

QString ListFileDialogStart(FileKind kind, const QString& name, const ShellView& shell) {
    if (hasFolder(name)) return name;
    QString folder = LastFileFolder(kind);
    // An untitled codeplug or a bare file name has no folder to fall back on, so the dialog then
    // starts with the plain name.
    if (folder.isEmpty() && !shell.FileUntitled && QFileInfo(shell.CurrentFile).isAbsolute())
        folder = QFileInfo(shell.CurrentFile).absolutePath();
    return inFolder(folder, name);
}

} // namespace hrx
