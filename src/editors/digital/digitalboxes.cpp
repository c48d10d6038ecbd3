/*
 * Converts ID and number texts of the digital editors to values and back. The readers return
 * nothing for a text they cannot use, which leaves the fallback to the caller, and the functions
 * for leaving a box build on them to pad or limit what was typed.
 */
#include "editors/digital/digitalboxes.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

namespace hrx {

namespace {

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

QString LeftFilled(const QString& text, int width) {
    return text.size() < width ? QString(width - text.size(), u'0') + text : text;
}

} // namespace

QString HexText(int64_t value, int width) {
    // The mask keeps the low 32 bits, so a negative value shows as eight digits: -1 gives
    // "FFFFFFFF".
    return LeftFilled(QString::number(qulonglong(value) & 0xFFFFFFFFull, 16).toUpper(), width);
}

std::optional<uint32_t> ReadHex(const QString& text) {
    // Eight hexadecimal digits are the most that 32 bits hold, so the conversion below cannot lose
    // a digit.
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    for (QChar c : text)
        if (!IsHexDigit(c)) return std::nullopt;
    return uint32_t(text.toULongLong(nullptr, 16));
}

QString LeavePrivateIdText(const QString& text) {
    if (text.isEmpty()) return text;
    // "1A" becomes "001A". The limit needs no check here, since three digits reach at most FFF,
    // below DEEE.
    if (text.size() < 4) return LeftFilled(text, 4);
    const auto value = ReadHex(text);
    if (value && *value > uint32_t(MdcMaxPrivateId)) return QStringLiteral("DEEE");
    return text;
}

QString LeaveGroupIdText(const QString& text) {
    return text.isEmpty() ? text : LeftFilled(text, 3);
}

KeyDecision FilterIdKey(int code) {
    return FilterKey(KeyFilter::Digits, code);
}

std::optional<int32_t> ReadClampedNumber(const QString& text, int32_t low, int32_t high) {
    const QString digits = text.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    int64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Past the bound every further digit only makes it larger.
        if (value <= high) value = value * 10 + (c.unicode() - u'0');
    }
    // With high 100, "12345" grows to 1, 12 and 123, then stops growing and is held to 100. The
    // loop still looks at the remaining characters, so a letter further on gives no number.
    return int32_t(std::clamp<int64_t>(value, low, high));
}

QString LeaveIdText(const QString& text, int32_t low, int32_t high) {
    const auto value = ReadClampedNumber(text, low, high);
    return value ? QString::number(*value) : text;
}

QStringList DirectKeyTexts(std::initializer_list<int> keys) {
    QStringList texts;
    for (int key : keys)
        texts << CutNull(ReadLanguageFileText("OTHER", key));
    return texts;
}

QString TenthsText(int tenths) {
    if (tenths % 10 == 0) return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

} // namespace hrx
