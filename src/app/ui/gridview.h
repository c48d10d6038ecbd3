#pragma once
// One list grid: a table view over a ViewModel with the grid's keys, its wheel (one notch,
// one row), its right-click menu and the editor opening. The list commands themselves are
// ListGrids' business; the view only reports what was asked.

#include "shell/listcommands.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace hrx {

class ViewModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(ViewModel* model, QWidget* parent = nullptr);

    ViewModel* viewModel() const { return model_; }
    int view() const;
    // The 1-based current row (0 without one) and column of the grid.
    int currentGridRow() const;
    int currentGridColumn() const;
    // Makes row 1 current in the first shown column, scrolled to the top left, when the grid
    // has no current cell yet: the row commands and keys work on the current row.
    void setFirstCurrentCell();
    // Makes row `row` (1-based) current, keeping the column.
    void setCurrentGridRow(int row);
    // Selects the whole current row.
    void selectCurrentRow();
    // Selects channel rows 1-4000 with row 1 current (Ctrl+A of the channel view).
    void selectChannelRows();
    // True when the selection runs exactly over rows 1-4000.
    bool channelRowsSelected() const;
    // Rows visible from the top row.
    int visibleRowCount() const;
    // The column width a cell needs to show `text` whole.
    int cellWidthFor(const QString& text) const;
    // Scrolls so that the current row sits about in the middle.
    void scrollToCurrentRow();
    bool isGridRowVisible(int row) const;
    // Typed characters do not move the current row: the grids take no keyboard search, so
    // that Enter opens the record the user was on.
    void keyboardSearch(const QString&) override {}

signals:
    void gridKeyPressed(hrx::GridKey key);
    void editRequested();
    // A right click on a data row made it current: the menu is to be shown there.
    void contextMenuRequested(const QPoint& globalPos);
    void focused();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ViewModel* model_;
};

} // namespace hrx
