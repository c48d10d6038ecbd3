#include "fixedlist.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <new>
#include <vector>

namespace hrx {

namespace {

// Blocks from this size on are mapped on their own, as the C library maps them anyway.
[[maybe_unused]] constexpr std::size_t GuardedBlockBytes = 64 * 1024;

// A block given back is kept for the next list of its size, with the pages it took: a fresh
// page costs a fault when first written, and every file read makes a new codeplug. Blocks
// above RecycledBlockBytes, and any beyond RecycledTotalBytes kept, go back to the system, so
// a dropped half-million contact list leaves no memory behind.
[[maybe_unused]] constexpr std::size_t RecycledBlockBytes = 16 * 1024 * 1024;
[[maybe_unused]] constexpr std::size_t RecycledTotalBytes = 64 * 1024 * 1024;

struct Recycled {
    void* block;
    std::size_t bytes;
};

struct Recycler {
    std::mutex mutex;
    std::vector<Recycled> blocks; // the last given back at the end
    std::size_t bytes = 0;
};

// Never destroyed: lists that live to the end of the program give their blocks back after
// every other static is gone.
[[maybe_unused]] Recycler& recycler() {
    static Recycler* const r = new Recycler;
    return *r;
}

#if defined(__linux__)
std::size_t pageBytes() {
    return std::size_t(sysconf(_SC_PAGESIZE));
}

// The pages of a guarded block's records; the records end where the last page ends.
std::size_t recordPages(std::size_t bytes) {
    const std::size_t page = pageBytes();
    return (bytes + page - 1) / page * page;
}
#endif

// Advises the whole pages inside the block. No advice changes a byte, so a page the block
// shares with another allocation is unharmed; any may be refused, which changes nothing but
// the time.
[[maybe_unused]] void advise(void* block, std::size_t bytes, std::initializer_list<int> advice) {
#if defined(__linux__)
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t last = (start + bytes) & ~(page - 1);
    if (last <= first) return;
    for (int a : advice)
        madvise(reinterpret_cast<void*>(first), last - first, a);
#else
    (void)block;
    (void)bytes;
    (void)advice;
#endif
}

} // namespace

void TakeMemoryNow(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Large pages, where the system has them, make one fault of many; populating then takes
    // the pages in one call.
    advise(block, bytes, {MADV_HUGEPAGE, MADV_POPULATE_WRITE});
#else
    (void)block;
    (void)bytes;
#endif
}

void* AllocateBlock(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= GuardedBlockBytes) {
        {
            Recycler& r = recycler();
            const std::lock_guard lock(r.mutex);
            for (auto it = r.blocks.rbegin(); it != r.blocks.rend(); ++it)
                if (it->bytes == bytes) {
                    void* block = it->block;
                    r.bytes -= bytes;
                    r.blocks.erase(std::next(it).base());
                    return block;
                }
        }
        const std::size_t page = pageBytes();
        const std::size_t body = recordPages(bytes);
        void* base = mmap(nullptr, body + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return nullptr;
        char* first = static_cast<char*>(base) + page;
        if (mprotect(first, body, PROT_READ | PROT_WRITE) != 0) {
            munmap(base, body + 2 * page);
            return nullptr;
        }
        // The records end at the second guard page. The records' size is a multiple of their
        // alignment, and so is a page, so the start keeps it.
        return first + (body - bytes);
    }
#endif
    return std::calloc(1, bytes);
}

void FreeBlock(void* block, std::size_t bytes) {
    if (!block) return;
#if defined(__linux__)
    if (bytes >= GuardedBlockBytes) {
        if (bytes <= RecycledBlockBytes) {
            Recycler& r = recycler();
            const std::lock_guard lock(r.mutex);
            // A block that cannot be kept goes back to the system: a list is dropped in a
            // destructor, where no failure may come out, and often when memory runs short.
            try {
                if (r.bytes + bytes <= RecycledTotalBytes) {
                    r.blocks.push_back({block, bytes});
                    r.bytes += bytes;
                    return;
                }
            } catch (const std::bad_alloc&) {
            }
        }
        const std::size_t page = pageBytes();
        const std::size_t body = recordPages(bytes);
        munmap(static_cast<char*>(block) - (body - bytes) - page, body + 2 * page);
        return;
    }
#endif
    std::free(block);
}

void PreferLargePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    advise(block, bytes, {MADV_HUGEPAGE});
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace hrx
