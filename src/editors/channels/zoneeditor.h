#pragma once
// The zone editor without widgets: one zone of the zone list (view 2) with its name, hide
// flag, member channels in order, A and B channels and roaming channels. All edits live here
// until the save writes the zone; showing a zone, moving members, sorting and choosing
// change nothing in the codeplug, so Cancel (dropping the editor) leaves it as it was.
//
// The dialog fills its widgets from the getters and forwards only user input; after each
// call it reads everything back, since one action can change several lists and both
// channel choices. Messages go through Report().

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"
#include "editors/frame/membereditor.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "shell/fillers.h"

#include <QList>
#include <QString>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int ZoneView = ViewNumber(View::Zones);

class ZoneEditor : public FramedEditor {
public:
    // The four list views: available channels, members, roaming candidates (members of
    // type 1 with a transmit offset) and the roaming channels.
    enum ListId { Available = 0, Members = 1, RoamCandidates = 2, RoamMembers = 3 };
    // The two channel choices among the members.
    enum Side { SideA = 0, SideB = 1 };
    using SaveResult = hrx::SaveResult;

    // Works on the zone of the context's row; call load() to show it.
    ZoneEditor(Codeplug& cp, const EditorContext& context);

    // The load sequence: shows the zone of the current row. Runs again after Previous and
    // Next.
    void load();

    // ---- What the dialog shows ----
    // Text 20200, "---" and the row number.
    QString title() const;
    // The roaming lists and their buttons are shown only for a radio with NXDN.
    bool roamingVisible() const;
    const QString& name() const { return name_; }
    bool hide() const { return hide_; }
    const MemberList& list(ListId id) const;
    // Both channel combos offer the members: text the name, value the channel number.
    const QList<ComboItem>& channelChoices() const { return choices_; }
    // The chosen row of a combo; -1 when it is empty.
    int chosen(Side side) const { return chosen_[side]; }

    // ---- User input ----
    // The name box got the focus: an empty name becomes the zone's default name.
    void focusName();
    // The name box changed; the text may come back cut to 16 bytes.
    void editName(const QString& text);
    void setHide(bool hide) { hide_ = hide; }
    // Selection and current item of a list view (the member lists select one item).
    void select(ListId id, const QList<int>& rows, int current);
    void choose(Side side, int row);

    void moveIn();  // ">>" between available and members
    void moveOut(); // "<<"
    void roamIn();  // ">>" between roaming candidates and roaming channels
    void roamOut(); // "<<"
    // 0 members by number, 1 by name, 2 up, 3 down, 4 available by number, 5 by name.
    void order(int index);

    // OK, Previous and Next: writes the zone (or marks it not in use), repairs the zone
    // references, then closes or shows the neighbouring zone.
    SaveResult save(SaveAction action);

private:
    using Shown =
        std::tuple<QString, bool, QList<MemberItem>, QList<MemberItem>, std::array<int, 2>>;
    Shown shownValues() const {
        return {name_, hide_, members_.members().items(), roam_.members().items(), chosen_};
    }
    bool eligibleForRoaming(int number) const;
    void refillChoices();

    Codeplug& cp_;
    EditorContext context_;
    QString name_;
    bool hide_ = false;
    MemberEditor members_;
    MemberEditor roam_;
    QList<ComboItem> choices_;
    std::array<int, 2> chosen_{-1, -1};
    ShownValues<Shown> shown_;
};

} // namespace hrx
