#pragma once
// A virtual X display of 1366 x 768 pixels with a window manager, for the tests that need the
// frame a window manager draws around a window (the offscreen platform only imitates one).
// The server picks a free display number itself, so test runs side by side never race for
// one; the server and the manager end with the test program, also when it dies. The manager
// draws title bars taller than most.

#include <string>

#include <sys/types.h>

namespace hrx::test {

class FramedDisplay {
public:
    // Starts the server and the manager and waits, at most some seconds for each, until the
    // manager runs. Nothing is started when `start` is false.
    explicit FramedDisplay(bool start = true);
    ~FramedDisplay();
    FramedDisplay(const FramedDisplay&) = delete;
    FramedDisplay& operator=(const FramedDisplay&) = delete;

    // The DISPLAY value (":3") once both run; empty otherwise.
    const std::string& name() const { return name_; }
    // No server is installed: the tests that need it are skipped rather than failed.
    bool serverMissing() const { return serverMissing_; }
    // Why the display is not there.
    const std::string& failure() const { return failure_; }

private:
    bool startServer();
    bool startManager();
    void stop(pid_t& pid);

    std::string name_;
    std::string failure_;
    std::string configFile_;
    bool serverMissing_ = false;
    pid_t server_ = -1;
    pid_t manager_ = -1;
};

// The display the test program runs on, made by its main before the application.
const FramedDisplay& TestDisplay();

} // namespace hrx::test
