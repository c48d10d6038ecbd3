#pragma once
// A drop-down list as the editors' dialogs make most of theirs: named after the dialog's
// control, holding a fixed list of texts.

#include <QStringList>

class QComboBox;
class QWidget;

namespace hrx {

// A drop-down list named `objectName` holding `items`; `parent` may be null when a layout
// takes it.
QComboBox* MakeNamedCombo(QWidget* parent, const QString& objectName, const QStringList& items);

} // namespace hrx
