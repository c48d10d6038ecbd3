/*
 * Serves a copied text grid to Qt's views with the rows shifted by one: text row 0 becomes the
 * horizontal header, and model row r reads text row r + 1.
 */
#include "aprsgridmodel.h"

namespace hrx {

void AprsGridModel::setGrid(const AprsGridTexts& grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

int AprsGridModel::rowCount(const QModelIndex& parent) const {
    // Five text rows give four data rows; the test for zero keeps an empty grid from giving -1.
    return parent.isValid() || grid_.rows == 0 ? 0 : grid_.rows - 1;
}

int AprsGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columns;
}

QVariant AprsGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return grid_.cell(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant AprsGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || grid_.rows == 0) return {};
    if (role == Qt::DisplayRole) return grid_.cell(0, section);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

} // namespace hrx
