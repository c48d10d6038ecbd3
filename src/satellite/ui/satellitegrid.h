/*
 * Declares the two halves of one editing path: the model answers the view's reads and takes its
 * writes, while the delegate supplies the editor in between. Both keep only a reference to the
 * controller, which must stay alive as long as the view can call them. A model and delegate used
 * together need the same controller to agree on the cells.
 */
#pragma once
// The satellite grid: a table model over the window's controller and the delegate that opens
// each column's editor (a list or a digits-only text box).

#include "satellite/satellitewindow.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace hrx {

class SatelliteGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SatelliteGridModel(SatelliteWindow& window, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    SatelliteWindow& window() const { return window_; }

private:
    SatelliteWindow& window_;
};

class SatelliteCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SatelliteCellDelegate(SatelliteWindow& window, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Writes through `model` instead of `window_`, so that the model's own role check and column
    // shift apply.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    SatelliteWindow& window_;
};

} // namespace hrx
