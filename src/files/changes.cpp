#include "changes.h"

#include "bodylayout.h"

#include "core/records/codeplug.h"

namespace hrx {

namespace {

bool inUse(const auto& r) {
    return r.Valid > 0;
}

// Two lists of the older layout: only their records in use count.
template <class List> bool sameOlderList(const List& a, const List& b) {
    if (a == b) return true;
    for (int i = 0; i < int(a.size()); ++i) {
        const auto& x = a[std::size_t(i)];
        const auto& y = b[std::size_t(i)];
        if (x == y) continue;
        if (inUse(x) != inUse(y) || inUse(x)) return false;
    }
    return true;
}

// No own file keeps these; only the older layout and the sibling export do.
bool sameOlderLayoutLists(const Codeplug& a, const Codeplug& b) {
    return sameOlderList(a.OldList28_1, b.OldList28_1) &&
           sameOlderList(a.OldList28_2, b.OldList28_2) &&
           sameOlderList(a.OldList28_3, b.OldList28_3) && sameOlderList(a.OldSMS_1, b.OldSMS_1) &&
           sameOlderList(a.OldSMS_2, b.OldSMS_2) && sameOlderList(a.OldSMS_3, b.OldSMS_3) &&
           sameOlderList(a.OldList52, b.OldList52) && a.OldList8 == b.OldList8;
}

} // namespace

bool IsDataChanged(const Codeplug& cur, const Codeplug& pre) {
    return !SameBodyContent(cur, pre) || !sameOlderLayoutLists(cur, pre);
}

} // namespace hrx
