#pragma once
// What a record editor needs of the program's state, handed to it by the shell when it opens
// (ui/recordlaunch.h builds it), so that the editors read no program-wide state and run in
// tests on whatever a test gives them.

#include "core/records/programstate.h"

#include <array>
#include <cstdint>

namespace hrx {

struct EditorContext {
    // The view whose grid opened the editor, and its row (1-based) and page.
    int view = 0;
    int row = 1;
    int page = 0;
    // The channel editor works on the default-channel template, not on a grid row.
    bool defaultChannelMode = false;
    // The radio reported NXDN support: the NXDN controls and lists are offered.
    bool nxdn = false;
    // Channel names need not be unique ("mysetup.ini").
    bool sameNamesAllowed = false;
    // The codeplug's band code and band limits (frequency tests).
    BandLimits bands;
    // The feature switches of "Init.EXT".
    std::array<uint8_t, 100> extendedFlags{};

    bool extendedFlag(int n) const { return n >= 0 && n < 100 && extendedFlags[n] != 0; }
};

// The context of an editor opened on `row` of `view`, from the program's state as it stands.
EditorContext ContextFromProgram(const ProgramState& program, int view, int row);

} // namespace hrx
