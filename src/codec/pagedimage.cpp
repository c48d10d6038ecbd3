/*
 * Adapts the QByteArray and signed-count calls of ByteImage to the page store, which counts in
 * unsigned 32-bit values.
 */
#include "pagedimage.h"

namespace hrx {

QByteArray PagedImage::bytesAt(uint32_t address, int count) const {
    QByteArray out;
    // Without this, a count of -1 would reach the store as 4294967295 bytes; zero or less gives an
    // empty array.
    if (count <= 0) return out;
    out.resize(count);
    bytes_.read(address, reinterpret_cast<uint8_t*>(out.data()), uint32_t(count));
    return out;
}

void PagedImage::setBytes(uint32_t address, const QByteArray& bytes) {
    bytes_.write(address, reinterpret_cast<const uint8_t*>(bytes.constData()),
                 uint32_t(bytes.size()));
}

void PagedImage::fill(uint32_t address, int count, uint8_t value) {
    if (count > 0) bytes_.fill(address, uint32_t(count), value);
}

uint8_t PagedImage::peek(uint32_t address) const {
    return bytes_.contains(address) ? bytes_.at(address) : 0;
}

} // namespace hrx
