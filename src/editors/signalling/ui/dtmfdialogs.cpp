/*
 * Opens the three tone dialogs modally on the shared working codeplug Cur and registers these
 * functions under their tree node names. Each dialog lives on the stack, so its editor is gone
 * once the function returns.
 */
#include "dtmfdialogs.h"

#include "alarmdialog.h"
#include "dtmfdialog.h"
#include "twotonedialog.h"

#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "shell/programinstance.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewtable.h"

using namespace Qt::StringLiterals;

namespace hrx {

void OpenDtmfDialog(QWidget* parent) {
    DtmfDialog dialog(Cur, parent);
    dialog.exec();
}

void OpenTwoToneDialog(QWidget* parent) {
    TwoToneDialog dialog(Cur, parent);
    dialog.exec();
}

void OpenAlarmDialog(QWidget* parent) {
    // The NXDN flag is read at each opening, so the dialog follows the program's present state.
    AlarmDialog dialog(Cur, Program().NxdnEnabled, parent);
    dialog.exec();
}

void RegisterDtmfTwoToneDialogs(const TreeDialogRegistrar& registerTreeDialog) {
    registerTreeDialog(u"FrmDTMF"_s, OpenDtmfDialog);
    registerTreeDialog(u"Frm2Tone"_s, OpenTwoToneDialog);
    registerTreeDialog(u"FrmAlert"_s, OpenAlarmDialog);
}

// Rows count from 1 up to and including the row count; row 0 is not redrawn.
void RedrawToneViews(ViewSet views) {
    for (int view = 0; view < ViewCount; ++view) {
        if (!views.has(view)) continue;
        const int rows = ViewGridRowCount(view, 0);
        for (int row = 1; row <= rows; ++row)
            RedrawViewRow(view, row);
    }
}

} // namespace hrx
