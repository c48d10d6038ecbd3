#pragma once
// The widget side of shell/listhelpers.h: a QComboBox with its value column (the item data) and
// a QTreeWidget used as a list view (column 0 the item's text, column n sub-item n, each key
// in the column's Qt::UserRole data) are read into their states and written back, so that the
// editors run the helpers on their controls. Also the label placement of the editors' forms.

#include "shell/listhelpers.h"

class QComboBox;
class QLabel;
class QString;
class QTreeWidget;
class QWidget;

namespace hrx {

ComboBoxState ComboStateOf(const QComboBox& combo);
// Refills the rows only when they differ, then chooses the state's row.
void ApplyComboState(QComboBox& combo, const ComboBoxState& state);

ListViewState ListViewStateOf(const QTreeWidget& list);
// Replaces the items, selection and current item by the state's.
void ApplyListViewState(QTreeWidget& list, const ListViewState& state);

// Places `control` left of `reference`, `gap` pixels apart (the label before its box).
void PlaceLeftOf(QWidget& control, const QWidget& reference, int gap);
inline void PlaceLeftOf2(QWidget& control, const QWidget& reference, int gap) {
    PlaceLeftOf(control, reference, gap);
}
inline void AlignLabelToTextBox(QWidget& label, const QWidget& box, int gap) {
    PlaceLeftOf(label, box, gap);
}
inline void AlignLabelToComboBox(QWidget& label, const QWidget& box, int gap) {
    PlaceLeftOf(label, box, gap);
}

// A label for the box right of it: its text right-aligned and centred in height.
QLabel* RightAlignedLabel(const QString& caption);

} // namespace hrx
