#pragma once
// The APRS settings page "Frm_APRS": a thin view over AprsPageState. It is filled once when
// it opens; OK stores and closes, Cancel closes (the edits that reach the record at once
// stay).

#include "aprs/aprspage.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace hrx {

struct Codeplug;

// A cell of the receive-filter grid: row 1 to 32, column 0 to 3.
struct FilterCell {
    int row = 1;
    int column = 0;
    bool operator==(const FilterCell&) const = default;
};
// Where Enter in the editor of `cell` moves the grid's current cell: one column to the right
// (the last column stays), or, from a call sign left empty, one row down in its column, from
// the last row back to the first.
FilterCell FilterCellAfterEnter(FilterCell cell, bool emptyCallSign);

class AprsSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AprsSettingsDialog(Codeplug& cp, QWidget* parent = nullptr);

    AprsPageState& state() { return state_; }
    QComboBox* combo1(int i) const;
    QLineEdit* text1(int i) const;
    QTableWidget* filterGrid() const { return grid_; }
    QTabWidget* positionTabs() const { return tabs_; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control shows its help tip when it takes the focus.
    void withHelpTip(QWidget* control, const QString& tag);
    // A control of the state's numbering, with its caption label unless `labelled` is false.
    QComboBox* addCombo(QGridLayout* layout, int row, int column, int i, bool labelled = true);
    QLineEdit* addText(QGridLayout* layout, int row, int column, int i, int maxLength,
                       bool labelled = true);
    QWidget* buildGeneral();
    QWidget* buildPositions();
    QWidget* buildDigital();
    QWidget* buildAnalogFrequencies();
    QWidget* buildAnalog();
    QWidget* buildFilter();
    void openFilterEditor(int row, int column);
    // Stores what the open editor of the cell holds and closes it.
    void commitFilterEditor(int row, int column);
    void enterInFilterEditor(QWidget* editor);
    // Puts the state's values into every widget.
    void sync();
    void syncFilterRow(int row);

    AprsPageState state_;
    std::map<int, QComboBox*> combos_;
    std::map<int, QLineEdit*> texts_;
    QComboBox* channels_[AprsPageState::ReportRows]{};
    QComboBox* slots_[AprsPageState::ReportRows]{};
    QLineEdit* names_[AprsPageState::Positions]{};
    QCheckBox* switches_[AprsPageState::FilterSwitches]{};
    QLineEdit* altitude_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* grid_ = nullptr;
    bool syncing_ = false;
    bool warning_ = false; // a degree box's message is shown
};

} // namespace hrx
