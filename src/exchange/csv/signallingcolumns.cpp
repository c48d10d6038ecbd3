// The columns of the 5Tone, 2Tone and DTMF encode lists, the analog quick calls, the state
// information, the auto-repeater offsets and the roaming lists (kinds 9-13, 16-18).

#include "fieldtexts.h"
#include "listcolumns.h"

#include "shell/cellformat.h"
#include "core/lists/lookups.h"

namespace hrx::columns {

namespace {

ListColumn rowNumber(Caption caption) {
    return {-1, std::move(caption), [](const RowSource& s) { return Dec(s.index + 1); }};
}

const Tone5Info& five(const RowSource& s) {
    return s.cp.CodeplugSettings.Tone5Data.Tone5Info[size_t(s.index)];
}
const tone2inf& two(const RowSource& s) {
    return s.cp.CodeplugSettings.Tone2Data.tone2inf[size_t(s.index)];
}
const DTMFEncInfo& dtmf(const RowSource& s) {
    return s.cp.CodeplugSettings.DTMFData.DTMFEncInfo[size_t(s.index)];
}
const OneKeyData& keys(const Codeplug& cp) { return cp.CodeplugSettings.OneKeyData; }
const Wander_Channel& roam(const RowSource& s) { return s.cp.Wander_Channel[size_t(s.index)]; }
const Cur_RomaZones& roamZone(const RowSource& s) { return s.cp.RomaZoneList[size_t(s.index)]; }

ListLayout fiveTone() {
    ListLayout l = Layout(
        ListKind::FiveToneEncode,
        {rowNumber(Option(60053)),
         {-1, Option(60079), [](const RowSource& s) { return five(s).Tones.text(); }},
         {-1, Option(60061),
          [](const RowSource& s) {
              return GetListValueText(s.texts, ListKind::FiveToneEncode, 2, five(s).ToneSet);
          }},
         {-1, Option(60080), [](const RowSource& s) { return Dec(five(s).ToneLong); }},
         {-1, Option(60305), [](const RowSource& s) { return five(s).ToneShow.text(); }}});
    l.inUse = [](const Codeplug& cp, int i) {
        return cp.CodeplugSettings.Tone5Data.Tone5Info[size_t(i)].Valid > 0;
    };
    return l;
}

ListLayout twoTone() {
    ListLayout l = Layout(
        ListKind::TwoToneEncode,
        {rowNumber(Option(60053)),
         {-1, Option(60054), [](const RowSource& s) { return Pattern(two(s).FirstTone, 1); }},
         {-1, Option(60055), [](const RowSource& s) { return Pattern(two(s).SecondTone, 1); }},
         {-1, Option(60304), [](const RowSource& s) { return two(s).ToneShow.text(); }}});
    l.inUse = [](const Codeplug& cp, int i) {
        return cp.CodeplugSettings.Tone2Data.tone2inf[size_t(i)].Valid > 0;
    };
    return l;
}

ListLayout dtmfList() {
    // The stored digits, E and F included: the file keeps the radio's form.
    ListLayout l = Layout(ListKind::DtmfEncode,
                          {rowNumber(Other(20030)),
                           {-1, Other(1602), [](const RowSource& s) {
                                return dtmf(s).Code.text().left(dtmf(s).Length);
                            }}});
    l.inUse = [](const Codeplug& cp, int i) {
        return cp.CodeplugSettings.DTMFData.DTMFEncInfo[size_t(i)].Length > 0;
    };
    l.rowEndsWithComma = true;
    return l;
}

ListLayout quickCalls() {
    const auto call = [](const RowSource& s) -> const QiuckCall& {
        return keys(s.cp).QiuckCall[size_t(s.index)];
    };
    return Layout(ListKind::QuickCalls,
                  {rowNumber(Other(30310)),
                   {-1, Other(30311),
                    [call](const RowSource& s) {
                        return GetListValueText(s.texts, ListKind::QuickCalls, 1, call(s).Kind);
                    }},
                   {-1, Other(30312), [call](const RowSource& s) {
                        return GetListValueText(s.texts, ListKind::QuickCalls, 2, call(s).Call_ID);
                    }}});
}

ListLayout stateInformation() {
    ListLayout l = Layout(ListKind::StateInformation,
                          {rowNumber(Other(30320)),
                           {-1, Other(30321), [](const RowSource& s) {
                                return keys(s.cp).StatusInformation[size_t(s.index)].Content.text();
                            }}});
    l.inUse = [](const Codeplug& cp, int i) {
        return keys(cp).StatusInformation[size_t(i)].Valid > 0;
    };
    return l;
}

ListLayout autoRepeaterOffsets() {
    ListLayout l = Layout(ListKind::AutoRepeaterOffsets,
                          {rowNumber(Other(11800)),
                           {-1, Other(11801), [](const RowSource& s) {
                                return FormatFreUnit(s.cp.AutoRepFreqs[size_t(s.index)]);
                            }}});
    l.inUse = [](const Codeplug& cp, int i) {
        return !FormatFreUnit(cp.AutoRepFreqs[size_t(i)]).isEmpty();
    };
    return l;
}

ListLayout roamChannels() {
    ListLayout l = Layout(
        ListKind::RoamChannels,
        {rowNumber(Other(11900)),
         {-1, Other(11901), [](const RowSource& s) { return Pattern(roam(s).RX_Freq, 5); }},
         {-1, Other(11902), [](const RowSource& s) { return Pattern(roam(s).TX_Freq, 5); }},
         {-1, Other(11903), [](const RowSource& s) { return CCText(s.texts, roam(s).CC); }},
         {-1, Other(11904), [](const RowSource& s) { return SlotText(s.texts, roam(s).Slot); }},
         {-1, Other(11905), [](const RowSource& s) { return roam(s).WCName.text(); }}});
    l.inUse = [](const Codeplug& cp, int i) { return cp.Wander_Channel[size_t(i)].Valid > 0; };
    return l;
}

ListLayout roamZones() {
    ListLayout l = Layout(
        ListKind::RoamZones,
        {rowNumber(Other(10600)),
         {-1, Other(10601), [](const RowSource& s) { return roamZone(s).Name.text(); }},
         {-1, Other(10602), [](const RowSource& s) {
              const Cur_RomaZones& z = roamZone(s);
              return Members(z.RomaCH_Count, RoamZoneMemberCount, [&](int m) {
                  return GetRoamChannelName(s.cp, z.RomaCH_Index[size_t(m)]);
              });
          }}});
    l.inUse = [](const Codeplug& cp, int i) { return cp.RomaZoneList[size_t(i)].Valid > 0; };
    l.headerEndsWithComma = true;
    return l;
}

} // namespace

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
