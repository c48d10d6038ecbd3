#include "editors/channels/amzoneeditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/memberclean.h"
#include "core/lists/refrepair.h"

#include <span>

namespace hrx {

namespace {

constexpr MemberRules MemberPairRules{.limit = AmZoneMemberCount};
// A zone has at most 32 members, so the scan pair's own bound of 250 never binds.
constexpr MemberRules ScanPairRules{.limit = 250};

// The row with that value; row 0 when none has it; -1 without rows.
int RowOfValue(const QList<ComboItem>& items, int value) {
    if (items.isEmpty()) return -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].value == value) return i;
    return 0;
}

} // namespace

AMZoneEditor::AMZoneEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(AMZoneView, cp.AMZoneDatas.size(), context.row)), cp_(cp),
      members_(MemberPairRules), scan_(ScanPairRules) {}

const MemberList& AMZoneEditor::list(ListId id) const {
    return ListOfPairs(members_, scan_, id);
}

void AMZoneEditor::load() {
    const int n = frame_.index();
    AMZoneDatas& zone = cp_.AMZoneDatas[n];
    // Showing a zone in use cleans its members in the working list itself, so the repeats
    // are gone even when the dialog is cancelled (as for the roaming zones). A count from a
    // file may claim more than the 32 slots; the clean-up looks at the slots.
    if (zone.Valid >= 1) RemoveDuplicateMembers(std::span<int16_t>(zone.CH_Index), zone.count);
    // Otherwise a copy: the working zone is written by the save alone.
    stored_ = zone;
    if (stored_.Valid < 1) {
        name_ = GetNewAMZoneName(cp_, n);
        members_.fill(AMChannelItems(cp_), {});
        choices_.clear();
        chosen_ = -1;
        rebuildScanLists();
        shown_.keep(shownValues());
        return;
    }
    name_ = stored_.ZoneName.text();
    const MemberLists lists = AMZoneChannelLists(cp_, stored_.CH_Index, stored_.count);
    members_.fill(lists.available, lists.members);
    rebuildScanLists();
    choices_ = MemberChoices(members_.members());
    chosen_ = RowOfValue(choices_, stored_.CurWorkCH + 1);
    shown_.keep(shownValues());
}

void AMZoneEditor::rebuildScanLists() {
    AMZoneDatas zone = stored_;
    const MemberLists scan = AMZoneScanLists(cp_, members_.members().items(), zone);
    scan_.fill(scan.available, scan.members);
}

void AMZoneEditor::refillChoices() {
    const int previous = chosen_ >= 0 ? choices_[chosen_].value : -1;
    choices_ = MemberChoices(members_.members());
    chosen_ = RowOfValue(choices_, previous);
}

void AMZoneEditor::focusName() {
    if (CutNull(name_).isEmpty()) name_ = GetNewAMZoneName(cp_, frame_.index());
}

void AMZoneEditor::editName(const QString& text) {
    name_ = LimitNameText(text);
}

void AMZoneEditor::select(ListId id, const QList<int>& rows, int current) {
    SelectInPairs(members_, scan_, id, rows, current);
}

void AMZoneEditor::choose(int row) {
    if (row >= -1 && row < choices_.size()) chosen_ = row;
}

void AMZoneEditor::moveIn() {
    const bool chosen = members_.available().hasSelection();
    members_.in();
    if (!chosen) return;
    refillChoices();
    rebuildScanLists();
}

void AMZoneEditor::moveOut() {
    if (!members_.out()) return;
    refillChoices();
    rebuildScanLists();
}

void AMZoneEditor::scanIn() {
    scan_.in();
}

void AMZoneEditor::scanOut() {
    scan_.out();
}

void AMZoneEditor::order(int index) {
    members_.order(index);
}

SaveResult AMZoneEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    const int n = frame_.index();
    AMZoneDatas& zone = cp_.AMZoneDatas[n];
    // A name of blanks only is no name, as for the other member editors.
    if (IsBlankName(name_) || members_.members().size() == 0) {
        zone.Valid = 0;
    } else {
        const QString name = CutNull(name_);
        if (RefuseTakenName(cp_, AMZoneView, n, name)) return SaveResult::Refused;
        zone.ZoneName.set(name + QChar(u'\0'));
        zone.count = int16_t(
            WriteMembers(members_.members(), std::span<int16_t>(zone.CH_Index), int16_t(-1)));
        zone.CurWorkCH = int16_t(chosen_ < 0 ? 0 : choices_[chosen_].value - 1);
        zone.count1 =
            int16_t(WriteMembers(scan_.members(), std::span<int16_t>(zone.CH_Scan), int16_t(-1)));
        zone.Valid = 1;
    }
    // The settings' AM work zone must name a zone in use.
    UpdateAMWorkZoneRef(cp_);
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
