#include "editors/frame/ui/editorlayout.h"

#include "shell/ui/formlanguage.h"
#include "shell/ui/screenfit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hrx {

namespace {

// The row of `buttons` on the right, at the foot of `layout`.
void AddButtonRow(QVBoxLayout* layout, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    layout->addLayout(row);
}

// The buttons exist before the page joins the dialog, so they come first in its tab order and
// the first of them would take the focus when the dialog opens: Space would then press
// Previous. The dialog opens in the first field of its page instead, as it stands when shown.
class FirstFieldFocus : public QObject {
public:
    FirstFieldFocus(QWidget* page, QDialog* dialog) : QObject(dialog), page_(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || dialog->focusWidget()) return false;
        for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
            if (page_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(dialog)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return false;
    }

private:
    QWidget* page_;
};

} // namespace

void LayOutRecordEditor(QDialog* dialog, QWidget* page, const QString& frameName,
                        const RecordButtons& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.previous);
    row->addWidget(buttons.next);
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);

    QScrollArea* frame = MakeScreenFrame(page, dialog);
    frame->setObjectName(frameName);
    // The frame is no stop of its own: Tab goes from field to field.
    frame->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(frame, 1);
    layout->addLayout(row);

    dialog->installEventFilter(new FirstFieldFocus(page, dialog));
    // Enter in a field that has no use of its own for it presses OK.
    buttons.ok->setDefault(true);
}

void LayOutWithButtonRow(QDialog* dialog, QWidget* body, int stretch,
                         std::initializer_list<QPushButton*> buttons) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(body, stretch);
    AddButtonRow(layout, buttons);
}

void LayOutWithButtonRow(QDialog* dialog, QLayout* body, int stretch,
                         std::initializer_list<QPushButton*> buttons) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(body, stretch);
    AddButtonRow(layout, buttons);
}

void StackAboveOkCancel(QDialog* dialog, QWidget* content) {
    QDialogButtonBox* buttons = MakeOkCancelButtons(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    auto* outer = new QVBoxLayout(dialog);
    outer->addWidget(content);
    outer->addWidget(buttons);
    SetOKCancelCaptions(dialog);
}

} // namespace hrx
