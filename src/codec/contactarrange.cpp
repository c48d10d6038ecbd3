#include "contactarrange.h"

#include "codecstate.h"
#include "contacttables.h"

#include "core/lists/refrepair.h"
#include "core/records/codeplug.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace hrx {

namespace {

using RefMap = std::function<int(int position)>;

void MapNxdnContactRefs(Codeplug& cp, const RefMap& map) {
    for (ChannelData& ch : cp.ChannelData)
        if (ch.Valid > 0) ch.NxdnIdNum = int16_t(map(ch.NxdnIdNum));
    for (GCall_List& g : cp.NxdnGCall_List) {
        if (g.Valid <= 0) continue;
        const int n = std::clamp<int>(g.G_Count, 0, GroupMemberCount);
        for (int k = 0; k < n; ++k)
            g.G_Call[k] = map(g.G_Call[k]);
    }
}

// The moves of one packing, as one map of old to new positions. Every move comes from a
// position beyond those of all earlier moves, so no reference is moved twice: rewriting the
// references once with the whole map gives what a remap after every move gives, without a
// pass over all channels and group lists for each of up to 10,000 moves.
class Moves {
public:
    explicit Moves(int size) : size_(size) {}
    void add(int newPosition, int oldPosition) {
        if (to_.empty()) {
            to_.resize(size_t(size_));
            std::iota(to_.begin(), to_.end(), 0);
        }
        to_[size_t(oldPosition)] = newPosition;
    }
    bool empty() const { return to_.empty(); }
    RefMap map() const {
        return [this](int p) { return p >= 0 && p < size_ ? to_[size_t(p)] : p; };
    }

private:
    int size_;
    std::vector<int> to_;
};

// Packs the used records to the front in their order: a free position takes the next used
// record after it, the two exchange places and get the IDs of their new positions; records
// not moved keep their ID. Returns the number of used records (the first position left free).
template <class Record, std::size_t N, class IsUsed>
int PackList(FixedList<Record, N>& list, IsUsed used, Moves* moves) {
    const int size = int(N);
    int next = 1; // every position between a free one and this is free too
    for (int i = 0; i < size; ++i) {
        if (used(list[i])) continue;
        int j = std::max(next, i + 1);
        while (j < size && !used(list[j]))
            ++j;
        if (j >= size) return i;
        std::swap(list[i], list[j]);
        list[i].ID = decltype(list[i].ID)(i + 1);
        list[j].ID = decltype(list[j].ID)(j + 1);
        if (moves) moves->add(i, j);
        next = j + 1;
    }
    return size;
}

// The keys of the first `count` records into the arrays from entry `first`, each with its
// record position unless `records` is null.
template <class List, class KeyOf>
void CollectKeys(const List& list, int count, KeyOf keyOf, std::vector<int64_t>& keys,
                 std::vector<int32_t>* records, int first = 0) {
    for (int i = 0; i < count; ++i) {
        keys[size_t(first + i)] = keyOf(list[i]);
        if (records) (*records)[size_t(first + i)] = i;
    }
}

auto ContactKey = [](const Contacts& c) { return IdKey(c.Code, c.Call_Type); };
auto NxdnKey = [](const PrivateContacts& c) { return IdKey(c.Code, c.Attr); };
auto BlackKey = [](const Relay_Black_contact& c) { return IdKey(c.Code, c.Call_Type); };

auto UsedContact = [](const Contacts& c) { return c.Valid > 0; };
auto UsedNxdn = [](const PrivateContacts& c) { return c.Valid > 0; };
auto UsedBlack = [](const Relay_Black_contact& c) { return c.Valid != 0; };
auto UsedUnit = [](const CommunicationUnit& c) { return c.Valid > 0; };

void ArrangeDigitalContacts(Codeplug& cp, ContactKeyTables& t) {
    Moves moves(cp.Contacts.size());
    t.DigitalIdCount = PackList(cp.Contacts, UsedContact, &moves);
    if (!moves.empty()) MapContactRefs(cp, moves.map());
    CollectKeys(cp.Contacts, t.DigitalIdCount, ContactKey, t.DigitalIdKeys, &t.DigitalIdRecords);
}

void ArrangeNxdnContacts(Codeplug& cp, ContactKeyTables& t) {
    Moves moves(cp.PrivateContacts.size());
    t.NxdnContactCount = PackList(cp.PrivateContacts, UsedNxdn, &moves);
    if (!moves.empty()) MapNxdnContactRefs(cp, moves.map());
    CollectKeys(cp.PrivateContacts, t.NxdnContactCount, NxdnKey, t.NxdnIdKeys, &t.NxdnIdRecords);
}

// The database keys follow the digital ones; a digital entry whose key the database holds
// too is dropped from the table (the contact itself stays and is still written), so that
// the ID is looked up through the database only.
void ArrangeRxContacts(Codeplug& cp, ContactKeyTables& t) {
    const int n = t.DigitalIdCount;
    const int used = PackList(cp.RxContacts, UsedContact, nullptr);
    CollectKeys(cp.RxContacts, used, ContactKey, t.DigitalIdKeys, nullptr, n);
    const auto keys = t.DigitalIdKeys.begin();
    std::vector<int64_t> database(keys + n, keys + n + used);
    std::sort(database.begin(), database.end());

    int kept = 0;
    for (int k = 0; k < n; ++k) {
        if (std::binary_search(database.begin(), database.end(), keys[k])) continue;
        keys[kept] = keys[k];
        t.DigitalIdRecords[size_t(kept)] = t.DigitalIdRecords[size_t(k)];
        ++kept;
    }
    if (kept < n) std::move(keys + n, keys + n + used, keys + kept);
    t.DigitalIdKept = kept;
    t.DigitalIdCount = kept + used;
}

} // namespace

ContactKeyTables& ContactKeys() {
    static ContactKeyTables tables;
    return tables;
}

void ArrangeContactLists(Codeplug& cp, CodecState& st) {
    ContactKeyTables& t = ContactKeys();
    const bool codeplug = st.CommObj.otherDataChosen();

    t.DigitalIdCount = 0;
    t.NxdnContactCount = 0;
    t.NxdnRxContactCount = 0;
    t.BlackListCount = 0;
    t.RxBlackListCount = 0;
    if (codeplug) {
        ArrangeDigitalContacts(cp, t);
        ArrangeNxdnContacts(cp, t);
    }
    if (st.CommObj.nxdnRxChosen()) {
        t.NxdnRxContactCount = PackList(cp.PrivateRxContacts, UsedNxdn, nullptr);
        CollectKeys(cp.PrivateRxContacts, t.NxdnRxContactCount, NxdnKey, t.NxdnRxIdKeys,
                    &t.NxdnRxIdRecords);
    }
    if (codeplug) {
        t.BlackListCount = PackList(cp.Relay_Black_contact, UsedBlack, nullptr);
        CollectKeys(cp.Relay_Black_contact, t.BlackListCount, BlackKey, t.BlackIdKeys,
                    &t.BlackIdRecords);
        t.RxBlackListCount = PackList(cp.Relay_Black_Rxcontact, UsedBlack, nullptr);
        CollectKeys(cp.Relay_Black_Rxcontact, t.RxBlackListCount, BlackKey, t.RxBlackIdKeys,
                    &t.RxBlackIdRecords);
    }
    if (st.CommObj.rxContactsChosen())
        ArrangeRxContacts(cp, t);
    else
        t.DigitalIdKept = t.DigitalIdCount;
    PackList(cp.CommunicationUnit, UsedUnit, nullptr);
}

} // namespace hrx
