/*
 * Runs the body walk with the reading IO, and gives out the received contacts either from the
 * stored records or by decoding the kept packed block anew on each call.
 */
#include "k512trbody.h"
#include "k512trbodyreader.h"

namespace hrx {

BodyError K512TR_Get_FileData_Ver(QByteArrayView body, int tag, K512TR_Data& data,
                                  const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage) {
    const k512tr::Walk walk{tag, data.Kind == K512TR_Kind::K106TR, bandLimits};
    return sibling::ReadWholeBody<k512tr::BodyReadIO>(
        body, codePage, [&](auto& io) { k512tr::WalkBody(io, walk, data); });
}

void K512TR_ForEachRxContact(const K512TR_RxContacts& rx,
                             const std::function<void(const Contacts&)>& visit) {
    if (!rx.packed) {
        for (const Contacts& c : rx.stored)
            visit(c);
        return;
    }
    const K512TR_PackedRx& p = *rx.packed;
    k512tr::DecodePackedBlock(p.block, p.codePage, p.capacity, [&](const Contacts& c) {
        // The marks lie beside the block by position, so ID 5 looks up friends[4]. Only a marked
        // record is copied, because the decoded one is const here.
        if (!p.friends[std::size_t(c.ID - 1)]) return visit(c);
        Contacts marked = c;
        marked.MyFriend = 1;
        visit(marked);
    });
}

} // namespace hrx
