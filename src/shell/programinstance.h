#pragma once
// The program's own instances of its states and codeplugs. Only the shell, the program's
// composition root and the windows read them; every library below takes the state or the
// codeplug it works on as a parameter, and tests build their own.
//
// `Cur` is the working copy that editors, the radio codec and the exchanges change; `Pre` the
// file image that the file reader and writer use. Both are allocated when the program starts
// (they hold the 500,000 received contacts each).

#include "codec/codecstate.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "link/linkstate.h"

namespace hrx {

ProgramState& Program();
CodecState& Comm();
LinkState& Link();

extern Codeplug& Cur;
extern Codeplug& Pre;

} // namespace hrx
