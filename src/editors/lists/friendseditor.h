#pragma once
// The friends dialog without widgets: a table model of the listed friends (contact number,
// name, DMR ID, call sign), at most 1000 of them, with the search that finds a private contact
// to add, Add, Del, the two sorts, and OK, which rewrites the friend flags of the database
// from the list. Nothing reaches the database before OK.
//
// A database with more friends than the list holds keeps the flags of those it could not
// list: OK changes only what the user could see.

#include "editors/lists/friends.h"

#include "core/records/codeplug.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace hrx {

inline constexpr int FriendListLimit = 1000;

class FriendsEditor : public QAbstractTableModel {
    Q_OBJECT
public:
    // Lists the friends of the working database; when there are more than the list holds,
    // message 99129 is shown once.
    explicit FriendsEditor(Codeplug& cp, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const std::vector<FriendEntry>& entries() const { return entries_; }
    // Friends of the database beyond the list's room: their flags stay as they are.
    int unlisted() const { return int(unlisted_.size()); }

    // The selected item (-1 none).
    int selected() const { return selected_; }
    void select(int row) { selected_ = row >= 0 && row < int(entries_.size()) ? row : -1; }

    // The search button: a message when no criterion is given (99126) or nothing is found
    // (99127); a hit shows in resultText() and enables Add.
    void search(const QString& idText, const QString& name, const QString& callSign);
    const QString& resultText() const { return resultText_; }
    bool addEnabled() const { return addEnabled_; }
    // Add: the last hit joins the list (99129 when it is full).
    void add();
    // Del: the selected item leaves the list (99026 without one); the next item, or the first
    // after the last, becomes selected.
    void remove();
    // The sort buttons: 0 by DMR ID, 1 by name, both comparing the column texts.
    void sort(int button);

    // OK: every contact of the database that is listed becomes a friend, every other one not,
    // except the friends the list had no room for.
    void accept();

private:
    // 0 added; 1 refused because the list is full (the message is shown when `tell`).
    int addItem(const FriendEntry& entry, bool tell);

    Codeplug& cp_;
    std::vector<FriendEntry> entries_;
    QSet<int32_t> listed_;
    QSet<int32_t> unlisted_;
    std::optional<FriendEntry> found_;
    QString resultText_;
    bool addEnabled_ = false;
    int selected_ = -1;
};

} // namespace hrx
