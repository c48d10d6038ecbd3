#pragma once
// The voice-record window: the list read with its filters and port, the record list in pages
// of 50 with each record's download choice, and export and playback. A thin view over
// RecordController; the media player plays the records on the computer.

#include "tools/voice/recordcontroller.h"

#include <QDialog>

class QAudioOutput;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMediaPlayer;
class QProgressBar;
class QPushButton;
class QTableView;

namespace hrx {

class RecordGridModel;

class RecordWindow : public QDialog {
    Q_OBJECT
public:
    // The captions are those of the current language.
    explicit RecordWindow(RecordController::Options options, QWidget* parent = nullptr);
    explicit RecordWindow(QWidget* parent = nullptr);
    ~RecordWindow() override;

    RecordController& controller() { return *controller_; }
    QTableView* grid() const { return grid_; }

    // Closing sends END first (the radio leaves its playback mode), then closes.
    void done(int result) override;

private:
    void build();
    void setTexts();
    void loadFilter();
    void takeFilter();
    void checkRanges();
    void refresh();
    void chooseFolderAndExport();
    void chooseFolderAndExportAll();

    std::unique_ptr<RecordController> controller_;
    RecordGridModel* model_ = nullptr;
    bool closing_ = false;

    QPushButton* allFile_ = nullptr;
    QCheckBox* byTime_ = nullptr;
    QGroupBox* timeFrame_ = nullptr;
    QDateTimeEdit* start_ = nullptr;
    QDateTimeEdit* end_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QLabel* endLabel_ = nullptr;
    QCheckBox* byTime2_ = nullptr;
    QGroupBox* rangeFrame_ = nullptr;
    QLineEdit* range_[4] = {};
    QLabel* durationLabel_ = nullptr;
    QLabel* intervalLabel_ = nullptr;
    QLabel* to_[2] = {};
    QLabel* callTypeLabel_ = nullptr;
    QComboBox* callType_ = nullptr;
    QLabel* kindLabel_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLabel* callIdLabel_ = nullptr;
    QLineEdit* callId_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QComboBox* port_ = nullptr;
    QLabel* driveLabel_ = nullptr;
    QPushButton* sound_ = nullptr;

    QWidget* listArea_ = nullptr;
    QTableView* grid_ = nullptr;
    QComboBox* pages_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QCheckBox* downloadAll_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* exportAll_ = nullptr;

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
};

} // namespace hrx
