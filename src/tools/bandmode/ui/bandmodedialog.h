#pragma once
// The band-mode dialog (FrmModel), a thin view over BandModeForm.

#include "tools/bandmode/bandmode.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace hrx {

class BandModeDialog : public QDialog {
    Q_OBJECT
public:
    // `askToSaveChanges`: the main window's unsaved-changes question; `showListByData` its
    // redraw after the codeplug was replaced.
    BandModeDialog(std::function<bool()> askToSaveChanges, std::function<void()> showListByData,
                   QWidget* parent = nullptr);

    BandModeForm& form() { return form_; }

public slots:
    void accept() override;

private:
    void fillModes();
    void showMode();

    BandModeForm form_;
    BandModeHooks hooks_;
    QComboBox* modes_;
    QPlainTextEdit* description_;
    QLineEdit* access_;
};

} // namespace hrx
