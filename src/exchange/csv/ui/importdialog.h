#pragma once
// The CSV import dialog "Frm_Import": a thin view over ImportForm, one row per list kind (a
// button that chooses the file and the box that holds its path), the import of the chosen
// files and of a list set. It is modal, so that no other command can change the codeplug
// while a run reads its files and the progress display lets events through.

#include "exchange/csv/importform.h"

#include <QDialog>

#include <functional>
#include <map>

class QLineEdit;
class QPushButton;

namespace hrx {

class ImportDialog : public QDialog, private ImportQuestions {
    Q_OBJECT
public:
    // `settings` are the shell's (the files' code page, SameName, the switches, NXDN);
    // `refill` refills the main window's grid after an import reached the codeplug.
    ImportDialog(Codeplug& cp, const CsvSettings& settings, std::function<void()> refill,
                 QWidget* parent = nullptr);

    ImportForm& form() { return form_; }
    QLineEdit* pathBox(ListKind kind) const;
    QPushButton* importButton() const { return import_; }
    QPushButton* listButton() const { return list_; }

    void reject() override;

private:
    bool askYesNo(const QString& text) override;
    void tell(const QString& text) override;

    void chooseFile(ListKind kind);
    void importFiles();
    void importListSet();
    // The message, the conflict report and, when the codeplug took the files, the refill
    // and the close.
    void conclude(const ImportOutcome& outcome);
    void setControlsEnabled(bool on);

    Codeplug& cp_;
    std::function<void()> refill_;
    ImportForm form_;
    std::map<ListKind, QLineEdit*> boxes_;
    QPushButton* import_ = nullptr;
    QPushButton* list_ = nullptr;
    QPushButton* close_ = nullptr;
    QWidget* frame_ = nullptr;
};

} // namespace hrx
