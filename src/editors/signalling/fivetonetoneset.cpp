/*
 * Holds the typed texts apart from the caller's tone array, which is kept by reference, must
 * outlive this object and changes only in ok().
 */
#include "fivetonetoneset.h"

#include "fivetonestandards.h"

#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

FiveToneToneSet::FiveToneToneSet(std::array<int16_t, Tones>& tones) : tones_(tones) {
    for (int i = 0; i < Tones; ++i)
        texts_[size_t(i)] = FormatTenthsHz(tones_[size_t(i)]);
}

void FiveToneToneSet::leave(int i) {
    QString& text = texts_[size_t(i)];
    double value = 0;
    if (!IsNumericText(text, &value) || value < 288.5)
        text = u"288.5"_s;
    else if (value > 3106.0)
        text = u"3106.0"_s;
}

void FiveToneToneSet::ok(int focused) {
    if (focused >= 0 && focused < Tones) leave(focused);
    for (int i = 0; i < Tones; ++i) {
        double value = 0;
        if (!IsNumericText(texts_[size_t(i)], &value)) continue;
        // Boxes other than the focused one are not range-checked here, so the limits matter: 4000
        // Hz would be 40000, beyond int16_t, and the old tone stays.
        if (const auto tenths = RoundToInt32(value * 10);
            tenths && *tenths >= INT16_MIN && *tenths <= INT16_MAX)
            tones_[size_t(i)] = int16_t(*tenths);
    }
}

} // namespace hrx
