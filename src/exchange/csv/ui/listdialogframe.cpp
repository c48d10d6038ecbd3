/*
 * Builds the parts that the CSV dialogs share, in two steps: StartListDialog names the dialog and
 * opens its layout, the caller adds its rows, and AddListDialogButtons ends it with the button
 * row. The widgets are returned so that the caller can connect them.
 */
#include "listdialogframe.h"

#include "shell/helptips.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

ListDialogTop StartListDialog(QDialog* dialog, const QString& name, const ListRows& form) {
    dialog->setObjectName(name);
    dialog->setModal(true);
    SetFormHelpNode(name);
    dialog->setWindowTitle(form.windowTitle());

    ListDialogTop top;
    top.layout = new QVBoxLayout(dialog);
    top.list = new QPushButton(form.listCaption(), dialog);
    top.list->setObjectName(u"Command_List"_s);
    top.layout->addWidget(top.list);
    return top;
}

ListDialogButtons AddListDialogButtons(QDialog* dialog, QVBoxLayout* layout, const ListRows& form,
                                       const QString& actionCaption, const QString& actionName) {
    auto* box = new QDialogButtonBox(dialog);
    ListDialogButtons buttons;
    // A button of this role does not accept or reject the dialog, so the caller must connect its
    // click.
    buttons.action = box->addButton(actionCaption, QDialogButtonBox::ActionRole);
    buttons.action->setObjectName(actionName);
    buttons.close = box->addButton(form.closeCaption(), QDialogButtonBox::RejectRole);
    buttons.close->setObjectName(u"Command_Close"_s);
    // The slot is virtual, so a dialog that overrides reject gets the Close click there.
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(box);
    return buttons;
}

} // namespace hrx
