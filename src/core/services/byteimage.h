#pragma once
// A byte image of the radio's memory as the field codecs see it.
//
// Every image is addressed by radio address: an image that covers only a window of the
// address space (the NXDN contact area from 0x18000000, the contact database from
// 0x7000000) maps the address to its own storage. How the bytes are held is the image's
// business; the codecs only read and write single bytes and runs of bytes.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace hrx {

class ByteImage {
public:
    virtual ~ByteImage();

    virtual uint8_t byteAt(uint32_t address) const = 0;
    virtual void setByte(uint32_t address, uint8_t value) = 0;

    // Runs of bytes; an image may override them with a faster copy.
    virtual QByteArray bytesAt(uint32_t address, int count) const;
    // The `count` bytes from `address` into `out`, as `count` calls of byteAt would give
    // them; a decoder takes a record or a text so rather than a call per byte.
    virtual void read(uint32_t address, uint8_t* out, uint32_t count) const;
    virtual void setBytes(uint32_t address, const QByteArray& bytes);
    virtual void fill(uint32_t address, int count, uint8_t value);
};

// A contiguous image of `size` bytes from `base`, for small areas and tests. Bytes outside
// it read as 0 and writes there are dropped; outsideAccesses() counts both.
class ByteBufferImage final : public ByteImage {
public:
    explicit ByteBufferImage(uint32_t size, uint32_t base = 0, uint8_t initial = 0);

    uint8_t byteAt(uint32_t address) const override;
    void setByte(uint32_t address, uint8_t value) override;

    uint32_t base() const { return base_; }
    uint32_t size() const { return uint32_t(bytes_.size()); }
    int outsideAccesses() const { return outside_; }

private:
    bool contains(uint32_t address) const { return address - base_ < bytes_.size(); }

    std::vector<uint8_t> bytes_;
    uint32_t base_;
    mutable int outside_ = 0;
};

} // namespace hrx
