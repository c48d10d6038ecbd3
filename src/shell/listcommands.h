#pragma once
// The list edit commands of the main window (copy, cut, paste, insert, delete, move up, move
// down) and the grid keys that run them: which of them a view and row allow, what each does
// to the codeplug (through the list operations, which repair the references), and what the
// grid must redraw and where its current row goes. The grid does the drawing.

#include "core/lists/viewset.h"
#include "core/records/codeplug.h"

#include <QList>

namespace hrx {

enum class ListCommand { Copy, Cut, Paste, Insert, Delete, MoveUp, MoveDown };

// The caption key (section "OTHER") of a command's menu item.
int ListCommandCaptionKey(ListCommand command);
// The caption keys of the seven items, in menu order.
QList<int> ListEditCaptionKeys();

// The enabled state of the seven items of the list edit menu.
struct ListEditMenuState {
    bool copy = true;
    bool cut = true;
    bool paste = true;
    bool insert = true;
    bool remove = true; // Delete
    bool moveUp = true;
    bool moveDown = true;

    bool enabled(ListCommand command) const;
    bool operator==(const ListEditMenuState&) const = default;
};

// The items a view and its 1-based row offer (the paged views test the record on `page`).
ListEditMenuState UpdateListEditMenu(const Codeplug& cp, int view, int row, int page);

// What a command or key did.
struct ListCommandResult {
    bool changed = false;
    int firstRow = 0; // rows of the view to redraw, 1-based; 0 = none
    int lastRow = 0;
    ViewSet views;               // other views to redraw whole
    int currentRow = 0;          // where the grid's current row goes
    bool selectRow = false;      // widen the selection to the whole current row
    bool selectChannels = false; // select channels 1-4000 (Ctrl+A)
};

// Runs a menu command (or a toolbar arrow) on row `row` of `view`; `gridRows` is the grid's
// data row count.
ListCommandResult RunListCommand(Codeplug& cp, ListCommand command, int view, int row, int page,
                                 int gridRows);

// The grid keys (all with Ctrl but Delete).
enum class GridKey { Delete, Copy, Paste, Cut, Insert, SelectAll, MoveUp, MoveDown, None };
struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
// The grid key of a key press: Delete with any modifiers but exactly Ctrl; C, V, X, I, A, U
// and D with exactly Ctrl; None for everything the grid handles itself.
GridKey GridKeyOf(QChar letter, bool isDelete, KeyModifiers modifiers);
// Runs a grid key. `allChannelsSelected`: the channel view's selection runs exactly from row
// 1 to row 4000, so Delete empties every channel.
ListCommandResult RunGridKey(Codeplug& cp, GridKey key, int view, int row, int page, int gridRows,
                             bool allChannelsSelected);

// The top row (1-based) that puts the current row about in the middle of `visibleRows`, or
// the list's end into view.
int ScrollTopRow(int currentRow, int visibleRows, int gridRows);

} // namespace hrx
