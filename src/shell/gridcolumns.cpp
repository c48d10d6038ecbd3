/*
 * Describes, view by view, how a record becomes the texts of its grid columns. A column holds
 * functions for the text, the grey state and the captions that may appear in it. Cells are written
 * against a record type, and Over binds them to a function that fetches the row's record from a
 * ViewGridSource, so the source's codeplug, view and index decide what is read. MakeGridTables
 * files the tables by view number, and GetViewGridTable builds them on its first call and hands
 * them out by reference. The tables hold no codeplug of their own, so the same ones serve
 * whichever codeplug the source names.
 */
#include "gridcolumns.h"

#include "core/lists/lookups.h"
#include "core/lists/views.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/valuecaptions.h"
#include "shell/viewrows.h"

#include <array>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The grids' own lists of value texts.
constexpr TextList ContactCallTypes = TextList::Run(10550, 3);
constexpr TextList MessageCallTypes = TextList::Run(11250, 3);
constexpr TextList FmScan = TextList::Run(11350, 2);
constexpr TextList NxdnCallTypes = TextList::Run(20954, 3);
constexpr TextList Latitudes = TextList::Run(22040, 2);  // north, south
constexpr TextList Longitudes = TextList::Run(22042, 2); // east, west
constexpr TextList MdcCallTypes = TextList::Run(23050, 3);
constexpr TextList MdcAcknowledge = TextList::Run(23060, 2);
constexpr TextList MdcFunctions = TextList::Run(23070, 7);
constexpr TextList OffOn = TextList::Run(39006, 2);
constexpr TextList ZoneSwitchStates = TextList::Run(299978, 2); // off, on
// The contact grid names no ring and ring by its own keys.
constexpr TextList ContactRings = TextList::Keys({10553, 10554, RingCaptions.key(2)});

// Takes 64 bits so that signed and unsigned 32-bit fields both pass through without a change of
// value.
QString Dec(int64_t value) {
    return QString::number(value);
}

// A field shown as stored: neither trimmed nor cut, only the NULs (which no cell can show)
// left out.
template <int N> QString Stored(const FixedText<N>& field) {
    QString text = field.raw();
    text.remove(QChar(u'\0'));
    return text;
}

// The value counts tenths: 15 becomes 1.5 before it is formatted with one decimal.
QString Tenths(int value) {
    return FormatFixed(value * 0.1, 1);
}

// Upper-case hexadecimal, filled with "0" to at least `width` digits.
QString HexAtLeast(int32_t value, int width) {
    // The cast to unsigned shows a negative value by its bit pattern: -1 gives FFFFFFFF and not
    // "-1". Filling never cuts: with width 4, 0x1A gives 001A and 0x12345 stays 12345.
    return QString::number(uint32_t(value), 16).toUpper().rightJustified(width, u'0');
}

// An index outside the list, such as -1, gives an empty text.
QString ChannelNameAt(const Codeplug& cp, int index) {
    return index >= 0 && index < cp.ChannelData.size() ? cp.ChannelData[index].Name.text()
                                                       : QString();
}

// The zone look-up of the zone switches: the stored name for 0-249, empty for 250-254, "Off".
QString ZoneChoiceText(const Codeplug& cp, int zone) {
    if (zone < cp.zones.size()) return Stored(cp.zones[zone].ZoneName);
    if (zone == 255) return u"Off"_s;
    return {};
}

// The texts of the lists and keys a column shows.
std::function<QStringList()> Captions(std::initializer_list<TextList> lists,
                                      std::initializer_list<int> keys = {}) {
    // The keys are copied into a list of their own because the arrays behind the initializer lists
    // end with the call, while the returned function lives on in the table.
    QList<int> all;
    for (const TextList& list : lists)
        all << list.keys();
    all << QList<int>(keys);
    // Texts are looked up at each call and not stored: the tables are built once and would
    // otherwise keep the texts of the language in force at that moment.
    return [all] {
        QStringList texts;
        for (int key : all)
            texts << OtherText(key);
        return texts;
    };
}

// One column of a table over records of type R.
template <class R> struct Cell {
    // Each function may be left empty. A cell without a text still takes its place in the table,
    // which keeps a column blank without shifting those after it.
    std::function<QString(const Codeplug&, const R&)> text{};
    std::function<bool(const Codeplug&, const R&)> grey{};
    std::function<QStringList()> captions{};
};

// A plain function pointer, so the fetcher holds no state. The reference it returns points into
// the source's codeplug and is good for no longer than that record stays in place.
template <class R> using RecordAt = const R& (*)(const ViewGridSource&);

// The columns of a view, each reading the row's record through `record`.
template <class R>
std::vector<ViewGridColumn> Over(RecordAt<R> record,
                                 std::type_identity_t<std::initializer_list<Cell<R>>> cells) {
    std::vector<ViewGridColumn> columns;
    for (const Cell<R>& c : cells) {
        // The column's functions start out empty and are set only where the cell has one. Wrapping
        // an empty function would give a column that looks filled but throws
        // std::bad_function_call when it is called.
        ViewGridColumn column;
        if (c.text)
            column.text = [record, text = c.text](const ViewGridSource& s) {
                return text(s.cp, record(s));
            };
        if (c.grey)
            column.grey = [record, grey = c.grey](const ViewGridSource& s) {
                return grey(s.cp, record(s));
            };
        column.captions = c.captions;
        columns.push_back(std::move(column));
    }
    return columns;
}

// ---- The records behind a row ----

template <auto List> const auto& RecordOf(const ViewGridSource& s) {
    // `List` is a pointer to a member of Codeplug, fixed at compile time, so one template serves
    // the lists that hang directly on the codeplug. The index is not tested here: the source must
    // name an existing row.
    return (s.cp.*List)[s.index];
}
// These records lie one level deeper, inside NXDN_EMG_Codes, which a single pointer to a Codeplug
// member cannot reach.
const NXDN_EMG_Code_List& NxdnCodeOf(const ViewGridSource& s) {
    return s.cp.NXDN_EMG_Codes.Codes[s.index];
}
// Two views share one column layout, and the source's view picks the list at each read. A view
// other than Contacts reads RxContacts, so tables built on this function belong to those two views
// alone.
const Contacts& ContactOf(const ViewGridSource& s) {
    return s.view == View::Contacts ? s.cp.Contacts[s.index] : s.cp.RxContacts[s.index];
}
const PrivateContacts& NxdnContactOf(const ViewGridSource& s) {
    return s.view == View::NxdnContacts ? s.cp.PrivateContacts[s.index]
                                        : s.cp.PrivateRxContacts[s.index];
}
// Chooses as ContactOf does: anything but View::BlackList reads the second list.
const Relay_Black_contact& BlackListEntryOf(const ViewGridSource& s) {
    return s.view == View::BlackList ? s.cp.Relay_Black_contact[s.index]
                                     : s.cp.Relay_Black_Rxcontact[s.index];
}

// ---- The tables ----

// Columns that do not apply to the channel's type are grey: the digital ones for an analog
// channel, the analog ones for a digital one.
bool IsAnalogChannel(const Codeplug& cp, const ChannelData& ch) {
    // The shown type is tested and not the stored field, so the grey columns agree with the type
    // column of the same row. Types 0 and 2 count as analog.
    const int type = ShownChannelType(cp, ch);
    return type == 0 || type == 2;
}
// Answers whether to grey the column and not whether it applies, so the result is the reverse of
// what the name suggests: for a channel shown as type 0 this gives false and DigitalOnly gives
// true.
bool AnalogOnly(const Codeplug& cp, const ChannelData& ch) {
    return !IsAnalogChannel(cp, ch);
}
bool DigitalOnly(const Codeplug& cp, const ChannelData& ch) {
    return IsAnalogChannel(cp, ch);
}

// Cells are given in the order text, grey, captions, and their order is the order of the columns.
// Empty braces in the middle stand for a column that has captions but never turns grey.
ViewGridTable ChannelGrid() {
    using C = ChannelData;
    return {Over<C>(
        &RecordOf<&Codeplug::ChannelData>,
        {
            {[](auto&, const C& ch) { return FormatFre5Dec(ch.RX_Fre); }},
            {[](auto&, const C& ch) {
                // The transmit frequency is not read from a field of its own but worked out from
                // the receive frequency, Dup and the offset, so a change to one of the three can
                // change this cell.
                return GetTxFreTextByDup(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
            }},
            {[](const Codeplug& cp, const C& ch) {
                 return ChannelTypeText(ShownChannelType(cp, ch));
             },
             {},
             Captions({CellChannelTypes})},
            {[](auto&, const C& ch) { return PowerText(ch.Power); }, {}, Captions({CellPowers})},
            {[](auto&, const C& ch) { return BandwidthText(ch.WN); }, AnalogOnly,
             Captions({CellBandwidths})},
            {[](auto&, const C& ch) {
                 // This cell uses the Dec_ fields and the next one the Enc_ fields, but
                 // Define_CTCSS goes into both, so a change to it can show in two columns.
                 return GetToneText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS);
             },
             AnalogOnly, Captions({}, {CellNoToneKey})},
            {[](auto&, const C& ch) {
                 return GetToneText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS);
             },
             AnalogOnly, Captions({}, {CellNoToneKey})},
            {[](auto&, const C& ch) { return ch.Name.text(); }},
            {[](const Codeplug& cp, const C& ch) { return GetContactName(cp, ch.Call_ID); },
             DigitalOnly},
            {[](const Codeplug& cp, const C& ch) { return GetRadioIdName(cp, ch.Own_ID); },
             DigitalOnly},
            {[](auto&, const C& ch) { return GetCodeNameText(ch.RPGA); }, AnalogOnly,
             Captions({CellSignalKinds})},
        })};
}

ViewGridTable ContactGrid() {
    return {Over<Contacts>(
        &ContactOf,
        {
            {[](auto&, const Contacts& r) { return Dec(r.Code); }},
            {[](auto&, const Contacts& r) {
                 // MyFriend counts only together with ring 2: Ring 2 with MyFriend 1 shows the
                 // friend alert, while Ring 1 with MyFriend 1 shows the plain text for ring 1.
                 if (r.Ring == 2 && r.MyFriend != 0) return OtherText(FriendAlertKey);
                 // Ring values other than 1 and 2 are folded to 0, which keeps the look-up within
                 // the three keys of ContactRings.
                 return OtherText(ContactRings.key(r.Ring == 1 || r.Ring == 2 ? r.Ring : 0));
             },
             {},
             Captions({ContactRings}, {FriendAlertKey})},
            {[](auto&, const Contacts& r) { return r.Name.text(); }},
            {[](auto&, const Contacts& r) { return r.City.text(); }},
            {[](auto&, const Contacts& r) { return ContactCallTypes.text(r.Call_Type); },
             {},
             Captions({ContactCallTypes})},
            {[](auto&, const Contacts& r) { return r.CallSign.text(); }},
            {[](auto&, const Contacts& r) { return r.Prov.text(); }},
            {[](auto&, const Contacts& r) { return r.Country.text(); }},
            {[](auto&, const Contacts& r) { return r.Remarks.text(); }},
        })};
}

ViewGridTable NxdnContactGrid() {
    using P = PrivateContacts;
    // 3 and above: ring + online alert.
    const auto ringAndAlert = [] { return RingCaptions.text(1) + u'+' + RingCaptions.text(2); };
    return {Over<P>(
        &NxdnContactOf,
        {
            {[](auto&, const P& r) { return Dec(r.Code); }},
            {[](auto&, const P& r) { return r.name.text(); }},
            {[](auto&, const P& r) { return r.Remarks.text(); }},
            {[](auto&, const P& r) { return OffOn.text(r.TxForbid); }, {}, Captions({OffOn})},
            {[](auto&, const P& r) { return NxdnCallTypes.text(r.Attr); },
             {},
             Captions({NxdnCallTypes})},
            {[ringAndAlert](auto&, const P& r) {
                 // A ring outside 0 to 2 has no key of its own, so its text is joined from
                 // captions 1 and 2 with a plus sign. The same function adds that joined text to
                 // the captions below, so the captions cover what the cell can show.
                 if (r.Ring >= 0 && r.Ring <= 2) return RingCaptions.text(r.Ring);
                 return ringAndAlert();
             },
             {},
             [ringAndAlert] { return Captions({RingCaptions})() << ringAndAlert(); }},
            {[](auto&, const P& r) { return r.CallSign.text(); }},
            {[](auto&, const P& r) { return r.City.text(); }},
            {[](auto&, const P& r) { return r.Prov.text(); }},
            {[](auto&, const P& r) { return r.Country.text(); }},
        })};
}

template <class NameOf> QString MemberNames(const GCall_List& g, NameOf nameOf) {
    QString text;
    // Stops at GroupMemberCount even when the stored count is larger, so G_Call is not read past
    // that many entries.
    for (int i = 0; i < GroupMemberCount && i < g.G_Count; ++i) {
        text += nameOf(g.G_Call[i]);
        // The bar stands between names and not after the last: a count of 3 gives the form A|B|C.
        // A member with an empty name still gets its bar, so the places of the others can be told.
        if (i < g.G_Count - 1) text += u'|';
    }
    return text;
}

// The group lists of both systems; their members name contacts of the list's own system.
template <auto List, auto MemberName> ViewGridTable GroupListGrid() {
    // The look-up for member names is a template argument beside the list: both kinds of group
    // list use the same record type, so the record alone cannot tell which contacts its numbers
    // mean.
    return {Over<GCall_List>(&RecordOf<List>,
                             {
                                 {[](auto&, const GCall_List& g) { return g.G_Name.text(); }},
                                 {[](auto&, const GCall_List& g) { return Dec(g.G_Count); }},
                                 {[](const Codeplug& cp, const GCall_List& g) {
                                     return MemberNames(
                                         g, [&](int32_t m) { return MemberName(cp, m); });
                                 }},
                             })};
}

// A key is a secret: the grid never shows it, typed or read from a radio (its editor shows it
// on request). A list entry without a key shows "off".
template <auto List> ViewGridTable KeyGrid() {
    using K = std::remove_cvref_t<decltype(RecordOf<List>(std::declval<const ViewGridSource&>()))>;
    // The record type follows from the list, so both key lists share this template as long as
    // their records have a key_id, where 0 means no key. The mask has eight characters whatever
    // the key, so it does not tell the length either.
    return {
        Over<K>(
            &RecordOf<List>,
            {
                {[](auto&, const K& k) { return k.key_id == 0 ? OffOn.text(0) : Dec(k.key_id); },
                 {},
                 Captions({}, {OffOn.key(0)})},
                {[](auto&, const K& k) { return k.key_id == 0 ? QString() : u"xxxxxxxx"_s; }},
            }),
        true};
}

ViewGridTable ZoneGrid() {
    return {Over<zones>(&RecordOf<&Codeplug::zones>,
                        {
                            {}, // columns 1 and 2 stay empty
                            {},
                            {[](auto&, const zones& z) { return z.ZoneName.text(); }},
                            {[](auto&, const zones& z) { return Dec(z.CH_Count); }},
                            {[](const Codeplug& cp, const zones& z) {
                                // CurWorkCH is an index into the codeplug's channel list and not a
                                // place within the zone. In a zone without channels the cell stays
                                // empty, whatever index is still stored.
                                return z.CH_Count >= 1 ? ChannelNameAt(cp, z.CurWorkCH) : QString();
                            }},
                            {[](const Codeplug& cp, const zones& z) {
                                return z.CH_Count >= 1 ? ChannelNameAt(cp, z.CurWorkCH_Sub)
                                                       : QString();
                            }},
                        })};
}

ViewGridTable ScanListGrid() {
    using S = ScanList;
    // The last four columns are times held in tenths: a stored 35 reads 3.5.
    return {Over<S>(&RecordOf<&Codeplug::ScanList>,
                    {
                        {[](auto&, const S& s) { return s.Name.text(); }},
                        {[](auto&, const S& s) { return Dec(s.CH_Count); }},
                        {[](auto&, const S& s) { return ScanModeCaptions.text(s.Scn_Mode); },
                         {},
                         Captions({ScanModeCaptions})},
                        {[](const Codeplug& cp, const S& s) {
                             // Besides a channel, the look-up can give the fixed texts for no
                             // priority and for the selected channel, hence the two keys among the
                             // captions.
                             return GetScanPriorityChannelText(cp, s.Scn_PriorityCH1, {});
                         },
                         {},
                         Captions({}, {ScanPriorityNoneKey, ScanPrioritySelectedKey})},
                        {[](const Codeplug& cp, const S& s) {
                             return GetScanPriorityChannelText(cp, s.Scn_PriorityCH2, {});
                         },
                         {},
                         Captions({}, {ScanPriorityNoneKey, ScanPrioritySelectedKey})},
                        {[](auto&, const S& s) { return Tenths(s.Scn_LookBackTimeA); }},
                        {[](auto&, const S& s) { return Tenths(s.Scn_LookBackTimeB); }},
                        {[](auto&, const S& s) { return Tenths(s.Scn_DropoutDelay); }},
                        {[](auto&, const S& s) { return Tenths(s.Scn_DwellTime); }},
                    })};
}

ViewGridTable ZoneSwitchGrid() {
    using B = STR_ZONE_BARS;
    // A position is spread over separate columns for the degrees, the two minute fields and the
    // hemisphere. The numbers are shown as stored; nothing is combined or range-tested here.
    return {Over<B>(&RecordOf<&Codeplug::STR_ZONE_BARS>,
                    {
                        {[](auto&, const B& b) { return ZoneSwitchStates.text(b.OnOff); },
                         {},
                         Captions({ZoneSwitchStates})},
                        {[](const Codeplug& cp, const B& b) { return ZoneChoiceText(cp, b.Zone); }},
                        {[](auto&, const B& b) { return Dec(b.LatiDegree); }},
                        {[](auto&, const B& b) { return Dec(b.LatiMinInt); }},
                        {[](auto&, const B& b) { return Dec(b.LatiMinMark); }},
                        {[](auto&, const B& b) { return Latitudes.text(b.LatiKind); },
                         {},
                         Captions({Latitudes})},
                        {[](auto&, const B& b) { return Dec(b.LongtiDegree); }},
                        {[](auto&, const B& b) { return Dec(b.LongtiMinInt); }},
                        {[](auto&, const B& b) { return Dec(b.LongtiMinMark); }},
                        {[](auto&, const B& b) { return Longitudes.text(b.LongtiKind); },
                         {},
                         Captions({Longitudes})},
                        {[](const Codeplug& cp, const B& b) {
                            // Bit 2 of the optional settings shows the radius in feet.
                            if (cp.CodeplugSettings.option.Ext_Opt1 & 4)
                                return Dec(int64_t(RoundHalfEven(b.Radius * 3.2808399)));
                            // With the bit clear the stored radius is shown as it is. With it set,
                            // a radius of 100 is multiplied to 328.08399 and shown as 328; the
                            // stored value does not change.
                            return Dec(b.Radius);
                        }},
                    })};
}

ViewGridTable NxdnStatusGrid() {
    using N = nxdnStatus;
    // "Null", "On" and "Off" are written in the code and not taken from the language file, so they
    // read the same in any language and have no caption keys. Text 302023 is the one that needs a
    // key.
    return {Over<N>(
        &RecordOf<&Codeplug::nxdnStatus>,
        {
            {[](auto&, const N& s) { return s.StateNum == 0 ? u"Null"_s : Dec(s.StateNum); }},
            {[](auto&, const N& s) { return s.TxForbid != 0 ? u"On"_s : u"Off"_s; }},
            {[](auto&, const N& s) { return s.name.text(); }},
            {[](auto&, const N& s) {
                 // The beep values 0 and 9 have texts of their own; another value shows as its
                 // number, so 3 reads "3".
                 if (s.Beep == 0) return u"Off"_s;
                 if (s.Beep == 9) return GetLanguageText("OTHER", 302023);
                 return Dec(s.Beep);
             },
             {},
             Captions({}, {302023})},
        })};
}

ViewGridTable MdcContactGrid() {
    using M = Mdc_Contacts;
    // Attr decides which of the two ID columns is filled: 0 the PRI_ID column, 1 the GROUP_ID
    // column, and another value leaves both empty. A PRI_ID of 0x12 is shown as 0012, a GROUP_ID
    // of 0x5 as 005.
    return {Over<M>(
        &RecordOf<&Codeplug::Mdc_Contacts>,
        {
            {[](auto&, const M& m) { return MdcCallTypes.text(m.Attr); },
             {},
             Captions({MdcCallTypes})},
            {[](auto&, const M& m) { return m.Attr == 0 ? HexAtLeast(m.PRI_ID, 4) : QString(); }},
            {[](auto&, const M& m) { return m.Attr == 1 ? HexAtLeast(m.GROUP_ID, 3) : QString(); }},
            {[](auto&, const M& m) { return MdcFunctions.text(m.Type); },
             {},
             Captions({MdcFunctions})},
            {[](auto&, const M& m) { return MdcAcknowledge.text(m.Ack); },
             {},
             Captions({MdcAcknowledge})},
            {[](auto&, const M& m) { return Stored(m.name); }},
        })};
}

ViewGridTable RoamChannelGrid() {
    using W = Wander_Channel;
    // Both frequencies come from fields of their own here, while the channel grid works out the
    // transmit one from an offset.
    return {Over<W>(
        &RecordOf<&Codeplug::Wander_Channel>,
        {
            {[](auto&, const W& w) { return FormatFre5Dec(w.RX_Freq); }},
            {[](auto&, const W& w) { return FormatFre5Dec(w.TX_Freq); }},
            {[](auto&, const W& w) { return GetCCText(w.CC); },
             {},
             Captions({}, {CellSlots.key(2)})},
            {[](auto&, const W& w) { return GetSlotText(w.Slot); }, {}, Captions({CellSlots})},
            {[](auto&, const W& w) { return w.WCName.text(); }},
        })};
}

ViewGridTable AmZoneGrid() {
    using Z = AMZoneDatas;
    return {Over<Z>(&RecordOf<&Codeplug::AMZoneDatas>,
                    {
                        {}, // columns 1 and 2 stay empty
                        {},
                        {[](auto&, const Z& z) { return z.ZoneName.text(); }},
                        {[](auto&, const Z& z) { return Dec(z.count); }},
                        {[](const Codeplug& cp, const Z& z) {
                            // The index is used only when the zone has a channel and the index
                            // lies within the AM list, so a stale or negative one gives an empty
                            // cell instead of a read outside the list.
                            if (z.count >= 1 && z.CurWorkCH >= 0 && z.CurWorkCH < cp.Amdata.size())
                                return cp.Amdata[z.CurWorkCH].Name.text();
                            return QString();
                        }},
                    })};
}

ViewGridTable BlackListGrid(bool withCallType) {
    using B = Relay_Black_contact;
    ViewGridTable grid{
        Over<B>(&BlackListEntryOf, {{[](auto&, const B& b) { return Dec(b.Code); }}})};
    // This column is added as a finished ViewGridColumn, so its text function receives the source
    // and has to fetch the record itself, which Over does for cells.
    if (withCallType)
        grid.columns.push_back({[](const ViewGridSource& s) {
                                    return CallTypeCaptions.text(BlackListEntryOf(s).Call_Type);
                                },
                                {},
                                Captions({CallTypeCaptions})});
    return grid;
}

// Most tables come from Over. The repeater offsets and the encryption codes are given as finished
// columns instead, whose functions index the codeplug by the row themselves.
std::array<ViewGridTable, ViewCount> MakeGridTables() {
    std::array<ViewGridTable, ViewCount> grids;
    // Files a table under its view's number, so the order of the calls below does not matter,
    // though a second call for the same view would replace the first. A view that is left out
    // keeps a table without columns.
    const auto set = [&grids](View view, ViewGridTable grid) {
        grids[std::size_t(ViewNumber(view))] = std::move(grid);
    };
    set(View::Channels, ChannelGrid());
    set(View::RadioIds,
        {Over<SelfCodeData>(&RecordOf<&Codeplug::SelfCodeData>,
                            {
                                {[](auto&, const SelfCodeData& r) { return Dec(r.Code); }},
                                {}, // stays empty
                                {[](auto&, const SelfCodeData& r) { return r.Name.text(); }},
                            })});
    set(View::Zones, ZoneGrid());
    set(View::ScanLists, ScanListGrid());
    set(View::Units, {Over<CommunicationUnit>(
                         &RecordOf<&Codeplug::CommunicationUnit>,
                         {
                             {[](auto&, const CommunicationUnit& u) {
                                 return CutNullLeft(u.CallID.raw(), u.Num);
                             }},
                             {[](auto&, const CommunicationUnit& u) { return u.CBName.text(); }},
                         })});
    set(View::Contacts, ContactGrid());
    set(View::RxContacts, ContactGrid());
    set(View::RoamZones,
        {Over<Cur_RomaZones>(
            &RecordOf<&Codeplug::RomaZoneList>,
            {
                {[](auto&, const Cur_RomaZones& z) { return z.Name.text(); }},
                {[](auto&, const Cur_RomaZones& z) { return Dec(z.RomaCH_Count); }},
            })});
    set(View::ZoneSwitches, ZoneSwitchGrid());
    set(View::Arc4Keys, KeyGrid<&Codeplug::ARC4s>());
    set(View::Keys256, KeyGrid<&Codeplug::EMG_Code32s>());
    set(View::AmChannels,
        {Over<Amdata>(&RecordOf<&Codeplug::Amdata>,
                      {
                          {[](auto&, const Amdata& a) { return FormatFre(a.RxFre); }},
                          {[](auto&, const Amdata& a) { return a.Name.text(); }},
                      })});
    set(View::NxdnCodes,
        {Over<NXDN_EMG_Code_List>(
            &NxdnCodeOf, {
                             {[](auto&, const NXDN_EMG_Code_List& e) { return Dec(e.KeyId); }},
                             {[](auto&, const NXDN_EMG_Code_List& e) { return Dec(e.EMGCode); }},
                         })});
    set(View::NxdnStatus, NxdnStatusGrid());
    set(View::Messages,
        {Over<SMSData>(
            &RecordOf<&Codeplug::SMSData>,
            {
                {[](auto&, const SMSData& m) { return Dec(m.Code); }},
                {}, // stays empty
                {[](auto&, const SMSData& m) { return MessageCallTypes.text(m.Attr); },
                 {},
                 Captions({MessageCallTypes})},
                {[](auto&, const SMSData& m) { return GetOneLineText(m.Context.raw()); }},
            })});
    set(View::FmChannels,
        {Over<Fmdata>(&RecordOf<&Codeplug::Fmdata>,
                      {
                          {[](auto&, const Fmdata& f) { return FormatFre2Dec(f.RxFre); }},
                          {[](auto&, const Fmdata& f) { return FmScan.text(f.Scan); },
                           {},
                           Captions({FmScan})},
                          {[](auto&, const Fmdata& f) { return f.Name.text(); }},
                      })});
    set(View::MdcContacts, MdcContactGrid());
    set(View::GroupLists, GroupListGrid<&Codeplug::GCall_List, &GetContactName>());
    set(View::NxdnGroupLists, GroupListGrid<&Codeplug::NxdnGCall_List, &GetNxdnContactName>());
    set(View::RepeaterOffsets,
        {{{[](const ViewGridSource& s) { return FormatFreUnit(s.cp.AutoRepFreqs[s.index]); }}},
         true});
    set(View::RoamChannels, RoamChannelGrid());
    set(View::EncryptionCodes,
        {{{[](const ViewGridSource& s) { return ToHexStr(s.cp.EMG_Codes[s.index].Code_N, 4); }},
          {[](const ViewGridSource& s) { return ToHexStr(s.cp.EMG_Codes[s.index].Code_E, 4); }}}});
    set(View::NxdnContacts, NxdnContactGrid());
    set(View::NxdnRxContacts, NxdnContactGrid());
    set(View::AmZones, AmZoneGrid());
    set(View::BlackList, BlackListGrid(true));
    set(View::RxBlackList, BlackListGrid(false));
    return grids;
}

} // namespace

const ViewGridTable& GetViewGridTable(int view) {
    // Built once, on the first call, and kept until the program ends, so a caller may hold on to
    // the returned reference.
    static const std::array<ViewGridTable, ViewCount> grids = MakeGridTables();
    static const ViewGridTable none;
    // A number outside the views gives the table without columns instead of an access beyond the
    // array.
    return view >= 0 && view < ViewCount ? grids[std::size_t(view)] : none;
}

// Gathers the keys without removing repeats: RingCaptions.key(2) comes in through RingCaptions and
// again through ContactRings. A text list newly used by a column has to be added here too, or its
// keys are missing from the result.
QList<int> ViewRowTextKeys() {
    QList<int> keys = CellTextKeys();
    keys << ScanPrioritySelectedKey << 20089 << 39007 << 302023 << FriendAlertKey;
    for (const TextList& list :
         {ScanModeCaptions, ContactCallTypes, MessageCallTypes, FmScan, CallTypeCaptions,
          NxdnCallTypes, Latitudes, Longitudes, MdcCallTypes, MdcAcknowledge, MdcFunctions,
          ZoneSwitchStates, RingCaptions, ContactRings})
        keys << list.keys();
    return keys;
}

} // namespace hrx
