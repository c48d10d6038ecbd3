/*
 * Offers the interface languages in a combo box and applies the chosen one on OK. Combo rows and
 * language indexes are different numbers: LanguageChoiceRow turns the current index into the row
 * preselected at opening, and LanguageIndexOfRow turns the chosen row back in accept(). Cancel
 * changes nothing.
 */
#include "languagedialog.h"

#include "core/services/language.h"
#include "shell/languagechoice.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmLanguage"_s);
    setModal(true);
    const QString prompt = GetLanguageText("OTHER", 1503);
    setWindowTitle(prompt);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(prompt, this);
    label->setObjectName(u"Label1"_s);
    combo_ = new QComboBox(this);
    combo_->setObjectName(u"Combo1"_s);
    // The rows follow the order of LanguageChoiceKeys(); the row conversions on opening and in
    // accept() have to agree with it.
    for (int key : LanguageChoiceKeys())
        combo_->addItem(GetLanguageText("OTHER", key));
    combo_->setCurrentIndex(LanguageChoiceRow(CurrentLanguage().index));
    row->addWidget(label);
    row->addWidget(combo_, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"CommandOK"_s);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CommandCancel"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LanguageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LanguageDialog::reject);
    SetFormFont(this);
    SetOKCancelCaptions(this);
}

// The language is applied before languageChanged goes out, so a connected window that reloads its
// texts in the slot already gets the new ones.
void LanguageDialog::accept() {
    ApplyLanguage(LanguageIndexOfRow(combo_->currentIndex()));
    QDialog::accept();
    emit languageChanged();
}

} // namespace hrx
