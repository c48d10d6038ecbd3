/*
 * Asks for a password in a masked field and reports the outcome through a callback. The dialog
 * passes the entry or the cancellation to its PasswordPrompt, and the callback reads both values
 * from there once the dialog has finished.
 */
#include "passworddialog.h"

#include "dialogbuttons.h"

#include "shell/ui/formlanguage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace hrx {

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent), entry_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmPassWord"));
    SetFormFont(this);
    setWindowTitle(prompt_.title());

    entry_->setObjectName(QStringLiteral("Text1"));
    entry_->setEchoMode(QLineEdit::Password);
    entry_->setText(prompt_.initialEntry());
    auto* form = new QFormLayout;
    form->addRow(prompt_.prompt(), entry_);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this, prompt_.okText(), prompt_.cancelText());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PasswordDialog::accept() {
    // The prompt must take the text before the field is cleared, or it would receive an empty
    // entry.
    prompt_.accept(entry_->text());
    entry_->clear();
    QDialog::accept();
}

// Escape and the window's close button also end here, so they count as a cancel.
void PasswordDialog::reject() {
    prompt_.cancel();
    entry_->clear();
    QDialog::reject();
}

void OpenPasswordPrompt(QWidget* parent, std::function<void(const QString& text, bool ok)> done) {
    auto* dialog = new PasswordDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The dialog still exists while this runs, because WA_DeleteOnClose defers the deletion to the
    // event loop.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int) {
        if (done) done(dialog->prompt().entry(), dialog->prompt().confirmed());
    });
    dialog->open();
}

} // namespace hrx
