/*
 * Reads an older record file front to back through one BodyReader: first the settings, whose model
 * texts and flags decide whether and how the rest is read, then the lists in the counted or the
 * fixed layout. RecordReadIO adapts the reader to the record walks, so the order of the walk calls
 * must match the order of the bytes. Errors stay in the reader, where loops and loader look for
 * them with r.ok(). The counted layout ends by repairing the lists, which needs the counts and all
 * records in place; the fixed layout has no such step.
 */
#include "k506trwholerecord.h"
#include "k506trfamily.h"
#include "k506trrecordwalk.h"

#include "files/packedcontacts.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace hrx {

namespace {

namespace rec = k506tr::records;

// The reading side of the record walks.
class RecordReadIO {
public:
    explicit RecordReadIO(BodyReader& r) : r_(r) {}
    template <class T> void b(T& f) { f = T(r_.File_Get_Byte()); }
    void i(int16_t& f) { f = r_.File_Get_SInt(); }
    void l(int32_t& f) { f = r_.File_Get_Hex_Long(4); }
    void s(float& f) { copyFrom(f); }
    void d(double& f) { copyFrom(f); }
    template <int N> void t(FixedText<N>& f, int n) { f.set(r_.File_Get_Byte_Data_Str(n, 0)); }
    void skip(qsizetype n) { r_.File_Get_Bytes(n); }

private:
    template <class T> void copyFrom(T& f) {
        const QByteArrayView bytes = r_.File_Get_Bytes(sizeof(T));
        // The size test keeps memcpy inside the view when the file ends early; the field then
        // becomes zero. Copying the bytes also avoids reading a number through an unaligned
        // pointer.
        if (bytes.size() == qsizetype(sizeof(T)))
            std::memcpy(&f, bytes.data(), sizeof(T)); // little-endian, as the file
        else
            f = T{};
    }
    BodyReader& r_;
};

// Records 0 to n - 1 of a list; n outside the list fails.
template <class L, class Walk>
void readRecords(BodyReader& r, RecordReadIO& io, L& list, int32_t n, Walk walk) {
    // Tested before the first record, so a bad count leaves the list untouched. A count of 0 reads
    // nothing, and one equal to the list size is still allowed.
    if (n < 0 || n > int32_t(list.size())) return r.fail(BodyErrorKind::BadCount);
    for (int32_t k = 0; k < n && r.ok(); ++k)
        walk(io, list[std::size_t(k)]);
}

// An older group list in the current form: members from the count on are empty.
bool copyLegacyGroup(const rec::OldGroup& old, GCall_List& g) {
    if (old.G_Count > 14) return false;
    g = GCall_List{};
    g.ID = old.ID;
    g.Valid = old.Valid;
    g.G_Name.set(old.G_Name.text());
    g.G_Count = old.G_Count;
    // With G_Count 3, members 0 to 2 are copied and those from 3 on get -1, the mark of an empty
    // place.
    for (int k = 0; k < GroupMemberCount; ++k)
        g.G_Call[std::size_t(k)] = k < old.G_Count ? old.G_Call[std::size_t(k)] : -1;
    return true;
}

void readOldGroups(BodyReader& r, RecordReadIO& io, FixedList<GCall_List, 250>& list, int32_t n) {
    if (n < 0 || n > list.size()) return r.fail(BodyErrorKind::BadCount);
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        rec::OldGroup old;
        // Kept so that a bad member count is reported at the start of its record, not at the byte
        // after it.
        const qsizetype at = r.pos();
        rec::oldGroup(io, old);
        if (r.ok() && !copyLegacyGroup(old, list[std::size_t(k)])) {
            r.seek(at);
            return r.fail(BodyErrorKind::BadCount, "group members");
        }
    }
}

// A packed block: its signed 32-bit length, then that many bytes.
QByteArrayView readPackedBlock(BodyReader& r) {
    const int32_t length = r.File_Get_Hex_Long(4);
    if (!r.ok()) return {};
    // A length of 0 fails too, so even a block without contacts has at least one byte. Callers
    // test r.ok() before they use the view.
    if (length < 1 || length > r.remaining()) {
        r.fail(BodyErrorKind::BadLength, "packed block");
        return {};
    }
    return r.File_Get_Bytes(length);
}

void readFixedLayout(BodyReader& r, RecordReadIO& io, K506TR_Data& d) {
    readRecords(r, io, d.Channels, d.Channels.size(), rec::channel<RecordReadIO>);
    readRecords(r, io, d.RadioIds, d.RadioIds.size(), rec::radioId<RecordReadIO>);
    readRecords(r, io, d.Zones, d.Zones.size(), rec::zone<RecordReadIO>);
    readRecords(r, io, d.Scans, d.Scans.size(), rec::scan<RecordReadIO>);
    readRecords(r, io, d.CBs, d.CBs.size(), rec::cb<RecordReadIO>);
    readRecords(r, io, d.Contacts, d.Contacts.size(), rec::contact<RecordReadIO>);
    readRecords(r, io, d.RxContacts, d.RxContacts.size(), rec::contact<RecordReadIO>);
    // This skip and the later one of 50000 * 54 = 2,700,000 bytes add up to rec::LegacyListBytes,
    // so the two must change together or the records after them are read from the wrong place.
    io.skip(rec::LegacyListBytes - 50000 * 54); // the 28-byte lists and the older messages
    readRecords(r, io, d.SMSs, d.SMSs.size(), rec::sms<RecordReadIO>);
    readRecords(r, io, d.FMs, d.FMs.size(), rec::fm<RecordReadIO>);
    io.skip(50000 * 54); // the 52-byte and 8-byte legacy lists
    readOldGroups(r, io, d.GCalls, d.GCalls.size());
    readRecords(r, io, d.EmgCodes, d.EmgCodes.size(), rec::emgCode<RecordReadIO>);
    for (double& v : d.AutoRepFreqs)
        io.d(v);
    // The fixed layout ends here: tone tips, GPS text, friends, APRS and start settings keep the
    // values the data came in with.
    readRecords(r, io, d.Tone2Decodes, d.Tone2Decodes.size(), rec::tone2Decode<RecordReadIO>);
}

void readCountedLayout(BodyReader& r, RecordReadIO& io, K506TR_Data& d) {
    std::array<int32_t, rec::CountEntries> counts{};
    r.at("counts");
    // The whole table is read because the lists start right after it, though only entries 0 to 6,
    // 13, 14 and 16 are used.
    for (int32_t& c : counts)
        io.l(c);
    const K506TR_OptionExtra& flags = d.Settings.OptionExtra;

    r.at("lists");
    readRecords(r, io, d.Channels, counts[0], rec::channel<RecordReadIO>);
    readRecords(r, io, d.RadioIds, counts[1], rec::radioId<RecordReadIO>);
    readRecords(r, io, d.Zones, counts[2], rec::zone<RecordReadIO>);
    readRecords(r, io, d.Scans, counts[3], [&](RecordReadIO& in, ScanList& s) {
        rec::scan(in, s);
        if (flags.ScanPriorityAsStored == 1) return;
        // Older files store the priority channels one lower.
        for (int16_t* p : {&s.Scn_PriorityCH1, &s.Scn_PriorityCH2}) {
            // Zero and negative values stay as they are, so a stored 5 becomes 6 but 0 remains 0.
            // INT16_MAX is refused below because adding one would overflow.
            if (*p <= 0) continue;
            if (*p == INT16_MAX) return r.fail(BodyErrorKind::Overflow, "scan priority");
            ++*p;
        }
    });
    readRecords(r, io, d.CBs, counts[4], rec::cb<RecordReadIO>);

    r.at("contacts");
    if (flags.PackedContacts == 1) {
        const QByteArrayView block = readPackedBlock(r);
        // counts[5] sets the length of the span below, so it must lie within the list before
        // first() is called.
        if (r.ok() && (counts[5] < 0 || counts[5] > d.Contacts.size()))
            r.fail(BodyErrorKind::BadCount);
        if (r.ok())
            UnpackContactsIntoSlots(block, counts[5],
                                    std::span(d.Contacts.first(std::size_t(counts[5])), counts[5]));
    } else {
        readRecords(r, io, d.Contacts, counts[5], rec::contact<RecordReadIO>);
    }

    r.at("received contacts");
    // A count above the list size is no error here, unlike for the other lists: with room for 10
    // and a count of 12, whole records 0 to 9 are read and two are skipped.
    const int32_t rxStored = std::min(std::max(counts[6], 0), int32_t(d.RxContacts.size()));
    if (flags.PackedRxContacts == 1) {
        const QByteArrayView block = readPackedBlock(r);
        if (r.ok())
            UnpackContactsIntoSlots(block, rxStored,
                                    std::span(d.RxContacts.first(std::size_t(rxStored)), rxStored));
    } else {
        if (counts[6] < 0) r.fail(BodyErrorKind::BadCount);
        readRecords(r, io, d.RxContacts, rxStored, rec::contact<RecordReadIO>);
        // Records beyond the list are passed over, so what follows is read from its place.
        if (counts[6] > rxStored) io.skip(qsizetype(counts[6] - rxStored) * rec::ContactBytes);
    }

    r.at("lists");
    readRecords(r, io, d.SMSs, counts[13], rec::sms<RecordReadIO>);
    readRecords(r, io, d.FMs, counts[14], rec::fm<RecordReadIO>);
    if (flags.CurrentGroupForm == 1)
        readRecords(r, io, d.GCalls, counts[16], rec::group<RecordReadIO>);
    else
        readOldGroups(r, io, d.GCalls, counts[16]);
    // EmgCodes, AutoRepFreqs and Tone2Decodes are stored in full, without using a count.
    readRecords(r, io, d.EmgCodes, d.EmgCodes.size(), rec::emgCode<RecordReadIO>);
    for (double& v : d.AutoRepFreqs)
        io.d(v);
    readRecords(r, io, d.Tone2Decodes, d.Tone2Decodes.size(), rec::tone2Decode<RecordReadIO>);
    rec::toneTips(io, d.ToneTips);
    io.t(d.GpsExampleText, 32);

    r.at("friends");
    int32_t friends = 0;
    io.l(friends);
    if (friends < 0) r.fail(BodyErrorKind::BadCount);
    // Each index counts from 0 in the list as it stands before the repair. The marks must
    // therefore be set first; a record that moves later takes its mark along.
    for (int32_t k = 0; k < friends && r.ok(); ++k) {
        const qsizetype at = r.pos();
        int32_t index = 0;
        io.l(index);
        if (!r.ok()) break;
        if (index < 0 || index >= d.RxContacts.size()) {
            r.seek(at);
            return r.fail(BodyErrorKind::BadIndex);
        }
        d.RxContacts[std::size_t(index)].MyFriend = 1;
    }

    Tone5Data& t5 = d.Settings.Tone5;
    // A text already in UncodeTones2 wins; only an empty one takes over the reserved text, with a
    // NUL added at its end.
    if (t5.UncodeTones2.text().isEmpty())
        t5.UncodeTones2.set(t5.UncodeTones_Reserved.text() + QChar(u'\0'));

    r.at("tail");
    for (double& v : d.AutoRepFreq)
        io.d(v);
    rec::aprs(io, d.Aprs);
    rec::start(io, d.Start);
    if (r.ok() && !K506TR_RepairLegacyTables(d, counts)) r.fail(BodyErrorKind::BadIndex, "IDs");
}

// One counted list: records to the slot their ID names, the rest out of use, IDs renumbered.
// The records that move are taken out first, so that none is overwritten by another before
// it has moved itself (IDs that name each other's slots). A record moving to a slot
// overwrites what sits there; of two naming the same slot, the one stored first stays.
template <class L> bool repair(L& list, int32_t count, int32_t movable) {
    using Record = std::remove_cvref_t<decltype(list[0])>;
    const int32_t size = int32_t(list.size());
    // The count of received contacts may still exceed the list or be negative here, so it is
    // brought into range.
    const int32_t c = std::clamp(count, 0, size);
    // A list of records made as they are first touched takes the two passes over the whole
    // list (records not in use, numbered by position) the same way, rather than making them all.
    constexpr bool lazy = requires {
        list.setEachFrom(0, [](Record&, std::size_t) {});
    };
    // This must come before the moves: with c = 3, a record with ID 10 goes to slot 9, and
    // clearing that slot afterwards would put the record out of use.
    if constexpr (lazy) {
        if (c < size) list.setEachFrom(std::size_t(c), [](Record& r, std::size_t) { r.Valid = 0; });
    } else {
        for (int32_t p = c; p < size; ++p)
            list[std::size_t(p)].Valid = 0;
    }
    std::vector<std::pair<int32_t, Record>> moving; // target slot and record, last slot first
    // Going down makes the earliest record the last one written: if slots 0 and 1 both hold ID 5,
    // slot 4 gets the record of slot 1 and then that of slot 0.
    for (int32_t p = std::min(c, movable) - 1; p >= 0; --p) {
        Record& r = list[std::size_t(p)];
        const auto id = int64_t(r.ID);
        if (id <= 0 || id - 1 == p) continue;
        // Returning here leaves the list half changed, with records already taken out but not yet
        // placed.
        if (id > size) return false;
        moving.emplace_back(int32_t(id - 1), r);
        // The copy in `moving` was made before this, so it keeps its own Valid; only the slot left
        // behind goes out of use.
        r.Valid = 0;
    }
    for (const auto& [target, r] : moving)
        list[std::size_t(target)] = r;
    if constexpr (lazy)
        list.setEach([](Record& r, std::size_t p) { r.ID = decltype(r.ID)(p + 1); });
    else
        for (int32_t p = 0; p < size; ++p)
            list[std::size_t(p)].ID = decltype(list[std::size_t(p)].ID)(p + 1);
    return true;
}

} // namespace

bool K506TR_RepairLegacyTables(K506TR_Data& d, const std::array<int32_t, 100>& n) {
    const int32_t all = INT32_MAX;
    // The chain stops at the first list that fails and leaves the later ones as they were. The
    // indices have to agree with those in readCountedLayout.
    return repair(d.Channels, n[0], all) && repair(d.RadioIds, n[1], all) &&
           repair(d.Zones, n[2], all) && repair(d.Scans, n[3], all) && repair(d.CBs, n[4], all) &&
           repair(d.Contacts, n[5], all) && repair(d.RxContacts, n[6], K506TR_RxContactCount) &&
           repair(d.SMSs, n[13], all) && repair(d.FMs, n[14], all) && repair(d.GCalls, n[16], all);
}

WholeRecordResult K506TR_LoadLegacyRecordFile(QByteArrayView file, K506TR_Data& d,
                                              const QByteArray& codePage) {
    BodyReader r(file, codePage);
    RecordReadIO io(r);
    r.at("settings");
    rec::settings(io, d.Settings, file.size() == rec::LargeSettingsFileLength);
    // Tested before the model, so that settings cut short count as damaged and not as another
    // model.
    if (!r.ok()) return {WholeRecordOutcome::Damaged, r.error()};
    if (K506TR_IsModelFile(d.Settings.Model.text(), d.Settings.Version.text()) !=
        ModelMatch::Accepted)
        return {WholeRecordOutcome::OtherModel, {}};
    if (d.Settings.OptionExtra.CountPrefixed == 1)
        readCountedLayout(r, io, d);
    else
        readFixedLayout(r, io, d);
    // Only a read without errors gets this check, so bytes left over after an earlier failure do
    // not hide its cause.
    if (r.ok() && !r.atEnd()) r.fail(BodyErrorKind::TrailingBytes, "end");
    if (!r.ok()) return {WholeRecordOutcome::Damaged, r.error()};
    return {WholeRecordOutcome::Loaded, {}};
}

} // namespace hrx
