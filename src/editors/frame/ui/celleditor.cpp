/*
 * Lays an edit frame over the grid's current cell and fits the frame's direct children into it.
 * Without a valid cell or a parent widget nothing moves.
 */
#include "editors/frame/ui/celleditor.h"

#include "shell/gridlayouts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QWidget>

namespace hrx {

void MoveEditFrameToCell(QWidget* frame, const QAbstractItemView* grid) {
    const QModelIndex cell = grid->currentIndex();
    QWidget* form = frame->parentWidget();
    if (!cell.isValid() || !form) return;
    const QRect rect = grid->visualRect(cell);
    // visualRect is in viewport coordinates, while setGeometry needs the parent's, so the corner
    // goes through global ones.
    const QPoint topLeft = form->mapFromGlobal(grid->viewport()->mapToGlobal(rect.topLeft()));
    const int margin = TwipsToPixels(15);
    frame->setGeometry(topLeft.x(), topLeft.y(), rect.width() - margin, rect.height() - margin);

    const int buttonHeight = TwipsToPixels(400);
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractButton*>(control)) {
            frame->resize(frame->width(), buttonHeight);
            control->setGeometry(0, 0, rect.width(), buttonHeight);
        } else {
            // The negative offset pushes the control's top and left edges outside the frame, which
            // clips them.
            control->setGeometry(-margin, -margin, frame->width(), frame->height());
        }
    }
}

} // namespace hrx
