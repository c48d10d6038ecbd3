#pragma once
// The scan-list, roaming and zone-switch editors as the main window opens them: the scan
// list editor on view 3, the roaming zone editor on view 6, the zone switch editor on view 7
// and the roaming channel editor on view 19, all on the working codeplug.

namespace hrx {

// Registers them with the record-editor registry; once, when the main window starts.
void RegisterListEditors();

} // namespace hrx
