/*
 * Runs each APRS dialog modally from the stack, so it is gone when the function returns.
 */
#include "aprswindows.h"

#include "aprs/aprslogread.h"
#include "aprslogdialog.h"
#include "aprssettingsdialog.h"
#include "link/linkstate.h"
#include "shell/programinstance.h"

namespace hrx {

void OpenAprsSettingsPage(QWidget* parent) {
    AprsSettingsDialog dialog(Cur, parent);
    dialog.exec();
}

void OpenAprsLogWindow(QWidget* parent) {
    // Declared before the dialog, so it is destroyed after it.
    const std::unique_ptr<AprsLogReader> reader = MakeAprsLogReader(Link());
    AprsLogDialog dialog(reader.get(), parent);
    dialog.exec();
}

} // namespace hrx
