/*
 * Walks a picture's memory area in 16-byte blocks and makes the read or write frame for each.
 * Reset must come first; Next then moves the offset on and builds the frame, Again moves it back
 * for a repeat, and Progress reports on the current offset.
 */
#include "picturetransfer.h"

#include "frames.h"

#include "codec/pagedimage.h"

#include <algorithm>
#include <cmath>

namespace hrx {

uint32_t PicAreaStart(int picKind) {
    static constexpr uint32_t starts[] = {0x3F80000, 0x4000000, 0x4080000};
    return starts[std::clamp(picKind, 0, 2)];
}

QByteArray GetPicFromCommData(const PagedImage& image, int picKind) {
    return image.bytesAt(PicAreaStart(picKind), PicAreaBytes);
}

// The data is brought to exactly the area's size, so a write never runs short of bytes. The offset
// of -16 makes the first Next land on block 0, and -1 lets the first Progress report 0.
void PictureTransfer::Reset(int picKind, const QByteArray& data) {
    kind_ = std::clamp(picKind, 0, 2);
    data_ = data.left(PicAreaBytes);
    if (data_.size() < PicAreaBytes) data_.append(QByteArray(PicAreaBytes - data_.size(), '\0'));
    offset_ = -16;
    shown_ = -1;
}

std::optional<PictureTransfer::Frame> PictureTransfer::Next(bool write) {
    offset_ += BlockDataLength;
    if (offset_ >= PicAreaBytes) {
        offset_ = PicAreaBytes;
        return std::nullopt;
    }
    const uint32_t address = PicAreaStart(kind_) + uint32_t(offset_);
    if (write)
        return Frame{address, MakeWriteFrame(address, data_.mid(offset_, BlockDataLength)), 1};
    return Frame{address, MakeReadFrame(address), BlockFrameLength};
}

// Next adds one block before it builds, so one step back makes it send the same block again.
// Before the first Next there is nothing to repeat.
void PictureTransfer::Again() {
    if (offset_ >= 0) offset_ -= BlockDataLength;
}

// Gives a value just when the rounded percentage has changed, so blocks within the same percent
// cause no update.
std::optional<int> PictureTransfer::Progress() {
    const int percent =
        std::min(100, int(std::nearbyint(double(std::max(offset_, 0)) / PicAreaBytes * 100.0)));
    if (percent == shown_) return std::nullopt;
    shown_ = percent;
    return percent;
}

} // namespace hrx
