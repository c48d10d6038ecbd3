#pragma once
// Connects the main window's device-tool commands of the band mode, the pictures, the update
// projects and the automatic test to their windows.

namespace hrx {

class FileCommands;
class MainWindow;

void ConnectDeviceToolCommands(MainWindow& window, FileCommands& files);

} // namespace hrx
