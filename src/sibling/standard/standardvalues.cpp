/*
 * Turns a node's text into a number that fits the field's type. Each failure is thrown by Fail
 * with the node's index, so a returned value needs no further check.
 */
#include "standardvalues.h"

#include <cmath>
#include <limits>

namespace hrx::standard {

void Fail(int32_t node, const char* what) {
    throw ReadFailure{node, what};
}

double ToNumber(const StandardTree& t, int32_t node) {
    bool ok = false;
    const double v = t.value(node).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) Fail(node, "no number");
    return v;
}

namespace {

template <class T> T toWhole(const StandardTree& t, int32_t node) {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const double v = std::nearbyint(ToNumber(t, node));
    // Tested after rounding and before the cast, which would be undefined out of range. For a
    // byte, 255.4 becomes 255 and passes, while 255.5 becomes 256 and fails.
    if (v < double(std::numeric_limits<T>::min()) || v > double(std::numeric_limits<T>::max()))
        Fail(node, "out of range");
    return T(v);
}

} // namespace

int16_t ToInt16(const StandardTree& t, int32_t node) {
    return toWhole<int16_t>(t, node);
}

int32_t ToInt32(const StandardTree& t, int32_t node) {
    return toWhole<int32_t>(t, node);
}

uint8_t ToByte(const StandardTree& t, int32_t node) {
    return toWhole<uint8_t>(t, node);
}

float ToSingle(const StandardTree& t, int32_t node) {
    const double v = ToNumber(t, node);
    if (std::fabs(v) > double(std::numeric_limits<float>::max())) Fail(node, "out of range");
    return float(v);
}

} // namespace hrx::standard
