// The columns of the 5Tone, 2Tone and DTMF encode lists, the analog quick calls, the state
// information, the auto-repeater offsets and the roaming lists (kinds 9-13, 16-18).

#include "fieldcolumns.h"
#include "fieldtexts.h"
#include "importlookups.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"

namespace hrx::columns {

namespace {

// The readers and writers below share their names and differ only in the parameter: a RowSource
// gives read access to the codeplug being written out, an ImportCell gives a writable record in
// the import buffer. The index counts from 0 and is not checked here, so it must already lie
// within the list.
const Tone5Info& five(const RowSource& s) {
    return s.cp.CodeplugSettings.Tone5Data.Tone5Info[size_t(s.index)];
}
const tone2inf& two(const RowSource& s) {
    return s.cp.CodeplugSettings.Tone2Data.tone2inf[size_t(s.index)];
}
const DTMFEncInfo& dtmf(const RowSource& s) {
    return s.cp.CodeplugSettings.DTMFData.DTMFEncInfo[size_t(s.index)];
}
const OneKeyData& keys(const Codeplug& cp) {
    return cp.CodeplugSettings.OneKeyData;
}
const Wander_Channel& roam(const RowSource& s) {
    return s.cp.Wander_Channel[size_t(s.index)];
}
const Cur_RomaZones& roamZone(const RowSource& s) {
    return s.cp.RomaZoneList[size_t(s.index)];
}

// TextField is handed the same name twice, as in &five, &five. The parameter types it expects pick
// the reading overload for one and this writing overload for the other, so both signatures have to
// stay in step.
Tone5Info& five(ImportCell& c) {
    return c.b().CodeplugSettings.Tone5Data.Tone5Info[size_t(c.index)];
}
tone2inf& two(ImportCell& c) {
    return c.b().CodeplugSettings.Tone2Data.tone2inf[size_t(c.index)];
}
OneKeyData& keys(ImportCell& c) {
    return c.b().CodeplugSettings.OneKeyData;
}
Wander_Channel& roam(ImportCell& c) {
    return c.b().Wander_Channel[size_t(c.index)];
}
Cur_RomaZones& roamZone(ImportCell& c) {
    return c.b().RomaZoneList[size_t(c.index)];
}

// A 2Tone tone: held within 288.0 to 3106.0 Hz.
QString storeToneText(double& tone, const QString& text) {
    // An empty text is an error here. Callers for whom a missing tone is acceptable must catch
    // that case before they call.
    const QString error = StoreNumber(tone, text, EmptyCell::Fails);
    // The clamp runs only after a successful store and reports nothing: 150 becomes 288.0 and 4000
    // becomes 3106.0.
    if (error.isEmpty()) tone = std::clamp(tone, 288.0, 3106.0);
    return error;
}

// The tones column alone decides whether an entry is in use. The standard, length and name columns
// store their values either way, so an entry with a name but no tones still counts as unused.
ListLayout fiveTone() {
    ListLayout l = Layout(
        ListKind::FiveToneEncode,
        {RowNumber(Option(60053)),
         Stored({-1, Option(60079), [](const RowSource& s) { return five(s).Tones.text(); }},
                [](ImportCell& c) {
                    // The count is that of the tones the field holds.
                    Tone5Info& t = five(c);
                    t.Tones.set(c.value);
                    // The limit is needed because the cell may be longer than the field. The count
                    // would otherwise point past the stored tones.
                    t.ToneCount = uint8_t(std::min<qsizetype>(c.value.size(), t.Tones.Size));
                    // An empty cell takes the entry out of use instead of leaving the earlier
                    // state, and the inUse test below reads this flag.
                    t.Valid = c.value.isEmpty() ? 0 : 1;
                    return QString();
                }),
         Stored({-1, Option(60061),
                 [](const RowSource& s) {
                     return GetListValueText(s.texts, ListKind::FiveToneEncode, 2, five(s).ToneSet);
                 }},
                [](ImportCell& c) {
                    five(c).ToneSet = uint8_t(Get5ToneStandardIndex(c.texts, c.value));
                    return QString();
                }),
         Stored({-1, Option(60080), [](const RowSource& s) { return Dec(five(s).ToneLong); }},
                [](ImportCell& c) {
                    // 30 to 100; 70 when not given.
                    const std::optional<double> v = ImportNumber(c.value);
                    // Text that does not read as a number is handled like a missing value: it gets
                    // the default and raises no error.
                    if (!v) {
                        five(c).ToneLong = 70;
                        return QString();
                    }
                    // The value is clamped before it is narrowed to eight bits. A 500 becomes 100,
                    // where a plain conversion would wrap to 244.
                    five(c).ToneLong = uint8_t(RoundHalfEven(std::clamp(*v, 30.0, 100.0)));
                    return QString();
                }),
         TextField(Option(60305), &five, &five, &Tone5Info::ToneShow)});
    l.inUse = [](const Codeplug& cp, int i) {
        return cp.CodeplugSettings.Tone5Data.Tone5Info[size_t(i)].Valid > 0;
    };
    return l;
}

// The first tone carries the in-use state of the entry. The second tone and the name are stored
// without touching Valid, so neither can bring an entry into use.
ListLayout twoTone() {
    ListLayout l =
        Layout(ListKind::TwoToneEncode,
               {RowNumber(Option(60053)),
                Stored({-1, Option(60054),
                        [](const RowSource& s) { return Pattern(two(s).FirstTone, 1); }},
                       [](ImportCell& c) {
                           // An entry without its first tone is not in use; the tone stays.
                           two(c).Valid = 0;
                           // Valid was cleared just before this test, so leaving here or failing
                           // in the store below both end with the entry unused. This exit reports
                           // no error, which lets a file carry lines for empty entries.
                           if (!ImportNumber(c.value)) return QString();
                           const QString error = storeToneText(two(c).FirstTone, c.value);
                           if (error.isEmpty()) two(c).Valid = 1;
                           return error;
                       }),
                Stored({-1, Option(60055),
                        [](const RowSource& s) { return Pattern(two(s).SecondTone, 1); }},
                       [](ImportCell& c) {
                           // A missing second tone is written directly as 0.0. It must not go
                           // through storeToneText, which refuses an empty text and would lift a
                           // zero to 288.0.
                           if (!ImportNumber(c.value)) {
                               two(c).SecondTone = 0.0;
                               return QString();
                           }
                           return storeToneText(two(c).SecondTone, c.value);
                       }),
                TextField(Option(60304), &two, &two, &tone2inf::ToneShow)});
    l.inUse = [](const Codeplug& cp, int i) {
        return cp.CodeplugSettings.Tone2Data.tone2inf[size_t(i)].Valid > 0;
    };
    return l;
}

// Length governs this list: it limits how many stored digits are written out and decides whether
// the entry is in use. Digits stored beyond Length do not appear in the file.
ListLayout dtmfList() {
    // The stored digits, E and F included: the file keeps the radio's form.
    ListLayout l = Layout(
        ListKind::DtmfEncode,
        {RowNumber(Other(20030)),
         Stored({-1, Other(1602),
                 [](const RowSource& s) { return dtmf(s).Code.text().left(dtmf(s).Length); }},
                [](ImportCell& c) {
                    // The length is that of the digits the field holds.
                    DTMFEncInfo& d = c.b().CodeplugSettings.DTMFData.DTMFEncInfo[size_t(c.index)];
                    d.Code.set(c.value);
                    // The cell may hold more digits than the field, so the length is capped at the
                    // field size. An empty cell gives length 0, which also takes the entry out of
                    // use, as there is no separate flag.
                    d.Length = int16_t(std::min<qsizetype>(c.value.size(), d.Code.Size));
                    return QString();
                })});
    l.inUse = [](const Codeplug& cp, int i) {
        return cp.CodeplugSettings.DTMFData.DTMFEncInfo[size_t(i)].Length > 0;
    };
    l.rowEndsWithComma = true;
    return l;
}

// This layout sets no inUse test of its own, unlike the others in this group, so the one that
// Layout supplies stays in force.
ListLayout quickCalls() {
    // The return type is spelled out so that the lambda yields a reference to the record and not a
    // copy. The columns capture the lambda by value because they live on after this function
    // returns.
    const auto call = [](const RowSource& s) -> const QiuckCall& {
        return keys(s.cp).QiuckCall[size_t(s.index)];
    };
    return Layout(
        ListKind::QuickCalls,
        {RowNumber(Other(30310)),
         Stored({-1, Other(30311),
                 [call](const RowSource& s) {
                     return GetListValueText(s.texts, ListKind::QuickCalls, 1, call(s).Kind);
                 }},
                [](ImportCell& c) {
                    // The three captions map to the codes 1 to 3, and a text that matches none of
                    // them gives 0. The captions come from the language texts, so a file is
                    // matched against those in c.texts.
                    keys(c).QiuckCall[size_t(c.index)].Kind = int16_t(
                        CaptionCode(c.texts, c.value, {{30351, 1}, {30352, 2}, {30353, 3}}, 0));
                    return QString();
                }),
         Stored({-1, Other(30312),
                 [call](const RowSource& s) {
                     return GetListValueText(s.texts, ListKind::QuickCalls, 2, call(s).Call_ID);
                 }},
                [](ImportCell& c) {
                    // Any text that is no number (the text for none among them) is none.
                    int16_t& id = keys(c).QiuckCall[size_t(c.index)].Call_ID;
                    return StoreNumberOr(id, c.value, int16_t(0));
                })});
}

ListLayout stateInformation() {
    ListLayout l =
        Layout(ListKind::StateInformation,
               {RowNumber(Other(30320)),
                Stored({-1, Other(30321),
                        [](const RowSource& s) {
                            return keys(s.cp).StatusInformation[size_t(s.index)].Content.text();
                        }},
                       [](ImportCell& c) {
                           StatusInformation& st = keys(c).StatusInformation[size_t(c.index)];
                           st.Content.set(c.value);
                           // The flag follows the text in both directions: a text brings the entry
                           // into use, and an empty cell removes it.
                           st.Valid = c.value.isEmpty() ? 0 : 1;
                           return QString();
                       })});
    l.inUse = [](const Codeplug& cp, int i) {
        return keys(cp).StatusInformation[size_t(i)].Valid > 0;
    };
    return l;
}

ListLayout autoRepeaterOffsets() {
    ListLayout l =
        Layout(ListKind::AutoRepeaterOffsets,
               {RowNumber(Other(11800)),
                Stored({-1, Other(11801),
                        [](const RowSource& s) {
                            return FormatFreUnit(s.cp.AutoRepFreqs[size_t(s.index)]);
                        }},
                       [](ImportCell& c) {
                           // The offset with its unit, kept in MHz.
                           const qsizetype khz = c.value.indexOf(u"KHz");
                           const qsizetype mhz = c.value.indexOf(u"MHz");
                           // A unit is mandatory, so a bare number or an empty cell is refused.
                           // The search is case-sensitive, so "khz" does not count as a unit.
                           if (khz < 0 && mhz < 0) return ProgramText(3057);
                           // Whatever stands before the unit is the number, so "600 KHz" leaves
                           // "600". KHz is taken first if both units occur in the text.
                           const QString number = c.value.left(khz >= 0 ? khz : mhz).trimmed();
                           double v = 0.0;
                           // The number goes into a local first, so a failed cell leaves the
                           // stored offset as it was. A unit with nothing before it fails here
                           // because the number is empty.
                           const QString error = StoreNumber(v, number, EmptyCell::Fails);
                           // Values in KHz are divided by 1000: "600 KHz" is kept as 0.6, while "5
                           // MHz" is kept as 5.
                           if (error.isEmpty())
                               c.b().AutoRepFreqs[size_t(c.index)] = khz >= 0 ? v / 1000.0 : v;
                           return error;
                       })});
    // Offsets have no flag of their own. An entry is in use when its value formats to some text,
    // the same text the column writes out.
    l.inUse = [](const Codeplug& cp, int i) {
        return !FormatFreUnit(cp.AutoRepFreqs[size_t(i)]).isEmpty();
    };
    return l;
}

// The receive frequency is the column that brings a channel into use. Empty cells in the frequency
// columns keep the values already in the record, and no column here clears Valid.
ListLayout roamChannels() {
    ListLayout l = Layout(
        ListKind::RoamChannels,
        {RowNumber(Other(11900)),
         Stored({-1, Other(11901), [](const RowSource& s) { return Pattern(roam(s).RX_Freq, 5); }},
                [](ImportCell& c) {
                    const QString error = StoreNumber(roam(c).RX_Freq, c.value, EmptyCell::Keeps);
                    // An empty cell is kept without being an error, so the absence of an error is
                    // not enough to mark the channel. The second test stops a blank frequency from
                    // bringing it into use.
                    if (error.isEmpty() && !c.value.isEmpty()) roam(c).Valid = 1;
                    return error;
                }),
         Stored(
             {-1, Other(11902), [](const RowSource& s) { return Pattern(roam(s).TX_Freq, 5); }},
             [](ImportCell& c) { return StoreNumber(roam(c).TX_Freq, c.value, EmptyCell::Keeps); }),
         Stored({-1, Other(11903), [](const RowSource& s) { return CCText(s.texts, roam(s).CC); }},
                [](ImportCell& c) {
                    // This caption has to be compared before the number is read, because it is
                    // text and not a number. Its code is 16.
                    if (c.value == c.texts.other(11912)) { // any colour code
                        roam(c).CC = 16;
                        return QString();
                    }
                    return StoreNumber(roam(c).CC, c.value, EmptyCell::Keeps);
                }),
         Stored(
             {-1, Other(11904), [](const RowSource& s) { return SlotText(s.texts, roam(s).Slot); }},
             [](ImportCell& c) {
                 // The current slot is passed as the fallback, so a text that matches none of the
                 // three captions leaves the slot unchanged.
                 roam(c).Slot = uint8_t(CaptionCode(
                     c.texts, c.value, {{11910, 0}, {11911, 1}, {11912, 2}}, roam(c).Slot));
                 return QString();
             }),
         Stored({-1, Other(11905), [](const RowSource& s) { return roam(s).WCName.text(); }},
                StoreUntrimmedText(&roam, &Wander_Channel::WCName))});
    l.inUse = ValidAbove0(&Codeplug::Wander_Channel);
    return l;
}

// A zone can be brought into use by its member list. On import the members are kept as names in a
// separate buffer, whereas on export the stored indexes are turned into channel names.
ListLayout roamZones() {
    ListLayout l =
        Layout(ListKind::RoamZones,
               {RowNumber(Other(10600)),
                TextField(Other(10601), &roamZone, &roamZone, &Cur_RomaZones::Name),
                Stored({-1, Other(10602),
                        [](const RowSource& s) {
                            const Cur_RomaZones& z = roamZone(s);
                            return Members(z.RomaCH_Count, RoamZoneMemberCount, [&](int m) {
                                return GetRoamChannelName(s.cp, z.RomaCH_Index[size_t(m)]);
                            });
                        }},
                       [](ImportCell& c) {
                           Cur_RomaZones& z = roamZone(c);
                           QStringList names;
                           const QString error = SplitMembers(c.value, RoamZoneMemberCount, names);
                           // A member list that cannot be split stops here, before the flag, the
                           // name buffer or the count has been touched.
                           if (!error.isEmpty()) return error;
                           if (!c.value.isEmpty()) z.Valid = 1;
                           // Only the names are noted, under the zone's own index. This step does
                           // not change RomaCH_Index, so the names and the indexes agree only once
                           // the names have been looked up.
                           for (qsizetype m = 0; m < names.size(); ++m)
                               c.buffers.roamMembers[size_t(c.index)].names[size_t(m)] = names[m];
                           // The count covers the names of this cell alone: three names fill
                           // positions 0 to 2 and give 3, and an empty result gives 0.
                           z.RomaCH_Count = int16_t(names.size());
                           return QString();
                       })});
    l.inUse = ValidAbove0(&Codeplug::RomaZoneList);
    l.headerEndsWithComma = true;
    return l;
}

} // namespace

// Each call builds the layouts afresh. Their column functions capture by value or not at all, so
// the returned layouts hold no reference to locals of the builders.
std::vector<ListLayout> SignallingLayouts() {
    std::vector<ListLayout> l;
    l.push_back(fiveTone());
    l.push_back(twoTone());
    l.push_back(dtmfList());
    l.push_back(quickCalls());
    l.push_back(stateInformation());
    l.push_back(autoRepeaterOffsets());
    l.push_back(roamChannels());
    l.push_back(roamZones());
    return l;
}

} // namespace hrx::columns
