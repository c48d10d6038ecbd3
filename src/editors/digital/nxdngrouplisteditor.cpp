#include "editors/digital/nxdngrouplisteditor.h"

#include "core/lists/defaultnames.h"
#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace hrx {

namespace {

constexpr int GroupCallType = 1;

ListItem ContactRow(int32_t id, const QString& label) {
    const QString code = QString::number(id);
    ListItem item;
    item.key = u'M' + code;
    item.text = label;
    item.subItems = {{u'C' + code, code}};
    return item;
}

ListItem Moved(const ListItem& item) {
    ListItem m = item;
    m.selected = false;
    m.in = false;
    return m;
}

} // namespace

NxdnGroupListEditor::NxdnGroupListEditor(Codeplug& cp, const EditorContext& context)
    : cp_(cp), frame_(NxdnGroupListView, int(cp.NxdnGCall_List.size()), context.row),
      copy_(cp.NxdnGCall_List) {}

void NxdnGroupListEditor::load() {
    copy_.load(frame_.index());
    duplicates_.clear();
    showMembers();
    showGroupCalls();
    const GCall_List& g = copy_.record();
    name_ = g.Valid < 1 ? GetNewNxdnGroupListName(cp_, frame_.index()) : g.G_Name.text();
}

void NxdnGroupListEditor::showMembers() {
    members_ = {};
    const GCall_List& g = copy_.record();
    const int count = std::clamp<int>(g.G_Count, 0, GroupMemberCount);
    QHash<int32_t, int> shown;
    for (int i = 0; i < count; ++i) {
        const int contact = g.G_Call[i];
        const QString label = GetNxdnContactLabel(cp_, contact);
        if (label.isEmpty()) continue; // not in use any more: the next save drops it
        const int32_t id = GetNxdnContactId(cp_, contact);
        if (const auto it = shown.constFind(id); it != shown.cend()) {
            duplicates_ << Duplicate{id, *it, contact, true};
            continue;
        }
        shown.insert(id, contact);
        members_.items << ContactRow(id, label);
    }
}

void NxdnGroupListEditor::showGroupCalls() {
    available_ = {};
    QSet<QString> memberKeys;
    for (const ListItem& m : members_.items)
        memberKeys.insert(m.key);
    QHash<int32_t, int> seen;
    for (int i = 0; i < cp_.PrivateContacts.size(); ++i) {
        const PrivateContacts& c = cp_.PrivateContacts[i];
        if (c.Valid < 1 || c.Attr != GroupCallType) continue;
        if (const auto it = seen.constFind(c.Code); it != seen.cend()) {
            duplicates_ << Duplicate{c.Code, *it, i, false};
            continue;
        }
        seen.insert(c.Code, i);
        ListItem item = ContactRow(c.Code, c.name.text() + u',' + c.Remarks.text());
        if (!memberKeys.contains(item.key)) available_.items << item;
    }
}

QString NxdnGroupListEditor::duplicateMessage() const {
    if (duplicates_.isEmpty()) return {};
    const QString list = GetLanguageText("OTHER", 12005);
    const QString no = GetLanguageText("OTHER", 10500);
    QStringList lines{QStringLiteral("Show Contact List Error")};
    for (const Duplicate& d : duplicates_)
        lines << QString::number(d.id) + QStringLiteral(": ") + list + u' ' + no +
                     QString::number(d.first + 1) + QStringLiteral(", ") + no +
                     QString::number(d.second + 1);
    return lines.join(QStringLiteral("\r\n"));
}

void NxdnGroupListEditor::editName(const QString& text) {
    name_ = LimitBoxText(text, NameChars, NameChars);
}

void NxdnGroupListEditor::selectAvailable(const QList<int>& rows, int current) {
    for (ListItem& item : available_.items)
        item.selected = false;
    for (int r : rows)
        if (r >= 0 && r < available_.items.size()) available_.items[r].selected = true;
    available_.current = current >= 0 && current < available_.items.size() ? current : -1;
}

void NxdnGroupListEditor::selectMember(int row) {
    for (ListItem& item : members_.items)
        item.selected = false;
    members_.current = -1;
    if (row < 0 || row >= members_.items.size()) return;
    members_.items[row].selected = true;
    members_.current = row;
}

bool NxdnGroupListEditor::add() {
    QList<ListItem>& rows = available_.items;
    if (std::none_of(rows.cbegin(), rows.cend(), [](const ListItem& i) { return i.selected; })) {
        Report(GetLanguageText("OTHER", 99002));
        return false;
    }
    if (MarkSelectedItemsIn(available_, int(members_.items.size()), GroupMemberCount) == 0)
        return true; // the members are full

    // The row left current: the first one staying behind from the current one on, else from
    // the top.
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
        if (rows[i].key == nextKey) available_.current = i;
    return true;
}

bool NxdnGroupListEditor::remove() {
    const int cur = members_.current;
    if (cur < 0 || cur >= members_.items.size()) {
        Report(GetLanguageText("OTHER", 99003));
        return false;
    }
    available_.items << Moved(members_.items[cur]);
    RemoveSelectedListItem(members_);
    return true;
}

SaveResult NxdnGroupListEditor::save(SaveAction action) {
    saved_.start();
    GCall_List& g = copy_.edit();
    if (members_.items.isEmpty()) {
        // Out of use; the member slots beyond the count keep their values.
        g.G_Name.clear();
        g.Valid = 0;
        g.G_Count = 0;
    } else {
        QString name = CutNull(name_);
        if (name.isEmpty()) name = GetNewNxdnGroupListName(cp_, frame_.index());
        g.G_Name.set(name);
        int count = 0;
        for (const ListItem& m : members_.items) {
            const int contact = FindNxdnGroupContactById(cp_, m.subItems.value(0).text.toInt());
            if (contact >= 0) g.G_Call[count++] = contact;
        }
        // Still in use when every member was dropped (a contact changed its call type).
        g.Valid = 1;
        g.G_Count = int16_t(count);
    }
    copy_.writeBack();
    saved_.add(UpdateGroupListRefs(cp_, true));

    const SaveResult result = frame_.finish(action);
    if (result == SaveResult::Moved) load();
    return result;
}

} // namespace hrx
