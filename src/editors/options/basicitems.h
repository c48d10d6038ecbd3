#pragma once
// Row builders and mapping rules that the basic, key and prompt item tables share
// (basicitems.cpp, keyitems.cpp, promptitems.cpp). The common rules (direct, plus one, value
// column, bit, zone) are in optionrules.h, the lists several tables share in optionlists.h.

#include "optionlists.h"
#include "optionrules.h"

#include "core/services/cellformat.h"

#include <initializer_list>
#include <vector>

namespace hrx::itemrules {

using FillRule = decltype(OptionItem::fill);
using ShowRule = decltype(OptionItem::show);
using StoreRule = decltype(OptionItem::store);
using EffectRule = decltype(OptionItem::effects);

// The text of key `key` of section OTHER.
QString Key(int key);

// Rows of language texts, numbered from 0.
FillRule KeyRows(std::vector<int> keys);
// The switch pair, key 39006 and key 39007.
FillRule SwitchPair();
// The numbers first, first + step, ... up to last, each followed by the text of `unitKey`
// (none when 0), numbered from 0.
FillRule NumberRows(int first, int last, int step = 1, int unitKey = 0);
// As NumberRows, with each number as its row's value (for the "number by text" rule).
FillRule NumberValueRows(int first, int last);
// `lead` (a language key) as row 0, then the numbers first to last.
FillRule KeyThenNumbers(int lead, int first, int last);

// The three rows of item 55 (VOX detection), which item 3 rebuilds.
OptionRows VoxDetectionRows();
// The zone names, hold times, steps and colours: row lists several tables fill items with.
OptionRows Zones(const OptionEdit& e);
OptionRows HoldTimes(const OptionEdit&);
OptionRows Steps(const OptionEdit&);
OptionRows Colours(const OptionEdit&);

// Offset entry, over AutoRepOffsetRows: shows the first row whose text is that of offset
// entry v (row 0 when v names no entry in use); the store is StoreValue.
template <class Rec, class T> ShowRule ShowOffsetEntry(T Rec::*field) {
    return [field](OptionEdit& e, int item) {
        return e.rowOfText(item,
                           GetAutoRepFreText(e.data(), int(optionrules::Record<Rec>(e).*field)));
    };
}

// Twin list: the field takes the number of the first row that bears the chosen row's text
// (the hidden master list holds the same rows).
template <class Rec, class T> StoreRule StoreFirstOfText(T Rec::*field) {
    return [field](OptionEdit& e, int item, int row) {
        optionrules::Record<Rec>(e).*field = T(e.rowOfText(item, e.rows(item).at(row).text));
    };
}

} // namespace hrx::itemrules
