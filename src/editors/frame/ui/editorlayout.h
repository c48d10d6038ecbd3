#pragma once
// The window layout the record editors share.

#include "editors/frame/ui/recordbuttons.h"

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace hrx {

// The dialog's page in a scrolling frame named `frameName` (scroll bars appear only when the
// screen is too small for it), above the button row: Previous and Next on the left, OK and
// Cancel on the right.
void LayOutRecordEditor(QDialog* dialog, QWidget* page, const QString& frameName,
                        const RecordButtons& buttons);

} // namespace hrx
