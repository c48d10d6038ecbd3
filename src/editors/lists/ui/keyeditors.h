#pragma once
// The key and code editors as the main window opens them, each on the grid of its view: the
// ARC4 keys (8), the AES keys (16) and the encryption codes (20), on the working codeplug.

namespace hrx {

// Registers the editors with the record-editor registry; once, when the main window starts.
void RegisterKeyEditors();

} // namespace hrx
