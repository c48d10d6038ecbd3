/*
 * Helpers for list editors that report a refused save and bring typed text within limits of
 * length, bytes, number range or digits, returning the adjusted text for the caller to use.
 */
#include "editors/lists/listeditorframe.h"

#include "core/lists/lookups.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

namespace hrx {

namespace {

// Strips only the blank character, so tabs and line breaks at the ends stay, unlike with
// QString::trimmed.
QString TrimBlanks(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

// A cut between CR and LF would leave half a line break.
QString CutLineBreakSafe(QString cut) {
    if (cut.endsWith(u'\r')) cut.chop(1);
    return cut;
}

} // namespace

SaveResult RefuseSave(int messageKey) {
    Report(GetLanguageText("OTHER", messageKey));
    return SaveResult::Refused;
}

QString LimitBoxText(const QString& text, int chars, int bytes) {
    QString t = text;
    if (chars > 0 && t.size() > chars) t = CutLineBreakSafe(t.left(chars));
    if (bytes < 1) return t;
    const QString trimmed = TrimBlanks(t);
    // Outer blanks do not count towards the byte limit, and a text that fits keeps them.
    if (!IsStrOverBytes(trimmed, bytes)) return t;
    return CutLineBreakSafe(CutStrToBytes(trimmed, bytes));
}

QString ClampNumberText(const QString& text, int32_t low, int32_t high) {
    const QString plain = ZeroPadText(text, 0);
    if (plain.isEmpty()) return {};
    return QString::number(std::clamp(plain.toLongLong(), qint64(low), qint64(high)));
}

QString DigitsOrEmpty(const QString& text) {
    if (text.isEmpty()) return {};
    // One other character empties the whole text: "12a" gives nothing, not 12.
    for (QChar c : text)
        if (c < u'0' || c > u'9') return {};
    return text;
}

} // namespace hrx
