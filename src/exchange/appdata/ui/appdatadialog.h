#pragma once
// The app-data dialog "frm_datajsonImportExport": a thin view over AppDataForm, with the
// four key boxes, the export and import buttons and the progress bar.

#include "exchange/appdata/appdataform.h"

#include <QDialog>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace hrx::appdata {

class AppDataDialog : public QDialog {
    Q_OBJECT
public:
    AppDataDialog(const Codeplug& cp, int bandCode, QWidget* parent = nullptr);

    AppDataForm& form() { return form_; }
    QPushButton* exportButton() const { return export_; }
    QProgressBar* progressBar() const { return bar_; }
    QCheckBox* arc4Box() const { return arc4_; }

    // The export with the list file already chosen (the save dialog's answer); asks the
    // confirmation and shows the messages.
    void exportTo(const QString& listPath);

protected:
    void reject() override;

private:
    void exportCommand();

    const Codeplug& cp_;
    const int bandCode_;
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
