/*
 * Turns the value texts of the files into numbers and stores them into fields of different types.
 * The numeric stores parse through RealNumber, directly or by way of WholeNumber, and write the
 * field only once the parse and the range test have passed, so a refused text leaves the old
 * value.
 */
#include "valuestore.h"

#include <cmath>

namespace hrx::appdata {

std::optional<double> RealNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Only the number forms the files use: no "inf", "nan" or hexadecimal.
    for (QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E'))
            return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok); // always "." as the decimal point
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int64_t> WholeNumber(const QString& text, int64_t lo, int64_t hi) {
    const std::optional<double> v = RealNumber(text);
    if (!v) return std::nullopt;
    const double n = std::nearbyint(*v); // the default rounding: halves to even
    // Tested after the rounding: for a bool, 1.4 becomes 1 and is taken, while 1.5 becomes 2 and
    // is refused.
    if (n < double(lo) || n > double(hi)) return std::nullopt;
    return int64_t(n);
}

bool Store(bool& field, const QString& text) {
    const auto n = WholeNumber(text, 0, 1);
    if (!n) return false;
    field = *n != 0;
    return true;
}

bool Store(double& field, const QString& text) {
    const std::optional<double> v = RealNumber(text);
    if (!v) return false;
    field = *v;
    return true;
}

bool Store(float& field, const QString& text) {
    const std::optional<double> v = RealNumber(text);
    // Refused before the cast, which is undefined beyond the float range.
    if (!v || std::fabs(*v) > double(std::numeric_limits<float>::max())) return false;
    field = float(*v);
    return true;
}

bool Store(QString& field, const QString& text) {
    field = text;
    return true;
}

} // namespace hrx::appdata
