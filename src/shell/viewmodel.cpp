/*
 * Serves one view's grid to Qt, formatting rows on demand: data() goes through row(), which calls
 * FormatViewRow only when cache_ lacks the row. After a change the cached texts are dropped before
 * the signals go out, so that the repaint formats them anew. Model rows count from 0, while the
 * cache and the row-change methods count grid rows from 1.
 */
#include "viewmodel.h"

#include "core/lists/gridheaders.h"
#include "shell/viewtable.h"

namespace hrx {

namespace {

// More than a screenful of rows, few enough to stay small for the widest view.
constexpr int CachedRows = 512;

} // namespace

ViewModel::ViewModel(Codeplug& cp, int view, QObject* parent)
    : QAbstractTableModel(parent), cp_(cp), view_(view), rows_(ViewGridRowCount(view, 0)) {}

// The cache is keyed by row alone, without the page, so texts of the old page must go. Views
// without pages ignore the call.
void ViewModel::setPage(int page) {
    if (!IsPagedView(view_)) return;
    beginResetModel();
    page_ = page;
    rows_ = ViewGridRowCount(view_, page);
    cache_.clear();
    endResetModel();
}

void ViewModel::rowChanged(int row) {
    rowsChanged(row, row);
}

void ViewModel::rowsChanged(int firstRow, int lastRow) {
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, rows_);
    if (firstRow > lastRow) return;
    // A range at least as long as the cache is cheaper to handle by emptying it: 20,000 changed
    // rows against 300 cached ones take one clear, not 20,000 lookups.
    if (lastRow - firstRow + 1 >= cache_.size()) {
        cache_.clear();
    } else {
        for (int r = firstRow; r <= lastRow; ++r)
            cache_.remove(r);
    }
    emit dataChanged(index(firstRow - 1, 0), index(lastRow - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, firstRow - 1, lastRow - 1);
}

void ViewModel::refill() {
    // No reset: the grid keeps its current cell, selection and top row.
    cache_.clear();
    headers_.clear(); // looked up again when a header is next drawn
    // An empty list has no last row to name, so its row signals are skipped.
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

int ViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridColumnCount(view_) - 1;
}

// The reference holds only until the next call, which may empty or regrow the cache; data() takes
// what it needs from it at once.
const ViewRowTexts& ViewModel::row(int modelRow) const {
    const int gridRow = modelRow + 1;
    auto it = cache_.find(gridRow);
    if (it != cache_.end()) return *it;
    if (cache_.size() >= CachedRows) cache_.clear();
    ++formatted_;
    return *cache_.insert(gridRow, FormatViewRow(cp_, view_, gridRow, page_));
}

QVariant ViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    switch (role) {
    case Qt::DisplayRole: {
        const ViewRowTexts& r = row(index.row());
        return r.cells.value(index.column() + 1);
    }
    case GreyRole:
        return row(index.row()).isGrey(index.column() + 1);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant ViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return ViewRowLabel(view_, section + 1, page_);
    // The texts are looked up when first drawn: most views are never shown in a session.
    if (headers_.isEmpty()) headers_ = GetViewHeaderTexts(view_, GridColumnCount(view_));
    return headers_.value(section + 1);
}

Qt::ItemFlags ViewModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace hrx
