/*
 * Edits a roaming zone's name and member channels directly against the zone list, without a record
 * copy. load() fills the name and the member lists, then keeps a snapshot of both, which save()
 * uses to tell whether anything was edited. The input methods change only the editor's own state;
 * apart from the duplicate removal in load(), the zone is written in save().
 */
#include "editors/channels/roamzoneeditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/memberclean.h"
#include "shell/fillers.h"

#include <span>

namespace hrx {

RoamZoneEditor::RoamZoneEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(RoamZoneView, int(cp.RomaZoneList.size()), context.row)), cp_(cp),
      members_(MemberRules{.limit = RoamZoneMemberCount}) {}

void RoamZoneEditor::load() {
    Cur_RomaZones& zone = cp_.RomaZoneList[frame_.index()];
    if (zone.Valid < 1) {
        name_ = GetNewRoamZoneName(cp_, frame_.index());
        members_.fill(RoamChannelItems(cp_), {});
        // The proposed name is part of the snapshot, so leaving an unused zone untouched does not
        // count as an edit.
        shown_.keep(shownValues());
        return;
    }
    // Also brings a count from a file back within the 64 entries.
    RemoveDuplicateMembers(std::span<int16_t>(zone.RomaCH_Index), zone.RomaCH_Count);
    name_ = zone.Name.text();
    const MemberLists lists = RoamZoneChannelLists(cp_, zone.RomaCH_Index, zone.RomaCH_Count);
    members_.fill(lists.available, lists.members);
    shown_.keep(shownValues());
}

void RoamZoneEditor::focusName() {
    if (CutNull(name_).isEmpty()) editName(GetNewRoamZoneName(cp_, frame_.index()));
}

void RoamZoneEditor::editName(const QString& text) {
    name_ = LimitNameText(text);
}

void RoamZoneEditor::select(MemberEditor::Side side, const QList<int>& rows, int current) {
    members_.select(side, rows, current);
}

SaveResult RoamZoneEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    Cur_RomaZones& zone = cp_.RomaZoneList[frame_.index()];
    // A name of blanks is no name.
    if (IsBlankName(name_) || members_.members().size() == 0) {
        zone.Valid = 0;
    } else {
        const QString name = CutNull(name_);
        // Checked before the first write, so a refused save leaves the zone's name, members and
        // flag as they were.
        if (RefuseTakenName(cp_, RoamZoneView, frame_.index(), name)) return SaveResult::Refused;
        zone.Name.set(name + QChar(u'\0'));
        zone.RomaCH_Count = int16_t(
            WriteMembers(members_.members(), std::span<int16_t>(zone.RomaCH_Index), int16_t(-1)));
        zone.Valid = 1;
    }

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
