#pragma once
// How the main window opens the APRS windows: the settings page from the category tree and
// the received-APRS log window from the Tools menu.

class QWidget;

namespace hrx {

// The settings page over the working codeplug.
void OpenAprsSettingsPage(QWidget* parent);
// The log window, reading over the configured serial port.
void OpenAprsLogWindow(QWidget* parent);

} // namespace hrx
