#pragma once
// The line form of the CSV list files: quoting a field, splitting a line into fields, and
// cutting a file's text into its lines.
//
// A field is written between double quotes with every inner double quote doubled; the
// splitter reads that back and is lenient with everything else (a quote anywhere switches
// between inside and outside quotes). A quoted field may hold a line break (a two-line short
// message): SplitCsvLines keeps such a field in one line, so the exporter and the import
// agree on where a line ends.

#include "listkind.h"

#include <QString>
#include <QStringList>

namespace hrx {

inline constexpr int MaxListLineFields = 300;
// A received-contact line longer than this is the fixed seven-column layout, not CSV.
inline constexpr int MaxRxContactLineLength = 10000;

// The field between double quotes, inner double quotes doubled.
QString QuoteCsvField(const QString& text);
// The same, appended to `line`.
void AppendQuotedField(QString& line, const QString& text);

struct SplitLine {
    QStringList fields;            // at most MaxListLineFields
    bool tooManyFields = false;    // the line held more; `fields` are its first ones
    bool fixedContactLayout = false; // a received-contact line too long to be CSV: no fields
};

// Splits one line. Commas inside quotes belong to the field; only the last field loses its
// trailing blanks and is cut at a NUL.
SplitLine SplitListLine(const QString& line, ListKind kind);

// The message of a line with too many fields.
QString TooManyFieldsMessage(const QString& line);

// The lines of a file's text, without their ends (CR LF, or a lone LF). A line break inside
// an open quote belongs to the line; a file ending inside an open quote ends the last line.
QStringList SplitCsvLines(const QString& text);

} // namespace hrx
