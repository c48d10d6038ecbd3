#pragma once
// "GPS Satellite Data Update": the satellite table in a grid with its cell editors, the
// source choice and the commands of the satellite window's controller.

#include "satellite/satellitewindow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace hrx {

class SatelliteGridModel;

class SatelliteDialog : public QDialog {
    Q_OBJECT
public:
    SatelliteDialog(Codeplug& working, CodecState& st, QWidget* parent = nullptr);

    SatelliteWindow& window() { return window_; }
    QTableView* grid() const { return grid_; }

public slots:
    // Refused while a download or the write runs.
    void reject() override;

private:
    void setCommandsEnabled(bool on);
    void writeToRadio();
    void loadCsv();
    void exportCsv();
    void loadTextFile();

    SatelliteWindow window_;
    SatelliteGridModel* model_ = nullptr;
    QComboBox* source_ = nullptr;
    QLineEdit* address_ = nullptr;
    QTableView* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QCheckBox* writeAll_ = nullptr;
    QList<QPushButton*> commands_;
};

} // namespace hrx
