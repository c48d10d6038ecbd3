#pragma once
// Windows within the screen: every top-level window opens inside its screen's available area,
// as large as its contents want where there is room, and scrolls its contents where there is
// not, rather than running off the screen.

class QScrollArea;
class QWidget;

namespace hrx {

// A frameless scrolling frame around a window's `page`, with scroll bars only when the screen
// is too small for the page: FitToScreen grows the window to show the whole page where the
// screen has room.
QScrollArea* MakeScreenFrame(QWidget* page, QWidget* parent);

// The width a title bar needs for `window`'s whole title beside its icon and buttons.
int TitleBarWidth(const QWidget* window);

// Fits the top-level `window` into the available area of its screen, less the window frame:
// at least as wide as its title bar needs and at most as large as the area, its layout moved
// into a screen frame when its contents cannot shrink that far. A window that has a place is
// moved inside the area; a dialog that has none yet is placed over its parent by the dialog
// itself, which keeps it inside the area. Maximized, full-screen and pop-up windows are left
// as they are.
void FitToScreen(QWidget* window);

// From now on every top-level window of the application is fitted each time it is shown,
// and once more when the window system has framed a window shown before it was framed.
void FitWindowsAsShown();

} // namespace hrx
