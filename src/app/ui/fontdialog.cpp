/*
 * Offers fonts in an editable combo box and keeps the row that the user's input stands for. Typed
 * text is matched against the list and a picked entry gives its row directly; whichever came last
 * counts. OK passes that row to ChooseFont and keeps the answer for fontChanged, while Cancel
 * stores nothing.
 */
#include "fontdialog.h"

#include "core/records/programstate.h"
#include "shell/fontchoice.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

FontDialog::FontDialog(QWidget* parent, QStringList fonts)
    : QDialog(parent), fonts_(fonts.isEmpty() ? QFontDatabase::families() : std::move(fonts)) {
    setObjectName(u"Frm_Font"_s);
    setModal(true);
    setWindowTitle(u"Font Select"_s);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"Please Select Font"_s, this);
    label->setObjectName(u"Label1"_s);
    layout->addWidget(label);
    combo_ = new QComboBox(this);
    combo_->setObjectName(u"Combo1"_s);
    combo_->setEditable(true);
    // Enter would otherwise add the typed text as a new entry, and the combo's rows would no
    // longer agree with those of fonts_.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->addItems(fonts_);
    layout->addWidget(combo_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"CommandOK"_s);
    buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole)
        ->setObjectName(u"CommandCancel"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);
    SetFormFont(this);

    combo_->setEditText(Program().SoftFont);
    // Called by hand because textEdited reports the user's typing, not a text set by code.
    matchTypedText();
    connect(combo_->lineEdit(), &QLineEdit::textEdited, this, &FontDialog::matchTypedText);
    connect(combo_, &QComboBox::activated, this, [this](int row) { selectedRow_ = row; });
}

void FontDialog::matchTypedText() {
    selectedRow_ = MatchFontRow(fonts_, combo_->currentText());
}

void FontDialog::accept() {
    // Stored before the base call, which closes the dialog and sends the signals after which
    // callers may ask for it.
    fontChanged_ = ChooseFont(fonts_, selectedRow_);
    QDialog::accept();
}

} // namespace hrx
