#pragma once
// Small widget helpers of the zone, scan-list, roaming and zone-switch dialogs.

#include "editors/frame/ui/boxtext.h"

#include "shell/fillers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace hrx {

// The combo's items and chosen row, with its signals blocked.
void ShowComboItems(QComboBox* combo, const QStringList& items, int index);
void ShowComboItems(QComboBox* combo, const QList<ComboItem>& items, int index);
// The channel list of a zone dialog filled anew, each item with its value, and the chosen
// row, with its signals blocked.
void ShowChannelChoices(QComboBox* combo, const QList<ComboItem>& items, int index);
// A zone dialog's step on focus entering `watched`: the name box shows the text `enterName`
// returns, whole selected, and every control shows its help tip.
void EnterZoneControl(QObject* watched, const QEvent* event, QLineEdit* name,
                      const std::function<QString()>& enterName);
// A list dialog's step on focus entering `watched`: on the name box `enterName` runs (it
// shows the name the editor gives) and the whole name is selected once the focus has settled
// (the click that gave the focus would otherwise place the cursor); every control shows its
// help tip.
void EnterListControl(QObject* watched, const QEvent* event, QLineEdit* name,
                      const std::function<void()>& enterName);
// A list's name box: at most 16 characters, its help tag `tip`, its events sent to `filter`.
QLineEdit* MakeNameBox(QWidget* page, const QString& objectName, const QString& tip,
                       QObject* filter);
// The box's text set to `text` with its signals blocked, only when it differs (so an
// unchanged name keeps its cursor; a changed one puts it at the end).
void ReplaceBoxText(QLineEdit* box, const QString& text);
// A label with its control beside it, as one row of a form.
QWidget* LabelledRow(QLabel* label, QWidget* control, QWidget* parent);

} // namespace hrx
