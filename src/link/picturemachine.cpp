#include "picturemachine.h"

#include "core/services/language.h"

namespace hrx {

void PictureMachine::nextFrame() {
    const auto frame = picture_.Next(ls_.CommKind == ExchangeKind::PictureWrite);
    if (!frame) {
        endComm(true);
        return;
    }
    if (const auto percent = picture_.Progress()) showProgress(*percent);
    ls_.CommAddr = frame->address;
    sendFrame(frame->bytes, frame->replyLength);
}

// The picture window keeps the one-line messages of a read and a write.
QString PictureMachine::failureText() const {
    return GetLanguageText("OTHER", ls_.CommKind == ExchangeKind::PictureWrite ? 2007 : 2006);
}

} // namespace hrx
