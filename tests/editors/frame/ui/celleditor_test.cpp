// The in-grid editor frame laid over a grid's current cell.

#include "editors/frame/ui/celleditor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hrx::test {
namespace {

class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_.resize(600, 400);
        // The form is the parent of both the grid and the frame and deletes them, so the raw
        // pointers need no cleanup. The frame is created after the grid and therefore lies above
        // it.
        grid_ = new QTableWidget(10, 5, &form_);
        grid_->setGeometry(30, 20, 500, 300);
        grid_->setColumnWidth(2, 120);
        grid_->setRowHeight(3, 24);
        grid_->setCurrentCell(3, 2);
        frame_ = new QWidget(&form_);
        form_.show();
    }
    // The current cell in the form's coordinates.
    QRect Cell() const {
        // visualRect() answers in the viewport's coordinates. Mapping the corner to the form adds
        // the grid's position and its headers, which makes the result comparable with the frame's
        // geometry.
        const QRect r = grid_->visualRect(grid_->currentIndex());
        return {grid_->viewport()->mapTo(&form_, r.topLeft()), r.size()};
    }

    QWidget form_;
    QTableWidget* grid_ = nullptr;
    QWidget* frame_ = nullptr;
};

TEST_F(CellEditorTest, ABoxFillsAFrameJustInsideTheCell) {
    auto* box = new QLineEdit(frame_);
    auto* list = new QComboBox(frame_);
    MoveEditFrameToCell(frame_, grid_);
    const QRect cell = Cell();
    ASSERT_GT(cell.width(), 100);
    ASSERT_GT(cell.height(), 20);
    // Below the header and right of the row labels.
    EXPECT_GT(cell.top(), grid_->y() + grid_->horizontalHeader()->height() - 1);
    // The frame is one pixel smaller than the cell each way. Its child has that same size but
    // starts at -1, -1, so the frame clips the child's top and left edge.
    const QSize inside = cell.size() - QSize(1, 1);
    EXPECT_EQ(frame_->geometry(), QRect(cell.topLeft(), inside));
    EXPECT_EQ(box->geometry(), QRect(QPoint(-1, -1), inside));
    EXPECT_EQ(list->geometry(), QRect(QPoint(-1, -1), inside));
}

TEST_F(CellEditorTest, AButtonTakesTheTopAtTheCellsWidth) {
    auto* button = new QPushButton(frame_);
    MoveEditFrameToCell(frame_, grid_);
    const QRect cell = Cell();
    EXPECT_EQ(frame_->pos(), cell.topLeft());
    // At 15 twips to a pixel, 400 twips are 26.67 pixels, cut to 26. The height is thus fixed and
    // does not follow the row.
    EXPECT_EQ(frame_->size(), QSize(cell.width() - 1, 26)) << "400 twips high";
    // The button is one pixel wider than its frame, which clips the last column.
    EXPECT_EQ(button->geometry(), QRect(0, 0, cell.width(), 26));
}

TEST_F(CellEditorTest, TheFrameFollowsTheCurrentCellAndStaysWithoutOne) {
    new QLineEdit(frame_);
    grid_->setCurrentCell(0, 0);
    MoveEditFrameToCell(frame_, grid_);
    EXPECT_EQ(frame_->pos(), Cell().topLeft());
    const QRect before = frame_->geometry();
    // An invalid index means that there is no current cell. The frame then keeps its last place
    // and size.
    grid_->setCurrentIndex(QModelIndex());
    MoveEditFrameToCell(frame_, grid_);
    EXPECT_EQ(frame_->geometry(), before);
}

} // namespace
} // namespace hrx::test
