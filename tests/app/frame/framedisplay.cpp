#include "framedisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hrx::test {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto StartLimit = std::chrono::seconds(20);

bool IsInstalled(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    while (from <= dirs.size()) {
        const size_t to = std::min(dirs.find(':', from), dirs.size());
        const std::string file = dirs.substr(from, to - from) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        from = to + 1;
    }
    return false;
}

// Starts `args` with `display` as its DISPLAY (when given), its output to `out` and its
// errors to `errors` (-1: nowhere), and `keep` left open; it gets SIGTERM when this program
// ends.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display, int out = -1,
            int keep = -1, int errors = -1) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(out >= 0 ? out : null, STDOUT_FILENO);
    dup2(errors >= 0 ? errors : null, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keep) close(fd);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    unsetenv("XAUTHORITY");
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Reads from `fd` until a line end, end of file or `deadline`.
std::string ReadLine(int fd, Clock::time_point deadline) {
    std::string line;
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&p, 1, int(std::max<long long>(1, left.count()))) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

// The output of `args` run to its end.
std::string Output(const std::vector<std::string>& args, const std::string& display) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = Spawn(args, display, fds[1]);
    close(fds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return text;
}

bool HasEnded(pid_t pid, int* status = nullptr) {
    return pid <= 0 || waitpid(pid, status, WNOHANG) == pid;
}

// How a program that ended did, and the end of what it wrote to `errors`.
std::string EndOf(int status, int errors) {
    std::string text = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                         : "signal " + std::to_string(WTERMSIG(status));
    char buffer[400];
    const off_t size = lseek(errors, 0, SEEK_END);
    const ssize_t n = size > 0 ? pread(errors, buffer, sizeof buffer,
                                       std::max<off_t>(0, size - off_t(sizeof buffer)))
                               : 0;
    if (n > 0) text += ": " + std::string(buffer, size_t(n));
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

FramedDisplay::FramedDisplay(bool start) {
    if (!start) {
        failure_ = "no display was started";
        return;
    }
    if (!IsInstalled("Xvfb")) {
        serverMissing_ = true;
        failure_ = "Xvfb is not installed (scripts/deps installs it)";
        return;
    }
    if (startServer() && startManager()) return;
    stop(manager_);
    stop(server_);
    name_.clear();
}

FramedDisplay::~FramedDisplay() {
    stop(manager_);
    stop(server_);
    if (!configFile_.empty()) unlink(configFile_.c_str());
}

bool FramedDisplay::startServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        failure_ = "no pipe for Xvfb";
        return false;
    }
    // Without -noreset the server starts afresh each time its last client leaves: a look at
    // the root window that ends before the window manager has connected would drop it.
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1366x768x24",
                     "-nolisten", "tcp", "-noreset"},
                    {}, -1, fds[1]);
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    const std::string number = ReadLine(fds[0], Clock::now() + StartLimit);
    close(fds[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        failure_ = "Xvfb did not start a display";
        return false;
    }
    name_ = ":" + number;
    return true;
}

bool FramedDisplay::startManager() {
    if (!IsInstalled("openbox") || !IsInstalled("xprop")) {
        failure_ = "openbox or xprop is not installed (scripts/deps installs them)";
        return false;
    }
    // Its defaults but for a title font so large that the title bar is taller than most (58
    // pixels): a window that fits only inside a thin frame shows.
    char config[] = "/tmp/hrx-openbox-rc-XXXXXX";
    const int configFile = mkstemp(config);
    static constexpr char TallTitles[] =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><theme>
<font place="ActiveWindow"><size>32</size></font>
<font place="InactiveWindow"><size>32</size></font>
</theme></openbox_config>
)";
    const bool written = configFile >= 0 && write(configFile, TallTitles, sizeof TallTitles - 1) ==
                                                ssize_t(sizeof TallTitles - 1);
    if (configFile >= 0) close(configFile);
    if (!written) {
        failure_ = "no configuration file for openbox";
        return false;
    }
    configFile_ = config;
    // What it says at its start, should it end there.
    char log[] = "/tmp/hrx-openbox-XXXXXX";
    const int errors = mkstemp(log);
    if (errors >= 0) unlink(log);
    manager_ =
        Spawn({"openbox", "--sm-disable", "--config-file", configFile_}, name_, -1, -1, errors);
    // It runs once it has claimed the screen and told the work area, which Qt reads.
    const auto deadline = Clock::now() + StartLimit;
    while (Clock::now() < deadline) {
        if (int status = 0; HasEnded(manager_, &status)) {
            manager_ = -1;
            failure_ = "openbox ended at its start (" + EndOf(status, errors) + ")";
            close(errors);
            return false;
        }
        const std::string root =
            Output({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"}, name_);
        if (root.find("window id") != std::string::npos &&
            root.find("_NET_WORKAREA(CARDINAL)") != std::string::npos) {
            close(errors);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    close(errors);
    failure_ = "openbox did not take the display within 20 seconds";
    return false;
}

void FramedDisplay::stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!HasEnded(pid)) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid = -1;
}

} // namespace hrx::test
