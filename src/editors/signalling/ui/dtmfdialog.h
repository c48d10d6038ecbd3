#pragma once
// The DTMF dialog "FrmDTMF": a thin view over DtmfEditor. Its widgets keep the names of the
// dialog's controls (Text3 the own ID, ComboBox1_2 .. ComboBox1_14 the lists, CheckBox1_0/1,
// TextBox1_0 .. TextBox1_19 the codes, CommandSpecial). OK stores through the editor and
// closes when it passes; Cancel closes and the working codeplug keeps its DTMF settings.

#include "editors/signalling/dtmfeditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace hrx {

struct Codeplug;

class DtmfDialog : public QDialog {
    Q_OBJECT
public:
    explicit DtmfDialog(Codeplug& cp, QWidget* parent = nullptr);

    DtmfEditor& editor() { return editor_; }
    void accept() override;
    // The special-call button: the special-call dialog for the code box focused last.
    void openSpecialCall();
    // Puts the editor's values into the widgets.
    void sync();

private:
    QWidget* buildSettings();
    QWidget* buildCodes();

    DtmfEditor editor_;
    QLineEdit* ownId_ = nullptr;
    std::array<QComboBox*, DtmfEditor::ListSlots> lists_{};
    QCheckBox* sideTone_ = nullptr;
    QCheckBox* pttId_ = nullptr;
    std::array<QLineEdit*, DtmfEditor::CodeCount> codes_{};
};

} // namespace hrx
