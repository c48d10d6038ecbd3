/*
 * Cuts stored text at its first NUL, or else trims trailing blanks; TrimNull then strips leading
 * blanks from that result.
 */
#include "fixedtext.h"

namespace hrx {

QString CutNull(const QString& text) {
    QString s = text;
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    if (nul < 0) {
        qsizetype end = s.size();
        while (end > 0 && s.at(end - 1) == u' ')
            --end;
        s.truncate(end);
        return s;
    }
    // Blanks before the NUL stay, so "AB", blank, NUL keeps its blank.
    s.truncate(nul);
    return s;
}

QString TrimNull(const QString& text) {
    QString s = CutNull(text);
    qsizetype start = 0;
    while (start < s.size() && s.at(start) == u' ')
        ++start;
    return s.mid(start);
}

} // namespace hrx
