#pragma once
// The button rows of the link's dialogs, under the names the shell's form texts and the
// language file know the buttons by.

#include <QString>

class QDialog;
class QDialogButtonBox;

namespace hrx {

// "CommandOK", the default button, accepts `dialog`; "CommandCancel" rejects it.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog, const QString& okText,
                                      const QString& cancelText);

// "CommandClose" rejects `dialog`.
QDialogButtonBox* MakeCloseButton(QDialog* dialog, const QString& closeText);

} // namespace hrx
