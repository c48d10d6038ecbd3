/*
 * Shows two check boxes over a ModeChoice and passes each toggle to it at once, so the pending
 * state lives in that object and the widgets only mirror it. OK lets the choice accept and then
 * closes the dialog; Cancel closes it without that call.
 */
#include "modedialog.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

ModeDialog::ModeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(ModeChoice::formName());
    setModal(true);
    SetFormFont(this);
    SetFormHelpNode(ModeChoice::formName());
    setWindowTitle(choice_.windowTitle());

    auto* layout = new QVBoxLayout(this);
    sameName_ = new QCheckBox(choice_.caption(0), this);
    sameName_->setObjectName(u"Check1_0"_s);
    sameName_->setChecked(choice_.sameName());
    blind_ = new QCheckBox(choice_.caption(1), this);
    blind_->setObjectName(u"Check1_1"_s);
    blind_->setChecked(choice_.blind());
    // Connected after both boxes have taken their first state, so filling them in does not write
    // back into choice_.
    connect(sameName_, &QCheckBox::toggled, this, [this](bool on) { choice_.setSameName(on); });
    connect(blind_, &QCheckBox::toggled, this, [this](bool on) { choice_.setBlind(on); });
    layout->addWidget(sameName_);
    layout->addWidget(blind_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(choice_.okCaption(), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(u"CommandOK"_s);
    ok_->setDefault(true);
    cancel_ = buttons->addButton(choice_.cancelCaption(), QDialogButtonBox::RejectRole);
    cancel_->setObjectName(u"CommandCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &ModeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ModeDialog::reject);
    layout->addWidget(buttons);
}

void ModeDialog::accept() {
    // An unwritable settings file loses the change at the next start only: a note on the
    // status line, no message.
    choice_.accept();
    // Qualified because a plain accept() would call this override again without end. It runs
    // whatever choice_.accept() did, so OK closes the dialog in every case.
    QDialog::accept();
}

} // namespace hrx
