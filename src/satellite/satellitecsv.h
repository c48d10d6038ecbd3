#pragma once
// Satellite CSV files: a header line naming the 16 columns, then one line per marked row of
// the satellite table, in the system's code page with CR LF line ends. The load finds the
// columns by their header names and stores only what passes each column's test.

#include "satellitetable.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

inline constexpr int SatelliteCsvColumns = 16;
inline constexpr int SatelliteCsvMaxDataLines = 200;

// The 16 column names in the order the export writes them.
const std::array<QString, SatelliteCsvColumns>& SatelliteCsvColumnNames();
// The column of a header name (blanks around it and anything from a NUL on ignored, case
// matters), or -1.
int FindItemIndex(const QString& name);

// The file's text: the header, then one line for every marked row, each ended by CR LF.
QString SatelliteCsvText(const SatelliteTable& table);
// Writes that text to `path` (through a temporary file, so that a failed export leaves the
// file that was there). The failure text, empty on success.
QString ExportSatelliteCsv(const SatelliteTable& table, const QString& path);

struct SatelliteCsvLoad {
    bool ok = false;
    SatelliteTable rows{}; // on success, the new table
    QString error;         // on failure, what failed; the caller keeps its table
};

// Reads the text of a satellite CSV file into empty rows (every text empty, every number 0):
// data line n fills row n - 1, an empty line leaves its row empty, lines after the 200th are
// not read. A data line with more than 16 fields or a number outside the 16-bit range ends
// the load as a failure.
SatelliteCsvLoad ReadSatelliteCsv(const QString& text);
// The same from a file in the system's code page.
SatelliteCsvLoad LoadSatelliteCsv(const QString& path);

// Stores one field into a row by its column, when it passes the column's test; false when
// a number column holds a number outside the 16-bit range.
bool SetSatelliteField(SatelliteInfo& row, int column, const QString& field);

} // namespace hrx
