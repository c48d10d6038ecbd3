#pragma once
// A table model over one grid of cell texts: row 0 gives the header captions, the other
// rows the data rows; every cell is centred.

#include "aprs/aprsloggrid.h"

#include <QAbstractTableModel>

namespace hrx {

class AprsGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(const AprsGridTexts& grid);
    const AprsGridTexts& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    AprsGridTexts grid_;
};

} // namespace hrx
