#pragma once
// Paths that are no regular files, for the tests of the readers that must refuse them: a pipe
// that nothing writes to (an open of it waits for a writer, a read for its bytes), /dev/zero
// and a link to it (a read that never ends), and a link to a regular file, which a reader
// follows. A reader that gets them wrong hangs or eats memory: BoundedRun runs it in a child
// process that is stopped after some seconds and may not take more than a little memory, so
// that such a test fails rather than holds up the run or the machine.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hrx::test {

class OddFiles {
public:
    bool ok() const { return dir_.isValid(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A pipe named `name`, nothing at its other end.
    QString fifo(const QString& name) const {
        const QString p = path(name);
        ::mkfifo(QFile::encodeName(p).constData(), 0600);
        return p;
    }
    // A link named `name` to `target`.
    QString link(const QString& name, const QString& target) const {
        const QString p = path(name);
        QFile::link(target, p);
        return p;
    }
    QString zeroLink(const QString& name) const { return link(name, QStringLiteral("/dev/zero")); }
    // A regular file named `name` holding `bytes`.
    QString file(const QString& name, const QByteArray& bytes) const {
        const QString p = path(name);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return p;
    }

private:
    QTemporaryDir dir_;
};

// Runs `work` in a child process and gives back the text it returned; nothing when the child
// did not end within `seconds` or died (memory beyond a quarter of a gigabyte more than it
// started with is refused it, which ends it).
inline std::optional<std::string> BoundedRun(const std::function<std::string()>& work,
                                             unsigned seconds = 8) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(out[0]);
        ::alarm(seconds);
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        if (pages > 0) {
            rlimit cap{};
            cap.rlim_cur = cap.rlim_max =
                rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (256u << 20);
            ::setrlimit(RLIMIT_AS, &cap);
        }
        std::string text;
        try {
            text = work();
        } catch (...) {
            ::_exit(3);
        }
        const char* p = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(out[1], p, left);
            if (n <= 0) ::_exit(2);
            p += n;
            left -= std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, std::size_t(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

} // namespace hrx::test
