#pragma once
// LinkUiEnv for the tests of the link's windows, which read the program's own link and
// program state: both are at their start-up values during the test and afterwards.

#include "link/linkuienv.h"

#include "shell/programinstance.h"

namespace hrx::test {

class LinkWindowEnv : public LinkUiEnv {
public:
    LinkWindowEnv() { reset(); }
    ~LinkWindowEnv() { reset(); }
    LinkWindowEnv(const LinkWindowEnv&) = delete;
    LinkWindowEnv& operator=(const LinkWindowEnv&) = delete;

private:
    static void reset() {
        Link() = LinkState{};
        Program() = ProgramState{};
    }
};

} // namespace hrx::test
