#pragma once
// The reading IO of the K506TR body walk (k506trbodywalk.h): the shared one, with the
// packed contact block and the friend list of these bodies.

#include "k506trbodywalk.h"

#include "files/bodystream.h"
#include "files/packedcontacts.h"
#include "sibling/shared/bodyreadio.h"

#include <span>

namespace hrx::k506tr {

class BodyReadIO : public sibling::BodyReadIO {
public:
    explicit BodyReadIO(BodyReader& r) : sibling::BodyReadIO(r), r_(r) {}

    // A packed block: records stored in the slot their ID names; only those slots are touched.
    template <class L> void packed(L& list) {
        if (r_.ok())
            ReadPackedContactBlock(r_, std::size_t(list.size()),
                                   [&list](std::size_t p) -> Contacts& { return list[p]; });
    }

    // The received contacts marked as friends: a count, then their indexes.
    template <class L> void friends(L& list) {
        const int32_t count = r_.File_Get_Hex_Long(2);
        for (int32_t c = 0; c < count && r_.ok(); ++c) {
            const qsizetype at = r_.pos();
            const int32_t index = r_.File_Get_Hex_Long(3);
            if (!r_.ok()) return;
            if (index >= list.size()) {
                r_.seek(at);
                return fail(BodyErrorKind::BadIndex);
            }
            list[std::size_t(index)].MyFriend = 1;
        }
    }

private:
    BodyReader& r_;
};

} // namespace hrx::k506tr
