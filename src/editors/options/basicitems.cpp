// Items 0-52 of the optional settings dialog but the programmable keys (keyitems.cpp): the
// two sides, audio, the broadcast receiver, power and time, calls, alerts and display; and
// the row builders the key and prompt items share (basicitems.h).

#include "basicitems.h"
#include "optionitems.h"

#include "core/services/language.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace itemrules {

// The text is looked up again at each call and nothing is kept here. Builders that call this
// inside their lambda therefore take the language in force when the rows are filled, not when the
// item table was built.
QString Key(int key) {
    return GetLanguageText("OTHER", key);
}

// Hands back a rule, not rows. The item table is built once, so texts fetched here would be frozen
// at that moment; the rule holds the key numbers and fetches the texts on each run. The order of
// the keys is the row order: with {39006, 39012, 39013}, key 39012 is row 1. Inserting a key in
// the middle changes what an already stored number stands for.
FillRule KeyRows(std::vector<int> keys) {
    // The list is moved into the closure because the rule outlives this call; a reference to
    // `keys` would dangle by the time the rule runs.
    return [keys = std::move(keys)](const OptionEdit&) {
        QStringList texts;
        for (int key : keys)
            texts << Key(key);
        return NumberedRows(texts);
    };
}

FillRule SwitchPair() {
    return [](const OptionEdit&) { return SwitchRows(); };
}

// The row number is the position, not the number shown: 2 to 10 gives "2" as row 0 and "10" as row
// 8, while 0 to 2400 in steps of 60 gives 41 rows with "2400" as row 40. The step must be
// positive, or the loop would not reach its end.
FillRule NumberRows(int first, int last, int step, int unitKey) {
    return [=](const OptionEdit&) {
        // Looked up once per fill and joined to the number without a space, so a gap between the
        // two has to come from the language text itself.
        const QString unit = unitKey ? Key(unitKey) : QString();
        QStringList texts;
        // `last` gets a row only when whole steps from `first` land on it; otherwise the list ends
        // at the step before. A `last` below `first` gives an empty list.
        for (int n = first; n <= last; n += step)
            texts << QString::number(n) + unit;
        return NumberedRows(texts);
    };
}

// Here the row carries n itself, so 5 to 7 gives the values 5, 6 and 7 at positions 0, 1 and 2. A
// show or store rule that goes by position would be off by `first`.
FillRule NumberValueRows(int first, int last) {
    return [=](const OptionEdit&) {
        OptionRows rows;
        for (int n = first; n <= last; ++n)
            rows.append({QString::number(n), n});
        return rows;
    };
}

// The lead text takes row 0, which moves number n to row n - first + 1. With first = 1, as in the
// squelch items, the row equals the number: (39006, 1, 5) gives six rows, and "3" is row 3.
FillRule KeyThenNumbers(int lead, int first, int last) {
    return [=](const OptionEdit&) {
        QStringList texts{Key(lead)};
        for (int n = first; n <= last; ++n)
            texts << QString::number(n);
        return NumberedRows(texts);
    };
}

// A plain function, since RebuildVoxDetection needs the rows at once to hand them to setRows. That
// effect also takes row 2 as the last one, so a change in the number of rows here has to be made
// there too.
OptionRows VoxDetectionRows() {
    return NumberedRows({Key(39033), Key(39034), Key(39035)});
}

OptionRows Zones(const OptionEdit& e) {
    return ZoneNameRows(e.data());
}
// This and the two functions below only add the unused parameter, which gives the shared lists the
// signature a fill rule needs; the tables can then name them without a lambda.
OptionRows HoldTimes(const OptionEdit&) {
    return HoldTimeRows();
}
OptionRows Steps(const OptionEdit&) {
    return StepRows();
}
OptionRows Colours(const OptionEdit&) {
    return ColourRows();
}

} // namespace itemrules

namespace {

using namespace itemrules;

// Tenths of a second: n × 0.1 for n = first to last, "#0.0" followed by key 39005.
FillRule Tenths(int first, int last) {
    // Row r stands for first + r tenths: item 4 uses 5 to 30, so row 0 reads 0.5, row 5 reads 1.0
    // and row 25, the last, reads 3.0. Dividing by 10.0 keeps the fraction that an integer
    // division would drop.
    return [=](const OptionEdit&) {
        QStringList texts;
        for (int n = first; n <= last; ++n)
            texts << QString::number(n / 10.0, 'f', 1) + Key(39005);
        return NumberedRows(texts);
    };
}

// Nine rows: key 39006 is row 0, and row n from 1 to 8 shows 30 × n, so row 2 reads 60 and row 8
// reads 240.
OptionRows TimeOutRows(const OptionEdit&) {
    QStringList texts{Key(39006)};
    for (int n = 1; n <= 8; ++n)
        texts << QString::number(30 * n) + Key(39005);
    return NumberedRows(texts);
}

// Sixteen rows in two units. Row 0 is the "always on" text, rows 1 to 6 show 5 to 30 with key
// 39005, and rows 7 to 15 show 1 to 60 with key 39054. Row 0 has to stay first, because the two
// power save effects test for 0.
OptionRows BacklightRows(const OptionEdit&) {
    QStringList texts{Key(39044)};
    for (int n = 1; n <= 6; ++n)
        texts << QString::number(5 * n) + Key(39005);
    for (int n : {1, 2, 3, 4, 5, 15, 30, 45, 60})
        texts << QString::number(n) + Key(39054);
    return NumberedRows(texts);
}

// The row is a position in this list and can't be computed from the offset, because the half-hour
// and 45-minute zones take rows of their own: UTC is row 13, UTC+03:00 row 16, but UTC+04:00 row
// 18. No text occurs twice, so the first-of-text store of item 52 gives back the chosen row. A
// zone added in the middle would shift the rows after it.
OptionRows TimeZoneRows(const OptionEdit&) {
    return NumberedRows(
        {u"UTC-12:00"_s, u"UTC-11:00"_s, u"UTC-10:00"_s, u"UTC-09:00"_s, u"UTC-08:00"_s,
         u"UTC-07:00"_s, u"UTC-06:00"_s, u"UTC-05:00"_s, u"UTC-04:00"_s, u"UTC-03:30"_s,
         u"UTC-03:00"_s, u"UTC-02:00"_s, u"UTC-01:00"_s, u"UTC"_s,       u"UTC+01:00"_s,
         u"UTC+02:00"_s, u"UTC+03:00"_s, u"UTC+03:30"_s, u"UTC+04:00"_s, u"UTC+04:30"_s,
         u"UTC+05:00"_s, u"UTC+05:30"_s, u"UTC+05:45"_s, u"UTC+06:00"_s, u"UTC+07:00"_s,
         u"UTC+08:00"_s, u"UTC+08:30"_s, u"UTC+09:00"_s, u"UTC+09:30"_s, u"UTC+10:00"_s,
         u"UTC+10:30"_s, u"UTC+11:00"_s, u"UTC+12:00"_s, u"UTC+13:00"_s});
}

// The FM channels in use (entries 0-99, the VFO never), shown as their number; the row's value
// is the entry.
OptionRows FmChannelRows(const OptionEdit& e) {
    // Position and value part as soon as a channel is unused: with entries 0 and 4 in use, the
    // rows are "1" with value 0 and "5" with value 4. That is why item 9 uses the value rules and
    // not the direct ones. With no channel in use the list is empty.
    OptionRows rows;
    const Codeplug& cp = e.data();
    for (int i = 0; i < FmVfo; ++i)
        if (cp.Fmdata[i].Valid > 0) rows.append({QString::number(i + 1), i});
    return rows;
}

// Item 0: items 1 and 47 (VFO or memory of each side) only mean something in dual display;
// single display puts both on their first row and locks them.
void SetRmvEnabled(OptionEdit& e, int, int row) {
    // Going back to dual display only unlocks the two items; the choices they had before are not
    // remembered here. There is no loading() test, unlike in the power save effects, so the move
    // isn't limited to the user's own choices.
    if (row == 0) {
        e.select(1, 0);
        e.select(47, 0);
    }
    e.setEnabled(1, row != 0);
    e.setEnabled(47, row != 0);
}

// Item 3: item 55 is rebuilt on every VOX choice; a VOX detection past its rows becomes the
// last row.
void RebuildVoxDetection(OptionEdit& e, int, int) {
    // The rows are put in place before the selection, so that row 2 exists when it is chosen. A
    // `VoxHeadset` of 3 ends on row 2, while 0 to 2 are left as they are.
    e.setRows(55, VoxDetectionRows());
    if (e.opt.VoxHeadset > 2) e.select(55, 2);
}

// Item 7: the FM frame for FM, the AM frame for either AM side, neither when off.
void EnableReceiverFrames(OptionEdit& e, int, int row) {
    // Both frames are set on each run, so a change from FM to AM closes one and opens the other.
    // The tests rest on the row order in item 7's fill: row 1 is FM, rows 2 and 3 are AM(A) and
    // AM(B).
    e.setGroupEnabled(OptionGroup::Fm, row == 1);
    e.setGroupEnabled(OptionGroup::Am, row >= 2);
}

// Items 11 and 50: power save needs the backlight to go off, and "always on" backlight rules
// power save out. Only the user's choices move the other item.
void PowerSaveMovesBacklight(OptionEdit& e, int, int) {
    // Row 1 is the shortest backlight time, 5 with key 39005. The test reads the field, not the
    // row argument, so it relies on item 11's store having run first. The two effects don't chase
    // each other: a backlight on row 1 no longer meets the other one's test for 0.
    if (!e.loading() && e.opt.PowerSave > 0 && e.selected(50) == 0) e.select(50, 1);
}
void BacklightMovesPowerSave(OptionEdit& e, int, int) {
    // The reverse case: choosing backlight row 0 while power save is on switches power save to its
    // row 0. A stored pair that breaks the rule is left alone while loading() holds, so opening
    // the dialog doesn't alter it.
    if (!e.loading() && e.opt.AutoBKLightTime == 0 && e.selected(11) > 0) e.select(11, 0);
}

// Item 37: item 167 applies only with GPS on.
void GpsEnablesItem167(OptionEdit& e, int, int) {
    // Item 167 belongs to the display table, and only its number ties it to this effect. Its
    // stored value isn't touched, so it is still there when GPS is switched on again.
    e.setEnabled(167, e.opt.Gps == 1);
}

// Item 25: the default edition's radio always takes the menu language 1.
void StoreLanguage(OptionEdit& e, int, int row) {
    // With the default edition the chosen row is ignored: picking row 2, "Russian", still stores
    // 1. Other editions store the row itself.
    e.opt.Language = int16_t(e.defaultEdition() ? 1 : row);
}

// Entries are grouped by tab, not sorted by number: item 47 stands fourth and item 41 sixth. The
// position in the table must not be taken for the item number. The numbers are also what the
// effects use to reach other items, so renumbering an entry means changing those calls too.
const std::vector<OptionItem>& BasicItems() {
    using O = option;
    // Built at the first call and kept until the program ends, which the span handed out below
    // depends on. Designated initialisers must follow the member order of OptionItem, and a member
    // left out keeps its default. The member pointer given to a rule names the record as well as
    // the field; that lets item 35 point into `Optional_Ex` among items of `option`.
    static const std::vector<OptionItem> items{
        // Tab 0: display and work mode of sides A and B.
        {.number = 0,
         .tab = 0,
         .captionKey = 30120,
         .helpTopic = "DisplayMode",
         .fill = KeyRows({39000, 39002}),
         .show = ShowDirect(&O::DSP),
         .store = StoreDirect(&O::DSP),
         .effects = SetRmvEnabled},
        {.number = 1,
         .tab = 0,
         .captionKey = 30121,
         .helpTopic = "VFO/MEMA",
         .fill = KeyRows({39003, 39004}),
         .show = ShowDirect(&O::RMV1),
         .store = StoreDirect(&O::RMV1)},
        {.number = 2,
         .tab = 0,
         .captionKey = 30122,
         .helpTopic = "MEMZoneA",
         .fill = Zones,
         .show = ShowZoneByName(&O::Work_Zone1),
         .store = StoreZoneByName(&O::Work_Zone1)},
        {.number = 47,
         .tab = 0,
         .captionKey = 30167,
         .helpTopic = "VFO/MEMB",
         .fill = KeyRows({39003, 39004}),
         .show = ShowDirect(&O::RMV2),
         .store = StoreDirect(&O::RMV2)},
        {.number = 48,
         .tab = 0,
         .captionKey = 30168,
         .helpTopic = "MEMZoneB",
         .fill = Zones,
         .show = ShowZoneByName(&O::Work_Zone2),
         .store = StoreZoneByName(&O::Work_Zone2)},
        {.number = 41,
         .tab = 0,
         .captionKey = 30161,
         .helpTopic = "MainChannelSet",
         .fill = KeyRows({30087, 30088}),
         .show = ShowDirect(&O::MainState),
         .store = StoreDirect(&O::MainState)},
        {.number = 42,
         .tab = 0,
         .captionKey = 30162,
         .helpTopic = "Sub-ChannelMode",
         .fill = SwitchPair(),
         .show = ShowDirect(&O::SubMode),
         .store = StoreDirect(&O::SubMode)},

        // Tab 1: VOX.
        {.number = 3,
         .tab = 1,
         .captionKey = 30123,
         .helpTopic = "VOXLevel",
         .fill = SwitchPair(),
         .show = ShowDirect(&O::VOX),
         .store = StoreDirect(&O::VOX),
         .effects = RebuildVoxDetection},
        {.number = 4,
         .tab = 1,
         .captionKey = 30124,
         .helpTopic = "VOXDelay",
         .fill = Tenths(5, 30),
         .show = ShowDirect(&O::VOX_Delay),
         .store = StoreDirect(&O::VOX_Delay)},

        // Tab 2: squelch tail elimination.
        {.number = 5,
         .tab = 2,
         .captionKey = 30125,
         .helpTopic = "STETypeCTCSS",
         .fill = KeyRows({39006, 39008, 39009, 39010, 39011}),
         .show = ShowDirect(&O::STE_Type),
         .store = StoreDirect(&O::STE_Type)},
        {.number = 6,
         .tab = 2,
         .captionKey = 30126,
         .helpTopic = "STEWhenNoSignal",
         .fill = KeyRows({39006, 39012, 39013}),
         .show = ShowDirect(&O::STE_Freq),
         .store = StoreDirect(&O::STE_Freq)},

        // Tab 3: the broadcast receiver; items 8, 9 and 40 stand in the FM frame.
        {.number = 7,
         .tab = 3,
         .captionKey = 30127,
         .helpTopic = "AM/FM Function",
         .fill =
             [](const OptionEdit&) {
                 // Only the first row follows the language; the other three read the same in every
                 // language.
                 return NumberedRows({Key(39006), u"FM"_s, u"AM(A)"_s, u"AM(B)"_s});
             },
         .show = ShowDirect(&O::FM_En),
         .store = StoreDirect(&O::FM_En),
         .effects = EnableReceiverFrames},
        {.number = 8,
         .tab = 3,
         .captionKey = 30128,
         .helpTopic = "FMVFO/MEM",
         .group = OptionGroup::Fm,
         .fill = KeyRows({39003, 39004}),
         .show = ShowDirect(&O::FM_VFO),
         .store = StoreDirect(&O::FM_VFO)},
        {.number = 9,
         .tab = 3,
         .captionKey = 30129,
         .helpTopic = "FMWorkChannel",
         .group = OptionGroup::Fm,
         .fill = FmChannelRows,
         .show = ShowValue(&O::Work_FMCH),
         .store = StoreValue(&O::Work_FMCH)},
        {.number = 40,
         .tab = 3,
         .captionKey = 30160,
         .helpTopic = "FMMonitor",
         .group = OptionGroup::Fm,
         .fill = SwitchPair(),
         .show = ShowDirect(&O::FmMon),
         .store = StoreDirect(&O::FmMon)},

        // Tab 4: automatic shutdown and power save.
        {.number = 10,
         .tab = 4,
         .captionKey = 30130,
         .helpTopic = "AutoShutdown",
         .fill = KeyRows({39006, 39014, 39015, 39016, 39017}),
         .show = ShowDirect(&O::AutoPowerOff),
         .store = StoreDirect(&O::AutoPowerOff)},
        {.number = 11,
         .tab = 4,
         .captionKey = 30131,
         .helpTopic = "PowerSave",
         .fill = KeyRows({39006, 39029, 39030}),
         .show = ShowDirect(&O::PowerSave),
         .store = StoreDirect(&O::PowerSave),
         .effects = PowerSaveMovesBacklight},

        // Tab 5: key lock (the programmable keys are keyitems.cpp's).
        {.number = 13,
         .tab = 5,
         .captionKey = 30133,
         .helpTopic = "KeyLock",
         .fill = KeyRows({39025, 39026}),
         .show = ShowDirect(&O::KeyLock),
         .store = StoreDirect(&O::KeyLock)},

        // Tab 6: general.
        {.number = 24,
         .tab = 6,
         .captionKey = 30144,
         .helpTopic = "TOT",
         .fill = TimeOutRows,
         .show = ShowDirect(&O::TOT),
         .store = StoreDirect(&O::TOT)},
        {.number = 25,
         .tab = 6,
         .captionKey = 30145,
         .helpTopic = "Language",
         .fill =
             [](const OptionEdit&) {
                 // The third row is a fixed text with no language key. Its position, row 2, is
                 // what StoreLanguage receives for it.
                 return NumberedRows({Key(39018), Key(39019), u"Russian"_s});
             },
         .show = ShowDirect(&O::Language),
         .store = StoreLanguage},
        {.number = 26,
         .tab = 6,
         .captionKey = 30146,
         .helpTopic = "FrequencyStep",
         .fill = Steps,
         .show = ShowDirect(&O::Step),
         .store = StoreDirect(&O::Step)},
        {.number = 27,
         .tab = 6,
         .captionKey = 30147,
         .helpTopic = "SQLLevelA",
         .fill = KeyThenNumbers(39006, 1, 5),
         .show = ShowDirect(&O::SQL1),
         .store = StoreDirect(&O::SQL1)},
        {.number = 46,
         .tab = 6,
         .captionKey = 30166,
         .helpTopic = "SQLLevelB",
         .fill = KeyThenNumbers(39006, 1, 5),
         .show = ShowDirect(&O::SQL2),
         .store = StoreDirect(&O::SQL2)},
        {.number = 43,
         .tab = 6,
         .captionKey = 30163,
         .helpTopic = "TBST",
         .fill = KeyRows({30089, 30090, 30091, 30092}),
         .show = ShowDirect(&O::TBST),
         .store = StoreDirect(&O::TBST)},

        // Tab 7: digital calls.
        {.number = 30,
         .tab = 7,
         .captionKey = 30150,
         .helpTopic = "GroupCallHoldTime",
         .fill = HoldTimes,
         .show = ShowPlusOne(&O::GroupTalkHold),
         .store = StorePlusOne(&O::GroupTalkHold)},
        {.number = 49,
         .tab = 7,
         .captionKey = 30169,
         .helpTopic = "PersonCallHoldTime",
         .fill = HoldTimes,
         .show = ShowPlusOne(&O::PersonTalkHold),
         .store = StorePlusOne(&O::PersonTalkHold)},
        {.number = 35,
         .tab = 7,
         .captionKey = 30155,
         .helpTopic = "PrewaveTime",
         .fill = NumberRows(2, 10),
         .show = ShowDirect(&Optional_Ex::VcallRpheader),
         .store = StoreDirect(&Optional_Ex::VcallRpheader)},
        {.number = 31,
         .tab = 7,
         .captionKey = 30151,
         .helpTopic = "WakeHeadPeriod",
         .fill = NumberRows(0, 2400, 60, 39022),
         .show = ShowDirect(&O::Preamble),
         .store = StoreDirect(&O::Preamble)},

        // Tab 8: power-on.
        {.number = 44,
         .tab = 8,
         .captionKey = 30164,
         .helpTopic = "Power-onInterface",
         .fill = KeyRows({39027, 39028, 39049}),
         .show = ShowDirect(&O::StartDspSet),
         .store = StoreDirect(&O::StartDspSet)},
        {.number = 45,
         .tab = 8,
         .captionKey = 30165,
         .helpTopic = "Power-onPassword",
         .fill = SwitchPair(),
         .show = ShowDirect(&O::Password),
         .store = StoreDirect(&O::Password)},

        // Tab 9: tones and alerts.
        {.number = 38,
         .tab = 9,
         .captionKey = 30158,
         .helpTopic = "SMSAlert",
         .fill = KeyRows({30081, 30082}),
         .show = ShowDirect(&O::MsgRing),
         .store = StoreDirect(&O::MsgRing)},
        {.number = 51,
         .tab = 9,
         .captionKey = 30171,
         .helpTopic = "CallAlert",
         .fill = KeyRows({30081, 30082}),
         .show = ShowDirect(&O::CallRing),
         .store = StoreDirect(&O::CallRing)},
        {.number = 12,
         .tab = 9,
         .captionKey = 30132,
         .helpTopic = "KeyTone",
         .fill = SwitchPair(),
         .show = ShowDirect(&O::Beep),
         .store = StoreDirect(&O::Beep)},

        // Tab 10: display.
        {.number = 36,
         .tab = 10,
         .captionKey = 30156,
         .helpTopic = "Brightness",
         .fill = NumberRows(1, 5),
         .show = ShowDirect(&O::Lightness),
         .store = StoreDirect(&O::Lightness)},
        {.number = 50,
         .tab = 10,
         .captionKey = 30170,
         .helpTopic = "AutoBacklightDuration",
         .fill = BacklightRows,
         .show = ShowDirect(&O::AutoBKLightTime),
         .store = StoreDirect(&O::AutoBKLightTime),
         .effects = BacklightMovesPowerSave},

        // Tab 11: GPS and time zone.
        {.number = 37,
         .tab = 11,
         .captionKey = 30157,
         .helpTopic = "GPS",
         .flag = 5,
         .fill = SwitchPair(),
         .show = ShowDirect(&O::Gps),
         .store = StoreDirect(&O::Gps),
         .effects = GpsEnablesItem167},
        {.number = 52,
         .tab = 11,
         .captionKey = 30172,
         .helpTopic = "TimeZone",
         .fill = TimeZoneRows,
         .show = ShowDirect(&O::TmZone),
         .store = StoreFirstOfText(&O::TmZone)},

        // Single items on tabs 12 (VFO scan), 14 (recording) and 15 (audio).
        {.number = 28,
         .tab = 12,
         .captionKey = 30148,
         .helpTopic = "VFOScanType",
         .fill = KeyRows({39020, 39021, 39041}),
         .show = ShowDirect(&O::ScanType),
         .store = StoreDirect(&O::ScanType)},
        {.number = 32,
         .tab = 14,
         .captionKey = 30152,
         .helpTopic = "RecordFunction",
         .fill = SwitchPair(),
         .show = ShowDirect(&O::Record_En),
         .store = StoreDirect(&O::Record_En)},
        {.number = 29,
         .tab = 15,
         .captionKey = 30149,
         .helpTopic = "DMR Mic gain",
         .fill =
             [](const OptionEdit&) {
                 // The numbers shown run one ahead of the rows: "1" is row 0, "5" is row 4 and
                 // "Auto" is row 5.
                 return NumberedRows({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"Auto"_s});
             },
         .show = ShowDirect(&O::MicLevel),
         .store = StoreDirect(&O::MicLevel)},

        // On no page: item 33 has rows but no field.
        {.number = 33, .tab = OptionNoTab, .captionKey = 30153, .fill = SwitchPair()},
        {.number = 34,
         .tab = OptionNoTab,
         .captionKey = 30154,
         .fill = KeyRows({39023, 39024}),
         .show = ShowDirect(&O::MonType),
         .store = StoreDirect(&O::MonType)},
        {.number = 39,
         .tab = OptionNoTab,
         .captionKey = 30159,
         .fill = KeyRows({30085, 30086}),
         .show = ShowDirect(&O::FreqDis),
         .store = StoreDirect(&O::FreqDis)},
    };
    return items;
}

} // namespace

// The table itself is local to this file, and this is the way to it from outside. The span owns
// nothing, but stays valid after the return because it views a static const vector that can
// neither grow nor move.
std::span<const OptionItem> BasicOptionItems() {
    return BasicItems();
}

} // namespace hrx
