/*
 * Turns coded field values into caption texts and lists their keys.
 */
#include "valuecaptions.h"

#include "core/services/language.h"

namespace hrx {

// With CallTypeCaptions, 1 looks up key 20551, while 3 gives "3".
QString TextList::text(int value) const {
    const int k = key(value);
    return k != 0 ? GetLanguageText("OTHER", k) : QString::number(value);
}

QList<int> TextList::keys() const {
    QList<int> list;
    for (int v = 0; v < count(); ++v)
        list << key(v);
    return list;
}

} // namespace hrx
