#pragma once
// The cell texts of one row of a view's grid, made from the record behind the row. Nothing
// here changes the codeplug: a channel type that the digital protocol setting does not offer
// is shown as the type the radio uses, without rewriting the record.

#include "core/records/codeplug.h"

#include <QStringList>

#include <cstdint>

namespace hrx {

struct ViewRowTexts {
    // One text per grid column: 0 the row label, 1 to count - 2 the data (gridcolumns.h),
    // and the spare last column (always empty).
    QStringList cells;
    // Bit c set: column c is shown grey (channel columns that do not apply to the channel's
    // type).
    uint32_t greyColumns = 0;

    bool isGrey(int column) const {
        return column >= 0 && column < 32 && (greyColumns >> column & 1u);
    }
};

// The texts of grid row `row` (1-based) of a view on a contact page. A row outside the grid,
// a view outside 0-26 and a record that is not in use give a row of empty cells after its
// label. The radius unit of the zone switches follows the working optional settings.
ViewRowTexts FormatViewRow(const Codeplug& cp, int view, int row, int page);

// The label of a grid row: the record number, "VFO A"/"VFO B" and "VFO"; in views 17 and 24
// the record number on the page.
QString ViewRowLabel(int view, int row, int page);

// The channel type that the channel view shows and the channel editor offers: with the
// digital protocol setting 1 a type above 1 counts as 1.
int ShownChannelType(const Codeplug& cp, const ChannelData& channel);

} // namespace hrx
