#include "zoneeditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/lists/lookups.h"
#include "core/lists/memberclean.h"
#include "core/lists/refrepair.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>
#include <optional>
#include <span>

namespace hrx {

namespace {

// Members and roaming channels alike: up to the zone's 250 slots.
constexpr MemberRules ZoneRules{.limit = ZoneMemberCount};

// The row of `previous` (text and value) among the items: the same text and value, else the
// first row with that value, else row 0; -1 when there are no items.
int RowOfChoice(const QList<ComboItem>& items, const ComboItem& previous) {
    if (items.isEmpty()) return -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i] == previous) return i;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].value == previous.value) return i;
    return 0;
}

// Member numbers as 0-based channel positions, -1 after the last.
void WritePositions(const MemberList& list, std::array<int16_t, ZoneMemberCount>& entries,
                    int16_t& count) {
    count = int16_t(WriteMembers(list, std::span<int16_t>(entries), int16_t(-1)));
}

} // namespace

ZoneEditor::ZoneEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(ZoneView, int(cp.zones.size()), context.row)), cp_(cp),
      context_(context), members_(ZoneRules), roam_(ZoneRules) {}

const MemberList& ZoneEditor::list(ListId id) const {
    return ListOfPairs(members_, roam_, id);
}

void ZoneEditor::load() {
    const int n = frame_.index();
    // A copy: the working zone is written by the save alone.
    zones zone = cp_.zones[n];

    if (zone.Valid < 1) {
        name_ = GetNewZoneName(cp_, n);
        // A zone not in use shows the default flag, not the one of the zone shown before.
        hide_ = false;
        members_.fill(ChannelItems(cp_), {});
        const MemberLists roam = ZoneRoamChannelLists(cp_, {}, zone);
        roam_.fill(roam.available, roam.members);
        choices_.clear();
        chosen_ = {-1, -1};
        shown_.keep(shownValues());
        return;
    }

    RemoveDuplicateMembers(std::span<int16_t>(zone.CH_Index), zone.CH_Count);
    name_ = zone.ZoneName.text();
    hide_ = zone.hide != 0;
    const MemberLists members = ZoneChannelLists(cp_, zone);
    members_.fill(members.available, members.members);
    const MemberLists roam = ZoneRoamChannelLists(cp_, members.members, zone);
    roam_.fill(roam.available, roam.members);

    choices_ = MemberChoices(members_.members());
    const auto stored = [&](int16_t position) {
        return ComboItem{GetChannelName(cp_, position), position + 1};
    };
    chosen_[SideA] = RowOfChoice(choices_, stored(zone.CurWorkCH));
    chosen_[SideB] = RowOfChoice(choices_, stored(zone.CurWorkCH_Sub));
    shown_.keep(shownValues());
}

QString ZoneEditor::title() const {
    return frame_.title(20200);
}

bool ZoneEditor::roamingVisible() const {
    return context_.nxdn;
}

void ZoneEditor::focusName() {
    if (CutNull(name_).isEmpty()) name_ = GetNewZoneName(cp_, frame_.index());
}

void ZoneEditor::editName(const QString& text) {
    name_ = LimitNameText(text);
}

void ZoneEditor::select(ListId id, const QList<int>& rows, int current) {
    SelectInPairs(members_, roam_, id, rows, current);
}

void ZoneEditor::choose(Side side, int row) {
    if (row >= -1 && row < choices_.size()) chosen_[side] = row;
}

bool ZoneEditor::eligibleForRoaming(int number) const {
    const int p = number - 1;
    if (p < 0 || p >= ChannelCount) return false;
    const ChannelData& ch = cp_.ChannelData[p];
    return ch.Valid > 0 && ch.Type == 1 && ch.Dup != 0;
}

void ZoneEditor::refillChoices() {
    const std::array<ComboItem, 2> previous{
        chosen_[SideA] >= 0 ? choices_[chosen_[SideA]] : ComboItem{QString(), -1},
        chosen_[SideB] >= 0 ? choices_[chosen_[SideB]] : ComboItem{QString(), -1}};
    choices_ = MemberChoices(members_.members());
    chosen_[SideA] = RowOfChoice(choices_, previous[SideA]);
    chosen_[SideB] = RowOfChoice(choices_, previous[SideB]);
}

void ZoneEditor::moveIn() {
    const QList<MemberItem> moved = members_.in();
    for (const MemberItem& m : moved) {
        // A channel already kept as a roaming channel must not be offered a second time.
        if (eligibleForRoaming(m.number) && !roam_.members().contains(m.number) &&
            !roam_.available().contains(m.number))
            roam_.append(MemberEditor::Available, m);
    }
    refillChoices();
}

void ZoneEditor::moveOut() {
    const std::optional<MemberItem> moved = members_.out();
    if (!moved) return;
    roam_.remove(MemberEditor::Available, moved->number);
    roam_.remove(MemberEditor::Members, moved->number);
    refillChoices();
}

void ZoneEditor::roamIn() {
    roam_.in();
}

void ZoneEditor::roamOut() {
    roam_.out();
}

void ZoneEditor::order(int index) {
    members_.order(index);
}

ZoneEditor::SaveResult ZoneEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    const int n = frame_.index();
    zones& zone = cp_.zones[n];
    // A name of blanks only is no name: the zone goes out of use as for an empty one.
    if (IsBlankName(name_) || members_.members().size() == 0) {
        zone.Valid = 0;
    } else {
        const QString name = CutNull(name_);
        if (RefuseTakenName(cp_, ZoneView, n, name)) return SaveResult::Refused;
        zone.hide = hide_ ? 1 : 0;
        zone.ZoneName.set(name + QChar(u'\0'));
        WritePositions(members_.members(), zone.CH_Index, zone.CH_Count);
        const auto chosenPosition = [&](Side side) {
            return int16_t(chosen_[side] < 0 ? 0 : choices_[chosen_[side]].value - 1);
        };
        zone.CurWorkCH = chosenPosition(SideA);
        zone.CurWorkCH_Sub = chosenPosition(SideB);
        WritePositions(roam_.members(), zone.roam_ch, zone.count);
        zone.Valid = 1;
    }
    UpdateZoneRefs(cp_);

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
