/*
 * Asks for one of two settings and applies the choice to the codeplug through setter_. The radio
 * button is read when OK is clicked; closing the window another way leaves the setter unapplied.
 */
#include "bulkflagdialog.h"

#include "shell/programinstance.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

BulkFlagDialog::BulkFlagDialog(Codeplug& cp, BulkFlag flag, QWidget* parent)
    : QDialog(parent), setter_(flag) {
    setObjectName(flag == BulkFlag::ZoneHide ? u"Frm_ZoneHide"_s : u"Frm_ChannelAlias"_s);
    setModal(true);
    setWindowTitle(setter_.title());
    // These two windows keep their own font rather than the user's choice.
    setFont(QFont(u"Tahoma"_s));

    auto* frame = new QGroupBox(setter_.frameCaption(), this);
    frame->setObjectName(u"Frame1"_s);
    checked_ = new QRadioButton(BulkFlagSetter::checkedCaption(), frame);
    checked_->setObjectName(u"OptAllChecked"_s);
    auto* unchecked = new QRadioButton(BulkFlagSetter::uncheckedCaption(), frame);
    unchecked->setObjectName(u"OptAllUNChecked"_s);
    // Both buttons have the frame as parent, so Qt keeps them exclusive and reading checked_ alone
    // tells the choice. The preset makes OK without a choice mean unchecked.
    unchecked->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(checked_);
    options->addWidget(unchecked);

    auto* ok = new QPushButton(BulkFlagSetter::okCaption(), this);
    ok->setObjectName(u"cmdOk"_s);
    ok->setDefault(true);
    // cp is held by reference, so it has to outlive the dialog. The setter is applied before
    // accept() ends exec().
    connect(ok, &QPushButton::clicked, this, [this, &cp] {
        setter_.setAllChecked(checked_->isChecked());
        setter_.apply(cp);
        accept();
    });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(row);
}

void OpenBulkFlagDialog(BulkFlag flag, QWidget* parent) {
    BulkFlagDialog dialog(Cur, flag, parent);
    dialog.exec();
}

} // namespace hrx
