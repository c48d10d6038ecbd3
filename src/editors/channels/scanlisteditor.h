#pragma once
// The scan list editor without widgets: one of the 250 scan lists (view 3) with its name,
// its member channels (up to 50) and its twelve scan settings. Everything is edited in a
// copy of the record; the save alone writes it and revalidates the channels' scan-list
// references, so Cancel (dropping the editor) leaves the codeplug as it was.
//
// The dialog fills its widgets from the getters, forwards the user's input and reads
// everything back after each call. Messages go through Report().

#include "editors/channels/scansettings.h"

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"
#include "editors/frame/membereditor.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QList>
#include <QString>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int ScanListView = ViewNumber(View::ScanLists);

class ScanListEditor : public FramedEditor {
public:
    ScanListEditor(Codeplug& cp, const EditorContext& context);

    // Shows the record of the frame's row; runs again after Previous and Next.
    void load();

    // ---- What the dialog shows ----
    QString title() const { return frame_.title(20300); }
    const QString& name() const { return name_; }
    // The member lists and every setting are enabled only while the list has a name.
    bool settingsEnabled() const { return settingsEnabled_; }
    const MemberEditor& members() const { return members_; }
    const ScanSettingsForm& settings() const { return form_; }

    // ---- User input ----
    // The name box got the focus: an empty name becomes the list's default name.
    void focusName();
    // The name box changed; the text may come back cut to 16 bytes.
    void editName(const QString& text);
    void select(MemberEditor::Side side, const QList<int>& rows, int current);
    void in();
    void out();
    void order(int button);
    void choose(int combo, int row) { form_.choose(combo, row); }

    // OK, Previous and Next. An empty name or no member saves the list as not in use (its
    // old contents stay); a name another used list bears is refused.
    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<QString, QList<MemberItem>, std::array<int, ScanCombo::Count>>;
    Shown shownValues() const;

    Codeplug& cp_;
    RecordCopy<decltype(Codeplug::ScanList)> copy_;
    QString name_;
    bool settingsEnabled_ = true;
    MemberEditor members_;
    ScanSettingsForm form_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
