#pragma once
// The text coding the shell hands every reader, writer and codec it runs: the system's code
// page of the language choice and the coding of the radio's code-page fields that the
// edition and the system ask for.

#include "core/services/textcodec.h"

namespace hrx {

TextCoding ShellTextCoding();

} // namespace hrx
