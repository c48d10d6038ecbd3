/*
 * Stateless helpers for the record editors: they work out which record follows a save, which
 * buttons are enabled, whether a typed key is accepted and how a name is held to its byte limit.
 */
#include "editors/channels/editorframe.h"

#include "core/services/frequency.h"

namespace hrx {

NavigationState NavigationFor(int n, int last) {
    NavigationState s;
    s.previousEnabled = n > 1;
    s.nextEnabled = n < last;
    return s;
}

int RowAfterSave(int n, SaveAction action) {
    switch (action) {
    case SaveAction::Previous:
        return n - 1;
    case SaveAction::Next:
        return n + 1;
    case SaveAction::Close:
        break;
    }
    return n;
}

KeyDecision FilterKey(KeyFilter filter, int code) {
    // Decided before the Enter test below, so Enter in a name box is accepted and does not move
    // the focus.
    if (filter == KeyFilter::Name) return {code != '|', false};
    if (code == 3 || code == 22 || code == 24) return {false, false};
    if (code == 13) return {false, true};
    if (code < 0 || code > 127) return {false, false};
    if (code < 32 || code == 127) return {true, false}; // Backspace and the other control codes
    const bool digit = code >= '0' && code <= '9';
    const QChar extra = filter == KeyFilter::Frequency ? u'.' : u'-';
    return {digit || code == extra.unicode(), false};
}

QString LimitNameText(const QString& text, int bytes) {
    const QString t = text.trimmed();
    // Only the trimmed text is measured: 16 letters plus a trailing blank come back unchanged at a
    // limit of 16 bytes.
    if (IsStrOverBytes(t, bytes)) return CutStrToBytes(t, bytes);
    return text;
}

} // namespace hrx
