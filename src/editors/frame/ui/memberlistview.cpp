/*
 * Builds the tree widgets that show a MemberList, fills them, reads the user's selection back as
 * row numbers, and lays out the available and member lists as a pair with their buttons. Data runs
 * in a circle: ShowMemberList writes the list into the view, a change by the user goes through
 * ReadMemberSelection to the select action, and the caller shows the result again. Rows stand for
 * list positions throughout, so the view must keep the order of the list it was filled from.
 */
#include "editors/frame/ui/memberlistview.h"

#include "editors/frame/ui/recordbuttons.h"

#include "core/services/language.h"
#include "shell/ui/formlanguage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

QTreeWidget* MakeMemberListView(QWidget* parent, const QString& objectName, const QString& helpTag,
                                bool multiSelect, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(objectName);
    const QStringList h =
        headers.isEmpty() ? QStringList{ProgramText(1100), ProgramText(1101)} : headers;
    list->setColumnCount(int(h.size()));
    list->setHeaderLabels(h);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
    list->setProperty(HelpTagProperty, helpTag);
    return list;
}

void ShowMemberList(QTreeWidget* view, const MemberList& list,
                    const std::function<QString(const MemberItem&)>& text) {
    // Clearing and selecting would otherwise emit itemSelectionChanged, and the handler
    // PlaceMemberPair connects would report a half-filled view as the user's selection.
    const QSignalBlocker block(view);
    view->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(list.size());
    for (const MemberItem& m : list.items())
        items << new QTreeWidgetItem(QStringList{text ? text(m) : m.text(), m.name});
    view->addTopLevelItems(items);
    // Each member made one item in list order, so a selected row indexes `items` directly; it must
    // lie below list.size().
    for (int row : list.selectedRows())
        items[row]->setSelected(true);
    // NoUpdate moves only the current item; the default would also change the selection just
    // restored.
    if (list.current() >= 0)
        view->setCurrentItem(items[list.current()], 0, QItemSelectionModel::NoUpdate);
}

ViewSelection ReadMemberSelection(const QTreeWidget* view) {
    ViewSelection s;
    for (QTreeWidgetItem* item : view->selectedItems())
        s.rows << view->indexOfTopLevelItem(item);
    // selectedItems() promises no row order: rows picked as 5, then 2 must still come back as 2,
    // 5.
    std::sort(s.rows.begin(), s.rows.end());
    // A single-selection list takes its current row from the selection, so with nothing selected
    // it is -1 even if the view still has a current item. In a multi-selection list the current
    // item counts by itself, selected or not.
    if (view->selectionMode() == QAbstractItemView::SingleSelection)
        s.current = s.rows.isEmpty() ? -1 : s.rows.first();
    else if (view->currentItem())
        s.current = view->indexOfTopLevelItem(view->currentItem());
    return s;
}

void PlaceListPair(QGridLayout* grid, int top, std::array<QLabel*, 2> headings,
                   std::array<QWidget*, 2> lists, QPushButton* in, QPushButton* out) {
    grid->addWidget(headings[0], top, 0);
    grid->addWidget(headings[1], top, 2);
    grid->addWidget(lists[0], top + 1, 0);
    grid->addWidget(lists[1], top + 1, 2);
    // The stretches above and below keep the two buttons centred beside the lists.
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(in);
    buttons->addWidget(out);
    buttons->addStretch();
    grid->addLayout(buttons, top + 1, 1);
    // Both lists get the same width.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
}

OrderButtons MakeOrderButtons(QWidget* parent, const std::function<void(int)>& order) {
    // The position here is the number passed to `order`: 0 to 3 go under the members, 4 and 5
    // under the available list, so the second "&ID" reports 4 and not 0.
    static const char* const captions[6] = {"&ID", "&Name", "&Up", "&Down", "&ID", "&Name"};
    OrderButtons o;
    o.members = new QHBoxLayout;
    o.available = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = MakeEditorButton(QString::fromLatin1(captions[i]),
                                          u"Command_Order_%1"_s.arg(i), parent);
        (i < 4 ? o.members : o.available)->addWidget(b);
        // `order` is captured by copy because the reference may be gone by the time of a click.
        QObject::connect(b, &QPushButton::clicked, parent, [order, i] { order(i); });
        o.buttons[i] = b;
    }
    return o;
}

MemberPairViews PlaceMemberPair(QGridLayout* grid, int top, QWidget* parent,
                                const MemberPairLook& look, const MemberPairActions& actions) {
    MemberPairViews v;
    for (int i = 0; i < 2; ++i) {
        // Only list 0, the available one, can select several rows; the member list stays single
        // whatever `look` says.
        QTreeWidget* list = MakeMemberListView(parent, u"ListView1_%1"_s.arg(i), look.helpTags[i],
                                               i == 0 && look.availableSelectsMany);
        v.lists[i] = list;
        if (look.filter) list->installEventFilter(look.filter);
        QObject::connect(list, &QTreeWidget::itemSelectionChanged, parent, [list, i, actions] {
            actions.select(MemberEditor::Side(i), ReadMemberSelection(list));
        });
        v.headings[i] = new QLabel(parent);
        v.headings[i]->setObjectName(u"Label3_%1"_s.arg(i));
    }
    QPushButton* in = MakeEditorButton(u">>"_s, u"CommandIn"_s, parent);
    QPushButton* out = MakeEditorButton(u"<<"_s, u"CommandOut"_s, parent);
    QObject::connect(in, &QPushButton::clicked, parent, actions.in);
    QObject::connect(out, &QPushButton::clicked, parent, actions.out);
    PlaceListPair(grid, top, v.headings, {v.lists[0], v.lists[1]}, in, out);

    const OrderButtons order = MakeOrderButtons(parent, actions.order);
    auto* orderBy = new QLabel(u"Order By"_s, parent);
    auto* memberOrderBy = new QLabel(u"Order By"_s, parent);
    if (look.namedOrderLabels) {
        orderBy->setObjectName(u"Label5"_s);
        memberOrderBy->setObjectName(u"Label4"_s);
    }
    // The order buttons are already in the row, so the label is inserted at position 0 to stand
    // before them.
    order.available->insertWidget(0, orderBy);
    order.members->insertWidget(0, memberOrderBy);
    grid->addLayout(order.available, top + 2, 0);
    grid->addLayout(order.members, top + 2, 2);
    return v;
}

} // namespace hrx
