#pragma once
// The shape of each view's grid: column count, column widths and the help-tip key. Column 0
// holds the row labels, columns 1 to count - 2 the data, and the last column is a spare one
// without header or data that the window stretches to its width.

#include "core/records/programstate.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace hrx {

// A width the layout leaves to the grid (the spare columns).
inline constexpr int DefaultColumnWidth = -1;
inline constexpr int RowLabelWidthTwips = 800;
inline constexpr int HeaderHeightTwips = 500;

struct GridLayout {
    int columns = 0;   // the label and spare columns included
    QList<int> widths; // columns 1 to columns - 1, in twips; 0 hides a column
    QString helpTag;
};

// The layout of a view's grid. Five columns of the digital contacts (4, 6, 7, 8, 9) are shown
// only while their extended-function switch (bytes 0-4) is on.
GridLayout ViewGridLayout(int view, const std::array<uint8_t, 100>& extendedFlags);
// Twips as screen pixels (15 twips a pixel).
int TwipsToPixels(int twips);

} // namespace hrx
