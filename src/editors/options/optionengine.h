#pragma once
// The engine that drives the option item tables over an OptionEdit.
//
// open(): indexes the items by number, fills every item, applies visibility by
// extended-function flag, then shows every item in the show order with `loading()` set: each
// show selects a row, and a changed selection runs the item's store and effects as a choice
// would, so enable states and rebuilt lists come out as the rules say. Last it puts the edit
// copies back as they were before the show pass: opening never rewrites a stored value, also
// one that no row represents (it is kept until the user changes that item).
//
// Two items' effects double as page rules: item 0's (enabling items 1 and 47) runs again after
// item 48 is shown and whenever tab 0 becomes current; item 117's (enabling items 118-121)
// whenever tab 8 becomes current.

#include "optionitems.h"

#include <span>

namespace hrx {

class OptionEngine {
public:
    using Tables = std::span<const std::span<const OptionItem>>;

    static void open(OptionEdit& edit, Tables tables);
    // With every table of optionitems.h.
    static void open(OptionEdit& edit);

    // The user chose `row` of item i (ignored while the item is disabled or hidden). The row
    // already selected is stored again, without effects: it may stand in for a value it does
    // not represent.
    static void choose(OptionEdit& edit, int item, int row);
    // The page rules of the tab that became current (they change enabled states, no value).
    static void applyPageRules(OptionEdit& edit, int tab);

    // Item numbers in the order the show pass visits them (all 203).
    static std::span<const int> showOrder();
};

} // namespace hrx
