// Number and caption conversions of imported fields.

#include "importvalues.h"

#include "listtexts.h"

#include "core/services/convert.h"
#include "core/services/language.h"

#include <cmath>
#include <limits>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace hrx {

// Converts imported cell texts into field values, handing back an empty text on success and the
// message on refusal. The StoreNumber overloads share one template, which settles blank cells
// first and then takes whole numbers through ParseWhole and real ones through storeReal;
// StoreNumberOr replaces non-numbers before joining the same path. A numeric field is assigned
// only after its checks, so a refused cell leaves it unchanged. Caption look-ups never refuse: an
// unknown text gives a default.
std::optional<double> ImportNumber(const QString& text) {
    double v = 0.0;
    if (!IsNumericText(text, &v)) return std::nullopt;
    return v;
}

QString NotANumber(const QString& text) {
    return ProgramText(3050).arg(text);
}
QString OutOfRange(const QString& text) {
    return ProgramText(3051).arg(text);
}

// Rounding comes before the range check: for 0 to 255, "255.4" is stored as 255, but "255.5"
// rounds to 256 and is refused. `out` is untouched on refusal.
QString ParseWhole(const QString& text, int64_t min, int64_t max, int64_t& out) {
    const std::optional<double> v = ImportNumber(text);
    if (!v) return NotANumber(text);
    const double r = RoundHalfEven(*v);
    if (r < double(min) || r > double(max)) return OutOfRange(text);
    out = int64_t(r);
    return {};
}

// Only non-empty members count towards the capacity: with 2, "A||B|" passes, while "A|B|C" is
// refused and leaves A and B in `out`.
QString SplitMembers(const QString& text, int capacity, QStringList& out) {
    out.clear();
    for (const QString& piece : text.split(u'|')) {
        const QString member = TrimNull(piece);
        if (member.isEmpty()) continue;
        if (out.size() >= capacity) return ProgramText(3052).arg(capacity);
        out.push_back(member);
    }
    return {};
}

// A capacity message is held back while the pieces that did fit are converted, so a bad number
// among them is reported instead. With capacity 2, "1|x|3" names x and leaves 1 in `out`; "1|2|3"
// leaves 1 and 2 and returns the capacity message.
QString SplitNumbers(const QString& text, int capacity, QList<double>& out) {
    QStringList pieces;
    QString error = SplitMembers(text, capacity, pieces);
    out.clear();
    for (const QString& piece : pieces) {
        const std::optional<double> v = ImportNumber(piece);
        if (!v) return NotANumber(piece);
        out.push_back(*v);
    }
    return error;
}

namespace {

// A non-blank text as a whole number of T's range.
template <class T> QString storeWhole(T& field, const QString& text) {
    // Parsed in 64 bits so that the range of T is checked before the value is narrowed.
    int64_t v = 0;
    const QString error =
        ParseWhole(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v);
    if (error.isEmpty()) field = T(v);
    return error;
}

// A non-blank text as a decimal number; a Single refuses what it cannot hold.
template <class T> QString storeReal(T& field, const QString& text) {
    const std::optional<double> v = ImportNumber(text);
    if (!v) return NotANumber(text);
    // Checked before the cast, since converting a double beyond float's range is undefined; lost
    // precision is accepted.
    if (std::is_same_v<T, float> && std::abs(*v) > double(std::numeric_limits<float>::max()))
        return OutOfRange(text);
    field = T(*v);
    return {};
}

// A blank cell as `empty` says, any other by the field's kind of number.
template <class T> QString storeNumber(T& field, const QString& text, EmptyCell empty) {
    // Blanks must be settled before parsing, which would refuse them whatever the column chose.
    // Keeps falls through to the empty return with the field unchanged.
    if (text.trimmed().isEmpty()) {
        if (empty == EmptyCell::Fails) return NotANumber(text);
        if (empty == EmptyCell::Zero) field = 0;
        return {};
    }
    if constexpr (std::is_floating_point_v<T>)
        return storeReal(field, text);
    else
        return storeWhole(field, text);
}

template <class T> QString storeOr(T& field, const QString& text, T otherwise) {
    // Only a text that is no number is replaced: for a uint8_t field "abc" stores `otherwise`, but
    // "300" is still refused as out of range.
    if (!ImportNumber(text)) {
        field = otherwise;
        return {};
    }
    return storeNumber(field, text, EmptyCell::Fails);
}

} // namespace

QString StoreNumber(int16_t& f, const QString& t, EmptyCell e) {
    return storeNumber(f, t, e);
}
QString StoreNumber(int32_t& f, const QString& t, EmptyCell e) {
    return storeNumber(f, t, e);
}
QString StoreNumber(uint8_t& f, const QString& t, EmptyCell e) {
    return storeNumber(f, t, e);
}
QString StoreNumber(double& f, const QString& t, EmptyCell e) {
    return storeNumber(f, t, e);
}
QString StoreNumber(float& f, const QString& t, EmptyCell e) {
    return storeNumber(f, t, e);
}
QString StoreNumberOr(int16_t& f, const QString& t, int16_t o) {
    return storeOr(f, t, o);
}
QString StoreNumberOr(int32_t& f, const QString& t, int32_t o) {
    return storeOr(f, t, o);
}
QString StoreNumberOr(uint8_t& f, const QString& t, uint8_t o) {
    return storeOr(f, t, o);
}
QString StoreNumberOr(double& f, const QString& t, double o) {
    return storeOr(f, t, o);
}

QString OtherText(ListTexts& texts, int key) {
    return texts.other(key);
}

int CaptionValue(ListTexts& texts, const QString& text, const TextList& captions,
                 int defaultValue) {
    // Skipping the default lets another value with the same caption win: if 0 and 2 share a text
    // and 0 is the default, that text gives 2.
    for (int v = 0; v < captions.count(); ++v)
        if (v != defaultValue && texts.other(captions.key(v)) == text) return v;
    return defaultValue;
}

int OnOff(ListTexts& texts, const QString& text) {
    // The match is exact, so a differing case or stray blank reads as off without a message.
    return texts.other(20085) == text ? 1 : 0;
}

} // namespace hrx
