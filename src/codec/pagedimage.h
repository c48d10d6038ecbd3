#pragma once
// A window of the radio's address space as a byte image, held in pages allocated on first
// write. Bytes never written read as 0, the cleared state of the image.

#include "sparsebytes.h"

#include "core/services/byteimage.h"

#include <cstdint>

namespace hrx {

class PagedImage final : public ByteImage {
public:
    // Radio addresses from `begin` up to, not including, `end`.
    PagedImage(uint32_t begin, uint32_t end) : bytes_(begin, end) {}

    // Reads and writes outside the window throw CodecError.
    uint8_t byteAt(uint32_t address) const override { return bytes_.at(address); }
    void setByte(uint32_t address, uint8_t value) override { bytes_.set(address, value); }
    QByteArray bytesAt(uint32_t address, int count) const override;
    void setBytes(uint32_t address, const QByteArray& bytes) override;
    void fill(uint32_t address, int count, uint8_t value) override;

    // The byte, or 0 outside the window; never throws (for error messages).
    uint8_t peek(uint32_t address) const;

    uint32_t begin() const { return bytes_.begin(); }
    uint32_t end() const { return bytes_.end(); }
    bool contains(uint32_t address) const { return bytes_.contains(address); }

    // Drops every page (ClearCommData, and releasing the image after a transfer).
    void clear() { bytes_.clear(); }
    std::size_t allocatedBytes() const { return bytes_.allocatedBytes(); }

private:
    SparseBytes bytes_;
};

} // namespace hrx
