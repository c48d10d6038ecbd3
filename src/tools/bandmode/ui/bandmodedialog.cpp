/*
 * Puts a BandModeForm into widgets and hands the user's actions back to it. The form owns the list
 * and the choice; the combo box is a copy, refilled after a successful unlock, and the description
 * is rewritten whenever the choice may have changed. OK passes the working codeplugs to the form's
 * Confirm, which asks its questions through the hooks set up in the constructor.
 */
#include "bandmodedialog.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/programinstance.h"
#include "shell/ui/messagebox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

// The form is built in the initialiser list because the body already takes its captions and texts
// from it.
BandModeDialog::BandModeDialog(std::function<bool()> askToSaveChanges,
                               std::function<void()> showListByData, QWidget* parent)
    : QDialog(parent), form_(Program().CodeplugBandCode, BandModeAccessCode()) {
    setObjectName(u"FrmModel"_s);
    setModal(true);
    SetFormFont(this);
    SetFormHelpNode(u"FrmModel"_s);
    setWindowTitle(form_.caption());
    hooks_.askToSaveChanges = std::move(askToSaveChanges);
    hooks_.showListByData = std::move(showListByData);
    // Only OK gives true, so closing the message box in another way stops the change. OK is also
    // the default button.
    hooks_.confirm = [this](const QString& text, const QString& title) {
        return ShowMessageBox(this, QMessageBox::Warning, text,
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                              title) == QMessageBox::Ok;
    };

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    auto* model = new QComboBox(this);
    model->setObjectName(u"Combo1_0"_s);
    model->addItem(form_.modelText());
    // The model is shown for information only: one entry, not selectable.
    model->setEnabled(false);
    fields->addRow(form_.modelLabel(), model);
    modes_ = new QComboBox(this);
    modes_->setObjectName(u"Combo1_1"_s);
    fields->addRow(form_.modeLabel(), modes_);
    layout->addLayout(fields);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(u"Text1"_s);
    description_->setReadOnly(true);
    layout->addWidget(description_);

    auto* accessRow = new QHBoxLayout;
    access_ = new QLineEdit(this);
    access_->setObjectName(u"Text2"_s);
    auto* check = new QPushButton(form_.accessButton(), this);
    check->setObjectName(u"cmdCommand1"_s);
    accessRow->addWidget(new QLabel(form_.accessLabel(), this));
    accessRow->addWidget(access_);
    accessRow->addWidget(check);
    layout->addLayout(accessRow);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(GetLanguageText("OTHER", 90000), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"CommandOK"_s);
    auto* cancel =
        buttons->addButton(GetLanguageText("OTHER", 90001), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CommandCancel"_s);
    layout->addWidget(buttons);

    // Has to wait until the combo box and the description box exist, since it writes to both.
    fillModes();
    // activated is emitted for a user's choice only, so refilling the list in code does not send
    // positions back to the form.
    connect(modes_, &QComboBox::activated, this, [this](int position) {
        form_.selectMode(position);
        showMode();
    });
    connect(check, &QPushButton::clicked, this, [this] {
        if (form_.EnterAccessCode(access_->text())) fillModes();
    });
    // This is the override below, so OK runs Confirm; Cancel goes to QDialog's reject and leaves
    // the codeplug alone.
    connect(buttons, &QDialogButtonBox::accepted, this, &BandModeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BandModeDialog::reject);
}

void BandModeDialog::fillModes() {
    modes_->clear();
    // Items keep the form's order, because selectMode() and selectedMode() exchange plain
    // positions.
    for (const BandModeEntry& e : form_.modes())
        modes_->addItem(e.text, e.bandCode);
    // Needed after the refill, as a combo box selects its first item by itself when it stops being
    // empty.
    modes_->setCurrentIndex(form_.selectedMode());
    showMode();
}

void BandModeDialog::showMode() {
    description_->setPlainText(form_.bandDescription());
}

// Program() is handed over as the limits to overwrite, so the chosen band takes effect in the
// program's own state. The dialog's result is Accepted even when a question was declined, so it
// does not tell whether the codeplug was replaced.
void BandModeDialog::accept() {
    // Whatever the answers, the dialog closes.
    form_.Confirm(Cur, Pre, Program(), hooks_);
    QDialog::accept();
}

} // namespace hrx
