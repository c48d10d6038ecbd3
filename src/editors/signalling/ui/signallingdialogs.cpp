/*
 * Opens the five-tone dialog modally on the codeplug Cur and gives the category tree the function
 * that does so.
 */
#include "signallingdialogs.h"

#include "fivetonedialog.h"

#include "shell/programinstance.h"

using namespace Qt::StringLiterals;

namespace hrx {

void OpenFiveToneDialog(QWidget* parent) {
    FiveToneDialog dialog(Cur, parent);
    dialog.exec();
}

void RegisterSignallingDialogs(const TreeDialogRegistrar& registerTreeDialog) {
    registerTreeDialog(u"Frm5Tone"_s, OpenFiveToneDialog);
}

} // namespace hrx
