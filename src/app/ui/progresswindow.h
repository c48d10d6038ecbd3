#pragma once
// The staged progress display's window: one text line, the stage bar and the step bar. It is
// shown without being modal while the work runs on the user-interface thread.

#include "shell/showprogress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace hrx {

class ProgressWindow : public QDialog, public ProgressView {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void showDisplay(const QString& text) override;
    void setBar(int bar, int value) override;
    void hideDisplay() override;
    void yield() override;
    void raiseDisplay() override;

    QString text() const;
    int barValue(int bar) const;

private:
    QLabel* label_;
    QProgressBar* bars_[2];
};

} // namespace hrx
