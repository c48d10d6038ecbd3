#pragma once
// The window that stays open while a read or write runs. It also starts the exchange: 100 ms
// after it is shown its one-shot timer fires startRequested(), and the exchange's
// signals then keep it up to date. Only finish() closes it: the user cannot close it while
// the radio is being talked to.

#include "link/progressstate.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace hrx {

class ExchangeProgressWindow : public QDialog {
    Q_OBJECT
public:
    ExchangeProgressWindow(ExchangeKind commKind, QWidget* parent = nullptr);

    const ProgressState& state() const { return state_; }
    QString activityText() const;
    QString percentText() const;
    int barValue() const;
    QString portText() const;

public slots:
    void SetProgressValue(int percent);
    void setActivity(const QString& text);
    void ReadDataToWrite(bool done);
    void OrderDataToWrite(bool done);
    // Names the port the exchange talks on, below the bar.
    void setPort(const QString& port);
    // The exchange ended: close the window.
    void finish();
    // Escape does nothing while the exchange runs.
    void reject() override;

signals:
    // The one-shot timer fired: send the link command.
    void startRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();

    ProgressState state_;
    QLabel* activity_;
    QLabel* percent_;
    QProgressBar* bar_;
    QLabel* port_;
    QTimer timer_;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace hrx
