/*
 * Makes the buttons of the editor dialogs, connects them, and turns a save's outcome into what the
 * dialog does next. A click on Previous, Next or OK only calls the save callback; the dialog
 * closes later, when FinishSave sees Closed. Cancel bypasses saving and rejects directly.
 */
#include "editors/frame/ui/recordbuttons.h"

#include "shell/ui/recordeditors.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace hrx {

QPushButton* MakeEditorButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

RecordButtons MakeRecordButtons(QDialog* dialog, std::function<void(SaveAction)> save) {
    RecordButtons b;
    b.previous = MakeEditorButton(u"&Previous"_s, u"Command_Prev"_s, dialog);
    b.next = MakeEditorButton(u"&Next"_s, u"Command_Next"_s, dialog);
    // OK and Cancel start without text; SetOKCancelCaptions has to run before the dialog is shown.
    b.ok = MakeEditorButton(QString(), u"CommandOK"_s, dialog);
    b.cancel = MakeEditorButton(QString(), u"CommandCancel"_s, dialog);
    QObject::connect(b.previous, &QPushButton::clicked, dialog,
                     [save] { save(SaveAction::Previous); });
    QObject::connect(b.next, &QPushButton::clicked, dialog, [save] { save(SaveAction::Next); });
    QObject::connect(b.ok, &QPushButton::clicked, dialog, [save] { save(SaveAction::Close); });
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

void ShowNavigation(const RecordButtons& buttons, NavigationState state) {
    buttons.previous->setEnabled(state.previousEnabled);
    buttons.next->setEnabled(state.nextEnabled);
}

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"CommandOK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"CommandCancel"_s);
    // Push buttons inside a dialog have autoDefault on unless told otherwise, so it is switched
    // off for each button of the box.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// True means one thing only: another record is now loaded and must be shown. Closed therefore
// returns false just as Refused does, although the dialog has been accepted.
bool FinishSave(QDialog* dialog, int view, int rowLeft, SaveResult result) {
    switch (result) {
    case SaveResult::Refused:
        return false;
    case SaveResult::Closed:
        dialog->accept();
        return false;
    case SaveResult::Moved:
        RedrawViewRow(view, rowLeft);
        return true;
    }
    return false;
}

} // namespace hrx
