#include "zoneeditor.h"

#include "shell/viewstate.h"
#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/lists/lookups.h"
#include "core/lists/memberclean.h"
#include "core/lists/refrepair.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>
#include <optional>
#include <span>

namespace hrx {

namespace {

constexpr int MemberLimit = ZoneMemberCount;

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

QList<ComboItem> ChoicesOf(const MemberList& members) {
    QList<ComboItem> items;
    for (const MemberItem& m : members.items())
        items.push_back({m.name, m.number});
    return items;
}

bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (c != u' ') return false;
    return true;
}

// Member numbers as 0-based channel positions, -1 after the last.
void WritePositions(const MemberList& list, std::array<int16_t, ZoneMemberCount>& entries,
                    int16_t& count) {
    count = int16_t(list.size());
    entries.fill(-1);
    for (int k = 0; k < list.size(); ++k)
        entries[k] = int16_t(list.items()[k].number - 1);
}

} // namespace

ZoneEditor::ZoneEditor(Codeplug& cp) : cp_(cp) {}

void ZoneEditor::load() {
    row_ = std::clamp(Views().CurrentViewRow[ZoneView], 1, int(cp_.zones.size()));
    const int n = row_ - 1;
    // A copy: the working zone is written by the save alone.
    zones zone = cp_.zones[n];
    for (MemberList& l : lists_)
        l.setItems({});

    if (zone.Valid < 1) {
        name_ = GetNewZoneName(cp_, n);
        // A zone not in use shows the default flag, not the one of the zone shown before.
        hide_ = false;
        lists_[Available].setItems(ChannelItems(cp_));
        const MemberLists roam = ZoneRoamChannelLists(cp_, {}, zone);
        lists_[RoamCandidates].setItems(roam.available);
        lists_[RoamMembers].setItems(roam.members);
        choices_.clear();
        chosen_ = {-1, -1};
        return;
    }

    RemoveDuplicateMembers(std::span<int16_t>(zone.CH_Index), zone.CH_Count);
    name_ = zone.ZoneName.text();
    hide_ = zone.hide != 0;
    const MemberLists members = ZoneChannelLists(cp_, zone);
    lists_[Available].setItems(members.available);
    lists_[Members].setItems(members.members);
    const MemberLists roam = ZoneRoamChannelLists(cp_, members.members, zone);
    lists_[RoamCandidates].setItems(roam.available);
    lists_[RoamMembers].setItems(roam.members);

    choices_ = ChoicesOf(lists_[Members]);
    const auto stored = [&](int16_t position) {
        return ComboItem{GetChannelName(cp_, position), position + 1};
    };
    chosen_[SideA] = RowOfChoice(choices_, stored(zone.CurWorkCH));
    chosen_[SideB] = RowOfChoice(choices_, stored(zone.CurWorkCH_Sub));
}

QString ZoneEditor::title() const {
    return GetLanguageText("OTHER", 20200) + QStringLiteral("---") +
           GetViewRowNoText(ZoneView, row_, 0);
}

bool ZoneEditor::roamingVisible() const {
    return Program().NxdnEnabled;
}

void ZoneEditor::focusName() {
    if (CutNull(name_).isEmpty()) name_ = GetNewZoneName(cp_, row_ - 1);
}

void ZoneEditor::editName(const QString& text) {
    name_ = LimitNameText(text);
}

void ZoneEditor::select(ListId id, const QList<int>& rows, int current) {
    lists_[id].select(rows, current);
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
    choices_ = ChoicesOf(lists_[Members]);
    chosen_[SideA] = RowOfChoice(choices_, previous[SideA]);
    chosen_[SideB] = RowOfChoice(choices_, previous[SideB]);
}

void ZoneEditor::moveIn() {
    MemberList& available = lists_[Available];
    if (!available.hasSelection()) {
        Report(GetLanguageText("OTHER", 99002));
        return;
    }
    if (lists_[Members].size() < MemberLimit) {
        const QList<MemberItem> moved = available.moveSelectedTo(lists_[Members], MemberLimit);
        for (const MemberItem& m : moved) {
            // A channel already kept as a roaming channel must not be offered a second time.
            if (eligibleForRoaming(m.number) && !lists_[RoamMembers].contains(m.number) &&
                !lists_[RoamCandidates].contains(m.number))
                lists_[RoamCandidates].append(m);
        }
    }
    refillChoices();
}

void ZoneEditor::moveOut() {
    const std::optional<MemberItem> moved = lists_[Members].moveCurrentTo(lists_[Available]);
    if (!moved) {
        Report(GetLanguageText("OTHER", 99003));
        return;
    }
    lists_[RoamCandidates].remove(moved->number);
    lists_[RoamMembers].remove(moved->number);
    refillChoices();
}

void ZoneEditor::roamIn() {
    MemberList& candidates = lists_[RoamCandidates];
    if (!candidates.hasSelection()) {
        Report(GetLanguageText("OTHER", 99002));
        return;
    }
    if (lists_[RoamMembers].size() < MemberLimit)
        candidates.moveSelectedTo(lists_[RoamMembers], MemberLimit);
}

void ZoneEditor::roamOut() {
    if (!lists_[RoamMembers].moveCurrentTo(lists_[RoamCandidates]))
        Report(GetLanguageText("OTHER", 99003));
}

void ZoneEditor::order(int index) {
    MemberList& members = lists_[Members];
    switch (index) {
    case 0:
        members.sortByNumber();
        break;
    case 1:
        members.sortByName();
        break;
    case 2:
    case 3:
        if (members.current() < 0) {
            Report(GetLanguageText("OTHER", 99002));
            return;
        }
        if (index == 2)
            members.moveCurrentUp();
        else
            members.moveCurrentDown();
        break;
    case 4:
        lists_[Available].sortByNumber();
        break;
    case 5:
        lists_[Available].sortByName();
        break;
    default:
        break;
    }
}

ZoneEditor::SaveResult ZoneEditor::save(SaveAction action) {
    const int n = row_ - 1;
    zones& zone = cp_.zones[n];
    // A name of blanks only is no name: the zone goes out of use as for an empty one.
    if (IsBlank(name_) || lists_[Members].size() == 0) {
        zone.Valid = 0;
    } else {
        const QString name = CutNull(name_);
        if (!IsNameUnique(cp_, n, ZoneView, name)) {
            Report(GetLanguageText("OTHER", 99000));
            return SaveResult::Refused;
        }
        zone.hide = hide_ ? 1 : 0;
        zone.ZoneName.set(name + QChar(u'\0'));
        WritePositions(lists_[Members], zone.CH_Index, zone.CH_Count);
        const auto chosenPosition = [&](Side side) {
            return int16_t(chosen_[side] < 0 ? 0 : choices_[chosen_[side]].value - 1);
        };
        zone.CurWorkCH = chosenPosition(SideA);
        zone.CurWorkCH_Sub = chosenPosition(SideB);
        WritePositions(lists_[RoamMembers], zone.roam_ch, zone.count);
        zone.Valid = 1;
    }
    UpdateZoneRefs(cp_);

    if (action == SaveAction::Close) return SaveResult::Closed;
    Views().CurrentViewRow[ZoneView] = RowAfterSave(row_, action);
    load();
    return SaveResult::Moved;
}

} // namespace hrx
