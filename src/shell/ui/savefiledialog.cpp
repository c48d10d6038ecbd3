#include "savefiledialog.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace hrx {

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
    static const QRegularExpression plain(uR"(^[^*?\[\]]+$)"_s);
    return plain.match(suffix).hasMatch() ? suffix : QString();
}

QString GetSaveFileName(QWidget* parent, FileKind kind, const QString& name, const QString& filters,
                        QFileDialog::Options options) {
    QString start = FileDialogStart(kind, name);
    const QString suffix = FilterSuffix(filters.section(u";;"_s, 0, 0));
    // A proposed name comes with the extension of the format it is saved in.
    if (!name.isEmpty() && !suffix.isEmpty() && !QFileInfo(start).isDir() &&
        QFileInfo(start).suffix().isEmpty())
        start += u'.' + suffix;
    QFileDialog dialog(parent, QString(), start, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(options);
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    const QString path = dialog.selectedFiles().value(0);
    RememberFileFolder(kind, path);
    return path;
}

QString GetOpenFileName(QWidget* parent, FileKind kind, const QString& filters,
                        const QString& name) {
    const QString path =
        QFileDialog::getOpenFileName(parent, QString(), FileDialogStart(kind, name), filters);
    RememberFileFolder(kind, path);
    return path;
}

QString GetExistingDirectory(QWidget* parent, FileKind kind, const QString& caption,
                             const QString& start) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, caption, start.isEmpty() ? LastFileFolder(kind) : start);
    RememberFileFolder(kind, folder, true);
    return folder;
}

} // namespace hrx
