#pragma once
// The mode dialog "Frm_ToolMode": a thin view over ModeChoice.

#include "shell/modechoice.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace hrx {

class ModeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModeDialog(QWidget* parent = nullptr);

    const ModeChoice& choice() const { return choice_; }
    // Check1(0) SameName, Check1(1) Blind.
    QCheckBox* box(int i) const { return i == 0 ? sameName_ : i == 1 ? blind_ : nullptr; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    void accept() override;

private:
    ModeChoice choice_;
    QCheckBox* sameName_ = nullptr;
    QCheckBox* blind_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace hrx
