/*
 * Builds the text coding from the program state at each call, so a changed edition counts from the
 * next call.
 */
#include "textcoding.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "programinstance.h"

namespace hrx {

TextCoding ShellTextCoding() {
    const ProgramState& p = Program();
    return {SystemCodePageName(),
            ChooseRadioTextCoding(p.EditionStr, p.SysLcidText, p.OsMajorVersion)};
}

} // namespace hrx
