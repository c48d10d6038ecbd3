#pragma once
// LinkEnv for the tests of windows and shell commands, which read the program's own link
// and program state: the program's instances take the test's start-up values (short
// time-outs, the default band limits) and are back at their first values afterwards.

#include "../link/linktestenv.h"

#include "shell/programinstance.h"

namespace hrx::test {

class WindowLinkEnv : public LinkEnv {
public:
    explicit WindowLinkEnv(int readMs = 25) : LinkEnv(readMs) {
        Link() = link;
        Program() = program;
    }
    ~WindowLinkEnv() {
        Link() = LinkState{};
        Program() = ProgramState{};
    }
    WindowLinkEnv(const WindowLinkEnv&) = delete;
    WindowLinkEnv& operator=(const WindowLinkEnv&) = delete;
};

} // namespace hrx::test
