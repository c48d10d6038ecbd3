/*
 * Edits one entry of either the NXDN contact list or the received list; received_ picks the list,
 * and index_ the entry that stored() refers to. load() copies the entry into texts and rows,
 * applyCallType() adjusts them to the call type, and save() checks the ID for duplicates before it
 * fills the copy and stores it. index_ is set by load() alone, so load() must run before save().
 */
#include "editors/digital/nxdncontacteditor.h"

#include "editors/digital/digitalboxes.h"
#include "editors/lists/listeditorframe.h"

#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/records/fixedtext.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>
#include <limits>

namespace hrx {

namespace {

constexpr int RowsPerPage = 20000;
constexpr int LabelKeys[NxdnContactEditor::Boxes] = {20710, 20711, 20512, 20513,
                                                     20514, 20515, 20723};
} // namespace

// page_ and frame_ are built from received_, so received_ has to stay declared before them. The
// contact list has no pages and takes page 0 whatever the context says.
NxdnContactEditor::NxdnContactEditor(Codeplug& cp, const EditorContext& context)
    : cp_(cp), received_(context.view == NxdnRxContactView), page_(received_ ? context.page : 0),
      flags_(context.extendedFlags),
      frame_(received_ ? NxdnRxContactView : NxdnContactView, LastRow, context.row) {}

// Gives a reference into the codeplug itself: load() reads through it and save() writes through
// it.
PrivateContacts& NxdnContactEditor::stored() {
    return received_ ? cp_.PrivateRxContacts[index_] : cp_.PrivateContacts[index_];
}

QString NxdnContactEditor::title() const {
    return GetLanguageText("OTHER", received_ ? 291111 : 291106) + QStringLiteral("---") +
           GetViewRowNoText(frame_.view(), frame_.row(), page_);
}

QString NxdnContactEditor::boxLabel(Box box) {
    return GetLanguageText("OTHER", LabelKeys[box]);
}

QString NxdnContactEditor::listLabel(List list) {
    return GetLanguageText("OTHER", 20720 + list);
}

QStringList NxdnContactEditor::items(List list) {
    switch (list) {
    case TxForbid:
        return OtherTexts({39006, 39007});
    case CallType:
        return OtherTexts({20954, 20955, 20956});
    case Ring:
        return OtherTexts({20553, 20554, 20557}) +
               QStringList{GetLanguageText("OTHER", 20554) + u'+' +
                           GetLanguageText("OTHER", 20557)};
    }
    return {};
}

bool NxdnContactEditor::boxShown(Box box) const {
    // City to Country are boxes 2 to 5 and use flags 0 to 3.
    if (box >= City && box <= Country) return flags_[box - City] != 0;
    return true;
}

bool NxdnContactEditor::boxEnabled(Box box) const {
    if (box == Id) return rows_[CallType] != 2;
    if (box >= City && box <= Country) return rows_[CallType] == 1;
    return true;
}

void NxdnContactEditor::load() {
    const int size =
        received_ ? int(cp_.PrivateRxContacts.size()) : int(cp_.PrivateContacts.size());
    // Row positions count within a page: page 3 with frame index 5 is entry 60005. The minimum
    // keeps a position behind the end on the last entry.
    index_ = std::min(page_ * RowsPerPage + frame_.index(), size - 1);
    copy_ = stored();
    texts_ = {};
    rows_[TxForbid] = RowOr0(copy_.TxForbid, 2);
    rows_[CallType] = RowOr0(copy_.Attr, 3);
    rows_[Ring] = RowOr0(copy_.Ring, 4);
    // An entry not in use shows a proposed name and an empty ID, or 65535 if its stored call type
    // is an all call. The proposed name belongs to the values kept as shown, so it does not count
    // as a change by the user.
    if (copy_.Valid < 1) {
        texts_[Name] = GetNewContactName(cp_, index_, frame_.view());
        applyCallType(false);
        shown_.keep(shownValues());
        return;
    }
    texts_[Id] = QString::number(copy_.Code);
    texts_[Name] = copy_.name.text();
    // The place matters: after the ID, so that an all call shows 65535 whatever is stored, and
    // before the address texts, so that a stored address still shows for a private call instead of
    // being cleared.
    applyCallType(false);
    texts_[Remarks] = copy_.Remarks.text();
    texts_[City] = copy_.City.text();
    texts_[CallSign] = copy_.CallSign.text();
    texts_[Province] = copy_.Prov.text();
    texts_[Country] = copy_.Country.text();
    // The stored ring shows, also in the list a private or all call closes.
    rows_[Ring] = RowOr0(copy_.Ring, 4);
    shown_.keep(shownValues());
}

// The boxes and the ring of the call type shown. A private call empties the four address
// boxes; an all call takes the ID 65535.
void NxdnContactEditor::applyCallType(bool fromUser) {
    switch (rows_[CallType]) {
    case 2:
        rows_[Ring] = 0;
        texts_[Id] = QString::number(AllCallId);
        break;
    case 0:
        rows_[Ring] = 0;
        for (Box b : {City, CallSign, Province, Country})
            texts_[b].clear();
        break;
    default:
        // Only a change by the user brings the stored ring back; load() sets the ring row itself.
        if (fromUser) rows_[Ring] = RowOr0(copy_.Ring, 4);
        break;
    }
}

void NxdnContactEditor::choose(List list, int row) {
    if (row < 0 || row >= items(list).size()) return;
    if (list == Ring && !ringEnabled()) return;
    // The row is set first, because applyCallType() reads the new call type from rows_.
    rows_[list] = row;
    if (list == CallType) applyCallType(true);
}

void NxdnContactEditor::editText(Box box, const QString& text) {
    texts_[box] =
        box == Id ? LimitBoxText(text, IdChars, IdChars) : LimitBoxText(text, TextChars, TextChars);
}

void NxdnContactEditor::leaveBox(Box box) {
    // The all call's 65535 lies above HighestId, 65519, so the limits must not be applied to it.
    if (box == Id && rows_[CallType] != 2)
        texts_[Id] = LeaveIdText(texts_[Id], LowestId, HighestId);
}

KeyDecision NxdnContactEditor::FilterKey(Box box, int code) {
    if (box == Id) return FilterIdKey(code);
    return {true, false};
}

// The received list compares the ID as text (over all 66,000 entries, once per save); the
// contact list compares numbers within the call type shown.
bool NxdnContactEditor::duplicate(const QString& idText) const {
    if (received_) {
        for (int i = 0; i < cp_.PrivateRxContacts.size(); ++i) {
            // The entry being edited is passed over; otherwise saving it again under its own ID
            // would be refused.
            if (i == index_) continue;
            const PrivateContacts& c = cp_.PrivateRxContacts[i];
            if (c.Valid == 1 && QString::number(c.Code) == idText) return true;
        }
        return false;
    }
    bool ok = false;
    const qlonglong value = idText.trimmed().toLongLong(&ok);
    // A text that is no number matches nothing, and save() then does not store the entry.
    if (!ok) return false;
    for (int i = 0; i < cp_.PrivateContacts.size(); ++i) {
        if (i == index_) continue;
        const PrivateContacts& c = cp_.PrivateContacts[i];
        // The same ID may stand once for each call type. As an all call takes 65535, a second all
        // call in use counts as a duplicate.
        if (c.Valid == 1 && c.Attr == rows_[CallType] && c.Code == value) return true;
    }
    return false;
}

SaveResult NxdnContactEditor::finishSave(SaveAction action) {
    const SaveResult result = frame_.finish(action);
    if (result == SaveResult::Moved) load();
    return result;
}

SaveResult NxdnContactEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action);
    QString idText = texts_[Id];
    // Trailing blanks would make the text comparison in the received list miss an equal ID.
    while (idText.endsWith(u' '))
        idText.chop(1);
    if (duplicate(idText)) {
        Report(QStringLiteral("Code is duplicate"));
        return SaveResult::Refused;
    }
    leaveBox(Id);
    bool ok = false;
    const qlonglong id = texts_[Id].toLongLong(&ok);
    // The upper bound is that of the 32-bit Code field, so the cast below cannot change the
    // number.
    if (ok && id > 0 && id <= std::numeric_limits<int32_t>::max()) {
        // c is the loaded copy, so record fields without a box go back unchanged.
        PrivateContacts& c = copy_;
        c.Code = int32_t(id);
        c.Valid = 1;
        SetNulText(c.name, CutNull(texts_[Name]));
        // The address is stored as the boxes stand: a private call loaded with a city keeps it,
        // while a contact the user has just switched to private stores empty fields.
        c.City.set(CutNull(texts_[City]));
        c.CallSign.set(CutNull(texts_[CallSign]));
        c.Prov.set(CutNull(texts_[Province]));
        c.Country.set(CutNull(texts_[Country]));
        c.Remarks.set(CutNull(texts_[Remarks]));
        c.TxForbid = uint8_t(rows_[TxForbid]);
        c.Attr = uint8_t(rows_[CallType]);
        c.Ring = uint8_t(rows_[Ring]);
        stored() = c;
    }
    return finishSave(action);
}

} // namespace hrx
