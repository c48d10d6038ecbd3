#pragma once
// The cell texts of the log window's three grids: the message grid (message packets), the
// packet grid (every other packet: analog in log order, then the digital reports) and the
// weather grid. Row 0 holds the captions, column 0 the row numbers; a grid with nothing to
// show still has its row 1. The window shows these texts and the CSV export writes them.

#include "aprslog.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hrx {

struct AprsGridTexts {
    int rows = 0;
    int columns = 0;
    std::vector<QString> cells;    // row by row
    std::vector<int> columnWidths; // twips, column 0 first

    const QString& cell(int row, int column) const { return cells[size_t(row * columns + column)]; }
    QString& cell(int row, int column) { return cells[size_t(row * columns + column)]; }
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
// The packet kind's name ("POSITION"); empty for a kind without one.
QString AprsPacketKindName(int kind);

} // namespace hrx
