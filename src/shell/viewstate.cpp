/*
 * Holds the one ViewState, made on first use; the reset zeroes view, page, rows and columns, not
 * the edit copies.
 */
#include "viewstate.h"

#include "core/records/programstate.h"
#include "programinstance.h"

namespace hrx {

ViewState& Views() {
    static ViewState state;
    return state;
}

int& ContactPage() {
    return Program().CurrentListPage;
}

void ResetViewState() {
    Program().CurrentView = 0;
    ContactPage() = 0;
    Views().CurrentViewRow.fill(0);
    Views().CurrentViewCol.fill(0);
}

} // namespace hrx
