/*
 * Keeps one table of borrowed family pointers, null until registered, and asks them in slot order;
 * registering a slot again replaces its entry.
 */
#include "siblingfamilies.h"

namespace hrx {

SiblingFamilies& SiblingFamilySlots() {
    static SiblingFamilies table{};
    return table;
}

void RegisterSiblingFamily(SiblingSlot slot, const SiblingFamily* family) {
    SiblingFamilySlots()[std::size_t(slot)] = family;
}

const SiblingFamily* FindSiblingFamily(const QString& model, const QString& version) {
    for (const SiblingFamily* f : SiblingFamilySlots())
        if (f && f->isModelFile(model, version) == ModelMatch::Accepted) return f;
    return nullptr;
}

} // namespace hrx
