#pragma once
// The channel-side record editors as the main window opens them, each on the grid of its
// view: channels (0), zones (2), AM channels (9), FM channels (13), auto-repeater offsets
// (18) and AM zones (23), all on the working codeplug.

namespace hrx {

// Registers the editors with the record-editor registry; once, when the main window starts.
void RegisterChannelEditors();

} // namespace hrx
