/*
 * Edits a scan list's name, member channels and settings in a copy of the record. load() fills the
 * member lists first and the settings form after them, because the form offers the members as
 * priority channels; adding or removing members therefore updates the form too. save() collects
 * name, settings and members into the copy, writes it back and then updates the references to scan
 * lists.
 */
#include "editors/channels/scanlisteditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/refrepair.h"
#include "shell/fillers.h"

#include <span>

namespace hrx {

ScanListEditor::ScanListEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(ScanListView, int(cp.ScanList.size()), context.row)), cp_(cp),
      copy_(cp.ScanList), members_(MemberRules{.limit = ScanMemberCount}) {}

void ScanListEditor::load() {
    copy_.load(frame_.index());
    const ScanList& list = copy_.record();
    if (list.Valid < 1) {
        members_.fill(ChannelItems(cp_), {});
        name_ = GetNewScanListName(cp_, frame_.index());
    } else {
        const MemberLists lists = ScanChannelLists(cp_, list);
        members_.fill(lists.available, lists.members);
        name_ = list.Name.text();
    }
    form_.load(cp_, list, members_.members().items());
    settingsEnabled_ = true;
    // Kept last, once the form has settled its rows, so corrections made while loading do not
    // count as edits.
    shown_.keep(shownValues());
}

ScanListEditor::Shown ScanListEditor::shownValues() const {
    std::array<int, ScanCombo::Count> rows{};
    for (int i = 0; i < ScanCombo::Count; ++i)
        rows[std::size_t(i)] = form_.combo(i).index;
    return {name_, members_.members().items(), rows};
}

void ScanListEditor::focusName() {
    if (CutNull(name_).isEmpty()) editName(GetNewScanListName(cp_, frame_.index()));
}

void ScanListEditor::editName(const QString& text) {
    name_ = LimitNameText(text);
    if (name_.trimmed().isEmpty()) {
        settingsEnabled_ = false;
    } else if (!settingsEnabled_) {
        // Back from empty: the settings show the copy again.
        settingsEnabled_ = true;
        form_.showSettings(cp_);
    }
}

void ScanListEditor::select(MemberEditor::Side side, const QList<int>& rows, int current) {
    members_.select(side, rows, current);
}

void ScanListEditor::in() {
    members_.in();
    // The priority channel lists are built from the members and must follow each change to them.
    form_.setMembers(members_.members().items());
}

void ScanListEditor::out() {
    if (members_.out()) form_.setMembers(members_.members().items());
}

void ScanListEditor::order(int button) {
    members_.order(button);
}

SaveResult ScanListEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    // A name that came from load() has not passed through editName(), so the byte limit is applied
    // here as well.
    const QString name = CutNull(LimitNameText(name_));
    ScanList& list = copy_.edit();
    if (name.isEmpty() || members_.members().size() == 0) {
        // Out of use; name, members and settings stay as they were.
        list.Valid = 0;
    } else {
        // Refused before the copy's fields change and before the write-back, so the codeplug keeps
        // the old list.
        if (RefuseTakenName(cp_, ScanListView, frame_.index(), name)) return SaveResult::Refused;
        list.Name.set(name + QChar(u'\0'));
        form_.store(list);
        list.CH_Count = int16_t(
            WriteMembers(members_.members(), std::span<int16_t>(list.CH_Index), int16_t(-1)));
        list.Valid = 1;
    }
    copy_.writeBack();
    // Must follow the write-back: it works on the codeplug, which has to hold the list's new state
    // by then.
    UpdateScanListRefs(cp_);

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
