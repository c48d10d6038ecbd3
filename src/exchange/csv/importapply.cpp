// The after-import pass: imported buffers into the codeplug, names back to positions.

#include "importapply.h"

namespace hrx {

void ApplyImportedLists(Codeplug&, ImportBuffers&, ListTexts&) {}

} // namespace hrx
