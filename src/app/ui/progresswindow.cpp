/*
 * Displays one text line and two bars for work that reports through the ProgressView interface.
 * The window registers itself as the progress view when constructed and clears that registration
 * when destroyed.
 */
#include "progresswindow.h"

#include "shell/ui/formlanguage.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(u"Frm_ShowProgress"_s);
    setWindowTitle(u"Show Progress"_s);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName(u"Label1"_s);
    layout->addWidget(label_);
    for (int i = 0; i < 2; ++i) {
        bars_[i] = new QProgressBar(this);
        bars_[i]->setRange(0, 100);
        bars_[i]->setValue(0);
        layout->addWidget(bars_[i]);
    }
    setMinimumWidth(360);
    SetProgressView(this);
}

ProgressWindow::~ProgressWindow() {
    SetProgressView(nullptr);
}

void ProgressWindow::showDisplay(const QString& text) {
    // Bars return to zero only when the window was hidden; a new text during a running display
    // leaves them where they stand.
    if (!isVisible()) {
        SetFormFont(this);
        for (QProgressBar* bar : bars_)
            bar->setValue(0);
    }
    label_->setText(text);
    show();
    QDialog::raise();
}

void ProgressWindow::setBar(int bar, int value) {
    // Other bar numbers are dropped, so they never index bars_. QProgressBar ignores values
    // outside its range: 101 leaves the bar unchanged.
    if (bar == StageBar || bar == StepBar) bars_[bar]->setValue(value);
}

void ProgressWindow::hideDisplay() {
    hide();
}

void ProgressWindow::yield() {
    // Lets the window repaint while work holds this thread; other pending events are handled too,
    // so their handlers can run inside this call.
    QApplication::processEvents();
}

void ProgressWindow::raiseDisplay() {
    QDialog::raise();
    activateWindow();
}

QString ProgressWindow::text() const {
    return label_->text();
}

int ProgressWindow::barValue(int bar) const {
    return bar == StageBar || bar == StepBar ? bars_[bar]->value() : 0;
}

} // namespace hrx
