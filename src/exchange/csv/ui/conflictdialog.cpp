/*
 * Shows the conflict lines of an import as a read-only, centred one-column table in a modal
 * window. The constructor does the whole job: it takes the texts, hands the lines and the header
 * to a small string list model and ties the close button to the dialog's reject.
 */
#include "conflictdialog.h"

#include "exchange/csv/importconflicts.h"
#include "shell/helptips.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The lines under one centred header.
class ConflictLinesModel : public QStringListModel {
public:
    ConflictLinesModel(const QStringList& lines, QString header, QObject* parent)
        : QStringListModel(lines, parent), header_(std::move(header)) {}
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
            return header_;
        return QStringListModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The string list model gives no alignment of its own, so the lines would not be centred
        // without this.
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return QStringListModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // A string list model makes its lines editable; without this a double click would open an
        // editor on the report.
        return QStringListModel::flags(index) & ~Qt::ItemIsEditable;
    }

private:
    QString header_;
};

} // namespace

ConflictDialog::ConflictDialog(const QStringList& lines, QWidget* parent) : QDialog(parent) {
    setObjectName(u"Frm_Conflict"_s);
    setModal(true);
    SetFormHelpNode(objectName());
    const ConflictReportTexts texts = GetConflictReportTexts();
    setWindowTitle(texts.title);

    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    // A view does not own its model, so the grid is made its parent and deletes it.
    grid_->setModel(new ConflictLinesModel(lines, texts.header, grid_));
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_);
    auto* buttons = new QDialogButtonBox(this);
    auto* close = buttons->addButton(texts.close, QDialogButtonBox::RejectRole);
    close->setObjectName(u"CommandClose"_s);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConflictDialog::reject);
    layout->addWidget(buttons);
}

} // namespace hrx
