/*
 * Implements a byte array over a range of addresses, cut into pages that get memory when a value
 * other than 0 is first written to them. Indexes are checked against the range, turned into
 * offsets from its start and split into page number and position. Range operations share one
 * helper that cuts them at page borders. The list of allocated pages must match the page table
 * exactly, since copying, clearing and the memory figure rely on it alone.
 */
#include "sparsebytes.h"

#include "codecerror.h"

#include <algorithm>
#include <cstring>

namespace hrx {

// An end below the begin gives an empty array. The page count is rounded up, so 5000 bytes take 2
// pages, and is worked out in 64 bits so that adding PageSize - 1 cannot wrap.
SparseBytes::SparseBytes(uint32_t begin, uint32_t end)
    : begin_(begin), end_(std::max(begin, end)),
      pages_((uint64_t(end_ - begin_) + PageSize - 1) / PageSize) {}

SparseBytes::SparseBytes(const SparseBytes& other)
    : begin_(other.begin_), end_(other.end_), pages_(other.pages_.size()), used_(other.used_) {
    // Only allocated pages are copied; the others stay null and read as 0 in the copy too.
    for (const uint32_t p : used_) {
        pages_[p] = std::make_unique<uint8_t[]>(PageSize);
        std::memcpy(pages_[p].get(), other.pages_[p].get(), PageSize);
    }
}

SparseBytes& SparseBytes::operator=(const SparseBytes& other) {
    // The copy is built in full before it is moved in, so a failed allocation leaves this array
    // unchanged.
    if (this != &other) *this = SparseBytes(other);
    return *this;
}

bool SparseBytes::containsRange(uint32_t index, uint64_t count) const {
    // The sum is taken in 64 bits: in 32 bits, index 0xFFFFFFF0 with a count of 0x20 would wrap to
    // 0x10 and seem to fit. A count of 0 at the very end is accepted.
    return index >= begin_ && uint64_t(index) + count <= end_;
}

void SparseBytes::check(uint32_t index, uint64_t count) const {
    if (!containsRange(index, count)) throw CodecError("address outside the image");
}

uint8_t* SparseBytes::page(uint32_t pageNo) {
    Page& p = pages_[pageNo];
    if (!p) {
        p = std::make_unique<uint8_t[]>(PageSize); // value-initialised: all 0
        used_.push_back(pageNo);
    }
    return p.get();
}

uint8_t SparseBytes::at(uint32_t index) const {
    // One comparison: an index below the array wraps round to a large offset. The decoders
    // read the image a byte at a time.
    const uint32_t off = index - begin_;
    // Whenever this comparison holds, check() throws, so the page lookup below never sees an
    // offset out of range.
    if (off >= end_ - begin_) check(index, 1);
    const Page& p = pages_[off / PageSize];
    return p ? p[off % PageSize] : 0;
}

void SparseBytes::set(uint32_t index, uint8_t value) {
    check(index, 1);
    const uint32_t off = index - begin_;
    // Storing 0 in a page without memory changes nothing that can be read, so no page is allocated
    // for it.
    if (value == 0 && !pages_[off / PageSize]) return;
    page(off / PageSize)[off % PageSize] = value;
}

namespace {

// Whether the `n` bytes (at least one) are all 0: the first is, and each equals the next.
bool allZero(const uint8_t* bytes, uint32_t n) {
    return bytes[0] == 0 && std::memcmp(bytes, bytes + 1, n - 1) == 0;
}

// Calls part(pageNo, inPage, n, done) for each piece of the `count` bytes from offset `off`
// that lies in one page: n bytes from `inPage` of page `pageNo`, `done` bytes into the range.
template <class Part> void EachPagePart(uint32_t off, uint32_t count, Part part) {
    constexpr uint32_t PageSize = SparseBytes::PageSize;
    // For offset 4000 and count 200 the first part is 96 bytes at 4000 of page 0 with done 0, the
    // second 104 bytes at 0 of page 1 with done 96.
    for (uint32_t done = 0; count > 0;) {
        const uint32_t inPage = off % PageSize;
        const uint32_t n = std::min(count, PageSize - inPage);
        part(off / PageSize, inPage, n, done);
        off += n;
        done += n;
        count -= n;
    }
}

} // namespace

void SparseBytes::read(uint32_t index, uint8_t* out, uint32_t count) const {
    check(index, count);
    EachPagePart(index - begin_, count,
                 [&](uint32_t pageNo, uint32_t inPage, uint32_t n, uint32_t done) {
                     const Page& p = pages_[pageNo];
                     if (p)
                         std::memcpy(out + done, p.get() + inPage, n);
                     else
                         std::memset(out + done, 0, n);
                 });
}

void SparseBytes::write(uint32_t index, const uint8_t* in, uint32_t count) {
    check(index, count);
    EachPagePart(index - begin_, count,
                 [&](uint32_t pageNo, uint32_t inPage, uint32_t n, uint32_t done) {
                     const uint8_t* from = in + done;
                     // An existing page must take zeros as well, to overwrite old values; a
                     // missing page is created only if the piece holds something else.
                     if (pages_[pageNo] || !allZero(from, n))
                         std::memcpy(page(pageNo) + inPage, from, n);
                 });
}

void SparseBytes::fill(uint32_t index, uint32_t count, uint8_t value) {
    check(index, count);
    EachPagePart(index - begin_, count,
                 [&](uint32_t pageNo, uint32_t inPage, uint32_t n, uint32_t) {
                     if (value != 0 || pages_[pageNo]) std::memset(page(pageNo) + inPage, value, n);
                 });
}

void SparseBytes::copyFrom(const SparseBytes& from, uint32_t index, uint32_t count) {
    check(index, count);
    from.check(index, count);
    // The pieces follow the page borders of `from`. The two arrays may begin at different
    // addresses, so write() and fill() cut each piece again at the borders of this one.
    EachPagePart(index - from.begin_, count,
                 [&](uint32_t pageNo, uint32_t inPage, uint32_t n, uint32_t done) {
                     if (const Page& p = from.pages_[pageNo])
                         write(index + done, p.get() + inPage, n);
                     else
                         fill(index + done, n, 0);
                 });
}

std::optional<uint32_t> SparseBytes::findNext(uint32_t from, uint8_t value) const {
    // Pages without memory are skipped in the search, so zeros cannot be found this way and a
    // search for 0 reports nothing.
    if (value == 0) return std::nullopt;
    from = std::max(from, begin_);
    if (from >= end_) return std::nullopt;
    uint32_t off = from - begin_;
    const uint32_t size = end_ - begin_;
    while (off < size) {
        const uint32_t pageNo = off / PageSize;
        const uint32_t pageEnd = std::min<uint64_t>(uint64_t(pageNo + 1) * PageSize, size);
        if (const Page& p = pages_[pageNo]) {
            const uint32_t pageStart = pageNo * PageSize;
            const uint8_t* first = p.get() + (off - pageStart);
            const uint8_t* last = p.get() + (pageEnd - pageStart);
            const auto* hit = static_cast<const uint8_t*>(std::memchr(first, value, last - first));
            if (hit) return begin_ + pageStart + uint32_t(hit - p.get());
            off = pageEnd;
            continue;
        }
        // A map of a transfer holds a few stretches of pages in hundreds of megabytes of
        // addresses: the next page written is looked up among those, not stepped to.
        if (used_.size() > 64) {
            off = pageEnd;
            continue;
        }
        // used_ is in order of first writing, not sorted, so the whole list is scanned for the
        // lowest number above the current page. UINT32_MAX left over means that no later page
        // holds data.
        uint32_t nextPage = UINT32_MAX;
        for (const uint32_t u : used_)
            if (u > pageNo && u < nextPage) nextPage = u;
        if (nextPage == UINT32_MAX) break;
        off = nextPage * PageSize;
    }
    return std::nullopt;
}

uint32_t SparseBytes::runEnd(uint32_t from, uint32_t limit, uint8_t value) const {
    limit = std::min(limit, end_);
    from = std::max(from, begin_);
    // Eight bytes at a time: the runs are the lines of a read, thousands long.
    const uint64_t eight = 0x0101010101010101ULL * value;
    while (from < limit) {
        const uint32_t off = from - begin_;
        const uint32_t n = std::min(limit - from, PageSize - off % PageSize);
        const Page& p = pages_[off / PageSize];
        // A missing page reads as 0, which differs from any permitted `value`, so the run ends at
        // its first byte.
        if (!p) return from; // reads 0
        const uint8_t* bytes = p.get() + off % PageSize;
        uint32_t k = 0;
        // The word loop only finds the group of eight with a difference; the byte loop after it
        // finds the exact byte and also covers a tail shorter than eight.
        for (uint64_t word = 0; k + 8 <= n; k += 8) {
            std::memcpy(&word, bytes + k, 8);
            if (word != eight) break;
        }
        for (; k < n; ++k)
            if (bytes[k] != value) return from + k;
        from += n;
    }
    // A start at or past the limit is returned as it is, so the result never lies before the
    // start.
    return std::max(from, limit);
}

uint64_t SparseBytes::count(uint8_t value) const {
    if (value == 0) return 0;
    uint64_t n = 0;
    const uint32_t size = end_ - begin_;
    for (std::size_t pageNo = 0; pageNo < pages_.size(); ++pageNo) {
        const Page& p = pages_[pageNo];
        if (!p) continue;
        const uint32_t len = std::min<uint64_t>(PageSize, size - uint64_t(pageNo) * PageSize);
        n += std::count(p.get(), p.get() + len, value);
    }
    return n;
}

void SparseBytes::clear() {
    // Visits only the allocated pages; the page table keeps its size, ready for new writes.
    for (const uint32_t p : used_)
        pages_[p].reset();
    used_.clear();
}

std::size_t SparseBytes::allocatedBytes() const {
    return used_.size() * PageSize;
}

} // namespace hrx
