/*
 * Converts values between their forms in the radio image, in texts and in signalling codes. A text
 * becomes an integer by way of IsNumericText, RoundHalfEven and a range check; FormatFixed goes
 * the other way and rounds decimal digits rather than the binary value. References change between
 * positions from 1, with 0 for none, and stored values from 0 with a marker for none. The 5-tone
 * matcher relies on the encoder and decoder beside it. The functions keep no state between calls.
 */
#include "convert.h"

#include "byteimage.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

// ---- Rounding, parsing and formatting ----

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    const double r = std::round(x); // halves away from zero
    // Halving moves the tie away from the half, so doubling the rounded half gives the even
    // neighbour: 2.5 goes through 1.25 and 1 to 2, 3.5 through 1.75 and 2 to 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

std::optional<int32_t> RoundToInt32(double x) {
    const double r = RoundHalfEven(x);
    // The rounded value is tested, not x: 2147483647.4 still fits, while 2147483647.5 rounds to
    // 2147483648 and does not. The test must precede the cast, which is undefined outside the
    // range.
    if (!std::isfinite(r) || r < double(std::numeric_limits<int32_t>::min()) ||
        r > double(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(r);
}

bool IsNumericText(QStringView text, double* value) {
    // A view, not a trimmed copy: the import asks this of every cell of a 500,000-line file.
    const QStringView t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto skipSign = [&] {
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    };
    auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - from;
    };
    skipSign();
    const qsizetype integerDigits = skipDigits();
    qsizetype digits = integerDigits;
    bool whole = true;
    if (i < n && t[i] == u'.') {
        ++i;
        digits += skipDigits();
        whole = false;
    }
    // Rejects an empty text, a lone sign and a lone "."; "5." and ".5" pass, since digits on
    // either side count.
    if (digits == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        skipSign();
        if (skipDigits() == 0) return false;
        whole = false;
    }
    if (i != n) return false;
    // A whole number of up to 15 digits is exact as a double, so its digits give the very
    // value the full conversion would, without it.
    if (whole && integerDigits <= 18) {
        // At most 18 digits keep v below 10^18, within int64_t. Leading zeros count toward the 18
        // but not toward the value limit below; whatever exceeds either takes the full conversion.
        int64_t v = 0;
        for (qsizetype k = n - integerDigits; k < n; ++k)
            v = v * 10 + (t[k].unicode() - u'0');
        if (v <= 999'999'999'999'999) {
            if (value) *value = t[0] == u'-' ? -double(v) : double(v);
            return true;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // A well-formed number too large for a double, such as "1e999", is refused here, and *value
    // stays untouched.
    if (!ok || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

QString DecimalPointText(QString text) {
    return text.replace(u',', u'.');
}

QString FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return QString::number(value);
    if (decimals < 0) decimals = 0;
    // 15 significant digits, "d.dddddddddddddde+XX".
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf(u'e');
    // The digits without their point: 88.455 gives "884550000000000" with intDigits 2. For two
    // decimals keep is 4, the digit at position 4 is "5", and "8845" goes up to "8846", shown as
    // "88.46".
    QString digits = e.left(1) + e.mid(2, ePos - 2);
    int intDigits = e.mid(ePos + 1).toInt() + 1; // digits before the decimal point
    if (intDigits <= 0) {
        // A value below 1 gets its leading zeros written out, so that one integer digit exists:
        // 0.05 has intDigits -1, gains two zeros and becomes "005...", read as 0.05.
        digits.prepend(QString(1 - intDigits, u'0'));
        intDigits = 1;
    }
    const qsizetype keep = intDigits + decimals;
    // One digit beyond those kept must exist, because the next line reads it to decide the
    // rounding.
    if (digits.size() < keep + 1) digits.append(QString(keep + 1 - digits.size(), u'0'));
    const bool up = digits.at(keep) >= u'5';
    digits.truncate(keep);
    if (up) {
        qsizetype k = keep - 1;
        // The carry runs left through the nines. If it runs off the front the number gains an
        // integer digit: 9.996 with two decimals goes from "999" to "000" to "1000", shown as
        // "10.00".
        while (k >= 0 && digits.at(k) == u'9')
            digits[k--] = u'0';
        if (k >= 0)
            digits[k] = QChar(digits.at(k).unicode() + 1);
        else {
            digits.prepend(u'1');
            ++intDigits;
        }
    }
    QString intPart = digits.left(intDigits);
    qsizetype lead = 0;
    while (lead < intPart.size() - 1 && intPart.at(lead) == u'0')
        ++lead;
    intPart = intPart.mid(lead);
    QString out = intPart;
    if (decimals > 0) out += u'.' + digits.mid(intDigits);
    const bool allZero =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals gives "0.00".
    if (value < 0 && !allZero) out.prepend(u'-');
    return out;
}

QString ShortDouble(double v) {
    return QString::number(v, 'g', 15);
}

QString ShortSingle(float v) {
    return QString::number(double(v), 'g', 7);
}

// ---- Numbered references ----

uint8_t IndexToCommByte(int16_t index, int16_t maximum) {
    // 255 marks no reference; with a maximum of up to 255 the highest stored reference is 254, so
    // the two stay distinct.
    if (index < 1 || index > maximum) return 255;
    return uint8_t(index - 1);
}

int16_t CommByteToIndex(uint8_t stored, int16_t maximum) {
    if (stored > maximum) return 0;
    return int16_t(stored + 1);
}

int32_t IndexToCommValue(int16_t index, int32_t maximum) {
    // Here the marker for none is the maximum, one above the highest stored reference, maximum -
    // 1.
    if (index < 1 || index > maximum) return maximum;
    return index - 1;
}

int16_t CommValueToIndex(int32_t stored, int16_t maximum) {
    if (stored > maximum) return 0;
    return int16_t(stored + 1);
}

int16_t CommLongToIndex(int32_t stored, int32_t maximum) {
    // Four FF bytes read as a signed value are -1, so the marker SetIndex32ToCommData writes comes
    // back as 0.
    if (stored < 0 || stored > maximum) return 0;
    return int16_t(stored + 1);
}

void SetIndex32ToCommData(ByteImage& image, uint32_t address, int32_t index, int32_t maximum) {
    const uint32_t v = (index < 1 || index > maximum) ? 0xFFFFFFFFu : uint32_t(index - 1);
    // Lowest byte first: index 300 is stored as 299, 0x12B, in the bytes 2B 01 00 00.
    for (int k = 0; k < 4; ++k)
        image.setByte(address + uint32_t(k), uint8_t(v >> (8 * k)));
}

// ---- Numbers and texts ----

namespace {
QString fitWidth(QString digits, int width) {
    // right() returns the whole text for a negative count, so a negative width is made 0 to give
    // an empty text.
    if (width < 0) width = 0;
    if (digits.size() < width) return QString(width - digits.size(), u'0') + digits;
    return digits.right(width);
}
} // namespace

QString ToHexStr(int32_t value, int width) {
    return fitWidth(QString::number(uint32_t(value), 16).toUpper(), width);
}

QString ByteToHexText(uint8_t value) {
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QString OctText(int32_t value, int width) {
    return fitWidth(QString::number(uint32_t(value), 8), width);
}

uint8_t LowByteOfInt(int16_t value) {
    return uint8_t(uint16_t(value) & 0xFF);
}

int16_t ByteToSignedInt(uint8_t value) {
    return value >= 128 ? int16_t(value - 256) : value;
}

int16_t BytesToInt16(uint8_t low, uint8_t high, int16_t defaultValue) {
    // A high byte above 127 would exceed the positive range of int16_t, so it selects the default.
    // Low 0x12 with high 0x01 gives 274.
    if (high > 127) return defaultValue;
    return int16_t(high * 256 + low);
}

QChar DigitToChar(int value) {
    if (value >= 0 && value <= 9) return QChar(u'0' + value);
    if (value >= 10 && value <= 35) return QChar(u'A' + (value - 10));
    return u'0';
}

int HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

int32_t ValOrDefault(const QString& text, int32_t defaultValue) {
    double v = 0;
    if (!IsNumericText(text, &v)) return defaultValue;
    return RoundToInt32(v).value_or(defaultValue);
}

int16_t BoolToFlag(int16_t flag) {
    return flag != 0 ? 1 : 0;
}

bool FlagToBool(int16_t value) {
    return value >= 1;
}

QString GetFileNameFromPath(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so the larger position is the last separator
    // of either kind, and a negative one means there is none.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString GetPathFolder(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.left(cut);
}

// ---- Signalling codes ----

QString DtmfToShow(const QString& code) {
    QString s = code;
    s.replace(u'E', u'*');
    s.replace(u'F', u'#');
    return s;
}

QString ShowToDtmf(const QString& shown) {
    QString s = shown;
    s.replace(u'*', u'E');
    s.replace(u'#', u'F');
    return s;
}

QString EncodeFiveToneRepeat(const QString& code) {
    if (code.isEmpty()) return QString();
    const bool keepTail = code.startsWith(u"E1"_s);
    QString out(code.at(0));
    for (qsizetype i = 1; i < code.size(); ++i) {
        // i is 0-based here: the ninth character and on stay in an "E1" code. Otherwise a
        // digit equal to the one sent before it becomes the repeat tone; the comparison is
        // with the result, so a run alternates between the digit and "E" (two repeat tones
        // in a row would be one tone on the air) and coding a coded code changes nothing.
        if (keepTail && i >= 8)
            out += code.at(i);
        else if (code.at(i) == out.back())
            out += u'E';
        else
            out += code.at(i);
    }
    return out;
}

QString GetFiveToneRepeatCode(const QString& code, const QString& /*unused*/) {
    return EncodeFiveToneRepeat(code);
}

QString DecodeFiveToneRepeat(const QString& code, int count) {
    if (code.isEmpty() || count <= 0) return QString();
    QChar last = code.at(0);
    QString out(last);
    for (qsizetype i = 1; i < code.size(); ++i) {
        // last holds the latest real digit, so alternating codes unfold too: "1E1E1" becomes
        // "11111". An "E" in first place has nothing to repeat and stays.
        if (code.at(i) == u'E')
            out += last;
        else {
            out += code.at(i);
            last = code.at(i);
        }
    }
    return out.right(count);
}

bool MatchFiveToneId(const QString& code, const QString& ownId) {
    // Comes first, so without an own ID not even a "SelfID" code matches.
    if (ownId.isEmpty()) return false;
    if (code.endsWith(u"SelfID"_s)) return true;
    if (code.size() == 11) {
        const QString tail = code.right(5);
        // The tail may carry the ID plain or coded by itself: for 11234 both "11234" and "1E234"
        // match.
        return tail == ownId || tail == EncodeFiveToneRepeat(ownId);
    }
    // The whole code is decoded before the last five are taken, because the ID's first digit may
    // repeat the digit ahead of it: "12345E6789" becomes "1234556789" and matches 56789.
    if (code.size() == 10) return DecodeFiveToneRepeat(code, 5) == ownId;
    return false;
}

} // namespace hrx
