#pragma once
// The section readers of the Standard reader, by the kind of section.

#include "standardtree.h"

#include <cstdint>

namespace hrx {
struct Codeplug;
}

namespace hrx::standard {

// Reads the root `section` when it is one of the list sections; false when it is not.
// `continued`: the section's first items were read from an earlier part of the tree, so the
// list is not taken out of use again.
bool ReadListSection(const StandardTree& t, int32_t section, Codeplug& cp, bool continued);
// Reads the root `section` when it is one of the settings sections; false when it is not.
bool ReadSettingsSection(const StandardTree& t, int32_t section, Codeplug& cp);

} // namespace hrx::standard
