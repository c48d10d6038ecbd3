/*
 * Keeps the two check box states of the mode dialog apart from the settings until accept() stores
 * them, so leaving without it changes nothing.
 */
#include "modechoice.h"

#include "core/records/programstate.h"
#include "core/services/mysetup.h"
#include "programinstance.h"
#include "shell/shellsettings.h"

using namespace Qt::StringLiterals;

namespace hrx {

// A stored value of 1 or more counts as on; accept() writes it back as plain 1.
ModeChoice::ModeChoice() : sameName_(Program().SameName >= 1), blind_(Shell().Blind >= 1) {}

QString ModeChoice::windowTitle() const {
    return u"Mode Select"_s;
}

QString ModeChoice::okCaption() const {
    return u"&OK"_s;
}

QString ModeChoice::cancelCaption() const {
    return u"&Cancel"_s;
}

QString ModeChoice::caption(int box) const {
    const bool chinese = Program().IsDefaultEdition;
    switch (box) {
    case 0:
        // Contact names, then channel names, one per line.
        return chinese ? u"联系人姓名不唯一\n信道名不唯一"_s
                       : u"Channel Name/TX Freq/RX Freq is  not unique"_s;
    case 1:
        return chinese ? u"盲人模式"_s : u"Blind Mode"_s;
    default:
        return {};
    }
}

bool ModeChoice::accept() {
    // The running program's settings change before the keys are written, so the new modes hold for
    // this run whatever the write returns.
    Program().SameName = sameName_ ? 1 : 0;
    Shell().Blind = blind_ ? 1 : 0;
    return WriteMySetupKeys(
        {{u"SameName"_s, sameName_ ? u"1"_s : u"0"_s}, {u"blind"_s, blind_ ? u"1"_s : u"0"_s}});
}

} // namespace hrx
