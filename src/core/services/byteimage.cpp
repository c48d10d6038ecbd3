/*
 * Builds runs of bytes from the single-byte accessors, so an image needs only byteAt and setByte
 * to work. The vector-backed image supplies those two and counts an access outside its window
 * instead of failing.
 */
#include "byteimage.h"

namespace hrx {

ByteImage::~ByteImage() = default;

QByteArray ByteImage::bytesAt(uint32_t address, int count) const {
    QByteArray out;
    if (count <= 0) return out;
    out.resize(count);
    for (int i = 0; i < count; ++i)
        out[i] = char(byteAt(address + uint32_t(i)));
    return out;
}

void ByteImage::read(uint32_t address, uint8_t* out, uint32_t count) const {
    for (uint32_t i = 0; i < count; ++i)
        out[i] = byteAt(address + i);
}

void ByteImage::setBytes(uint32_t address, const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i)
        setByte(address + uint32_t(i), uint8_t(bytes.at(i)));
}

void ByteImage::fill(uint32_t address, int count, uint8_t value) {
    for (int i = 0; i < count; ++i)
        setByte(address + uint32_t(i), value);
}

ByteBufferImage::ByteBufferImage(uint32_t size, uint32_t base, uint8_t initial)
    : bytes_(size, initial), base_(base) {}

uint8_t ByteBufferImage::byteAt(uint32_t address) const {
    // contains() subtracts base_ without a sign, so an address below the base wraps and fails the
    // same comparison: base 0x100 and address 0xFF give 0xFFFFFFFF.
    if (!contains(address)) {
        ++outside_;
        return 0;
    }
    return bytes_[address - base_];
}

void ByteBufferImage::setByte(uint32_t address, uint8_t value) {
    if (!contains(address)) {
        ++outside_;
        return;
    }
    bytes_[address - base_] = value;
}

} // namespace hrx
