/*
 * Holds one model per view from the start and one table per view made on first use, and shows one
 * table at a time in a stacked layout. Menu actions and grid keys both act on a grid's current row
 * and hand their result to apply(), which refreshes the touched views, restores the current row
 * and reports listsChanged. Program().CurrentView is shared with the rest of the program, so
 * ShowView sets it before the menu is updated. The public methods check the view number; the Impl
 * methods index their arrays directly and rely on that.
 */
#include "listgrids.h"

#include "app/ui/gridview.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/gridcolumns.h"
#include "shell/gridlayouts.h"
#include "shell/listcommands.h"
#include "shell/programinstance.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewmodel.h"
#include "shell/viewstate.h"
#include "shell/viewtable.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace hrx {

namespace {

struct CommandItem {
    ListCommand command;
    QKeySequence shortcut;
};

} // namespace

struct ListGrids::Impl {
    ListGrids* q = nullptr;
    QStackedLayout* stack = nullptr;
    std::array<ViewModel*, ViewCount> models{};
    // Made when first asked for (grid()): a session opens few of the views, and 27 table
    // views cost more at start-up than the rest of the main window.
    std::array<GridView*, ViewCount> grids{};
    std::array<QAction*, 7> actions{}; // in the order of ListCommand
    QMenu* menu = nullptr;

    // An out-of-range CurrentView falls back to view 0, so the result can index the arrays.
    int currentView() const {
        const int v = Program().CurrentView;
        return v >= 0 && v < ViewCount ? v : 0;
    }

    GridView* grid(int view) {
        if (!grids[view]) makeGrid(view);
        return grids[view];
    }

    // Sets hidden columns and widths for a grid already made. Layout columns count from 1 and
    // table columns from 0: with layout.columns at 5 the loop sets table columns 0 to 3.
    void applyLayout(int view) {
        GridView* g = grids[view];
        if (!g) return; // laid out when it is made
        const GridLayout layout = ViewGridLayout(view, Program().ExtendedFlags);
        const std::vector<ViewGridColumn>& columns = GetViewGridTable(view).columns;
        for (int c = 1; c < layout.columns; ++c) {
            const int width = layout.widths.value(c - 1, DefaultColumnWidth);
            // Called for nonzero widths too, so that a column hidden under earlier flags comes
            // back when the layout is applied again.
            g->setColumnHidden(c - 1, width == 0);
            if (width == 0) continue;
            // The twip widths were made for a smaller font and for English: never narrower
            // than the header text, nor than the longest caption the column shows.
            int fit = std::max(TwipsToPixels(width), g->horizontalHeader()->sectionSizeHint(c - 1));
            if (c - 1 < int(columns.size()) && columns[std::size_t(c - 1)].captions)
                for (const QString& caption : columns[std::size_t(c - 1)].captions())
                    fit = std::max(fit, g->cellWidthFor(caption));
            g->setColumnWidth(c - 1, fit);
        }
    }

    // Enables the seven actions for the current row of the current view. Asking for that row makes
    // the grid if it does not exist yet; without a current row every action is disabled.
    void updateMenu() {
        const int view = currentView();
        const int row = grid(view)->currentGridRow();
        const ListEditMenuState m =
            row >= 1 ? UpdateListEditMenu(Cur, view, row, ContactPage())
                     : ListEditMenuState{false, false, false, false, false, false, false};
        for (int k = 0; k < 7; ++k)
            actions[k]->setEnabled(m.enabled(ListCommand(k)));
    }

    // Brings the lists in line with a finished command. Rows and models are refreshed first, then
    // the current row and selection are set, so that these land on the new contents; the menu
    // comes last because it depends on the final row.
    void apply(int view, const ListCommandResult& r) {
        GridView* g = grid(view);
        // A firstRow of 0 means that no single rows were reported as changed.
        if (r.firstRow > 0) models[view]->rowsChanged(r.firstRow, r.lastRow);
        for (int v = 0; v < ViewCount; ++v)
            if (v != view && r.views.has(v)) models[v]->refill();
        if (r.views.has(view)) models[view]->refill();
        // Selecting the channel rows makes row 1 current by itself, so r.currentRow is not used in
        // that case.
        if (r.selectChannels) {
            g->selectChannelRows();
        } else if (r.currentRow >= 1 && r.currentRow != g->currentGridRow()) {
            g->setCurrentGridRow(r.currentRow);
        }
        if (r.selectRow) g->selectCurrentRow();
        if (!g->isGridRowVisible(g->currentGridRow())) g->scrollToCurrentRow();
        updateMenu();
        emit q->listsChanged();
    }

    void runCommand(ListCommand command) {
        const int view = currentView();
        GridView* g = grid(view);
        const int row = g->currentGridRow();
        // Row 0 means that the grid has no current row, so there is no record to work on.
        if (row < 1) return;
        apply(view, RunListCommand(Cur, command, view, row, models[view]->page(),
                                   models[view]->rowCount()));
    }

    // The view comes from the grid that got the key. Unlike a menu command, a key is also told
    // whether exactly the channel rows of Ctrl+A are selected.
    void runKey(int view, GridKey key) {
        GridView* g = grid(view);
        const int row = g->currentGridRow();
        if (row < 1) return;
        apply(view, RunGridKey(Cur, key, view, row, models[view]->page(), models[view]->rowCount(),
                               g->channelRowsSelected()));
    }

    void openEditor(int view) {
        GridView* g = grid(view);
        const int row = g->currentGridRow();
        if (row < 1) return;
        // The row and column are stored before the editor opens. Afterwards the row is read back
        // from Views(), not from the local variable, so if the stored row has changed meanwhile,
        // that one is redrawn.
        Views().CurrentViewRow[view] = row;
        Views().CurrentViewCol[view] = g->currentGridColumn();
        if (view == View::NxdnRxContacts) Program().CurrentView = view;
        if (OpenRecordEditor(view, q->window()))
            models[view]->rowChanged(Views().CurrentViewRow[view]);
        updateMenu();
        emit q->listsChanged();
    }

    void build() {
        const CommandItem items[7] = {
            {ListCommand::Copy, QKeySequence(Qt::CTRL | Qt::Key_C)},
            {ListCommand::Cut, QKeySequence(Qt::CTRL | Qt::Key_X)},
            {ListCommand::Paste, QKeySequence(Qt::CTRL | Qt::Key_V)},
            {ListCommand::Insert, QKeySequence(Qt::CTRL | Qt::Key_I)},
            {ListCommand::Delete, QKeySequence(Qt::Key_Delete)},
            {ListCommand::MoveUp, QKeySequence(Qt::CTRL | Qt::Key_U)},
            {ListCommand::MoveDown, QKeySequence(Qt::CTRL | Qt::Key_D)},
        };
        menu = new QMenu(q);
        for (const CommandItem& item : items) {
            auto* a = new QAction(GetLanguageText("OTHER", ListCommandCaptionKey(item.command)), q);
            a->setShortcut(item.shortcut);
            // The grid handles the keys itself; the menus only show them.
            a->setShortcutContext(Qt::WidgetShortcut);
            // A copy for the handler to capture: items is local to build(), while the actions live
            // as long as the pane.
            const ListCommand command = item.command;
            QObject::connect(a, &QAction::triggered, q, [this, command] { runCommand(command); });
            actions[int(command)] = a;
        }
        // The actions are stored by enum value, but the menu takes them in the order of the items
        // table.
        for (const CommandItem& item : items)
            menu->addAction(actions[int(item.command)]);

        for (int view = 0; view < ViewCount; ++view)
            models[view] = new ViewModel(Cur, view, q);
    }

    void makeGrid(int view) {
        auto* g = new GridView(models[view], q);
        // Stored before applyLayout, which looks the grid up in this array and would return at
        // once for an empty entry.
        grids[view] = g;
        applyLayout(view);
        // Done before currentChanged is connected, so choosing the first cell does not update the
        // menu.
        g->setFirstCurrentCell();
        stack->addWidget(g);
        QObject::connect(g, &GridView::gridKeyPressed, q,
                         [this, view](GridKey key) { runKey(view, key); });
        QObject::connect(g, &GridView::editRequested, q, [this, view] { openEditor(view); });
        QObject::connect(g, &GridView::contextMenuRequested, q, [this](const QPoint& pos) {
            updateMenu();
            menu->popup(pos);
        });
        QObject::connect(g, &GridView::focused, q,
                         [this, view] { emit q->helpTipRequested(ViewHelpTag(view)); });
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentChanged, q,
                         [this, view] {
                             // Other grids can change their current cell while hidden, as in
                             // ShowPage; the menu follows only the current view.
                             if (view == currentView()) updateMenu();
                         });
    }
};

ListGrids::ListGrids(QWidget* parent) : QWidget(parent), d(new Impl) {
    d->q = this;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->stack = new QStackedLayout;
    layout->addLayout(d->stack);
    d->build();
    // The redrawer is one program-wide hook, and the destructor clears it because the handler
    // captures this pane.
    SetViewRowRedrawer([this](int view, int row) { RedrawRow(view, row); });
    // No grid yet: the main window refills the lists and then shows its first view. A grid
    // made before the refill measures its row labels twice, a few hundred text layouts.
}

ListGrids::~ListGrids() {
    SetViewRowRedrawer({});
    delete d;
}

// An invalid number leaves the shown view as it is. The row of a view with movable records is
// selected whole after the arrows are shown.
void ListGrids::ShowView(int view) {
    if (view < 0 || view >= ViewCount) return;
    GridView* g = d->grid(view);
    d->stack->setCurrentWidget(g);
    Program().CurrentView = view;
    // The paged views keep their own page; the editors and commands read the shown one.
    if (IsPagedView(view)) ContactPage() = d->models[view]->page();
    const bool move = IsMoveView(view);
    emit moveButtonsShown(move);
    if (move) g->selectCurrentRow();
    d->updateMenu();
}

// The number is changed in the caller's variable: 40 becomes 25, while 35 and below stay. The
// range check follows the conversion, so it tests the result.
void ListGrids::ReShowGridData(int& view) {
    if (view > 35) view -= 15;
    if (view < 0 || view >= ViewCount) return;
    d->models[view]->refill();
    if (view == d->currentView()) d->updateMenu();
    emit listsChanged();
}

void ListGrids::ReShowAll() {
    for (int view = 0; view < ViewCount; ++view) {
        d->applyLayout(view);
        d->models[view]->refill();
    }
    // Comes after the refills, since updateMenu makes the current view's grid if there is none
    // yet.
    d->updateMenu();
}

// The page is set in the model before ShowView, which copies the model's page back to
// ContactPage(). A bad page or a view without pages is ignored.
void ListGrids::ShowPage(int view, int page) {
    if (!IsPagedView(view) || page < 0 || page >= ViewPageCount(view)) return;
    ContactPage() = page;
    d->models[view]->setPage(page);
    // The new page's rows replaced the current cell (a grid made later starts at it anyway).
    if (d->grids[view]) d->grids[view]->setFirstCurrentCell();
    ShowView(view);
}

void ListGrids::RedrawRow(int view, int row) {
    if (view < 0 || view >= ViewCount) return;
    d->models[view]->rowChanged(row);
    // The moves a row allows depend on the records in use.
    if (view == d->currentView()) d->updateMenu();
    emit listsChanged();
}

int ListGrids::VisibleGridRows() const {
    return d->grid(d->currentView())->visibleRowCount();
}

GridView* ListGrids::Grid(int view) const {
    return view >= 0 && view < ViewCount ? d->grid(view) : nullptr;
}

QList<QAction*> ListGrids::EditActions() const {
    return {d->actions.begin(), d->actions.end()};
}

QAction* ListGrids::MoveUpAction() const {
    return d->actions[int(ListCommand::MoveUp)];
}

QAction* ListGrids::MoveDownAction() const {
    return d->actions[int(ListCommand::MoveDown)];
}

} // namespace hrx
