// Sections 13-28 of the codeplug file body: channels, radio IDs, zones, scan lists,
// communication units, digital contacts, the received-contact database and its friends,
// short messages, FM channels, group lists, encryption codes, auto-repeater offsets and the
// 2Tone decode entries.

#include "bodydefaults.h"
#include "bodyio.h"
#include "packedcontacts.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"

#include <vector>

namespace hrx::body {

using namespace form;

namespace {

// ---- Section 13, channels ----

const Table<ChannelData>& ChannelFields() {
    using Rec = ChannelData;
    // The order of these entries is the order of the bytes in a record, for reading and writing
    // alike, so none may be moved. The since tags rise down the table, which means an older body
    // simply ends its record earlier: at tag 1240 the last field is simplex, and AprsUpDate and
    // all after it take no bytes. A new channel field therefore belongs at the end, with its own
    // tag.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(RX_Fre, D(4, 5)),
        HRX_FIELD(Dup, B),
        HRX_FIELD(Offset_Fre, D(4, 5)),
        HRX_FIELD(Type, B),
        HRX_FIELD(Power, B),
        HRX_FIELD(WN, B),
        HRX_FIELD(Invert, B),
        HRX_FIELD(OVIE, B),
        HRX_FIELD(OacsuSet, B),
        HRX_FIELD(TalkAround, B),
        HRX_FIELD(Dec_Type, B),
        HRX_FIELD(Dec_CTCSS, B),
        HRX_FIELD(Dec_DCS, L(2)),
        HRX_FIELD(Enc_Type, B),
        HRX_FIELD(Enc_CTCSS, B),
        HRX_FIELD(Enc_DCS, L(2)),
        HRX_FIELD(Define_CTCSS, L(2)),
        HRX_FIELD(Call_ID, L(2)),
        HRX_FIELD(Own_ID, B),
        HRX_FIELD(Ptt_ID, B),
        HRX_FIELD(RepLock, B),
        HRX_FIELD(SQLCON, B),
        HRX_FIELD(ScanList, B),
        HRX_FIELD(GroupID, B),
        HRX_FIELD(RPGA, B),
        HRX_FIELD(RPGRCODE_2T, B),
        HRX_FIELD(RPGRCODE_5T, B),
        HRX_FIELD(DTMFCode, B),
        HRX_FIELD(CC, B),
        HRX_FIELD(Slot, B),
        HRX_FIELD(TDMA, B),
        HRX_FIELD(TRUNK, B),
        HRX_FIELD(BS_Mode, B),
        HRX_FIELD(EMG_Key, B),
        HRX_FIELD(Alone, B),
        HRX_FIELD(EMG_Kind, B),
        HRX_FIELD(Name, T(16)),
        HRX_FIELD(R2ToneDecGroup, B),
        HRX_FIELD(link_measure, B).since(1237, 0),
        HRX_FIELD(simplex, B).since(1238, 0),
        HRX_FIELD(AprsUpDate, B).since(1242, 0),
        HRX_FIELD(DigiAprsUpDate, B).since(1242, 0),
        HRX_FIELD(AprsUpKind, B).since(1242, 0),
        HRX_FIELD(DigiAprsUpNum, B).since(1242, 0),
        HRX_FIELD(Offset_Fre_Ex, S2).since(1245, 0),
        HRX_FIELD(CurRoamZone, B).since(1250, 0),
        HRX_FIELD(Response, B).since(1252, 0),
        HRX_FIELD(roam_forbid, B).since(1258, 0),
        HRX_FIELD(set_tdma_item_en, B).since(1272, 0),
        HRX_FIELD(NormalEmgCode, B).since(1273, 0),
        HRX_FIELD(mul_emg, B).since(1275, 0),
        HRX_FIELD(random_emg, B).since(1275, 0),
        HRX_FIELD(sms_rec, B).since(1278, 0),
        HRX_FIELD(rec_only, B).since(1280, 0),
        HRX_FIELD(R5toneBot, B).since(1282, 0),
        HRX_FIELD(R5ToneEot, B).since(1282, 0),
        HRX_FIELD(auto_scan, B).since(1288, 0),
        HRX_FIELD(ana_aprs_mute, B).since(1289, 0),
        HRX_FIELD(SctTxTalkAliasEn, B).since(1291, 0),
        HRX_FIELD(dif_slot, B).since(1292, 0),
        HRX_FIELD(AnaAprsTxPath, B).since(1293, 0),
        HRX_FIELD(Arc4EmgCode, B).since(1297, 0),
        HRX_FIELD(ex_emg_kind, B).since(1297, 0),
        HRX_FIELD(Rpga_Mdc, B).since(1299, 0),
        HRX_FIELD(DisturEn, B).since(1301, 0),
        HRX_FIELD(DisturFreq, B).since(1301, 0),
        HRX_FIELD(dmr_crc_ignore, B).since(1301, 0),
        HRX_FIELD(compand, B).since(1301, 0),
        HRX_FIELD(dup_call, B).since(1302, 0),
        HRX_FIELD(tx_int, B).since(1302, 0),
        HRX_FIELD(BtRxState, B).since(1302, 0),
        HRX_FIELD(idle_tx, B).since(1302, 0),
        HRX_FIELD(tx_talkalaes, B).since(1302, 0),
        HRX_FIELD(nxdn_wn, B).since(1303),
        HRX_FIELD(NxdnRpga, B).since(1303),
        HRX_FIELD(nxdnSqCon, B).since(1303),
        HRX_FIELD(NxdnTxBusy, B).since(1303),
        HRX_FIELD(NxDnPttId, B).since(1303),
        HRX_FIELD(EnRan, B).since(1303),
        HRX_FIELD(DeRan, B).since(1303),
        HRX_FIELD(NxdnEncry, B).since(1303),
        HRX_FIELD(NxdnGroupId, B).since(1303),
        HRX_FIELD(NxdnIdNum, L(2)).since(1303),
        HRX_FIELD(NxdnStateNum, B).since(1303),
        HRX_FIELD(TXCC, B).since(1307),
        Each(8, HRX_FIELD(ScanList2[k], B).since(1321)),
    });
    return t;
}

// The table has no entry for Valid: that a record is carried at all is what says it is in use, so
// the writer picks records by it and the reader sets it through markRead. Count and index are
// given two bytes here; the lists that name no widths take those of ListForm. The clamp after
// reading turns a stored 3 into 1 and leaves 0 and 1 alone.
const ListForm<ChannelData> ChannelList{
    .name = "section 13, channels",
    .countWidth = 2,
    .indexWidth = 2,
    .used = ValidUsed<ChannelData>,
    .reset = InitChannel,
    .markRead = MarkValid<ChannelData>,
    // The digital APRS switch has two states; larger values of older files read as on.
    .afterRead = [](ChannelData& r) { r.DigiAprsUpDate = std::min<uint8_t>(r.DigiAprsUpDate, 1); },
};

// Like the other section functions, this is a template over the pass: Io decides whether the call
// reads, writes or visits. List, form and table are named once, so the directions cannot come to
// disagree on the layout.
template <class Io> void Channels(Io& io) {
    io.counted(io.cp().ChannelData, ChannelList, ChannelFields());
}

// ---- Section 14, radio IDs ----

const Table<SelfCodeData>& RadioIdFields() {
    using Rec = SelfCodeData;
    // The two Name entries are one field whose width changed. For a given tag exactly one is in
    // force: 16 at tag 1254, 26 at tag 1255. Their ranges must meet without a gap or an overlap,
    // or the name would be missing from the record or stand in it twice.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Code, L(3)),
        HRX_FIELD(Name, T(16)).till(1254),
        HRX_FIELD(Name, T(26)).since(1255),
    });
    return t;
}

const ListForm<SelfCodeData> RadioIdList{
    .name = "section 14, radio IDs",
    .used = ValidUsed<SelfCodeData>,
    .reset = InitNumbered<SelfCodeData>,
    .markRead = MarkValid<SelfCodeData>,
};

template <class Io> void RadioIds(Io& io) {
    io.counted(io.cp().SelfCodeData, RadioIdList, RadioIdFields());
}

// ---- Sections 15-17, zones in three passes ----

const Table<zones>& ZoneFields() {
    using Rec = zones;
    // CH_Count has to stand before CH_Index, since the run of members takes its length from the
    // count already in the record. With a count of 3 the members take six bytes, and CurWorkCH
    // follows directly after them.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(CH_Count, B),
        HRX_FIELD(CH_Index[k], L(2)).members("CH_Count", ZoneMemberCount),
        HRX_FIELD(CurWorkCH, L(2)),
        HRX_FIELD(CurWorkCH_Sub, L(2)),
        HRX_FIELD(ZoneName, T(16)),
    });
    return t;
}

const ListForm<zones> ZoneList{
    .name = "section 15, zones",
    .used = ValidUsed<zones>,
    .reset =
        [](zones& r, std::size_t p) {
            InitZone(r, p);
            // Comes after InitZone so that the name ends up in the empty form whatever the
            // defaults put there.
            r.ZoneName.setNulEmpty();
        },
    .markRead = MarkValid<zones>,
};

// This pass must run before sections 16 and 17. It sets Valid on the zones it reads, and the later
// passes have nothing else to tell them which zones their records belong to.
template <class Io> void Zones(Io& io) {
    io.counted(io.cp().zones, ZoneList, ZoneFields());
}

// The later passes run over the zones of the first one, with no count or index.
template <class Io, class R> void UsedZones(Io& io, const Table<R>& t) {
    // Nothing in the body says whose record comes next, so both directions derive it from Valid in
    // ascending slots. With the slots 0, 1 and 4 in use, three records lie back to back, and the
    // reader puts the third into slot 4. A different test or order on one side would give zones
    // the data of others.
    if constexpr (Io::reading) {
        for (auto& z : io.cp().zones)
            if (io.ok() && z.Valid > 0) io.record(z, t);
    } else {
        // No default zone is in use, so the chunks of the list nobody touched hold none: a
        // save or a change check need not make them.
        io.cp().zones.forEachTouched([&io, &t](std::size_t, const zones& z) {
            // Returning true ends the walk, false goes on to the next zone; after a failure no
            // further record is tried.
            if (!io.ok()) return true;
            if (z.Valid > 0) io.record(z, t);
            return false;
        });
    }
}

const Table<zones>& ZoneHideFields() {
    using Rec = zones;
    // A table of its own, not an entry in ZoneFields, because the byte does not lie within the
    // zone's record: all records of section 15 come first, then one hide byte for each zone in
    // use.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(hide, B).since(1291, 0),
    });
    return t;
}

// No tag check is needed here. Below tag 1291 the table has no field in force, so the pass runs
// over the zones without moving a byte of the body.
template <class Io> void ZonesHide(Io& io) {
    UsedZones(io, ZoneHideFields());
}

const Table<zones>& ZoneRoamFields() {
    using Rec = zones;
    // The roaming members have a count of their own, two bytes wide where CH_Count has one, and
    // independent of it. Both entries need the same since tag: members without their count would
    // have no length to go by.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(count, L(2)).since(1305),
        HRX_FIELD(roam_ch[k], L(2)).members("count", ZoneMemberCount).since(1305),
    });
    return t;
}

template <class Io> void ZonesRoam(Io& io) {
    UsedZones(io, ZoneRoamFields());
}

// ---- Section 18, scan lists ----

const Table<ScanList>& ScanListFields() {
    using Rec = ScanList;
    // Members are carried only from tag 1306 on, and as two runs, not as pairs: first all zone
    // indexes, then all channel indexes, both as long as CH_Count says. A count of 3 gives three
    // bytes of Zone_Index followed by six bytes of CH_Index. Entry k of one run belongs to entry k
    // of the other.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Name, T(16)),
        HRX_FIELD(Scn_Mode, B),
        HRX_FIELD(Scn_PriorityCh, B),
        HRX_FIELD(Scn_PriorityCH1, L(2)),
        HRX_FIELD(Scn_PriorityCH2, L(2)),
        HRX_FIELD(Scn_RevertCh, B),
        HRX_FIELD(Scn_LookBackTimeA, B),
        HRX_FIELD(Scn_LookBackTimeB, B),
        HRX_FIELD(Scn_DropoutDelay, B),
        HRX_FIELD(Scn_DwellTime, B),
        HRX_FIELD(ScanDigiGroupHold, B).since(1306),
        HRX_FIELD(ScanDigiPriHold, B).since(1306),
        HRX_FIELD(ScanAnaHold, B).since(1306),
        HRX_FIELD(CH_Count, B).since(1306),
        HRX_FIELD(Zone_Index[k], B).members("CH_Count", ScanMemberCount).since(1306),
        HRX_FIELD(CH_Index[k], L(2)).members("CH_Count", ScanMemberCount).since(1306),
    });
    return t;
}

const ListForm<ScanList> ScanListList{
    .name = "section 18, scan lists",
    .used = ValidUsed<ScanList>,
    .reset =
        // A new scan list's defaults, its name in the empty form a body reads.
    [](ScanList& r, std::size_t p) {
        InitScanList(r, p);
        r.Name.setNulEmpty();
    },
    .markRead = MarkValid<ScanList>,
};

template <class Io> void ScanLists(Io& io) {
    io.counted(io.cp().ScanList, ScanListList, ScanListFields());
}

// ---- Section 19, communication units ----

const Table<CommunicationUnit>& UnitFields() {
    using Rec = CommunicationUnit;
    // Num must be read before CallID because it sets the width: a Num of 6 puts six bytes between
    // it and CBName. If the two disagreed, the name and every later record would be read from the
    // wrong place.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Num, B),
        HRX_FIELD(CallID, F(14)).widthFrom("Num"), // exactly Num bytes
        HRX_FIELD(CBName, T(15)),
    });
    return t;
}

const ListForm<CommunicationUnit> UnitList{
    .name = "section 19, communication units",
    .used = ValidUsed<CommunicationUnit>,
    .reset = InitUnit,
    .markRead = MarkValid<CommunicationUnit>,
};

template <class Io> void Units(Io& io) {
    io.counted(io.cp().CommunicationUnit, UnitList, UnitFields());
}

// ---- Sections 20-22, digital contacts, received contacts, friends ----

const Table<Contacts>& ContactFields() {
    using Rec = Contacts;
    // This is the unpacked form of a contact, but the visiting pass uses the table for packed
    // blocks too, so a change here also affects how packed lists are visited.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Call_Type, B),
        HRX_FIELD(Code, L(4)),
        HRX_FIELD(Ring, B),
        HRX_FIELD(Name, T(16)),
        HRX_FIELD(City, T(15)),
        HRX_FIELD(CallSign, T(8)),
        HRX_FIELD(Prov, T(16)),
        HRX_FIELD(Country, T(16)),
        HRX_FIELD(Remarks, T(16)),
    });
    return t;
}

// Gives a slot its values for the unpacked form; the packed form resets with InitDigitalContact
// instead. ID and Code both start as the slot number plus one, so slot 0 gets 1 and slot 99 gets
// 100.
void ResetContact(Contacts& r, std::size_t p) {
    r.ID = int32_t(p + 1);
    r.Valid = 0;
    r.Call_Type = 0;
    r.Code = int32_t(p + 1);
    r.Ring = 0;
    // A braced list in a range-for needs one element type, which these four texts share. City and
    // CallSign have other widths and are set one by one below.
    for (auto* text : {&r.Name, &r.Prov, &r.Country, &r.Remarks})
        text->setNulEmpty();
    r.City.setNulEmpty();
    r.CallSign.setNulEmpty();
}

const ListForm<Contacts> ContactList{
    .name = "section 20, digital contacts",
    .countWidth = 2,
    .indexWidth = 2,
    .used = ValidUsed<Contacts>,
    .reset = ResetContact,
    .markRead = MarkValid<Contacts>,
};

// A packed block; reading resets the whole list first, as records land by their IDs. The
// reset is lazy and the records are reached one at a time, so no pass goes over the list:
// only the chunks the block stores into are made, as its records are written, a record's
// defaults only where no record lands. A saved block keeps its records in ascending slots, so
// they are unpacked side by side, each run of them into chunks of its own; any other block is
// read a record at a time, with the room its length allows for taken up front.
template <class Io, class L> void PackedBlock(Io& io, L& list) {
    if constexpr (Io::reading) {
        // Must come before any record is stored: a block names only the slots it fills, and the
        // slots it leaves out have to hold defaults, not what the list held before.
        list.resetTo(InitDigitalContact);
        list.prepareSideBySide(PackedBlockMostRecords(io.stream()));
        // Groups of one chunk's worth of slots keep two runs from storing into the same chunk
        // while they are unpacked at the same time.
        const SideBySide how{.groupSlots = L::chunkRecords()};
        // A false result means the block was not taken this way, and the code below reads it again
        // from the same stream. That works only as long as a refused attempt leaves the stream at
        // the start of the block.
        if (ReadPackedContactBlockSideBySide(
                io.stream(), std::size_t(list.size()), how, [&list](const PackedRun& run) {
                    // Each run has its own cursor into the list. One shared by several runs would
                    // be moved by all of them at once.
                    typename L::InOrder inOrder(list);
                    run.unpack([&inOrder](std::size_t p) -> Contacts& { return inOrder.at(p); });
                }))
            return;
        // The second reset is needed because a refused attempt may already have stored records.
        // Without it, a slot that the second reading does not fill would keep what a run had put
        // there.
        list.resetTo(InitDigitalContact); // whatever the runs wrote
        list.prepare(PackedBlockMostRecords(io.stream()));
        typename L::InOrder inOrder(list);
        ReadPackedContactBlock(io.stream(), std::size_t(list.size()),
                               [&inOrder](std::size_t p) -> Contacts& { return inOrder.at(p); });
    } else if constexpr (Io::visiting) {
        // A packed record holds the fields of the unpacked one and lands in its own slot.
        io.packed(list, ContactList, ContactFields());
    } else {
        // The writer gets the whole list, unused slots included, and leaves the choice of records
        // to the packing function.
        WritePackedContactBlock(io.stream(), Span(list));
    }
}

// Both forms fill the same list, so the rest of the program need not know which one a body used.
// Only the edition value 1 means packed; any other value takes the counted form.
template <class Io> void DigitalContacts(Io& io) {
    if (io.edition() == 1)
        PackedBlock(io, io.cp().Contacts);
    else
        io.counted(io.cp().Contacts, ContactList, ContactFields());
}

// Friend flags of the database travel as the positions of its used private-call contacts
// that are friends (section 22).
bool IsFriend(const Contacts& c) {
    // All three tests count: an unused slot or a contact of another call type is left out even if
    // its MyFriend is set. The writer, the visitor and the fallback scan in Friends share this one
    // function, so they agree on which positions make up section 22.
    return c.Valid > 0 && c.Call_Type == 0 && c.MyFriend > 0;
}

template <class Io> void ReceivedContacts(Io& io) {
    // There is no look at the edition here, unlike in DigitalContacts: the received contacts are
    // packed in either edition. The writing branch differs from PackedBlock only in that it also
    // collects friends; emplace starts a new, empty list for them, so nothing from an earlier walk
    // remains in it.
    if constexpr (Io::reading || Io::visiting) {
        PackedBlock(io, io.cp().RxContacts);
    } else {
        // The block's walk over the half a million records finds the friends on the way.
        WritePackedContactBlock(io.stream(), Span(io.cp().RxContacts), IsFriend,
                                io.friends.emplace());
    }
}

template <class Io> void Friends(Io& io) {
    auto& db = io.cp().RxContacts;
    // Reading only sets flags and clears none, so it depends on section 21 having been read first.
    // For a tag below 1236 the section has no bytes and no contact becomes a friend.
    if constexpr (Io::reading) {
        // The received contacts just read (section 21) have every MyFriend 0.
        if (!io.has(1236)) return;
        BodyReader& r = io.stream();
        // The last argument is the size of one entry, three bytes, which lets a count be held
        // against what is left of the body: 1000 friends need 3000 bytes after the count.
        const qsizetype n = io.count(2, 0xFFFF, 3);
        for (qsizetype i = 0; i < n && r.ok(); ++i) {
            // Kept so that a failure can be reported at the start of the bad entry instead of
            // behind it.
            const qsizetype at = r.pos();
            const int32_t p = r.File_Get_Hex_Long(3);
            if (!r.ok()) return;
            // Three bytes can state positions up to 16777215, far beyond the end of the database,
            // so each one is checked before it is used as an index. Positions count from 0, which
            // makes one equal to the size already too large.
            if (p >= db.size()) {
                r.seek(at);
                return r.fail(BodyErrorKind::BadIndex);
            }
            // A position listed twice does no harm. One that names a slot without a used
            // private-call contact sets the flag there, but IsFriend keeps that slot out of the
            // next body.
            db[p].MyFriend = 1;
        }
    } else if constexpr (Io::visiting) {
        if (io.has(1236)) io.marks(db, IsFriend);
    } else {
        if (!io.has(1236)) return;
        // The received contacts' block, packed before by the same walk, found them; else one
        // pass over the half a million records does.
        std::vector<int32_t> found;
        // The collected list is there only if ReceivedContacts has run on the same io. Its
        // presence is tested, not its length, as an empty list is a valid answer and must not
        // start the scan.
        if (!io.friends) {
            const Contacts* records = db.data();
            for (int p = 0; p < db.size(); ++p)
                if (IsFriend(records[p])) found.push_back(p);
        }
        const std::vector<int32_t>& friends = io.friends ? *io.friends : found;
        io.count(qsizetype(friends.size()), 2);
        // Each position takes three bytes, since two would end at 65535 and the database is
        // larger. The check of io.ok() also covers the count written just before: if that failed,
        // no position follows.
        for (std::size_t i = 0; i < friends.size() && io.ok(); ++i)
            io.stream().File_Set_Long(friends[i], 3);
    }
}

// ---- Section 23, short messages ----

const Table<SMSData>& MessageFields() {
    using Rec = SMSData;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Context, T(200)),
    });
    return t;
}

const ListForm<SMSData> MessageList{
    .name = "section 23, short messages",
    .used = ValidUsed<SMSData>,
    .reset = InitMessage,
    .markRead = MarkValid<SMSData>,
};

template <class Io> void Messages(Io& io) {
    io.counted(io.cp().SMSData, MessageList, MessageFields());
}

// ---- Section 24, FM broadcast channels ----

const Table<Fmdata>& FmFields() {
    using Rec = Fmdata;
    // The channel number is not a field; like Valid, it comes from the slot the record lands in.
    // Name exists from tag 1314 only, so an older record ends after RxFre.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Scan, B),
        HRX_FIELD(RxFre, D(2, 2)),
        HRX_FIELD(Name, T(16)).since(1314),
    });
    return t;
}

const ListForm<Fmdata> FmList{
    .name = "section 24, FM channels",
    .used = ValidUsed<Fmdata>,
    .reset =
        [](Fmdata& r, std::size_t p) {
            InitNumbered(r, p);
            r.Scan = 0;
            // An FM slot starts with the text "0" as its name, where the AM channels of section 41
            // start with an empty one. InitNumbered runs first, so the values set here stand.
            r.Name.set(QStringLiteral("0"));
        },
    .markRead = MarkValid<Fmdata>,
};

template <class Io> void FmChannels(Io& io) {
    io.counted(io.cp().Fmdata, FmList, FmFields());
}

// ---- Section 25, receive group lists ----

const Table<GCall_List>& GroupListFields() {
    using Rec = GCall_List;
    // This table serves section 46 too, by way of GroupListTable, so any change to it alters the
    // NXDN group lists as well. G_Count comes before G_Call because it gives the number of
    // members: 4 means eight bytes.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(G_Name, T(35)),
        HRX_FIELD(G_Count, B),
        HRX_FIELD(G_Call[k], L(2)).members("G_Count", GroupMemberCount),
    });
    return t;
}

template <class Io> void GroupLists(Io& io) {
    // The form comes from a function, so it is built on the first call and kept, once for each
    // kind of Io. The name is a string literal and outlives it.
    static const ListForm<GCall_List> form = GroupListForm("section 25, receive group lists");
    io.counted(io.cp().GCall_List, form, GroupListFields());
}

// ---- Section 26, encryption codes ----

const Table<EMG_Codes>& CodeFields() {
    using Rec = EMG_Codes;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Code_N, L(2)),
        HRX_FIELD(Code_E, L(2)),
    });
    return t;
}

// These records have no flag, so the values themselves tell: a slot is free only when both codes
// are 65535, the largest value two bytes hold. A pair of 65535 and 5 is still written. For the
// same reason there is no markRead; the codes just read are enough.
const ListForm<EMG_Codes> CodeList{
    .name = "section 26, encryption codes",
    .used = [](const EMG_Codes& r, int) { return r.Code_N != 65535 || r.Code_E != 65535; },
    .reset = InitEmergencyCode,
};

template <class Io> void Codes(Io& io) {
    io.counted(io.cp().EMG_Codes, CodeList, CodeFields());
}

// ---- Section 27, auto-repeater offsets ----

const Table<double>& OffsetFields() {
    // The records here are bare numbers without members, so the field hands back the element
    // itself. The generic lambda takes const and non-const elements alike, which lets one table
    // serve reading and writing.
    static const auto t = MakeTable<double>({
        MakeField<double>(
            "offset", D(3, 5), [](auto& r, int) -> auto& { return r; }),
    });
    return t;
}

// Zero stands for a free slot. The limit of 0.001 instead of a test for zero keeps tiny remainders
// out: 0.0005 counts as unused and is not written, 0.6 is.
const ListForm<double> OffsetList{
    .name = "section 27, auto-repeater offsets",
    .used = [](const double& f, int) { return f >= 0.001; },
    .reset = [](double& f, std::size_t) { f = 0; },
};

template <class Io> void Offsets(Io& io) {
    io.counted(io.cp().AutoRepFreqs, OffsetList, OffsetFields());
}

// ---- Section 28, 2Tone decode entries ----

const Table<Tone2_Decode>& Tone2DecodeFields() {
    using Rec = Tone2_Decode;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(FirstTone, D(2, 1)),
        HRX_FIELD(SecondTone, D(2, 1)),
        HRX_FIELD(Decode_ACK, B),
        HRX_FIELD(ToneShow, T(16)),
    });
    return t;
}

const ListForm<Tone2_Decode> Tone2DecodeList{
    .name = "section 28, 2Tone decode entries",
    .used = ValidUsed<Tone2_Decode>,
    .reset =
        [](Tone2_Decode& r, std::size_t p) {
            // The defaults go first, so that the empty form of the text is the last thing stored
            // in it.
            InitTwoToneDecode(r, p);
            r.ToneShow.setNulEmpty();
        },
    .markRead = MarkValid<Tone2_Decode>,
};

template <class Io> void Tone2Decodes(Io& io) {
    io.counted(io.cp().Tone2_Decode, Tone2DecodeList, Tone2DecodeFields());
}

// The entries stand in the order of the body, which is also the order the sections depend on: 16
// and 17 need the zones marked by 15, and 22 needs the contacts of 21. The names here are given
// apart from those in the list forms, so a renamed section has to be changed in both places.
const Section ListSectionsTable[] = {
    HRX_SECTION(13, "section 13, channels", Channels),
    HRX_SECTION(14, "section 14, radio IDs", RadioIds),
    HRX_SECTION(15, "section 15, zones", Zones),
    HRX_SECTION(16, "section 16, zones (hide)", ZonesHide),
    HRX_SECTION(17, "section 17, zones (roaming members)", ZonesRoam),
    HRX_SECTION(18, "section 18, scan lists", ScanLists),
    HRX_SECTION(19, "section 19, communication units", Units),
    HRX_SECTION(20, "section 20, digital contacts", DigitalContacts),
    HRX_SECTION(21, "section 21, received contacts", ReceivedContacts),
    HRX_SECTION(22, "section 22, friends", Friends),
    HRX_SECTION(23, "section 23, short messages", Messages),
    HRX_SECTION(24, "section 24, FM channels", FmChannels),
    HRX_SECTION(25, "section 25, receive group lists", GroupLists),
    HRX_SECTION(26, "section 26, encryption codes", Codes),
    HRX_SECTION(27, "section 27, auto-repeater offsets", Offsets),
    HRX_SECTION(28, "section 28, 2Tone decode entries", Tone2Decodes),
};

} // namespace

// Sections 25 and 46 differ only in their list and in the name they report, so both get their form
// here. The repair in beforeSave changes the record it is given; it is the same
// Fix_GroupList_Count that PrepareImageForSave applies, so a record passed through it looks the
// way the save leaves it.
ListForm<GCall_List> GroupListForm(const char* name) {
    return {
        .name = name,
        .used = ValidUsed<GCall_List>,
        .reset =
            [](GCall_List& r, std::size_t p) {
                InitGroupList(r, p);
                r.G_Name.setNulEmpty();
            },
        .markRead = MarkValid<GCall_List>,
        .beforeSave = [](GCall_List& r) { Fix_GroupList_Count(r); },
    };
}

// GroupListFields lies in the unnamed namespace and cannot be reached from bodynxdn.cpp; this
// function hands out the same table, not a copy.
const Table<GCall_List>& GroupListTable() {
    return GroupListFields();
}

// The span points at an array with static storage, so it stays valid for as long as the program
// runs.
std::span<const Section> ListSections() {
    return ListSectionsTable;
}

} // namespace hrx::body
