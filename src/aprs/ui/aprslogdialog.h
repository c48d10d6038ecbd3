#pragma once
// The received-APRS log window "frm_x_aprs": three tabs with the message, packet and weather
// grids, and the read, export, save, load and quit buttons; a thin view over
// AprsLogWindowState.

#include "aprs/aprslogwindow.h"

#include <QDialog>

#include <array>

class QPushButton;
class QTabWidget;
class QTableView;

namespace hrx {

class AprsGridModel;

class AprsLogDialog : public QDialog {
    Q_OBJECT
public:
    // Without a reader the read button stays off.
    explicit AprsLogDialog(AprsLogReader* reader, QWidget* parent = nullptr);
    ~AprsLogDialog() override;

    AprsLogWindowState& state() { return state_; }
    QTableView* grid(int tab) const { return views_[size_t(tab)]; }
    QPushButton* readButton() const { return read_; }

protected:
    void done(int result) override;

private:
    void refresh();
    void save();
    void load();
    void exportCsv();

    AprsLogWindowState state_;
    QTabWidget* tabs_ = nullptr;
    std::array<QTableView*, 3> views_{};
    std::array<AprsGridModel*, 3> models_{};
    QPushButton* read_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* quit_ = nullptr;
    QString exportName_; // the export dialog offers the name last used
};

} // namespace hrx
