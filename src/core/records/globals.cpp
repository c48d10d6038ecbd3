#include "globals.h"

namespace hrx {

// Never freed: they live as long as the program.
Codeplug& Cur = *new Codeplug;
Codeplug& Pre = *new Codeplug;

} // namespace hrx
