#pragma once
// The NXDN receive group list editor without widgets (Frm_X_NxdnGCall): the receive group
// list editor over the 250 NXDN receive group lists (view 21), its members taken from the
// NXDN group-call contacts, each row a contact's name and remarks and its NXDN ID. Names need
// not be unique, and a list whose members were all dropped on save (a contact changed its
// call type) stays in use.

#include "core/lists/views.h"
#include "editors/lists/grouplisteditor.h"

namespace hrx {

inline constexpr int NxdnGroupListView = ViewNumber(View::NxdnGroupLists);

extern const GroupListKind NxdnGroupListKind;

class NxdnGroupListEditor : public GroupListEditor {
public:
    NxdnGroupListEditor(Codeplug& cp, const EditorContext& context)
        : GroupListEditor(cp, context, NxdnGroupListKind) {}
};

} // namespace hrx
