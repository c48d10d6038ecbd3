/*
 * Builds the captioned and named widgets that the list dialogs place in their forms, filters typed
 * keys for their boxes, and repaints grid rows after a save touched other views.
 */
#include "editors/lists/ui/listeditorboxes.h"

#include "core/services/language.h"
#include "editors/frame/ui/keyfilter.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewtable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace hrx {

QLineEdit* MakeListBox(QWidget* parent, const QString& objectName, int maxLength,
                       const QString& helpTag) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    box->setProperty(HelpTagProperty, helpTag);
    return box;
}

QLabel* MakeListLabel(QWidget* parent, const QString& objectName, int key) {
    auto* label = new QLabel(GetLanguageText("OTHER", key), parent);
    label->setObjectName(objectName);
    return label;
}

bool DropBoxKey(QObject* box, QEvent* event, const std::function<KeyDecision(int)>& filter) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const int code = TypedKeyCode(key);
    // A negative code means the key types no character, so it passes unfiltered and the caret can
    // still move.
    if (code < 0) return false; // cursor and function keys
    const KeyDecision d = filter(code);
    if (d.focusNext) {
        // The Tab goes straight to the box, so its event filter sees it before the box does; the
        // original key is then dropped.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &tab);
        return true;
    }
    return !d.accept;
}

void RedrawViews(ViewSet views, int page) {
    for (int view = 0; view < 32; ++view) {
        if (!views.has(view)) continue;
        const int rows = ViewGridRowCount(view, page);
        // Grid rows count from 1 and the last is included: a count of 3 redraws rows 1, 2 and 3, a
        // count of 0 none.
        for (int row = 1; row <= rows; ++row)
            RedrawViewRow(view, row);
    }
}

} // namespace hrx
