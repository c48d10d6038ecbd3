/*
 * Builds button boxes that are already wired to end their dialog, through the box's accepted and
 * rejected signals. The dialog is the parent and owns the box; the caller still has to put it into
 * a layout.
 */
#include "dialogbuttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace hrx {

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog, const QString& okText,
                                      const QString& cancelText) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CommandCancel"));
    // accept and reject are virtual: a dialog's own overrides run.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QDialogButtonBox* MakeCloseButton(QDialog* dialog, const QString& closeText) {
    auto* buttons = new QDialogButtonBox(dialog);
    // The reject role makes a click emit rejected(), so closing gives the dialog the same result
    // as a Cancel button.
    buttons->addButton(closeText, QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CommandClose"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace hrx
