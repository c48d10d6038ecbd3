#pragma once
// The roaming zone editor without widgets: one of the 64 roaming zones (view 6), its name
// and its roaming channels in order (up to 64). The members are edited in the two lists;
// the save alone writes the zone. Showing a zone in use drops repeated members from the
// working list at once (that clean-up stays even when the dialog is cancelled).

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"
#include "editors/frame/membereditor.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QList>
#include <QString>

#include <tuple>

namespace hrx {

inline constexpr int RoamZoneView = ViewNumber(View::RoamZones);

class RoamZoneEditor : public FramedEditor {
public:
    RoamZoneEditor(Codeplug& cp, const EditorContext& context);

    // Shows the zone of the frame's row; runs again after Previous and Next.
    void load();

    QString title() const { return frame_.title(20600); }
    const QString& name() const { return name_; }
    const MemberEditor& members() const { return members_; }

    // The name box got the focus: an empty name becomes the zone's default name.
    void focusName();
    // The name box changed; the text may come back cut to 16 bytes.
    void editName(const QString& text);
    void select(MemberEditor::Side side, const QList<int>& rows, int current);
    void in() { members_.in(); }
    void out() { members_.out(); }
    void order(int button) { members_.order(button); }

    // OK, Previous and Next. A name of blanks only or no member saves the zone as not in
    // use (its name and members stay); a name another used zone bears is refused.
    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<QString, QList<MemberItem>>;
    Shown shownValues() const { return {name_, members_.members().items()}; }

    Codeplug& cp_;
    QString name_;
    MemberEditor members_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
