#include "aprslogcsv.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QStringView>

#include <algorithm>
#include <vector>

namespace hrx {

namespace {

// The text in quotes, its quotes doubled; appended where it goes, as the grids have some
// 16,000 cells.
void appendQuoted(QString& out, const QString& text) {
    out += u'"';
    qsizetype from = 0;
    for (qsizetype q = text.indexOf(u'"'); q >= 0; q = text.indexOf(u'"', from)) {
        out += QStringView(text).sliced(from, q + 1 - from);
        out += u'"';
        from = q + 1;
    }
    out += QStringView(text).sliced(from);
    out += u'"';
}

// A cell as the export writes it, with the comma after it or, after a row's last cell, the
// line end.
void appendCell(QString& out, const QString& cell, bool last) {
    if (!last) {
        appendQuoted(out, cell);
        out += u',';
        return;
    }
    const bool needsQuotes =
        cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n');
    if (needsQuotes)
        appendQuoted(out, cell);
    else
        out += cell;
    out += u"\r\n";
}

void appendRows(QString& out, const AprsGridTexts& g, int firstRow) {
    for (int r = firstRow; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c)
            appendCell(out, g.cell(r, c), c + 1 == g.columns);
}

// The rows' bytes in a code page that converts piece by piece, cell by cell. A column repeats
// its texts down the rows (a log padded with empty entries shows the same few on every
// row): a cell equal to the one above takes the bytes that one became.
void appendRowBytes(QByteArray& out, const AprsGridTexts& g, int firstRow,
                    CodePageEncoder& encoder) {
    std::vector<QByteArray> above(size_t(std::max(g.columns, 0)));
    QString piece;
    for (int r = firstRow; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const QString& cell = g.cell(r, c);
            QByteArray& bytes = above[size_t(c)];
            if (r == firstRow || cell != g.cell(r - 1, c)) {
                piece.clear();
                appendCell(piece, cell, c + 1 == g.columns);
                bytes = encoder.encode(piece);
            }
            out += bytes;
        }
    }
}

} // namespace

QString AprsLogCsvText(const AprsLogGrids& grids) {
    QString out;
    appendRows(out, grids.message, 0);
    appendRows(out, grids.packet, 1);
    appendRows(out, grids.weather, 0);
    return out;
}

QByteArray AprsLogCsvBytes(const AprsLogGrids& grids) {
    const QByteArray codePage = SystemCodePageName();
    if (!CodePageKeepsAscii(codePage)) return EncodeCodePage(AprsLogCsvText(grids), codePage);
    QByteArray out;
    CodePageEncoder encoder(codePage);
    appendRowBytes(out, grids.message, 0, encoder);
    appendRowBytes(out, grids.packet, 1, encoder);
    appendRowBytes(out, grids.weather, 0, encoder);
    return out;
}

bool WriteAprsLogCsv(const QString& path, const AprsLogGrids& grids) {
    return SaveWholeFile(path, AprsLogCsvBytes(grids));
}

} // namespace hrx
