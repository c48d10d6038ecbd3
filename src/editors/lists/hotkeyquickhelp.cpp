// The quick-help texts of the hot-key dialog's menu and call-attribute entries. The table
// holds the entries' English texts; an entry it does not hold has none.

#include "editors/lists/hotkeyeditor.h"

#include <QLatin1StringView>

namespace hrx {

// Scans the table for an exact, case-sensitive match, so a translated or padded entry text gets an
// empty string back. Callers have to pass the text as the list spells it in English.
QString HotKeyEditor::QuickHelpText(const QString& listText) {
    struct Tip {
        const char* entry;
        const char* text;
    };
    // Built once and shared by later calls. The first match wins, so a second row with the same
    // entry text would never be reached.
    static const Tip tips[] = {
        {"SMS", "Quick access to Messages in the menu"},
        {"New Msg", "Quick access to New Msg in the Menu - Messages"},
        {"Hot text", "Quick access to Quick Text in the Menu - Messages"},
        {"Received SMS", "Quick access to Inbox in the Menu - Messages"},
        {"Send SMS", "Quick access to Out box in the Menu - Messages"},
        {"Contact List", "Quick access to Contact list in the Menu - Contacts"},
        {"Manual dial", "Quick access to Manual Dial in the Menu - Contacts"},
        {"Call Log", "Quick access to Call Log in the Menu"},
        {"Dialed Calls", "Quick access to Dialed Calls in the Menu - Call Log"},
        {"Received Calls", "Quick access to Answered Calls in the Menu - Call Log"},
        {"Missed Calls", "Quick access to Missed Calls in the Menu - Call Log"},
        {"Zone", "Quick access to Zone in the Menu"},
        {"Radio set", "Quick access to Radio Set in the Menu - Settings"},
        {"Analog", "Should edit the analog quick call first, then choose analog in the hot key "
                   "set.\r\n Press the key to transmit 2Tone/5Tone/DTMF to start the analog "
                   "quick call."},
        {"Digital", "It allows to select a contact from the digital contact list, press the key "
                    "to switch the channel to the contact temporary. \r\nIt will switch back to "
                    "the original contact after the group/personal call hold time."},
    };
    // Both columns are read as Latin-1, one byte per character. Text beyond that set, written here
    // in UTF-8, would neither match nor display properly; plain ASCII is unaffected.
    for (const Tip& t : tips)
        if (listText == QLatin1StringView(t.entry)) return QString::fromLatin1(t.text);
    return {};
}

} // namespace hrx
