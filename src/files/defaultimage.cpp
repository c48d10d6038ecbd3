/*
 * Fills the caller's codeplug in place, general defaults first, the settings header second.
 */
#include "defaultimage.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

namespace hrx {

void BuildDefaultCodeplug(Codeplug& cp) {
    InitCodeplugDefaults(cp);
    InitSettingsHeader(cp);
}

} // namespace hrx
