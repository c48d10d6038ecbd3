/*
 * Shows one communication unit, a code and a name, as a view over UnitEditor. Typed text is
 * forwarded to the editor, and leaving the code box lets the editor clean the code before it is
 * shown again. Saving goes through the shared list save step, after which the boxes are refilled
 * unless the dialog was accepted.
 */
#include "editors/lists/ui/unitdialog.h"

#include "editors/lists/ui/idboxevents.h"
#include "editors/lists/ui/listeditorboxes.h"

#include "editors/frame/ui/boxtexts.h"
#include "editors/frame/ui/editorlayout.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx {

UnitDialog::UnitDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_CB"_s, cp, context), page_(context.page) {
    activeHelpNode_ = u"FrmAnalogAddressBook"_s;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    boxes_[UnitEditor::Code] = MakeListBox(page, u"Text1_0"_s, UnitEditor::CodeChars, u"CallID"_s);
    boxes_[UnitEditor::Name] =
        MakeListBox(page, u"Text1_1"_s, UnitEditor::NameChars, u"CallName"_s);
    // Connects both boxes to the editor, so they must have been created by now.
    ForwardBoxTexts(this, boxes_, editor_);
    form->addRow(MakeListLabel(page, u"Label1_0"_s, 20410), boxes_[UnitEditor::Code]);
    form->addRow(MakeListLabel(page, u"Label1_1"_s, 20411), boxes_[UnitEditor::Name]);

    // The callback refills the title, boxes and navigation, so the form is finished before this
    // call.
    openFirstRecord(page, [this] { showState(); });
    resize(380, 150);
}

void UnitDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxTexts(boxes_, editor_);
    showNavigation();
}

void UnitDialog::save(SaveAction action) {
    SaveListRecord(this, UnitView, page_, editor_, action);
    // A refused save has already run leaveCode() in the editor, so the box must show the cleaned
    // code; after a move it must show the new record.
    if (result() != Accepted) showState();
}

bool UnitDialog::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* code = boxes_[UnitEditor::Code];
    // Events of other watched objects skip the box handling, which also makes the QLineEdit casts
    // below valid.
    if (watched != code && watched != boxes_[UnitEditor::Name])
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) ShowControlHelpTip(static_cast<QLineEdit*>(watched));
    const std::function<void()> leaveCode = [this, code] {
        editor_.leaveCode();
        ShowBoxText(code, editor_.text(UnitEditor::Code));
    };
    // Only the code box passes a leave step, and with it gets the digit filter; the name box
    // passes an empty function and takes any character.
    if (HandleBoxEvent(static_cast<QLineEdit*>(watched), event,
                       watched == code ? leaveCode : nullptr))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
