#include "editors/lists/ui/codeboxkeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace hrx {

CodeKeyAction HandleHexKey(QLineEdit* box, const QKeyEvent* key) {
    int code = -1;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
    else if (!key->text().isEmpty())
        code = key->text().at(0).unicode();
    if (code < 0) return CodeKeyAction::Pass; // cursor and function keys
    const CodeKey decision = FilterHexKey(code);
    if (decision.focusNext) return CodeKeyAction::NextControl;
    if (!decision.accept) return CodeKeyAction::Handled;
    if (decision.ch.unicode() == code) return CodeKeyAction::Pass;
    box->insert(QString(decision.ch));
    return CodeKeyAction::Handled;
}

} // namespace hrx
