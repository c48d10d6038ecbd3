/*
 * The record starts zeroed and empty; changes through the reference persist.
 */
#include "radioinfo.h"

namespace hrx {

RadioInfoData& RadioInfo() {
    static RadioInfoData info;
    return info;
}

} // namespace hrx
