#pragma once
// The 2Tone dialog "Frm2Tone": a thin view over TwoToneEditor. Its widgets keep the names
// of the dialog's controls (SSTab1 with its three tabs, ComboBox1_0 .. ComboBox1_4, Check1,
// the encode grid MSHFlexGrid1 with its editors Text1 and Text3, the decode settings Text2_0,
// Text2_1 and ComboBox2_0 on the tab the user cannot open, the decode grid MSHFlexGrid2 with
// Text2_2, Text2_3, ComboBox2_1 and Text4). OK stores through the editor and closes; Cancel
// closes and the working codeplug keeps its 2Tone settings.

#include "editors/signalling/twotoneeditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace hrx {

struct Codeplug;

class TwoToneDialog : public QDialog {
    Q_OBJECT
public:
    explicit TwoToneDialog(Codeplug& cp, QWidget* parent = nullptr);

    TwoToneEditor& editor() { return editor_; }
    QTableWidget* encodeGrid() const { return encodeGrid_; }
    QTableWidget* decodeGrid() const { return decodeGrid_; }
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEncodeTab();
    QWidget* buildDecodeSettingsTab();
    QWidget* buildDecodeTab();
    QTableWidget* makeGrid(const QString& name, int rows, const QList<int>& headingKeys);
    // The grid entered the cell (or was sent elsewhere by the editor): shows the editor.
    void encodeCellEntered(TwoToneEditor::Cell cell);
    void openDecodeEditor();
    void commitDecode();
    void syncEncodeGrid();
    void syncDecodeGrid();

    TwoToneEditor editor_;
    QTabWidget* tabs_ = nullptr;
    std::array<QComboBox*, TwoToneEditor::ComboCount> combos_{};
    QCheckBox* sideTone_ = nullptr;
    std::array<QLineEdit*, 2> decodeTones_{};
    QComboBox* decodeAck_ = nullptr;
    QTableWidget* encodeGrid_ = nullptr;
    QLineEdit* toneCell_ = nullptr; // Text1
    QLineEdit* nameCell_ = nullptr; // Text3
    QTableWidget* decodeGrid_ = nullptr;
    std::array<QLineEdit*, 2> decodeToneCells_{}; // Text2 2 and 3
    QComboBox* decodeAckCell_ = nullptr;          // ComboBox2 1
    QLineEdit* decodeNameCell_ = nullptr;         // Text4
    bool entering_ = false;
};

} // namespace hrx
