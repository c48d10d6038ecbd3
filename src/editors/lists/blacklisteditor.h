#pragma once
// The relay black list editor without widgets: one entry of the group-call black list
// (view 25) or the private-call black list (view 26), 1000 entries each. The entry holds one
// DMR ID; its call type is the list's. IDs may repeat; the all-call ID is no black-list ID.
//
// The dialog forwards what the user types and reads the ID back after each call.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>

namespace hrx {

inline constexpr int BlackListView = ViewNumber(View::BlackList);
inline constexpr int RxBlackListView = ViewNumber(View::RxBlackList);

class BlackListEditor : public FramedEditor {
public:
    // Works on the context's row of the view's list; call load() to show it.
    BlackListEditor(Codeplug& cp, const EditorContext& context);

    // Shows the entry of the current row.
    void load();

    int view() const { return frame_.view(); }
    QString title() const;
    QString idCaption() const;
    const QString& id() const { return id_; }
    // An entry stored with the all-call ID opens with it in a disabled box.
    bool idEnabled() const { return idEnabled_; }

    void editId(const QString& text) { id_ = text.left(8); }
    // The box was left: normalised; the all-call ID empties it.
    void leaveId();

    // OK, Previous and Next: an empty ID frees the entry (its ID stays in the record); an ID
    // above 16777215 is refused with a message and nothing is written.
    SaveResult save(SaveAction action);

private:
    Relay_Black_contact& stored();

    Codeplug& cp_;
    QString id_;
    bool idEnabled_ = true;
    ShownValues<QString> shown_;
};

} // namespace hrx
