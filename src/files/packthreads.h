#pragma once
// The threads a save may run besides the calling one: SaveThreads() less the calling thread.
// A part of the work that can run apart takes one while one is free and runs on the calling
// thread otherwise, so what it makes is the same however many threads there are.

#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include <cstddef>

namespace hrx {

// The cores the process may run on: those it is bound to (taskset, a container's share),
// not the machine's. More threads than cores only take turns.
std::size_t UsableCores();

// The most threads a save runs at once, the calling one included. Each thread reserves
// address space for its stack and, once it allocates, an arena of the C library of its own
// (64 MB, and twice that while it is made): threads side by side that allocate as they pack
// would each add that to a save, which is to fit in the address space its codeplugs take.
inline constexpr std::size_t SaveThreadsMost = 2;

// The threads a save runs at once: the usable cores, at most SaveThreadsMost.
std::size_t SaveThreads();

// Takes a free thread; false when none is.
bool TakeSaveThread();
// Gives back a thread TakeSaveThread gave.
void GiveSaveThread();

// Runs `work` on a thread of its own when one is free, else at once on the calling thread.
// join() waits for it and throws what it threw; the destructor waits too.
class Beside {
public:
    template <class Work> explicit Beside(Work work) {
        if (!start(work)) work();
    }
    // Runs `work` on a thread of its own when one is free, else not at all: for work that the
    // calling thread takes over later when no thread ran it.
    struct IfFree {};
    template <class Work> Beside(IfFree, Work work) { start(work); }
    ~Beside() {
        if (thread_.joinable()) thread_.join();
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    void join() {
        if (thread_.joinable()) thread_.join();
        if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    }

private:
    // False, with no thread taken, when none is free or the system has none to give.
    template <class Work> bool start(Work& work) {
        if (!TakeSaveThread()) return false;
        try {
            thread_ = std::thread([this, work]() mutable {
                try {
                    work();
                } catch (...) {
                    thrown_ = std::current_exception();
                }
                GiveSaveThread();
            });
        } catch (const std::system_error&) {
            // The system has no thread to give.
            GiveSaveThread();
            return false;
        } catch (const std::bad_alloc&) {
            // Nor the memory for one.
            GiveSaveThread();
            return false;
        }
        return true;
    }

    std::thread thread_;
    std::exception_ptr thrown_;
};

} // namespace hrx
