#pragma once
// Icons and type names for the file dialogs taken from what a folder's listing says of each
// entry (folder, file, link, device), never from a file's contents. Qt's own provider reads
// the start of every file to tell its type: a kernel file, a device or a pipe that never ends
// a read then holds the dialog, and the program with it, before the folder shows.

#include <QFileIconProvider>

namespace hrx {

class NameIconProvider : public QFileIconProvider {
public:
    NameIconProvider();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace hrx
