#pragma once
// Widget pieces the list record editors' dialogs share: their text boxes, the key handling of
// a box, and the save step that redraws what the save changed.

#include "editors/frame/ui/boxtext.h"
#include "editors/frame/ui/recordbuttons.h"

#include "core/lists/viewset.h"

#include <QString>

#include <functional>

class QDialog;
class QEvent;
class QObject;
class QLabel;
class QLineEdit;
class QWidget;

namespace hrx {

// A text box named `objectName` taking at most `maxLength` characters.
QLineEdit* MakeListBox(QWidget* parent, const QString& objectName, int maxLength,
                       const QString& helpTag);
// A label of a caption key (section "OTHER").
QLabel* MakeListLabel(QWidget* parent, const QString& objectName, int key);

// A key press in a box through `filter` (the character code of the key, as the editors'
// filters take it): true when the key is dropped. A dropped Enter that moves on sends the box
// a Tab key, so the focus goes to the next control.
bool DropBoxKey(QObject* box, QEvent* event, const std::function<KeyDecision(int)>& filter);

// Redraws every row of the views.
void RedrawViews(ViewSet views, int page);

// The save step of a list editor's dialog: the save, then the redraw of the views its repair
// changed, then the frame's outcome (FinishSave). True when the editor moved to another record.
template <class Editor>
bool SaveListRecord(QDialog* dialog, int view, int page, Editor& editor, SaveAction action) {
    const int rowLeft = editor.row();
    const SaveResult result = editor.save(action);
    if constexpr (requires { editor.changedViews(); })
        if (result != SaveResult::Refused) RedrawViews(editor.changedViews(), page);
    return FinishSave(dialog, view, rowLeft, result);
}

} // namespace hrx
