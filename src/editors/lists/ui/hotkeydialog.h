#pragma once
// The hot-key dialog: three tabs, each a grid edited in place (quick calls, state information,
// hot keys), a thin view over HotKeyEditor. A double click opens the cell's editor over the
// cell; the focus reaching a grid, the tab strip, OK or Cancel commits it.

#include "editors/lists/hotkeyeditor.h"

#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace hrx {

class HotKeyDialog : public QDialog {
    Q_OBJECT
public:
    // `chooser` opens the contact-type choice for a hot key's contact button; without one the
    // button opens nothing.
    HotKeyDialog(Codeplug& cp, bool nxdn, HotKeyEditor::ContactChooser chooser = {},
                 QWidget* parent = nullptr);

    HotKeyEditor& editor() { return editor_; }
    QTableWidget* grid(int g) const { return grids_[g]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showGrids();
    void showEditor();
    void commit();
    void openCell(int grid, int row, int column);
    void showTabTip(int tab);

    HotKeyEditor editor_;
    QTabWidget* tabs_ = nullptr;           // SSTab1
    std::array<QTableWidget*, 3> grids_{}; // MSHFlexGrid1(0-2)
    // The cell editors, each in a frame of its own that is laid over the edited cell.
    QComboBox* list_ = nullptr;      // the list editors
    QLineEdit* text_ = nullptr;      // TextBox1
    QPushButton* contact_ = nullptr; // Command_Contact
    std::array<QFrame*, 3> frames_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace hrx
