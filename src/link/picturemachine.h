#pragma once
// The picture read and the picture write (exchange kinds 7 and 8): after the identify reply
// the picture's area of the radio's memory goes block by block (picturetransfer.h), no
// password read before it; then END. A read leaves the picture in the memory image
// (GetPicFromCommData).

#include "exchangemachine.h"
#include "picturetransfer.h"

namespace hrx {

class PictureMachine final : public ExchangeMachine {
public:
    using ExchangeMachine::ExchangeMachine;

    // The picture of the next exchange: its kind and the bytes a write sends.
    void SetPicture(int picKind, const QByteArray& data) { picture_.Reset(picKind, data); }

private:
    void nextFrame() override;
    // The frame that found no answer goes again.
    void again() override { picture_.Again(); }
    QString failureText() const override;

    PictureTransfer picture_;
};

} // namespace hrx
