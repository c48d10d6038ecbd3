#pragma once
// The cell texts of the log window's three grids: the message grid (message packets), the
// packet grid (every other packet: analog in log order, then the digital reports) and the
// weather grid. Row 0 holds the captions, column 0 the row numbers; a grid with nothing to
// show still has its row 1. The window shows these texts and the CSV export writes them.

#include "aprslog.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace hrx {

struct AprsGridTexts {
    int rows = 0;
    int columns = 0;
    // Each cell names its text in `texts`, row by row. A column repeats its texts down the rows
    // (a log padded with empty entries shows the same few on every row): a cell whose text is
    // the one of the cell above names that one, so that each is held and converted once. Text
    // 0 is the empty one.
    std::vector<QString> texts{QString()};
    std::vector<int> cellTexts;
    std::vector<int> columnWidths; // twips, column 0 first

    const QString& cell(int row, int column) const { return texts[size_t(textAt(row, column))]; }
    int textAt(int row, int column) const { return cellTexts[size_t(row * columns + column)]; }
    // Cells are set row by row, left to right.
    void setCell(int row, int column, QStringView text);
    void setCell(int row, int column, const QString& text);

    bool operator==(const AprsGridTexts&) const = default;

private:
    // The place in `texts` of a cell's text when it is the empty one or the cell above's;
    // -1 for a new one.
    int knownText(int row, int column, QStringView text) const;
};

struct AprsLogGrids {
    AprsGridTexts message;
    AprsGridTexts packet;
    AprsGridTexts weather;
};

// The three grids of a log; the counts are taken as at most 513. Captions come from the
// language file.
AprsLogGrids BuildAprsLogGrids(const AprsLog& log);

// The name of a symbol of the primary ("/") or alternate table by its code (33 to 126);
// empty outside.
QString AprsSymbolName(bool alternate, int code);
// Column 7's text for a record's symbol table byte and code.
QString AprsSymbolText(uint8_t table, uint8_t code);

} // namespace hrx
