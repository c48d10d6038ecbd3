#include "standardreader.h"
#include "standardsections.h"
#include "standardvalues.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Reads the roots of `tree` into `image`; a part that continues a list section (`continued`)
// leaves the records its earlier parts set in use.
StandardReadResult readRoots(const StandardTree& tree, const QString& model, Codeplug& image,
                             bool continued) {
    StandardReadResult result;
    if (model != OwnModelString || tree.isEmpty()) return result;
    try {
        // Only the chain of roots from node 0; "Model", "Band", "Version" and the
        // auto-repeater sections carry nothing this codeplug takes, like unknown sections.
        for (int32_t s = 0; s != StandardTree::None; s = tree.nextSibling(s))
            if (!standard::ReadListSection(tree, s, image, continued))
                standard::ReadSettingsSection(tree, s, image);
    } catch (const standard::ReadFailure& f) {
        result.ok = false;
        result.node = f.node;
        result.what = QString::fromLatin1(f.what);
    }
    return result;
}

} // namespace

StandardReadResult K512TR_DataFromStandard(const StandardTree& tree, const QString& model,
                                           Codeplug& image) {
    return readRoots(tree, model, image, false);
}

void StandardPartReader::read(const StandardTree& part, bool continued) {
    if (result_.ok) result_ = readRoots(part, model_, image_, continued);
}

} // namespace hrx
