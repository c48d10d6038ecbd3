/*
 * Shows one radio ID record, with its ID, name and colour code, as a view over RadioIdEditor.
 * Edits flow from the controls into the editor, and showState() carries the editor's state back
 * when a record opens or a save leaves the dialog open. The event filter ties focus changes to the
 * editor's own steps for leaving the ID and entering the name.
 */
#include "editors/lists/ui/radioiddialog.h"

#include "editors/lists/ui/idboxevents.h"
#include "editors/lists/ui/listeditorboxes.h"

#include "editors/frame/ui/boxtexts.h"
#include "editors/frame/ui/editorlayout.h"

#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx {

RadioIdDialog::RadioIdDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_Person"_s, cp, context), page_(context.page) {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    boxes_[RadioIdEditor::Id] =
        MakeListBox(page, u"Text1_0"_s, RadioIdEditor::IdChars, u"RadioID"_s);
    boxes_[RadioIdEditor::Name] =
        MakeListBox(page, u"Text1_1"_s, RadioIdEditor::NameChars, u"RadioIDName"_s);
    // Needs both boxes in place, so it follows their creation.
    ForwardBoxTexts(this, boxes_, editor_);
    colourCode_ = new QComboBox(page);
    colourCode_->setObjectName(u"Combo1"_s);
    colourCode_->addItems(RadioIdEditor::ColourCodeItems());
    connect(colourCode_, &QComboBox::activated, this,
            [this](int row) { editor_.chooseColourCode(row); });

    form->addRow(MakeListLabel(page, u"Label1_0"_s, 20110), boxes_[RadioIdEditor::Id]);
    form->addRow(MakeListLabel(page, u"Label1_1"_s, 20111), boxes_[RadioIdEditor::Name]);
    form->addRow(MakeListLabel(page, u"Label2"_s, 20101), colourCode_);

    openFirstRecord(page, [this] { showState(); });
    resize(380, 180);
}

void RadioIdDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxTexts(boxes_, editor_);
    // Keeps the list silent while its row is set from the record.
    const QSignalBlocker block(colourCode_);
    colourCode_->setCurrentIndex(editor_.colourCode());
    showNavigation();
}

void RadioIdDialog::save(SaveAction action) {
    SaveListRecord(this, RadioIdView, page_, editor_, action);
    // A refused save shows the normalised ID; a move shows the new record.
    if (result() != Accepted) showState();
}

bool RadioIdDialog::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* id = boxes_[RadioIdEditor::Id];
    QLineEdit* name = boxes_[RadioIdEditor::Name];
    if (watched != id && watched != name) return QDialog::eventFilter(watched, event);
    // Qt sends the ID box its focus-out before the name box gets its focus-in, so moving from ID
    // to name runs leaveId() before enterName().
    if (event->type() == QEvent::FocusIn) {
        if (watched == name) {
            // The editor may change the name on entry, so the box is refilled at once; the queued
            // select-all from HandleBoxEvent() then covers the new text.
            editor_.enterName();
            ShowBoxText(name, editor_.text(RadioIdEditor::Name));
        }
        ShowControlHelpTip(static_cast<QLineEdit*>(watched));
    }
    const std::function<void()> leaveId = [this, id] {
        editor_.leaveId();
        ShowBoxText(id, editor_.text(RadioIdEditor::Id));
    };
    // The name box gets an empty function, which turns off both the digit filter and the leave
    // step, so letters can be typed there.
    if (HandleBoxEvent(static_cast<QLineEdit*>(watched), event, watched == id ? leaveId : nullptr))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
