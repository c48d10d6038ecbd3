#pragma once
// The window layout the channel side's record editors share.

#include <QString>

#include <array>

class QDialog;
class QPushButton;
class QWidget;

namespace hrx {

// The dialog's page in a scrolling frame named `frameName` (scroll bars appear only when the
// screen is too small for it), above the button row: Previous and Next on the left, OK and
// Cancel on the right, in that order in `buttons`.
void LayOutRecordEditor(QDialog* dialog, QWidget* page, const QString& frameName,
                        const std::array<QPushButton*, 4>& buttons);

} // namespace hrx
