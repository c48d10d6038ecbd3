#include "autorepeaterdialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/keyfilter.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

AutoRepeaterDialog::AutoRepeaterDialog(Codeplug& cp, const EditorContext& context, QWidget* parent)
    : QDialog(parent), editor_(cp, context) {
    setObjectName(u"Frm_X_AutoRepFreq"_s);
    setModal(true);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    label_ = new QLabel(page);
    offset_ = new QLineEdit(page);
    offset_->setObjectName(u"Text1_0"_s);
    offset_->setMaxLength(AutoRepeaterEditor::OffsetLength);
    offset_->installEventFilter(this);
    layout->addWidget(label_);
    layout->addWidget(offset_);
    layout->addStretch();
    connect(offset_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.editOffset(text); });
    buttons_ = MakeRecordButtons(this, [this](SaveAction action) { save(action); });
    LayOutRecordEditor(this, page, u"Frame1"_s, buttons_);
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
    ShowNavigation(buttons_, editor_.navigation());
    SetOKCancelCaptions(this);
}

void AutoRepeaterDialog::save(SaveAction action) {
    if (SaveRecord(this, AutoRepeaterView, editor_, action)) showState();
}

bool AutoRepeaterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == offset_) {
        if (event->type() == QEvent::KeyPress) {
            switch (FilterBoxKey(static_cast<QKeyEvent*>(event), KeyFilter::Frequency)) {
            case BoxKey::Pass:
                break;
            case BoxKey::NextControl:
                focusNextChild();
                return true;
            case BoxKey::Drop:
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(offset_, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
