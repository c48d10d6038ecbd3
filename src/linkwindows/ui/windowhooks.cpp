/*
 * Keeps one process-wide hook that link windows call with their form name; with none installed the
 * call does nothing.
 */
#include "windowhooks.h"

namespace hrx {

namespace {

LinkWindowHook& Hook() {
    // Constructed on first use, so it is ready even during static initialisation.
    static LinkWindowHook hook;
    return hook;
}

} // namespace

LinkWindowHook SetLinkWindowHook(LinkWindowHook hook) {
    LinkWindowHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void ApplyLinkWindowHook(QWidget* window, const QString& formName) {
    if (Hook()) Hook()(window, formName);
}

} // namespace hrx
