#pragma once
// The CSV export dialog "Frm_Export": a thin view over ExportForm, one row per list kind
// (a button that chooses the file and the box that holds its path).

#include "exchange/csv/exportform.h"

#include <QDialog>

#include <map>

class QLineEdit;
class QPushButton;

namespace hrx {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // `settings` are the shell's (the files' code page, SameName, the switches, NXDN).
    ExportDialog(const Codeplug& cp, const CsvSettings& settings, QWidget* parent = nullptr);

    ExportForm& form() { return form_; }
    QLineEdit* pathBox(ListKind kind) const;
    QPushButton* exportButton() const { return export_; }
    QPushButton* listButton() const { return list_; }

private:
    void chooseFile(ListKind kind);
    void exportFiles();
    void exportListSet();

    const Codeplug& cp_;
    ExportForm form_;
    std::map<ListKind, QLineEdit*> boxes_;
    QPushButton* export_ = nullptr;
    QPushButton* list_ = nullptr;
};

} // namespace hrx
