/*
 * Edits one contact through a working copy: load() copies the stored entry into record_ and fills
 * the boxes from it, the input methods change the texts, the call type and the ring row, and
 * save() checks these, moves them into record_ and writes it back whole. chooseCallType() keeps
 * the ID box, the ring rows and the call type in step, so load() and leaveId() go through it too.
 * Until a save passes its checks record_ holds the loaded values, from which the ring row and the
 * reference repair are worked out. The constructor only picks the page and row; load() must
 * follow.
 */
#include "editors/lists/contacteditor.h"

#include "editors/lists/contactid.h"
#include "editors/lists/listeditorframe.h"

#include "core/lists/defaultnames.h"
#include "core/lists/fieldview.h"
#include "core/lists/gridheaders.h"
#include "core/lists/listedit.h"
#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"
#include "core/lists/views.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

// Rounds up so that a partly filled last page counts: 500,000 entries in pages of 20000 give
// (500000 + 19999) / 20000 = 25.
int RxPageCount() {
    return (RxContactCount + ListPageRows - 1) / ListPageRows;
}

// The rows of a page of the received-contact database.
int RxPageRows(int page) {
    return std::min(ListPageRows, RxContactCount - page * ListPageRows);
}

} // namespace

QList<RingChoice> RingChoicesFor(int callType, bool myFriend) {
    // A row's position is not its value: for a group call, value 2 sits in row 1. Value 1 is
    // offered to private calls alone.
    if (callType == 0) return {{0, 20553}, {1, 20554}, {2, myFriend ? 20558 : 20557}};
    return {{0, 20553}, {2, 20557}};
}

// The page is clamped twice because the base class, which needs the page's row count, is built
// before page_ exists.
ContactEditor::ContactEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(context.view,
                               context.view == RxContactView
                                   ? RxPageRows(std::clamp(context.page, 0, RxPageCount() - 1))
                                   : ContactCount,
                               context.row)),
      cp_(cp),
      page_(context.view == RxContactView ? std::clamp(context.page, 0, RxPageCount() - 1) : 0),
      sameNames_(context.sameNamesAllowed), flags_(context.extendedFlags) {}

// Row 5 of page 2 is entry 2 * 20000 + 5 = 40005; in the contact list page_ is 0, so the row is
// the index.
int ContactEditor::editIndex() const {
    return page_ * ListPageRows + frame_.index();
}

Contacts& ContactEditor::stored() {
    return view() == RxContactView ? cp_.RxContacts[editIndex()] : cp_.Contacts[editIndex()];
}
const Contacts& ContactEditor::stored() const {
    return view() == RxContactView ? cp_.RxContacts[editIndex()] : cp_.Contacts[editIndex()];
}

QString ContactEditor::title() const {
    const int key = view() == RxContactView ? 20599 : 20500;
    return OtherText(key) + QStringLiteral("---") + GetViewRowNoText(view(), row(), page_);
}

QString ContactEditor::boxCaption(int box) const {
    return OtherText(20510 + box);
}
QString ContactEditor::ringCaption() const {
    return OtherText(20520);
}
QString ContactEditor::callTypeCaption() const {
    return OtherText(20521);
}

bool ContactEditor::boxVisible(int box) const {
    if (box <= ContactBox::Name || view() == RxContactView) return true;
    // The switches start at City: flags_[0] is for City and flags_[4] for Remarks.
    return flags_[box - ContactBox::City] != 0;
}

QStringList ContactEditor::callTypeTexts() const {
    return {OtherText(20550), OtherText(20551), OtherText(20552)};
}

QStringList ContactEditor::ringTexts() const {
    QStringList texts;
    for (const RingChoice& r : rings_)
        texts << OtherText(r.textKey);
    return texts;
}

void ContactEditor::load() {
    record_ = stored();
    texts_.fill(QString());
    int type = view() == ContactView ? 1 : 0;
    if (record_.Valid > 0) {
        texts_[ContactBox::Id] = QString::number(record_.Code);
        texts_[ContactBox::Name] = record_.Name.text();
        texts_[ContactBox::City] = record_.City.text();
        texts_[ContactBox::CallSign] = record_.CallSign.text();
        texts_[ContactBox::Prov] = record_.Prov.text();
        texts_[ContactBox::Country] = record_.Country.text();
        texts_[ContactBox::Remarks] = record_.Remarks.text();
        type = record_.Call_Type >= 0 && record_.Call_Type <= 2 ? record_.Call_Type : 0;
    } else {
        // An unused entry gets a proposed name but no ID, so saving it without typing one leaves
        // it unused.
        texts_[ContactBox::Name] = GetNewContactName(cp_, editIndex(), view());
    }
    idEnabled_ = true;
    // Selecting the call type runs its handler, as the user's choice does.
    chooseCallType(type);
    if (IsAllCallIdText(texts_[ContactBox::Id])) idEnabled_ = false;
    // Also catches a stored all call that chooseCallType() has just turned into a group call
    // because another used entry holds the all-call ID.
    allCallIdHidden_ = record_.Valid > 0 && record_.Code == AllCallId && callType_ != 2 &&
                       texts_[ContactBox::Id].isEmpty();
    // Kept last, so that what load() itself changed does not count as the user's edit.
    shown_.keep(shownValues());
}

int ContactEditor::ringRowFor(int value) const {
    for (int i = 0; i < rings_.size(); ++i)
        if (rings_[i].value == value) return i;
    return 0;
}

void ContactEditor::editText(int box, const QString& text) {
    if (box < 0 || box >= ContactBox::Count) return;
    const int length = ContactBoxLength[box];
    texts_[box] = LimitBoxText(text, length, length);
    // Any typing lifts the hold, even if it leaves the box empty: the empty ID is then the user's
    // own choice.
    if (box == ContactBox::Id) allCallIdHidden_ = false;
}

bool ContactEditor::isAllCallIdFree() const {
    const auto freeIn = [this](const auto& list) {
        // Valid has to be tested as well as Code, because a freed entry keeps its old ID.
        for (int i = 0; i < list.size(); ++i)
            if (i != editIndex() && list[i].Valid > 0 && list[i].Code == AllCallId) return false;
        return true;
    };
    return view() == RxContactView ? freeIn(cp_.RxContacts) : freeIn(cp_.Contacts);
}

void ContactEditor::chooseCallType(int row) {
    if (row < 0 || row > 2) return;
    callType_ = row;
    // The ring row follows the value the entry had when it was shown.
    rings_ = RingChoicesFor(row, record_.MyFriend != 0);
    // An unsaved ring choice is lost here. A stored value of 2 selects row 2 for a private call
    // and row 1 for a group call.
    ring_ = ringRowFor(record_.Ring);
    QString& id = texts_[ContactBox::Id];
    if (row == 2) {
        if (!isAllCallIdFree()) {
            // Falls back to a group call when another entry has the all-call ID; the nested call
            // gets row 1, so it cannot recurse again.
            chooseCallType(1);
            return;
        }
        id = QString::number(AllCallId);
        idEnabled_ = false;
        return;
    }
    // The all-call ID must not stay under another call type, or leaveId() would switch the entry
    // back to an all call.
    if (IsAllCallIdText(id)) id.clear();
    idEnabled_ = true;
}

void ContactEditor::chooseRing(int row) {
    if (row >= 0 && row < rings_.size()) ring_ = row;
}

void ContactEditor::leaveId() {
    QString& id = texts_[ContactBox::Id];
    id = NormalisedIdText(id);
    if (!IsAllCallIdText(id)) return; // an ID above it stays as typed: the save refuses it
    if (isAllCallIdFree()) {
        chooseCallType(2);
    } else {
        // A second all call is not made: the entry becomes a group call without an ID.
        chooseCallType(1);
        id.clear();
    }
}

SaveResult ContactEditor::save(SaveAction action) {
    repaired_ = {};
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    // The ID box may not have been left yet. This can change both the ID and the call type, so it
    // has to come before either is read below.
    leaveId();
    const QString id = texts_[ContactBox::Id];
    const QString name = CutNull(texts_[ContactBox::Name]);
    const int index = editIndex();
    if (IsIdAboveAllCall(id)) return RefuseSave(IdTooLargeKey);
    // Saved as shown, such an entry would be freed; paging past it saves nothing.
    if (allCallIdHidden_ && id.isEmpty()) return RefuseSave(HiddenAllCallIdKey);
    // The digital contact list keeps one group call, whichever way the save would free it.
    if (view() == ContactView && IsLastGroupCallContact(cp_, index) &&
        (callType_ != 1 || id.isEmpty() || name.isEmpty()))
        return RefuseSave(99006);

    // Taken before record_ is overwritten, since the reference repair compares the entry with its
    // former state.
    const int oldValid = record_.Valid;
    const int oldType = record_.Call_Type;
    if (!name.isEmpty() && !id.isEmpty()) {
        if (RefuseTakenId(cp_, view(), index, id, callType_, 99001)) return SaveResult::Refused;
        if (!sameNames_ && RefuseTakenName(cp_, view(), index, name)) return SaveResult::Refused;
        record_.Code = id.toInt();
        SetNulText(record_.Name, name);
        SetNulText(record_.City, CutNull(texts_[ContactBox::City]));
        SetNulText(record_.CallSign, CutNull(texts_[ContactBox::CallSign]));
        SetNulText(record_.Prov, CutNull(texts_[ContactBox::Prov]));
        SetNulText(record_.Country, CutNull(texts_[ContactBox::Country]));
        SetNulText(record_.Remarks, CutNull(texts_[ContactBox::Remarks]));
        // Stores the value behind the chosen row, not the row number.
        record_.Ring = int16_t(rings_.value(ring_).value);
        record_.Call_Type = int16_t(callType_);
        if (callType_ > 0) record_.MyFriend = 0;
        record_.Valid = 1;
    } else {
        // The typed texts are not copied in this case: the freed entry keeps the fields it was
        // loaded with.
        record_.Valid = 0;
    }
    stored() = record_;
    // Runs after the write, and for the digital contact list alone; the repair is given the
    // entry's number counted from 1.
    if (view() == ContactView) repaired_ = UpdateContactListRefs(cp_, index + 1, oldValid, oldType);

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
