/*
 * Holds the menu bar as data and answers questions about it. Small helper functions build the
 * entries, buildMenus lists them in display order, and MainMenus keeps the one shared table that
 * MenuCaptionKeys walks. IsMenuItemShown works apart from the table, judging an item by its name,
 * the edition and the test mode.
 */
#include "menutable.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The braces follow the field order of MenuItemDef, so a field inserted there shifts these values.
// `standard` is left out and stays None.
MenuItemDef item(const char16_t* name, int key, const char16_t* shortcut = u"",
                 bool hidden = false) {
    return {QString::fromUtf16(name), key, QString::fromUtf16(shortcut), hidden, false};
}

MenuItemDef hiddenItem(const char16_t* name, int key) {
    return item(name, key, u"", true);
}

MenuItemDef checkItem(const char16_t* name, int key) {
    MenuItemDef d = item(name, key);
    d.checkable = true;
    return d;
}

// Key 0 and an empty name mark a separator. A hidden one can accompany a hidden item, as before
// mnuFilePrint, so that no two lines appear in a row.
MenuItemDef separator(bool hidden = false) {
    return {QString(), 0, QString(), hidden, false};
}

// An item with the platform's keys; `shortcut` where the platform has none (a desktop of a
// bare window manager defines no Save As key).
MenuItemDef standardItem(const char16_t* name, int key, StandardCommand standard,
                         const char16_t* shortcut) {
    MenuItemDef d = item(name, key, shortcut);
    d.standard = standard;
    return d;
}

// The order here is the display order, not the key order: Insert (29405) comes before Delete
// (29404). Names mix "mnu" and "Mnu" and are compared exactly, so changing the case of one breaks
// the lookups by name. A hidden menu still lists its items.
QList<MenuDef> buildMenus() {
    return {
        {u"mnuFile"_s,
         1000,
         false,
         {item(u"mnuFileNew", 1001, u"Ctrl+N"), item(u"mnuFileOpen", 1002, u"Ctrl+O"),
          item(u"mnuFileSave", 1003, u"Ctrl+S"),
          standardItem(u"mnuFileSaveAs", 1004, StandardCommand::SaveAs, u"Ctrl+Shift+S"),
          separator(true), hiddenItem(u"mnuFilePrint", 1005), separator(),
          item(u"mnuFileExit", 1006)}},
        {u"MnuModel"_s, 1060, false, {item(u"MnuModelInfo", 1061)}},
        {u"mnuEdit"_s,
         1010,
         true,
         {item(u"mnuEditCH", 1011), item(u"MnuViewSetMode", 1021),
          hiddenItem(u"MnuViewRadio", 1022), item(u"MnuViewDTMF", 1023),
          item(u"MnuView2Tone", 1024), item(u"MnuView5Tone", 1025),
          hiddenItem(u"MnuViewScan", 2401), item(u"MnuViewKey", 5002),
          hiddenItem(u"MnuViewAlert", 2601), hiddenItem(u"MnuViewToneTip", 10221),
          hiddenItem(u"MnuCommBook", 1804), hiddenItem(u"MnuEMg", 1028),
          item(u"mnuTestData", 8001)}},
        {u"MnuSet"_s,
         1030,
         false,
         {item(u"MnuSetCom", 1031), item(u"MnuSetLanguage", 1032), item(u"MnuSetInit", 1033)}},
        {u"mnuPro"_s,
         1040,
         false,
         {item(u"mnuProRead", 1041), item(u"MnuProWrite", 1042),
          hiddenItem(u"mnuProReadReset", 1043), hiddenItem(u"mnuProWriteReset", 1044)}},
        {u"MnuTool"_s,
         29000,
         false,
         {item(u"MnuToolRec", 29001), item(u"MnuToolAprs", 29014), item(u"MnuToolIn", 29002),
          item(u"MnuToolOut", 29003), item(u"MnuToolMode", 29004), item(u"MnuToolExtended", 29005),
          item(u"MnuToolUpdate", 29006), item(u"MnuToolBootImage", 29007),
          item(u"MnuToolDefaultCH", 29008), item(u"MnuToolAnnex", 29009),
          item(u"MnuToolCHPic", 29010), item(u"MnuToolCHPic1", 29013), item(u"MnuToolFont", 29011),
          item(u"MnuToolZoneHide", 29015), item(u"MnuToolChannel", 29016),
          item(u"MnuToolExport", 29012), item(u"MnuTool_Satellite", 29017),
          item(u"mnujsondata", 29018)}},
        {u"MnuListEdit"_s,
         29400,
         true,
         {item(u"MnuLECopy", 29401, u"Ctrl+C"), item(u"MnuLECut", 29402, u"Ctrl+X"),
          item(u"MnuLEPaste", 29403, u"Ctrl+V"), item(u"MnuLEInsert", 29405, u"Ctrl+I"),
          item(u"MnuLEDelete", 29404, u"Del"), item(u"MnuLEup", 29406, u"Ctrl+U"),
          item(u"MnuLEdown", 29407, u"Ctrl+D")}},
        {u"MnuView"_s,
         1020,
         false,
         {checkItem(u"MnuViewToolBar", 1026), checkItem(u"MnuViewStatusBar", 1027),
          checkItem(u"MnuViewQuickHelp", 1029)}},
        {u"MnuHelp"_s,
         1050,
         false,
         {hiddenItem(u"MnuHelpContent", 1051), item(u"MnuHelpAbout", 1052),
          item(u"MnuHelpAutoTest", 1053)}},
    };
}

} // namespace

const QList<MenuDef>& MainMenus() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QList<MenuDef> menus = buildMenus();
    return menus;
}

QList<int> MenuCaptionKeys() {
    QList<int> keys;
    // Hidden menus and items contribute their keys as well; only the separators' 0 is left out.
    for (const MenuDef& menu : MainMenus()) {
        keys << menu.key;
        for (const MenuItemDef& i : menu.items)
            if (i.key != 0) keys << i.key;
    }
    return keys;
}

// Does not look at the table's `hidden` flag: it returns true for mnuFilePrint, which the table
// hides, so a caller has to combine both.
bool IsMenuItemShown(const QString& name, const QString& edition, bool testMode) {
    // The test mode alone decides here; the edition plays no part.
    if (name == u"MnuHelpAutoTest"_s) return testMode;
    if (name == u"MnuToolFont"_s || name == u"MnuSetLanguage"_s)
        return edition == u"Soft_Russian"_s;
    return true;
}

} // namespace hrx
