#pragma once
// The program's two codeplugs: the working copy that editors, the radio codec and the
// exchanges change, and the file image that the file reader and writer use. Both are
// allocated when the program starts (they hold the 500,000 received contacts each).
// Library code takes the codeplug it works on as a parameter; the shell passes these.

#include "codeplug.h"

namespace hrx {

extern Codeplug& Cur;
extern Codeplug& Pre;

} // namespace hrx
