/*
 * Writes the body sections that the sibling families share into a TableWriter and keeps the
 * written values in a Fixture for later checks. Each call appends at the end of the body, so the
 * order of calls is the order of sections. Lists go through keptList, with indexes from Indexes
 * and member counts from MemberCount; both compare Shape::over with a name to push one list or
 * member table past its bound. Packed contacts and friend positions are kept in vectors, the other
 * sections as rows by name.
 */
#include "tablefixture.h"

#include <gtest/gtest.h>

namespace hrx::test::tables {

const Values& Fixture::operator[](const std::string& section) const {
    static const Values none;
    const auto it = rows.find(section);
    if (it == rows.end()) {
        ADD_FAILURE() << "no section written: " << section;
        return none;
    }
    return it->second;
}

// For "channels" with 5 and 4001 the result is {5, 4001}, or {5, 4002} when over is "channels".
// The match is exact, so callers must spell the name as SharedLists does.
std::vector<int> Indexes(const Shape& s, const std::string& list, int middle, int last) {
    return {middle, last + (s.over == list ? 1 : 0)};
}

// A match in over wins over fullMembers: with a max of 250 the result is 251 on a match, else 250
// with fullMembers, else 2.
int MemberCount(const Shape& s, const std::string& members, int max) {
    if (s.over == members) return max + 1;
    return s.fullMembers ? max : 2;
}

namespace {

// Writes a list whose entries are `entry`, keeping the first entry's values as `name`.
template <class Entry>
void keptList(TableWriter& w, Fixture& f, const std::string& name, int countWidth,
              const std::vector<int>& indexes, int indexWidth, Entry entry) {
    // entry() must run for each index because it writes the record's bytes; emplace then drops the
    // values if the name is already kept. Calling it only for a new name would leave later records
    // without their fields.
    w.list(countWidth, indexes, indexWidth, [&](int) { f.rows.emplace(name, entry()); });
}

} // namespace

void WriteSignalling(TableWriter& w, Fixture& f, const Shape& s, Table decodeText, Table decodeTail,
                     bool decodeTailAlways) {
    // The 5Tone settings lie on both sides of the code lists, so their values are gathered here
    // across the function and stored only once decodeTail is written.
    Values tone5 = w.row(Tone5Head);
    tone5.merge(w.row(decodeText));
    tone5.merge(w.row(Tone5Timing));
    keptList(w, f, "information code", 1, Indexes(s, "information codes", 3, 16), 1,
             [&] { return w.row(InfoCode); });
    // A count of 0 leaves out the StartEndCode row, so asking "end code" for one of its fields
    // fails the test.
    for (const auto& [name, count] : {std::pair{"start code", 5}, std::pair{"end code", 0}}) {
        Values v = w.row(StartEndCount, {{"ToneCount", count}});
        if (count > 0) v.merge(w.row(StartEndCode));
        f.rows[name] = v;
    }
    keptList(w, f, "5Tone code", 1, Indexes(s, "5Tone codes", 7, 100), 1,
             [&] { return w.row(Tone5Code); });
    tone5.merge(decodeTailAlways ? w.rowAlways(decodeTail) : w.row(decodeTail));
    f.rows["5Tone"] = tone5;

    keptList(w, f, "DTMF code", 1, Indexes(s, "DTMF codes", 4, 15), 1,
             [&] { return w.row(DtmfCode); });
    for (const auto& [name, length] : {std::pair{"DTMF start", 3}, std::pair{"DTMF end", 0},
                                       std::pair{"DTMF kill", 2}, std::pair{"DTMF stun", 0}}) {
        Values v = w.row(DtmfFixedLength, {{"Length", length}});
        if (length > 0) v.merge(w.row(DtmfFixedCode));
        f.rows[name] = v;
    }
    f.rows["DTMF"] = w.row(DtmfSettings);

    f.rows["2Tone"] = w.row(Tone2Settings);
    keptList(w, f, "2Tone entry", 1, Indexes(s, "2Tone entries", 2, 24), 1,
             [&] { return w.row(Tone2Entry); });
}

void WriteOneTouch(TableWriter& w, Fixture& f, const Shape& s) {
    // A quick call of kind 0 is its kind byte alone.
    const int kinds[] = {2, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        Values v = w.row(QuickCallKind, {{"Kind", kinds[i]}});
        if (kinds[i] > 0) v.merge(w.row(QuickCallId));
        f.rows["quick call " + std::to_string(i)] = v;
    }
    keptList(w, f, "stored content", 1, Indexes(s, "stored contents", 5, 31), 1,
             [&] { return w.row(StoredContent); });
    keptList(w, f, "one-touch key", 1, Indexes(s, "one-touch keys", 6, 17), 1,
             [&] { return w.row(OneTouchKey); });
}

void WriteChannels(TableWriter& w, Fixture& f, const Shape& s, std::initializer_list<Part> tail) {
    keptList(w, f, "channel", 2, Indexes(s, "channels", 5, 4001), 2, [&] {
        Values v = w.row(ChannelHead);
        // A value above 1 that the K512TR- and K530TR-shaped readers store as 1.
        const Values given{{"DigiAprsUpDate", 7}};
        // The given value takes effect only in a part that names DigiAprsUpDate; other fields get
        // new values. The kept row holds the 7 from the body, not the 1 some readers store.
        for (const Part& p : tail)
            v.merge(p.always ? w.rowAlways(p.table, given) : w.row(p.table, given));
        return v;
    });
}

void WriteRadioIds(TableWriter& w, Fixture& f, const Shape& s, Table entry) {
    keptList(w, f, "radio ID", 1, Indexes(s, "radio IDs", 3, 249), 1, [&] { return w.row(entry); });
}

std::vector<int> WriteZones(TableWriter& w, Fixture& f, const Shape& s, Table tail,
                            bool tailAlways) {
    // The last zone first: what follows the entries comes in ascending index, once for each
    // zone named.
    std::vector<int> named{249 + (s.over == "zones" ? 1 : 0), 7};
    // The extra entry gets new values of its own and raises the count to 3, while the kept "zone"
    // row stays that of the first entry, index 249 or 250.
    if (s.zoneNamedTwice) named.push_back(7);
    keptList(w, f, "zone", 1, named, 1, [&] {
        const int count = MemberCount(s, "zone members", 250);
        Values v = w.row(ZoneCHs, {{"CHs", count}});
        // Member numbers go straight to the body and are not kept in v; a check recomputes them
        // from ZoneMember, 100 for the first and 349 for the 250th.
        for (int k = 0; k < count; ++k)
            w.number(ZoneMember(k), 2);
        v.merge(w.row(ZoneRest));
        return v.merge(tailAlways ? w.rowAlways(tail) : w.row(tail));
    });
    return named;
}

void WriteScans(TableWriter& w, Fixture& f, const Shape& s, Table holds, int maxMembers) {
    keptList(w, f, "scan list", 1, Indexes(s, "scan lists", 4, 249), 1, [&] {
        Values v = w.row(ScanHead);
        v.merge(w.row(holds));
        const int count = MemberCount(s, "scan members", maxMembers);
        v.merge(w.row(ScanCHs, {{"CHs", count}}));
        // Each member takes 3 bytes, zone then channel. Zones wrap at 250 to fit their single
        // byte: k = 35 gives 245, k = 36 gives 2.
        for (int k = 0; k < count; ++k) {
            w.number(ScanMemberZone(k), 1);
            w.number(ScanMemberChannel(k), 2);
        }
        return v;
    });
}

void WriteUnits(TableWriter& w, Fixture& f, const Shape& s) {
    keptList(w, f, "unit", 1, Indexes(s, "units", 2, 127), 1, [&] {
        // Eight digit bytes, of which five hold digits.
        Values v = w.row(UnitNum, {{"Num", 8}});
        w.fixed("12345", 8);
        v.setText("CallID", "12345");
        return v.merge(w.row(UnitName));
    });
}

void WriteContacts(TableWriter& w, Fixture& f, const Shape& s, bool packed) {
    if (packed) {
        // The packed form keeps its records in f.contacts and adds no "contact" row. Its record
        // numbers 6 and 10000 are one above the plain form's indexes 5 and 9999.
        f.contacts = {SampleContact(6), SampleContact(10000 + (s.over == "contacts" ? 1 : 0))};
        WritePackedBlock(w, f.contacts, 3);
        return;
    }
    keptList(w, f, "contact", 2, Indexes(s, "contacts", 5, 9999), 2,
             [&] { return w.row(PlainContact); });
}

void WriteRxContacts(TableWriter& w, Fixture& f, const Shape& s, int lengthWidth, int capacity) {
    if (!s.noRxContacts)
        f.rxContacts = {SampleContact(3),
                        SampleContact(capacity + (s.over == "received contacts" ? 1 : 0))};
    WritePackedBlock(w, f.rxContacts, lengthWidth);
}

void WriteFriends(TableWriter& w, Fixture& f, const Shape& s, int capacity) {
    // Positions lie one below the record numbers in WriteRxContacts: 2 against 3, capacity - 1
    // against capacity. With noRxContacts a fresh fixture's list stays empty and only a count of 0
    // is written.
    if (!s.noRxContacts) f.friends = {2, capacity - 1 + (s.over == "friends" ? 1 : 0)};
    w.number(int64_t(f.friends.size()), 2);
    for (int position : f.friends)
        w.number(position, 3);
}

void WriteSmallLists(TableWriter& w, Fixture& f, const Shape& s, Table fmTail) {
    keptList(w, f, "message", 1, Indexes(s, "messages", 8, 99), 1,
             [&] { return w.row(ShortMessage); });
    // Since C++17 the object of a member call is evaluated before its arguments, so the FmChannel
    // bytes precede those of fmTail. An empty fmTail writes nothing.
    keptList(w, f, "FM channel", 1, Indexes(s, "FM channels", 9, 100), 1,
             [&] { return w.row(FmChannel).merge(w.row(fmTail)); });
    keptList(w, f, "group list", 1, Indexes(s, "group lists", 10, 249), 1, [&] {
        Values v = w.row(GroupListName);
        const int count = MemberCount(s, "group members", 64);
        v.merge(w.row(GroupCount, {{"G_Count", count}}));
        for (int k = 0; k < count; ++k)
            w.number(GroupMember(k), 2);
        return v;
    });
    keptList(w, f, "encryption code", 1, Indexes(s, "encryption codes", 11, 31), 1,
             [&] { return w.row(EncryptionCode); });
    keptList(w, f, "offset", 1, Indexes(s, "offsets", 12, 249), 1,
             [&] { return w.row(RepeaterOffset); });
    keptList(w, f, "2Tone decode", 1, Indexes(s, "2Tone decodes", 13, 15), 1,
             [&] { return w.row(Tone2Decode); });
}

void WriteToneTipsAndGps(TableWriter& w, Fixture& f, bool withAB) {
    for (const char* table : {"S", "E", "O", "A", "B"}) {
        if (!withAB && (table[0] == 'A' || table[0] == 'B')) continue;
        for (int r = 0; r < 5; ++r)
            f.rows["tone tip " + std::string(table) + std::to_string(r)] = w.row(ToneTipLine);
    }
    f.rows["GPS"] = w.row(GpsText);
}

void WriteRoaming(TableWriter& w, Fixture& f, const Shape& s) {
    f.rows["roaming"] = w.row(RoamingHead);
    // Below tag 1233 not even a count is written and no "roaming channel" row exists; the zones
    // follow the same rule from 1248.
    if (w.tag() >= 1233)
        keptList(w, f, "roaming channel", 2, Indexes(s, "roaming channels", 14, 249), 2,
                 [&] { return w.row(RoamingChannel); });
    if (w.tag() >= 1248)
        keptList(w, f, "roaming zone", 2, Indexes(s, "roaming zones", 15, 63), 2, [&] {
            Values v = w.row(RoamingZoneName);
            const int count = MemberCount(s, "roaming zone members", 64);
            v.merge(w.row(RoamingZoneCount, {{"RomaCH_Count", count}}));
            for (int k = 0; k < count; ++k)
                w.number(RoamingZoneMember(k), 1);
            return v;
        });
}

void WriteAnaAprsList(TableWriter& w, Fixture& f, int from, int ssidFrom) {
    for (int i = 0; i < 32; ++i)
        f.rows["ANA_APRS " + std::to_string(i)] = w.rowFrom(from, AnaAprsEntry);
    // This needs a second pass because all 32 entries stand before the first SSID. Below ssidFrom
    // it writes no bytes and merges only the older values.
    for (int i = 0; i < 32; ++i)
        f.rows["ANA_APRS " + std::to_string(i)].merge(w.rowFrom(ssidFrom, AnaAprsSsid));
}

void WriteAprsPositions(TableWriter& w, Fixture& f, int firstFrom, int secondFrom) {
    for (int i = 0; i < 4; ++i)
        f.rows["position 1." + std::to_string(i)] = w.rowFrom(firstFrom, AprsPosition);
    for (int i = 0; i < 3; ++i)
        f.rows["position 2." + std::to_string(i)] = w.rowFrom(secondFrom, AprsPosition);
}

} // namespace hrx::test::tables
