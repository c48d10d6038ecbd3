#pragma once
// The in-grid editors of the grid dialogs: each editor control (a text box, a list or a
// button) sits in a frame of its own, which is laid over the grid's current cell when the
// editor opens. The caller shows the frame and focuses the editor.

class QAbstractItemView;
class QWidget;

namespace hrx {

// Moves and sizes `frame` over the current cell of `grid` (in the frame's parent's
// coordinates), one pixel (15 twips) smaller than the cell each way, and fits the controls in
// it: a button makes the frame 400 twips high and fills its top at the cell's width; any other
// control fills the frame, one pixel beyond its top left edge so its own border is hidden.
// Nothing moves when the grid has no current cell or the frame no parent.
void MoveEditFrameToCell(QWidget* frame, const QAbstractItemView* grid);

} // namespace hrx
