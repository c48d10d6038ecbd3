#pragma once
// A value text of the app-data files stored into a record field, converted by the field's
// own type: so every field comes back at its full width and precision (a 32-bit field takes
// every 32-bit value, a double keeps its fraction).
//
// Numbers may have blanks around them, a sign, "." as the decimal point and an exponent;
// whole-number fields take the nearest whole number, halves to the even one. An empty text,
// one that is no number, or a number outside the field's range does not convert: the field
// keeps its value and the store says false. A text field takes the text padded with blanks
// or cut to its width.

#include "core/records/fixedtext.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace hrx::appdata {

// The nearest whole number (halves to even) when it lies in lo..hi.
std::optional<int64_t> WholeNumber(const QString& text, int64_t lo, int64_t hi);
// The number as a double; none for an empty, non-numeric or non-finite text.
std::optional<double> RealNumber(const QString& text);

template <std::integral T> bool Store(T& field, const QString& text) {
    const auto n = WholeNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (!n) return false;
    field = T(*n);
    return true;
}
bool Store(bool& field, const QString& text);
bool Store(double& field, const QString& text);
// The nearest single-precision value.
bool Store(float& field, const QString& text);
bool Store(QString& field, const QString& text);
template <int N> bool Store(FixedText<N>& field, const QString& text) {
    field.set(text);
    return true;
}

} // namespace hrx::appdata
