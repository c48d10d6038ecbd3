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
    QStringList fields;              // at most MaxListLineFields
    bool tooManyFields = false;      // the line held more; `fields` are its first ones
    bool fixedContactLayout = false; // a received-contact line too long to be CSV: no fields
};

// Splits one line. Commas inside quotes belong to the field; only the last field loses its
// trailing blanks and is cut at a NUL.
SplitLine SplitListLine(const QString& line, ListKind kind);
// The same into `into`, whose fields keep their room for the next line.
void SplitListLine(const QString& line, ListKind kind, SplitLine& into);

// The message of a line with too many fields.
QString TooManyFieldsMessage(const QString& line);

// The lines of a file's text, without their ends (CR LF, or a lone LF). A line break inside
// an open quote belongs to the line. A quote that is never closed (a stray one inside an
// unquoted field, say) makes everything after it one last line: the text is then not a
// sound CSV file, and `openQuoteLine` (when given) is set to the line, counted from 1, where
// that quote opened; else to 0.
QStringList SplitCsvLines(const QString& text, int* openQuoteLine = nullptr);

// Which quote of a line is the one never closed, when the text ends inside quotes: the quote
// that held the line's first line break, for the quotes after it flip at every field (a
// stray quote, or a closing one left out, shows where the line first ran on); without a
// line break held, the last quote opened.
class OpenQuote {
public:
    void opened(int line) { last_ = line; }
    void holdsBreak() {
        if (first_ == 0) first_ = last_;
    }
    int line() const { return first_ > 0 ? first_ : last_; }

private:
    int last_ = 0;
    int first_ = 0;
};

} // namespace hrx
