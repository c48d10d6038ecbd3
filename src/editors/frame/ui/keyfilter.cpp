/*
 * Translates a key press into a character code, puts it to a KeyFilter and reports whether the
 * press is used up, so the caller knows whether to let the text box have it. TakeBoxKey acts on
 * the filter's decision, while ApplyTypedKey carries out an answer the caller has already worked
 * out.
 */
#include "editors/frame/ui/keyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace hrx {

int TypedKeyCode(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return 13;
    return key->text().isEmpty() ? -1 : key->text().at(0).unicode();
}

bool ApplyTypedKey(QLineEdit* box, int code, int replacement, bool focusNext) {
    if (focusNext) {
        QCoreApplication::postEvent(box,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return true;
    }
    if (replacement == 0) return true;
    // With code 97 ('a'), replacement 97 leaves the key to the box, while 65 inserts 'A' here and
    // uses up the press.
    if (replacement == code) return false;
    box->insert(QString(QChar(replacement)));
    return true;
}

BoxKey FilterBoxKey(const QKeyEvent* key, KeyFilter filter) {
    const int code = TypedKeyCode(key);
    // Keys without text stop here, so FilterKey never receives -1.
    if (code < 0) return BoxKey::Pass;
    const KeyDecision decision = FilterKey(filter, code);
    if (decision.focusNext) return BoxKey::NextControl;
    return decision.accept ? BoxKey::Pass : BoxKey::Drop;
}

bool TakeBoxKey(const QKeyEvent* key, KeyFilter filter, const std::function<void()>& focusNext) {
    switch (FilterBoxKey(key, filter)) {
    case BoxKey::Pass:
        return false;
    case BoxKey::NextControl:
        focusNext();
        return true;
    case BoxKey::Drop:
        return true;
    }
    return false;
}

} // namespace hrx
