#include "packthreads.h"

#include <algorithm>
#include <atomic>

namespace hrx {

namespace {

std::atomic<int>& freeThreads() {
    static std::atomic<int> n{int(std::max(1U, std::thread::hardware_concurrency())) - 1};
    return n;
}

} // namespace

bool TakeSaveThread() {
    std::atomic<int>& n = freeThreads();
    int now = n.load();
    while (now > 0)
        if (n.compare_exchange_weak(now, now - 1)) return true;
    return false;
}

void GiveSaveThread() {
    ++freeThreads();
}

} // namespace hrx
