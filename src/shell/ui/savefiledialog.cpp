/*
 * Runs the open, save and folder dialogs, each from a starting place that depends on the kind of
 * file, and returns the path chosen or an empty string. For saving, the filter's extension is used
 * twice: on the proposed name before the dialog opens, and as the default suffix for names typed
 * in it.
 */
#include "savefiledialog.h"

#include "nameiconprovider.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace hrx {

// "Data (old) (*.bin *.bmp)" gives the list "*.bin *.bmp", its first pattern "*.bin" and so "bin";
// "*.tar.gz" gives "gz", what follows the last dot.
QString FilterSuffix(const QString& filter) {
    // The patterns stand in the last parentheses, or make up the whole entry.
    static const QRegularExpression patterns(uR"(\(([^()]*)\)\s*$)"_s);
    const QRegularExpressionMatch m = patterns.match(filter);
    const QString list = m.hasMatch() ? m.captured(1) : filter;
    static const QRegularExpression separators(uR"([\s;]+)"_s);
    const QStringList each = list.split(separators, Qt::SkipEmptyParts);
    if (each.isEmpty()) return {};
    const QString& first = each.first();
    const qsizetype dot = first.lastIndexOf(u'.');
    if (dot < 0) return {};
    const QString suffix = first.mid(dot + 1);
    // A suffix with wildcards is no extension: "*.*" leaves "*", which is turned away here, as is
    // the empty rest of "*.".
    static const QRegularExpression plain(uR"(^[^*?\[\]]+$)"_s);
    return plain.match(suffix).hasMatch() ? suffix : QString();
}

QString GetSaveFileName(QWidget* parent, FileKind kind, const QString& name, const QString& filters,
                        QFileDialog::Options options) {
    QString start = FileDialogStart(kind, name);
    // The first filter is the one the dialog opens with. With "List File (*.LSTJ)" a proposed
    // "zones" becomes "zones.LSTJ", while "zones.old" and a folder stay as they are.
    const QString suffix = FilterSuffix(filters.section(u";;"_s, 0, 0));
    // A proposed name comes with the extension of the format it is saved in.
    if (!name.isEmpty() && !suffix.isEmpty() && !QFileInfo(start).isDir() &&
        QFileInfo(start).suffix().isEmpty())
        start += u'.' + suffix;
    // Declared before the dialog so that it is destroyed after it: the dialog does not own its
    // icon provider.
    NameIconProvider icons;
    QFileDialog dialog(parent, QString(), start, filters);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(options);
    // filterSelected comes only when a filter is picked, so the suffix for the starting filter is
    // set by hand.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

QString GetOpenFileName(QWidget* parent, FileKind kind, const QString& filters,
                        const QString& name) {
    NameIconProvider icons;
    QFileDialog dialog(parent, QString(), FileDialogStart(kind, name), filters);
    dialog.setIconProvider(&icons);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

QString GetExistingDirectory(QWidget* parent, FileKind kind, const QString& caption,
                             const QString& start) {
    NameIconProvider icons;
    // Only an empty start falls back to the kind's last folder.
    QFileDialog dialog(parent, caption, start.isEmpty() ? LastFileFolder(kind) : start);
    dialog.setIconProvider(&icons);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace hrx
