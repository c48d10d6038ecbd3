#pragma once
// The channel-side record editors as the main window opens them: the channel editor on the
// channel grid (view 0) and the zone editor on the zone grid (view 2), both on the working
// codeplug.

class QWidget;

namespace hrx {

// Registers the editors with the record-editor registry; once, when the main window starts.
void RegisterChannelEditors();
// The Tools menu's default channel: the channel editor on the default-channel template.
void OpenDefaultChannelEditor(QWidget* parent);

} // namespace hrx
