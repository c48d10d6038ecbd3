#pragma once
// A process that runs out of memory, for the tests of what a command leaves when it does: its
// address space may grow only by a budget from what it has mapped when the work starts, and an
// allocation past the budget fails (std::bad_alloc). The work runs in a child process
// (InChildWithAddressBudget), or in this one while an AddressLimit lives.
//
// The budget is counted from the process's own mapping, so that a build whose sanitizer reserves
// terabytes up front runs these tests too. There the sanitizer's allocator serves what the C
// library would, and ends the process rather than fail an allocation it cannot map: such a
// build can only see a list's block fail (a list maps it itself). A test that needs any other
// allocation to fail runs where no sanitizer is (AddressSanitized).

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hrx::test {

#if defined(__SANITIZE_ADDRESS__)
#define HRX_TEST_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HRX_TEST_ADDRESS_SANITIZED 1
#endif
#endif

#if defined(HRX_TEST_ADDRESS_SANITIZED)
inline constexpr bool AddressSanitized = true;
extern "C" void __sanitizer_purge_allocator();
#else
inline constexpr bool AddressSanitized = false;
#endif

// What the sanitizer's allocator still holds of memory freed before (the blocks it keeps a
// while to find a late use) goes back to the system now: let go during the work, it would add
// to the budget.
inline void ReleaseFreedMemory() {
#if defined(HRX_TEST_ADDRESS_SANITIZED)
    __sanitizer_purge_allocator();
#endif
}

// The address space this process has mapped now ("VmSize"), or the most it has had mapped
// ("VmPeak"), in bytes; 0 when it cannot be told.
inline std::size_t StatusBytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    const std::size_t n = std::strlen(field);
    std::size_t kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':' &&
            std::sscanf(line + n + 1, "%zu", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes * 1024;
}
inline std::size_t MappedBytes() {
    return StatusBytes("VmSize");
}
inline std::size_t PeakMappedBytes() {
    return StatusBytes("VmPeak");
}

// While it lives, this process's address space may grow by `budget` bytes from what it has
// mapped now; the limit before comes back with its end. For work that must run in this
// process (an exchange driven by the event loop): a failure that comes out of it cannot harm
// another test.
class AddressLimit {
public:
    explicit AddressLimit(std::size_t budget) {
        getrlimit(RLIMIT_AS, &old_);
        ReleaseFreedMemory();
        const std::size_t mapped = MappedBytes();
        rlimit limit = old_;
        limit.rlim_cur = mapped + budget;
        set_ = mapped > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    AddressLimit(const AddressLimit&) = delete;
    AddressLimit& operator=(const AddressLimit&) = delete;
    ~AddressLimit() { setrlimit(RLIMIT_AS, &old_); }
    // False when the limit could not be set: the test then shows nothing.
    bool set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
};

// Runs `work` in a child process. The child's findings: what `work` returned (empty when all
// was as expected), or what ended it otherwise (a failure thrown out of it, a signal).
inline std::string InChild(const std::function<std::string()>& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(pipeEnds[0]);
        std::string found;
        try {
            found = work();
        } catch (const std::bad_alloc&) {
            found = "std::bad_alloc came out of the work";
        } catch (...) {
            found = "a failure came out of the work";
        }
        const char* at = found.data();
        for (std::size_t left = found.size(); left > 0;) {
            const ssize_t n = write(pipeEnds[1], at, left);
            if (n <= 0) break;
            at += n;
            left -= std::size_t(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string found;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return found + " (the child was lost)";
    if (WIFSIGNALED(status))
        return found + " (the child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return found;
}

// Limits this process's address space to `bytes` for good: for a child of InChild.
inline bool LimitAddressSpace(std::size_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

// InChild, with the child's address space allowed to grow by `budget` bytes from what it has
// mapped as it starts `work`.
inline std::string InChildWithAddressBudget(std::size_t budget,
                                            const std::function<std::string()>& work) {
    return InChild([&]() -> std::string {
        ReleaseFreedMemory();
        const std::size_t mapped = MappedBytes();
        if (mapped == 0 || !LimitAddressSpace(mapped + budget)) return "no address-space limit";
        return work();
    });
}

} // namespace hrx::test
