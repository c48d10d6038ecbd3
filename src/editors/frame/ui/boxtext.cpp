/*
 * Replaces a box's text only when it differs, reading the cursor first because setText moves it.
 */
#include "editors/frame/ui/boxtext.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace hrx {

void ShowBoxText(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const QSignalBlocker block(box);
    const int cursor = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(std::min<int>(cursor, int(text.size())));
}

} // namespace hrx
