/*
 * Builds an EditorContext by value from the program's state.
 */
#include "editors/frame/editorcontext.h"

namespace hrx {

EditorContext ContextFromProgram(const ProgramState& program, int view, int row) {
    EditorContext c;
    c.view = view;
    c.row = row;
    c.page = program.CurrentListPage;
    c.defaultChannelMode = program.IsDefaultChannelMode;
    c.nxdn = program.NxdnEnabled;
    // Any count above zero allows equal names; zero or less forbids them.
    c.sameNamesAllowed = program.SameName > 0;
    c.bands = program;
    c.extendedFlags = program.ExtendedFlags;
    return c;
}

} // namespace hrx
