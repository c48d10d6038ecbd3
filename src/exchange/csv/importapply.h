#pragma once
// The end of a CSV import run: the buffers of the imported kinds replace the working lists,
// and the references the files gave by name become record positions again. Only the
// references of the imported kinds are touched.

#include "importbuffers.h"
#include "listtexts.h"

#include "core/records/codeplug.h"

namespace hrx {

// The buffers are spent by it: their received-contact list moves into the codeplug.
void ApplyImportedLists(Codeplug& cur, ImportBuffers& buffers, ListTexts& texts);

} // namespace hrx
