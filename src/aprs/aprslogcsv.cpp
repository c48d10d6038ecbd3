#include "aprslogcsv.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <optional>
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

bool isAsciiPiece(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A grid's rows in bytes, in a code page that converts piece by piece: each text of the grid,
// with what follows it, is converted once however many cells name it, and the export is
// written into one block of its final size. A row whose cells after its number name the
// texts of the row above repeats that row's bytes after its own number.
class RowBytes {
public:
    RowBytes(const AprsGridTexts& g, int firstRow, CodePageEncoder& encoder)
        : g_(g), firstRow_(firstRow), pieces_(g.texts.size() * 2) {
        QString text;
        qsizetype tail = 0; // the bytes after the number of the row above
        for (int r = firstRow_; r < g_.rows; ++r) {
            for (int c = 0; c < g_.columns; ++c) {
                if (c == 1 && repeatsAbove(r)) {
                    size_ += tail;
                    break;
                }
                QByteArray& bytes = piece(r, c);
                // No piece is empty once made: it holds at least its comma or line end.
                if (bytes.isEmpty()) {
                    text.resize(0); // keeps its room for the next
                    appendCell(text, g_.cell(r, c), c + 1 == g_.columns);
                    // The page keeps ASCII (the caller asks first), so ASCII is its own bytes
                    // and the encoder need not ask again for each piece.
                    bytes = isAsciiPiece(text) ? text.toLatin1() : encoder.encode(text);
                }
                size_ += bytes.size();
                if (c == 1) tail = 0;
                if (c >= 1) tail += bytes.size();
            }
        }
    }

    qsizetype size() const { return size_; }
    void appendTo(QByteArray& out) {
        qsizetype tailAt = 0; // where the bytes after the number of the row above begin
        qsizetype tail = 0;
        for (int r = firstRow_; r < g_.rows; ++r) {
            for (int c = 0; c < g_.columns; ++c) {
                if (c == 1 && repeatsAbove(r)) {
                    const qsizetype at = out.size();
                    out.resize(at + tail);
                    std::memcpy(out.data() + at, out.constData() + tailAt, size_t(tail));
                    tailAt = at;
                    break;
                }
                if (c == 1) tailAt = out.size();
                out += piece(r, c);
                if (c >= 1) tail = out.size() - tailAt;
            }
        }
    }

private:
    const int* row(int r) const { return g_.cellTexts.data() + size_t(r) * size_t(g_.columns); }
    bool repeatsAbove(int r) const {
        return r > firstRow_ && std::equal(row(r) + 1, row(r) + g_.columns, row(r - 1) + 1);
    }
    // Two pieces per text: as a row's inner cell and as its last.
    QByteArray& piece(int r, int c) {
        return pieces_[size_t(row(r)[c]) * 2 + (c + 1 == g_.columns ? 1 : 0)];
    }

    const AprsGridTexts& g_;
    int firstRow_;
    std::vector<QByteArray> pieces_;
    qsizetype size_ = 0;
};

// The encoder of the last export, kept with its converter and character table for the next
// one in the same page: opening them costs more than converting a small log.
CodePageEncoder& keptEncoder(const QByteArray& codePage) {
    thread_local std::optional<CodePageEncoder> kept;
    if (!kept || kept->codePage() != codePage) kept.emplace(codePage);
    return *kept;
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
    CodePageEncoder& encoder = keptEncoder(codePage);
    RowBytes parts[] = {
        {grids.message, 0, encoder}, {grids.packet, 1, encoder}, {grids.weather, 0, encoder}};
    QByteArray out;
    out.reserve(parts[0].size() + parts[1].size() + parts[2].size());
    for (RowBytes& part : parts)
        part.appendTo(out);
    return out;
}

bool WriteAprsLogCsv(const QString& path, const AprsLogGrids& grids) {
    return SaveWholeFile(path, AprsLogCsvBytes(grids));
}

} // namespace hrx
