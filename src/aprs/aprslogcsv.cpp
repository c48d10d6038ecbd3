#include "aprslogcsv.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString quoted(QString text) {
    return u"\""_s + text.replace(u"\""_s, u"\"\""_s) + u"\""_s;
}

void appendRows(QString& out, const AprsGridTexts& g, int firstRow) {
    for (int r = firstRow; r < g.rows; ++r) {
        for (int c = 0; c + 1 < g.columns; ++c)
            out += quoted(g.cell(r, c)) + u","_s;
        const QString& last = g.cell(r, g.columns - 1);
        const bool needsQuotes = last.contains(u',') || last.contains(u'"') ||
                                 last.contains(u'\r') || last.contains(u'\n');
        out += needsQuotes ? quoted(last) : last;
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
