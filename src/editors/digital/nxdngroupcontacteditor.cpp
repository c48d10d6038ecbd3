/*
 * Edits one group contact on a private copy and stores it only on save. load fills the two texts
 * and three rows from the record and remembers them in shown_; edits change only the editor's
 * members; save compares them with what was shown, writes the fields into the copy and puts the
 * copy back. Both ways out of save hand load to finishSave, so that a record can be shown again.
 */
#include "editors/digital/nxdngroupcontacteditor.h"

#include "editors/digital/digitalboxes.h"
#include "editors/lists/listeditorframe.h"

#include "core/lists/defaultnames.h"
#include "core/lists/views.h"
#include "core/records/fixedtext.h"
#include "core/services/language.h"

namespace hrx {

namespace {

constexpr int32_t LowestId = 1;
constexpr int32_t HighestId = 65519;
// Entries per list in List order, matching items(): Ring has one text, eight numbered ones and a
// last one, 1 + 8 + 1 = 10. Change both together, since load and choose hold rows to these counts.
constexpr int AttributeRowCounts[3] = {2, 10, 3};

} // namespace

NxdnGroupContactEditor::NxdnGroupContactEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(context.view, int(cp.GroupContact.size()), context.row)), cp_(cp),
      copy_(cp.GroupContact) {}

QString NxdnGroupContactEditor::title() const {
    return GetLanguageText("OTHER", 20540) + QStringLiteral("---") + QString::number(frame_.row());
}

QString NxdnGroupContactEditor::label(int index) {
    return GetLanguageText("OTHER", 20541 + index);
}

QStringList NxdnGroupContactEditor::items(List list) {
    switch (list) {
    case TxForbid:
        return OtherTexts({39006, 39007});
    case Ring: {
        QStringList texts{GetLanguageText("OTHER", 39006)};
        for (int i = 1; i <= 8; ++i)
            texts << GetLanguageText("OTHER", 20530) + QString::number(i);
        return texts << GetLanguageText("OTHER", 20531);
    }
    case Led:
        return OtherTexts({20531, 20532, 20533});
    }
    return {};
}

void NxdnGroupContactEditor::load() {
    copy_.load(frame_.index());
    const GroupContact& g = copy_.record();
    if (g.Valid < 1) {
        // Named in the NXDN contacts' series: the group contacts have no name test of their own.
        texts_ = {QString(),
                  GetNewContactName(cp_, frame_.index(), ViewNumber(View::NxdnContacts))};
    } else {
        texts_ = {QString::number(g.Code), g.name.text()};
        rows_ = {RowOr0(g.Attr1, AttributeRowCounts[0]), RowOr0(g.Attr2, AttributeRowCounts[1]),
                 RowOr0(g.Attr3, AttributeRowCounts[2])};
    }
    // Taken last, so that a default name counts as shown and not as an edit.
    shown_.keep(shownValues());
}

void NxdnGroupContactEditor::editText(Box box, const QString& text) {
    texts_[box] =
        box == Id ? LimitBoxText(text, IdChars, IdChars) : LimitBoxText(text, NameChars, NameChars);
}

void NxdnGroupContactEditor::leaveId() {
    texts_[Id] = LeaveIdText(texts_[Id], LowestId, HighestId);
}

void NxdnGroupContactEditor::choose(List list, int row) {
    // A combo box without a selection gives -1; such a row leaves the last choice standing.
    if (row >= 0 && row < AttributeRowCounts[list]) rows_[list] = row;
}

KeyDecision NxdnGroupContactEditor::FilterKey(Box box, int code) {
    if (box == Id) return FilterIdKey(code);
    return {true, false};
}

SaveResult NxdnGroupContactEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    // The ID box may still have the focus, so its text is settled here before it is read.
    leaveId();
    // Without a number nothing is written, yet finishSave still runs.
    if (const auto id = ReadClampedNumber(texts_[Id], LowestId, HighestId)) {
        GroupContact& g = copy_.edit();
        g.Code = *id;
        g.Valid = 1;
        SetNulText(g.name, CutNull(texts_[Name]));
        g.Attr1 = uint8_t(rows_[TxForbid]);
        g.Attr2 = uint8_t(rows_[Ring]);
        g.Attr3 = uint8_t(rows_[Led]);
        copy_.writeBack();
    }
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
