#pragma once
// Friends: the private-call entries of the received-contact database that carry the friend
// flag. The friends list is a snapshot of them in database order; the search finds a private
// contact by DMR ID, name or call sign for the friends dialog to add. Both walk the database
// in place. (The CSV import keeps the flags across a replacement of the database itself.)

#include "core/records/codeplug.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace hrx {

// A friend as the dialog lists it.
struct FriendEntry {
    int32_t contactIndex = 0; // row of the contact in the database, from 0
    QString name;
    int32_t code = 0;
    QString callSign;
    bool operator==(const FriendEntry&) const = default;
};

// In use, a private call, and flagged.
bool IsFriend(const Contacts& c);
// The friends of the working database, in database order.
std::vector<FriendEntry> BuildFriendList(const Codeplug& cp);

// The criteria of a search; each counts only when given (an ID text that is no number counts
// as not given).
struct FriendSearch {
    FriendSearch(const QString& idText, const QString& name, const QString& callSign);
    bool empty() const { return !hasId && name.isEmpty() && callSign.isEmpty(); }

    bool hasId = false;
    int64_t id = 0;
    QString name;
    QString callSign;
};
// The contact's code equals the ID, and its name and call sign equal the given ones in any
// letter case (whole texts).
bool IsFriendSearchMatch(const Contacts& c, const FriendSearch& search);
// The first private contact in use that matches and whose row is not in `listed`.
std::optional<FriendEntry> FindFriendContact(const Codeplug& cp, const FriendSearch& search,
                                             const QSet<int32_t>& listed);

} // namespace hrx
