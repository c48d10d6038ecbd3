#include "editors/lists/codeboxes.h"

namespace hrx {

namespace {

// The character a printable key gives in the box; a null character when it is dropped.
QChar Accepted(QChar c) {
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) return c;
    if (c >= u'a' && c <= u'f') return c.toUpper();
    return {};
}

} // namespace

CodeKey FilterHexKey(int code) {
    if (code == 3 || code == 22 || code == 24) return {false, false, {}};
    if (code == 13) return {false, true, {}};
    if (code < 0 || code > 127) return {false, false, {}};
    if (code < 32 || code == 127) return {true, false, QChar(code)};
    const QChar c = Accepted(QChar(code));
    return {!c.isNull(), false, c};
}

QString CleanHexText(const QString& text, int maxLength) {
    QString out;
    for (QChar c : text) {
        if (out.size() >= maxLength) break;
        if (const QChar a = Accepted(c); !a.isNull()) out += a;
    }
    return out;
}

} // namespace hrx
