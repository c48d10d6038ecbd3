#pragma once
// The program's file-save dialog. A name typed without an extension takes the extension of
// the filter chosen, so that the file shows again in the open dialogs filtered to it (and an
// existing file of that full name is asked about before it is replaced).

#include <QFileDialog>
#include <QString>

class QWidget;

namespace hrx {

// The extension of a filter entry's first pattern ("List File (*.LSTJ)" gives "LSTJ",
// "(*.bin *.bmp)" gives "bin"); empty for a pattern without one ("*", "*.*").
QString FilterSuffix(const QString& filter);

// As QFileDialog::getSaveFileName: `filters` are separated by ";;", `startName` is the
// folder or file the dialog opens on. Empty when the user cancelled.
QString GetSaveFileName(QWidget* parent, const QString& startName, const QString& filters,
                        QFileDialog::Options options = {});

} // namespace hrx
