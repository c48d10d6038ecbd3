/*
 * Starts a radio exchange, wires its signals to the windows around it and returns without waiting
 * for the end. Read and write go through a progress window whose startRequested() triggers
 * SendLinkCmd(); the radio-information read sends the command directly. Password and retry signals
 * open dialogs, and their answers go back through ProvidePassword() and ProvideRetry(). When
 * finished arrives, the exchange is scheduled for deletion and the caller's callback gets the
 * result.
 */
#include "exchangerunner.h"

#include "exchangeprogresswindow.h"
#include "passworddialog.h"
#include "radioinfowindow.h"
#include "windowmodalquestion.h"

#include "codec/radioinfodecode.h"
#include "link/codeplugexchange.h"
#include "link/linkstate.h"

#include "codec/codecstate.h"
#include "shell/programinstance.h"

#include <QPointer>

namespace hrx {

namespace {

// The Retry/Cancel question of a radio that does not answer.
void AskRetry(QWidget* parent, CodeplugExchange* exchange, const QString& text) {
    AskWindowModal(parent, QMessageBox::Warning, text, QMessageBox::Retry | QMessageBox::Cancel,
                   QMessageBox::Retry, [target = QPointer<CodeplugExchange>(exchange)](bool retry) {
                       // The question stays open after this function returns, so the exchange can
                       // be destroyed before the answer comes. The QPointer is then null and the
                       // answer is dropped.
                       if (target) target->ProvideRetry(retry);
                   });
}

} // namespace

bool RunCodeplugExchange(QWidget* parent, Codeplug& working, ExchangeKind kind,
                         std::function<void(const ExchangeResult&)> done) {
    if (CodeplugExchange::Busy()) return false;
    auto* exchange = new CodeplugExchange(working, Comm(), Link(), parent);
    // Nothing is connected yet, so after a failed start the exchange can be deleted at once rather
    // than through deleteLater().
    if (!exchange->Start(kind, Link().ComPort)) {
        delete exchange;
        return false;
    }

    // Read and write show the progress window; the radio-information read runs without it.
    ExchangeProgressWindow* progress = nullptr;
    if (kind == ExchangeKind::Read || kind == ExchangeKind::Write) {
        progress = new ExchangeProgressWindow(kind, parent);
        progress->setPort(Link().ComPort);
        progress->setAttribute(Qt::WA_DeleteOnClose);
        progress->setWindowModality(Qt::WindowModal);
        QObject::connect(progress, &ExchangeProgressWindow::startRequested, exchange,
                         &CodeplugExchange::SendLinkCmd);
        QObject::connect(exchange, &CodeplugExchange::progressChanged, progress,
                         &ExchangeProgressWindow::SetProgressValue);
        QObject::connect(exchange, &CodeplugExchange::activityChanged, progress,
                         &ExchangeProgressWindow::setActivity);
    }
    // Questions open over the progress window when there is one.
    QPointer<QWidget> asker = progress ? static_cast<QWidget*>(progress) : parent;
    QPointer<CodeplugExchange> target(exchange);

    // The exchange is the context object, so the connection ends with it. The prompt's callback
    // holds only `target`, which turns null if the exchange goes first.
    QObject::connect(exchange, &CodeplugExchange::passwordRequired, exchange, [asker, target] {
        OpenPasswordPrompt(asker, [target](const QString& text, bool ok) {
            if (target) target->ProvidePassword(text, ok);
        });
    });
    QObject::connect(exchange, &CodeplugExchange::retryRequired, exchange,
                     [asker, target](const QString& text) { AskRetry(asker, target, text); });
    QPointer<ExchangeProgressWindow> window(progress);
    QPointer<QWidget> owner(parent);
    // finish() closes the window, which then deletes itself through WA_DeleteOnClose. The pointer
    // is null when there was no window or it is already gone.
    QObject::connect(exchange, &CodeplugExchange::ending, exchange, [window] {
        if (window) window->finish();
    });
    QObject::connect(exchange, &CodeplugExchange::finished, exchange,
                     [exchange, owner, kind, done = std::move(done)](bool ok) {
                         // Deletion has to wait for the event loop: this handler runs inside the
                         // exchange's own signal, and result() is still read below.
                         exchange->deleteLater();
                         if (ok && kind == ExchangeKind::RadioInfo) {
                             // Decoding comes first because the window fills itself from
                             // RadioInfo() while it is being constructed.
                             GetRadioInfoFromCommData(Comm().CommData, Comm().Texts.codePage,
                                                      RadioInfo());
                             OpenRadioInfoWindow(owner);
                         }
                         if (done) done(exchange->result());
                     });

    // By now the handlers are connected, so a signal emitted from inside SendLinkCmd() already
    // finds its receiver.
    if (progress)
        progress->open();
    else
        exchange->SendLinkCmd();
    return true;
}

} // namespace hrx
