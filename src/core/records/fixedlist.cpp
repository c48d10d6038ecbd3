#include "fixedlist.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <initializer_list>

namespace hrx {

namespace {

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

void PreferLargePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    advise(block, bytes, {MADV_HUGEPAGE});
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace hrx
