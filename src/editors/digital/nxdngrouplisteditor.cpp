/*
 * Describes the NXDN receive group lists to the shared group list editor: which record array it
 * edits, how a new list is named, which contacts may be members and how they are labelled and
 * found.
 */
#include "editors/digital/nxdngrouplisteditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/lookups.h"

namespace hrx {

const GroupListKind NxdnGroupListKind{
    .view = NxdnGroupListView,
    .lists = &Codeplug::NxdnGCall_List,
    .newName = GetNewNxdnGroupListName,
    .contactCount = [](const Codeplug& cp) { return int(cp.PrivateContacts.size()); },
    .isGroupCall =
        [](const Codeplug& cp, int i) {
            // i is not checked here; it must lie below contactCount.
            const PrivateContacts& c = cp.PrivateContacts[i];
            return c.Valid >= 1 && c.Attr == 1;
        },
    .contactLabel = GetNxdnContactLabel,
    .contactId = GetNxdnContactId,
    .findGroupCall = FindNxdnGroupContactById,
    .idBeforeKeyMark = false,
    .selectsNextRow = false,
    .uniqueNames = false,
    .duplicateTitle = u"Show Contact List Error",
};

} // namespace hrx
