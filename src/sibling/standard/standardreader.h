#pragma once
// The Standard reader: fills a codeplug from a Standard tree, section by section.
//
// The tree's root sections name the lists and settings records they fill ("Channel",
// "Zones", "Option", ...); a list section is cleared (every record out of use) and then
// holds exactly the records its items set in use. Items address records by index; item and
// field names the reader does not know are passed over, items outside their list too.
// Values are texts converted by the kind of their field; a value that does not convert
// (no number, out of range), a member beyond its table, a tone-tip row outside 0-4 and a
// bit field that overflows its byte end the reading at that node.

#include "standardtree.h"

#include <QString>

#include <cstdint>

namespace hrx {

struct Codeplug;

struct StandardReadResult {
    bool ok = true;
    int32_t node = StandardTree::None; // the node the reading failed at
    QString what;                      // what was wrong there, for logs and tests
};

// Reads `tree` into `image` when `model` is exactly the own model string; any other model,
// and an empty tree, read nothing. On failure `image` is partly written and must be dropped.
StandardReadResult K512TR_DataFromStandard(const StandardTree& tree, const QString& model,
                                           Codeplug& image);

} // namespace hrx
