#pragma once
// The table model of one list view: it formats a row (FormatViewRow) only when the grid asks
// for it, so showing a 20,000-row page or redrawing after a change costs the rows on screen,
// not the list. Column c of the model is grid column c + 1 (the row labels are the vertical
// header); the last model column is the grid's spare column.

#include "core/records/codeplug.h"
#include "shell/viewrows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

namespace hrx {

class ViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Tells whether a cell is shown grey (a bool).
    static constexpr int GreyRole = Qt::UserRole + 1;

    ViewModel(Codeplug& cp, int view, QObject* parent = nullptr);

    int view() const { return view_; }
    // The contact page the model shows (views 17 and 24; 0 for the others).
    int page() const { return page_; }
    // Shows another page: row count, labels and rows follow it.
    void setPage(int page);

    // Grid row `row` (1-based) was changed: it is formatted anew when next shown.
    void rowChanged(int row);
    void rowsChanged(int firstRow, int lastRow);
    // The whole list or the language changed.
    void refill();

    // Rows formatted since the model was made; tells tests that rows are made on demand.
    qint64 formattedRows() const { return formatted_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const ViewRowTexts& row(int modelRow) const;

    Codeplug& cp_;
    const int view_;
    int page_ = 0;
    int rows_ = 0;
    mutable QStringList headers_; // empty until a header is asked for
    // The rows formatted lately; painting asks for the same row once per cell.
    mutable QHash<int, ViewRowTexts> cache_;
    mutable qint64 formatted_ = 0;
};

} // namespace hrx
