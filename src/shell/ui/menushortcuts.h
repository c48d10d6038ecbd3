#pragma once
// The keys of a menu command of the main window's table.

#include "shell/menutable.h"

#include <QKeySequence>
#include <QList>

namespace hrx {

// The platform's keys for the item's standard command when the platform has any, else the
// item's own shortcut; none when it has neither.
QList<QKeySequence> MenuItemShortcuts(const MenuItemDef& item);

} // namespace hrx
