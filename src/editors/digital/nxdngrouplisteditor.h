#pragma once
// The NXDN receive group list editor without widgets (Frm_X_NxdnGCall): one of the 250 NXDN
// receive group lists (view 21), a name and up to 64 members taken from the NXDN group-call
// contacts. Two lists stand side by side: the group calls that can be added and the members,
// each row a contact's name and remarks and its NXDN ID. Members are stored as contact
// positions and shown by ID; a save maps every member row back to the first used NXDN group
// call with its ID and drops the rows whose ID none holds any more. A list saved without
// members goes out of use and loses its name. Names need not be unique.
//
// An ID may reach the editor twice (two group calls or two members with one ID, from a file
// or an import): each is listed once, the load names every such pair (duplicateMessage) and
// the editor stays open, so the list can still be saved with one member per ID.

#include "editors/lists/listeditorframe.h"

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"
#include "shell/listhelpers.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace hrx {

inline constexpr int NxdnGroupListView = 21;

class NxdnGroupListEditor {
public:
    static constexpr int NameChars = 16;

    NxdnGroupListEditor(Codeplug& cp, const EditorContext& context);

    void load();

    int row() const { return frame_.row(); }
    QString title() const { return frame_.title(21500); }
    NavigationState navigation() const { return frame_.navigation(); }
    const QString& name() const { return name_; }
    // Each row: text the label, key "M" and the ID, one sub-item with the ID (key "C" and it).
    const ListViewState& available() const { return available_; }
    const ListViewState& members() const { return members_; }
    QString duplicateMessage() const;
    ViewSet changedViews() const { return saved_.views(); }

    void editName(const QString& text);
    void selectAvailable(const QList<int>& rows, int current);
    void selectMember(int row);
    // ">>": the selected group calls, top to bottom, while there is room; false after message
    // 99002 when none is selected.
    bool add();
    // "<<": the selected member to the end of the available list; false after message 99003.
    bool remove();

    SaveResult save(SaveAction action);

private:
    struct Duplicate {
        int32_t id;
        int first; // contact positions
        int second;
        bool member;
    };
    void showMembers();
    void showGroupCalls();

    Codeplug& cp_;
    RecordFrame frame_;
    RecordCopy<decltype(Codeplug::NxdnGCall_List)> copy_;
    QString name_;
    ListViewState available_;
    ListViewState members_;
    QList<Duplicate> duplicates_;
    ListSaveState saved_;
};

} // namespace hrx
