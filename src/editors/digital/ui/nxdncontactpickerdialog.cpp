/*
 * Lets the user choose an NXDN contact from a grid, and before that, for the hot keys, which kind
 * of contact to choose. NxdnContactPicker holds the selection and decides what a cell means; the
 * table model reads its texts on demand, and the dialog tells it about every move of the current
 * cell. Double click and Enter both end in pick(), which closes the dialog only when the picker
 * yields a contact. ChooseContactType chains the type dialog and one of the two pickers, and a
 * cancel at either step gives no result.
 */
#include "editors/digital/ui/nxdncontactpickerdialog.h"

#include "editors/frame/ui/enterkey.h"
#include "editors/lists/ui/contactpickerdialog.h"

#include "shell/gridlayouts.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

// The grid over the picker: cells are read from it when drawn, never copied.
class PickerGridModel : public QAbstractTableModel {
public:
    // Keeps a reference, so the picker must outlive the model; the dialog ensures this by
    // declaring picker_ before model_.
    explicit PickerGridModel(const NxdnContactPicker& picker) : picker_(picker) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // A table has no child rows, so a valid parent gets 0 here and in columnCount.
        return parent.isValid() ? 0 : picker_.rows();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : NxdnContactPicker::Columns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return picker_.cellText(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    // Asks the view to redraw one cell. A negative row means there was no selection before, and
    // nothing needs redrawing.
    void cellChanged(int row, int column) {
        if (row < 0) return;
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }

private:
    const NxdnContactPicker& picker_;
};

// The picker gets the list size and a function that fetches a contact by index. That function
// holds cp by reference, so the codeplug must stay alive as long as the dialog.
NxdnContactPickerDialog::NxdnContactPickerDialog(const Codeplug& cp, const ContactPick& preset,
                                                 QWidget* parent)
    : QDialog(parent),
      picker_(
          cp.PrivateContacts.size(),
          [&cp](int i) -> const PrivateContacts& { return cp.PrivateContacts[i]; }, preset),
      model_(std::make_unique<PickerGridModel>(picker_)) {
    setObjectName(u"Frm_Nxdn_Contact_Sel"_s);
    setModal(true);
    setWindowTitle(NxdnContactPicker::title());
    grid_ = new QTableView(this);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    grid_->setModel(model_.get());
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < NxdnContactPicker::Columns; ++c)
        grid_->setColumnWidth(c, TwipsToPixels(2920));
    grid_->installEventFilter(this);
    // The preset cell is made current before the handler below is connected, because the picker
    // already knows this selection.
    if (picker_.selected() >= 0)
        grid_->setCurrentIndex(model_->index(picker_.selectedRow(), picker_.selectedColumn()));
    // setModel gives the view a new selection model, so this connection has to follow it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                // The old position is read before select() overwrites it; then the cell left and
                // the cell entered are both redrawn.
                const int oldRow = picker_.selectedRow();
                const int oldColumn = picker_.selectedColumn();
                picker_.select(now.row(), now.column());
                model_->cellChanged(oldRow, oldColumn);
                model_->cellChanged(now.row(), now.column());
            });
    connect(grid_, &QTableView::doubleClicked, this, [this] { pick(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    SetFormFont(this);
    SetFormHelpNode(objectName());
    resize(TwipsToPixels(2920) * NxdnContactPicker::Columns + 24, 420);
}

// Defined here because the header only forward-declares PickerGridModel, and unique_ptr needs the
// complete type to delete it.
NxdnContactPickerDialog::~NxdnContactPickerDialog() = default;

void NxdnContactPickerDialog::pick() {
    // When the picker returns nothing for the current cell, the dialog simply stays open.
    if (const auto p = picker_.pick()) {
        picked_ = p;
        accept();
    }
}

bool NxdnContactPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && IsEnterPress(event)) {
        pick();
        // The key press is consumed, so neither the grid nor the dialog handles Enter a second
        // time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool PickNxdnContact(const Codeplug& cp, ContactPick& pick, QWidget* parent) {
    NxdnContactPickerDialog dialog(cp, pick, parent);
    dialog.exec();
    // picked_ is filled only just before accept(), so it alone tells whether a choice was made and
    // the result of exec() is not needed.
    if (!dialog.picked()) return false;
    pick = *dialog.picked();
    return true;
}

ContactTypeDialog::ContactTypeDialog(bool nxdn, QWidget* parent) : QDialog(parent) {
    setObjectName(u"Frm_x_ContactType"_s);
    setModal(true);
    setWindowTitle(u"Contact Type Select"_s);
    auto* layout = new QVBoxLayout(this);
    const QString captions[2] = {u"DMR"_s, u"NX"_s};
    for (int i = 0; i < 2; ++i) {
        options_[i] = new QRadioButton(captions[i], this);
        options_[i]->setObjectName(u"Option1_%1"_s.arg(i));
        layout->addWidget(options_[i]);
    }
    options_[0]->setChecked(true);
    // Both options always exist. Without NXDN the second is hidden while the first is checked, so
    // nxdnChosen() returns false.
    options_[1]->setVisible(nxdn);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"Ok"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"Command1"_s);
    QPushButton* cancel = buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cmdCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool ContactTypeDialog::nxdnChosen() const {
    return options_[1]->isChecked();
}

std::optional<ChosenContact> ChooseContactType(const Codeplug& cp, const ContactPick& preset,
                                               bool nxdn, QWidget* parent) {
    ContactTypeDialog chooser(nxdn, parent);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    const int kind = chooser.nxdnChosen() ? 1 : 0;
    ContactPick pick = preset;
    // Works on a copy whose picked flag is cleared, so the caller's preset stays as it was and an
    // old flag is not carried into the picker.
    pick.picked = false;
    const bool picked =
        kind == 1 ? PickNxdnContact(cp, pick, parent) : PickDigitalContact(cp, pick, parent);
    if (!picked) return std::nullopt;
    return ChosenContact{pick, kind};
}

} // namespace hrx
