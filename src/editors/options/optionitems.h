#pragma once
// The item tables of the optional settings dialog, one per group of items. Together they
// hold every item 0-202 once; the engine indexes them by item number.

#include "optionitem.h"

#include <span>

namespace hrx {

// Items 0-52 but the programmable keys: sides, audio, broadcast receiver, power, display.
std::span<const OptionItem> BasicOptionItems();
// Items 14-23: the programmable keys, short and long press.
std::span<const OptionItem> KeyOptionItems();
// Items 53-113: prompts, monitoring, auto-repeater, zones, Bluetooth, display, locks.
std::span<const OptionItem> PromptOptionItems();
// Items 114-157: start-up channel, roaming, display, Bluetooth.
std::span<const OptionItem> StartupOptionItems();
// Items 158-202: display, repeater, audio, weather, AM, satellite.
std::span<const OptionItem> DisplayOptionItems();

// All five tables, in this order.
std::array<std::span<const OptionItem>, 5> AllOptionItemTables();

} // namespace hrx
