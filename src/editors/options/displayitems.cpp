// Items 158-202 of the optional settings dialog, all on bytes of the second half of
// `Optional_Ex`: display, repeater and simplex repeater, audio, NOAA weather channels, the AM
// receiver, satellite tracking and the digital protocol.

#include "basicitems.h"
#include "optionitems.h"

#include "core/lists/lookups.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using namespace itemrules;

// Key 39006, then the levels 1 to 5.
FillRule LevelRows() {
    // Row and level agree: row 0 is the text of key 39006 and row 3 is level 3. This one returns a
    // rule, so the table calls it as LevelRows(), whereas MicGainRows below is itself the rule and
    // is named without parentheses.
    return KeyThenNumbers(39006, 1, 5);
}
// Microphone gains 1 to 5, then "Auto".
OptionRows MicGainRows(const OptionEdit&) {
    // No lead row here, so the numbers run one ahead of the rows: gain "1" is row 0, gain "5" is
    // row 4 and "Auto" is row 5. Items 166 and 191 share the list, so a row added for one shows up
    // in the other.
    return NumberedRows({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"Auto"_s});
}
// For texts that stay the same in every language; KeyRows is the counterpart for translated ones.
// The position in the list is the row number, as with the NOAA frequencies of item 179, where
// "162.550" is row 0 and "162.400" row 1: the list isn't sorted by frequency, and sorting it would
// change what a stored number means.
FillRule Texts(QStringList texts) {
    // The closure takes over the list, since the parameter is gone by the time the dialog fills
    // its rows.
    return [texts = std::move(texts)](const OptionEdit&) { return NumberedRows(texts); };
}
// Key 39006, then the two texts (the repeater limits).
FillRule OffThen(QString first, QString second) {
    // The two strings are copied into the rule because it outlives this call. Key 39006 is looked
    // up when the rule runs, so the first row follows the language while the other two don't. The
    // rows are 0 for the key's text, 1 for `first` and 2 for `second`.
    return [=](const OptionEdit&) { return NumberedRows({Key(39006), first, second}); };
}

// NXDN is offered only when the radio reported it; a stored NXDN choice is kept, shown as the
// first row, until the user chooses.
OptionRows ProtocolRows(const OptionEdit& e) {
    // DMR is row 0 and NX, when offered, row 1. NX stands last so that leaving it out doesn't move
    // DMR: a stored 0 means the same with either kind of radio.
    QStringList texts{u"DMR"_s};
    if (e.nxdn()) texts << u"NX"_s;
    return NumberedRows(texts);
}
OptionRows ResetProtocolRows(const OptionEdit& e) {
    // The extra first row shifts the protocols by one against ProtocolRows: here DMR is row 1 and
    // NX row 2, there they are 0 and 1. The fields of items 188 and 192 therefore count
    // differently, and a number must not be copied from one to the other.
    QStringList texts{Key(39006), u"DMR"_s};
    if (e.nxdn()) texts << u"NX"_s;
    return NumberedRows(texts);
}

// Lists the zones in use in codeplug order, and is empty when there are none. Unlike
// FmChannelRows, the row's value is its place in the list and not the entry's index, so the value
// says nothing about which zone it is; item 181 gets back to the zone through its name.
OptionRows AmZoneRows(const OptionEdit& e) {
    OptionRows rows;
    const Codeplug& cp = e.data();
    // The size is read before the row is added, so the values count up from 0. With only zones 0
    // and 3 in use, the rows get the values 0 and 1.
    for (int i = 0; i < cp.AMZoneDatas.size(); ++i)
        if (cp.AMZoneDatas[i].Valid > 0)
            rows.append({cp.AMZoneDatas[i].ZoneName.text(), int(rows.size())});
    return rows;
}

// Item 181: the AM work zone by name; a name two zones bear stands for the first one.
int ShowAmZone(OptionEdit& e, int item) {
    // `CurAmChan` is an index over all zones, but the list skips the unused ones, so the index
    // can't serve as a row. It goes through the name: with zones 0 and 3 in use, a stored 3 gives
    // the name of zone 3, which is found on row 1.
    return e.rowOfText(item, GetAMZoneName(e.data(), e.ex.CurAmChan));
}
// The way back from ShowAmZone. The row argument is left unnamed because it counts only the zones
// in use; the selected text is what leads to the index in the full list.
void StoreAmZone(OptionEdit& e, int item, int) {
    // The index is narrowed to one byte, so `CurAmChan` can hold 0 to 255 and no more.
    e.ex.CurAmChan = uint8_t(FindAMZoneByName(e.data(), e.selectedText(item), 0));
}

// Item 184: the satellite position source is also the APRS fixed-position choice, kept in
// the edit state so that Cancel drops it with the rest.
void StoreSatellitePosition(OptionEdit& e, int, int row) {
    // The same number goes into both: row 0 is "GPS" and row k from 1 to 8 is "Fixed-k", so
    // choosing "Fixed-3" writes 3 to each. A row inserted in item 184's list would therefore
    // change the meaning of the APRS choice as well. The item shows only `SateLocalKind`;
    // `aprsFixPosition` isn't read in this table.
    e.ex.SateLocalKind = uint8_t(row);
    e.aprsFixPosition = int16_t(row);
}

// The repeater mode (item 168) and the simplex repeater (item 200) exclude each other: a
// user's choice of one turns the other off. While the dialog shows the stored values neither
// moves the other, so that what the items show is what OK writes.
constexpr int RepeaterModeItem = 168;
// Both numbers are named because they are used in two places, in the item's own table entry and in
// the other item's effect. The two have to agree, or an effect would move the wrong item.
constexpr int SimplexItem = 200;

// Runs for item 168. It acts in one direction only: switching the repeater mode on clears the
// simplex repeater, while switching it off leaves that one as it is, so both can be off together.
void RepeaterModeExcludesSimplex(OptionEdit& e, int, int row) {
    // Row 1 is the second row of the switch pair, "on". The loading() test keeps a stored pair
    // with both switched on as it is, until the user makes a choice.
    if (row != 1 || e.loading()) return;
    e.ex.SimpRepter = 0;
    // The field and the shown row are both set to 0, so that the dialog shows what the record
    // holds. Row 0 also ends the exchange: the simplex repeater's own effect goes on to move item
    // 168 only for row 1.
    e.select(SimplexItem, 0);
}

// Item 200: its voice switch and slot (items 201, 202) apply only with the simplex repeater on.
void SimplexExcludesRepeaterMode(OptionEdit& e, int, int row) {
    // These two calls have to come before the early return. They must also run for row 0, to lock
    // the items, and while the stored values are being shown, to give the items their proper state
    // from the start. Placed after the return, they would run only when the user switches the
    // simplex repeater on.
    e.setEnabled(201, row == 1);
    e.setEnabled(202, row == 1);
    // From here on only a user's switch to "on" counts, as in RepeaterModeExcludesSimplex.
    if (row != 1 || e.loading()) return;
    // The mirror of the other effect: the repeater mode is cleared in the record and then on its
    // item. As item 168 goes to row 0, its effect returns at its first line, so the simplex
    // repeater just chosen stays on.
    e.ex.RepMode = 0;
    e.select(RepeaterModeItem, 0);
}

// Item 193: the DMR microphone gain (item 194) applies only to the first volume type.
void VolumeTypeEnablesMicGain(OptionEdit& e, int, int row) {
    // Row 0 is the text of key 302041, the first in item 193's fill. Item 194 is only locked, not
    // reset, so its gain is kept and reappears when the first type is chosen again. With no
    // loading() test, the lock also applies to a stored type.
    e.setEnabled(194, row == 0);
}

// As in the basic table, entries are grouped by page and not by number, and the pages themselves
// are out of order: tab 6 comes after tab 17, and items for tabs 1, 2, 4, 9 and 11 stand at the
// end. New code should go by `.number` and `.tab`, not by position.
const std::vector<OptionItem>& DisplayItems() {
    using X = Optional_Ex;
    // Several lists start at 0, so the number shown is also the row: in item 194 "15" is row 15,
    // and in item 187 "30" is row 30. Items 161 to 163 share one byte: a `ChanDisCtr` of 5, binary
    // 101, shows 161 and 163 on and 162 off. Entries marked hidden still carry a field with its
    // show and store rules, so they are tied to the record like the others.
    static const std::vector<OptionItem> items{
        // Tab 10: display.
        {.number = 158,
         .tab = 10,
         .captionKey = 302503,
         .helpTopic = "Zone name color A",
         .fill = Colours,
         .show = ShowDirect(&X::ZoneNameColourA),
         .store = StoreDirect(&X::ZoneNameColourA)},
        {.number = 159,
         .tab = 10,
         .captionKey = 302504,
         .helpTopic = "Zone name color B",
         .fill = Colours,
         .show = ShowDirect(&X::ZoneNameColourB),
         .store = StoreDirect(&X::ZoneNameColourB)},
        // Items 161-163 are bits 0-2 of `ChanDisCtr`; a choice leaves the other bits alone.
        {.number = 161,
         .tab = 10,
         .captionKey = 302506,
         .helpTopic = "Display Channel Type",
         .fill = SwitchPair(),
         .show = ShowBit(&X::ChanDisCtr, 0),
         .store = StoreBit(&X::ChanDisCtr, 0)},
        {.number = 162,
         .tab = 10,
         .captionKey = 302507,
         .helpTopic = "Display time slot",
         .fill = SwitchPair(),
         .show = ShowBit(&X::ChanDisCtr, 1),
         .store = StoreBit(&X::ChanDisCtr, 1)},
        {.number = 163,
         .tab = 10,
         .captionKey = 302508,
         .helpTopic = "Display color code",
         .fill = SwitchPair(),
         .show = ShowBit(&X::ChanDisCtr, 2),
         .store = StoreBit(&X::ChanDisCtr, 2)},
        {.number = 164,
         .tab = 10,
         .captionKey = 302509,
         .helpTopic = "Date Display Format",
         .fill = Texts({u"yyyy/m/d"_s, u"d/m/yyyy"_s}),
         .show = ShowDirect(&X::DateDisFormat),
         .store = StoreDirect(&X::DateDisFormat)},
        {.number = 178,
         .tab = 10,
         .captionKey = 302523,
         .helpTopic = "VolumeChangePrompt",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::NightMode),
         .store = StoreDirect(&X::NightMode)},

        // Tab 13: repeater and simplex repeater.
        {.number = RepeaterModeItem,
         .tab = 13,
         .captionKey = 302513,
         .helpTopic = "Repeater Mode",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::RepMode),
         .store = StoreDirect(&X::RepMode),
         .effects = RepeaterModeExcludesSimplex},
        {.number = 169,
         .tab = 13,
         .captionKey = 302514,
         .helpTopic = "Rep CC Limit",
         .fill = OffThen(u"Match Channel A Color Code"_s, u"Match Channel B Color Code"_s),
         .show = ShowDirect(&X::RepCcLimit),
         .store = StoreDirect(&X::RepCcLimit)},
        {.number = 170,
         .tab = 13,
         .captionKey = 302515,
         .helpTopic = "Rep Slot Path A",
         .fill = OffThen(u"Channel A Fixed Time Slot1"_s, u"Channel A Fixed Time Slot2"_s),
         .show = ShowDirect(&X::RepSlotPathA),
         .store = StoreDirect(&X::RepSlotPathA)},
        {.number = 171,
         .tab = 13,
         .captionKey = 302516,
         .helpTopic = "Rep Slot Path B",
         .fill = OffThen(u"Channel B Fixed Time Slot1"_s, u"Channel B Fixed Time Slot2"_s),
         .show = ShowDirect(&X::RepSlotPathB),
         .store = StoreDirect(&X::RepSlotPathB)},
        {.number = 198,
         .tab = 13,
         .captionKey = 302543,
         .helpTopic = "Repeater Whitelist",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::RepIdLimit),
         .store = StoreDirect(&X::RepIdLimit)},
        {.number = SimplexItem,
         .tab = 13,
         .captionKey = 302545,
         .helpTopic = "Repeater Whitelist",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::SimpRepter),
         .store = StoreDirect(&X::SimpRepter),
         .effects = SimplexExcludesRepeaterMode},
        {.number = 201,
         .tab = 13,
         .captionKey = 302546,
         .helpTopic = "Repeater Whitelist",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::SimpRepterVoiceEn),
         .store = StoreDirect(&X::SimpRepterVoiceEn)},
        {.number = 202,
         .tab = 13,
         .captionKey = 302547,
         .helpTopic = "Repeater Whitelist",
         .fill = Texts({u"Slot 1"_s, u"Slot 2"_s, u"Current Slot"_s}),
         .show = ShowDirect(&X::SimpRepterSlot),
         .store = StoreDirect(&X::SimpRepterSlot)},

        // Tab 15: audio.
        {.number = 193,
         .tab = 15,
         .captionKey = 302538,
         .helpTopic = "TxPow Agc",
         .fill = KeyRows({302041, 302042}),
         .show = ShowDirect(&X::VolType),
         .store = StoreDirect(&X::VolType),
         .effects = VolumeTypeEnablesMicGain},
        {.number = 194,
         .tab = 15,
         .captionKey = 302539,
         .helpTopic = "DMR Mic gain",
         .fill = NumberRows(0, 15),
         .show = ShowDirect(&X::MinVolData),
         .store = StoreDirect(&X::MinVolData)},
        {.number = 166,
         .tab = 15,
         .captionKey = 302511,
         .helpTopic = "Ana Mic Gain",
         .fill = MicGainRows,
         .show = ShowDirect(&X::AnaMic),
         .store = StoreDirect(&X::AnaMic)},
        {.number = 173,
         .tab = 15,
         .captionKey = 302518,
         .helpTopic = "DRC Dynamic Range Control",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::Drc),
         .store = StoreDirect(&X::Drc)},
        // Key 302536 is the sibling import's warning about received contacts past 200,000;
        // the caption has a key of its own, the first after the item captions.
        {.number = 191,
         .tab = 15,
         .captionKey = 302548,
         .helpTopic = "NXDN Mic gain",
         .fill = MicGainRows,
         .show = ShowDirect(&X::NxdnMic),
         .store = StoreDirect(&X::NxdnMic)},
        {.number = 175,
         .tab = 15,
         .captionKey = 302520,
         .helpTopic = "RX Noise Reduction",
         .fill = LevelRows(),
         .show = ShowDirect(&X::RxNr),
         .store = StoreDirect(&X::RxNr)},
        {.number = 176,
         .tab = 15,
         .captionKey = 302521,
         .helpTopic = "TX Noise Reduction",
         .fill = LevelRows(),
         .show = ShowDirect(&X::TxNr),
         .store = StoreDirect(&X::TxNr)},
        {.number = 199,
         .tab = 15,
         .captionKey = 302544,
         .helpTopic = "Sub SpkInTx",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::SubSpkInTx),
         .store = StoreDirect(&X::SubSpkInTx)},

        // Tab 17: satellite.
        {.number = 184,
         .tab = 17,
         .captionKey = 302529,
         .helpTopic = "Satellite Location",
         .fill = Texts({u"GPS"_s, u"Fixed-1"_s, u"Fixed-2"_s, u"Fixed-3"_s, u"Fixed-4"_s,
                        u"Fixed-5"_s, u"Fixed-6"_s, u"Fixed-7"_s, u"Fixed-8"_s}),
         .show = ShowDirect(&X::SateLocalKind),
         .store = StoreSatellitePosition},
        {.number = 185,
         .tab = 17,
         .captionKey = 302530,
         .helpTopic = "Satellite TX Power",
         .fill = KeyRows({20057, 20058, 20059, 20060}),
         .show = ShowDirect(&X::SateTxPower),
         .store = StoreDirect(&X::SateTxPower)},
        {.number = 186,
         .tab = 17,
         .captionKey = 302531,
         .helpTopic = "Satellite Ana SQL",
         .fill = NumberRows(0, 5),
         .show = ShowDirect(&X::SateAnaSql),
         .store = StoreDirect(&X::SateAnaSql)},
        {.number = 187,
         .tab = 17,
         .captionKey = 302532,
         .helpTopic = "Satellite AOS limit",
         .fill = NumberRows(0, 30),
         .show = ShowDirect(&X::SateAosLimit),
         .store = StoreDirect(&X::SateAosLimit)},

        // Tab 6: NOAA weather channels.
        {.number = 195,
         .tab = 6,
         .captionKey = 302540,
         .helpTopic = "NOAA Monitor",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::WxMoni),
         .store = StoreDirect(&X::WxMoni)},
        {.number = 196,
         .tab = 6,
         .captionKey = 302541,
         .helpTopic = "NOAA Scan",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::WxScan),
         .store = StoreDirect(&X::WxScan)},
        {.number = 179,
         .tab = 6,
         .captionKey = 302524,
         .helpTopic = "NOAA channel",
         .fill = Texts({u"162.550"_s, u"162.400"_s, u"162.475"_s, u"162.425"_s, u"162.450"_s,
                        u"162.500"_s, u"162.525"_s, u"161.650"_s, u"161.775"_s, u"163.275"_s}),
         .show = ShowDirect(&X::CurWxChan),
         .store = StoreDirect(&X::CurWxChan)},
        {.number = 177,
         .tab = 6,
         .captionKey = 302522,
         .helpTopic = "TxPow Agc",
         .hidden = true,
         .fill = Texts({u"A"_s, u"B"_s}),
         .show = ShowDirect(&X::ToneDecPath),
         .store = StoreDirect(&X::ToneDecPath)},

        // Tab 3, AM receiver frame.
        {.number = 180,
         .tab = 3,
         .captionKey = 302525,
         .helpTopic = "AM VFO/MEM",
         .group = OptionGroup::Am,
         .fill = KeyRows({39003, 39004}),
         .show = ShowDirect(&X::AmChanVfo),
         .store = StoreDirect(&X::AmChanVfo)},
        {.number = 181,
         .tab = 3,
         .captionKey = 302526,
         .helpTopic = "AM work channel",
         .group = OptionGroup::Am,
         .fill = AmZoneRows,
         .show = ShowAmZone,
         .store = StoreAmZone},
        {.number = 182,
         .tab = 3,
         .captionKey = 302527,
         .helpTopic = "AM Offset",
         .group = OptionGroup::Am,
         .fill = KeyRows({30788, 30789}),
         .show = ShowDirect(&X::AmOffset),
         .store = StoreDirect(&X::AmOffset)},
        {.number = 183,
         .tab = 3,
         .captionKey = 302528,
         .helpTopic = "AM Sqlevel",
         .group = OptionGroup::Am,
         .fill = LevelRows(),
         .show = ShowDirect(&X::AmSqLevel),
         .store = StoreDirect(&X::AmSqLevel)},
        {.number = 197,
         .tab = 3,
         .captionKey = 302542,
         .helpTopic = "AM Step",
         .group = OptionGroup::Am,
         .fill = Steps,
         .show = ShowDirect(&X::AmFreqStep),
         .store = StoreDirect(&X::AmFreqStep)},

        // Tab 7: digital protocol.
        {.number = 174,
         .tab = 7,
         .captionKey = 302519,
         .helpTopic = "SMSFormat",
         .hidden = true,
         .fill = SwitchPair(),
         .show = ShowDirect(&X::DmrRasEn),
         .store = StoreDirect(&X::DmrRasEn)},
        {.number = 188,
         .tab = 7,
         .captionKey = 302533,
         .helpTopic = "Digital Protocol",
         .fill = ProtocolRows,
         .show = ShowDirect(&X::DigiProtocal),
         .store = StoreDirect(&X::DigiProtocal)},
        {.number = 192,
         .tab = 7,
         .captionKey = 302537,
         .helpTopic = "Reset Digital Protocol",
         .fill = ResetProtocolRows,
         .show = ShowDirect(&X::ResetDigiProtocal),
         .store = StoreDirect(&X::ResetDigiProtocal)},

        // Items on other pages.
        {.number = 189,
         .tab = 1,
         .captionKey = 302534,
         .helpTopic = "BT Sleep Time",
         .group = OptionGroup::Bluetooth,
         .hidden = true,
         .fill = Texts({u"1.00"_s, u"1.36"_s, u"1.55"_s, u"1.65"_s, u"1.85"_s, u"2.00"_s}),
         .show = ShowDirect(&X::BtNrBefore),
         .store = StoreDirect(&X::BtNrBefore)},
        {.number = 190,
         .tab = 1,
         .captionKey = 302535,
         .helpTopic = "BT Sleep Time",
         .group = OptionGroup::Bluetooth,
         .hidden = true,
         .fill = Texts({u"0.00"_s, u"0.10"_s, u"0.36"_s, u"0.55"_s, u"0.65"_s, u"1.00"_s}),
         .show = ShowDirect(&X::BtNrAfter),
         .store = StoreDirect(&X::BtNrAfter)},
        {.number = 172,
         .tab = 2,
         .captionKey = 302517,
         .helpTopic = "STETime",
         .hidden = true,
         .fill = Texts({u"134.4Hz"_s, u"55.2Hz"_s}),
         .show = ShowDirect(&X::DcsSte),
         .store = StoreDirect(&X::DcsSte)},
        {.number = 160,
         .tab = 4,
         .captionKey = 302505,
         .helpTopic = "Auto Shutdown Type",
         .fill = KeyRows({302034, 302035}),
         .show = ShowDirect(&X::ApoKind),
         .store = StoreDirect(&X::ApoKind)},
        {.number = 165,
         .tab = 9,
         .captionKey = 302510,
         .helpTopic = "Ana Idle Channel Tone",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::AnaSqOnVoice),
         .store = StoreDirect(&X::AnaSqOnVoice)},
        // Enabled by item 37 (GPS) only while GPS is on.
        {.number = 167,
         .tab = 11,
         .captionKey = 302512,
         .helpTopic = "Area SQL",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::ZoneBarsEn),
         .store = StoreDirect(&X::ZoneBarsEn)},
    };
    return items;
}

} // namespace

// The first call builds the table; later calls return a view of the same one. The view is
// read-only and stays valid until the program ends, so a caller needs no copy of it. State that
// changes during editing belongs in OptionEdit, which the rules receive as an argument, and not in
// these shared items.
std::span<const OptionItem> DisplayOptionItems() {
    return DisplayItems();
}

} // namespace hrx
