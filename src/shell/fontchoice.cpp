/*
 * Looks a typed font name up in the list and stores a chosen font both in the running program and
 * in its saved settings.
 */
#include "fontchoice.h"

#include "core/records/programstate.h"
#include "core/services/mysetup.h"
#include "programinstance.h"

using namespace Qt::StringLiterals;

namespace hrx {

int MatchFontRow(const QStringList& fonts, const QString& typed) {
    int row = -1;
    // There is no early exit, so the last of several matching rows wins.
    for (int i = 0; i < fonts.size(); ++i)
        if (fonts[i].compare(typed, Qt::CaseInsensitive) == 0) row = i;
    return row;
}

bool ChooseFont(const QStringList& fonts, int row) {
    if (row < 0 || row >= fonts.size()) return false;
    Program().SoftFont = fonts[row];
    WriteMySetupKey(u"Soft_Font"_s, fonts[row]);
    return true;
}

} // namespace hrx
