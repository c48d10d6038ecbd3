// The conversions of imported fields, by kind.

#include "importfields.h"

namespace hrx {

QString StoreListField(ImportBuffers&, ListTexts&, ListKind, int, int, const QString&) {
    return QStringLiteral("this list cannot be imported yet");
}

} // namespace hrx
