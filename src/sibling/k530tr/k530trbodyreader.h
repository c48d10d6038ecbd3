#pragma once
// The reading IO of the K530TR body walk (k530trbodywalk.h): the K506TR reading IO with the
// forms only these bodies have (signed 16-bit values, runs read over, counts and indexes of
// sections that are not kept, the received-contact block and its friends).

#include "k530trlayout.h"
#include "k530trrecords.h"

#include "files/packedcontacts.h"
#include "sibling/k506tr/k506trbodyreader.h"

#include <vector>

namespace hrx::k530tr {

class BodyReadIO : public k506tr::BodyReadIO {
public:
    explicit BodyReadIO(BodyReader& r) : k506tr::BodyReadIO(r), r_(r) {}

    void skip(const K530TR_Skip& s) {
        for (int k = 0; k < s.times && r_.ok(); ++k) {
            switch (s.kind) {
            case K530TR_Skip::Kind::Bytes:
                r_.File_Get_Bytes(s.n);
                break;
            case K530TR_Skip::Kind::U16:
                r_.File_Get_Int(2);
                break;
            case K530TR_Skip::Kind::Text:
                r_.File_Get_Byte_Data_Str(0, s.n);
                break;
            }
        }
    }

    // A count of `width` bytes (a 16-bit value below 32768 when `u16`); above `max` fails.
    void tally(int32_t& n, int width, bool u16, int32_t max) {
        const qsizetype at = r_.pos();
        n = u16 ? r_.File_Get_Int(2) : r_.File_Get_Hex_Long(width);
        if (r_.ok() && (n < 0 || n > max)) {
            r_.seek(at);
            fail(BodyErrorKind::BadCount);
        }
    }

    // The index of a record of a list of `capacity` records.
    void slot(int, int width, bool u16, int32_t capacity) {
        const qsizetype at = r_.pos();
        const int32_t i = u16 ? r_.File_Get_Int(2) : r_.File_Get_Hex_Long(width);
        if (r_.ok() && (i < 0 || i >= capacity)) {
            r_.seek(at);
            fail(BodyErrorKind::BadIndex);
        }
    }

    // The digital contacts' packed block, after the two-byte value newer files put first.
    template <class L> void packedContacts(L& list, bool prefixed) {
        if (prefixed) r_.File_Get_Hex_Long(2);
        packed(list);
    }

    // The received contacts: the record count (`counted`: the family's list holds that many
    // records; older files hold the own database's size), then the block with a length of
    // `lengthWidth` bytes. Each record goes to the slot its ID names; the last one named is
    // remembered. A list longer than the own database keeps its first slots: records beyond
    // them are dropped and counted, a record beyond the list fails.
    void rxContacts(K530TR_Data& d, bool counted, int lengthWidth) {
        if (counted) {
            const int32_t n = r_.File_Get_Hex_Long(3);
            // A count of 0 leaves the family two empty slots.
            d.RxCapacity = n <= 0 ? 2 : n;
        }
        const int32_t length = r_.File_Get_Hex_Long(lengthWidth);
        if (!r_.ok()) return;
        const qsizetype start = r_.pos();
        if (length < 0 || length > r_.remaining()) return fail(BodyErrorKind::BadLength);
        d.ReceivedContactCount = 0;
        d.RxDropped = 0;
        if (length == 0) return;
        const QByteArrayView block = r_.File_Get_Bytes(length);
        BodyReader records(block, r_.codePage());
        // The slots beyond the own database that a record named, each counted once.
        std::vector<bool> dropped;
        Contacts c;
        for (int32_t k = 0; k < d.RxCapacity; ++k) {
            const qsizetype at = records.pos();
            // A record that runs past the block's last byte ends it unstored.
            if (!File_GetContacts_Compression(records, c) || records.pos() > length - 1) break;
            if (c.ID < 1 || c.ID > d.RxCapacity) {
                r_.seek(start + at);
                return fail(BodyErrorKind::BadIndex);
            }
            const int32_t slot = c.ID - 1;
            if (slot < K530TR_RxContactMax) {
                d.RxContacts[std::size_t(slot)] = c;
            } else {
                const std::size_t beyond = std::size_t(slot - K530TR_RxContactMax);
                if (dropped.size() <= beyond) dropped.resize(beyond + 1);
                if (!dropped[beyond]) ++d.RxDropped;
                dropped[beyond] = true;
            }
            d.ReceivedContactCount = slot;
            if (records.pos() == length - 1) break;
        }
    }

    // The received contacts marked as friends: a count, then their positions. A mark beyond
    // the own database goes with the record it names.
    void rxFriends(K530TR_Data& d) {
        const int32_t count = r_.File_Get_Hex_Long(2);
        for (int32_t c = 0; c < count && r_.ok(); ++c) {
            const qsizetype at = r_.pos();
            const int32_t i = r_.File_Get_Hex_Long(3);
            if (!r_.ok()) return;
            if (i >= d.RxCapacity) {
                r_.seek(at);
                return fail(BodyErrorKind::BadIndex);
            }
            if (i < K530TR_RxContactMax) d.RxContacts[std::size_t(i)].MyFriend = 1;
        }
    }

private:
    BodyReader& r_;
};

} // namespace hrx::k530tr
