#pragma once
// The widget side of shell/listhelpers.h: a list view state written into a QTreeWidget
// (column 0 the item's text, column n sub-item n, each key in the column's Qt::UserRole data).
// Also the right-aligned labels of the editors' forms.

#include "shell/listhelpers.h"

class QLabel;
class QString;
class QTreeWidget;

namespace hrx {

// Replaces the items, selection and current item by the state's.
void ApplyListViewState(QTreeWidget& list, const ListViewState& state);

// A label for the box right of it: its text right-aligned and centred in height.
QLabel* RightAlignedLabel(const QString& caption);

} // namespace hrx
