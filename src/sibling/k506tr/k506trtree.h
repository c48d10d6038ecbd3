#pragma once
// The builder of the Standard tree from K506TR family data: 25 root sections in a fixed
// order, records as items (the used ones, for lists that mark use), fields as named value
// texts. It writes no received contacts (the load carries them over itself), no roaming
// channels and no roaming zones.

#include "k506trrecords.h"

#include "sibling/standard/standardtree.h"

namespace hrx {

// Clears `tree` and builds it from `data`. False when a member count passes its table
// (the tree is then partial).
bool K506TR_DataToStandard(const K506TR_Data& data, StandardTree& tree);

} // namespace hrx
