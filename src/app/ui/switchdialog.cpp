/*
 * Builds one check box per switch of the SwitchForm chosen by kind, and writes each toggle back to
 * the form at once. OK lets the form store its state before the dialog closes. The form lives as
 * long as the dialog, so a caller can still read its result after exec() returns.
 */
#include "switchdialog.h"

#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

SwitchDialog::SwitchDialog(SwitchForm::Kind kind, QWidget* parent) : QDialog(parent), form_(kind) {
    setObjectName(form_.formName());
    setModal(true);
    setWindowTitle(form_.windowTitle());
    auto* layout = new QVBoxLayout(this);
    if (!form_.label().isEmpty()) {
        auto* label = new QLabel(form_.label(), this);
        label->setObjectName(u"Label1"_s);
        layout->addWidget(label);
    }
    // The object name carries the switch index: box 0 is "CheckBox1_0" for Extended and "Check1_0"
    // otherwise.
    const QString boxName = kind == SwitchForm::Kind::Extended ? u"CheckBox1_%1"_s : u"Check1_%1"_s;
    for (int i = 0; i < form_.boxCount(); ++i) {
        auto* box = new QCheckBox(form_.caption(i), this);
        box->setObjectName(boxName.arg(i));
        box->setChecked(form_.checked(i));
        // The index is captured by value, as the loop variable is gone when a click arrives;
        // connecting after setChecked keeps the initial fill from reaching the form.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { form_.setChecked(i, on); });
        layout->addWidget(box);
        boxes_ << box;
    }
    auto* buttons = new QDialogButtonBox(this);
    // Captioned by SetOKCancelCaptions below, from the language file.
    ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(u"CommandOK"_s);
    ok_->setDefault(true);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel_->setObjectName(u"CommandCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &SwitchDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SwitchDialog::reject);
    layout->addWidget(buttons);
    // Must follow the creation of both buttons, which have no text until then.
    SetOKCancelCaptions(this);
    SetFormFont(this);
}

void SwitchDialog::accept() {
    // A file that cannot be written loses the change at the next start only: a note on the
    // status line, no message.
    form_.accept();
    QDialog::accept();
}

} // namespace hrx
