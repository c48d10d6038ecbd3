#pragma once
// What the contact and list record editors share beyond the record frame
// (editors/frame/editorframe.h): the refusal of a save with a message, the fixed-text write
// of their names and codes, the text rules of their boxes, and the views a save's reference
// repair asks to redraw.
//
// A list editor keeps a RecordFrame and a RecordCopy of its record; its save step validates
// (RefuseSave on a failure: nothing is written, the row stays), writes the copy back, runs its
// list's reference repair, keeps the views that repair names (ListSaveState), and finishes
// the frame.

#include "editors/frame/editorframe.h"

#include "core/lists/viewset.h"
#include "core/records/fixedtext.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace hrx {

// Shows the message of key `messageKey` (section "OTHER") and returns Refused.
SaveResult RefuseSave(int messageKey);

// Writes a text into a fixed field as the records keep it: the text, one NUL when it is
// shorter than the field, then blanks; a text of the field's length or longer fills it.
template <int N> void SetNulText(FixedText<N>& field, const QString& text) {
    field.set(text.size() < N ? text + QChar(u'\0') : text);
}

// ---- Text boxes ----

// The text of a box after a change: at most `chars` characters (what the box lets the user
// type), and when the text without blanks around it takes more than `bytes` bytes of the
// system code page, that trimmed text cut to `bytes` bytes. Only blanks (U+0020) count as
// blanks, so the line breaks of a multi-line box stay.
QString LimitBoxText(const QString& text, int chars, int bytes);
// The box text of a number when the box is left: empty when it is no whole number, else its
// plain decimal value held to `low`..`high`.
QString ClampNumberText(const QString& text, int32_t low, int32_t high);
// The box text of a code when the box is left: the text as typed when it is digits only,
// else empty (a pasted text can hold anything).
QString DigitsOrEmpty(const QString& text);
// The key filter of a numeric box (digits; Enter moves on; copy, paste and cut dropped).
inline KeyDecision FilterNumberKey(int code) {
    return FilterKey(KeyFilter::Digits, code);
}

// ---- After a save ----

// The views other than the editor's own row that a save's reference repair changed, for the
// dialog to redraw; reset at the start of every save.
class ListSaveState {
public:
    void start() { views_ = {}; }
    void add(ViewSet views) { views_ |= views; }
    ViewSet views() const { return views_; }

private:
    ViewSet views_;
};

} // namespace hrx
