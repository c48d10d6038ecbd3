#pragma once
// The CSV export of the received-APRS log: the message grid with its header row, the packet
// grid without it (its captions are the message grid's), the weather grid with its header
// row; one line per grid row, CR LF, in the system's code page. Every cell but the last is
// quoted; the last stands bare unless it needs quotes. Quotes inside a cell are doubled.

#include "aprsloggrid.h"

#include <QByteArray>
#include <QString>

namespace hrx {

QString AprsLogCsvText(const AprsLogGrids& grids);
QByteArray AprsLogCsvBytes(const AprsLogGrids& grids);
// Creates or truncates the file and writes the export; false on any failure.
bool WriteAprsLogCsv(const QString& path, const AprsLogGrids& grids);

} // namespace hrx
