/*
 * Asks for the called party's digits and hands them to the DtmfEditor it was given by reference,
 * which belongs to the DTMF dialog and must outlive this one. The digits stay in the text box
 * until accept() passes them on, so leaving by Cancel changes nothing in the editor.
 */
#include "dtmfanidialog.h"

#include "toneboxfilter.h"

#include "editors/signalling/dtmfeditor.h"

#include "core/services/language.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

DtmfAniDialog::DtmfAniDialog(DtmfEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName(u"FrmDTMFSpecial"_s);
    setModal(true);
    setWindowTitle(u"DTMF Special Call"_s);

    kind_ = new QComboBox;
    kind_->setObjectName(u"Combo1_0"_s);
    // ANI is the single entry, and accept() passes on the digits alone. A second kind would also
    // have to be handed to the editor.
    kind_->addItem(u"ANI"_s);
    kind_->setCurrentIndex(0);
    new ToneControlFilter(kind_, u"Special Call1"_s);
    called_ = new QLineEdit;
    called_->setObjectName(u"Text1"_s);
    called_->setMaxLength(DtmfEditor::OwnIdLength);
    called_->setProperty(HelpTagProperty, u"Special Call2"_s);
    // The second callback replaces the text with a version padded to OwnIdLength, the same length
    // the own ID has.
    new ToneBoxFilter(
        called_, ToneBox::Digits,
        {[this] { ShowControlHelpTip(called_); },
         [this] { called_->setText(PadRightZeros(called_->text(), DtmfEditor::OwnIdLength)); },
         {}});

    auto* form = new QFormLayout;
    form->addRow(OptionText(60064), kind_);
    auto* frame = new QGroupBox;
    frame->setObjectName(u"Frame1"_s);
    auto* inner = new QFormLayout(frame);
    inner->addRow(OptionText(60076), called_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"CommandOK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"CommandCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &DtmfAniDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    SetOKCancelCaptions(this);
    SetFormFont(this);
}

// The editor is updated before the dialog closes, because DtmfDialog::openSpecialCall() syncs its
// code boxes as soon as exec() returns.
void DtmfAniDialog::accept() {
    editor_.applySpecialCall(called_->text());
    QDialog::accept();
}

} // namespace hrx
