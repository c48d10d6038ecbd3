/*
 * Copies a codeplug and takes its lists' memory ahead, walking the lists through ForEachList.
 */
#include "codeplugmembers.h"

namespace hrx {

void CopyCodeplug(Codeplug& to, const Codeplug& from) {
    if (&to == &from) return;
    ForEachList([&](auto list) { (to.*list).reserveFor(from.*list); });
    to = from;
}

void ReserveLists(Codeplug& cp) {
    ForEachList([&](auto list) { (cp.*list).reserve(); });
}

} // namespace hrx
