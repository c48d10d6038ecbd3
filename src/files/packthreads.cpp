/*
 * Keeps one process-wide count of helper threads free for a save, starting at the save's limit
 * less the calling thread; every successful take needs one give.
 */
#include "packthreads.h"

#include <algorithm>
#include <atomic>

#if defined(__linux__)
#include <sched.h>
#endif

namespace hrx {

namespace {

std::atomic<int>& freeThreads() {
    static std::atomic<int> n{int(SaveThreads()) - 1};
    return n;
}

} // namespace

std::size_t UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::size_t(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}

std::size_t SaveThreads() {
    return std::min(UsableCores(), SaveThreadsMost);
}

bool TakeSaveThread() {
    std::atomic<int>& n = freeThreads();
    int now = n.load();
    // A failed exchange reloads now, so zero is checked again and the count cannot drop below it.
    while (now > 0)
        if (n.compare_exchange_weak(now, now - 1)) return true;
    return false;
}

void GiveSaveThread() {
    ++freeThreads();
}

} // namespace hrx
