// The list sections: one item per record, addressed by the record's index in its list.
#include "standardsections.h"
#include "standardvalues.h"

#include "core/records/codeplug.h"

using namespace Qt::StringLiterals;

namespace hrx::standard {

namespace {

using Tree = StandardTree;

// The children named `member` of a count node fill the slots of `slots` from the first on; a
// member beyond the table ends the reading.
template <class Arr>
void readMembers(const Tree& t, int32_t count, QStringView member, Arr& table) {
    // Counts the slots filled, not the children walked, so a child of another name takes no slot:
    // CH_Index, Other, CH_Index fill slots 0 and 1. Slots past the last member are not written and
    // keep what they held.
    std::size_t k = 0;
    for (int32_t c = t.firstChild(count); c != Tree::None; c = t.nextSibling(c)) {
        if (t.name(c) != member) continue;
        // Tested before the store, so a table of 16 slots takes 16 members and the 17th fails at
        // its own node. The store below relies on this check to stay inside the table, and a child
        // of another name never reaches it.
        if (k >= table.size()) Fail(c, "more members than the list holds");
        Store(table[k++], t, c);
    }
}

// A count node: its value is stored in `count`, its children named `member` fill `table`.
#define HRX_MEMBERS(name, count, member, table)                                                    \
    std::pair<const char*, Setter<Rec>> {                                                          \
        name, [](Rec& r, const Tree& t, int32_t n) {                                               \
            r.count = ToInt16(t, n);                                                               \
            readMembers(t, n, member, r.table);                                                    \
        }                                                                                          \
    }

// The table is built on the first call and lives until the program ends, so the reference handed
// out stays valid; the other vocabularies here work the same way. The local alias Rec has to name
// the record type, because HRX_MEMBERS spells its setter in terms of Rec.
const Vocab<ChannelData>& channelVocab() {
    using Rec = ChannelData;
    // The HRX_NONE entries at the end are given a name but no member of the record, so no channel
    // field is tied to them.
    static const Vocab<Rec> v{
        HRX_SAME(ID),
        HRX_SAME(Valid),
        HRX_SAME(RX_Fre),
        HRX_SAME(Offset_Fre),
        HRX_WIDE("Call_ID", Call_ID),
        HRX_SAME(Name),
        HRX_SAME(link_measure),
        HRX_SAME(simplex),
        HRX_SAME(Dup),
        HRX_SAME(Type),
        HRX_SAME(Power),
        HRX_SAME(WN),
        HRX_SAME(Invert),
        HRX_SAME(OVIE),
        HRX_SAME(OacsuSet),
        HRX_SAME(TalkAround),
        HRX_SAME(Dec_Type),
        HRX_SAME(Dec_CTCSS),
        HRX_SAME(Dec_DCS),
        HRX_SAME(Enc_Type),
        HRX_SAME(Enc_CTCSS),
        HRX_SAME(Enc_DCS),
        HRX_SAME(Define_CTCSS),
        HRX_SAME(Own_ID),
        HRX_SAME(Ptt_ID),
        HRX_SAME(RepLock),
        HRX_SAME(SQLCON),
        HRX_SAME(ScanList),
        HRX_SAME(GroupID),
        HRX_SAME(RPGA),
        HRX_SAME(RPGRCODE_2T),
        HRX_SAME(RPGRCODE_5T),
        HRX_SAME(DTMFCode),
        HRX_SAME(CC),
        HRX_SAME(Slot),
        HRX_SAME(TDMA),
        HRX_SAME(TRUNK),
        HRX_SAME(BS_Mode),
        HRX_SAME(EMG_Key),
        HRX_SAME(Alone),
        HRX_SAME(EMG_Kind),
        HRX_SAME(R2ToneDecGroup),
        HRX_NONE("AprsUpKind"),
        HRX_NONE("AprsUpDate"),
        HRX_NONE("DigiAprsUpDate"),
        HRX_NONE("DigiAprsUpNum"),
        HRX_NONE("Offset_Fre_Ex"),
        HRX_NONE("CurRoamZone"),
        HRX_NONE("Response"),
        HRX_NONE("roam_forbid"),
        HRX_NONE("set_tdma_item_en"),
    };
    return v;
}

const Vocab<SelfCodeData>& personVocab() {
    using Rec = SelfCodeData;
    static const Vocab<Rec> v{HRX_SAME(ID), HRX_SAME(Valid), HRX_SAME(Code), HRX_SAME(CC),
                              HRX_SAME(Name)};
    return v;
}

const Vocab<zones>& zoneVocab() {
    using Rec = zones;
    // The value of the CHs node becomes CH_Count and its CH_Index children fill the table; the two
    // are not compared. A node valued 3 with two children sets the count to 3 and writes slots 0
    // and 1 only.
    static const Vocab<Rec> v{
        HRX_SAME(ID),        HRX_SAME(Valid),
        HRX_SAME(CurWorkCH), HRX_SAME(CurWorkCH_Sub),
        HRX_SAME(ZoneName),  HRX_MEMBERS("CHs", CH_Count, u"CH_Index", CH_Index),
    };
    return v;
}

// Typed on ScanList, the same record scanVocab fills, because the ScanSet node is only a level of
// nesting in the tree: its children land in fields of the scan list itself.
const Vocab<ScanList>& scanSetVocab() {
    using Rec = ScanList;
    static const Vocab<Rec> v{
        HRX_SAME(Scn_Mode),          HRX_SAME(Scn_PriorityCh),    HRX_SAME(Scn_RevertCh),
        HRX_SAME(Scn_LookBackTimeA), HRX_SAME(Scn_LookBackTimeB), HRX_SAME(Scn_DropoutDelay),
        HRX_SAME(Scn_DwellTime),     HRX_SAME(Scn_PriorityCH1),   HRX_SAME(Scn_PriorityCH2),
    };
    return v;
}

// Scan members come as channel and zone entries. The walk ends once the channel table is
// full, so what follows its last entry is not read; a zone entry beyond its table before
// that ends the reading. The count is kept as given (the member clean-up caps it later).
void readScanMembers(ScanList& r, const Tree& t, int32_t count) {
    // Stored before the walk and independent of it: the number of entries found below does not
    // change the count.
    r.CH_Count = ToInt16(t, count);
    // Each kind of entry has its own position, so channel i and zone i pair up by their order
    // within their kind, not by standing next to each other. Channel, zone, channel, zone fills
    // the same slots as channel, channel, zone, zone.
    std::size_t ch = 0, zone = 0;
    for (int32_t c = t.firstChild(count); c != Tree::None && ch < r.CH_Index.size();
         c = t.nextSibling(c)) {
        if (t.name(c) == u"CH_Index"_s) {
            Store(r.CH_Index[ch++], t, c);
        } else if (t.name(c) == u"Zone_Index"_s) {
            // The loop condition bounds only the channel position. Zone entries can run ahead of
            // the channels, so their position needs this check of its own before the store.
            if (zone >= r.Zone_Index.size()) Fail(c, "more members than the list holds");
            Store(r.Zone_Index[zone++], t, c);
        }
    }
}

const Vocab<ScanList>& scanVocab() {
    using Rec = ScanList;
    // ScanSet passes the same record on to the nested vocabulary. CHs has its own reader instead
    // of HRX_MEMBERS, which fills one table from children of one name, while here two kinds of
    // children fill two tables.
    static const Vocab<Rec> v{
        HRX_SAME(ID),
        HRX_SAME(Valid),
        HRX_SAME(Name),
        {"ScanSet",
         [](Rec& r, const Tree& t, int32_t n) { scanSetVocab().applyChildren(r, t, n); }},
        {"CHs", [](Rec& r, const Tree& t, int32_t n) { readScanMembers(r, t, n); }},
    };
    return v;
}

const Vocab<CommunicationUnit>& cbVocab() {
    using Rec = CommunicationUnit;
    static const Vocab<Rec> v{HRX_SAME(ID), HRX_SAME(Valid), HRX_SAME(Num), HRX_SAME(CallID),
                              HRX_SAME(CBName)};
    return v;
}

// Serves both the Contacts and the RX_Contacts sections, so a field added or dropped here changes
// the reading of both lists.
const Vocab<Contacts>& contactVocab() {
    using Rec = Contacts;
    static const Vocab<Rec> v{
        HRX_SAME(ID),   HRX_SAME(Valid),   HRX_SAME(Call_Type), HRX_SAME(Name),
        HRX_SAME(City), HRX_SAME(Code),    HRX_SAME(Ring),      HRX_SAME(CallSign),
        HRX_SAME(Prov), HRX_SAME(Country), HRX_SAME(Remarks),   HRX_SAME(MyFriend),
    };
    return v;
}

const Vocab<SMSData>& smsVocab() {
    using Rec = SMSData;
    static const Vocab<Rec> v{HRX_SAME(ID), HRX_SAME(Valid), HRX_SAME(Context)};
    return v;
}

const Vocab<Fmdata>& fmVocab() {
    using Rec = Fmdata;
    static const Vocab<Rec> v{HRX_SAME(ID), HRX_SAME(Valid), HRX_SAME(Scan), HRX_SAME(RxFre)};
    return v;
}

const Vocab<GCall_List>& groupVocab() {
    using Rec = GCall_List;
    // Here the node is named after the count itself, and its ContactID children go to the
    // differently named table G_Call.
    static const Vocab<Rec> v{
        HRX_SAME(ID),
        HRX_SAME(Valid),
        HRX_SAME(G_Name),
        HRX_MEMBERS("G_Count", G_Count, u"ContactID", G_Call),
    };
    return v;
}

const Vocab<EMG_Codes>& emgVocab() {
    using Rec = EMG_Codes;
    // There is no Valid entry, and ReadListSection reads this list without clearing it, so codes
    // the section does not name keep their contents.
    static const Vocab<Rec> v{HRX_SAME(Code_N), HRX_SAME(Code_E)};
    return v;
}

const Vocab<Tone2_Decode>& tone2DecodeVocab() {
    using Rec = Tone2_Decode;
    static const Vocab<Rec> v{HRX_SAME(ID),         HRX_SAME(Valid),      HRX_SAME(FirstTone),
                              HRX_SAME(SecondTone), HRX_SAME(Decode_ACK), HRX_SAME(ToneShow)};
    return v;
}

const Vocab<Wander_Channel>& wanderVocab() {
    using Rec = Wander_Channel;
    static const Vocab<Rec> v{HRX_SAME(Valid), HRX_SAME(RX_Freq), HRX_SAME(TX_Freq),
                              HRX_SAME(CC),    HRX_SAME(Slot),    HRX_SAME(WCName)};
    return v;
}

const Vocab<Cur_RomaZones>& roamZoneVocab() {
    using Rec = Cur_RomaZones;
    static const Vocab<Rec> v{
        HRX_SAME(ID),
        HRX_SAME(Valid),
        HRX_SAME(Name),
        HRX_MEMBERS("RomaCH_Count", RomaCH_Count, u"RomaCH_Index", RomaCH_Index),
    };
    return v;
}

// Each item named `item` fills the record its index names; with `clear` the list is first
// taken out of use (unless `fresh` is false: an earlier part of the section did so), so it
// holds exactly the records the items set in use.
template <bool clear, class R, std::size_t N>
void readList(bool fresh, const Tree& t, int32_t section, QStringView item, FixedList<R, N>& list,
              const Vocab<R>& v) {
    // Only Valid is reset; the other fields stay until an item overwrites them. If a first part
    // filled records 0 to 999 and the next brings 1000 onwards, clearing again would take the
    // first thousand out of use. The compile-time test keeps the access to Valid out of the
    // instantiation for lists read without clearing.
    if constexpr (clear)
        if (fresh) list.setEach([](R& r, std::size_t) { r.Valid = 0; });
    // A section without items skips the loop, so a list that was cleared above ends with no record
    // in use.
    for (int32_t c = t.firstChild(section); c != Tree::None; c = t.nextSibling(c)) {
        if (t.name(c) != item) continue;
        // The bounds are inclusive, 0 to 249 for a list of 250. The record is fetched through a
        // callback taking the index, so the list is not subscripted before the item's index is
        // known.
        ReadItem(
            t, c, 0, int(N) - 1, [&](int i) -> R& { return list[std::size_t(i)]; }, v);
    }
}

} // namespace

// The result tells whether the section name was recognised, not whether anything was stored; on
// false readRoots tries the settings sections. A bad value leaves through ReadFailure, which
// readRoots catches, with the codeplug partly written.
bool ReadListSection(const Tree& t, int32_t s, Codeplug& cp, bool continued) {
    const QString& name = t.name(s);
    const bool fresh = !continued;
    // Each branch ties a section name to its item name, list and vocabulary, and the names must
    // match what the tree builders write, such as "Channel" with "CH" in treeChannels. With a
    // wrong item name nothing fails: the list is cleared, every item is skipped and the list ends
    // up empty.
    if (name == u"Channel"_s)
        readList<true>(fresh, t, s, u"CH", cp.ChannelData, channelVocab());
    else if (name == u"Person"_s)
        readList<true>(fresh, t, s, u"PC", cp.SelfCodeData, personVocab());
    else if (name == u"Zones"_s)
        readList<true>(fresh, t, s, u"Zone", cp.zones, zoneVocab());
    else if (name == u"Scans"_s)
        readList<true>(fresh, t, s, u"Scan", cp.ScanList, scanVocab());
    else if (name == u"CBs"_s)
        readList<true>(fresh, t, s, u"CB", cp.CommunicationUnit, cbVocab());
    else if (name == u"Contacts"_s)
        readList<true>(fresh, t, s, u"Contact", cp.Contacts, contactVocab());
    else if (name == u"RX_Contacts"_s)
        readList<true>(fresh, t, s, u"RX_Contact", cp.RxContacts, contactVocab());
    else if (name == u"PreSMSs"_s)
        readList<true>(fresh, t, s, u"PreSMS", cp.SMSData, smsVocab());
    else if (name == u"FMDadas"_s)
        readList<true>(fresh, t, s, u"FM", cp.Fmdata, fmVocab());
    else if (name == u"GCall_List"_s)
        readList<true>(fresh, t, s, u"GCall", cp.GCall_List, groupVocab());
    else if (name == u"Tone2_Decodes"_s)
        readList<true>(fresh, t, s, u"Tone2_Decode", cp.Tone2_Decode, tone2DecodeVocab());
    else if (name == u"EMG_Codes"_s)
        readList<false>(fresh, t, s, u"EMG_Code", cp.EMG_Codes, emgVocab());
    // The roaming lists hold exactly what the file names, like every list a file carries
    // whole; families whose tree has no roaming sections keep the open codeplug's.
    else if (name == u"Wander_CHs"_s)
        readList<true>(fresh, t, s, u"Wander_CH", cp.Wander_Channel, wanderVocab());
    else if (name == u"RomaZones"_s)
        readList<true>(fresh, t, s, u"RomaZone", cp.RomaZoneList, roamZoneVocab());
    else
        return false;
    // Also reached for a known section that held no matching items, so it is not offered to the
    // settings reader.
    return true;
}

} // namespace hrx::standard

#undef HRX_MEMBERS
