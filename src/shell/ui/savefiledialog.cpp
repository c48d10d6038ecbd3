#include "savefiledialog.h"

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

QString GetSaveFileName(QWidget* parent, const QString& startName, const QString& filters,
                        QFileDialog::Options options) {
    QFileDialog dialog(parent, QString(), startName, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(options);
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace hrx
