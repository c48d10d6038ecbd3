#pragma once
// The receive group list editor without widgets: one of the 250 receive group lists, a name
// and up to 64 member talk groups, edited in a copy of the record. Two lists stand side by
// side: the group-call contacts that can be added and the members, each row a contact's name
// and ID. Members are stored as contact positions and shown by ID; a save maps every member
// row back to the first used group call with its ID. A list saved without member rows goes
// out of use and loses its name; one whose rows all map to no used group call stays in use.
// One editor serves the DMR lists (view 15, DmrGroupListKind) and the NXDN ones
// (NxdnGroupListEditor); a GroupListKind holds what tells them apart.
//
// An ID may reach the editor twice (two group calls, or two members, with one ID, from a file
// or an import): each is listed once, the load names every such pair (duplicateMessage) and
// the editor stays open, so the user can save the list with one member per ID and mend the
// contacts in their own list.

#include "editors/lists/listeditorframe.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "shell/listhelpers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <tuple>

namespace hrx {

inline constexpr int GroupListView = ViewNumber(View::GroupLists);

// What tells one family of receive group lists from another.
struct GroupListKind {
    int view;
    decltype(Codeplug::GCall_List) Codeplug::*lists;
    QString (*newName)(const Codeplug& cp, int index);
    // The contacts members are taken from: how many there are, whether one is a used group
    // call, its row text (empty when not in use) and ID.
    int (*contactCount)(const Codeplug& cp);
    bool (*isGroupCall)(const Codeplug& cp, int contact);
    QString (*contactLabel)(const Codeplug& cp, int contact);
    int32_t (*contactId)(const Codeplug& cp, int contact);
    int (*findGroupCall)(const Codeplug& cp, int32_t id);
    bool idBeforeKeyMark; // row keys "<ID>M", sub-item keys "<ID>C"; else "M<ID>", "C<ID>"
    bool selectsNextRow;  // ">>" leaves the row it makes current selected
    bool uniqueNames;     // a save refuses a name another list holds (message 99000)
    // The title of the duplicate message's fixed form, which names each repeated ID in a
    // block of its own; none: the pairs come under keys 21505 (members) and 21506 (group
    // calls).
    const char16_t* duplicateTitle;
};

extern const GroupListKind DmrGroupListKind;

class GroupListEditor : public FramedEditor {
public:
    static constexpr int NameChars = 16;

    GroupListEditor(Codeplug& cp, const EditorContext& context,
                    const GroupListKind& kind = DmrGroupListKind);

    void load();

    QString title() const { return frame_.title(21500); }
    const QString& name() const { return name_; }
    // The group calls that can be added (several can be selected) and the members (one).
    // Each row: text the name, key the ID and "M", one sub-item with the ID (key ID and "C").
    const ListViewState& available() const { return available_; }
    const ListViewState& members() const { return members_; }
    // The IDs the last load found twice, as a message; empty when there were none.
    QString duplicateMessage() const;
    ViewSet changedViews() const { return saved_.views(); }

    // The name box changed; the text comes back held to 16 characters and 16 bytes.
    void editName(const QString& text);
    // The user's selection in the lists (rows top to bottom; the current row, -1 none).
    void selectAvailable(const QList<int>& rows, int current);
    void selectMember(int row);
    // Moves the selected group calls to the end of the members while there is room; false
    // (after message 99002) when none is selected.
    bool add();
    // Moves the selected member back to the end of the available list; false (after message
    // 99003) when none is selected.
    bool remove();

    SaveResult save(SaveAction action);

private:
    struct Duplicate {
        int32_t id;
        int first; // contact positions
        int second;
        bool member; // between members, else between group calls
    };
    // The name and the members' keys, in order: the selection is no edit.
    using Shown = std::tuple<QString, QStringList>;
    Shown shownValues() const;
    void showMembers();
    void showGroupCalls();
    ListItem contactRow(int32_t id, const QString& label) const;

    const GroupListKind& kind_;
    Codeplug& cp_;
    RecordCopy<decltype(Codeplug::GCall_List)> copy_;
    QString name_;
    ListViewState available_;
    ListViewState members_;
    QList<Duplicate> duplicates_;
    ListSaveState saved_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
