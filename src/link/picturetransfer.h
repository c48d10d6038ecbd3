#pragma once
// The picture frames of exchange kinds 7 (picture read) and 8 (picture write): after the link
// and identify commands, one 16-byte block frame after another over the picture's area of the
// radio's memory, as the codeplug blocks go; then END.

#include "linkstate.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace hrx {

class PagedImage;

inline constexpr int PicAreaBytes = 40960;

// The start address of picture `picKind`'s area: 0 the boot picture, 1 and 2 the standby
// pictures.
uint32_t PicAreaStart(int picKind);

// The bytes of picture `picKind` in the radio memory image after a read.
QByteArray GetPicFromCommData(const PagedImage& image, int picKind);

class PictureTransfer {
public:
    struct Frame {
        uint32_t address;
        QByteArray bytes;
        int replyLength;
    };

    // Before the first frame: `data` is the picture a write sends (PicAreaBytes bytes).
    void Reset(int picKind, const QByteArray& data = {});
    // The next frame of a read or a write; nothing once the whole area went.
    std::optional<Frame> Next(bool write);
    // After Retry the exchange starts again at the link: the frame that found no answer
    // goes again, none is skipped.
    void Again();
    // The percentage after the frame last given, when it changed (nearest whole, a half to
    // even): 0 for the first frame, 100 for the last.
    std::optional<int> Progress();

    int picKind() const { return kind_; }

private:
    int kind_ = 0;
    QByteArray data_;
    int offset_ = -16;
    int shown_ = -1;
};

} // namespace hrx
