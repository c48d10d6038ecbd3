// Sections 41-53 of the codeplug file body: AM channels, MDC contacts, the NXDN settings,
// encryption codes, status messages, group lists and contacts, the master ID, AM zones, the
// NXDN received contacts and the two relay black lists.

#include "bodyio.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

namespace hrx::body {

using namespace form;

namespace {

// ---- Section 41, AM channels ----

const Table<Amdata>& AmFields() {
    using Rec = Amdata;
    // RxFre has the format of the channels in section 13, D(4, 5), not the D(2, 2) of the FM
    // channels, so the two broadcast tables cannot be merged.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Scan, B),
        HRX_FIELD(RxFre, D(4, 5)),
        HRX_FIELD(Name, T(16)),
    });
    return t;
}

// The widths changed within the life of this section: two bytes for count and index are the newer
// form, and narrowUntil names the tag up to which the narrower one holds. Only the widths depend
// on it; the fields of a record are the same in both.
const ListForm<Amdata> AmList{
    .name = "section 41, AM channels",
    .countWidth = 2,
    .indexWidth = 2,
    .narrowUntil = 1310,
    .used = ValidUsed<Amdata>,
    .reset =
        [](Amdata& r, std::size_t p) {
            InitNumbered(r, p);
            r.Scan = 0;
            r.Name.setNulEmpty();
        },
    .markRead = MarkValid<Amdata>,
};

template <class Io> void AmChannels(Io& io) {
    // An older body has nothing for this section, not even a count of zero, so counted must not be
    // called: it would take the next section's bytes for a count. The list and its form go to
    // io.none instead, so that the pass still learns of a list without records.
    if (!io.has(1302)) return io.none(io.cp().Amdata, AmList);
    io.counted(io.cp().Amdata, AmList, AmFields());
}

// ---- Section 42, MDC contacts ----

const Table<Mdc_Contacts>& MdcContactFields() {
    using Rec = Mdc_Contacts;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Type, B),
        HRX_FIELD(Attr, B),
        HRX_FIELD(Ack, B),
        HRX_FIELD(GROUP_ID, L(2)),
        HRX_FIELD(PRI_ID, L(2)),
        HRX_FIELD(name, T(16)),
    });
    return t;
}

const ListForm<Mdc_Contacts> MdcContactList{
    .name = "section 42, MDC contacts",
    .used = ValidUsed<Mdc_Contacts>,
    .reset =
        [](Mdc_Contacts& r, std::size_t p) {
            // InitNumbered does the part common to numbered records; the lines after it set the
            // fields particular to this type, so that a free slot holds no leftovers of an earlier
            // contact.
            InitNumbered(r, p);
            r.Type = 0;
            r.Attr = 0;
            r.Ack = 0;
            r.GROUP_ID = 0;
            r.PRI_ID = 0;
            r.name.setNulEmpty();
        },
    .markRead = MarkValid<Mdc_Contacts>,
};

template <class Io> void MdcContacts(Io& io) {
    if (!io.has(1302)) return io.none(io.cp().Mdc_Contacts, MdcContactList);
    io.counted(io.cp().Mdc_Contacts, MdcContactList, MdcContactFields());
}

// ---- Section 43, NXDN settings ----

const Table<nxdxSetting>& NxdnSettingFields() {
    using Rec = nxdxSetting;
    // The order of the entries is the order in the body, not that of the tags: TxAliasName1 from
    // tag 1315 stands before the three NxdnMoni fields from 1309. Sorting them by tag would shift
    // those fields by the length of the alias in every body from 1315 on. A body of tag 1310 has
    // the three directly after ShutState.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(OwnId, L(2)),
        HRX_FIELD(StationId, L(2)),
        HRX_FIELD(StationType, B),
        HRX_FIELD(OwnIdAbleMin, L(2)),
        HRX_FIELD(OwnIdAbleMax, L(2)),
        HRX_FIELD(TxAliasEn, B),
        HRX_FIELD(TxAliasName, T(8)),
        HRX_FIELD(NxdnRemoteAck, B),
        HRX_FIELD(SecondCallBeep, B),
        HRX_FIELD(BeppInGroupCall, B),
        HRX_FIELD(GroupInPriCall, B),
        HRX_FIELD(ReTryTimes, B),
        HRX_FIELD(TxBusyWait, B),
        HRX_FIELD(DataAckWait, B),
        HRX_FIELD(MicEnhance, B),
        HRX_FIELD(ResetTime, B),
        HRX_FIELD(SoundMode, B),
        HRX_FIELD(PriConfirm, B),
        HRX_FIELD(TxModuDelay, B),
        HRX_FIELD(TxPreTime, B),
        HRX_FIELD(PriConfirmBeep, B),
        HRX_FIELD(PriProBeeo, B),
        HRX_FIELD(PriCallBeepDelay, B),
        HRX_FIELD(SelCallAck, B),
        HRX_FIELD(PriCallBeep, B),
        HRX_FIELD(GroupCallBeep, B),
        HRX_FIELD(PriCallLed, B),
        HRX_FIELD(GroupCallLed, B),
        HRX_FIELD(StateMsg1, B),
        HRX_FIELD(StateMsg2, B),
        HRX_FIELD(DefaultState, B),
        HRX_FIELD(StartState, B),
        HRX_FIELD(RemoteKillState, B),
        HRX_FIELD(ShutState, B).since(1304),
        HRX_FIELD(TxAliasName1, T(6)).since(1315),
        HRX_FIELD(NxdnMoni, B).since(1309),
        HRX_FIELD(NxdnMoniRan, B).since(1309),
        HRX_FIELD(NxdnMoniId, B).since(1309),
        HRX_FIELD(TxAliasName2, T(14)).since(1316),
    });
    return t;
}

template <class Io> void NxdnSettings(Io& io) {
    // This is a single record, not a list, so there is nothing to empty: for an older tag the
    // settings in the image stay as they are.
    if (!io.has(1302)) return;
    auto& s = io.cp().nxdxSetting;
    io.record(s, NxdnSettingFields());
    // Writing needs no such step, as the record goes out through the table alone.
    if constexpr (Io::reading) {
        // The long alias is the two short ones joined; bodies from "V1316" carry it as well.
        if (io.has(1315) && io.ok()) {
            // Both parts are taken out as texts before anything is stored, because the fields they
            // come from are rewritten next and the joined alias still needs them.
            const QString a = s.TxAliasName.text();
            const QString b = s.TxAliasName1.text();
            StoreBodyText(s.TxAliasName, a);
            StoreBodyText(s.TxAliasName1, b);
            // In effect this runs for tag 1315 alone: older bodies do not get here, and from 1316
            // on the field was just read and must not be overwritten. "ABCDEFGH" and "IJ" give
            // "ABCDEFGHIJ"; the parts are 8 and 6 long, so the sum always fits the 14 of
            // TxAliasName2.
            if (!io.has(1316)) StoreBodyText(s.TxAliasName2, a + b);
        }
    }
}

// ---- Section 44, NXDN encryption codes ----

const Table<NXDN_EMG_Codes>& NxdnCodeFields() {
    using Rec = NXDN_EMG_Codes;
    // The group keeps the three fields of one code together: two bytes of EMGCode, then KeyId and
    // Valid, then the next code, four bytes each. Valid is itself carried, so unused codes take
    // their place in the body as well and no count is needed.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(EmgType, B),
        EachGroup(NxdnEmgCodeCount, {HRX_FIELD(Codes[k].EMGCode, L(2)),
                                     HRX_FIELD(Codes[k].KeyId, B), HRX_FIELD(Codes[k].Valid, B)}),
    });
    return t;
}

template <class Io> void NxdnCodes(Io& io) {
    if (io.has(1302)) io.record(io.cp().NXDN_EMG_Codes, NxdnCodeFields());
}

// ---- Section 45, NXDN status messages ----

const Table<nxdnStatus>& NxdnStatusFields() {
    using Rec = nxdnStatus;
    // ID and Valid are ordinary fields here, unlike in the counted lists. The section holds the
    // records of the array one after another, used or not, and a reader learns from the byte
    // itself whether an entry is in use.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(ID, B),
        HRX_FIELD(Valid, B),
        HRX_FIELD(StateNum, B),
        HRX_FIELD(TxForbid, B),
        HRX_FIELD(name, T(16)),
        HRX_FIELD(Beep, B),
    });
    return t;
}

template <class Io> void NxdnStatus(Io& io) {
    if (io.has(1302)) io.records(io.cp().nxdnStatus, NxdnStatusFields());
}

// ---- Section 46, NXDN receive group lists ----

template <class Io> void NxdnGroupLists(Io& io) {
    // The form is kept apart from that of section 25 only for its name; the fields, the reset and
    // the repair before a save are the same.
    static const ListForm<GCall_List> form = GroupListForm("section 46, NXDN group lists");
    if (!io.has(1302)) return io.none(io.cp().NxdnGCall_List, form);
    io.counted(io.cp().NxdnGCall_List, form, GroupListTable());
}

// ---- Sections 47 and 48, NXDN contacts in two passes; section 51 in one ----

const Table<PrivateContacts>& NxdnContactFirstFields() {
    using Rec = PrivateContacts;
    // The first part of a contact, carried from tag 1303 on. The rest came with tag 1311 as a
    // separate section behind all the first parts, so new fields put here would break the bodies
    // that exist.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Code, L(2)),
        HRX_FIELD(Attr, B),
        HRX_FIELD(TxForbid, B),
        HRX_FIELD(name, T(16)),
        HRX_FIELD(ID, L(2)),
    });
    return t;
}

const Table<PrivateContacts>& NxdnContactSecondFields() {
    using Rec = PrivateContacts;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Ring, B),
        HRX_FIELD(City, T(16)),
        HRX_FIELD(CallSign, T(12)),
        HRX_FIELD(Prov, T(17)),
        HRX_FIELD(Country, T(17)),
        HRX_FIELD(Remarks, T(17)),
    });
    return t;
}

const Table<PrivateContacts>& NxdnContactFields() {
    // Section 51 carries both parts in one record, the first directly followed by the second. The
    // first table is copied before the second is appended, so the one used by section 47 keeps its
    // length. The lambda runs once, on the first call.
    static const Table<PrivateContacts> t = [] {
        Table<PrivateContacts> both = NxdnContactFirstFields();
        const auto& second = NxdnContactSecondFields();
        both.insert(both.end(), second.begin(), second.end());
        return both;
    }();
    return t;
}

// Both passes of the writer use this test. They have to choose the same contacts, because the
// second section has no count or index to match its records to the first.
bool NxdnContactUsed(const PrivateContacts& r) {
    return r.Valid > 0;
}

// The count of the NXDN contacts: one byte up to "V1311".
int NxdnContactCountWidth(int tag) {
    // Tag 1311 still has one byte, so at most 255 contacts; tag 1312 has two. The change comes one
    // tag later than the second pass, which starts at 1311.
    return tag <= 1311 ? 1 : 2;
}

// A body may count more NXDN contacts than the list holds (no writer of this program makes
// one): they are read all the same, into a scratch record, and dropped.
inline constexpr int NxdnContactLimit = 1000;

template <class Io> void NxdnContactsFirst(Io& io) {
    if (!io.has(1303)) return;
    auto& list = io.cp().PrivateContacts;
    const int width = NxdnContactCountWidth(io.tag());
    if constexpr (Io::reading) {
        // The width sets the largest count that can be stated, and the smallest size of a record
        // at this tag lets a count be refused when the rest of the body is too short for it.
        const qsizetype n =
            io.count(width, MaxCount(width), MinRecordBytes(NxdnContactFirstFields(), io.tag()));
        // Section 48 has no count of its own and relies on this one.
        io.nxdnContactCount = n;
        PrivateContacts scratch;
        for (qsizetype k = 0; k < n && io.ok(); ++k) {
            // The choice depends on the total, not on k: with 1000 contacts all of them land in
            // the list, with 1001 none does, not even the first. There are no indexes, so record k
            // goes to slot k: contacts saved from the slots 0, 4 and 7 come back in 0, 1 and 2.
            PrivateContacts& r = n <= NxdnContactLimit ? list[std::size_t(k)] : scratch;
            r.Valid = 1;
            io.record(r, NxdnContactFirstFields());
        }
    } else {
        io.unindexed(list, width, NxdnContactUsed, MarkValid<PrivateContacts>,
                     NxdnContactFirstFields());
    }
}

template <class Io> void NxdnContactsSecond(Io& io) {
    if (!io.has(1311)) return;
    auto& list = io.cp().PrivateContacts;
    if constexpr (Io::reading) {
        // The count was set by section 47 in the same pass. Any tag that reaches this point is at
        // least 1311 and so had that section too. The choice between list and scratch must be the
        // same as there, or the second parts would land in records without a first part.
        const qsizetype n = io.nxdnContactCount;
        PrivateContacts scratch;
        for (qsizetype k = 0; k < n && io.ok(); ++k)
            io.record(n <= NxdnContactLimit ? list[std::size_t(k)] : scratch,
                      NxdnContactSecondFields());
    } else {
        // No default contact is in use: the untouched chunks of the list are passed over.
        list.forEachTouched([&io](std::size_t, const PrivateContacts& r) {
            // True ends the walk, false continues it. The walk has to go up the slots, as the
            // reader matches the second parts to the first by position alone.
            if (!io.ok()) return true;
            if (NxdnContactUsed(r)) io.record(r, NxdnContactSecondFields());
            return false;
        });
    }
}

template <class Io> void NxdnReceivedContacts(Io& io) {
    if (!io.has(1312)) return;
    if constexpr (Io::reading) {
        // The records the count states are about to be written: their memory in one step,
        // unless the rest of the body cannot hold them (the count is then refused).
        BodyReader peek = io.stream();
        // Read from a copy of the reader, so the stream itself still stands before the count when
        // unindexed takes it.
        const qsizetype n = peek.File_Get_Hex_Long(2);
        // This only reserves memory and reports nothing. A count of 60000 in a body with a few
        // bytes left fails the test, and no room is made for records that cannot follow.
        if (peek.ok() && n * MinRecordBytes(NxdnContactFields(), io.tag()) <= peek.remaining())
            io.cp().PrivateRxContacts.prepare(std::size_t(n));
    }
    io.unindexed(io.cp().PrivateRxContacts, 2, NxdnContactUsed, MarkValid<PrivateContacts>,
                 NxdnContactFields());
}

// ---- Section 49, master ID ----

const Table<MasterCodeData>& MasterFields() {
    using Rec = MasterCodeData;
    // Valid is carried as a byte because there is one record and no count that could show whether
    // it is in use.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Code, L(3)),
        HRX_FIELD(Name, T(16)),
        HRX_FIELD(Valid, B),
    });
    return t;
}

template <class Io> void Master(Io& io) {
    if (io.has(1308)) io.record(io.cp().MasterCodeData, MasterFields());
}

// ---- Section 50, AM zones ----

const Table<AMZoneDatas>& AmZoneFields() {
    using Rec = AMZoneDatas;
    // Both counts come before the name and both runs of members, and each belongs to its own run:
    // count to CH_Index, count1 to CH_Scan. With a count of 3 and a count1 of 1, six bytes are
    // followed by two.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(CurWorkCH, L(2)),
        HRX_FIELD(count, L(2)),
        HRX_FIELD(count1, L(2)),
        HRX_FIELD(ZoneName, T(16)),
        HRX_FIELD(CH_Index[k], L(2)).members("count", AmZoneMemberCount),
        HRX_FIELD(CH_Scan[k], L(2)).members("count1", AmZoneMemberCount),
    });
    return t;
}

const ListForm<AMZoneDatas> AmZoneList{
    .name = "section 50, AM zones",
    .used = ValidUsed<AMZoneDatas>,
    .reset =
        [](AMZoneDatas& r, std::size_t p) {
            InitAmZone(r, p);
            // Set after InitAmZone so that a fresh zone has an empty scan run whatever the
            // defaults gave; count1 decides how many entries of CH_Scan are carried.
            r.count1 = 0;
            r.ZoneName.setNulEmpty();
        },
    .markRead = MarkValid<AMZoneDatas>,
};

template <class Io> void AmZones(Io& io) {
    if (io.has(1311)) io.counted(io.cp().AMZoneDatas, AmZoneList, AmZoneFields());
}

// ---- Sections 52 and 53, relay black lists ----

const Table<Relay_Black_contact>& BlackListFields() {
    using Rec = Relay_Black_contact;
    // Only the code and the call type are stored; Valid is set again by MarkValid on reading.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Code, L(2)),
        HRX_FIELD(Call_Type, B),
    });
    return t;
}

bool BlackListUsed(const Relay_Black_contact& r) {
    return r.Valid != 0;
}

// The list has a two-byte count and no indexes, so free slots between entries are not kept: the
// entries come back closed up from the first slot.
template <class Io> void BlackList(Io& io) {
    if (io.has(1313))
        io.unindexed(io.cp().Relay_Black_contact, 2, BlackListUsed, MarkValid<Relay_Black_contact>,
                     BlackListFields());
}

// The received list shares the record type, the used test and the table with section 52; a change
// to any of them changes both sections.
template <class Io> void ReceivedBlackList(Io& io) {
    if (io.has(1313))
        io.unindexed(io.cp().Relay_Black_Rxcontact, 2, BlackListUsed,
                     MarkValid<Relay_Black_contact>, BlackListFields());
}

// Section 48 must stay behind 47, whose count it uses. The sections begin at different tags and
// check that themselves, so each one is listed here whatever the tag of the body.
const Section NxdnSectionsTable[] = {
    HRX_SECTION(41, "section 41, AM channels", AmChannels),
    HRX_SECTION(42, "section 42, MDC contacts", MdcContacts),
    HRX_SECTION(43, "section 43, NXDN settings", NxdnSettings),
    HRX_SECTION(44, "section 44, NXDN encryption codes", NxdnCodes),
    HRX_SECTION(45, "section 45, NXDN status messages", NxdnStatus),
    HRX_SECTION(46, "section 46, NXDN group lists", NxdnGroupLists),
    HRX_SECTION(47, "section 47, NXDN contacts", NxdnContactsFirst),
    HRX_SECTION(48, "section 48, NXDN contacts (second pass)", NxdnContactsSecond),
    HRX_SECTION(49, "section 49, master ID", Master),
    HRX_SECTION(50, "section 50, AM zones", AmZones),
    HRX_SECTION(51, "section 51, NXDN received contacts", NxdnReceivedContacts),
    HRX_SECTION(52, "section 52, relay black list", BlackList),
    HRX_SECTION(53, "section 53, received relay black list", ReceivedBlackList),
};

} // namespace

std::span<const Section> NxdnSections() {
    return NxdnSectionsTable;
}

} // namespace hrx::body
