// Items 114-157 of the optional settings dialog, all on bytes of `Optional_Ex`: the start-up
// channel of each side, repeater check and roaming, display and backlight, the Bluetooth
// timings and single switches; items 116 and 122 stand on no page.

#include "basicitems.h"
#include "optionitems.h"

#include "core/lists/lookups.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using namespace itemrules;
using X = Optional_Ex;

// The numbers first, first + step, ... up to last, each followed by `unit`.
FillRule NumbersWith(int first, int last, int step, const QString& unit) {
    // Captures by copy, because the rule runs after NumbersWith() has returned and the `unit`
    // passed in may be a temporary, as it is for item 151. A capture by reference would dangle.
    return [=](const OptionEdit&) {
        QStringList texts;
        // `last` gets a row only when the steps land on it. Item 151 uses 10, 1000, 10, which
        // gives 100 rows from 10MS to 1000MS; with its plus-one rules row 0 is stored as 1 and row
        // 99 as 100, so the stored number is the time in tens.
        for (int n = first; n <= last; n += step)
            texts << QString::number(n) + unit;
        return NumberedRows(texts);
    };
}

OptionRows Offsets(const OptionEdit& e) {
    // Adapts the shared list to the signature of a fill rule. The row values are entry numbers
    // with possible gaps, which is why items 145 and 146 store the value of the row and not its
    // position.
    return AutoRepOffsetRows(e.data());
}

OptionRows RoamZoneRows(const OptionEdit& e) {
    // Starts empty and stays so when no roaming zone is in use. Item 134 then has no row to
    // select, as the row lookups give -1 for an empty list.
    OptionRows rows;
    const Codeplug& cp = e.data();
    // Unused zones are skipped and the rows numbered without gaps: with zones 0 and 2 in use the
    // values are 0 and 1. A row value is therefore not an index into RomaZoneList, and item 134
    // goes through the zone's name in both directions.
    for (int i = 0; i < cp.RomaZoneList.size(); ++i)
        if (cp.RomaZoneList[i].Valid > 0)
            rows.append({cp.RomaZoneList[i].Name.text(), int(rows.size())});
    return rows;
}

OptionRows BtHoldTimeRows(const OptionEdit&) {
    // The entry in front makes row and seconds agree: row 1 is 1s and row 30 is 30s. That is why
    // item 141 maps directly, while the hold times of HoldTimeRows() start at 1 and need the
    // plus-one rules.
    QStringList texts{Key(39006)};
    for (int n = 1; n <= 30; ++n)
        texts << QString::number(n) + u's';
    // Rows 31, 32 and 33. From here on the row number no longer equals the seconds, so the stored
    // byte 31 means 60s. Inserting a row before these would change what stored values stand for.
    texts << u"60s"_s << u"120s"_s << Key(302012);
    return NumberedRows(texts);
}

// 30 ms, then 1.0 s to 5.5 s in steps of 0.5 s. The program runs with "." as its decimal
// separator, whatever the locale.
OptionRows BtRxDelayRows(const OptionEdit&) {
    // Row 0 is the one entry outside the half-second series. The rows after it follow (r + 1) / 2:
    // row 1 is 1.0s, row 2 is 1.5s and row 10 is 5.5s. Dividing by 2.0 keeps the halves, which
    // integer division would drop, and the fixed single decimal keeps "1.0" from becoming "1".
    QStringList texts{u"30ms"_s};
    for (int r = 1; r <= 10; ++r)
        texts << QString::number((r + 1) / 2.0, 'f', 1) + u's';
    return NumberedRows(texts);
}

// ---- Start-up channel of each side: a zone item and the channel item it drives ----

// "VFO" (value 0), then the channels in use among the members of the first zone in use that
// bears `zoneName`, each with its member position 1-250 as value: a member skipped keeps its
// position, so the value names the slot of the zone's member table, not the channel.
OptionRows StartChannelRows(const Codeplug& cp, const QString& zoneName) {
    // This row is present whatever the zone holds, so the list is not empty and a lookup by value
    // that finds nothing lands on "VFO" at row 0.
    OptionRows rows{{u"VFO"_s, 0}};
    // The fallback is -1 and not 0, so that a name no zone bears can be told from the zone at
    // index 0. With 0 the list would offer the channels of that first zone.
    const int z = FindZoneByName(cp, zoneName, -1);
    if (z < 0) return rows;
    const zones& zone = cp.zones[z];
    // The stored count is not taken as it stands: a negative one becomes 0 and one above the size
    // of the member table is cut to that size. Without the limits the loop below could read
    // outside CH_Index.
    const int count = qBound(0, int(zone.CH_Count), int(zone.CH_Index.size()));
    // Positions start at 1 because value 0 stands for "VFO"; position p is found in slot p - 1.
    for (int p = 1; p <= count; ++p) {
        const int ch = zone.CH_Index[size_t(p - 1)];
        // The member may point outside the channel list or to a channel not in use; the range test
        // has to come before the list is indexed. With channels in slots 1 and 3 and an unused one
        // in slot 2, the row values are 0, 1 and 3.
        if (ch >= 0 && ch < cp.ChannelData.size() && cp.ChannelData[ch].Valid > 0)
            rows.append({cp.ChannelData[ch].Name.text(), p});
    }
    return rows;
}

// Each channel item follows its zone item: 118 and 119 for side A, 120 and 121 for side B.

// Channel item show: its rows follow the zone its zone item shows.
ShowRule ShowStartChannel(uint8_t X::*field) {
    // The zone item must have its selection before this rule runs, since the rows are built from
    // the text selected there: item 119 reads item 118, and item 121 reads item 120. The pairs
    // depend on these neighbouring numbers.
    return [field](OptionEdit& e, int item) {
        e.setRows(item, StartChannelRows(e.data(), e.selectedText(item - 1)));
        // Looks for the member position among the row values, not for a row number. If slot 7 is
        // stored but has no channel in use, row 0 ("VFO") is shown.
        return e.rowOfValue(item, e.ex.*field);
    };
}

// Zone item effect: the channel item is rebuilt for the new zone and keeps the member
// position when the new zone has a channel there, else goes to "VFO". While the dialog
// loads, the channel item's own show builds it.
void RebuildStartChannel(OptionEdit& e, int item, int) {
    if (e.loading()) return;
    const int channelItem = item + 1;
    // Has to be read before setRows(), which leaves the item with no row selected. Read
    // afterwards, the position would always be the fallback 0 and the choice would be lost with
    // each change of zone.
    const int position = e.rowValue(channelItem, -1, 0);
    e.setRows(channelItem, StartChannelRows(e.data(), e.selectedText(item)));
    // setRows() stores nothing, so it is this selection that brings the field up to date: going
    // from no row to a row counts as a change and runs the channel item's store. With position 5
    // and a new zone whose values are 0, 1, 2, 5, row 3 is selected and 5 stored; if slot 5 has no
    // channel in use, row 0 is selected and 0 stored.
    e.select(channelItem, e.rowOfValue(channelItem, position));
}

// Item 117: the start-up zones and channels apply only with the start-up channel on; they
// keep their rows while disabled.
void StartChannelEnables(OptionEdit& e, int, int row) {
    // There is no loading() test here, unlike in RebuildStartChannel(), so the four items also
    // follow the stored switch while the dialog opens. Enabling does not touch their selections or
    // fields. The range covers both pairs, 118 and 119 and 120 and 121.
    for (int i = 118; i <= 121; ++i)
        e.setEnabled(i, row != 0);
}

// Item 134: the roaming zone by name; a name two zones bear stands for the later one.
int ShowRoamZone(OptionEdit& e, int item) {
    // CurRoamZone is an index into the whole roaming zone list, while the rows leave out unused
    // zones, so the two meet through the name: with zones 0 and 2 in use and 2 stored, row 1 is
    // shown. A name without a row gives row 0.
    return e.rowOfText(item, GetRoamZoneName(e.data(), e.ex.CurRoamZone, {}));
}
void StoreRoamZone(OptionEdit& e, int item, int) {
    // The index comes from the selected text and not from the row passed in, so the selection must
    // already be set when this runs. A name that is not found is stored as zone 0. The field is a
    // single byte, so only indexes up to 255 can be kept.
    e.ex.CurRoamZone = uint8_t(FindRoamZoneByName(e.data(), e.selectedText(item), 0));
}

// The rows are grouped by tab and not sorted by item number, so position in this table means
// nothing; each item is known by its `number`. Within a row the designated initialisers must keep
// the order in which OptionItem declares its fields, or the code does not compile.
const std::vector<OptionItem>& StartupItems() {
    // Built on the first call and kept until the program ends. Items 119 and 121 have no fill,
    // because their rows depend on a zone and are made by their show rule. Those two and items 145
    // and 146 store row values, since their lists can have gaps. A directly mapped item stores its
    // row number, so reordering its rows changes what stored settings mean. Hidden items such as
    // 135 still need their rules, as they keep reading and writing their fields.
    static const std::vector<OptionItem> items{
        // Tab 8: power-on.
        {.number = 117,
         .tab = 8,
         .captionKey = 39137,
         .helpTopic = "DefaultStartupChannel",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::StartChUse),
         .store = StoreDirect(&X::StartChUse),
         .effects = StartChannelEnables},
        {.number = 118,
         .tab = 8,
         .captionKey = 39138,
         .helpTopic = "StartupZoneA",
         .fill = Zones,
         .show = ShowZoneByName(&X::StartZone1),
         .store = StoreZoneByName(&X::StartZone1),
         .effects = RebuildStartChannel},
        {.number = 119,
         .tab = 8,
         .captionKey = 39139,
         .helpTopic = "StartupChannel",
         .show = ShowStartChannel(&X::StartCurChan1),
         .store = StoreValue(&X::StartCurChan1)},
        {.number = 120,
         .tab = 8,
         .captionKey = 39140,
         .helpTopic = "StartupZone",
         .fill = Zones,
         .show = ShowZoneByName(&X::StartZone2),
         .store = StoreZoneByName(&X::StartZone2),
         .effects = RebuildStartChannel},
        {.number = 121,
         .tab = 8,
         .captionKey = 39141,
         .helpTopic = "StartupChannel",
         .show = ShowStartChannel(&X::StartCurChan2),
         .store = StoreValue(&X::StartCurChan2)},
        {.number = 139,
         .tab = 8,
         .captionKey = 302010,
         .helpTopic = "StartupGpsTest",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::StartTestGps),
         .store = StoreDirect(&X::StartTestGps)},
        {.number = 140,
         .tab = 8,
         .captionKey = 302011,
         .helpTopic = "StartupReset",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::StartResetEn),
         .store = StoreDirect(&X::StartResetEn)},

        // Tab 13: repeater check and roaming.
        {.number = 114,
         .tab = 13,
         .captionKey = 39134,
         .helpTopic = "AutoRepeater1",
         .fill = KeyRows({39006, 39050, 39051}),
         .show = ShowDirect(&X::AutoRepeaterB),
         .store = StoreDirect(&X::AutoRepeaterB)},
        {.number = 123,
         .tab = 13,
         .captionKey = 39143,
         .helpTopic = "RepeaterCheck",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::BsModeCheck),
         .store = StoreDirect(&X::BsModeCheck)},
        {.number = 124,
         .tab = 13,
         .captionKey = 39144,
         .helpTopic = "RepeaterCheckInterval",
         .fill = NumberRows(5, 50, 5),
         .show = ShowDirect(&X::TimeBsCheck),
         .store = StoreDirect(&X::TimeBsCheck)},
        {.number = 125,
         .tab = 13,
         .captionKey = 39145,
         .helpTopic = "RepeaterCheckReconnections",
         .fill = NumberRows(1, 3),
         .show = ShowDirect(&X::BsCheckTimes),
         .store = StoreDirect(&X::BsCheckTimes)},
        {.number = 126,
         .tab = 13,
         .captionKey = 39146,
         .helpTopic = "TimedRoamingStartCondition",
         .fill = KeyRows({39073, 39074}),
         .show = ShowDirect(&X::FixRomanStartOp),
         .store = StoreDirect(&X::FixRomanStartOp)},
        {.number = 131,
         .tab = 13,
         .captionKey = 39151,
         .helpTopic = "AlertOutOfRepeatRange",
         .fill = KeyRows({39006, 39077, 39078}),
         .show = ShowDirect(&X::OutRepNote),
         .store = StoreDirect(&X::OutRepNote)},
        {.number = 133,
         .tab = 13,
         .captionKey = 39153,
         .helpTopic = "AutoRoaming",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::TimeRoamOn),
         .store = StoreDirect(&X::TimeRoamOn)},
        {.number = 134,
         .tab = 13,
         .captionKey = 39154,
         .helpTopic = "RoamingZone",
         .fill = RoamZoneRows,
         .show = ShowRoamZone,
         .store = StoreRoamZone},
        {.number = 135,
         .tab = 13,
         .captionKey = 302001,
         .helpTopic = "PriorityZoneB",
         .hidden = true,
         .fill = KeyRows({302003, 302004}),
         .show = ShowDirect(&X::RoamEffectChanDis),
         .store = StoreDirect(&X::RoamEffectChanDis)},
        {.number = 138,
         .tab = 13,
         .captionKey = 302009,
         .helpTopic = "Repeateroutofrangereminder(times)",
         .fill = NumberRows(1, 10),
         .show = ShowDirect(&X::OutNoteTimes),
         .store = StoreDirect(&X::OutNoteTimes)},
        {.number = 145,
         .tab = 13,
         .captionKey = 39165,
         .helpTopic = "AutoRepeaterVHF",
         .fill = Offsets,
         .show = ShowOffsetEntry(&X::UhfAutoRep2),
         .store = StoreValue(&X::UhfAutoRep2)},
        {.number = 146,
         .tab = 13,
         .captionKey = 39166,
         .helpTopic = "AutoRepeaterUHF",
         .fill = Offsets,
         .show = ShowOffsetEntry(&X::VhfAutoRep2),
         .store = StoreValue(&X::VhfAutoRep2)},
        {.number = 147,
         .tab = 13,
         .captionKey = 39167,
         .helpTopic = "AutoRepeaterVHF",
         .hidden = true,
         .fill = NumberRows(0, 1),
         .show = ShowDirect(&X::CurUhfAutoRep),
         .store = StoreDirect(&X::CurUhfAutoRep)},
        {.number = 148,
         .tab = 13,
         .captionKey = 39168,
         .helpTopic = "AutoRepeaterUHF",
         .hidden = true,
         .fill = NumberRows(0, 1),
         .show = ShowDirect(&X::CurVhfAutoRep),
         .store = StoreDirect(&X::CurVhfAutoRep)},

        // Tab 10: display and backlight.
        {.number = 127,
         .tab = 10,
         .captionKey = 39147,
         .helpTopic = "BacklightDelayatTransmit ",
         .fill = KeyThenNumbers(39006, 1, 30),
         .show = ShowDirect(&X::TxDimWait),
         .store = StoreDirect(&X::TxDimWait)},
        {.number = 128,
         .tab = 10,
         .captionKey = 39148,
         .helpTopic = "SeparateDisplay",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::DiviDisEn),
         .store = StoreDirect(&X::DiviDisEn)},
        {.number = 129,
         .tab = 10,
         .captionKey = 39149,
         .helpTopic = "ChannelSwitchingKeepsLastCaller",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::LastHeardChanSet),
         .store = StoreDirect(&X::LastHeardChanSet)},
        {.number = 130,
         .tab = 10,
         .captionKey = 39150,
         .helpTopic = "ChannelNameColorA",
         .fill = Colours,
         .show = ShowDirect(&X::ChanNameColour),
         .store = StoreDirect(&X::ChanNameColour)},
        {.number = 132,
         .tab = 10,
         .captionKey = 39152,
         .helpTopic = "ReceiveBacklightDisplay",
         .fill = KeyThenNumbers(39044, 1, 30),
         .show = ShowDirect(&X::RxDimWait),
         .store = StoreDirect(&X::RxDimWait)},
        {.number = 154,
         .tab = 10,
         .captionKey = 39174,
         .helpTopic = "ChannelNameColorB",
         .fill = Colours,
         .show = ShowDirect(&X::ChanNameColourB),
         .store = StoreDirect(&X::ChanNameColourB)},

        // Tab 1, Bluetooth frame (extended-function flag 6); items 144 and 149 also need the
        // GPS flag 5.
        {.number = 141,
         .tab = 1,
         .captionKey = 39161,
         .helpTopic = "BT Hold Time",
         .group = OptionGroup::Bluetooth,
         .flag = 6,
         .fill = BtHoldTimeRows,
         .show = ShowDirect(&X::BhtHoldTime),
         .store = StoreDirect(&X::BhtHoldTime)},
        {.number = 142,
         .tab = 1,
         .captionKey = 39162,
         .helpTopic = "BT RX Delay",
         .group = OptionGroup::Bluetooth,
         .flag = 6,
         .fill = BtRxDelayRows,
         .show = ShowDirect(&X::BhtHoldDelay),
         .store = StoreDirect(&X::BhtHoldDelay)},
        {.number = 144,
         .tab = 1,
         .captionKey = 39164,
         .helpTopic = "BT PTT Hold",
         .group = OptionGroup::Bluetooth,
         .flag = 5,
         .fill = SwitchPair(),
         .show = ShowDirect(&X::BhtPttHold),
         .store = StoreDirect(&X::BhtPttHold)},
        {.number = 149,
         .tab = 1,
         .captionKey = 39169,
         .helpTopic = "BT Sleep Time",
         .group = OptionGroup::Bluetooth,
         .flag = 5,
         .fill =
             [](const OptionEdit&) {
                 // Row 0 is the language text and rows 1 to 4 match their minutes, so PttSleepTime
                 // holds 0 to 4 and 3 means 3min. A new entry belongs at the end, as one put in
                 // between would shift the meaning of the values after it.
                 return NumberedRows({Key(302033), u"1min"_s, u"2min"_s, u"3min"_s, u"4min"_s});
             },
         .show = ShowDirect(&X::PttSleepTime),
         .store = StoreDirect(&X::PttSleepTime)},

        // Tab 6: other settings.
        {.number = 115,
         .tab = 6,
         .captionKey = 39135,
         .helpTopic = "ShowLastCallonLaunch",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::BookOwnId),
         .store = StoreDirect(&X::BookOwnId)},
        {.number = 136,
         .tab = 6,
         .captionKey = 302002,
         .helpTopic = "MuteTiming",
         .fill = NumberRows(1, 256, 1, 302005),
         .show = ShowDirect(&X::FixTimeMute),
         .store = StoreDirect(&X::FixTimeMute)},
        {.number = 143,
         .tab = 6,
         .captionKey = 39163,
         .helpTopic = "NOAA",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::WxAlarmSign),
         .store = StoreDirect(&X::WxAlarmSign)},
        {.number = 155,
         .tab = 6,
         .captionKey = 302500,
         .helpTopic = "Encryption Type",
         .fill = KeyRows({302023, 302024}),
         .show = ShowDirect(&X::DigiEmgKind),
         .store = StoreDirect(&X::DigiEmgKind)},
        {.number = 156,
         .tab = 6,
         .captionKey = 302501,
         .helpTopic = "TOT Predict",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::TotPreEn),
         .store = StoreDirect(&X::TotPreEn)},
        {.number = 157,
         .tab = 6,
         .captionKey = 302502,
         .helpTopic = "TxPow Agc",
         .fill = SwitchPair(),
         .show = ShowDirect(&X::TxAgcCon),
         .store = StoreDirect(&X::TxAgcCon)},

        // Items on other pages.
        {.number = 137,
         .tab = 0,
         .captionKey = 302006,
         .helpTopic = "WorkModing",
         .fill = KeyRows({302007, 302008}),
         .show = ShowDirect(&X::comVersion),
         .store = StoreDirect(&X::comVersion)},
        {.number = 151,
         .tab = 2,
         .captionKey = 39171,
         .helpTopic = "STETime",
         .fill = NumbersWith(10, 1000, 10, u"MS"_s),
         .show = ShowPlusOne(&X::SteTime),
         .store = StorePlusOne(&X::SteTime)},
        {.number = 152,
         .tab = 7,
         .captionKey = 39172,
         .helpTopic = "DialGroupHold",
         .fill = HoldTimes,
         .show = ShowPlusOne(&X::DialGroupHold),
         .store = StorePlusOne(&X::DialGroupHold)},
        {.number = 153,
         .tab = 7,
         .captionKey = 39173,
         .helpTopic = "DialPrivateHold",
         .fill = HoldTimes,
         .show = ShowPlusOne(&X::DialPrivateHold),
         .store = StorePlusOne(&X::DialPrivateHold)},
        {.number = 150,
         .tab = 11,
         .captionKey = 39170,
         .helpTopic = "GPSMode",
         .fill = KeyRows({302013, 302014, 302015, 302037, 302038, 302039, 302040}),
         .show = ShowDirect(&X::GpsMode),
         .store = StoreDirect(&X::GpsMode)},

        // On no page, never shown. Item 116 has no field; item 122 is the ultra-low-power
        // switch, the byte between `StartCurChan2` and `BsModeCheck`.
        {.number = 116, .captionKey = 39136, .flag = 5, .hidden = true, .fill = SwitchPair()},
        {.number = 122,
         .captionKey = 39142,
         .hidden = true,
         .fill = SwitchPair(),
         .show = ShowDirect(&X::OptExByte2),
         .store = StoreDirect(&X::OptExByte2)},
    };
    // Returned by reference to the one static table. A copy would be destroyed at the end of the
    // caller's expression and leave the span made from it pointing at freed memory.
    return items;
}

} // namespace

// The span only views the static table and owns nothing. It stays valid after the call, and so do
// pointers to single items, because the table is constant and does not grow or move once built.
// The engine's lookup by item number keeps such pointers.
std::span<const OptionItem> StartupOptionItems() {
    // The vector turns into a span of const items here, so callers can read the rules but not
    // replace them.
    return StartupItems();
}

} // namespace hrx
