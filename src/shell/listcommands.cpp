/*
 * Decides which list edit commands a row allows and runs them on the codeplug through the list
 * operations. Menu commands and grid keys share the same helpers, and the outcome comes back as a
 * ListCommandResult that tells the grid what to redraw and where its current row goes.
 * UpdateListEditMenu computes the enabled states without changing anything. The run functions do
 * not consult those states; they rely on their own range checks and on the results of the list
 * operations.
 */
#include "listcommands.h"

#include "core/lists/listedit.h"
#include "shell/viewtable.h"

#include <algorithm>
#include <utility>

namespace hrx {

namespace {

// A move the list allows and that the user can see: at least one of the two records is in
// use (exchanging two empty records changes nothing shown).
bool CanMove(const Codeplug& cp, int view, int row, int direction, int page) {
    // Tested first, so the neighbour's record is looked up only for a move the list allows.
    if (!CanMoveRecord(view, row, direction, page)) return false;
    return IsViewRecordInUse(cp, view, ListRecordIndex(view, row, page)) ||
           IsViewRecordInUse(cp, view, ListRecordIndex(view, row + direction, page));
}

// Nothing changed; the current row stays.
ListCommandResult Stay(int row) {
    ListCommandResult r;
    r.currentRow = row;
    return r;
}

ListCommandResult FromEdit(const ListEditResult& e, int row) {
    ListCommandResult r;
    r.changed = e.ok;
    // A refused edit leaves both rows at 0, which means no rows to redraw, while the views it
    // reports are still passed on.
    if (e.ok) {
        r.firstRow = e.firstRow;
        r.lastRow = e.lastRow;
    }
    r.views = e.views;
    r.currentRow = row;
    return r;
}

// Narrows the redraw to the given row, and asks for it even when the edit was refused and
// `changed` is false.
ListCommandResult RowRedrawn(const ListEditResult& e, int row) {
    ListCommandResult r = FromEdit(e, row);
    r.firstRow = r.lastRow = row;
    return r;
}

// The seven items of the list edit menu in menu order: caption key and enabled state.
struct MenuItem {
    ListCommand command;
    int captionKey; // section "OTHER"
    // Points to the matching flag, so one table serves both the captions and the enabled test.
    bool ListEditMenuState::*enabled;
};
constexpr MenuItem MenuItems[] = {
    {ListCommand::Copy, 29401, &ListEditMenuState::copy},
    {ListCommand::Cut, 29402, &ListEditMenuState::cut},
    {ListCommand::Paste, 29403, &ListEditMenuState::paste},
    {ListCommand::Insert, 29405, &ListEditMenuState::insert},
    {ListCommand::Delete, 29404, &ListEditMenuState::remove},
    {ListCommand::MoveUp, 29406, &ListEditMenuState::moveUp},
    {ListCommand::MoveDown, 29407, &ListEditMenuState::moveDown},
};

const MenuItem* FindMenuItem(ListCommand command) {
    for (const MenuItem& item : MenuItems)
        if (item.command == command) return &item;
    return nullptr;
}

// The grid keys pressed with exactly Ctrl.
constexpr std::pair<char16_t, GridKey> CtrlLetterKeys[] = {
    {u'C', GridKey::Copy},     {u'V', GridKey::Paste},     {u'X', GridKey::Cut},
    {u'I', GridKey::Insert},   {u'A', GridKey::SelectAll}, {u'U', GridKey::MoveUp},
    {u'D', GridKey::MoveDown},
};

// The last row of either list is excluded: with 4000 channels, row 3999 is the last that accepts
// an insert.
bool CanInsert(int view, int row) {
    return (view == View::Channels && row >= 1 && row < ChannelCount) ||
           (view == View::Contacts && row >= 1 && row < ContactCount);
}

ListCommandResult Insert(Codeplug& cp, int view, int row, int gridRows) {
    if (!CanInsert(view, row)) return Stay(row);
    ListCommandResult r = FromEdit(ListInsert(cp, view, row), row);
    // The redraw runs from the insertion row to the end of the grid, replacing the range that the
    // list operation reported.
    if (r.changed) {
        r.firstRow = row;
        r.lastRow = gridRows;
    }
    return r;
}

// Moves the row's record one place; `follow`: the current row goes with it.
ListCommandResult Move(Codeplug& cp, int view, int row, int direction, int page, int gridRows,
                       bool follow) {
    ListCommandResult r;
    r.currentRow = row;
    const int other = row + direction;
    // A move off either end of the grid returns with `changed` false and the current row where it
    // was.
    if (other < 1 || other > gridRows) return r;
    // The last channel may not move down even where the grid has further rows below it, which the
    // test against gridRows would let through.
    if (view == View::Channels && direction > 0 && row >= ChannelCount) return r;
    const ListEditResult e = ListMoveRecord(cp, view, row, direction, page);
    if (!e.ok) return r;
    r.changed = true;
    // Moving row 5 up gives other = 4, so rows 4 to 5 are redrawn; moving it down gives 5 to 6.
    r.firstRow = std::min(row, other);
    r.lastRow = std::max(row, other);
    r.views = e.views;
    if (follow) {
        // The channel view keeps its row and selects it whole; the others follow the record.
        if (view == View::Channels)
            r.selectRow = true;
        else
            r.currentRow = other;
    }
    return r;
}

} // namespace

int ListCommandCaptionKey(ListCommand command) {
    const MenuItem* item = FindMenuItem(command);
    return item ? item->captionKey : 0;
}

QList<int> ListEditCaptionKeys() {
    QList<int> keys;
    for (const MenuItem& item : MenuItems)
        keys << item.captionKey;
    return keys;
}

bool ListEditMenuState::enabled(ListCommand command) const {
    const MenuItem* item = FindMenuItem(command);
    // A command without a table entry counts as disabled.
    return item && this->*item->enabled;
}

ListEditMenuState UpdateListEditMenu(const Codeplug& cp, int view, int row, int page) {
    ListEditMenuState m;
    // Only a first answer by view; the last two assignments of the function narrow it by row.
    m.moveUp = m.moveDown = IsMoveView(view);
    m.insert = view == View::Channels;
    const bool inUse = IsViewRecordInUse(cp, view, ListRecordIndex(view, row, page));
    const auto noCutDelete = [&] { m.cut = m.remove = false; };
    switch (ViewOf(view)) {
    case View::Channels:
        // The two tests build on each other: the last channel loses only Insert, while rows beyond
        // it also lose Paste, Cut and Delete but keep Copy.
        if (row >= ChannelCount) m.insert = false;
        if (row > ChannelCount) m.paste = m.cut = m.remove = false;
        if (!inUse) noCutDelete();
        break;
    case View::RadioIds:
    case View::Units:
    case View::RoamZones:
    case View::RxContacts:
        // Insert is already off for these views, so apart from the moves only Delete can remain,
        // and that needs a record in use.
        m.copy = m.paste = m.cut = false;
        if (!inUse) m.remove = false;
        break;
    case View::Zones:
    case View::ScanLists:
    case View::Arc4Keys:
    case View::AmChannels:
    case View::NxdnCodes:
    case View::NxdnStatus:
    case View::Messages:
    case View::GroupLists:
    case View::RepeaterOffsets:
    case View::NxdnGroupLists:
        if (!inUse) noCutDelete();
        break;
    case View::Contacts:
        m.insert = true;
        // The contact test takes a 0-based index, hence row - 1. The last group call contact can
        // be neither cut nor deleted.
        if (!inUse || IsLastGroupCallContact(cp, row - 1)) noCutDelete();
        break;
    case View::FmChannels:
        if (!inUse) noCutDelete();
        // Rows after FmVfo keep Copy but lose the three commands that would change them.
        if (row > FmVfo) m.paste = m.cut = m.remove = false;
        break;
    case View::MdcContacts:
    case View::Keys256:
        if (!inUse) m.remove = false;
        break;
    case View::NxdnContacts:
    case View::NxdnRxContacts:
        m.insert = true;
        if (!inUse) noCutDelete();
        break;
    default:
        break;
    }
    // Offered only where a move happens: never at a list's end, past a VFO or on empty rows.
    m.moveUp = m.moveUp && CanMove(cp, view, row, -1, page);
    m.moveDown = m.moveDown && CanMove(cp, view, row, 1, page);
    return m;
}

ListCommandResult RunListCommand(Codeplug& cp, ListCommand command, int view, int row, int page,
                                 int gridRows) {
    switch (command) {
    case ListCommand::Copy:
        // Copying reports no change and no rows, so the grid has nothing to redraw.
        ListCopy(cp, view, row, page);
        return Stay(row);
    case ListCommand::Cut:
        return FromEdit(ListCut(cp, view, row, page), row);
    case ListCommand::Paste:
        return FromEdit(ListPaste(cp, view, row, page), row);
    case ListCommand::Delete:
        return RowRedrawn(ListDelete(cp, view, row, page), row);
    case ListCommand::Insert:
        return Insert(cp, view, row, gridRows);
    case ListCommand::MoveUp:
        return Move(cp, view, row, -1, page, gridRows, true);
    case ListCommand::MoveDown:
        return Move(cp, view, row, 1, page, gridRows, true);
    }
    return {};
}

GridKey GridKeyOf(QChar letter, bool isDelete, KeyModifiers modifiers) {
    const bool onlyCtrl = modifiers.ctrl && !modifiers.shift && !modifiers.alt;
    if (isDelete) return onlyCtrl ? GridKey::None : GridKey::Delete;
    if (!onlyCtrl) return GridKey::None;
    // Upper-casing makes the match independent of Shift state and Caps Lock: 'c' and 'C' both give
    // Copy.
    const char16_t upper = letter.toUpper().unicode();
    for (const auto& [key, gridKey] : CtrlLetterKeys)
        if (key == upper) return gridKey;
    return GridKey::None;
}

ListCommandResult RunGridKey(Codeplug& cp, GridKey key, int view, int row, int page, int gridRows,
                             bool allChannelsSelected) {
    switch (key) {
    case GridKey::Delete:
        // The flag counts in the channel view alone; in other views Delete empties just the
        // current row.
        if (view == View::Channels && allChannelsSelected) {
            ListCommandResult r;
            for (int n = 1; n <= ChannelCount; ++n)
                r.views |= ListDelete(cp, view, n, page).views;
            // Set without looking at the single results, so the whole channel range is redrawn
            // even if every channel was already empty.
            r.changed = true;
            r.firstRow = 1;
            r.lastRow = ChannelCount;
            r.currentRow = row;
            return r;
        }
        return RowRedrawn(ListDelete(cp, view, row, page), row);
    case GridKey::Copy:
        return RunListCommand(cp, ListCommand::Copy, view, row, page, gridRows);
    case GridKey::Paste:
        return RunListCommand(cp, ListCommand::Paste, view, row, page, gridRows);
    case GridKey::Cut:
        return RunListCommand(cp, ListCommand::Cut, view, row, page, gridRows);
    case GridKey::Insert:
        // Narrower than the menu command, which also accepts contacts: the key inserts in the
        // channel view only.
        if (view != View::Channels) return Stay(row);
        return Insert(cp, view, row, gridRows);
    case GridKey::SelectAll: {
        // Does nothing from the last channel row onwards. Otherwise the current row jumps to 1 and
        // the grid is told to select the channels.
        if (view != View::Channels || row >= ChannelCount) return Stay(row);
        ListCommandResult r = Stay(1);
        r.selectChannels = true;
        return r;
    }
    case GridKey::MoveUp:
        // Unlike the menu command, the key leaves the current row number alone while the record
        // moves away from it, and does not ask for a whole-row selection.
        return Move(cp, view, row, -1, page, gridRows, false);
    case GridKey::MoveDown:
        return Move(cp, view, row, 1, page, gridRows, false);
    case GridKey::None:
        break;
    }
    return Stay(row);
}

int ScrollTopRow(int currentRow, int visibleRows, int gridRows) {
    // With 20 visible rows of 100, row 50 gives bottom 60 and top 41. Row 95 would give 105, is
    // held at 100 and gives top 81. Row 3 gives 13 and a top of -6, which is raised to 1.
    int bottom = currentRow + visibleRows / 2;
    if (bottom > gridRows) bottom = gridRows;
    return std::max(1, bottom - visibleRows + 1);
}

} // namespace hrx
