#pragma once
// The prompt for the radio's programming password. The entry is never offered again: the
// field starts empty, and what the user typed goes to the exchange once and is not kept.

#include "dialogtexts.h"

#include <QString>

namespace hrx {

class PasswordPrompt : public OkCancelTexts {
public:
    QString title() const;
    QString prompt() const;
    // The entry field's starting text: always empty.
    QString initialEntry() const { return {}; }

    // OK: the entry as the radio compares it (cut at a NUL, trailing blanks removed).
    void accept(const QString& typed);
    void cancel();

    // The outcome, for the exchange: confirmed with OK, and the entry.
    bool confirmed() const { return confirmed_; }
    const QString& entry() const { return entry_; }

private:
    QString entry_;
    bool confirmed_ = false;
};

} // namespace hrx
