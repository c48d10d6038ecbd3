#pragma once
// The MDC1200 settings page (Frm_MDC): a view over MdcSettingsEditor, the settings on the
// first tab and the call-list grid with its in-cell editors on the second.

#include "editors/digital/mdcsettingseditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace hrx {

class MdcSettingsDialog : public QDialog {
    Q_OBJECT
public:
    MdcSettingsDialog(Codeplug& cp, QWidget* parent = nullptr);

    MdcSettingsEditor& editor() { return editor_; }
    QTableWidget* grid() const { return grid_; }
    QComboBox* cellList() const { return cellList_; }
    QLineEdit* cellBox() const { return cellBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSettings();
    void showGridRow(int row);
    void enterCell(int row, int column);
    void ok();

    MdcSettingsEditor editor_;
    std::array<QComboBox*, 7> combos_{}; // Combo1(0..3), (6)
    std::array<QCheckBox*, 3> checks_{}; // Check1..Check3
    std::array<QLineEdit*, 2> ids_{};    // txtText1(0), (1)
    QTableWidget* grid_ = nullptr;
    QWidget* listFrame_ = nullptr; // the grid's list editor in its frame
    QComboBox* cellList_ = nullptr;
    QWidget* boxFrame_ = nullptr; // the grid's text editor in its frame
    QLineEdit* cellBox_ = nullptr;
    bool loaded_ = false;
};

} // namespace hrx
