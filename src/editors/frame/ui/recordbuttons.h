#pragma once
// The four buttons of every record editor and what a dialog does with the outcome of a save;
// the OK and Cancel of the dialogs over one settings page.

#include "editors/frame/editorframe.h"

#include <functional>

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QString;
class QWidget;

namespace hrx {

struct RecordButtons {
    QPushButton* previous = nullptr; // "&Previous", Command_Prev
    QPushButton* next = nullptr;     // "&Next", Command_Next
    QPushButton* ok = nullptr;       // CommandOK (SetOKCancelCaptions gives its text)
    QPushButton* cancel = nullptr;   // CommandCancel
};

// A push button that Enter does not press by its having the focus (autoDefault off): Enter
// goes to the dialog's default button, where it has one.
QPushButton* MakeEditorButton(const QString& caption, const QString& objectName, QWidget* parent);

// The four buttons of `dialog`: Previous, Next and OK run `save` with their action, Cancel
// rejects the dialog.
RecordButtons MakeRecordButtons(QDialog* dialog, std::function<void(SaveAction)> save);
void ShowNavigation(const RecordButtons& buttons, NavigationState state);

// OK (CommandOK) and Cancel (CommandCancel) in a box of `dialog`, neither pressed by Enter in
// a text box; Cancel rejects the dialog, and the caller connects accepted().
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

// The dialog's part after a save that started on `rowLeft` of `view`: Refused leaves
// everything as the user left it; Closed accepts the dialog (the grid redraws the row when
// it has closed); Moved redraws the row just left and returns true, and the caller shows
// the new record.
bool FinishSave(QDialog* dialog, int view, int rowLeft, SaveResult result);
// The save step of a dialog over an editor with row() and save(action): the row left is
// read before the save moves it. True when the editor moved to another record.
template <class Editor>
bool SaveRecord(QDialog* dialog, int view, Editor& editor, SaveAction action) {
    const int rowLeft = editor.row();
    return FinishSave(dialog, view, rowLeft, editor.save(action));
}

} // namespace hrx
