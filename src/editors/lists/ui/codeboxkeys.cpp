/*
 * Runs a key press through the hex filter and types the character itself when the filter has
 * changed it.
 */
#include "editors/lists/ui/codeboxkeys.h"

#include "editors/frame/ui/keyfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace hrx {

CodeKeyAction HandleHexKey(QLineEdit* box, const QKeyEvent* key) {
    const int code = TypedKeyCode(key);
    if (code < 0) return CodeKeyAction::Pass; // cursor and function keys
    const CodeKey decision = FilterHexKey(code);
    if (decision.focusNext) return CodeKeyAction::NextControl;
    if (!decision.accept) return CodeKeyAction::Handled;
    if (decision.ch.unicode() == code) return CodeKeyAction::Pass;
    // insert replaces a selection just as typing would.
    box->insert(QString(decision.ch));
    return CodeKeyAction::Handled;
}

} // namespace hrx
