#pragma once
// The satellite-table write (exchange kind 9): after the identify reply the satellite area of
// the memory image, which the caller fills after Start, goes to the radio block by block
// (satellitesend.h), no password read before it; then END, which the radio must confirm.

#include "exchangemachine.h"
#include "satellitesend.h"

namespace hrx {

class SatelliteMachine final : public ExchangeMachine {
public:
    using ExchangeMachine::ExchangeMachine;

private:
    // The identify reply, also after a Retry, starts at the first block.
    void startTransfer() override;
    void nextFrame() override;
    // A failed satellite write adds no message to the radio's refusal or the user's cancel.
    QString failureText() const override { return {}; }
    bool endMustBeConfirmed() const override { return true; }
    bool completed(QStringList& messages) override;

    SatelliteSend satellite_;
};

} // namespace hrx
