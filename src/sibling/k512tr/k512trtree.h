#pragma once
// The builder of the Standard tree from K512TR or K106TR family data (one builder for both
// families): 27 root sections in a fixed order, records as items (the used ones, for lists
// that mark use), fields as named value texts.

#include "k512trrecords.h"

#include "sibling/standard/standardreader.h"
#include "sibling/standard/standardtree.h"

namespace hrx {

// Clears `tree` and builds it from `data`. False when a member count passes its table or a
// node could not be added (the tree is then partial). With a `reader`, the tree is read a
// part at a time as it is built and holds only the last part at the end.
bool K512TR_DataToStandard(const K512TR_Data& data, StandardTree& tree,
                           StandardPartReader* reader = nullptr);

} // namespace hrx
