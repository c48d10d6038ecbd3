#include "filefolders.h"

#include "core/records/tables.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString folderKey(FileKind kind) {
    static const char* const keys[] = {"Codeplug", "Csv",   "AppData",   "AprsLog",      "Picture",
                                       "Update",   "Voice", "Satellite", "TestFrequency"};
    return u"FileFolders/"_s + QString::fromLatin1(keys[int(kind)]);
}

QSettings programSettings() {
    return QSettings(ProgramName.toString(), ProgramName.toString());
}

} // namespace

QString LastFileFolder(FileKind kind) {
    return programSettings().value(folderKey(kind)).toString();
}

void RememberFileFolder(FileKind kind, const QString& path, bool isFolder) {
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    programSettings().setValue(folderKey(kind), QDir::cleanPath(folder));
}

QString FileDialogStart(FileKind kind, const QString& name) {
    if (name.contains(u'/') || name.contains(u'\\')) return name;
    const QString folder = LastFileFolder(kind);
    if (folder.isEmpty()) return name;
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

} // namespace hrx
