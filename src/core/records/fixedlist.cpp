#include "fixedlist.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace hrx {

void TakeMemoryNow(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Only whole pages inside the block are advised. Neither call changes a byte, so a page
    // the block shares with another allocation is unharmed.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t last = (start + bytes) & ~(page - 1);
    if (last <= first) return;
    void* from = reinterpret_cast<void*>(first);
    // Large pages, where the system has them, make one fault of many; populating then takes
    // the pages in one call. Either may be refused, which changes nothing but the time.
    madvise(from, last - first, MADV_HUGEPAGE);
    madvise(from, last - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace hrx
