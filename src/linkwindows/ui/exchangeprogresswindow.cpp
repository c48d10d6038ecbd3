/*
 * Shows the progress of an exchange and also triggers it: 100 ms after the window first appears it
 * emits startRequested(), once. The setters change state_ and then call showState(), which copies
 * the whole state into the widgets. The user cannot dismiss the window before finish(), so whoever
 * runs the exchange has to call that on success and failure alike.
 */
#include "exchangeprogresswindow.h"

#include "link/commlog.h"
#include "link/linkstate.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace hrx {

ExchangeProgressWindow::ExchangeProgressWindow(ExchangeKind commKind, QWidget* parent)
    : QDialog(parent), state_(commKind), activity_(new QLabel(this)), percent_(new QLabel(this)),
      bar_(new QProgressBar(this)), port_(new QLabel(this)) {
    setObjectName(QStringLiteral("FrmProgress"));
    // This only removes the button; closeEvent() and reject() hold off the other ways to close.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    SetFormFont(this);
    SetFormHelpNode(objectName());

    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(360);
    // The activity text ends just left of the percentage.
    activity_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* texts = new QHBoxLayout;
    texts->addWidget(activity_, 1);
    texts->addWidget(percent_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addWidget(bar_);
    port_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(port_);

    // The wait gives the event loop time to draw the window before the exchange starts.
    timer_.setSingleShot(true);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (Link().LogOn) Log().AddLogLine(QStringLiteral("准备联机"));
        emit startRequested();
    });
    showState();
    if (Link().LogOn) Log().AddLogLine(QStringLiteral("加载进度条"));
}

QString ExchangeProgressWindow::activityText() const {
    return activity_->text();
}

QString ExchangeProgressWindow::percentText() const {
    return percent_->text();
}

int ExchangeProgressWindow::barValue() const {
    return bar_->value();
}

QString ExchangeProgressWindow::portText() const {
    return port_->text();
}

void ExchangeProgressWindow::showState() {
    setWindowTitle(state_.caption());
    activity_->setText(state_.label());
    percent_->setText(state_.percentText());
    bar_->setValue(state_.value());
    port_->setText(state_.portText());
    port_->setVisible(!state_.portText().isEmpty());
}

void ExchangeProgressWindow::SetProgressValue(int percent) {
    state_.SetProgressValue(percent);
    showState();
}

void ExchangeProgressWindow::setActivity(const QString& text) {
    state_.setLabel(text);
    showState();
}

void ExchangeProgressWindow::ReadDataToWrite(bool done) {
    state_.ReadDataToWrite(done);
    showState();
}

void ExchangeProgressWindow::OrderDataToWrite(bool done) {
    state_.OrderDataToWrite(done);
    showState();
}

void ExchangeProgressWindow::setPort(const QString& port) {
    state_.setPort(port);
    showState();
}

void ExchangeProgressWindow::finish() {
    // Set before done(), so that closeEvent() and reject() let the window go from here on.
    finished_ = true;
    // A window finished within its first 100 ms must not ask for a start afterwards.
    timer_.stop();
    done(QDialog::Accepted);
}

void ExchangeProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window hidden and shown again gets another show event, which must not start the exchange
    // twice.
    if (!started_) {
        started_ = true;
        timer_.start();
    }
}

void ExchangeProgressWindow::closeEvent(QCloseEvent* event) {
    if (finished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Escape calls reject() without a close event, so it needs the same guard as closeEvent().
void ExchangeProgressWindow::reject() {
    if (finished_) QDialog::reject();
}

} // namespace hrx
