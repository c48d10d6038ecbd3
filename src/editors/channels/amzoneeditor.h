#pragma once
// The AM zone editor (view 23) without widgets: one of the 16 AM zones with its name, up to
// 32 member AM channels in order, the members in the zone's scan list and the current
// channel among the members. All edits live here until the save writes the zone; Cancel
// (dropping the editor) leaves the codeplug as it was.
//
// Two member pairs: available AM channels and members (In, Out and the order buttons), and
// members outside the scan list and scan members (In and Out only; scan members keep the
// order they were added in). Every In and Out of the members rebuilds the scan pair from the
// zone's stored scan list, so scan changes not yet saved are undone by them.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"
#include "editors/frame/membereditor.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "shell/fillers.h"

#include <QList>
#include <QString>

#include <tuple>

namespace hrx {

inline constexpr int AMZoneView = ViewNumber(View::AmZones);

class AMZoneEditor : public FramedEditor {
public:
    // The four list views: available AM channels, members, members outside the scan list and
    // scan members.
    enum ListId { Available = 0, Members = 1, ScanCandidates = 2, ScanMembers = 3 };

    AMZoneEditor(Codeplug& cp, const EditorContext& context);

    // Shows the zone of the current row; runs again after Previous and Next.
    void load();

    // ---- What the dialog shows ----
    QString title() const { return frame_.title(33100); }
    const QString& name() const { return name_; }
    const MemberList& list(ListId id) const;
    // The current-channel list: the members' names, value the AM channel number.
    const QList<ComboItem>& channelChoices() const { return choices_; }
    int chosen() const { return chosen_; }

    // ---- User input ----
    // The name box got the focus: an empty name becomes the zone's default name.
    void focusName();
    // The name box changed; the text may come back cut to 16 bytes.
    void editName(const QString& text);
    void select(ListId id, const QList<int>& rows, int current);
    void choose(int row);

    void moveIn();  // ">>" between available and members
    void moveOut(); // "<<"
    void scanIn();  // ">>" into the scan list
    void scanOut(); // "<<"
    // 0 members by number, 1 by name, 2 up, 3 down, 4 available by number, 5 by name.
    void order(int index);

    // OK, Previous and Next: writes the zone, or marks it not in use when the name is empty
    // or it has no member; refused when another AM zone in use has the name.
    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<QString, QList<MemberItem>, QList<MemberItem>, int>;
    Shown shownValues() const {
        return {name_, members_.members().items(), scan_.members().items(), chosen_};
    }
    void rebuildScanLists();
    void refillChoices();

    Codeplug& cp_;
    AMZoneDatas stored_{}; // the zone as shown, cleaned
    QString name_;
    MemberEditor members_;
    MemberEditor scan_;
    QList<ComboItem> choices_;
    int chosen_ = -1;
    ShownValues<Shown> shown_;
};

} // namespace hrx
