/*
 * Builds the state on the first call; later callers share that object.
 */
#include "programstate.h"

namespace hrx {

ProgramState& Program() {
    static ProgramState state;
    return state;
}

} // namespace hrx
