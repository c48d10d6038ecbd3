#pragma once
// Small widget helpers of the scan-list, roaming and zone-switch dialogs.

#include "editors/frame/ui/boxtext.h"

#include "shell/fillers.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace hrx {

// The combo's items and chosen row, with its signals blocked.
void ShowComboItems(QComboBox* combo, const QStringList& items, int index);
void ShowComboItems(QComboBox* combo, const QList<ComboItem>& items, int index);
// A label with its control beside it, as one row of a form.
QWidget* LabelledRow(QLabel* label, QWidget* control, QWidget* parent);

} // namespace hrx
