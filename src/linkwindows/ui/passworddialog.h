#pragma once
// The prompt for the radio's programming password. The field starts empty and shows no
// characters; the entry goes to the exchange and is not kept here.

#include "link/passwordprompt.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace hrx {

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    QLineEdit* entryField() const { return entry_; }
    const PasswordPrompt& prompt() const { return prompt_; }

    void accept() override;
    void reject() override;

private:
    PasswordPrompt prompt_;
    QLineEdit* entry_;
};

// Opens the prompt window-modally over `parent`; `done` gets the entry and whether OK was
// pressed.
void OpenPasswordPrompt(QWidget* parent, std::function<void(const QString& text, bool ok)> done);

} // namespace hrx
