#pragma once
// The limits of the main window's frame, in pixels (15 twips each): where the two splitters
// may be dragged, how wide the tree starts, and the small-screen flag the record editors read.

#include <QSize>

namespace hrx {

constexpr int TwipsPerPixel = 15;

// True only for a screen of exactly 800 x 600 pixels.
bool IsScreen800x600(QSize screen);

// The tree beside the grids: at least 30 twips wide and at most half the window.
int LimitTreeWidth(int width, int windowWidth);
// The tree's first width: its design width (2760 twips) or, when its labels need more, their
// width; within the limits above.
int StartTreeWidth(int labelsWidth, int windowWidth);

// The quick-help pane below the grids: no higher than half of `totalHeight` (the grids and
// the pane together), never below 0.
int LimitQuickHelpHeight(int height, int totalHeight);

} // namespace hrx
