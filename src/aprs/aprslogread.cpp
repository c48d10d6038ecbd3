#include "aprslogread.h"

namespace hrx {

std::unique_ptr<AprsLogReader> MakeAprsLogReader() {
    return nullptr;
}

} // namespace hrx
