#include "aprslogcsv.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

using namespace Qt::StringLiterals;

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

void appendRows(QString& out, const AprsGridTexts& g, int firstRow) {
    for (int r = firstRow; r < g.rows; ++r) {
        for (int c = 0; c + 1 < g.columns; ++c) {
            appendQuoted(out, g.cell(r, c));
            out += u',';
        }
        const QString& last = g.cell(r, g.columns - 1);
        const bool needsQuotes = last.contains(u',') || last.contains(u'"') ||
                                 last.contains(u'\r') || last.contains(u'\n');
        if (needsQuotes)
            appendQuoted(out, last);
        else
            out += last;
        out += u"\r\n"_s;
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
    return EncodeCodePage(AprsLogCsvText(grids), SystemCodePageName());
}

bool WriteAprsLogCsv(const QString& path, const AprsLogGrids& grids) {
    return SaveWholeFile(path, AprsLogCsvBytes(grids));
}

} // namespace hrx
