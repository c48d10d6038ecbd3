/*
 * Builds the window frame: the page goes into a scroll area that takes the spare height, and the
 * button row stays below it, outside the scrolling.
 */
#include "editorlayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hrx {

void LayOutRecordEditor(QDialog* dialog, QWidget* page, const QString& frameName,
                        const std::array<QPushButton*, 4>& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(buttons[0]);
    row->addWidget(buttons[1]);
    // The stretch takes up the spare width and so keeps the two button pairs apart.
    row->addStretch();
    row->addWidget(buttons[2]);
    row->addWidget(buttons[3]);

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
