/*
 * Steps through the satellite area, sending one block per nextFrame call and ending the exchange
 * when no frame is left.
 */
#include "satellitemachine.h"

#include "codec/codecstate.h"
#include "core/services/language.h"

namespace hrx {

void SatelliteMachine::startTransfer() {
    satellite_.Restart();
    nextFrame();
}

void SatelliteMachine::nextFrame() {
    const SatelliteSend::Step step = satellite_.Next(st_.CommData);
    // The last step carries a percentage but no frame.
    if (step.percent) showProgress(*step.percent);
    if (step.frame)
        sendFrame(*step.frame, 1);
    else
        endComm(true);
}

bool SatelliteMachine::completed(QStringList& messages) {
    messages << GetLanguageText("OTHER", 2005);
    return true;
}

} // namespace hrx
