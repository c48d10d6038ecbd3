#pragma once
// Row lists that items of more than one table share.

#include "optionitem.h"

namespace hrx {

// The name of every zone in use, in zone order (items 2, 48, 118, 120).
OptionRows ZoneNameRows(const Codeplug& data);
// Key 39006 with value 0, then one row per auto-repeater offset in use with its entry
// number 1-250 as value (items 77, 78, 145, 146).
OptionRows AutoRepOffsetRows(const Codeplug& data);
// Call hold times: 1 to 30 followed by key 39005, "30min", key 302012 (items 30, 49, 152,
// 153; they store row + 1).
OptionRows HoldTimeRows();
// The frequency steps "2.5K" to "50K" (items 26, 197).
OptionRows StepRows();
// The colours, keys 302016 to 302022 (items 130, 154, 158, 159).
OptionRows ColourRows();

} // namespace hrx
