// Placeholder table; its items are written beside the engine.

#include "optionitems.h"

namespace hrx {

std::span<const OptionItem> BasicOptionItems() {
    return {};
}

} // namespace hrx
