#pragma once
// The mapping rules most items share, between a stored field of the edit copies and a row.
// Each returns a rule for OptionItem's `show` or `store`; the field is a member pointer into
// `option` or `Optional_Ex`.
//
//   direct:    show the first row with the text of row v (row 0 when v is outside the list);
//              store the row number.
//   plus one:  as direct with v - 1 and row + 1.
//   value:     show the first row whose value column is v (else row 0); store that value.
//   bit k:     show row (v >> k) & 1; store only bit k, the other bits keep their values.
//   zone:      show the first row with the name of zone v (row 0 when no row has it, none
//              with no zone in use); store the first zone in use with the selected name.

#include "optionitem.h"

#include "core/lists/lookups.h"

namespace hrx {

namespace optionrules {
inline option& RecordOf(OptionEdit& e, option*) {
    return e.opt;
}
inline Optional_Ex& RecordOf(OptionEdit& e, Optional_Ex*) {
    return e.ex;
}
template <class Rec> Rec& Record(OptionEdit& e) {
    return RecordOf(e, static_cast<Rec*>(nullptr));
}
} // namespace optionrules

template <class Rec, class T> std::function<int(OptionEdit&, int)> ShowDirect(T Rec::*field) {
    return [field](OptionEdit& e, int item) {
        return e.rowOfIndex(item, int(optionrules::Record<Rec>(e).*field));
    };
}
template <class Rec, class T>
std::function<void(OptionEdit&, int, int)> StoreDirect(T Rec::*field) {
    return [field](OptionEdit& e, int, int row) { optionrules::Record<Rec>(e).*field = T(row); };
}

template <class Rec, class T> std::function<int(OptionEdit&, int)> ShowPlusOne(T Rec::*field) {
    return [field](OptionEdit& e, int item) {
        const int v = int(optionrules::Record<Rec>(e).*field);
        return e.rowOfIndex(item, v > 0 ? v - 1 : 0);
    };
}
template <class Rec, class T>
std::function<void(OptionEdit&, int, int)> StorePlusOne(T Rec::*field) {
    return
        [field](OptionEdit& e, int, int row) { optionrules::Record<Rec>(e).*field = T(row + 1); };
}

template <class Rec, class T> std::function<int(OptionEdit&, int)> ShowValue(T Rec::*field) {
    return [field](OptionEdit& e, int item) {
        return e.rowOfValue(item, int(optionrules::Record<Rec>(e).*field));
    };
}
template <class Rec, class T> std::function<void(OptionEdit&, int, int)> StoreValue(T Rec::*field) {
    return [field](OptionEdit& e, int item, int row) {
        optionrules::Record<Rec>(e).*field = T(e.rowValue(item, row));
    };
}

template <class Rec, class T> std::function<int(OptionEdit&, int)> ShowBit(T Rec::*field, int bit) {
    return [field, bit](OptionEdit& e, int item) {
        return e.rowCount(item) == 0 ? -1 : (int(optionrules::Record<Rec>(e).*field) >> bit) & 1;
    };
}
template <class Rec, class T>
std::function<void(OptionEdit&, int, int)> StoreBit(T Rec::*field, int bit) {
    return [field, bit](OptionEdit& e, int, int row) {
        T& f = optionrules::Record<Rec>(e).*field;
        f = T((int(f) & ~(1 << bit)) | ((row & 1) << bit));
    };
}

// A zone field shown by the zone's name. `base` is what the field adds to the zone's position:
// 0 for the work and start-up zones, 1 for the priority zones, which hold a zone number (0 =
// none) as the reference repair and the radio read them.
template <class Rec, class T>
std::function<int(OptionEdit&, int)> ShowZoneByName(T Rec::*field, int base = 0) {
    return [field, base](OptionEdit& e, int item) {
        const int position = int(optionrules::Record<Rec>(e).*field) - base;
        return e.rowOfText(item, GetZoneName(e.data(), position));
    };
}
template <class Rec, class T>
std::function<void(OptionEdit&, int, int)> StoreZoneByName(T Rec::*field, int base = 0) {
    return [field, base](OptionEdit& e, int item, int) {
        optionrules::Record<Rec>(e).*field =
            T(FindZoneByName(e.data(), e.selectedText(item), 0) + base);
    };
}

} // namespace hrx
