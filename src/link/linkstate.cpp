/*
 * Holds the one LinkState of the program, built with its defaults on the first call and shared by
 * reference afterwards.
 */
#include "linkstate.h"

namespace hrx {

LinkState& Link() {
    static LinkState state;
    return state;
}

} // namespace hrx
