// The columns of the radio-ID, zone, scan-list, unit, contact, message, FM and group lists
// (kinds 1-8) and of the received-contact database (kind 15).

#include "fieldcolumns.h"
#include "fieldtexts.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"
#include "core/records/programstate.h"

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

// Where the import keeps a channel reference of a record.
using KeptRef = KeptChannel& (*)(ImportCell&);
using KeptSlots = KeptChannel* (*)(ImportCell&);

// A frequency of a kept reference, when the cell gives one.
QString storeKeptFrequency(double& kept, const QString& text) {
    return StoreNumber(kept, text, EmptyCell::Keeps);
}

// A channel reference followed, under SameName, by its RX and TX frequency columns.
void addChannelRef(std::vector<ListColumn>& cols, Caption caption,
                   std::function<int(const RowSource&)> channel, KeptRef kept) {
    // Appends exactly three columns in a fixed order: name, RX frequency, TX frequency. The
    // priority columns of the scan lists count back from the end of `cols` and rely on this. The
    // `channel` function serves the export, `kept` the import.
    cols.push_back(Stored(
        {-1, caption, [channel](const RowSource& s) { return GetChannelName(s.cp, channel(s)); }},
        [kept](ImportCell& c) {
            // Only the text is kept. The record's own channel number is not written here, because
            // a name alone is not yet an index into the channel list.
            kept(c).name = c.value;
            return QString();
        }));
    cols.push_back(
        Stored({-1, Joined(caption, Other(99014)),
                [channel](const RowSource& s) { return GetChannelRxFreText(s.cp, channel(s)); },
                SameNameColumn()},
               [kept](ImportCell& c) { return storeKeptFrequency(kept(c).rx, c.value); }));
    cols.push_back(
        Stored({-1, Joined(caption, Other(99015)),
                [channel](const RowSource& s) { return GetChannelTxFreText(s.cp, channel(s)); },
                SameNameColumn()},
               [kept](ImportCell& c) { return storeKeptFrequency(kept(c).tx, c.value); }));
}

// A member list of channels: names, then under SameName RX and TX frequency texts. The
// import keeps the names and frequencies in `kept` and the count in `count`.
template <class Record>
void addChannelMembers(std::vector<ListColumn>& cols, Caption caption,
                       const Record& (*record)(const RowSource&), int capacity, KeptSlots kept,
                       int16_t& (*count)(ImportCell&)) {
    // Builds the export function for any of the three columns: `text` turns one channel index into
    // a name or a frequency, and the walk over the record's members is the same for all, so the
    // three cells list the members in the same order.
    const auto members = [record, capacity](auto text) {
        return [record, capacity, text](const RowSource& s) {
            const Record& r = record(s);
            return Members(r.CH_Count, capacity,
                           [&](int m) { return text(s.cp, r.CH_Index[size_t(m)]); });
        };
    };
    // The member pointer selects rx or tx, so one function serves both columns. Value m goes to
    // slot m, which pairs it with name m of the names column. Values split before an error are
    // stored, and the error is still returned.
    const auto frequencies = [kept, capacity](double KeptChannel::*f) {
        return [kept, capacity, f](ImportCell& c) {
            QList<double> values;
            const QString error = SplitNumbers(c.value, capacity, values);
            for (qsizetype m = 0; m < values.size(); ++m)
                kept(c)[m].*f = values[m];
            return error;
        };
    };
    // The names column alone sets the member count; the frequency columns only fill in slots. A
    // cell that splits into three names fills slots 0-2 and sets the count to 3. Slots from the
    // new count on are not cleared here. The loop has no bound of its own and relies on
    // SplitMembers being given the capacity.
    cols.push_back(Stored(
        {-1, caption, members([](const Codeplug& cp, int i) { return GetChannelName(cp, i); })},
        [kept, capacity, count](ImportCell& c) {
            QStringList names;
            const QString error = SplitMembers(c.value, capacity, names);
            for (qsizetype m = 0; m < names.size(); ++m)
                kept(c)[m].name = names[m];
            count(c) = int16_t(names.size());
            return error;
        }));
    cols.push_back(
        Stored({-1, Joined(caption, Other(99014)),
                members([](const Codeplug& cp, int i) { return GetChannelRxFreText(cp, i); }),
                SameNameColumn()},
               frequencies(&KeptChannel::rx)));
    cols.push_back(
        Stored({-1, Joined(caption, Other(99015)),
                members([](const Codeplug& cp, int i) { return GetChannelTxFreText(cp, i); }),
                SameNameColumn()},
               frequencies(&KeptChannel::tx)));
}

SelfCodeData& radioId(ImportCell& c) {
    return c.b().SelfCodeData[size_t(c.index)];
}
// `zone` and `scan` each exist twice: a const one that reads the codeplug for the export, and one
// that gives the import's buffer record. Where `&zone` or `&scan` is passed on, the expected
// pointer type picks the overload, so both have to stay plain functions with these signatures.
const zones& zone(const RowSource& s) {
    return s.cp.zones[size_t(s.index)];
}
const ScanList& scan(const RowSource& s) {
    return s.cp.ScanList[size_t(s.index)];
}
zones& zone(ImportCell& c) {
    return c.b().zones[size_t(c.index)];
}
ScanList& scan(ImportCell& c) {
    return c.b().ScanList[size_t(c.index)];
}
// The kept members lie beside the records under the same row index: row 5 of the zones has its
// names and frequencies in zoneMembers[5]. The scan lists work the same way.
KeptZone& keptZone(ImportCell& c) {
    return c.buffers.zoneMembers[size_t(c.index)];
}
KeptScanList& keptScan(ImportCell& c) {
    return c.buffers.scanMembers[size_t(c.index)];
}

ListLayout radioIds() {
    ListLayout l = Layout(
        ListKind::RadioIds,
        {RowNumber(Other(10100)),
         Stored({-1, Other(10101),
                 [](const RowSource& s) { return Dec(s.cp.SelfCodeData[size_t(s.index)].Code); }},
                [](ImportCell& c) {
                    // A radio ID without its number is not in use.
                    SelfCodeData& r = c.b().SelfCodeData[size_t(c.index)];
                    // The number is stored first, and the row is marked by the outcome.
                    // ImportNumber gives an optional, so the next line asks whether the cell holds
                    // a number, not whether that number differs from 0. A refused or missing
                    // number leaves the row marked as not in use.
                    const QString error = StoreNumberOr(r.Code, c.value, 0);
                    r.Valid = error.isEmpty() && ImportNumber(c.value) ? 1 : 0;
                    return error;
                }),
         Stored({-1, Other(10103),
                 [](const RowSource& s) { return s.cp.SelfCodeData[size_t(s.index)].Name.text(); }},
                StoreText(&radioId, &SelfCodeData::Name))});
    l.inUse = ValidAbove0(&Codeplug::SelfCodeData);
    return l;
}

// With SameName the table has 12 columns: row number, name, three for the members, three for each
// of the two work channels, and the hide flag. Without it the six frequency columns drop out and 6
// remain.
ListLayout zoneList() {
    std::vector<ListColumn> cols = {
        RowNumber(Other(10200)),
        Stored({-1, Other(20211), [](const RowSource& s) { return zone(s).ZoneName.text(); }},
               StoreNameMarksUse<zones, 16>(&zone, &zones::ZoneName))};
    // The count goes straight into the zone record of the buffers, while names and frequencies
    // wait in the kept zone. The two have to be read together when the members are resolved.
    addChannelMembers<zones>(
        cols, Other(20202), &zone, ZoneMemberCount,
        [](ImportCell& c) { return keptZone(c).members.data(); },
        [](ImportCell& c) -> int16_t& { return zone(c).CH_Count; });
    addChannelRef(
        cols, Other(20221), [](const RowSource& s) { return int(zone(s).CurWorkCH); },
        [](ImportCell& c) -> KeptChannel& { return keptZone(c).workA; });
    addChannelRef(
        cols, Other(20222), [](const RowSource& s) { return int(zone(s).CurWorkCH_Sub); },
        [](ImportCell& c) -> KeptChannel& { return keptZone(c).workB; });
    // The trailing space is part of the caption. The flag is written and read as a plain number,
    // not as a language text.
    cols.push_back(
        Stored({-1, Fixed(u"Zone Hide "_s), [](const RowSource& s) { return Dec(zone(s).hide); }},
               [](ImportCell& c) { return StoreNumber(zone(c).hide, c.value, EmptyCell::Keeps); }));
    ListLayout l = Layout(ListKind::Zones, std::move(cols));
    l.inUse = ValidAbove0(&Codeplug::zones);
    return l;
}

ListLayout scanLists() {
    // The import reads a coded field back by comparing the text with each value's text.
    const auto coded = [](int key, int code, uint8_t ScanList::*field, int values) {
        // The export writes the language text of the value; the import has to find the value again
        // from that text. `code` tells GetListValueText which column is meant, and `values` is the
        // number of values the field can take, 0 included.
        return Stored(
            {-1, Other(key),
             [code, field](const RowSource& s) {
                 return GetListValueText(s.texts, ListKind::ScanLists, code, scan(s).*field);
             }},
            [code, field, values](ImportCell& c) {
                // Text that matches nothing ends as 0 without an error, so 0 is not compared at
                // all. With `values` 4 the loop tries 1, 2 and 3. It does not stop at a match: if
                // two values had the same text, the higher one would be stored.
                scan(c).*field = 0;
                for (int v = 1; v < values; ++v)
                    if (GetListValueText(c.texts, ListKind::ScanLists, code, v) == c.value)
                        scan(c).*field = uint8_t(v);
                return QString();
            });
    };
    // The field holds tenths in one byte, so a stored 35 is shown as 3.5. The import multiplies by
    // ten again and accepts 0 to 255, which makes 25.5 the largest value; 25.6 would become 256
    // and is refused.
    const auto tenths = [](int key, uint8_t ScanList::*field) {
        return Stored({-1, Other(key),
                       [field](const RowSource& s) { return Pattern(scan(s).*field * 0.1, 1); }},
                      [field](ImportCell& c) {
                          // An empty cell is not an error: the field keeps what the buffer already
                          // holds.
                          if (c.value.isEmpty()) return QString();
                          const std::optional<double> v = ImportNumber(c.value);
                          if (!v) return NotANumber(c.value);
                          int64_t t = 0;
                          // Formatting the product with 15 significant digits drops the rounding
                          // noise of the binary fraction before the text is parsed as a whole
                          // number: 3.5 becomes "35".
                          const QString error =
                              ParseWhole(QString::number(*v * 10.0, 'g', 15), 0, 255, t);
                          // ParseWhole's own message would speak of the multiplied value, so it is
                          // replaced by one with the text of the cell.
                          if (!error.isEmpty()) return OutOfRange(c.value);
                          scan(c).*field = uint8_t(t);
                          return QString();
                      });
    };
    // A priority channel: its text, then under SameName the frequencies of channel v - 2.
    const auto priority = [](std::vector<ListColumn>& cols, int key, int16_t ScanList::*field,
                             KeptRef kept) {
        // The stored value is two above the channel index: 2 is channel 0 and 7 is channel 5. The
        // values 0 and 1 give -2 and -1, which are no channel index.
        addChannelRef(
            cols, Other(key), [field](const RowSource& s) { return int(scan(s).*field - 2); },
            kept);
        // Replaces the export function of the name column, the first of the three just appended,
        // because the values below 2 need a text of their own and not a channel name.
        // ScanPriorityText gets the stored value without the subtraction. The import side stays as
        // it was: the text is kept as a name.
        cols[cols.size() - 3].value = [field](const RowSource& s) {
            return ScanPriorityText(s.texts, s.cp, scan(s).*field);
        };
    };
    std::vector<ListColumn> cols = {
        RowNumber(Other(10300)),
        Stored({-1, Other(20301), [](const RowSource& s) { return scan(s).Name.text(); }},
               StoreNameMarksUse<ScanList, 16>(&scan, &ScanList::Name))};
    addChannelMembers<ScanList>(
        cols, Other(20303), &scan, ScanMemberCount,
        [](ImportCell& c) { return keptScan(c).members.data(); },
        [](ImportCell& c) -> int16_t& { return scan(c).CH_Count; });
    // The codes 3, 4 and 7 are constants that equal the columns' places without the SameName
    // columns: name 1, members 2, mode 3, priority 4, the two priority channels 5 and 6, revert 7.
    // They do not shift when SameName adds columns.
    cols.push_back(coded(2402, 3, &ScanList::Scn_Mode, 2));
    cols.push_back(coded(2403, 4, &ScanList::Scn_PriorityCh, 4));
    priority(cols, 2404, &ScanList::Scn_PriorityCH1,
             [](ImportCell& c) -> KeptChannel& { return keptScan(c).priority[0]; });
    priority(cols, 2405, &ScanList::Scn_PriorityCH2,
             [](ImportCell& c) -> KeptChannel& { return keptScan(c).priority[1]; });
    cols.push_back(coded(2406, 7, &ScanList::Scn_RevertCh, 8));
    cols.push_back(tenths(2407, &ScanList::Scn_LookBackTimeA));
    cols.push_back(tenths(2408, &ScanList::Scn_LookBackTimeB));
    cols.push_back(tenths(2409, &ScanList::Scn_DropoutDelay));
    cols.push_back(tenths(2410, &ScanList::Scn_DwellTime));
    ListLayout l = Layout(ListKind::ScanLists, std::move(cols));
    l.inUse = ValidAbove0(&Codeplug::ScanList);
    return l;
}

ListLayout units() {
    const auto unit = [](const RowSource& s) -> const CommunicationUnit& {
        return s.cp.CommunicationUnit[size_t(s.index)];
    };
    ListLayout l = Layout(
        ListKind::CommunicationUnits,
        {RowNumber(Other(10400)),
         Stored({-1, Other(10401), [unit](const RowSource& s) { return unit(s).CallID.text(); }},
                [](ImportCell& c) {
                    CommunicationUnit& u = c.b().CommunicationUnit[size_t(c.index)];
                    // The call number's length, as long as the field holds it.
                    u.Num = int16_t(std::min<qsizetype>(c.value.size(), 14));
                    // The call number alone decides whether the unit is in use. A row with only a
                    // name still has the name stored, but stays marked as unused.
                    u.Valid = c.value.isEmpty() ? 0 : 1;
                    SetTextWithNul(u.CallID, c.value);
                    return QString();
                }),
         Stored({-1, Other(10402), [unit](const RowSource& s) { return unit(s).CBName.text(); }},
                [](ImportCell& c) {
                    SetTextWithNul(c.b().CommunicationUnit[size_t(c.index)].CBName, c.value);
                    return QString();
                })});
    l.inUse = ValidAbove0(&Codeplug::CommunicationUnit);
    return l;
}

// Kinds 5 and 15: the same columns; the switches decide the optional ones of kind 5 only.
ListLayout contacts(ListKind kind) {
    const bool rx = kind == ListKind::RxContacts;
    const auto contact = [rx](const RowSource& s) -> const Contacts& {
        return rx ? s.cp.RxContacts[size_t(s.index)] : s.cp.Contacts[size_t(s.index)];
    };
    // Picks the import buffer by the same flag as `contact` picks the export list, so a column
    // defined once below reads and writes the list of its own kind.
    const auto record = [rx](ImportCell& c) -> Contacts& {
        return rx ? c.b().RxContacts[size_t(c.index)] : c.b().Contacts[size_t(c.index)];
    };
    const auto storeText = [record](auto Contacts::*field) {
        return [record, field](ImportCell& c) {
            SetTextWithNul(record(c).*field, c.value);
            return QString();
        };
    };
    // Shortens the columns whose field is a FixedText<16>. Callsign and City are written out below
    // and share only `storeText`, which leaves the field's type open.
    const auto text = [contact, storeText](const char16_t* caption, FixedText<16> Contacts::*field,
                                           std::function<bool(const CsvSettings&)> present) {
        return Stored({-1, Fixed(QString::fromUtf16(caption)),
                       [contact, field](const RowSource& s) { return (contact(s).*field).text(); },
                       std::move(present)},
                      storeText(field));
    };
    // For the received contacts the function is empty, so no switch is attached to the column. The
    // switch numbers do not follow the column order: City has 0 and Callsign, which stands before
    // it, has 1.
    const auto optional = [rx](int flag) {
        return rx ? std::function<bool(const CsvSettings&)>() : SwitchColumn(flag);
    };
    ListLayout l = Layout(
        kind,
        {RowNumber(Other(10500)),
         Stored({-1, Fixed(u"Radio ID"_s),
                 [contact](const RowSource& s) { return Dec(contact(s).Code); }},
                [record](ImportCell& c) {
                    // As for the radio IDs, a row without a readable number is marked as not in
                    // use, even when its other cells hold text.
                    Contacts& r = record(c);
                    const QString error = StoreNumberOr(r.Code, c.value, 0);
                    r.Valid = error.isEmpty() && ImportNumber(c.value) ? 1 : 0;
                    return error;
                }),
         Stored({-1, Fixed(u"Callsign"_s),
                 [contact](const RowSource& s) { return contact(s).CallSign.text(); }, optional(1)},
                storeText(&Contacts::CallSign)),
         text(u"Name", &Contacts::Name, {}),
         Stored({-1, Fixed(u"City"_s),
                 [contact](const RowSource& s) { return contact(s).City.text(); }, optional(0)},
                storeText(&Contacts::City)),
         text(u"State", &Contacts::Prov, optional(2)),
         text(u"Country", &Contacts::Country, optional(3)),
         text(u"Remarks", &Contacts::Remarks, optional(4)),
         Stored({-1, Other(10505),
                 [contact, kind](const RowSource& s) {
                     return GetListValueText(s.texts, kind, 8, contact(s).Call_Type);
                 }},
                [record](ImportCell& c) {
                    record(c).Call_Type =
                        int16_t(CaptionValue(c.texts, c.value, CallTypeCaptions, 0));
                    return QString();
                }),
         Stored({-1, Other(10502),
                 [contact, kind](const RowSource& s) {
                     // The text depends on the ring value and on the friend mark together, so one
                     // ring value can be written in two ways. The import below sets only Ring and
                     // leaves MyFriend alone.
                     return GetListValueText(s.texts, kind, 9, contact(s).Ring,
                                             contact(s).MyFriend);
                 }},
                [record](ImportCell& c) {
                    // Both texts of the online tip read back as it, friend or not.
                    int ring = CaptionValue(c.texts, c.value, RingCaptions, 0);
                    // The fixed English text gives 2 whatever the language. The friend text counts
                    // only while the caption lookup has left 0, so it cannot override another ring
                    // value that was found.
                    if (c.value == u"Online Tips"_s ||
                        (ring == 0 && c.value == c.texts.other(FriendAlertKey)))
                        ring = 2;
                    record(c).Ring = int16_t(ring);
                    return QString();
                })});
    if (rx)
        l.inUse = ValidAbove0(&Codeplug::RxContacts);
    else
        l.inUse = ValidAbove0(&Codeplug::Contacts);
    return l;
}

ListLayout messages() {
    ListLayout l = Layout(
        ListKind::ShortMessages,
        {RowNumber(Other(11200)),
         Stored({-1, Other(11204),
                 [](const RowSource& s) { return s.cp.SMSData[size_t(s.index)].Context.text(); }},
                [](ImportCell& c) {
                    // The message is stored even when it is empty, which clears the old text in
                    // the buffer, and the mark follows the new text.
                    SMSData& m = c.b().SMSData[size_t(c.index)];
                    SetTextWithNul(m.Context, c.value);
                    m.Valid = c.value.isEmpty() ? 0 : 1;
                    return QString();
                })});
    l.inUse = ValidAbove0(&Codeplug::SMSData);
    return l;
}

ListLayout fmChannels() {
    const auto fm = [](const RowSource& s) -> const Fmdata& {
        return s.cp.Fmdata[size_t(s.index)];
    };
    const auto fmb = [](ImportCell& c) -> Fmdata& { return c.b().Fmdata[size_t(c.index)]; };
    ListLayout l = Layout(
        ListKind::FmChannels,
        {RowNumber(Other(11300)),
         Stored({-1, Other(11301), [fm](const RowSource& s) { return Pattern(fm(s).RxFre, 3); }},
                [fmb](ImportCell& c) {
                    // A channel without its frequency is not in use; its frequency stays.
                    fmb(c).Valid = 0;
                    // Text that is no number ends here without an error: the row is only marked as
                    // unused, and the import goes on.
                    if (!ImportNumber(c.value)) return QString();
                    const QString error = StoreNumber(fmb(c).RxFre, c.value, EmptyCell::Fails);
                    // The mark was cleared above and comes back only after the frequency was
                    // stored, so a refused number leaves the channel unused.
                    if (error.isEmpty()) fmb(c).Valid = 1;
                    return error;
                }),
         Stored({-1, Other(11302),
                 [fm](const RowSource& s) {
                     return GetListValueText(s.texts, ListKind::FmChannels, 2, fm(s).Scan);
                 }},
                [fmb](ImportCell& c) {
                    fmb(c).Scan = int16_t(CaptionValue(c.texts, c.value, FmScanCaptions, 1));
                    return QString();
                }),
         Stored({-1, Fixed(u"Name"_s), [fm](const RowSource& s) { return fm(s).Name.text(); }},
                [fmb](ImportCell& c) {
                    fmb(c).Name.set(c.value);
                    return QString();
                })});
    l.inUse = ValidAbove0(&Codeplug::Fmdata);
    return l;
}

} // namespace

// Kinds 8 and 25: members arrive as names (and, under SameName, IDs) and are kept until the
// lists are in place.
namespace {
// Both operands are lists of one type, so the conditional gives the buffer's own list and not a
// copy, and writing through the returned reference changes the buffer.
GCall_List& groupList(ImportCell& c, bool nxdn) {
    return (nxdn ? c.b().NxdnGCall_List : c.b().GCall_List)[size_t(c.index)];
}
KeptGroupList& keptGroup(ImportCell& c, bool nxdn) {
    return (nxdn ? c.buffers.nxdnGroupMembers : c.buffers.groupMembers)[size_t(c.index)];
}
} // namespace

// One layout for both systems: `nxdn` selects the list, the label and ID lookups and the store
// functions, and these have to agree. A name looked up in the contacts of the other system would
// name the wrong contact.
ListLayout GroupListLayout(bool nxdn) {
    const auto list = nxdn ? &Codeplug::NxdnGCall_List : &Codeplug::GCall_List;
    // The members name contacts of the list's own system.
    const auto name = nxdn ? GetNxdnContactLabel : GetContactName;
    const auto id = nxdn ? GetNxdnContactId : GetContactId;
    const auto group = [list](const RowSource& s) -> const GCall_List& {
        return (s.cp.*list)[size_t(s.index)];
    };
    // Used for the names and for the IDs, so both cells list the members in the same order, and
    // the import can pair them by position.
    const auto members = [group](auto text) {
        return [group, text](const RowSource& s) {
            const GCall_List& g = group(s);
            return Members(g.G_Count, GroupMemberCount,
                           [&](int m) { return text(s.cp, int(g.G_Call[size_t(m)])); });
        };
    };
    ListLayout l = Layout(
        nxdn ? ListKind::NxdnGroupLists : ListKind::GroupLists,
        {RowNumber(Other(11500)),
         Stored({-1, Other(11501), [group](const RowSource& s) { return group(s).G_Name.text(); }},
                StoreGroupListName(nxdn)),
         Stored({-1, Other(11503), members(name)}, StoreGroupListMembers(nxdn)),
         Stored({-1, Joined(Other(11503), Other(20510)),
                 members([id](const Codeplug& cp, int i) { return Dec(id(cp, i)); }),
                 SameNameColumn()},
                StoreGroupListMemberIds(nxdn))});
    l.inUse = ValidAbove0(list);
    return l;
}

// Unlike the zones' and scan lists' name columns, this one does not touch Valid: a group list is
// marked as in use by its members only. `nxdn` is captured by value because the returned function
// outlives this call.
std::function<QString(ImportCell&)> StoreGroupListName(bool nxdn) {
    return [nxdn](ImportCell& c) {
        groupList(c, nxdn).G_Name.set(c.value);
        return QString();
    };
}

std::function<QString(ImportCell&)> StoreGroupListMembers(bool nxdn) {
    return [nxdn](ImportCell& c) {
        QStringList names;
        const QString error = SplitMembers(c.value, GroupMemberCount, names);
        // Here an error ends the cell before anything is stored, unlike the channel members, where
        // the names already split are kept.
        if (!error.isEmpty()) return error;
        GCall_List& g = groupList(c, nxdn);
        // The mark is only ever set, never cleared: a cell without names leaves it as the buffer
        // has it.
        if (!names.isEmpty()) g.Valid = 1;
        for (qsizetype m = 0; m < names.size(); ++m)
            keptGroup(c, nxdn).names[size_t(m)] = names[m];
        // Under SameName neither this function nor the ID one sets the count; both only fill the
        // kept slots. Without SameName the names alone give it: four names make it 4.
        if (!c.texts.settings().sameName) g.G_Count = int16_t(names.size());
        return QString();
    };
}

std::function<QString(ImportCell&)> StoreGroupListMemberIds(bool nxdn) {
    return [nxdn](ImportCell& c) {
        QStringList pieces;
        QString error = SplitMembers(c.value, GroupMemberCount, pieces);
        if (!error.isEmpty()) return error;
        for (qsizetype m = 0; m < pieces.size(); ++m) {
            int32_t id = 0;
            // Each ID is parsed into a local and kept only when it is good. With the pieces 101, x
            // and 103 the first is kept, x is refused, and 103 is not reached; the list is not
            // marked as in use by this cell.
            error = StoreNumber(id, pieces[m], EmptyCell::Fails);
            if (!error.isEmpty()) return error;
            keptGroup(c, nxdn).ids[size_t(m)] = id;
        }
        if (!pieces.isEmpty()) groupList(c, nxdn).Valid = 1;
        return QString();
    };
}

// For files that give each member a column of its own. `member` counts from 1, so member 1 goes to
// slot 0; a 0 would index before the first slot. An empty cell changes nothing.
std::function<QString(ImportCell&)> StoreGroupListWideName(bool nxdn, int member) {
    return [nxdn, member](ImportCell& c) {
        if (c.value.isEmpty()) return QString();
        GCall_List& g = groupList(c, nxdn);
        g.Valid = 1;
        keptGroup(c, nxdn).names[size_t(member - 1)] = c.value;
        // Each filled cell adds one to the count already in the buffer, since no single cell knows
        // how many members follow. Under SameName the count is left alone, as with the joined
        // names.
        if (!c.texts.settings().sameName) ++g.G_Count;
        return QString();
    };
}

std::function<QString(ImportCell&)> StoreGroupListWideId(bool nxdn, int member) {
    return [nxdn, member](ImportCell& c) {
        if (c.value.isEmpty()) return QString();
        // The ID goes directly into its slot, and the list is marked only when that succeeded. The
        // count is not raised here, so a member with both a name and an ID is not counted twice.
        const QString error =
            StoreNumber(keptGroup(c, nxdn).ids[size_t(member - 1)], c.value, EmptyCell::Fails);
        if (error.isEmpty()) groupList(c, nxdn).Valid = 1;
        return error;
    };
}

// Gives kinds 1 to 8 in the order of their numbers and then 15. Contacts and received contacts
// come from the same function, and the group lists are the ones that are not NXDN.
std::vector<ListLayout> ListsLayouts() {
    std::vector<ListLayout> l;
    l.push_back(radioIds());
    l.push_back(zoneList());
    l.push_back(scanLists());
    l.push_back(units());
    l.push_back(contacts(ListKind::Contacts));
    l.push_back(messages());
    l.push_back(fmChannels());
    l.push_back(GroupListLayout(false));
    l.push_back(contacts(ListKind::RxContacts));
    return l;
}

} // namespace hrx::columns
