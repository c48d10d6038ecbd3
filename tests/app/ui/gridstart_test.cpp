// The grids as the main window first shows them: the channel grid at its first column with the
// whole current row selected, header texts not cut, a current cell in every grid.

#include "windowfixture.h"

#include "app/ui/gridview.h"
#include "app/ui/listgrids.h"
#include "app/ui/mainwindow.h"
#include "core/records/codeplug.h"
#include "shell/startup.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class ShellGridStart : public test::WindowFixture {
protected:
    GridView* shownGrid() const {
        for (GridView* g : window_->grids()->findChildren<GridView*>())
            if (g->isVisible()) return g;
        return nullptr;
    }
};

TEST_F(ShellGridStart, ChannelGridStartsAtRowOneAndItsFirstColumn) {
    window_ = std::make_unique<MainWindow>();
    // Narrower than the channel grid's columns, so that it could scroll sideways at all.
    window_->resize(800, 500);
    window_->show();
    FinishStartup();
    QApplication::processEvents();

    GridView* g = shownGrid();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->view(), 0);
    ASSERT_GT(g->horizontalScrollBar()->maximum(), 0) << "the grid must be wider than its view";
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g->columnAt(0), 0);
    EXPECT_EQ(g->columnViewportPosition(0), 0);
    // The row keys need a current row; the channel view shows it selected whole.
    EXPECT_EQ(g->currentGridRow(), 1);
    EXPECT_EQ(g->currentGridColumn(), 1);
    const QModelIndexList selected = g->selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), g->model()->columnCount());
    for (const QModelIndex& i : selected)
        EXPECT_EQ(i.row(), 0);
}

TEST_F(ShellGridStart, HeadersFitTheirColumnsAndEveryGridHasACurrentCell) {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QApplication::processEvents();

    // Only the shown grid is made at start-up; the others are made when asked for.
    EXPECT_EQ(window_->grids()->findChildren<GridView*>().size(), 1);
    for (int view = 0; view < ViewCount; ++view) {
        GridView* g = window_->grids()->Grid(view);
        ASSERT_NE(g, nullptr);
        const QHeaderView* header = g->horizontalHeader();
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString text = g->model()->headerData(c, Qt::Horizontal).toString();
            if (g->isColumnHidden(c) || text.isEmpty()) continue;
            EXPECT_GT(g->columnWidth(c), header->fontMetrics().horizontalAdvance(text))
                << "view " << g->view() << " column " << c + 1 << ": " << text.toStdString();
        }
        // A grid that has rows starts with row 1 current, in a shown column.
        if (g->model()->rowCount() > 0) {
            EXPECT_EQ(g->currentGridRow(), 1) << "view " << g->view();
            EXPECT_FALSE(g->isColumnHidden(g->currentIndex().column())) << "view " << g->view();
        }
    }

    // A page node replaces the rows of the received-contact grid: it starts again at row 1.
    window_->NodeClick(u"C172"_s);
    GridView* contacts = shownGrid();
    ASSERT_NE(contacts, nullptr);
    ASSERT_EQ(contacts->view(), 17);
    EXPECT_EQ(contacts->currentGridRow(), 1);
    EXPECT_EQ(contacts->model()->headerData(0, Qt::Vertical).toString(), u"40001"_s);
}

} // namespace
} // namespace hrx
