/*
 * Writes controller rows into combo boxes without signals and turns key filters into event-filter
 * answers, with both key helpers resting on DropBoxKey.
 */
#include "editors/digital/ui/digitalwidgets.h"

#include "editors/digital/digitalboxes.h"
#include "editors/lists/ui/listeditorboxes.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace hrx {

void ShowComboRow(QComboBox* combo, int row) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(row);
}

bool DropHexKey(QObject* box, QEvent* event) {
    // FilterHexKey answers with a CodeKey, so its two flags are repacked into the KeyDecision that
    // DropBoxKey expects.
    return DropBoxKey(box, event, [](int code) {
        const CodeKey key = FilterHexKey(code);
        return KeyDecision{key.accept, key.focusNext};
    });
}

bool DropFilteredKey(QObject* box, QEvent* event, const std::function<KeyDecision(int)>& filter) {
    return DropBoxKey(box, event, filter);
}

} // namespace hrx
