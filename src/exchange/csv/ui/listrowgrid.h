#pragma once
// The grid of list-kind rows both CSV dialogs show: two columns (kinds up to 19 on the left,
// the others on the right), each row a button that chooses the file and the box that holds
// its path, which the form keeps.

#include "exchange/csv/listrows.h"

#include <QString>

#include <functional>
#include <map>

class QLineEdit;
class QScrollArea;
class QWidget;

namespace hrx {

struct ListRowGrid {
    QScrollArea* scroll = nullptr; // what the dialog lays out
    QWidget* frame = nullptr;      // the grid itself ("Frame1")
    std::map<ListKind, QLineEdit*> boxes;
};

// The rows of `form`, the buttons named `buttonName` and the kind number, a click on one
// calling `choose` with its kind.
ListRowGrid BuildListRowGrid(QWidget* owner, ListRows& form, const QString& buttonName,
                             const std::function<void(ListKind)>& choose);

// The path box of `kind` among `boxes`, or null when the grid has no row for it.
QLineEdit* ListRowBox(const std::map<ListKind, QLineEdit*>& boxes, ListKind kind);

} // namespace hrx
