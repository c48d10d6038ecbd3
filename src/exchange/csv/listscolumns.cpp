// The columns of the radio-ID, zone, scan-list, unit, contact, message, FM and group lists
// (kinds 1-8) and of the received-contact database (kind 15).

#include "fieldtexts.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

ListColumn rowNumber(int key) {
    return {-1, Other(key), [](const RowSource& s) { return Dec(s.index + 1); }};
}

template <class List>
std::function<bool(const Codeplug&, int)> validAbove0(List Codeplug::*list) {
    return [list](const Codeplug& cp, int i) { return (cp.*list)[size_t(i)].Valid > 0; };
}

// A channel reference followed, under SameName, by its RX and TX frequency columns.
void addChannelRef(std::vector<ListColumn>& cols, Caption caption,
                   std::function<int(const RowSource&)> channel) {
    cols.push_back({-1, caption, [channel](const RowSource& s) {
                        return GetChannelName(s.cp, channel(s));
                    }});
    cols.push_back({-1, Joined(caption, Other(99014)),
                    [channel](const RowSource& s) { return GetChannelRxFreText(s.cp, channel(s)); },
                    SameNameColumn()});
    cols.push_back({-1, Joined(caption, Other(99015)),
                    [channel](const RowSource& s) { return GetChannelTxFreText(s.cp, channel(s)); },
                    SameNameColumn()});
}

// A member list of channels: names, then under SameName RX and TX frequency texts.
template <class Record>
void addChannelMembers(std::vector<ListColumn>& cols, Caption caption,
                       const Record& (*record)(const RowSource&), int capacity) {
    const auto members = [record, capacity](auto text) {
        return [record, capacity, text](const RowSource& s) {
            const Record& r = record(s);
            return Members(r.CH_Count, capacity,
                           [&](int m) { return text(s.cp, r.CH_Index[size_t(m)]); });
        };
    };
    cols.push_back({-1, caption, members([](const Codeplug& cp, int i) {
                        return GetChannelName(cp, i);
                    })});
    cols.push_back({-1, Joined(caption, Other(99014)), members([](const Codeplug& cp, int i) {
                        return GetChannelRxFreText(cp, i);
                    }),
                    SameNameColumn()});
    cols.push_back({-1, Joined(caption, Other(99015)), members([](const Codeplug& cp, int i) {
                        return GetChannelTxFreText(cp, i);
                    }),
                    SameNameColumn()});
}

const zones& zone(const RowSource& s) { return s.cp.zones[size_t(s.index)]; }
const ScanList& scan(const RowSource& s) { return s.cp.ScanList[size_t(s.index)]; }

ListLayout radioIds() {
    ListLayout l = Layout(
        ListKind::RadioIds,
        {rowNumber(10100),
         {-1, Other(10101), [](const RowSource& s) { return Dec(s.cp.SelfCodeData[size_t(s.index)].Code); }},
         {-1, Other(10103),
          [](const RowSource& s) { return s.cp.SelfCodeData[size_t(s.index)].Name.text(); }}});
    l.inUse = validAbove0(&Codeplug::SelfCodeData);
    return l;
}

ListLayout zoneList() {
    std::vector<ListColumn> cols = {
        rowNumber(10200),
        {-1, Other(20211), [](const RowSource& s) { return zone(s).ZoneName.text(); }}};
    addChannelMembers(cols, Other(20202), &zone, ZoneMemberCount);
    addChannelRef(cols, Other(20221), [](const RowSource& s) { return int(zone(s).CurWorkCH); });
    addChannelRef(cols, Other(20222),
                  [](const RowSource& s) { return int(zone(s).CurWorkCH_Sub); });
    cols.push_back({-1, Fixed(u"Zone Hide "_s), [](const RowSource& s) { return Dec(zone(s).hide); }});
    ListLayout l = Layout(ListKind::Zones, std::move(cols));
    l.inUse = validAbove0(&Codeplug::zones);
    return l;
}

ListLayout scanLists() {
    const auto coded = [](int key, int code, uint8_t ScanList::*field) {
        return ListColumn{-1, Other(key), [code, field](const RowSource& s) {
                              return GetListValueText(s.texts, ListKind::ScanLists, code,
                                                      scan(s).*field);
                          }};
    };
    const auto tenths = [](int key, uint8_t ScanList::*field) {
        return ListColumn{-1, Other(key),
                          [field](const RowSource& s) { return Pattern(scan(s).*field * 0.1, 1); }};
    };
    // A priority channel: its text, then under SameName the frequencies of channel v - 2.
    const auto priority = [](std::vector<ListColumn>& cols, int key, int16_t ScanList::*field) {
        cols.push_back({-1, Other(key), [field](const RowSource& s) {
                            return ScanPriorityText(s.texts, s.cp, scan(s).*field);
                        }});
        cols.push_back({-1, Joined(Other(key), Other(99014)),
                        [field](const RowSource& s) {
                            return GetChannelRxFreText(s.cp, scan(s).*field - 2);
                        },
                        SameNameColumn()});
        cols.push_back({-1, Joined(Other(key), Other(99015)),
                        [field](const RowSource& s) {
                            return GetChannelTxFreText(s.cp, scan(s).*field - 2);
                        },
                        SameNameColumn()});
    };
    std::vector<ListColumn> cols = {
        rowNumber(10300),
        {-1, Other(20301), [](const RowSource& s) { return scan(s).Name.text(); }}};
    addChannelMembers(cols, Other(20303), &scan, ScanMemberCount);
    cols.push_back(coded(2402, 3, &ScanList::Scn_Mode));
    cols.push_back(coded(2403, 4, &ScanList::Scn_PriorityCh));
    priority(cols, 2404, &ScanList::Scn_PriorityCH1);
    priority(cols, 2405, &ScanList::Scn_PriorityCH2);
    cols.push_back(coded(2406, 7, &ScanList::Scn_RevertCh));
    cols.push_back(tenths(2407, &ScanList::Scn_LookBackTimeA));
    cols.push_back(tenths(2408, &ScanList::Scn_LookBackTimeB));
    cols.push_back(tenths(2409, &ScanList::Scn_DropoutDelay));
    cols.push_back(tenths(2410, &ScanList::Scn_DwellTime));
    ListLayout l = Layout(ListKind::ScanLists, std::move(cols));
    l.inUse = validAbove0(&Codeplug::ScanList);
    return l;
}

ListLayout units() {
    const auto unit = [](const RowSource& s) -> const CommunicationUnit& {
        return s.cp.CommunicationUnit[size_t(s.index)];
    };
    ListLayout l = Layout(
        ListKind::CommunicationUnits,
        {rowNumber(10400),
         {-1, Other(10401), [unit](const RowSource& s) { return unit(s).CallID.text(); }},
         {-1, Other(10402), [unit](const RowSource& s) { return unit(s).CBName.text(); }}});
    l.inUse = validAbove0(&Codeplug::CommunicationUnit);
    return l;
}

// Kinds 5 and 15: the same columns; the switches decide the optional ones of kind 5 only.
ListLayout contacts(ListKind kind) {
    const bool rx = kind == ListKind::RxContacts;
    const auto contact = [rx](const RowSource& s) -> const Contacts& {
        return rx ? s.cp.RxContacts[size_t(s.index)] : s.cp.Contacts[size_t(s.index)];
    };
    const auto text = [contact](const char16_t* caption, FixedText<16> Contacts::*field,
                                std::function<bool()> present) {
        return ListColumn{-1, Fixed(QString::fromUtf16(caption)),
                          [contact, field](const RowSource& s) { return (contact(s).*field).text(); },
                          std::move(present)};
    };
    const auto optional = [rx](int flag) { return rx ? std::function<bool()>() : SwitchColumn(flag); };
    ListLayout l = Layout(
        kind,
        {rowNumber(10500),
         {-1, Fixed(u"Radio ID"_s), [contact](const RowSource& s) { return Dec(contact(s).Code); }},
         {-1, Fixed(u"Callsign"_s),
          [contact](const RowSource& s) { return contact(s).CallSign.text(); }, optional(1)},
         text(u"Name", &Contacts::Name, {}),
         {-1, Fixed(u"City"_s), [contact](const RowSource& s) { return contact(s).City.text(); },
          optional(0)},
         text(u"State", &Contacts::Prov, optional(2)),
         text(u"Country", &Contacts::Country, optional(3)),
         text(u"Remarks", &Contacts::Remarks, optional(4)),
         {-1, Other(10505),
          [contact, kind](const RowSource& s) {
              return GetListValueText(s.texts, kind, 8, contact(s).Call_Type);
          }},
         {-1, Other(10502), [contact, kind](const RowSource& s) {
              return GetListValueText(s.texts, kind, 9, contact(s).Ring, contact(s).MyFriend);
          }}});
    if (rx)
        l.inUse = validAbove0(&Codeplug::RxContacts);
    else
        l.inUse = validAbove0(&Codeplug::Contacts);
    return l;
}

ListLayout messages() {
    ListLayout l = Layout(ListKind::ShortMessages,
                          {rowNumber(11200),
                           {-1, Other(11204), [](const RowSource& s) {
                                return s.cp.SMSData[size_t(s.index)].Context.text();
                            }}});
    l.inUse = validAbove0(&Codeplug::SMSData);
    return l;
}

ListLayout fmChannels() {
    const auto fm = [](const RowSource& s) -> const Fmdata& { return s.cp.Fmdata[size_t(s.index)]; };
    ListLayout l = Layout(
        ListKind::FmChannels,
        {rowNumber(11300),
         {-1, Other(11301), [fm](const RowSource& s) { return Pattern(fm(s).RxFre, 3); }},
         {-1, Other(11302),
          [fm](const RowSource& s) {
              return GetListValueText(s.texts, ListKind::FmChannels, 2, fm(s).Scan);
          }},
         {-1, Fixed(u"Name"_s), [fm](const RowSource& s) { return fm(s).Name.text(); }}});
    l.inUse = validAbove0(&Codeplug::Fmdata);
    return l;
}

ListLayout groupLists() {
    const auto members = [](auto text) {
        return [text](const RowSource& s) {
            const GCall_List& g = s.cp.GCall_List[size_t(s.index)];
            return Members(g.G_Count, GroupMemberCount,
                           [&](int m) { return text(s.cp, int(g.G_Call[size_t(m)])); });
        };
    };
    ListLayout l = Layout(
        ListKind::GroupLists,
        {rowNumber(11500),
         {-1, Other(11501),
          [](const RowSource& s) { return s.cp.GCall_List[size_t(s.index)].G_Name.text(); }},
         {-1, Other(11503),
          members([](const Codeplug& cp, int i) { return GetContactName(cp, i); })},
         {-1, Joined(Other(11503), Other(20510)),
          members([](const Codeplug& cp, int i) { return Dec(GetContactId(cp, i)); }),
          SameNameColumn()}});
    l.inUse = validAbove0(&Codeplug::GCall_List);
    return l;
}

} // namespace

std::vector<ListLayout> ListsLayouts() {
    std::vector<ListLayout> l;
    l.push_back(radioIds());
    l.push_back(zoneList());
    l.push_back(scanLists());
    l.push_back(units());
    l.push_back(contacts(ListKind::Contacts));
    l.push_back(messages());
    l.push_back(fmChannels());
    l.push_back(groupLists());
    l.push_back(contacts(ListKind::RxContacts));
    return l;
}

} // namespace hrx::columns
