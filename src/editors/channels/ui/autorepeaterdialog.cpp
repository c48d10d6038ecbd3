/*
 * Shows one record value in a text box and hands typed text to the controller editor_ as it
 * changes. The constructor builds the widgets, loads the record into the controller and then calls
 * showState(), which a successful save repeats. The event filter serves the box alone: it screens
 * its keys and selects its text on entry.
 */
#include "autorepeaterdialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/keyfilter.h"

#include "shell/helptips.h"
#include "shell/ui/decimalbox.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

AutoRepeaterDialog::AutoRepeaterDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : RecordDialog(parent, u"Frm_X_AutoRepFreq"_s, cp, context) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    label_ = new QLabel(page);
    offset_ = new QLineEdit(page);
    offset_->setObjectName(u"Text1_0"_s);
    offset_->setMaxLength(AutoRepeaterEditor::OffsetLength);
    MakeDecimalBox(offset_);
    offset_->installEventFilter(this);
    layout->addWidget(label_);
    layout->addWidget(offset_);
    layout->addStretch();
    connect(offset_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.editOffset(text); });
    placePage(page);
    resize(320, 140);

    SetFormFont(this);
    SetFormHelpNode(objectName());
    editor_.load();
    showState();
}

void AutoRepeaterDialog::showState() {
    setWindowTitle(editor_.title());
    label_->setText(editor_.caption());
    offset_->setText(editor_.offset());
    showNavigation();
    SetOKCancelCaptions(this);
}

void AutoRepeaterDialog::save(SaveAction action) {
    if (SaveRecord(this, AutoRepeaterView, editor_, action)) showState();
}

bool AutoRepeaterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == offset_) {
        if (event->type() == QEvent::KeyPress) {
            // A true result ends the key press here and the box does not see it. The lambda lets
            // the key helper move the focus on.
            if (TakeBoxKey(static_cast<QKeyEvent*>(event), KeyFilter::Frequency,
                           [this] { focusNextChild(); }))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            // Queued so that it runs after the box has handled the focus and a mouse click, which
            // would otherwise clear the selection.
            QMetaObject::invokeMethod(offset_, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
