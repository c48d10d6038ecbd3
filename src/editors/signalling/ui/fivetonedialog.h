#pragma once
// The 5Tone dialog "Frm5Tone": a thin view over FiveToneEditor. Its widgets keep the names
// of the dialog's controls (ComboBox1_1 .. ComboBox1_12, Text2, Text4_0/1, the grid
// MSHFlexGrid1 and its in-cell editors Text3, ComboBox2, ComboBox3, Text6, the information
// panel ComboBox6, ComboBox7_0/1, Text5, Text7). OK stores through the editor and closes when
// it passes; Cancel closes and the working codeplug keeps its 5Tone settings.

#include "editors/signalling/fivetoneeditor.h"
#include "editors/signalling/fivetonekeys.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace hrx {

struct Codeplug;

class FiveToneDialog : public QDialog {
    Q_OBJECT
public:
    explicit FiveToneDialog(Codeplug& cp, QWidget* parent = nullptr);

    FiveToneEditor& editor() { return editor_; }
    QTableWidget* grid() const { return grid_; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDecode();
    QWidget* buildEncode();
    QWidget* buildPttId(int i);
    QWidget* buildInfoCodes();
    QWidget* buildGrid();
    QComboBox* combo1(int i, const QString& tag);
    void withHelpTip(QWidget* control, const QString& tag);
    // A text box taking the keys of `kind`; every change of its text goes to the editor
    // through `set`, and `onLeave` runs when the user leaves it.
    QLineEdit* textBox(const QString& name, int maxLength, const QString& tag, FiveToneBox kind,
                       std::function<void(const QString&)> set, std::function<void()> onLeave = {});
    // A check box whose clicks go to the editor through `set`.
    QCheckBox* checkBox(const QString& text, const QString& name, const QString& tag,
                        std::function<void(bool)> set);
    void openCellEditor(int row, int column);
    void closeCellEditor();
    // The open cell editor's value taken, the editor hidden and the grid shown anew.
    void leaveCellEditor();
    void cellEnter(int column);
    void openSpecialCall(int target);
    void openToneSet();
    // Puts the editor's values into the widgets.
    void sync();
    void syncGrid();
    void syncInfo();

    FiveToneEditor editor_;
    std::array<QComboBox*, FiveToneEditor::Combo1Count> combo1_{};
    std::array<QCheckBox*, 7> units_{};
    QCheckBox* sideTone_ = nullptr;
    QCheckBox* anyId_ = nullptr;
    QLineEdit* ownId_ = nullptr;
    std::array<QLineEdit*, 2> codes_{};
    std::array<QComboBox*, 2> codeStandards_{};
    std::array<QComboBox*, 2> codeLengths_{};
    QPlainTextEdit* table_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* codeCell_ = nullptr;
    QComboBox* standardCell_ = nullptr;
    QComboBox* lengthCell_ = nullptr;
    QLineEdit* nameCell_ = nullptr;
    QComboBox* infoSelector_ = nullptr;
    QGroupBox* infoFrame_ = nullptr;
    QComboBox* codeType_ = nullptr;
    QComboBox* infoAck_ = nullptr;
    QLineEdit* infoTones_ = nullptr;
    QLineEdit* infoName_ = nullptr;
    bool syncing_ = false;
};

} // namespace hrx
