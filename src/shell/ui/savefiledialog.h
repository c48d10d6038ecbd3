#pragma once
// The program's file dialogs. Each starts in the folder last used for its kind of file; the
// caller remembers the folder of the file chosen (RememberFileFolder, shell/filefolders.h)
// once its open or save there succeeded, so that a folder where it failed is not where the
// next dialog starts. A name typed in the save dialog without an extension takes the
// extension of the filter chosen, so that the file shows again in the open dialogs filtered
// to it (and an existing file of that full name is asked about before it is replaced). The
// dialogs draw a file by its name and kind alone (NameIconProvider): a folder of devices or
// pipes lists at once.

#include "shell/filefolders.h"

#include <QFileDialog>
#include <QString>

class QWidget;

namespace hrx {

// The extension of a filter entry's first pattern ("List File (*.LSTJ)" gives "LSTJ",
// "(*.bin *.bmp)" gives "bin"); empty for a pattern without one ("*", "*.*").
QString FilterSuffix(const QString& filter);

// As QFileDialog::getSaveFileName: `filters` are separated by ";;"; `name` is the file name
// proposed (in the kind's last folder) or a path to start on. Empty when the user cancelled.
QString GetSaveFileName(QWidget* parent, FileKind kind, const QString& name, const QString& filters,
                        QFileDialog::Options options = {});
// As QFileDialog::getOpenFileName, with the same start.
QString GetOpenFileName(QWidget* parent, FileKind kind, const QString& filters,
                        const QString& name = {});
// As QFileDialog::getExistingDirectory: `start` is a folder to start in, else the kind's
// last folder.
QString GetExistingDirectory(QWidget* parent, FileKind kind, const QString& caption,
                             const QString& start = {});

} // namespace hrx
