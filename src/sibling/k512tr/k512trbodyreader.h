#pragma once
// The reading IO of the K512TR body walk (k512trbodywalk.h): the shared one, with the
// packed blocks, the friend list and the skipped runs of these bodies.

#include "k512trbodywalk.h"

#include "files/bodystream.h"
#include "files/packedcontacts.h"
#include "sibling/shared/bodyreadio.h"

#include <algorithm>

namespace hrx::k512tr {

// The records of a packed contact block in file order, `store(record)` each, at most
// `capacity`: one that runs past the block's last byte (its pad byte) ends it unstored. The
// offset in the block of the first record whose ID is 0 or beyond `capacity`, which ends the
// reading; -1 when there is none.
template <class Store>
qsizetype DecodePackedBlock(QByteArrayView bytes, const QByteArray& codePage, int capacity,
                            Store store) {
    if (bytes.isEmpty()) return -1;
    const qsizetype last = bytes.size() - 1;
    BodyReader records(bytes, codePage);
    Contacts c;
    for (int n = 0; n < capacity; ++n) {
        const qsizetype at = records.pos();
        if (!File_GetContacts_Compression(records, c) || records.pos() > last) break;
        if (c.ID < 1 || c.ID > capacity) return at;
        store(c);
        if (records.pos() == last) break;
    }
    return -1;
}

class BodyReadIO : public sibling::BodyReadIO {
public:
    explicit BodyReadIO(BodyReader& r) : sibling::BodyReadIO(r), r_(r) {}

    void skip(qsizetype n) { r_.File_Get_Bytes(n); }

    // A packed contact block into a list: each record in the slot its ID names.
    template <class L> void packed(L& list, int lengthWidth) {
        block(lengthWidth, list.size(),
              [&](const Contacts& c) { list[std::size_t(c.ID - 1)] = c; });
    }

    // The received contacts' packed block: the stored records in ascending position, a
    // position named twice keeping the later record; with `keepPacked`, a block in strictly
    // ascending position is only checked and stays in the file's bytes.
    void packedRx(K512TR_RxContacts& rx, int lengthWidth, int capacity) {
        std::vector<Contacts>& v = rx.stored;
        v.clear();
        rx.packed.reset();
        const auto keep = [&](const Contacts& c) { v.push_back(c); };
        if (rx.keepPacked) {
            QByteArrayView bytes;
            int32_t lastId = 0;
            bool ascending = true;
            block(
                lengthWidth, capacity,
                [&](const Contacts& c) {
                    ascending = ascending && c.ID > lastId;
                    lastId = c.ID;
                },
                &bytes);
            if (!r_.ok()) return;
            if (ascending) {
                rx.packed = K512TR_PackedRx{bytes, capacity, r_.codePage(),
                                            std::vector<bool>(std::size_t(capacity))};
                rx.highestIndex = lastId - 1;
                return;
            }
            DecodePackedBlock(bytes, r_.codePage(), capacity, keep); // checked above
        } else {
            block(lengthWidth, capacity, keep);
        }
        // Files give the records in ascending order; sorting (which needs a second copy of
        // the list) is only for those that do not.
        const auto byId = [](const Contacts& a, const Contacts& b) { return a.ID < b.ID; };
        if (!std::is_sorted(v.begin(), v.end(), byId)) std::stable_sort(v.begin(), v.end(), byId);
        // Of each run of equal IDs the last one read stays.
        auto out = v.begin();
        for (auto it = v.begin(); it != v.end(); ++it)
            if (std::next(it) == v.end() || std::next(it)->ID != it->ID) *out++ = *it;
        v.erase(out, v.end());
        rx.highestIndex = v.empty() ? -1 : v.back().ID - 1;
    }

    // The received contacts marked as friends: a count, then their positions.
    void friends(K512TR_RxContacts& rx, int capacity) {
        const int32_t count = r_.File_Get_Hex_Long(2);
        for (int32_t c = 0; c < count && r_.ok(); ++c) {
            const qsizetype at = r_.pos();
            const int32_t index = r_.File_Get_Hex_Long(3);
            if (!r_.ok()) return;
            if (index >= capacity) {
                r_.seek(at);
                return fail(BodyErrorKind::BadIndex);
            }
            if (rx.packed) {
                rx.packed->friends[std::size_t(index)] = true;
                continue;
            }
            const auto it =
                std::lower_bound(rx.stored.begin(), rx.stored.end(), index + 1,
                                 [](const Contacts& r, int32_t id) { return r.ID < id; });
            if (it != rx.stored.end() && it->ID == index + 1) it->MyFriend = 1;
        }
    }

    // The K106TR indexed list of the closing tables: a count, then entries led by an index
    // of 0 to 127. Nothing of it is kept.
    void indexedList() {
        const int count = r_.File_Get_Byte();
        for (int c = 0; c < count && r_.ok(); ++c) {
            const qsizetype at = r_.pos();
            if (r_.File_Get_Byte() > 127) {
                r_.seek(at);
                return fail(BodyErrorKind::BadIndex);
            }
            r_.File_Get_Bytes(3 + 2 + 2);
            r_.File_Get_Byte_Data_Str(0, 16);
        }
    }

private:
    // A length of `lengthWidth` bytes and the block after it (DecodePackedBlock), whose bytes
    // go to `kept`; the cursor then stands after the block. An ID of 0 or beyond `capacity`
    // fails.
    template <class Store>
    void block(int lengthWidth, int capacity, Store store, QByteArrayView* kept = nullptr) {
        const int32_t length = r_.File_Get_Hex_Long(lengthWidth);
        if (!r_.ok()) return;
        const qsizetype start = r_.pos();
        if (length < 0 || length > r_.remaining()) return fail(BodyErrorKind::BadLength);
        const QByteArrayView bytes = r_.File_Get_Bytes(length);
        if (kept) *kept = bytes;
        const qsizetype bad = DecodePackedBlock(bytes, r_.codePage(), capacity, store);
        if (bad >= 0) {
            r_.seek(start + bad);
            return fail(BodyErrorKind::BadIndex);
        }
    }

    BodyReader& r_;
};

} // namespace hrx::k512tr
