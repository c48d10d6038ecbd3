#pragma once
// The app-data dialog "frm_datajsonImportExport": a thin view over AppDataForm, with the
// four key boxes, the export and import buttons and the progress bar that both drive.

#include "exchange/appdata/appdataform.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace hrx::appdata {

// What the import needs of the program around the dialog.
struct ImportHooks {
    // The main window's save command, run when the user answers Yes to saving first.
    std::function<void()> save;
    // Makes the imported codeplug the working one (with its band code, band texts and
    // limits) and refreshes the main window. False, with the reason reported and the working
    // codeplug as it was, when it could not.
    std::function<bool(std::unique_ptr<Codeplug>)> takeOver;
};

class AppDataDialog : public QDialog {
    Q_OBJECT
public:
    // Without hooks the import button stays disabled.
    AppDataDialog(const Codeplug& cp, int bandCode, QWidget* parent = nullptr,
                  ImportHooks hooks = {});

    AppDataForm& form() { return form_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* importButton() const { return import_; }
    QProgressBar* progressBar() const { return bar_; }
    QCheckBox* arc4Box() const { return arc4_; }

    // The export with the list file already chosen (the save dialog's answer); asks the
    // confirmation and shows the messages.
    void exportTo(const QString& listPath);
    // The import with the list file already chosen (the open dialog's answer); asks the
    // confirmation, runs it and, when the whole set was read, closes, hands the codeplug over
    // and shows "Import Complete!". A failure is shown and the dialog stays, nothing changed.
    void importFrom(const QString& listPath);

protected:
    void reject() override;

private:
    void exportCommand();
    void importCommand();
    void setBusy(bool busy);

    const Codeplug& cp_;
    const int bandCode_;
    ImportHooks hooks_;
    AppDataForm form_;
    QCheckBox* arc4_ = nullptr;
    QCheckBox* aes_ = nullptr;
    QCheckBox* common_ = nullptr;
    QCheckBox* nxdn_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

} // namespace hrx::appdata
