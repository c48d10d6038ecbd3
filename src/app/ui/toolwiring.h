#pragma once
// Connects the main window's Model, Settings, Tools and Help commands that have their windows
// to those windows (the device tools' commands are connected in devicetoolwiring.h; the zone
// hiding and channel talker alias commands by the program's start, with their editors).

namespace hrx {

class ListGrids;
class MainWindow;

void ConnectToolCommands(MainWindow& window);

// Columns 4, 6, 7, 8 and 9 of the digital contact grid as switches 0-4 say.
void ApplySwitchedContactColumns(ListGrids* grids);

} // namespace hrx
