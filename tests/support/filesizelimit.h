#pragma once
// A disk that fills up, and a program cut off in the middle of a file, for the tests of what a
// failed or interrupted write leaves behind. Both rest on the limit the system puts on the size
// of the files a process writes: a write past it fails with "File too large".

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hrx::test {

// While it lives, no file of this process can grow past `bytes`: a write beyond fails with
// "File too large" (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // False when the limit could not be set: the test then shows nothing.
    bool set() const { return set_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

// Runs `work` in a child process that halts the moment one of its files would grow past
// `bytes`, part-way through writing that file, and is then killed with SIGKILL: no code of the
// child runs after that point, as when the program is killed there. True
// when the child was halted and killed so; false when it ended first (it wrote no file that
// large) or did not start.
inline bool KillWhileWritingPast(rlim_t bytes, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        struct sigaction halt {};
        halt.sa_handler = [](int) { raise(SIGSTOP); };
        sigaction(SIGXFSZ, &halt, nullptr);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(2);
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, WUNTRACED) != child) return false;
    const bool halted = WIFSTOPPED(status);
    if (halted) kill(child, SIGKILL);
    if (!halted || waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace hrx::test
