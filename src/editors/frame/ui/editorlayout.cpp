#include "editors/frame/ui/editorlayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hrx {

void LayOutRecordEditor(QDialog* dialog, QWidget* page, const QString& frameName,
                        const RecordButtons& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.previous);
    row->addWidget(buttons.next);
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);

    auto* frame = new QScrollArea(dialog);
    frame->setObjectName(frameName);
    frame->setWidget(page);
    frame->setWidgetResizable(true);
    frame->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(frame, 1);
    layout->addLayout(row);
}

} // namespace hrx
