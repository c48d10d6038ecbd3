#pragma once
// The right pane of the main window: the 27 list grids, one visible at a time. Each grid is a
// QTableView over a model that formats its rows on demand (FormatViewRow); nothing here copies
// a list.

#include <QList>
#include <QWidget>

class QAction;

namespace hrx {

class GridView;

class ListGrids : public QWidget {
    Q_OBJECT
public:
    // Shows no grid until a view is shown (ShowView) or a grid is asked for.
    explicit ListGrids(QWidget* parent = nullptr);
    ~ListGrids() override;

    // Makes the grid of `view` the visible one and `view` the current view.
    void ShowView(int view);
    // Refills one grid; a view above 35 is a tree node number and becomes view - 15.
    void ReShowGridData(int& view);
    // Refills every grid (the grid part of ShowListByData).
    void ReShowAll();
    // A page node of view 17 or 24 was chosen: sets the contact page, row labels and rows.
    void ShowPage(int view, int page);
    // Redraws one row (1-based) of a view after an editor saved its record.
    void RedrawRow(int view, int row);
    int VisibleGridRows() const;
    // The grid of `view` (nullptr for no view); a grid is made when first shown or asked for.
    GridView* Grid(int view) const;

    // The list edit commands, for the main window's menu and the grids' context menu.
    QList<QAction*> EditActions() const;
    // The toolbar's move arrows (shown only for the views whose records can be moved).
    QAction* MoveUpAction() const;
    QAction* MoveDownAction() const;

signals:
    // The toolbar's separator and arrows are to be shown (true) or hidden.
    void moveButtonsShown(bool shown);
    // The help tip of a control is to be shown (its Tag text).
    void helpTipRequested(const QString& tag);
    // A list command, a grid key or a record editor ran, or a grid was refilled: the lists
    // may have changed.
    void listsChanged();

private:
    struct Impl;
    Impl* d;
};

} // namespace hrx
