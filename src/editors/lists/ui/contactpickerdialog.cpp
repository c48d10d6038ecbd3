/*
 * Lets the user pick one contact from a grid of cells and returns the choice through a reference.
 * The model holds the mark and the pick, while the grid's current cell drives it: moving the cell
 * marks, and Enter or a double click picks. PickDigitalContact runs the dialog and reads the
 * result from the model's picked flag. The preset sets the start cell, so it must be in the model
 * before the grid is set up.
 */
#include "contactpickerdialog.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// 2920 twips at 15 twips a pixel.
constexpr int CellWidth = 195;

} // namespace

ContactPickerDialog::ContactPickerDialog(const Codeplug& cp, const ContactPick& preset,
                                         QWidget* parent)
    : ContactPickerDialog(cp.Contacts.data(), cp.Contacts.size(), preset, parent) {}

ContactPickerDialog::ContactPickerDialog(const Contacts* records, int count,
                                         const ContactPick& preset, QWidget* parent)
    : QDialog(parent), model_(records, count, preset) {
    setObjectName(u"Frm_Contact_Sel"_s);
    setModal(true);
    grid_ = new QTableView(this);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    grid_->setModel(&model_);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultSectionSize(CellWidth);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid instead of walking from cell to cell.
    grid_->setTabKeyNavigation(false);
    // Installed on the grid so that Enter is seen before the table view handles it.
    grid_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);

    // The start cell is set before the mark follows the selection: a preset that matches
    // nothing leaves the first cell current and unmarked.
    grid_->setCurrentIndex(model_.index(model_.startRow(), model_.startColumn()));
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { model_.select(current.row(), current.column()); });
    // The press has already made the clicked cell current, so the index in the signal is not
    // needed.
    connect(grid_, &QTableView::doubleClicked, this, [this] { pickCurrent(); });

    resize(CellWidth * PickerColumns + 24, 420);
    SetFormFont(this);
    SetFormHelpNode(u"FrmContactSel"_s);
    setWindowTitle(GetLanguageText("OTHER", 99119));
}

void ContactPickerDialog::pickCurrent() {
    const QModelIndex cell = grid_->currentIndex();
    // The dialog closes only when the model takes the pick; on a refused cell it stays open for
    // another choice.
    if (cell.isValid() && model_.pick(cell.row(), cell.column())) accept();
}

bool ContactPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The caller's pick is both preset and result: it sets the start cell and is overwritten only
// after a successful pick, so closing the dialog otherwise returns false and leaves it unchanged.
bool PickDigitalContact(const Codeplug& cp, ContactPick& pick, QWidget* parent) {
    ContactPickerDialog dialog(cp, pick, parent);
    dialog.exec();
    if (!dialog.picked().picked) return false;
    pick = dialog.picked();
    return true;
}

} // namespace hrx
