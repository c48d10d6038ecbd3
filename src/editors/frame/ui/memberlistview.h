#pragma once
// The list views of the member editors: a tree widget showing one MemberList (number and
// name), the user's selection read back from it, the pair layout with the ">>" and "<<"
// buttons between the lists, and the six order buttons.

#include "editors/frame/memberlist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace hrx {

// A list view named `objectName` with the help tag `helpTag`; an available list selects
// several items, a member list one.
QTreeWidget* MakeMemberListView(QWidget* parent, const QString& objectName, const QString& helpTag,
                                bool multiSelect, const QStringList& headers = {});
// Fills the view from the list, with its signals blocked: the items, the selection and the
// current item. `text` gives the first column of an item (the number, unless given).
void ShowMemberList(QTreeWidget* view, const MemberList& list,
                    const std::function<QString(const MemberItem&)>& text = {});
// The selected rows, top to bottom, and the current row (-1 none) the user left in the view.
struct ViewSelection {
    QList<int> rows;
    int current = -1;
};
ViewSelection ReadMemberSelection(const QTreeWidget* view);

// Two lists side by side under their headings from grid row `top`, the move buttons between.
void PlaceListPair(QGridLayout* grid, int top, std::array<QLabel*, 2> headings,
                   std::array<QWidget*, 2> lists, QPushButton* in, QPushButton* out);

// The six order buttons ("&ID", "&Name", "&Up", "&Down" under the members, "&ID", "&Name"
// under the available list), Command_Order_0..5; each click runs `order` with its index.
struct OrderButtons {
    QHBoxLayout* members = nullptr;
    QHBoxLayout* available = nullptr;
    std::array<QPushButton*, 6> buttons{};
};
OrderButtons MakeOrderButtons(QWidget* parent, const std::function<void(int)>& order);

} // namespace hrx
