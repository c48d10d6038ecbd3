#pragma once
// The window layout the record editors share.

#include "editors/frame/ui/recordbuttons.h"

#include <QString>

#include <initializer_list>

class QDialog;
class QLayout;
class QPushButton;
class QWidget;

namespace hrx {

// The dialog's page in a scrolling frame named `frameName` (scroll bars appear only when the
// screen is too small for it), above the button row: Previous and Next on the left, OK and
// Cancel on the right. The dialog opens in the first field of the page, and OK is the button
// Enter presses.
void LayOutRecordEditor(QDialog* dialog, QWidget* page, const QString& frameName,
                        const RecordButtons& buttons);

// The layout of a dialog over one settings page: `body` (a widget or a layout) taking
// `stretch`, above a row of `buttons` on the right.
void LayOutWithButtonRow(QDialog* dialog, QWidget* body, int stretch,
                         std::initializer_list<QPushButton*> buttons);
void LayOutWithButtonRow(QDialog* dialog, QLayout* body, int stretch,
                         std::initializer_list<QPushButton*> buttons);

// `content` above OK and Cancel (MakeOkCancelButtons), OK accepting the dialog, both
// captioned in the program's language.
void StackAboveOkCancel(QDialog* dialog, QWidget* content);

} // namespace hrx
