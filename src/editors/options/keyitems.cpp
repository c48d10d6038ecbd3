// Items 14-23 of the optional settings dialog: the functions of the programmable keys PF1,
// PF2, PF3, P1 and P2, short press (entries 0-4 of `option_key`) and long press (5-9).
//
// Every item lists code 0 and the function codes its key may take; a row's text is the
// function's name and the stored code is that of the first function bearing the name, so
// that two functions named alike store the lower code.

#include "keyitems.h"

#include "basicitems.h"
#include "optionitems.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

// Supplies ten entries of the item table that the option engine drives, one for the short and one
// for the long press of five keys. On opening, the rows are built from the offer rules and the
// show function finds the stored code's row by name. A changed selection runs the store function,
// which turns the name back into a code, and then the effects, which read the code just stored.
// These functions share `option_key`, indexed by item number minus 14. Names link rows and codes
// because codes a key may not take leave gaps in the list.
QString KeyFunctionName(int code) {
    if (code == 0) return itemrules::Key(39006);
    // The language keys lie in two runs: code 30 gives 30049 + 30 = 30079, the end of the first,
    // and code 31 gives 39169 + 31 = 39200, the start of the second. A code added at the end needs
    // its text at the next key of the second run.
    if (code >= 1 && code <= 30) return itemrules::Key(30049 + code);
    if (code >= 31 && code <= KeyFunctionCount) return itemrules::Key(39169 + code);
    return {};
}

// Refuses codes one rule at a time and accepts what is left, so a new function within the code
// range is offered on all ten entries until a line here excludes it. `entry` itself is not
// range-checked.
bool KeyFunctionOffered(int entry, int code, bool nxdn, bool gpsFlag, bool aprsFlag) {
    const bool longPress = entry >= 5;
    // Sub PTT works on the PF keys only; alarm, monitor and TBST only on a short press.
    if (code == 9 && entry >= 3) return false;
    // Code 9 needs no place in this list: the long presses have entries 5-9, so the test for entry
    // 3 and above has already refused it.
    if (longPress && (code == 12 || code == 18 || code == 46)) return false;
    if (code == 62 && !nxdn) return false;
    if ((code == 17 || code == 35 || code == 37) && !gpsFlag) return false;
    if ((code == 40 || code == 43) && !aprsFlag) return false;
    return code >= 0 && code <= KeyFunctionCount;
}

// Returns the text of the first table row with this name. The lookup goes by the displayed name,
// not by the code, so a name here must match the language text letter for letter, case included; a
// renamed text finds no help.
QString KeyFunctionHelp(const QString& name) {
    static const QString hotKeys =
        u"Selects Hot Keys 1-6 Note: Hot key setup details on next page"_s;
    struct Help {
        QString name;
        QString text;
    };
    static const std::vector<Help> table{
        {u"GPS Roaming"_s, u"Switch the zone change by GPS position on or off."_s},
        {u"Dim Shut"_s, u"Switch the display backlight off at once."_s},
        {u"Off"_s, u"No Function"_s},
        {u"Voltage"_s, u"Show the battery voltage."_s},
        {u"Power"_s, u"Switch the transmit power of the current channel."_s},
        {u"Talk Around"_s,
         u"When the TX radio and RX radio both are set up with Talk Around on, they \n"
         u"can communicate directly without a repeater. The analog channel will use\n"
         u" the RX frequency as TX/RX frequency, the RX CTCSS/DCS decode as TXCTCSS/DCS encode."_s},
        {u"Reverse"_s, u"Swap the receive and transmit frequencies of the current channel."_s},
        {u"Digital Encryption"_s,
         u"Switch the encryption of the current digital channel on or off."_s},
        {u"Call"_s, u"Open the call menu of the current contact."_s},
        {u"Vox"_s, u"Switch VOX on or off."_s},
        {u"V/M"_s, u"Switch between VFO mode and memory mode."_s},
        {u"Sub PTT"_s, u"Sub channel PTT, press to start the call on sub channel (NOTE: On PF1 - "
                       u"PF2 - PF3 Keys Only)"_s},
        {u"Scan"_s, u"Start or stop the scan of the current scan list."_s},
        {u"FM"_s, u"Switch the FM broadcast receiver on or off."_s},
        {u"Alarm"_s, u"Long press the key to start alarm, short press again to exit the alarm."_s},
        {u"Record Switch"_s, u"Switch the recording of calls on or off."_s},
        {u"Record"_s, u"Open the list of recordings."_s},
        {u"SMS"_s, u"Open the short message menu."_s},
        {u"Dial"_s, u"Enter a number to call on the keypad."_s},
        {u"GPS Information"_s, u"Check the GPS position information"_s},
        {u"Monitor"_s, u"Open the squelch to listen to the channel."_s},
        {u"Main Channel Switch"_s, u"Switch the main channel between side A and side B."_s},
        {u"Hot Key 1"_s, hotKeys},
        {u"Hot Key 2"_s, hotKeys},
        {u"Hot Key 3"_s, hotKeys},
        {u"Hot Key 4"_s, hotKeys},
        {u"Hot Key 5"_s, hotKeys},
        {u"Hot Key 6"_s, hotKeys},
        {u"Work Alone"_s, u"Switch the lone worker alarm on or off."_s},
        {u"Nuisance Delete"_s,
         u"Leave out the current channel from the scan until the scan starts again."_s},
        {u"Digital Monitor"_s, u"Switch the digital monitor on or off."_s},
        {u"Sub CH Switch"_s, u"Switch the sub channel on or off."_s},
        {u"Priority Zone"_s, u"Switch the scan of the priority zone on or off."_s},
        {u"Programming Scan"_s,
         u"Press the key to start or stop the VFO scan.   \n"
         u"The VFO scan start and end frequency should be set in CPS -Optional Setting - VFO Scan."_s},
        {u"MIC Sound Quality"_s, u"Switch the sound quality of the microphone."_s},
        {u"LastCall Reply"_s, u"Call back the last caller."_s},
        {u"Channel Type Switch"_s, u"Switch the current channel between analog and digital."_s},
        {u"Ranging"_s, u"Show the distance to the last caller that sent its GPS position."_s},
        {u"Roaming"_s, u"Switch repeater roaming on or off."_s},
        {u"Channel Ranging"_s, u"Show the distance to the repeater of the current channel."_s},
        {u"Max Volume"_s, u"Set the volume to its maximum at once."_s},
        {u"Slot Switch"_s, u"Switch the time slot of the current digital channel."_s},
        {u"APRS Type Switch"_s, u"Switch between analog and digital APRS."_s},
        {u"Zone Select"_s, u"Open the zone list to choose a zone."_s},
        {u"Timed Roaming Set"_s, u"Set the interval of timed roaming."_s},
        {u"APRS Set"_s, u"Open the APRS settings."_s},
        {u"Mute timing"_s, u"Mute the speaker for a set time."_s},
        {u"CTC/DCS Set"_s, u"Set the CTCSS/DCS of the current channel."_s},
        {u"TBST Send"_s, u"Send the TBST tone."_s},
        {u"Bluetooth"_s, u"Switch Bluetooth on or off."_s},
        {u"Gps"_s, u"Switch GPS on or off."_s},
        {u"Ch.Name"_s, u"Switch the display between the channel name and its frequency."_s},
        {u"CDT Scan"_s,
         u"Enable / disable the CTCSS/DCS scanning for the analog channel. When the radio finds "
         u"matched CTCSS/DCS for current channel, it will open the speaker and start receiving.\n"
         u"Only the analog channels with CTCSS/DCS signalling is able to start the CDT scanning."_s},
        {u"AM/FM"_s, u"Switch the AM/FM broadcast receiver on or off."_s},
        {u"VFO SCAN"_s,
         u"Press the key to start or stop the VFO scan.\n"
         u" The VFO scan start and end frequency should be set in CPS->Optional Setting->VFO Scan."_s},
        {u"APRS Send"_s, u"Send the own APRS position now."_s},
        {u"Ana Aprs Info"_s, u"Show the analog APRS information received."_s},
        {u"Satellite Predicting"_s, u"Show the coming passes of the satellites."_s},
        {u"Sq Level"_s, u"Set the squelch level."_s},
        {u"NOAA"_s, u"Switch to the weather channels."_s},
        {u"CH Setting"_s, u"Open the settings of the current channel."_s},
        {u"RX NR"_s, u"Switch the noise reduction of the received audio on or off."_s},
        {u"TX NR"_s, u"Switch the noise reduction of the transmitted audio on or off."_s},
        {u"Repeater"_s, u"Switch the repeater mode on or off."_s},
        {u"Digital Protocol"_s, u"Switch between the DMR mode and NXDN mode."_s},
        {u"Freq Sync"_s,
         u"It is for analog channel use, when the radio receives \n"
         u"the analog call in different frequency, this function will allow you to get the TX "
         u"radio's frequency and switch your radio to this frequency for communication"_s},
    };
    for (const Help& h : table)
        if (h.name == name) return h.text;
    return {};
}

namespace {

// The item of entry k (0-9).
constexpr int KeyItem(int entry) {
    // Entry 0 is item 14 and entry 9 is item 23. Other functions get the entry back as `item -
    // KeyItem(0)`, so the ten item numbers must stay consecutive.
    return 14 + entry;
}

// A row number is not a code once a code is left out: entry 3 has no code 9, so codes 0-8 stand in
// rows 0-8 and code 10 in row 9. Code 0 is always added, so the list is never empty.
OptionRows KeyFunctionRows(const OptionEdit& e, int item) {
    const int entry = item - KeyItem(0);
    OptionRows rows;
    for (int code = 0; code <= KeyFunctionCount; ++code)
        if (code == 0 ||
            KeyFunctionOffered(entry, code, e.nxdn(), e.extendedFlag(5), e.extendedFlag(8)))
            rows.append({KeyFunctionName(code), code});
    return rows;
}

int ShowKeyFunction(OptionEdit& e, int item) {
    int code = e.opt.option_key[size_t(item - KeyItem(0))].pf;
    // A stored code outside 0-66 is shown as code 0. A code in range that this key may not take,
    // such as 62 without NXDN, has no row; unless an offered function bears the same name,
    // `rowOfText` falls back to row 0, which is code 0 too.
    if (code < 0 || code > KeyFunctionCount) code = 0;
    return e.rowOfText(item, KeyFunctionName(code));
}

// The code of the first function named like the chosen row.
void StoreKeyFunction(OptionEdit& e, int item, int row) {
    const QString name = e.rows(item).at(row).text;
    int code = 0;
    // Counting upwards and stopping at the first match makes the lowest code win: if codes 5 and
    // 20 had one name, either row would store 5.
    for (int c = 0; c <= KeyFunctionCount; ++c)
        if (KeyFunctionName(c) == name) {
            code = c;
            break;
        }
    e.opt.option_key[size_t(item - KeyItem(0))].pf = int16_t(code);
}

// The function's help text goes to the quick-help box; alarm on a short press takes the
// long press of the same key.
void KeyFunctionEffects(OptionEdit& e, int item, int row) {
    const QString help = KeyFunctionHelp(e.rows(item).at(row).text);
    if (!help.isEmpty()) e.quickHelp = help;
    const int entry = item - KeyItem(0);
    // Reads the stored code, not the row, so the store function must have run first, as it does in
    // `select`. Code 12 on entry 1 (item 15) disables entry 6 (item 20), and another code enables
    // it again. The long press keeps its stored code meanwhile.
    if (entry < 5) e.setEnabled(KeyItem(entry + 5), e.opt.option_key[size_t(entry)].pf != 12);
}

// The fill function receives only the edit state, so the item number is captured, by value because
// the lambda outlives this call. Show, store and effects are handed the number by their caller and
// can be shared by the ten items.
OptionItem KeyFunctionItem(int entry, int captionKey, const char* helpTopic) {
    const int item = KeyItem(entry);
    return {.number = item,
            .tab = 5,
            .captionKey = captionKey,
            .helpTopic = helpTopic,
            .fill = [item](const OptionEdit& e) { return KeyFunctionRows(e, item); },
            .show = ShowKeyFunction,
            .store = StoreKeyFunction,
            .effects = KeyFunctionEffects};
}

// The engine keeps pointers to these items after opening, so the vector is static and must not
// change once built. Caption keys run with the entries, from 30134 for entry 0 to 30143 for entry
// 9.
const std::vector<OptionItem>& KeyItems() {
    static const std::vector<OptionItem> items{
        KeyFunctionItem(0, 30134, "PF1ShortKey"), KeyFunctionItem(1, 30135, "PF2ShortKey"),
        KeyFunctionItem(2, 30136, "PF3ShortKey"), KeyFunctionItem(3, 30137, "P1ShortKey"),
        KeyFunctionItem(4, 30138, "P2ShortKey"),  KeyFunctionItem(5, 30139, "PF1LongKey"),
        KeyFunctionItem(6, 30140, "PF2LongKey"),  KeyFunctionItem(7, 30141, "PF3LongKey"),
        KeyFunctionItem(8, 30142, "P1LongKey"),   KeyFunctionItem(9, 30143, "P2LongKey"),
    };
    return items;
}

} // namespace

std::span<const OptionItem> KeyOptionItems() {
    return KeyItems();
}

} // namespace hrx
