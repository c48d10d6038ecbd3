/*
 * Feeds a Qt table view from the satellite window's controller and turns cell edits back into
 * controller commits. The controller's column 0 appears as the vertical header, so a model column
 * is passed on as column + 1. An edit is allowed by flags, opens through the delegate's
 * createEditor and setEditorData, and returns through setModelData into the model's setData, which
 * picks the commit call by the column's editor kind. No cell values are kept here; they are asked
 * from the controller on demand.
 */
#include "satellitegrid.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace hrx {

SatelliteGridModel::SatelliteGridModel(SatelliteWindow& window, QObject* parent)
    : QAbstractTableModel(parent), window_(window) {
    // The row and column counts are constants, so any change of the table is covered by
    // dataChanged over the full range and needs no model reset.
    connect(&window_, &SatelliteWindow::tableChanged, this,
            [this] { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); });
}

int SatelliteGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : SatelliteRows;
}

int SatelliteGridModel::columnCount(const QModelIndex& parent) const {
    // The ID column is the vertical header.
    return parent.isValid() ? 0 : SatelliteGridColumns - 1;
}

QVariant SatelliteGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return window_.cellText(index.row(), index.column() + 1);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant SatelliteGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::ForegroundRole)
        return QBrush(orientation == Qt::Horizontal ? QColor(0, 0, 155) : QColor(0, 0, 255));
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return window_.cellText(section, 0);
    // value() gives an empty text when the section lies past the end of the header list.
    return SatelliteWindow::columnHeaders().value(section + 1);
}

Qt::ItemFlags SatelliteGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (window_.canEdit(index.row(), index.column() + 1)) f |= Qt::ItemIsEditable;
    return f;
}

bool SatelliteGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    const int column = index.column() + 1;
    // Frequency cells arrive as text, the list cells as the chosen index, matching what
    // setModelData sends. Nothing is emitted here: dataChanged comes only from the tableChanged
    // handler.
    if (SatelliteWindow::editorOf(column) == SatelliteEditor::Frequency)
        return window_.commitText(index.row(), column, value.toString());
    return window_.commitItem(index.row(), column, value.toInt());
}

SatelliteCellDelegate::SatelliteCellDelegate(SatelliteWindow& window, QObject* parent)
    : QStyledItemDelegate(parent), window_(window) {}

QWidget* SatelliteCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    const SatelliteEditor editor = SatelliteWindow::editorOf(index.column() + 1);
    if (editor == SatelliteEditor::None) return nullptr;
    if (editor == SatelliteEditor::Frequency) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(u"Text1"_s);
        box->setMaxLength(8);
        // The pattern also accepts an empty text, so clearing the box is a valid entry. The
        // validator is a child of the box and is deleted with it.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,8}"_s), box));
        return box;
    }
    auto* list = new QComboBox(parent);
    // The object name carries the number of the editor kind, so a kind with value 3 gives
    // "Combo3".
    list->setObjectName(u"Combo%1"_s.arg(int(editor)));
    list->addItems(SatelliteWindow::editorItems(editor));
    return list;
}

void SatelliteCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const int column = index.column() + 1;
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->setText(window_.editorText(index.row(), column));
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(window_.editorItem(index.row(), column));
}

void SatelliteCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        model->setData(index, box->text(), Qt::EditRole);
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        model->setData(index, list->currentIndex(), Qt::EditRole);
}

} // namespace hrx
