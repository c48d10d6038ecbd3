#pragma once
// The digital contact editor (views 5 and 17) and the relay black list editor (views 25 and
// 26) as the main window's grids open them, on the working codeplug.

namespace hrx {

// Registers the editors with the record-editor registry; once, when the main window starts.
void RegisterContactEditors();

} // namespace hrx
