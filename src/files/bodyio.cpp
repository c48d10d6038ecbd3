/*
 * Works out, without a stream, what a written number reads back as, so that writing and comparing
 * judge counts, gates and widths as a reader will.
 */
#include "bodyfields.h"

#include <cmath>

namespace hrx::body {

double ReadBack(FieldForm f, double value) {
    switch (f.kind) {
    case FieldKind::Byte: {
        uint8_t b = 0;
        File_Byte_Of_Value(value, b);
        return b;
    }
    case FieldKind::Int: {
        // The low byte and value / 256: -255..-1 come back as their low byte.
        const auto v = int32_t(value);
        // A -1 gives 255, so a gate on it is open.
        return v < 0 ? double(v & 0xFF) : double(v);
    }
    case FieldKind::Long:
        // Keeps the low bytes: at width 2, 70000 comes back as 70000 - 65536 = 4464.
        if (f.width < 4 && value >= 0) return std::fmod(value, std::ldexp(1.0, 8 * f.width));
        return value;
    case FieldKind::SInt:
    case FieldKind::Scaled:
    case FieldKind::Term:
    case FieldKind::Fixed:
        break;
    }
    return value;
}

} // namespace hrx::body
