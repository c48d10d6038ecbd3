#pragma once
// The two dialogs over the extended-function switches: "Frm_Extended" (the optional columns
// of the digital contact list) and "Frm_Annex" (optional radio features). A thin view over
// SwitchForm: the boxes show its state, a click is handed to it, OK lets it store.

#include "shell/extflags.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;

namespace hrx {

class SwitchDialog : public QDialog {
    Q_OBJECT
public:
    SwitchDialog(SwitchForm::Kind kind, QWidget* parent = nullptr);

    const SwitchForm& form() const { return form_; }
    QCheckBox* box(int i) const { return boxes_.value(i, nullptr); }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    void accept() override;

private:
    SwitchForm form_;
    QList<QCheckBox*> boxes_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace hrx
