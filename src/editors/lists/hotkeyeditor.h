#pragma once
// The hot-key dialog without widgets: the 18 hot keys, the 32 state-information texts and the
// 4 analog quick calls of the settings, edited in place in three grids (0 quick calls, 1 state
// information, 2 hot keys) on a copy that OK writes back whole; Cancel drops it.
//
// A double click on an enabled data cell opens one cell editor over it (a list, the text box
// or the contact button); the edit is committed into the copy when the focus moves to a grid,
// the tab strip, OK or Cancel, or another cell editor opens. The dialog calls the steps a
// control's event would run (choose, editText, pickContact, commit) in that order; nothing
// here runs because a selection was set.
//
// Hot keys name their contact by its number in the digital contact list, or in the NXDN
// contact list when their call kind is 7 or more. The hot key being edited follows the list
// of the last pick instead (the contact-list mode), so a pick from one list before its call
// kind is chosen is read in that list.

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace hrx {

namespace HotKeyGrid {
enum : int { QuickCalls = 0, StateInfo = 1, HotKeys = 2 };
}

// The dialog's lists, by what they offer; the numbers are the controls' array indexes
// (ComboBox1 0-7; ShownCallKind is ComboBox2).
enum class HotKeyList : int {
    QuickCallKind = 0, // "None", DTMF, 2Tone, 5Tone, "KTC 1200"
    QuickCallId,       // the set entries of the quick call's encode list
    KeyKind,           // call, menu
    MenuType,          // none, menus 1-14
    CallAttr,          // none, quick call, contact
    KeyQuickCall,      // none, the set quick calls
    CallKind,          // all call kinds (never shown)
    Content,           // none, the short messages or state information in use
    ShownCallKind,     // the call kinds of the hot key's contact
};

// The cell editor open over a grid cell.
struct HotKeyCellEditor {
    enum class Kind { None, List, Text, ContactButton };
    Kind kind = Kind::None;
    HotKeyList list = HotKeyList::QuickCallKind;
    QStringList entries; // a list's entries
    int current = 0;     // its chosen entry
    QString text;        // the state-information box
    QString caption;     // the contact button: the contact's name ...
    QString toolTip;     // ... and its ID, a blank and its call-type text
};

// What the contact-type chooser starts from: the hot key's current contact.
struct HotKeyContactPreset {
    bool offerNone = true;
    QString caption;
    QString typeText;
    int32_t id = -1;
    bool nxdnAllowed = false; // the radio has NXDN: the chooser may offer the NXDN list
};

class HotKeyEditor {
public:
    static constexpr int StateTextBytes = 32;
    // The list a contact was picked from.
    enum ContactList : int { DigitalList = 0, NxdnList = 1 };

    // The contact-type chooser, where the contact-type dialog of the NXDN editors plugs in:
    // it lets the user choose the digital or the NXDN contact list, opens that list's picker
    // and, on a pick, calls setParameter (list DigitalList or NxdnList). Until it is there the
    // program may install one that opens the digital picker alone; without any, the contact
    // button opens nothing and its commit keeps the shown contact.
    using ContactChooser = std::function<void(HotKeyEditor& editor, const HotKeyContactPreset&)>;

    HotKeyEditor(Codeplug& cp, bool nxdn);
    void setContactChooser(ContactChooser chooser) { chooser_ = std::move(chooser); }

    // Copies the settings in and shows every row (which may set a hot key's call kind to its
    // contact's, in the copy).
    void load();

    static QString title();
    static QString tabCaption(int tab);
    static int rowCount(int grid);    // header row included
    static int columnCount(int grid); // row-label column included
    static QString headerText(int grid, int column);
    static QString rowLabel(int grid, int row);

    // The texts and enabled states the rows showed when last shown.
    const QString& cellText(int grid, int row, int column) const;
    bool cellEnabled(int grid, int row, int column) const;

    // A double click: commits an open editor, then opens the editor of an enabled data cell.
    // False when the cell has none.
    bool openEditor(int grid, int row, int column);
    const HotKeyCellEditor& editor() const { return editor_; }
    int editGrid() const { return editGrid_; }
    int editRow(int grid) const { return editRow_[grid]; }
    int editColumn(int grid) const { return editCol_[grid]; }

    // The user chooses an entry of the open list.
    void choose(int position);
    // The state-information box after a change: at most StateTextBytes bytes.
    void editText(const QString& text);
    // A click on the contact button: the chooser runs on the button's contact.
    void pickContact();
    // The chooser's pick for the hot key being edited: its list, the button's caption and
    // tool tip. The number it stores follows at the commit.
    void setParameter(const QString& caption, const QString& typeText, int32_t id, int list);

    // Stores the open editor's value, hides it and shows its row again.
    void commit();
    // Commits, then writes the quick calls, state information and hot keys back.
    void ok();

    const OneKeyData& edit() const { return edit_; }

    // The quick-help text of a menu or call-attribute entry; empty when it has none.
    static QString QuickHelpText(const QString& listText);

    // The entries of a fixed list (empty for the lists filled when opened), and the entry at a
    // position (the first entry for a position outside the list): what the cells show.
    QStringList listEntries(HotKeyList list) const;
    QString listText(HotKeyList list, int position) const;

private:
    struct Row {
        std::vector<QString> texts;
        std::vector<bool> enabled;
    };

    static QStringList makeList(HotKeyList list);
    void showRow(int grid, int row);
    void showQuickCall(int row);
    void showStateInfo(int row);
    void showHotKey(int row);
    void setCell(int grid, int row, int column, const QString& text);
    void setEnabled(int row, int firstColumn, int lastColumn, bool on);

    bool openHotKeyEditor(int key, int column);
    bool openStateEditor(int row, int column);
    bool openQuickCallEditor(int row, int column);
    void openList(HotKeyList list, QStringList entries, int current);

    void commitHotKey(int key, int column);
    void commitStateInfo(int row);
    void commitQuickCall(int row, int column);

    // The contact of hot key k in the list its mode names.
    bool usesNxdn(int key) const;
    bool contactInUse(int key, int32_t number) const;
    QString contactName(int key) const;
    int32_t contactId(int key) const;
    QString contactTypeText(int key) const;
    int contactCallCode(int key) const; // group 0, private 1, all 2; -1 none
    bool quickCallSet(int32_t number) const;
    QString quickCallText(int32_t number) const;
    QString contentText(const OneKeys& key) const;
    QStringList contentEntries(int callKind) const;
    QStringList quickCallEntries() const;
    QStringList analogCallEntries(int kind) const;

    Codeplug& cp_;
    bool nxdn_;
    ContactChooser chooser_;
    std::array<QStringList, size_t(HotKeyList::ShownCallKind) + 1> lists_; // by HotKeyList
    OneKeyData edit_{};
    std::array<std::vector<Row>, 3> rows_;
    HotKeyCellEditor editor_;
    // Full-list positions of the shown call-kind entries.
    std::vector<int> shownCallKinds_;
    int editGrid_ = -1;
    std::array<int, 3> editRow_{};
    std::array<int, 3> editCol_{};
    bool nxdnMode_ = false;
    int modeKey_ = -1; // the hot key the mode belongs to
    std::array<int32_t, 18> keyContactIds_{};
    std::array<QString, 18> keyContactTypeTexts_;
};

} // namespace hrx
