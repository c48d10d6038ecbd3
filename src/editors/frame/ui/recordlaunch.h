#pragma once
// Registers a record editor's dialog with the grids of its view: a double click or Enter
// opens it on the working codeplug with the context of the program as it stands, and the
// row it closed on becomes the view's current row, which the grid then redraws.
//
// The dialog is constructed as Dialog(Codeplug&, const EditorContext&, QWidget* parent) and
// tells its last row by row() (0 when it showed no grid row, as on the default-channel
// template: the view's row then stays).

#include "editors/frame/editorcontext.h"

#include "shell/programinstance.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewstate.h"

namespace hrx {

// The context for an editor opened now on the current row of `view`.
inline EditorContext CurrentEditorContext(int view) {
    return ContextFromProgram(Program(), view, Views().CurrentViewRow[view]);
}

template <class Dialog> void RegisterRecordDialog(int view) {
    RegisterRecordEditor(view, [view](QWidget* parent) {
        Dialog dialog(Cur, CurrentEditorContext(view), parent);
        dialog.exec();
        if (dialog.row() > 0) Views().CurrentViewRow[view] = dialog.row();
    });
}

} // namespace hrx
