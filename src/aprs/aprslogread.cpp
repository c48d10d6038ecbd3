/*
 * Runs one read of the radio's log through an exchange on the link's port and reports how it
 * ended. start() builds the exchange, opens the port and leaves the first frame to a timer; the
 * exchange's finished signal or stop() then leads to end(), which passes the result on.
 */
#include "aprslogread.h"

#include "link/aprslogexchange.h"
#include "link/linkstate.h"

#include <QTimer>

namespace hrx {

namespace {

// The log window starts the first frame 100 ms after the port is open, outside the
// button's click.
constexpr int FirstFrameDelayMs = 100;

class LinkAprsLogReader : public AprsLogReader {
public:
    explicit LinkAprsLogReader(LinkState& link) : link_(link) {}

    void start(Finished finished) override {
        finished_ = std::move(finished);
        exchange_ = std::make_unique<AprsLogExchange>(link_);
        // The exchange is sender and context at once, so destroying it also drops this connection
        // and a first frame still waiting.
        QObject::connect(
            exchange_.get(), &AprsLogExchange::finished, exchange_.get(), [this](bool ok) {
                end(ok ? AprsLogReadEnd::Done : AprsLogReadEnd::Failed, exchange_->result());
            });
        if (!exchange_->Start(link_.ComPort)) {
            end(AprsLogReadEnd::Failed, {});
            return;
        }
        QTimer::singleShot(FirstFrameDelayMs, exchange_.get(), &AprsLogExchange::SendLinkCmd);
    }

    void stop() override {
        if (!exchange_ || !exchange_->running()) return;
        // Dropping the exchange closes its port.
        exchange_.reset();
        end(AprsLogReadEnd::Stopped, {});
    }

private:
    void end(AprsLogReadEnd how, const AprsLogDownload& download) {
        // The callback is taken out before it runs, so a second end finds nothing to call.
        if (Finished f = std::exchange(finished_, nullptr)) f(how, download);
    }

    LinkState& link_;
    std::unique_ptr<AprsLogExchange> exchange_;
    Finished finished_;
};

} // namespace

std::unique_ptr<AprsLogReader> MakeAprsLogReader(LinkState& link) {
    return std::make_unique<LinkAprsLogReader>(link);
}

} // namespace hrx
