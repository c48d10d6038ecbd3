/*
 * Translates the menu table's standard commands into Qt's, so that the platform's usual keys win
 * over the table's text.
 */
#include "menushortcuts.h"

namespace hrx {

namespace {

QKeySequence::StandardKey platformKeyOf(StandardCommand command) {
    switch (command) {
    case StandardCommand::SaveAs:
        return QKeySequence::SaveAs;
    case StandardCommand::None:
        break;
    }
    return QKeySequence::UnknownKey;
}

} // namespace

QList<QKeySequence> MenuItemShortcuts(const MenuItemDef& item) {
    // An empty list of bindings falls through, so SaveAs keeps the item's own shortcut where the
    // platform binds none.
    if (const QKeySequence::StandardKey standard = platformKeyOf(item.standard);
        standard != QKeySequence::UnknownKey)
        if (QList<QKeySequence> keys = QKeySequence::keyBindings(standard); !keys.isEmpty())
            return keys;
    if (item.shortcut.isEmpty()) return {};
    return {QKeySequence(item.shortcut)};
}

} // namespace hrx
