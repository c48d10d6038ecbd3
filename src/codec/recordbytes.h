#pragma once
// One record's bytes taken from the paged image in one read, for a decoder that then reads
// the record a field at a time: a read inside the record is an array access instead of a
// lookup of its page, and a read outside it goes to the image as before. A record that does
// not lie wholly inside the image, or is longer than the room here, is not copied: every read
// then goes to the image and fails at the same byte as it would there.

#include "pagedimage.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace hrx {

class RecordBytes final : public ByteImage {
public:
    static constexpr uint32_t MaxBytes = 1024;

    RecordBytes(const PagedImage& image, uint32_t address, uint32_t count)
        : image_(image), address_(address) {
        if (count > MaxBytes || !image.containsRange(address, count)) return;
        image.read(address, bytes_.data(), count);
        count_ = count;
    }

    uint8_t byteAt(uint32_t address) const override {
        const uint32_t off = address - address_; // below the record wraps round to a large one
        return off < count_ ? bytes_[off] : image_.byteAt(address);
    }
    void read(uint32_t address, uint8_t* out, uint32_t count) const override {
        const uint32_t off = address - address_;
        if (off < count_ && count <= count_ - off)
            std::memcpy(out, bytes_.data() + off, count);
        else
            image_.read(address, out, count);
    }
    // Decoders only read the image.
    void setByte(uint32_t, uint8_t) override { std::abort(); }

private:
    const PagedImage& image_;
    uint32_t address_;
    uint32_t count_ = 0;
    std::array<uint8_t, MaxBytes> bytes_; // the first count_ are the record's
};

} // namespace hrx
