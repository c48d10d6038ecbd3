#pragma once
// The member editing of the list editors (scan lists, roaming zones, AM zones, a channel's
// scan lists): an available list of everything that could be added and is no member yet,
// and the member list in its stored order. In moves available items to the end of the
// members up to the editor's bound, Out moves the current member back to the end of the
// available list, and six order buttons sort either list or move a member up or down.
// Nothing is stored while the user works; the editor's save writes members() back in the
// order shown (WriteMembers).

#include "editors/frame/memberlist.h"

#include <QList>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace hrx {

// How one editor's member editing differs from the others.
struct MemberRules {
    int limit = 50;             // the most members a record holds
    int noAvailableKey = 99002; // In without a chosen available item
    int noMemberKey = 99003;    // Out without a current member
    int noOrderKey = 99002;     // Up and Down without a current member
    // In moves the current available item alone (a channel's scan lists), not every
    // selected one.
    bool inMovesCurrentOnly = false;
};

class MemberEditor {
public:
    enum Side { Available = 0, Members = 1 };
    // The order buttons, in their order under the two lists.
    enum Order {
        MembersByNumber = 0,
        MembersByName = 1,
        MemberUp = 2,
        MemberDown = 3,
        AvailableByNumber = 4,
        AvailableByName = 5,
    };

    explicit MemberEditor(MemberRules rules = {}) : rules_(rules) {}

    const MemberRules& rules() const { return rules_; }
    // Both lists anew, nothing chosen. Members beyond the bound are not taken (a record from
    // a file may claim more).
    void fill(QList<MemberItem> available, QList<MemberItem> members);
    const MemberList& list(Side side) const { return lists_[side]; }
    const MemberList& available() const { return lists_[Available]; }
    const MemberList& members() const { return lists_[Members]; }
    // The user's selection and current item in one list; positions outside it are ignored.
    void select(Side side, const QList<int>& rows, int current);

    // ">>": the chosen available items (top to bottom, as many as there is room for) go to
    // the end of the members. Without a chosen item the editor's message is shown. Returns
    // the items moved; none when the member list is full.
    QList<MemberItem> in();
    // "<<": the current member alone goes to the end of the available list. Without one the
    // editor's message is shown and nothing is returned.
    std::optional<MemberItem> out();
    // One order button (the Order values); Up and Down without a current member show the
    // editor's message. Up on the first member and Down on the last do nothing.
    void order(int button);

    // An editor keeping a second pair in step with its members adds an item to the end of
    // either list, or takes the item with that number out.
    void append(Side side, const MemberItem& item) { lists_[side].append(item); }
    void remove(Side side, int number);

    // The members as 0-based positions (number - 1), in the order shown.
    QList<int> positions() const;

private:
    MemberRules rules_;
    std::array<MemberList, 2> lists_;
};

// An editor keeping a second pair in step with its members (a zone's roaming channels, an AM
// zone's scan channels) numbers its four list views: 0 and 1 the members' available and member
// lists, 2 and 3 the second pair's.
const MemberList& ListOfPairs(const MemberEditor& members, const MemberEditor& second, int id);
// The user's selection in list view `id` of the two pairs, numbered as for ListOfPairs.
void SelectInPairs(MemberEditor& members, MemberEditor& second, int id, const QList<int>& rows,
                   int current);

// The members as the items of a current-channel list: each member's name, valued by its number.
QList<ComboItem> MemberChoices(const MemberList& members);

// Writes the members' positions (number - 1) into `entries` in the order shown and `empty` into
// every slot after them; returns the count written (never more than the entries).
template <class Slot>
int WriteMembers(const MemberList& members, std::span<Slot> entries, Slot empty) {
    const int count = std::min<int>(members.size(), int(entries.size()));
    std::fill(entries.begin(), entries.end(), empty);
    for (int k = 0; k < count; ++k)
        entries[k] = Slot(members.items()[k].number - 1);
    return count;
}

} // namespace hrx
