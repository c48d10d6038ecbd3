/*
 * Keeps a working list of friends between the database and the dialog. The constructor fills it
 * from the flags, search and add extend it, remove and sort change it, and accept writes the flags
 * back. Two sets of database rows go with it: listed_ mirrors entries_ and keeps a contact from
 * being listed twice, while unlisted_ holds the friends that found no room and shields their flags
 * in accept.
 */
#include "editors/lists/friendseditor.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QStringList>

#include <algorithm>

namespace hrx {

namespace {

void Tell(int key) {
    Report(OtherText(key));
}

QString ColumnText(const FriendEntry& e, int column) {
    switch (column) {
    case 0:
        return QString::number(e.contactIndex + 1);
    case 1:
        return e.name;
    case 2:
        return QString::number(e.code);
    case 3:
        return e.callSign;
    default:
        return {};
    }
}

} // namespace

FriendsEditor::FriendsEditor(Codeplug& cp, QObject* parent) : QAbstractTableModel(parent), cp_(cp) {
    bool full = false;
    for (const FriendEntry& e : BuildFriendList(cp_))
        if (addItem(e, false) != 0) {
            unlisted_.insert(e.contactIndex);
            full = true;
        }
    if (full) Tell(99129);
}

int FriendsEditor::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

int FriendsEditor::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant FriendsEditor::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= int(entries_.size()))
        return {};
    return ColumnText(entries_[index.row()], index.column());
}

QVariant FriendsEditor::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const headers[] = {"No.", "Name", "DMR ID", "Call Sign"};
    return section >= 0 && section < 4 ? QString::fromLatin1(headers[section]) : QVariant();
}

int FriendsEditor::addItem(const FriendEntry& entry, bool tell) {
    if (int(entries_.size()) >= FriendListLimit) {
        if (tell) Tell(99129);
        return 1;
    }
    const int row = int(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back(entry);
    listed_.insert(entry.contactIndex);
    // A friend that had no room loses its shield once listed; if it is then removed, accept clears
    // its flag like that of any other contact.
    unlisted_.remove(entry.contactIndex);
    endInsertRows();
    return 0;
}

void FriendsEditor::search(const QString& idText, const QString& name, const QString& callSign) {
    resultText_.clear();
    // The texts are cut before they are parsed, so an ID typed as 123456789 is searched as
    // 12345678.
    const FriendSearch s(idText.left(8), name.left(16), callSign.left(16));
    if (s.empty()) {
        Tell(99126);
        return;
    }
    found_ = FindFriendContact(cp_, s, listed_);
    if (!found_) {
        Tell(99127);
        return;
    }
    resultText_ = QStringList{OtherText(10500) + u':' + QString::number(found_->contactIndex + 1),
                              OtherText(10501) + u':' + QString::number(found_->code),
                              OtherText(10503) + u':' + found_->name,
                              OtherText(10506) + u':' + found_->callSign}
                      .join(QStringLiteral("\r\n"));
    addEnabled_ = true;
}

void FriendsEditor::add() {
    // The hit stays in found_ after it was added; the listed_ test turns a second Add into a
    // no-op.
    if (!found_ || listed_.contains(found_->contactIndex)) return;
    // When the list is full, the result and the enabled button stay, so the user can delete a row
    // and press Add again.
    if (addItem(*found_, true) != 0) return;
    resultText_.clear();
    addEnabled_ = false;
}

void FriendsEditor::remove() {
    if (selected_ < 0) {
        Tell(99026);
        return;
    }
    const int row = selected_;
    beginRemoveRows({}, row, row);
    // The row number has to be read for listed_ before the entry is erased.
    listed_.remove(entries_[row].contactIndex);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
    // The item below takes the place; after the last, the first.
    if (entries_.empty())
        selected_ = -1;
    else
        selected_ = row < int(entries_.size()) ? row : 0;
}

void FriendsEditor::sort(int button) {
    const int column = button == 0 ? 2 : 1;
    // The selection follows the contact, not the position. Its database row is copied out before
    // sorting, because the pointer would then refer to whichever entry landed there.
    const FriendEntry* chosen = selected_ >= 0 ? &entries_[selected_] : nullptr;
    const int32_t chosenIndex = chosen ? chosen->contactIndex : -1;
    beginResetModel();
    std::stable_sort(entries_.begin(), entries_.end(),
                     [column](const FriendEntry& a, const FriendEntry& b) {
                         // IDs compare as text, not as numbers: 1000 sorts before 999.
                         return QString::compare(ColumnText(a, column), ColumnText(b, column),
                                                 Qt::CaseInsensitive) < 0;
                     });
    endResetModel();
    selected_ = -1;
    for (int i = 0; i < int(entries_.size()); ++i)
        if (entries_[i].contactIndex == chosenIndex) selected_ = i;
}

void FriendsEditor::accept() {
    // Flags are cleared first and set again from the list, so removed friends lose theirs without
    // being tracked.
    if (cp_.RxContacts.touchedRecords() > 0)
        for (int i = 0; i < cp_.RxContacts.size(); ++i)
            if (!unlisted_.contains(i)) cp_.RxContacts[i].MyFriend = 0;
    for (const FriendEntry& e : entries_)
        if (e.contactIndex >= 0 && e.contactIndex < cp_.RxContacts.size())
            cp_.RxContacts[e.contactIndex].MyFriend = 1;
}

} // namespace hrx
