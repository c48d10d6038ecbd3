/*
 * Shows a ViewModel as a table in which the user selects one whole row, and turns keys, wheel
 * notches and clicks into row moves or into signals for its owner. Grid rows and columns count
 * from 1, with 0 for no current cell, whereas the model counts from 0, so the methods convert at
 * each crossing. The selection model holds the current cell, and the row methods read it from
 * there. Code can also select the block of channel rows, which the user's own selection mode does
 * not allow.
 */
#include "gridview.h"

#include "core/records/codeplug.h"
#include "rowlabelheader.h"
#include "shell/gridlayouts.h"
#include "shell/viewmodel.h"
#include "shell/viewtable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace hrx {

namespace {

// One notch of a plain mouse wheel.
constexpr int WheelNotch = 120;

// Replaces whatever was selected and widens the given index to its full row.
constexpr QItemSelectionModel::SelectionFlags RowSelection =
    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;

// Draws the cells that do not apply to a channel's type in the disabled text colour.
class GreyCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call comes first because it fills in the option, the text colour included, and
    // would overwrite a colour set before it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(ViewModel::GreyRole).toBool())
            option->palette.setColor(QPalette::Text,
                                     option->palette.color(QPalette::Disabled, QPalette::Text));
    }
};

// Passes on just Delete and the letters A to Z; other keys give None. The letter comes from the
// key code, not from the typed text: Key_C lies 2 after Key_A and gives 'C', with or without
// Shift.
GridKey LetterKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    KeyModifiers m;
    m.shift = mods.testFlag(Qt::ShiftModifier);
    m.ctrl = mods.testFlag(Qt::ControlModifier);
    m.alt = mods.testFlag(Qt::AltModifier);
    const int key = event->key();
    if (key == Qt::Key_Delete) return GridKeyOf({}, true, m);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return GridKeyOf(QChar(u'A' + (key - Qt::Key_A)), false, m);
    return GridKey::None;
}

} // namespace

GridView::GridView(ViewModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    // Before the model, which the table hands to its headers.
    setVerticalHeader(new RowLabelHeader(this));
    setModel(model);
    setItemDelegate(new GreyCellDelegate(this));
    // The list commands act on one record, the current row: the selection is that whole row,
    // so that what is selected is what they act on.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumWidth(TwipsToPixels(RowLabelWidthTwips));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumHeight(TwipsToPixels(HeaderHeightTwips));
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

int GridView::view() const {
    return model_->view();
}

int GridView::currentGridRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int GridView::currentGridColumn() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

// Leaves an existing current cell alone. Hidden columns are skipped so that the current cell is
// one the user can see, and NoUpdate makes it current without selecting its row.
void GridView::setFirstCurrentCell() {
    if (currentIndex().isValid() || model_->rowCount() == 0) return;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        selectionModel()->setCurrentIndex(model_->index(0, c), QItemSelectionModel::NoUpdate);
        break;
    }
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void GridView::setCurrentGridRow(int row) {
    if (row < 1 || row > model_->rowCount()) return;
    // Keeps the column the user was in. Without a current cell column() is -1, which is raised to
    // 0.
    const int column = std::max(currentIndex().column(), 0);
    selectionModel()->setCurrentIndex(model_->index(row - 1, column), RowSelection);
}

void GridView::selectCurrentRow() {
    const QModelIndex i = currentIndex();
    if (!i.isValid()) return;
    selectionModel()->select(i, RowSelection);
}

// Selects rows 0 to ChannelCount - 1 with the first as the current row; the model must have at
// least that many. SingleSelection limits what the user can select, not what is set through the
// selection model.
void GridView::selectChannelRows() {
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    const QItemSelection rows(model_->index(0, 0), model_->index(ChannelCount - 1, 0));
    selectionModel()->select(rows, RowSelection);
    scrollTo(model_->index(0, 0));
}

// True when the selection is one unbroken range over exactly the channel rows, however it was
// made.
bool GridView::channelRowsSelected() const {
    const QItemSelection s = selectionModel()->selection();
    return s.size() == 1 && s.first().top() == 0 && s.first().bottom() == ChannelCount - 1;
}

// A row counts when it is wholly in view. In a viewport 100 pixels high, a 20-pixel row at 80 is
// visible, and one at 81 is not.
bool GridView::isGridRowVisible(int row) const {
    if (row < 1 || row > model_->rowCount()) return false;
    const int y = rowViewportPosition(row - 1);
    return y >= 0 && y + rowHeight(row - 1) <= viewport()->height();
}

// Counts the rows from the top one to the first that is not wholly in view: with row 10 on top and
// row 30 cut off, it gives 20. The result is also 0 for an empty view or a top row that does not
// fit, so callers need a fallback.
int GridView::visibleRowCount() const {
    const int top = rowAt(0);
    if (top < 0) return 0;
    for (int r = top; r < model_->rowCount(); ++r)
        if (!isGridRowVisible(r + 1)) return r - top;
    return 0; // every row to the end is in view
}

// Lets the style measure the text as cell content, so that the style's own margins are part of the
// width.
int GridView::cellWidthFor(const QString& text) const {
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    const int width =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // The grid line takes a pixel of the column.
    return width + (showGrid() ? 1 : 0);
}

void GridView::scrollToCurrentRow() {
    const int row = currentGridRow();
    if (row < 1) return;
    int visible = visibleRowCount();
    // With no count to go by, the height gives an estimate: 300 pixels with rows of 20 make 15.
    // The inner max prevents a division by zero, the outer one a page of no rows.
    if (visible < 1) visible = std::max(1, viewport()->height() / std::max(1, rowHeight(0)));
    // Scrolling goes by item, so the bar's value is a row counted from 0, one less than the grid
    // row.
    verticalScrollBar()->setValue(ScrollTopRow(row, visible, model_->rowCount()) - 1);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editRequested();
        return;
    }
    const GridKey key = LetterKey(event);
    if (key != GridKey::None) {
        // The base class does not see a key that became a command, so the table cannot also act on
        // it.
        emit gridKeyPressed(key);
        return;
    }
    // Ctrl with any other key, and Ctrl+Delete, do nothing; the rest is the table's.
    if (event->key() == Qt::Key_Delete) return;
    QTableView::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    // Ctrl does not take the current row out of the selection.
    return flags == QItemSelectionModel::NoUpdate ? flags : RowSelection;
}

void GridView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    const bool plain = event->modifiers() == Qt::NoModifier && event->buttons() == Qt::NoButton &&
                       event->angleDelta().x() == 0;
    // Smaller steps, as from a touchpad, and several notches in one event fail this test and
    // scroll the table as usual.
    if (plain && (delta == WheelNotch || delta == -WheelNotch)) {
        // One notch moves the current row, as the arrow keys do.
        QKeyEvent arrow(QEvent::KeyPress, delta < 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        // The base handler is called directly, so the made-up key does not pass through this
        // class's own key handling.
        QTableView::keyPressEvent(&arrow);
        event->accept();
        return;
    }
    QTableView::wheelEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && event->buttons() == Qt::RightButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        if (!i.isValid()) return;
        setFocus(Qt::MouseFocusReason);
        // The clicked row becomes current before the menu is asked for, so the menu's commands act
        // on the row under the mouse. A right click beside the rows has already returned and
        // changes nothing.
        selectionModel()->setCurrentIndex(i, RowSelection);
        emit contextMenuRequested(event->globalPosition().toPoint());
        return;
    }
    QTableView::mousePressEvent(event);
}

// A double click on the empty area asks for no edit and goes to the table.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit editRequested();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    emit focused();
}

} // namespace hrx
