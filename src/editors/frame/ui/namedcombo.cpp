/*
 * Creates a combo box with its object name and its texts, added in the given order.
 */
#include "editors/frame/ui/namedcombo.h"

#include <QComboBox>

namespace hrx {

QComboBox* MakeNamedCombo(QWidget* parent, const QString& objectName, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->addItems(items);
    return combo;
}

} // namespace hrx
