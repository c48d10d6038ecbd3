#include "programinstance.h"

namespace hrx {

ProgramState& Program() {
    static ProgramState state;
    return state;
}

CodecState& Comm() {
    static CodecState state;
    return state;
}

LinkState& Link() {
    static LinkState state;
    return state;
}

// Never freed: they live as long as the program.
Codeplug& Cur = *new Codeplug;
Codeplug& Pre = *new Codeplug;

} // namespace hrx
