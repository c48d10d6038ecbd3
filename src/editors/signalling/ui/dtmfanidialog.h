#pragma once
// The DTMF special-call dialog "FrmDTMFSpecial": composes an ANI code (the called party's
// three digits, the interval character and the own ID shown in the DTMF dialog) into the
// DTMF dialog's code box focused last. Cancel writes nothing.

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace hrx {

class DtmfEditor;

class DtmfAniDialog : public QDialog {
    Q_OBJECT
public:
    DtmfAniDialog(DtmfEditor& editor, QWidget* parent = nullptr);

    void accept() override;

private:
    DtmfEditor& editor_;
    QComboBox* kind_ = nullptr;
    QLineEdit* called_ = nullptr;
};

} // namespace hrx
