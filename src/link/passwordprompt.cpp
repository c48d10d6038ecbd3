/*
 * Keeps the outcome of one password prompt: OK stores the shortened entry and confirms it,
 * cancelling clears both. An empty entry can be confirmed too, so the exchange must test
 * confirmed() and not whether the entry is empty.
 */
#include "passwordprompt.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

namespace hrx {

QString PasswordPrompt::title() const {
    return GetLanguageText("OTHER", 3100);
}

QString PasswordPrompt::prompt() const {
    return GetLanguageText("OTHER", 3101);
}

void PasswordPrompt::accept(const QString& typed) {
    entry_ = CutNull(typed);
    confirmed_ = true;
}

void PasswordPrompt::cancel() {
    entry_.clear();
    confirmed_ = false;
}

} // namespace hrx
