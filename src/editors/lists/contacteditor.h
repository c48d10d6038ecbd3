#pragma once
// The digital contact editor without widgets: one record of the digital contact list (view 5,
// 10000 entries) or of the received-contact database (view 17, 500,000 entries shown in pages
// of 20000 rows; Previous and Next stay within the page). It edits the call type, the DMR ID,
// the ring setting, the name and five further texts, keeps the all-call ID 16777215 for one
// all-call entry, keeps one ID per call type, and never lets the last group call of the
// digital contact list go.
//
// The dialog forwards what the user does and reads everything back after each call.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/lists/viewset.h"
#include "core/records/codeplug.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int ContactView = ViewNumber(View::Contacts);
inline constexpr int RxContactView = ViewNumber(View::RxContacts);

// The text boxes, by their index in the dialog (TextBox1(i)); label key 20510 + i.
namespace ContactBox {
enum : int { Id = 0, Name, City, CallSign, Prov, Country, Remarks, Count };
}
// The most characters (and bytes of the system code page) each box takes.
inline constexpr std::array<int, ContactBox::Count> ContactBoxLength{8, 16, 15, 8, 16, 16, 16};

// One row of the ring list: the stored `Ring` value and its text key.
struct RingChoice {
    int value = 0;
    int textKey = 0;
    bool operator==(const RingChoice&) const = default;
};
// The ring rows offered to a call type (0 private, 1 group, 2 all call); a private friend's
// online alert reads as the friend alert.
QList<RingChoice> RingChoicesFor(int callType, bool myFriend);

class ContactEditor : public FramedEditor {
public:
    // Works on the context's row (and, in view 17, page); call load() to show it.
    ContactEditor(Codeplug& cp, const EditorContext& context);

    // Shows the record of the current row.
    void load();

    // ---- What the dialog shows ----
    int view() const { return frame_.view(); }
    int page() const { return page_; }
    // The 0-based index of the record in its list.
    int editIndex() const;
    QString title() const;
    QString boxCaption(int box) const;
    QString ringCaption() const;
    QString callTypeCaption() const;
    const QString& text(int box) const { return texts_[box]; }
    // City, call sign, state, country and remarks show in view 5 only by their switch.
    bool boxVisible(int box) const;
    bool idEnabled() const { return idEnabled_; }
    QStringList callTypeTexts() const;
    int callType() const { return callType_; }
    QStringList ringTexts() const;
    int ring() const { return ring_; }
    // The ring list of an all call is fixed.
    bool ringEnabled() const { return callType_ != 2; }

    // ---- User input ----
    // A box's new text, held to its length and bytes.
    void editText(int box, const QString& text);
    // The ID box was left: normalised; the all-call ID chooses the all call when it is free.
    void leaveId();
    void chooseCallType(int row);
    void chooseRing(int row);

    // OK, Previous and Next. Refused with a message (nothing written) when the ID is above
    // 16777215, when the last group call of view 5 would go, when another entry of the list
    // has the ID under the same call type, or (names unique) the name. An empty name or ID
    // frees the entry and keeps its other fields.
    SaveResult save(SaveAction action);
    // The views other than the edited row whose grids the last save's reference repair changed.
    ViewSet changedViews() const { return repaired_; }

    // True when no used entry of the edited list other than the edited one holds the
    // all-call ID.
    bool isAllCallIdFree() const;

private:
    using Shown = std::tuple<std::array<QString, ContactBox::Count>, int, int>;
    Shown shownValues() const { return {texts_, callType_, ring_}; }
    Contacts& stored();
    const Contacts& stored() const;
    int ringRowFor(int value) const;

    Codeplug& cp_;
    int page_ = 0;
    bool sameNames_ = false;
    std::array<uint8_t, 100> flags_{};
    Contacts record_{};
    std::array<QString, ContactBox::Count> texts_;
    int callType_ = 0;
    QList<RingChoice> rings_;
    int ring_ = 0;
    bool idEnabled_ = true;
    // The entry is a private or group call holding the all-call ID, which the show empties:
    // until the user types an ID, a save would free the entry, so it is refused instead.
    bool allCallIdHidden_ = false;
    ViewSet repaired_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
