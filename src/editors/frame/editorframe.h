#pragma once
// The frame every record editor shares: one record of one list, shown by row number (1-based,
// record n is element n - 1 of the list), Previous and Next that save and step within the
// list without ever leaving it, OK that saves and closes, Cancel that drops the record's
// edits. Around it: the key filters of the editors' text boxes, the byte limit of a name
// while it is typed, the name and ID tests of a save, the copy of a record that an editor
// edits and writes back, and the values shown that tell Previous and Next whether there is
// anything to save.
//
// A controller keeps a RecordFrame for its list and, in its save step, validates, writes the
// record, runs its list's reference repair and then finish()es the frame: the row moves for
// Previous and Next (and the controller shows the new record), nothing moves for OK. A
// refused save writes nothing and leaves the row. The dialog redraws the grid row the save
// left (ui/recordsave.h) and the shell reads row() when the dialog has closed.

#include "core/records/codeplug.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace hrx {

// What follows a successful save.
enum class SaveAction { Close = 0, Previous = 1, Next = 2 };

// The outcome of a save step.
enum class SaveResult {
    Refused, // a message was shown; the record and the row are unchanged
    Closed,  // saved; the dialog closes
    Moved,   // saved; the editor now shows the neighbouring record
};

// The enabled states of Previous and Next on record n (1-based) of a list of `last` records:
// neither button ever leads outside 1..last.
struct NavigationState {
    bool previousEnabled = true;
    bool nextEnabled = true;
    bool operator==(const NavigationState&) const = default;
};
NavigationState NavigationFor(int n, int last);
// The record shown after a save with that action.
int RowAfterSave(int n, SaveAction action);

// One record editor's place in its list: the view whose grid opened it, the list's record
// count and the row shown.
class RecordFrame {
public:
    // The row is kept within 1..last, so an editor opened on a stray row still shows a record.
    RecordFrame(int view, int last, int row)
        : view_(view), last_(std::max(1, last)), row_(std::clamp(row, 1, last_)) {}

    int view() const { return view_; }
    int last() const { return last_; }
    int row() const { return row_; }
    // The record's element in the working list.
    int index() const { return row_ - 1; }
    NavigationState navigation() const { return NavigationFor(row_, last_); }
    // The window title: the text of `titleKey`, "---" and the view's row text of the record.
    QString title(int titleKey) const;

    // After a successful save: Close leaves the row (Closed); Previous and Next step it
    // within the list (Moved), and the caller then shows the new record.
    SaveResult finish(SaveAction action);

private:
    int view_;
    int last_;
    int row_;
};

// What a record editor answers about its place in its list, from the RecordFrame it keeps:
// the editors derive from it.
class FramedEditor {
public:
    int row() const { return frame_.row(); }
    NavigationState navigation() const { return frame_.navigation(); }

protected:
    explicit FramedEditor(const RecordFrame& frame) : frame_(frame) {}

    // The frame's step after a successful save (RecordFrame::finish); when it moved to a
    // neighbouring record, `show` loads that record.
    template <class Show> SaveResult finishSave(SaveAction action, Show show) {
        const SaveResult result = frame_.finish(action);
        if (result == SaveResult::Moved) show();
        return result;
    }

    RecordFrame frame_;
};

// What a record editor showed of its record once the record was loaded. Previous and Next on
// a record whose values the user left as they were shown move on without a save, so that
// paging through a list writes nothing: not the name an unused record proposes, nor what a
// save would tidy or mark. OK saves what is shown, as before.
template <class Values> class ShownValues {
public:
    void keep(Values values) { shown_ = std::move(values); }
    // True when `action` moves to another record and `now` is what was shown.
    bool skipsSave(SaveAction action, const Values& now) const {
        return action != SaveAction::Close && now == shown_;
    }

private:
    Values shown_{};
};

// The record an editor edits, copied out of the working list when it is shown and written
// back by the save alone, so that Cancel leaves the list as it was.
template <class List> class RecordCopy {
public:
    using Record = typename List::value_type;

    explicit RecordCopy(List& list) : list_(list) {}
    // A fresh copy of element `index`.
    void load(int index) {
        index_ = index;
        copy_ = list_[index];
    }
    Record& edit() { return copy_; }
    const Record& record() const { return copy_; }
    // The record as the working list holds it now.
    const Record& stored() const { return list_[index_]; }
    void writeBack() { list_[index_] = copy_; }

private:
    List& list_;
    int index_ = 0;
    Record copy_{};
};

// ---- Name and ID tests of a save ----

// True when another used record of the list of view `kind` bears the name (both through
// CutNull, compared exactly); the message of key 99000 is then shown. An editor refuses its
// save on true.
bool RefuseTakenName(const Codeplug& cp, int kind, int index, const QString& name);
// The same for an ID (radio IDs, communication units, contacts: see IsIdUnique); `messageKey`
// is the editor's own text.
bool RefuseTakenId(const Codeplug& cp, int kind, int index, const QString& idText, int callType,
                   int messageKey);

// ---- Text boxes ----

// The key filters of the editors' text boxes.
enum class KeyFilter {
    Frequency,  // digits and "." (or ",", taken as "."); Enter moves on; copy, paste and cut
                // keys dropped
    Correction, // digits and "-"; otherwise as Frequency
    Name,       // everything but "|"
    Digits,     // the digits only; otherwise as Frequency
};
struct KeyDecision {
    bool accept = true;     // the character goes into the box
    bool focusNext = false; // the focus moves to the next control (Enter)
    bool operator==(const KeyDecision&) const = default;
};
// `code` is the character code of the key (8 Backspace, 13 Enter, 3/22/24 Ctrl+C/V/X).
KeyDecision FilterKey(KeyFilter filter, int code);

// Name boxes hold at most this many bytes in the system code page.
inline constexpr int NameByteLimit = 16;
// The text of a name box after a change: when the text without blanks around it takes more
// than `bytes` bytes, that trimmed text cut to `bytes` bytes; otherwise the text unchanged.
QString LimitNameText(const QString& text, int bytes = NameByteLimit);
// True when the text holds nothing but blanks (or nothing): such a name counts as empty.
bool IsBlankName(const QString& text);

} // namespace hrx
