/*
 * Offers one check box per transfer object and stores the ticks in the codec state when OK is
 * pressed. A TransferChoice stands between the two: it supplies captions, ticks and visibility,
 * and accept() passes the boxes back through it into CommObj.
 */
#include "transferchoicedialog.h"

#include "codec/codecstate.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace hrx {

TransferChoiceDialog::TransferChoiceDialog(CodecState& st, bool nxdnEnabled, bool defaultEdition,
                                           QWidget* parent)
    : QDialog(parent), st_(st), choice_(st.CommObj, nxdnEnabled, defaultEdition) {
    setObjectName(QStringLiteral("Frm_Comm_Obj"));
    SetFormFont(this);
    SetFormHelpNode(objectName());
    setWindowTitle(choice_.title());

    auto* layout = new QVBoxLayout(this);
    for (TransferObject object : TransferObjectOrder) {
        // The slot follows the enum value, not the display order, so box() and accept() find a box
        // however TransferObjectOrder is sorted.
        QCheckBox*& box = boxes_[size_t(object)];
        box = new QCheckBox(choice_.caption(object), this);
        box->setChecked(choice_.checked(object));
        // A hidden box still exists and keeps its tick, so accept() can read every box without a
        // special case.
        box->setVisible(choice_.visible(object));
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(choice_.okText(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TransferChoiceDialog::accept);
    layout->addWidget(buttons);
}

void TransferChoiceDialog::accept() {
    for (TransferObject object : TransferObjectOrder)
        choice_.setChecked(object, boxes_[size_t(object)]->isChecked());
    // CommObj is written before QDialog::accept() emits finished, because the handler in
    // OpenTransferChoice() checks it there.
    choice_.accept(st_.CommObj);
    QDialog::accept();
}

void OpenTransferChoice(QWidget* parent, bool nxdnEnabled, bool defaultEdition,
                        std::function<void(bool chosen)> done) {
    // The dialog edits the same Comm() state that the handler below examines.
    auto* dialog = new TransferChoiceDialog(Comm(), nxdnEnabled, defaultEdition, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [done = std::move(done)](int result) {
        // Escape and the close button cancel: nothing is chosen and nothing is said.
        const bool chosen = result == QDialog::Accepted && CheckTransferChosen(Comm().CommObj);
        if (done) done(chosen);
    });
    dialog->open();
}

} // namespace hrx
