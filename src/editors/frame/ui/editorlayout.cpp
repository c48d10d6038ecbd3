#include "editors/frame/ui/editorlayout.h"

#include "shell/ui/formlanguage.h"
#include "shell/ui/screenfit.h"

#include <QDialog>
#include <QDialogButtonBox>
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
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(frame, 1);
    layout->addLayout(row);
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
