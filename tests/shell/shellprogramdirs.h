#pragma once
// ProgramDirs for the tests of the shell and the windows, which read the program's own
// state: the program's instance is as start-up leaves it (the default band limits parsed)
// during the test and back at its first values afterwards.

#include "../core/programdirs.h"

#include "shell/programinstance.h"

namespace hrx::test {

class ShellProgramDirs : public ProgramDirs {
public:
    ShellProgramDirs() { Program() = StartupProgram(); }
    ~ShellProgramDirs() { Program() = ProgramState{}; }
    ShellProgramDirs(const ShellProgramDirs&) = delete;
    ShellProgramDirs& operator=(const ShellProgramDirs&) = delete;
};

} // namespace hrx::test
