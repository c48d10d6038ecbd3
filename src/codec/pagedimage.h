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
    void read(uint32_t address, uint8_t* out, uint32_t count) const override {
        if (count > 0) bytes_.read(address, out, count);
    }
    void setBytes(uint32_t address, const QByteArray& bytes) override;
    void write(uint32_t address, const uint8_t* bytes, uint32_t count) {
        bytes_.write(address, bytes, count);
    }
    // The `count` bytes from `address` become those of `from` (an image of the same window
    // or one that holds the range), page by page: no temporary and nothing for pages `from`
    // never wrote.
    void copyFrom(const PagedImage& from, uint32_t address, uint32_t count) {
        bytes_.copyFrom(from.bytes_, address, count);
    }
    void fill(uint32_t address, int count, uint8_t value) override;

    // The byte, or 0 outside the window; never throws (for error messages).
    uint8_t peek(uint32_t address) const;

    uint32_t begin() const { return bytes_.begin(); }
    uint32_t end() const { return bytes_.end(); }
    bool contains(uint32_t address) const { return bytes_.contains(address); }
    // True when the `count` bytes from `address` all lie inside the window.
    bool containsRange(uint32_t address, uint64_t count) const {
        return bytes_.containsRange(address, count);
    }

    // Drops every page (ClearCommData, and releasing the image after a transfer).
    void clear() { bytes_.clear(); }
    std::size_t allocatedBytes() const { return bytes_.allocatedBytes(); }

private:
    SparseBytes bytes_;
};

} // namespace hrx
