// A main() for a fuzz target in the ordinary test build, which has no libFuzzer: it runs
// every file of the seed folders given, then mutations of them made by a PRNG of a fixed
// seed (bit flips, bytes inserted and erased, cuts, two seeds spliced, a chunk repeated) until
// the time budget is spent, and prints how many inputs it ran and how many a second.
//   <target>_replay [--seconds=N] [--timeout=N] folder-or-file...
// A fault stops the run as under libFuzzer (the sanitizers abort); the input that caused it,
// or one that ran past the timeout, is written to crash-<program name> in the working
// folder first, so that it can be fed to the target again.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak: a target without it links, and the pointer is null.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

// The input now running and where to leave it when the run stops on it. Plain globals, as a
// signal handler may only read memory and call write(2).
const uint8_t* g_current = nullptr;
size_t g_currentSize = 0;
char g_artifact[512] = "crash-input";

void LeaveCurrentInput(const char* why) {
    const int fd = ::open(g_artifact, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        for (size_t done = 0; done < g_currentSize;) {
            const ssize_t n = ::write(fd, g_current + done, g_currentSize - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::close(fd);
    }
    const char* parts[] = {"replay: ", why, "; the input is in ", g_artifact, "\n"};
    for (const char* p : parts)
        if (::write(STDERR_FILENO, p, std::strlen(p)) < 0) break;
}

void OnAbort(int) {
    LeaveCurrentInput("the target aborted");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void OnAlarm(int) {
    LeaveCurrentInput("an input ran past the timeout");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// splitmix64: small, and the same numbers on every platform and library.
class Prng {
public:
    explicit Prng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number in [0, n); 0 when n is 0.
    size_t below(size_t n) { return n == 0 ? 0 : size_t(next() % n); }

private:
    uint64_t state_;
};

// One mutation of `in` in place; `other` is a second seed for splicing. Inputs stay within
// `maxSize` bytes.
void Mutate(Bytes& in, const Bytes& other, size_t maxSize, Prng& rng) {
    switch (rng.below(6)) {
    case 0: // a bit flipped
        if (!in.empty()) in[rng.below(in.size())] ^= uint8_t(1u << rng.below(8));
        break;
    case 1: { // a few bytes inserted, often one of the values readers treat specially
        static constexpr uint8_t special[] = {0x00, 0xFF, 0x7F, 0x80, '\n', ',', '"', '{', '['};
        const size_t at = rng.below(in.size() + 1);
        const size_t n = 1 + rng.below(4);
        for (size_t i = 0; i < n && in.size() < maxSize; ++i) {
            const uint8_t value =
                rng.below(2) ? special[rng.below(std::size(special))] : uint8_t(rng.next());
            in.insert(in.begin() + std::ptrdiff_t(at), value);
        }
        break;
    }
    case 2: { // a few bytes erased
        if (in.empty()) break;
        const size_t at = rng.below(in.size());
        const size_t n = std::min(in.size() - at, 1 + rng.below(16));
        in.erase(in.begin() + std::ptrdiff_t(at), in.begin() + std::ptrdiff_t(at + n));
        break;
    }
    case 3: // cut short
        in.resize(rng.below(in.size() + 1));
        break;
    case 4: { // the front of this one and the back of another
        const size_t keep = rng.below(in.size() + 1);
        const size_t from = rng.below(other.size() + 1);
        in.resize(keep);
        in.insert(in.end(), other.begin() + std::ptrdiff_t(from), other.end());
        if (in.size() > maxSize) in.resize(maxSize);
        break;
    }
    default: { // a chunk repeated: counts and nesting beyond what any seed has
        if (in.empty()) break;
        const size_t at = rng.below(in.size());
        const size_t len = std::min(in.size() - at, 1 + rng.below(64));
        const Bytes chunk(in.begin() + std::ptrdiff_t(at), in.begin() + std::ptrdiff_t(at + len));
        const size_t times = 1 + rng.below(64);
        for (size_t i = 0; i < times && in.size() + chunk.size() <= maxSize; ++i)
            in.insert(in.begin() + std::ptrdiff_t(at), chunk.begin(), chunk.end());
        break;
    }
    }
}

void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files) {
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
        files.push_back(path);
    }
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs one input from a buffer of exactly its size, so that the sanitizers see a read past
// its end.
void RunOne(const Bytes& input, unsigned timeoutSeconds) {
    const std::unique_ptr<uint8_t[]> copy(new uint8_t[std::max<size_t>(input.size(), 1)]);
    std::copy(input.begin(), input.end(), copy.get());
    g_current = copy.get();
    g_currentSize = input.size();
    ::alarm(timeoutSeconds);
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : copy.get(), input.size());
    ::alarm(0);
    g_current = nullptr;
    g_currentSize = 0;
}

bool NumberOption(std::string_view arg, std::string_view name, double& value) {
    if (!arg.starts_with(name)) return false;
    const std::string text(arg.substr(name.size()));
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || value < 0) {
        std::fprintf(stderr, "replay: %.*s wants a number\n", int(name.size()), name.data());
        std::exit(2);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 3;
    double timeout = 25;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (NumberOption(arg, "--seconds=", seconds) || NumberOption(arg, "--timeout=", timeout))
            continue;
        if (!std::filesystem::exists(argv[i])) {
            std::fprintf(stderr, "replay: no such seed file or folder: %s\n", argv[i]);
            return 2;
        }
        Collect(argv[i], files);
    }
    // The same seeds in the same order on every machine, so a run's inputs repeat.
    std::sort(files.begin(), files.end());

    const std::string program = std::filesystem::path(argv[0]).filename().string();
    std::snprintf(g_artifact, sizeof g_artifact, "crash-%s", program.c_str());
    std::signal(SIGABRT, OnAbort);
    std::signal(SIGALRM, OnAlarm);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    std::vector<Bytes> seeds;
    size_t largest = 0;
    for (const auto& f : files) {
        seeds.push_back(ReadFile(f));
        largest = std::max(largest, seeds.back().size());
    }
    seeds.emplace_back(); // the empty input, as libFuzzer starts with it
    // Mutants may grow somewhat beyond the largest seed, as libFuzzer lets them.
    const size_t maxSize = std::max<size_t>(4096, largest + largest / 2);
    const unsigned timeoutSeconds = std::max(1u, unsigned(timeout));

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (const Bytes& s : seeds)
        RunOne(s, timeoutSeconds);
    uint64_t mutants = 0;
    Prng rng(0x5EED5EEDull);
    Bytes input;
    while (elapsed() < seconds) {
        input = seeds[rng.below(seeds.size())];
        for (size_t n = 1 + rng.below(4); n > 0; --n)
            Mutate(input, seeds[rng.below(seeds.size())], maxSize, rng);
        RunOne(input, timeoutSeconds);
        ++mutants;
    }
    const double took = std::max(elapsed(), 1e-6);
    const uint64_t total = seeds.size() + mutants;
    std::printf("%s: %llu inputs (%zu seeds, %llu mutations) in %.1f s, %.0f inputs a second\n",
                program.c_str(), (unsigned long long)total, seeds.size(),
                (unsigned long long)mutants, took, double(total) / took);
    return 0;
}
