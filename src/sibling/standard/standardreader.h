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

// The same reading for a tree handed over a part at a time by a builder that reads as it
// builds, so that a tree of half a million received contacts is never held whole. A part
// holds one root section, or a run of the items of a list section under a copy of the
// section's node. A list section is taken out of use by its first part only, so the parts
// read as the whole tree of their sections in order does. Once one part fails, the later
// ones are passed over and `result` keeps the failure (its node is one of that part).
class StandardPartReader {
public:
    StandardPartReader(const QString& model, Codeplug& image) : model_(model), image_(image) {}
    virtual ~StandardPartReader() = default;

    // `continued`: an earlier part held the first items of the same section.
    virtual void read(const StandardTree& part, bool continued);
    const StandardReadResult& result() const { return result_; }

private:
    const QString& model_;
    Codeplug& image_;
    StandardReadResult result_;
};

} // namespace hrx
