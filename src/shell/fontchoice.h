#pragma once
// The font dialog's rules without its widgets: the typed text selects the last listed font of
// that name (letter case ignored); OK stores the selected row's name as it is listed.

#include <QString>
#include <QStringList>

namespace hrx {

// The row whose text equals `typed` ignoring case, the last one when several do; -1 for none.
int MatchFontRow(const QStringList& fonts, const QString& typed);
// OK with row `row` selected: Program().SoftFont and the "Soft_Font" key take its text; true
// when a font was chosen (the windows then take it), false with no row selected.
bool ChooseFont(const QStringList& fonts, int row);

} // namespace hrx
