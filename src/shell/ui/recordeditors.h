#pragma once
// The record editors the list grids open on a double click or Enter, one per view. Each
// editor registers itself; a view without one opens nothing.
//
// Before an editor opens, Views().CurrentViewRow and CurrentViewCol of the view hold the
// grid's current row and column; the editor finds its record there, steps that entry on
// Previous and Next, and the grid redraws the row it names once more when the editor returns.

#include <functional>

class QWidget;

namespace hrx {

using RecordEditor = std::function<void(QWidget* parent)>;

// Registers (or, with an empty function, removes) the editor of a view.
void RegisterRecordEditor(int view, RecordEditor editor);
// Runs the view's editor modally; false when the view has none.
bool OpenRecordEditor(int view, QWidget* parent);

// Redraws one row (1-based) of a view's grid after an editor saved its record; the list
// grids install the drawing while they exist.
void RedrawViewRow(int view, int row);
using ViewRowRedrawer = std::function<void(int view, int row)>;
void SetViewRowRedrawer(ViewRowRedrawer redrawer);

} // namespace hrx
