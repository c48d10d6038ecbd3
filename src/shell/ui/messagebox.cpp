#include "messagebox.h"

#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <QApplication>

namespace hrx {

QString MessageBoxTitle() {
    return ProgramName.toString();
}

QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& text,
                           QMessageBox::StandardButtons buttons, QWidget* parent,
                           const QString& title) {
    return new QMessageBox(icon, title.isEmpty() ? MessageBoxTitle() : title, text, buttons,
                           parent);
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString& title) {
    QMessageBox box(icon, title.isEmpty() ? MessageBoxTitle() : title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void ShowReportsInMessageBoxes() {
    SetReportSink([](const QString& text, ReportIcon icon) {
        ShowMessageBox(
            QApplication::activeWindow(),
            icon == ReportIcon::Warning ? QMessageBox::Warning : QMessageBox::Information, text);
    });
}

} // namespace hrx
