#pragma once
// Widget pieces the NXDN and MDC1200 dialogs share.

#include "editors/frame/editorframe.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace hrx {

// The list shows `row`, its signals blocked.
void ShowComboRow(QComboBox* combo, int row);
// A key press in a hexadecimal ID box: true when the key is dropped (the box's text then
// comes back upper case through its controller).
bool DropHexKey(QObject* box, QEvent* event);
// The same for a decimal ID box or any box with a KeyDecision filter.
bool DropFilteredKey(QObject* box, QEvent* event, const std::function<KeyDecision(int)>& filter);

} // namespace hrx
