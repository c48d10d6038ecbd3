/*
 * Two read-only walks over the received contacts, both yielding copies of row, name, code and call
 * sign. One collects the flagged entries, the other ends at its first hit. The search texts are
 * cleaned and parsed once, when the criteria are built, and then compared with one record after
 * another.
 */
#include "editors/lists/friends.h"

#include "core/lists/fieldview.h"
#include "core/services/convert.h"

#include <cmath>

namespace hrx {

namespace {

FriendEntry EntryOf(const Contacts& c, int32_t row) {
    return {row, c.Name.text(), c.Code, c.CallSign.text()};
}

} // namespace

bool IsFriend(const Contacts& c) {
    return c.Valid > 0 && c.Call_Type == 0 && c.MyFriend != 0;
}

std::vector<FriendEntry> BuildFriendList(const Codeplug& cp) {
    std::vector<FriendEntry> list;
    // Records never touched are defaults, none of them a friend: the half million untouched
    // records are not walked.
    if (cp.RxContacts.touchedRecords() == 0) return list;
    cp.RxContacts.forEachRecord([&](std::size_t i, const Contacts& c) {
        if (IsFriend(c)) list.push_back(EntryOf(c, int(i)));
    });
    return list;
}

FriendSearch::FriendSearch(const QString& idText, const QString& nameText,
                           const QString& callSignText)
    : name(CutNull(nameText)), callSign(CutNull(callSignText)) {
    double v = 0;
    const QString idValue = CutNull(idText);
    // Infinity and NaN count as no ID, since llround has no defined result for them.
    if (IsNumericText(idValue, &v) && std::isfinite(v)) {
        hasId = true;
        id = int64_t(std::llround(v));
    }
}

// Criteria not given are passed over, so an empty search matches every contact: the caller tests
// empty() first.
bool IsFriendSearchMatch(const Contacts& c, const FriendSearch& search) {
    if (search.hasId && c.Code != search.id) return false;
    if (!search.name.isEmpty() &&
        CutNullView(c.Name).compare(search.name, Qt::CaseInsensitive) != 0)
        return false;
    if (!search.callSign.isEmpty() &&
        CutNullView(c.CallSign).compare(search.callSign, Qt::CaseInsensitive) != 0)
        return false;
    return true;
}

std::optional<FriendEntry> FindFriendContact(const Codeplug& cp, const FriendSearch& search,
                                             const QSet<int32_t>& listed) {
    if (cp.RxContacts.touchedRecords() == 0) return std::nullopt;
    std::optional<FriendEntry> found;
    cp.RxContacts.forEachRecord([&](std::size_t i, const Contacts& c) {
        // Rows already listed are passed over, so a search repeated after Add moves on: with the
        // same name in rows 4 and 9 it yields 4, then 9.
        if (c.Valid > 0 && c.Call_Type == 0 && IsFriendSearchMatch(c, search) &&
            !listed.contains(int(i)))
            found = EntryOf(c, int(i));
        return found.has_value();
    });
    return found;
}

} // namespace hrx
