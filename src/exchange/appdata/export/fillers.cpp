/*
 * Copies the codeplug's records into the tables of the in-memory database, one filler for each
 * group of tables. RunFiller picks the function, which opens an inserter per table and hands it
 * whole records, or slots that pair a parent record with a member index for the child tables. The
 * contact lists have a second path, StraightContactRows, which walks the records without the
 * database; it shares its tests with the fillers and the counts, so all three agree on which
 * contacts are in use. Nothing here remembers that a filler has run: the caller must run each one
 * once.
 */
#include "fillers.h"

#include "schema.h"

#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// Calls `visit(record)` for every record of a list or array, in order. A codeplug list is
// walked without making the chunks nobody touched (their records are their defaults, made
// for the call), so an export costs memory by the records in use.
template <class List, class Visit> void EachRecord(const List& list, Visit visit) {
    // The choice is made at compile time: a list with forEachRecord is walked through it and its
    // index dropped, while a plain array takes the loop. The visitor must not keep a reference to
    // the record, which may exist for the call only.
    if constexpr (requires { list.forEachRecord([](std::size_t, const auto&) {}); })
        list.forEachRecord([&](std::size_t, const auto& record) { visit(record); });
    else
        for (const auto& record : list)
            visit(record);
}

// Every record of a list or array into one table.
template <class List>
void InsertAll(MemDb& db, const QString& table, const List& list) {
    // No test is applied, so records not in use become rows too; leaving them out is then a matter
    // for the query that reads the table.
    TableInserter rows(db, table);
    EachRecord(list, [&](const auto& record) { rows.insert(record); });
}

// The records of a list that pass the test, in order; `recordDone` runs after each.
template <class List, class Test>
void InsertWhere(TableInserter& rows, const List& list, Test test,
                 const std::function<void()>& recordDone = {}) {
    EachRecord(list, [&](const auto& record) {
        // A rejected record returns before `recordDone`, so the number of calls equals the number
        // of rows inserted.
        if (!test(record)) return;
        rows.insert(record);
        if (recordDone) recordDone();
    });
}

// Zero and values below it both mean a record not in use.
bool Used(const auto& record) { return record.Valid > 0; }

// The member slots 0 to count - 1 of a record; a count beyond the slots is an error (a
// record that cannot be written), not a read past them.
template <class P>
void InsertSlots(TableInserter& rows, const P& parent, int count, int capacity) {
    // Checked before the first insert, so a bad count adds no member rows at all. A count of zero
    // or less passes and inserts nothing. The type is DbError because the export turns that into a
    // message naming the file.
    if (count > capacity) throw DbError("a member count beyond its slots");
    for (int i = 0; i < count; ++i) rows.insert(Slot<P>{parent, i});
}

// The received-contact lists are huge; one that was never touched holds only its defaults,
// which are records not in use, so there is nothing to read.
template <class L>
bool OnlyDefaults(const L& list) { return list.touchedRecords() == 0; }

void Channels(MemDb& db, const Codeplug& cp) {
    TableInserter rows(db, u"ChannelData"_s), scanLists(db, u"channel_ScanList2"_s);
    for (int i = 0; i < cp.ChannelData.size(); ++i) {
        const ChannelData& ch = cp.ChannelData[size_t(i)];
        // Skips the channel's scan list slots along with its row, so no member row is left without
        // its channel.
        if (ch.Valid <= 0) continue;
        rows.insert(ch);
        // Count and capacity are both the array's own size, so every slot becomes a row and the
        // count check cannot fail here.
        InsertSlots(scanLists, ch, int(ch.ScanList2.size()), int(ch.ScanList2.size()));
    }
}

void Zones(MemDb& db, const Codeplug& cp) {
    TableInserter rows(db, u"zones"_s), members(db, u"zoness"_s), roam(db, u"zones_roam_ch"_s);
    for (const zones& z : cp.zones) {
        rows.insert(z);
        // CH_Count and count are values stored in the record, so here the check against
        // ZoneMemberCount matters: one member too many ends the filler with a DbError, after the
        // zone's own row has gone in.
        InsertSlots(members, z, z.CH_Count, ZoneMemberCount);
        InsertSlots(roam, z, z.count, ZoneMemberCount);
    }
}

void Option(MemDb& db, const Codeplug& cp) {
    const option& o = cp.CodeplugSettings.option;
    // The GPS example text is kept outside the option record, so the two are joined into one value
    // to make a single row.
    TableInserter(db, u"option"_s).insert(OptionRow{o, cp.GpsExampleText});
    InsertAll(db, u"option_key"_s, o.option_key);
}

void ToneTips(MemDb& db, const Codeplug& cp) {
    const ToneTip& t = cp.ToneTip;
    InsertAll(db, u"ToneTip_S"_s, t.ToneTip_S);
    InsertAll(db, u"ToneTip_E"_s, t.ToneTip_E);
    InsertAll(db, u"ToneTip_O"_s, t.ToneTip_O);
    InsertAll(db, u"ToneTip_A"_s, t.ToneTip_A);
    InsertAll(db, u"ToneTip_B"_s, t.ToneTip_B);
}

// The arrays of the APRS record, one table each, with their element counts.
template <class A>
int Elements(const A& array) { return int(array.size()); }

void Aprs(MemDb& db, const Codeplug& cp) {
    const APRS_Information& a = cp.APRS_Information;
    TableInserter(db, u"APRS_Information"_s).insert(a);
    // Each name is the end of a table's name, and each count is taken from the array itself, so it
    // follows a change of the array's size.
    const std::pair<const char16_t*, int> arrays[] = {
        {u"DigiAprsSlot", Elements(a.DigiAprsSlot)}, {u"DigiUpChan", Elements(a.DigiUpChan)},
        {u"DigiUpId1", Elements(a.DigiUpId1)}, {u"DigiUpAttr1", Elements(a.DigiUpAttr1)},
        {u"ANA_AprsTxFreq1", Elements(a.ANA_AprsTxFreq1)}, {u"ANA_APRS", Elements(a.ANA_APRS)},
        {u"LatiDegree_1", Elements(a.LatiDegree_1)}, {u"LatiDegree_2", Elements(a.LatiDegree_2)}, {u"LatiMinInt_1", Elements(a.LatiMinInt_1)}, {u"LatiMinInt_2", Elements(a.LatiMinInt_2)},
        {u"LatiMinMark_1", Elements(a.LatiMinMark_1)}, {u"LatiMinMark_2", Elements(a.LatiMinMark_2)}, {u"LatiKind_1", Elements(a.LatiKind_1)}, {u"LatiKind_2", Elements(a.LatiKind_2)},
        {u"LongtiDegree_1", Elements(a.LongtiDegree_1)}, {u"LongtiDegree_2", Elements(a.LongtiDegree_2)}, {u"LongtiMinInt_1", Elements(a.LongtiMinInt_1)},
        {u"LongtiMinInt_2", Elements(a.LongtiMinInt_2)}, {u"LongtiMinMark_1", Elements(a.LongtiMinMark_1)}, {u"LongtiMinMark_2", Elements(a.LongtiMinMark_2)},
        {u"LongtiKind_1", Elements(a.LongtiKind_1)}, {u"LongtiKind_2", Elements(a.LongtiKind_2)}};
    for (const auto& [name, count] : arrays) {
        // For example, "DigiUpChan" fills APRS_Information_DigiUpChan. Every slot carries the same
        // record and an index, so it is the table that settles which array is read.
        TableInserter rows(db, u"APRS_Information_"_s + QString::fromUtf16(name));
        InsertSlots(rows, a, count, count);
    }
}

void ScanLists(MemDb& db, const Codeplug& cp) {
    TableInserter lists(db, u"ScanList"_s), settings(db, u"ScanList_ScanSetting"_s),
        counts(db, u"ScanList_ChannelList2"_s), zones(db, u"ScanList_ChannelList2_Zone_Index"_s),
        channels(db, u"ScanList_ChannelList2_CH_Index"_s);
    // One record feeds five tables: a row each in the first three, and ScanMemberCount rows in
    // each of the last two, whether or not the slots are used.
    for (const ScanList& s : cp.ScanList) {
        lists.insert(s);
        settings.insert(s);
        counts.insert(s);
        InsertSlots(zones, s, ScanMemberCount, ScanMemberCount);
        InsertSlots(channels, s, ScanMemberCount, ScanMemberCount);
    }
}

// Serves both the GCall_List and the NxdnGCall_List tables, which is why the table names are
// parameters. Every list writes all its member slots, empty ones included.
void GroupLists(MemDb& db, const FixedList<GCall_List, 250>& lists, const QString& table,
                const QString& memberTable) {
    TableInserter rows(db, table), members(db, memberTable);
    for (const GCall_List& g : lists) {
        rows.insert(g);
        InsertSlots(members, g, GroupMemberCount, GroupMemberCount);
    }
}

// The roaming channels go out without their slots, only those in use, and come back in
// line order: a zone's member names a channel by its place among those written (-1 for a
// channel not in use), so that it names the same channel again after an import.
void RoamZones(MemDb& db, const Codeplug& cp) {
    // Maps a channel's slot to its place among the channels in use. With Valid of 1, 0, 1 the
    // places are 0, -1, 1. This holds only while the channel file lists exactly the channels with
    // Valid above 0, in slot order.
    std::array<int16_t, decltype(cp.Wander_Channel)::Count> place{};
    int16_t written = 0;
    for (int i = 0; i < cp.Wander_Channel.size(); ++i)
        place[size_t(i)] = cp.Wander_Channel[size_t(i)].Valid > 0 ? written++ : int16_t(-1);
    TableInserter zones(db, u"Cur_RomaZones"_s), members(db, u"Cur_RomaZonesList"_s);
    for (const Cur_RomaZones& z : cp.RomaZoneList) {
        zones.insert(z);
        // The members are renumbered in a copy, because the codeplug is only read; the copy lives
        // until its slots are inserted.
        Cur_RomaZones packed = z;
        // With the places 0, -1, 1, a member 2 becomes 1 and a member 1 becomes -1. An index below
        // 0 or past the last channel has no place to look up and stays as it is.
        for (int16_t& m : packed.RomaCH_Index)
            if (m >= 0 && m < int(place.size())) m = place[size_t(m)];
        InsertSlots(members, packed, RoamZoneMemberCount, RoamZoneMemberCount);
    }
}

void QuickCalls(MemDb& db, const Codeplug& cp) {
    const OneKeyData& k = cp.CodeplugSettings.OneKeyData;
    InsertAll(db, u"QiuckCall"_s, k.QiuckCall);
    InsertAll(db, u"StatusInformation"_s, k.StatusInformation);
    InsertAll(db, u"OneKeys"_s, k.OneKeys);
}

void Tone2(MemDb& db, const Codeplug& cp) {
    const Tone2Data& t = cp.CodeplugSettings.Tone2Data;
    TableInserter(db, u"Tone2Data"_s).insert(t);
    InsertAll(db, u"tone2inf"_s, t.tone2inf);
    // The decode records lie directly in the codeplug, not in the Tone2Data settings record like
    // the other two sources.
    InsertAll(db, u"Tone2_Decode"_s, cp.Tone2_Decode);
}

void Tone5(MemDb& db, const Codeplug& cp) {
    const Tone5Data& t = cp.CodeplugSettings.Tone5Data;
    TableInserter(db, u"Tone5Data"_s).insert(t);
    InsertAll(db, u"Tone5Infomation2"_s, t.Tone5Infomation2);
    TableInserter(db, u"Tone5InfoStart"_s).insert(t.Tone5InfoStart);
    TableInserter(db, u"Tone5InfoEnd"_s).insert(t.Tone5InfoEnd);
    InsertAll(db, u"Tone5Info"_s, t.Tone5Info);
    // These elements go in as slots of their parent record, not as records of their own, so a row
    // can be made from the parent and the index.
    TableInserter defined(db, u"CurTone5DefineTS"_s);
    InsertSlots(defined, t, int(t.CurTone5DefineTS.size()), int(t.CurTone5DefineTS.size()));
}

void Dtmf(MemDb& db, const Codeplug& cp) {
    const DTMFData& d = cp.CodeplugSettings.DTMFData;
    TableInserter(db, u"DTMFData"_s).insert(d);
    InsertAll(db, u"DTMFEncInfo"_s, d.DTMFEncInfo);
    TableInserter(db, u"DTMFEncStart"_s).insert(d.DTMFEncStart);
    TableInserter(db, u"DTMFEncEnd"_s).insert(d.DTMFEncEnd);
    TableInserter(db, u"DTMFKill"_s).insert(d.DTMFKill);
    TableInserter(db, u"DTMFStun"_s).insert(d.DTMFStun);
}

void Alarm(MemDb& db, const Codeplug& cp) {
    const alert_Information& a = cp.CodeplugSettings.alert_Information;
    TableInserter(db, u"alert_Information"_s).insert(a);
    TableInserter(db, u"alert_Information_contact"_s).insert(a.alert_Information_contact);
}

void RelayBlack(MemDb& db, const FixedList<Relay_Black_contact, 1000>& list, const QString& table) {
    TableInserter rows(db, table);
    // The test is "not 0" rather than the "above 0" of Used, so a value below 0 would count as in
    // use here.
    InsertWhere(rows, list, [](const Relay_Black_contact& r) { return r.Valid != 0; });
}

// Only the used member slots: an empty one (below 0) leaves no row.
void AmZones(MemDb& db, const Codeplug& cp) {
    TableInserter zones(db, u"AMZoneDatas"_s), channels(db, u"AmChannelList_CH_Index"_s),
        scan(db, u"AmChannelList_CH_Scan"_s);
    for (const AMZoneDatas& z : cp.AMZoneDatas) {
        if (z.Valid <= 0) continue;
        zones.insert(z);
        // The index stays the slot's own: with CH_Index 4, -1, 7 the rows carry slots 0 and 2. The
        // scan members are tested separately, so a slot may have a row in one table and none in
        // the other.
        for (int i = 0; i < AmZoneMemberCount; ++i)
            if (z.CH_Index[size_t(i)] >= 0) channels.insert(Slot<AMZoneDatas>{z, i});
        for (int i = 0; i < AmZoneMemberCount; ++i)
            if (z.CH_Scan[size_t(i)] >= 0) scan.insert(Slot<AMZoneDatas>{z, i});
    }
}

void Mdc(MemDb& db, const Codeplug& cp) {
    TableInserter(db, u"mdc"_s).insert(cp.mdc);
    TableInserter list(db, u"mdc_list"_s), contacts(db, u"Mdc_Contacts"_s);
    // These entries are marked as used by ENC_Valid, so Used, which reads Valid, does not serve
    // for them.
    InsertWhere(list, cp.mdc.mdc_list, [](const mdc_list& e) { return e.ENC_Valid > 0; });
    InsertWhere(contacts, cp.Mdc_Contacts, Used<Mdc_Contacts>);
}

template <class L, class Test>
void ContactRows(MemDb& db, const QString& table, const L& list, Test test,
                 const std::function<void()>& recordDone = {}) {
    TableInserter rows(db, table);
    // An untouched list leaves its table empty and never calls `recordDone`, which matches the 0
    // that Count gives for it.
    if (!OnlyDefaults(list)) InsertWhere(rows, list, test, recordDone);
}

void Nxdn(MemDb& db, const Codeplug& cp) {
    TableInserter(db, u"NXDN_EMG_Codes"_s).insert(cp.NXDN_EMG_Codes);
    TableInserter codes(db, u"NXDN_EMG_Code_List"_s), status(db, u"nxdnStatus"_s);
    InsertWhere(codes, cp.NXDN_EMG_Codes.Codes, Used<NXDN_EMG_Code_List>);
    InsertWhere(status, cp.nxdnStatus, Used<nxdnStatus>);
    GroupLists(db, cp.NxdnGCall_List, u"NxdnGCall_List"_s, u"NxdnGCall_List_G_Call"_s);
    // Both private lists are filled without a `recordDone`, so the progress bar does not follow
    // their records.
    ContactRows(db, u"PrivateRxContacts"_s, cp.PrivateRxContacts, Used<PrivateContacts>);
    ContactRows(db, u"PrivateContacts"_s, cp.PrivateContacts, Used<PrivateContacts>);
    TableInserter(db, u"nxdxSetting"_s).insert(cp.nxdxSetting);
}

// Any value above 0 is in use here, but only 1 is in RxInUse: a Valid of 2 makes a row in Contacts
// and none in RxContacts. Filler, count and straight rows must keep using the same test, or the
// bar's maximum and the files would disagree.
bool InUse(const Contacts& c) { return c.Valid > 0; }
bool RxInUse(const Contacts& c) { return c.Valid == 1; }

// The records of a list that pass the test, as rows of the table.
template <class L, class Test> class ListRows : public RecordRows {
public:
    ListRows(const L& list, Test test, const Table& table) : test_(test), table_(table) {
        // A column gets only a pointer to the record, so the list's record type is compared with
        // the table's before any row is read. A mismatch is a mistake in the calling code, not bad
        // data, hence logic_error.
        if (typeid(Record) != *table.row)
            throw std::logic_error("records of another kind for " + table.name.toStdString());
        // Leaves `list_` null and both positions 0, so next() returns false at once without
        // touching the list.
        if (OnlyDefaults(list)) return;
        list_ = &list;
        end_ = std::size_t(list.size());
    }
    // The test reads a record without making its chunk; a record that passes is then taken
    // by reference, which lasts, from a chunk in use (or made for it, a default in use).
    bool next() override {
        for (; at_ != end_; ++at_)
            if (list_->read(at_, test_)) {
                // The position moves on here because the return skips the loop's own increment;
                // without it the next call would find the same record again. With records 0 and 3
                // in use, the first call leaves `at_` at 1 and the second at 4.
                current_ = &(*list_)[at_++];
                return true;
            }
        // The position stays at the end, so further calls return false as well.
        return false;
    }
    void appendValue(int column, QString& line) override {
        table_.columns[size_t(column)].appendForm(current_, line);
    }

private:
    using Record = std::remove_cvref_t<decltype(*std::declval<const L&>().data())>;
    Test test_;
    // The table and the list are held by reference and pointer, not copied: both must outlive this
    // object.
    const Table& table_;
    const L* list_ = nullptr;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    // Null until next() has first returned true.
    const Record* current_ = nullptr;
};

// Deduces the list and test types, so that the two contact lists, whatever their types, come back
// as the same RecordRows.
template <class L, class Test>
std::unique_ptr<RecordRows> MakeListRows(const L& list, Test test, const Table& table) {
    return std::make_unique<ListRows<L, Test>>(list, test, table);
}

template <class L, class Test>
int Count(const L& list, Test used) {
    if (OnlyDefaults(list)) return 0;
    int n = 0;
    // The visitor takes Contacts, which ties this count to the two contact lists.
    EachRecord(list, [&](const Contacts& c) { n += used(c) ? 1 : 0; });
    return n;
}

} // namespace

// Every filler other than RxContacts gives "Contacts", so only the two contact fillers should be
// passed.
QString ContactTableName(Filler filler) {
    return filler == Filler::RxContacts ? u"RxContacts"_s : u"Contacts"_s;
}

// Each call starts a new walk at the first record. The export asks twice, once to move the bar and
// once to write the file. The result refers to the codeplug and the table, so it must not outlive
// them.
std::unique_ptr<RecordRows> StraightContactRows(Filler filler, const Codeplug& cp,
                                                const Table& table) {
    if (filler == Filler::Contacts) return MakeListRows(cp.Contacts, InUse, table);
    if (filler == Filler::RxContacts) return MakeListRows(cp.RxContacts, RxInUse, table);
    throw std::logic_error("no contact filler");
}

// These counts become the bar's maximum. They equal the number of `recordDone` calls because the
// tests are the same.
int UsedContactCount(const Codeplug& cp) { return Count(cp.Contacts, InUse); }
int UsedRxContactCount(const Codeplug& cp) { return Count(cp.RxContacts, RxInUse); }

void RunFiller(Filler filler, MemDb& db, const Codeplug& cp,
               const std::function<void()>& recordDone) {
    // There is no default case: a new Filler value needs its own line here, or the call would
    // return with its tables left empty.
    switch (filler) {
    case Filler::None: return;
    case Filler::Channels: return Channels(db, cp);
    case Filler::Zones: return Zones(db, cp);
    case Filler::ZoneBars: return InsertAll(db, u"STR_ZONE_BARS"_s, cp.STR_ZONE_BARS);
    case Filler::Option: return Option(db, cp);
    case Filler::OptionalEx: return TableInserter(db, u"Optional_Ex"_s).insert(cp.Optional_Ex);
    case Filler::ToneTips: return ToneTips(db, cp);
    case Filler::MasterCode:
        return TableInserter(db, u"MasterCodeData"_s).insert(cp.MasterCodeData);
    case Filler::TalkAlias: return TableInserter(db, u"Talk_Alias"_s).insert(cp.Talk_Alias);
    case Filler::Aprs: return Aprs(db, cp);
    case Filler::ScanLists: return ScanLists(db, cp);
    case Filler::AmChannels: return InsertAll(db, u"AMData"_s, cp.Amdata);
    case Filler::FmChannels: return InsertAll(db, u"Fmdata"_s, cp.Fmdata);
    case Filler::GroupLists:
        return GroupLists(db, cp.GCall_List, u"GCall_List"_s, u"GCall_List_G_Call"_s);
    case Filler::RoamChannels: return InsertAll(db, u"Wander_Channel"_s, cp.Wander_Channel);
    case Filler::RoamZones: return RoamZones(db, cp);
    case Filler::Arc4Keys: return InsertAll(db, u"arc4s"_s, cp.ARC4s);
    case Filler::AesKeys: return InsertAll(db, u"EMG_Code32s"_s, cp.EMG_Code32s);
    case Filler::CommonKeys: return InsertAll(db, u"emg_codes"_s, cp.EMG_Codes);
    case Filler::QuickCalls: return QuickCalls(db, cp);
    case Filler::RadioIds: return InsertAll(db, u"SelfCodeData"_s, cp.SelfCodeData);
    case Filler::Messages: return InsertAll(db, u"SMSData"_s, cp.SMSData);
    case Filler::CommunicationUnits:
        return InsertAll(db, u"CommunicationUnit"_s, cp.CommunicationUnit);
    case Filler::Tone2: return Tone2(db, cp);
    case Filler::Tone5: return Tone5(db, cp);
    case Filler::Dtmf: return Dtmf(db, cp);
    case Filler::Alarm: return Alarm(db, cp);
    case Filler::RelayBlackList:
        return RelayBlack(db, cp.Relay_Black_contact, u"Relay_Black_contact"_s);
    case Filler::RelayBlackRxList:
        return RelayBlack(db, cp.Relay_Black_Rxcontact, u"Relay_Black_Rxcontact"_s);
    case Filler::AmZones: return AmZones(db, cp);
    case Filler::Mdc: return Mdc(db, cp);
    case Filler::Nxdn: return Nxdn(db, cp);
    // Only the two contact fillers pass `recordDone` on; the others ignore it. The export comes
    // this way when the contact table cannot be written straight from the records.
    case Filler::Contacts:
        return ContactRows(db, ContactTableName(filler), cp.Contacts, InUse, recordDone);
    case Filler::RxContacts:
        return ContactRows(db, ContactTableName(filler), cp.RxContacts, RxInUse, recordDone);
    }
}

} // namespace hrx::appdata
