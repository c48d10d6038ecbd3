#pragma once
// Connects the main window's Model, Settings, Tools and Help commands that have their windows
// to those windows. The commands whose windows come with later work (band mode, voice
// records, update projects, pictures, app data, automatic test) stay disabled; the zone
// hiding and channel talker alias commands are connected by the program's start with their
// editors.

namespace hrx {

class ListGrids;
class MainWindow;

void ConnectToolCommands(MainWindow& window);

// Columns 4, 6, 7, 8 and 9 of the digital contact grid as switches 0-4 say.
void ApplySwitchedContactColumns(ListGrids* grids);

} // namespace hrx
