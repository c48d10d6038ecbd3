#include "editors/frame/ui/keyfilter.h"

#include <QKeyEvent>

namespace hrx {

BoxKey FilterBoxKey(const QKeyEvent* key, KeyFilter filter) {
    int code = -1;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
    else if (!key->text().isEmpty())
        code = key->text().at(0).unicode();
    if (code < 0) return BoxKey::Pass;
    const KeyDecision decision = FilterKey(filter, code);
    if (decision.focusNext) return BoxKey::NextControl;
    return decision.accept ? BoxKey::Pass : BoxKey::Drop;
}

} // namespace hrx
