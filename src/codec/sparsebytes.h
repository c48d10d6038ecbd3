#pragma once
// A large byte array that holds memory only where something other than 0 was written.
//
// The radio's address space and its line maps are hundreds of megabytes if held whole, yet a
// transfer touches a few megabytes of it. The array is cut into pages that are allocated on
// the first non-zero write; a byte of a page never written reads as 0.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hrx {

class SparseBytes {
public:
    static constexpr uint32_t PageSize = 4096;

    // Indexes from `begin` up to, not including, `end`.
    SparseBytes(uint32_t begin, uint32_t end);
    SparseBytes(const SparseBytes& other);
    SparseBytes& operator=(const SparseBytes& other);
    SparseBytes(SparseBytes&&) noexcept = default;
    SparseBytes& operator=(SparseBytes&&) noexcept = default;

    uint32_t begin() const { return begin_; }
    uint32_t end() const { return end_; }
    bool contains(uint32_t index) const { return index >= begin_ && index < end_; }
    // True when the `count` indexes from `index` all lie inside.
    bool containsRange(uint32_t index, uint64_t count) const;

    // Accesses outside the array throw CodecError (codecerror.h).
    uint8_t at(uint32_t index) const;
    void set(uint32_t index, uint8_t value);
    void read(uint32_t index, uint8_t* out, uint32_t count) const;
    void write(uint32_t index, const uint8_t* in, uint32_t count);
    void fill(uint32_t index, uint32_t count, uint8_t value);
    // The `count` bytes from `index` become those of `from` at the same indexes, without a
    // copy in between: where `from` holds no page they read 0 (and take no page here).
    void copyFrom(const SparseBytes& from, uint32_t index, uint32_t count);

    // The first index from `from` on whose byte equals `value` (not 0); pages never written
    // are stepped over whole.
    std::optional<uint32_t> findNext(uint32_t from, uint8_t value) const;
    // The first index from `from` on, below `limit`, whose byte is not `value` (not 0), or
    // `limit` (at most the end) when all are: where a run of `value` ends.
    uint32_t runEnd(uint32_t from, uint32_t limit, uint8_t value) const;
    // How many bytes equal `value` (not 0).
    uint64_t count(uint8_t value) const;

    // Drops every page: the whole array reads 0 again.
    void clear();
    // Memory held by the pages.
    std::size_t allocatedBytes() const;

private:
    using Page = std::unique_ptr<uint8_t[]>;
    void check(uint32_t index, uint64_t count) const;
    uint8_t* page(uint32_t pageNo); // allocates

    uint32_t begin_;
    uint32_t end_;
    std::vector<Page> pages_;
    std::vector<uint32_t> used_; // the numbers of the allocated pages, so a clear visits those
};

} // namespace hrx
