#include "editors/lists/grouplisteditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QHash>

#include <algorithm>

namespace hrx {

namespace {

constexpr int GroupCallType = 1;

// Rows keep their key, texts and sub-item when they move; not their marks.
ListItem Moved(const ListItem& item) {
    ListItem m = item;
    m.selected = false;
    m.in = false;
    return m;
}

} // namespace

const GroupListKind DmrGroupListKind{
    .view = GroupListView,
    .lists = &Codeplug::GCall_List,
    .newName = GetNewGroupListName,
    .contactCount = [](const Codeplug& cp) { return int(cp.Contacts.size()); },
    .isGroupCall =
        [](const Codeplug& cp, int i) {
            const Contacts& c = cp.Contacts[i];
            return c.Valid >= 1 && c.Call_Type == GroupCallType;
        },
    .contactLabel = GetContactName,
    .contactId = GetContactId,
    .findGroupCall = FindGroupContactById,
    .idBeforeKeyMark = true,
    .selectsNextRow = true,
    .uniqueNames = true,
    .duplicateTitle = nullptr,
};

GroupListEditor::GroupListEditor(Codeplug& cp, const EditorContext& context,
                                 const GroupListKind& kind)
    : FramedEditor(RecordFrame(kind.view, int((cp.*kind.lists).size()), context.row)), kind_(kind),
      cp_(cp), copy_(cp.*kind.lists) {}

ListItem GroupListEditor::contactRow(int32_t id, const QString& label) const {
    const QString code = QString::number(id);
    ListItem item;
    item.key = kind_.idBeforeKeyMark ? code + u'M' : u'M' + code;
    item.text = label;
    item.subItems = {{kind_.idBeforeKeyMark ? code + u'C' : u'C' + code, code}};
    return item;
}

void GroupListEditor::load() {
    copy_.load(frame_.index());
    duplicates_.clear();
    showMembers();
    showGroupCalls();
    const GCall_List& g = copy_.record();
    name_ = g.Valid < 1 ? kind_.newName(cp_, frame_.index()) : g.G_Name.text();
    shown_.keep(shownValues());
}

GroupListEditor::Shown GroupListEditor::shownValues() const {
    QStringList keys;
    for (const ListItem& m : members_.items)
        keys << m.key;
    return {name_, keys};
}

void GroupListEditor::showMembers() {
    members_ = {};
    const GCall_List& g = copy_.record();
    // A count beyond the slots (from elsewhere) reads no slot past the last.
    const int count = std::clamp<int>(g.G_Count, 0, GroupMemberCount);
    QHash<int32_t, int> shown; // ID -> contact position
    for (int i = 0; i < count; ++i) {
        const int contact = g.G_Call[i];
        const QString label = kind_.contactLabel(cp_, contact);
        if (label.isEmpty()) continue; // a contact no longer in use: the next save drops it
        const int32_t id = kind_.contactId(cp_, contact);
        if (const auto it = shown.constFind(id); it != shown.cend()) {
            duplicates_ << Duplicate{id, *it, contact, true};
            continue;
        }
        shown.insert(id, contact);
        members_.items << contactRow(id, label);
    }
}

void GroupListEditor::showGroupCalls() {
    available_ = {};
    QHash<QString, bool> memberKeys;
    for (const ListItem& m : members_.items)
        memberKeys.insert(m.key, true);
    QHash<int32_t, int> seen; // ID -> first group call's position
    const int contacts = kind_.contactCount(cp_);
    for (int i = 0; i < contacts; ++i) {
        if (!kind_.isGroupCall(cp_, i)) continue;
        const int32_t id = kind_.contactId(cp_, i);
        if (const auto it = seen.constFind(id); it != seen.cend()) {
            duplicates_ << Duplicate{id, *it, i, false};
            continue;
        }
        seen.insert(id, i);
        ListItem item = contactRow(id, kind_.contactLabel(cp_, i));
        if (!memberKeys.contains(item.key)) available_.items << item;
    }
}

QString GroupListEditor::duplicateMessage() const {
    if (duplicates_.isEmpty()) return {};
    const QString list = GetLanguageText("OTHER", 12005);
    const QString no = GetLanguageText("OTHER", 10500);
    QStringList lines;
    if (kind_.duplicateTitle) {
        // The fixed form, one per repeated ID: the title, ":" and the ID; then the two
        // contact numbers, run together for two members and set apart by "--" and two
        // blanks for two group calls.
        const QString title = QString::fromUtf16(kind_.duplicateTitle) + u':';
        for (const Duplicate& d : duplicates_) {
            const QString first = QString::number(d.first + 1);
            const QString second = QString::number(d.second + 1);
            lines << title + QString::number(d.id) + QStringLiteral("\r\n") + list + u' ' +
                         (d.member ? no + first + u',' + no + second
                                   : no + QStringLiteral("--") + first + QStringLiteral("  ") + no +
                                         QStringLiteral("--") + second);
        }
        return lines.join(QStringLiteral("\r\n"));
    }
    const auto pair = [&](const Duplicate& d) {
        return QString::number(d.id) + QStringLiteral(": ") + list + u' ' + no +
               QString::number(d.first + 1) + QStringLiteral(", ") + no +
               QString::number(d.second + 1);
    };
    for (bool member : {true, false}) {
        QStringList pairs;
        for (const Duplicate& d : duplicates_)
            if (d.member == member) pairs << pair(d);
        if (pairs.isEmpty()) continue;
        lines << GetLanguageText("OTHER", member ? 21505 : 21506) << pairs;
    }
    return lines.join(QStringLiteral("\r\n"));
}

void GroupListEditor::editName(const QString& text) {
    name_ = LimitBoxText(text, NameChars, NameChars);
}

void GroupListEditor::selectAvailable(const QList<int>& rows, int current) {
    for (ListItem& item : available_.items)
        item.selected = false;
    for (int r : rows)
        if (r >= 0 && r < available_.items.size()) available_.items[r].selected = true;
    available_.current = current >= 0 && current < available_.items.size() ? current : -1;
}

void GroupListEditor::selectMember(int row) {
    for (ListItem& item : members_.items)
        item.selected = false;
    members_.current = -1;
    if (row < 0 || row >= members_.items.size()) return;
    members_.items[row].selected = true;
    members_.current = row;
}

bool GroupListEditor::add() {
    QList<ListItem>& rows = available_.items;
    if (std::none_of(rows.cbegin(), rows.cend(), [](const ListItem& i) { return i.selected; })) {
        Report(GetLanguageText("OTHER", 99002));
        return false;
    }
    if (MarkSelectedItemsIn(available_, int(members_.items.size()), GroupMemberCount) == 0)
        return true; // the members are full

    // The row to leave current: the first one staying behind after the current one, else the
    // first one staying behind; none stays when every row moves.
    QString nextKey;
    const int cur = available_.current;
    if (cur >= 0 && cur < rows.size() && rows[cur].in) {
        for (int i = cur + 1; i < rows.size() && nextKey.isEmpty(); ++i)
            if (!rows[i].in) nextKey = rows[i].key;
        for (int i = 0; i < rows.size() && nextKey.isEmpty(); ++i)
            if (!rows[i].in) nextKey = rows[i].key;
    } else if (cur >= 0 && cur < rows.size()) {
        nextKey = rows[cur].key;
    }

    for (int i = 0; i < rows.size();) {
        if (!rows[i].in) {
            ++i;
            continue;
        }
        members_.items << Moved(rows[i]);
        rows.removeAt(i);
    }
    available_.current = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].key == nextKey) {
            available_.current = i;
            if (kind_.selectsNextRow) rows[i].selected = true;
        }
    return true;
}

bool GroupListEditor::remove() {
    const int cur = members_.current;
    if (cur < 0 || cur >= members_.items.size()) {
        Report(GetLanguageText("OTHER", 99003));
        return false;
    }
    available_.items << Moved(members_.items[cur]);
    RemoveSelectedListItem(members_);
    return true;
}

SaveResult GroupListEditor::save(SaveAction action) {
    saved_.start();
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    GCall_List& g = copy_.edit();
    // Each member row back to the first used group call of its ID; rows whose ID no used
    // group call holds any more are dropped.
    QList<int32_t> positions;
    for (const ListItem& m : members_.items) {
        const int contact = kind_.findGroupCall(cp_, m.subItems.value(0).text.toInt());
        if (contact >= 0) positions << contact;
    }
    // Only a list without member rows goes out of use: one whose every row was dropped (a
    // contact changed its call type) stays in use, with its name and no member.
    if (members_.items.isEmpty()) {
        // Out of use; the member slots keep their values beyond the count.
        g.G_Name.clear();
        g.Valid = 0;
        g.G_Count = 0;
    } else {
        QString name = CutNull(name_);
        if (name.isEmpty()) name = kind_.newName(cp_, frame_.index());
        if (kind_.uniqueNames && !IsNameUnique(cp_, frame_.index(), kind_.view, name))
            return RefuseSave(99000);
        g.G_Name.set(name); // padded with blanks, without a NUL
        for (int k = 0; k < positions.size(); ++k)
            g.G_Call[k] = positions[k];
        g.G_Count = int16_t(positions.size());
        g.Valid = 1;
    }
    copy_.writeBack();
    saved_.add(UpdateGroupListRefs(cp_, true));

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
