/*
 * Runs the two lists of a member editor, leaving selection, current item and order to MemberList
 * and adding the bound and the user messages from rules_. fill() loads both lists, select()
 * records the user's choice, and in(), out() and order() act on that choice, so it has to be set
 * before them. positions() then turns the members into the 0-based form of a record.
 */
#include "editors/frame/membereditor.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

namespace hrx {

namespace {

void Tell(int key) {
    Report(GetLanguageText("OTHER", key));
}

} // namespace

void MemberEditor::fill(QList<MemberItem> available, QList<MemberItem> members) {
    // The cut keeps the front of the list: with a limit of 50 and 52 members, the last two are
    // dropped.
    if (members.size() > rules_.limit) members.resize(rules_.limit);
    lists_[Available].setItems(std::move(available));
    lists_[Members].setItems(std::move(members));
}

void MemberEditor::select(Side side, const QList<int>& rows, int current) {
    lists_[side].select(rows, current);
}

QList<MemberItem> MemberEditor::in() {
    MemberList& from = lists_[Available];
    MemberList& to = lists_[Members];
    // In this mode the selection is ignored and only the current item counts.
    if (rules_.inMovesCurrentOnly) {
        if (from.current() < 0) {
            Tell(rules_.noAvailableKey);
            return {};
        }
        if (to.size() >= rules_.limit) return {};
        const std::optional<MemberItem> moved = from.moveCurrentTo(to);
        return moved ? QList<MemberItem>{*moved} : QList<MemberItem>{};
    }
    // The choice is tested before the room, so a full member list with nothing chosen still shows
    // the message; with something chosen it returns empty without one.
    if (!from.hasSelection()) {
        Tell(rules_.noAvailableKey);
        return {};
    }
    if (to.size() >= rules_.limit) return {};
    return from.moveSelectedTo(to, rules_.limit);
}

std::optional<MemberItem> MemberEditor::out() {
    const std::optional<MemberItem> moved = lists_[Members].moveCurrentTo(lists_[Available]);
    // moveCurrentTo returns nothing only when there is no current member, so this is the one case
    // that needs the message.
    if (!moved) Tell(rules_.noMemberKey);
    return moved;
}

void MemberEditor::order(int button) {
    MemberList& members = lists_[Members];
    switch (button) {
    case MembersByNumber:
        members.sortByNumber();
        break;
    case MembersByName:
        members.sortByName();
        break;
    case MemberUp:
    case MemberDown:
        // Checked here because moveCurrentUp and moveCurrentDown return false both at the end of
        // the list and without a current item, and only the latter gets a message.
        if (members.current() < 0) {
            Tell(rules_.noOrderKey);
            return;
        }
        if (button == MemberUp)
            members.moveCurrentUp();
        else
            members.moveCurrentDown();
        break;
    case AvailableByNumber:
        lists_[Available].sortByNumber();
        break;
    case AvailableByName:
        lists_[Available].sortByName();
        break;
    default:
        break;
    }
}

void MemberEditor::remove(Side side, int number) {
    lists_[side].remove(number);
}

QList<int> MemberEditor::positions() const {
    QList<int> p;
    // Item numbers are 1-based: number 5 gives position 4.
    for (const MemberItem& m : members().items())
        p << m.number - 1;
    return p;
}

const MemberList& ListOfPairs(const MemberEditor& members, const MemberEditor& second, int id) {
    // The half of the id picks the pair and its parity the side: id 3 is the second pair's member
    // list.
    const MemberEditor& pair = id < 2 ? members : second;
    return pair.list(id % 2 == 0 ? MemberEditor::Available : MemberEditor::Members);
}

void SelectInPairs(MemberEditor& members, MemberEditor& second, int id, const QList<int>& rows,
                   int current) {
    MemberEditor& pair = id < 2 ? members : second;
    pair.select(id % 2 == 0 ? MemberEditor::Available : MemberEditor::Members, rows, current);
}

QList<ComboItem> MemberChoices(const MemberList& members) {
    QList<ComboItem> items;
    for (const MemberItem& m : members.items())
        items.push_back({m.name, m.number});
    return items;
}

} // namespace hrx
