#pragma once
// The threads a save may run besides the calling one: as many as the machine runs at once,
// less the calling thread. A part of the work that can run apart takes one while one is
// free and runs on the calling thread otherwise, so what it makes is the same however many
// threads the machine has.

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace hrx {

// Takes a free thread; false when none is.
bool TakeSaveThread();
// Gives back a thread TakeSaveThread gave.
void GiveSaveThread();

// Runs `work` on a thread of its own when one is free, else at once on the calling thread.
// join() waits for it and throws what it threw; the destructor waits too.
class Beside {
public:
    template <class Work> explicit Beside(Work work) {
        if (!TakeSaveThread()) {
            work();
            return;
        }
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
            // The system has no thread to give: the work runs here after all.
            GiveSaveThread();
            work();
        }
    }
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
    std::thread thread_;
    std::exception_ptr thrown_;
};

} // namespace hrx
