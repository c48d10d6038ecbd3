#include "nameiconprovider.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace hrx {

NameIconProvider::NameIconProvider() {
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon NameIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    return icon(File);
}

QString NameIconProvider::type(const QFileInfo& info) const {
    // Folders, links to nothing and what is not a plain file the base names from the entry.
    if (!info.isFile()) return QFileIconProvider::type(info);
    // Qt's own words for a type known by its extension alone, in the language Qt speaks.
    if (info.suffix().isEmpty())
        return QCoreApplication::translate("QAbstractFileIconProvider", "File");
    return QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(info.suffix());
}

} // namespace hrx
