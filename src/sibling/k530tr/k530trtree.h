#pragma once
// The builder of the Standard tree from K530TR-shaped family data (K530TR and K512TRII build
// the same tree): 27 root sections in a fixed order, records as items (the used ones, for
// lists that mark use), fields as named value texts.

#include "k530trrecords.h"

#include "sibling/standard/standardtree.h"

#include <QString>

namespace hrx {

struct K530TR_TreeForm {
    QString bandText;    // the value of the "Band" node
    int32_t rxVisit = 0; // received-contact slots visited, from the first
};

// Clears `tree` and builds it from `data`. False when a member count passes its table or the
// tree refused a node (the tree is then partial).
bool K530TR_DataToStandard(const K530TR_Data& data, const K530TR_TreeForm& form,
                           StandardTree& tree);

} // namespace hrx
