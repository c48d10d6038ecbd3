#pragma once
// The radio-ID, communication-unit, short message and receive group list editors as the main
// window opens them, each on the grid of its view (1, 4, 12 and 15), on the working codeplug.

namespace hrx {

// Registers the editors with the record-editor registry; once, when the main window starts.
void RegisterIdListEditors();

} // namespace hrx
