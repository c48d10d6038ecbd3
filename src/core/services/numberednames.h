#pragma once
// Texts chosen by a number (a control's index, a tree node, a packet kind), held as a table so
// that each list is written once as data and looked up in one place.

#include <QString>

#include <span>

namespace hrx {

struct NumberedName {
    int number;
    const char16_t* name;
};

// The name `number` has in `names`; empty for a number the table does not hold.
inline QString NameOfNumber(std::span<const NumberedName> names, int number) {
    for (const NumberedName& n : names)
        if (n.number == number) return QString::fromUtf16(n.name);
    return {};
}

} // namespace hrx
