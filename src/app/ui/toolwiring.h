#pragma once
// Connects the main window's Model, Settings, Tools and Help commands that have their windows
// to those windows. The commands whose windows come with later work (band mode, APRS log,
// CSV import, update projects, pictures, zone hiding, channel talker alias, satellites, app
// data, automatic test) stay disabled.

namespace hrx {

class ListGrids;
class MainWindow;

void ConnectToolCommands(MainWindow& window);

// Columns 4, 6, 7, 8 and 9 of the digital contact grid as switches 0-4 say.
void ApplySwitchedContactColumns(ListGrids* grids);

} // namespace hrx
