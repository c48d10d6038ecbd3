#pragma once
// The main window's menu bar as one table: every menu with its items in order, each with its
// name, its caption key (section "OTHER"), its shortcut and whether it is hidden for good.
// The window builds its menus and actions from it; a command is enabled once a handler is
// connected to its name, so the commands that come later only connect themselves.

#include <QList>
#include <QString>

namespace hrx {

// A command the platform has keys for (the user interface asks it for them).
enum class StandardCommand { None, SaveAs };

struct MenuItemDef {
    QString name;     // "mnuFileNew"; empty for a separator
    int key = 0;      // caption key, section "OTHER"
    QString shortcut; // portable text ("Ctrl+N", "Del"), empty for none
    bool hidden = false;
    bool checkable = false;
    // Its keys are the platform's for that command, where it has any; else `shortcut`.
    StandardCommand standard = StandardCommand::None;
};

struct MenuDef {
    QString name; // "mnuFile"
    int key = 0;
    bool hidden = false;
    QList<MenuItemDef> items;
};

// The menus in menu-bar order. The list-edit menu (MnuListEdit) is the grids' pop-up menu:
// the views' edit actions stand in for its items.
const QList<MenuDef>& MainMenus();
// Every caption key of the table.
QList<int> MenuCaptionKeys();

// Visibility of the items whose showing depends on the start: the font and language items
// only in the "Soft_Russian" edition, the automatic test only in the factory test mode.
bool IsMenuItemShown(const QString& name, const QString& edition, bool testMode);

} // namespace hrx
