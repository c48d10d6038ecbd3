#pragma once
// The builder of the Standard tree from HRX_4N3 or HRX_4N3Pro family data (both variants
// give the same tree): 27 root sections in a fixed order, records as items (the used ones,
// for lists that mark use), fields as named value texts, the received contacts included.

#include "hrx4n3records.h"

#include "sibling/standard/standardtree.h"

namespace hrx {

// Clears `tree` and builds it from `data`. False when a member count passes its table,
// wherever in the tree (the tree is then partial and must not be read).
bool HRX_4N3_DataToStandard(const HRX_4N3_Data& data, StandardTree& tree);

} // namespace hrx
