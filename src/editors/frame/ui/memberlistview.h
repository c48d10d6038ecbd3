#pragma once
// The list views of the member editors: a tree widget showing one MemberList (number and
// name), the user's selection read back from it, the pair layout with the ">>" and "<<"
// buttons between the lists, and the six order buttons.

#include "editors/frame/membereditor.h"
#include "editors/frame/memberlist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QObject;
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

// How one dialog's pair of member lists differs from the others'.
struct MemberPairLook {
    std::array<QString, 2> helpTags{}; // of the available and the member list
    bool availableSelectsMany = true;
    // Labels "Order By" before either row of order buttons, named Label5 and Label4.
    bool namedOrderLabels = true;
    QObject* filter = nullptr; // gets both lists' events when set
};
// What a pair of member lists forwards: the user's selection in either list, ">>", "<<" and
// the order buttons (by index, as for MakeOrderButtons).
struct MemberPairActions {
    std::function<void(MemberEditor::Side, const ViewSelection&)> select;
    std::function<void()> in;
    std::function<void()> out;
    std::function<void(int)> order;
};
// The views a dialog fills: the two lists and their headings (Label3_0 and Label3_1, without
// text).
struct MemberPairViews {
    std::array<QTreeWidget*, 2> lists{};
    std::array<QLabel*, 2> headings{};
};
// The available and member lists ListView1_0 and ListView1_1 of `parent` with their headings,
// ">>" and "<<" between them from grid row `top`, and the order buttons two rows below, each
// wired to its action.
MemberPairViews PlaceMemberPair(QGridLayout* grid, int top, QWidget* parent,
                                const MemberPairLook& look, const MemberPairActions& actions);

// The same over an editor with select(side, rows, current), in(), out() and order(button):
// each button's step is followed by `show`, the dialog's showing of the editor's state.
template <class Editor, class Show>
MemberPairViews PlaceMemberPair(QGridLayout* grid, int top, QWidget* parent,
                                const MemberPairLook& look, Editor& editor, Show show) {
    return PlaceMemberPair(grid, top, parent, look,
                           {[&editor](MemberEditor::Side side, const ViewSelection& s) {
                                editor.select(side, s.rows, s.current);
                            },
                            [&editor, show] {
                                editor.in();
                                show();
                            },
                            [&editor, show] {
                                editor.out();
                                show();
                            },
                            [&editor, show](int button) {
                                editor.order(button);
                                show();
                            }});
}

} // namespace hrx
