#include "aprslogcsv.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QStringEncoder>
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
// texts of the row above repeats that row's bytes after its own number. The pieces lie one
// after another in one block of their own rather than an array each.
class RowBytes {
public:
    RowBytes(const AprsGridTexts& g, int firstRow, CodePageEncoder& encoder)
        : g_(g), firstRow_(firstRow), pieces_(g.texts.size() * 2),
          repeats_(size_t(std::max(g.rows - firstRow, 0))) {
        QString text;
        qsizetype tail = 0; // the bytes after the number of the row above
        for (int r = firstRow_; r < g_.rows; ++r) {
            if (r > firstRow_ && std::equal(row(r) + 1, row(r) + g_.columns, row(r - 1) + 1)) {
                repeats_[size_t(r - firstRow_)] = true;
                size_ += piece(r, 0, text, encoder).size + tail;
                continue;
            }
            tail = 0;
            for (int c = 0; c < g_.columns; ++c) {
                const qsizetype bytes = piece(r, c, text, encoder).size;
                size_ += bytes;
                if (c >= 1) tail += bytes;
            }
        }
    }

    qsizetype size() const { return size_; }
    void appendTo(QByteArray& out) const {
        qsizetype tailAt = 0; // where the bytes after the number of the row above begin
        qsizetype tail = 0;
        for (int r = firstRow_; r < g_.rows; ++r) {
            append(out, r, 0);
            if (repeats_[size_t(r - firstRow_)]) {
                const qsizetype at = out.size();
                out.resize(at + tail);
                std::memcpy(out.data() + at, out.constData() + tailAt, size_t(tail));
                tailAt = at;
                continue;
            }
            tailAt = out.size();
            for (int c = 1; c < g_.columns; ++c)
                append(out, r, c);
            tail = out.size() - tailAt;
        }
    }

private:
    // Where a piece lies in `bytes_`; `at` is -1 until it is made.
    struct Piece {
        qsizetype at = -1;
        qsizetype size = 0;
    };

    const int* row(int r) const { return g_.cellTexts.data() + size_t(r) * size_t(g_.columns); }
    // Two pieces per text: as a row's inner cell and as its last.
    size_t pieceOf(int r, int c) const {
        return size_t(row(r)[c]) * 2 + (c + 1 == g_.columns ? 1 : 0);
    }
    // The piece of a cell, made the first time a cell names it.
    const Piece& piece(int r, int c, QString& text, CodePageEncoder& encoder) {
        Piece& p = pieces_[pieceOf(r, c)];
        if (p.at >= 0) return p;
        text.resize(0); // keeps its room for the next
        appendCell(text, g_.cell(r, c), c + 1 == g_.columns);
        p.at = bytes_.size();
        // The page keeps ASCII (the caller asks first), so ASCII is its own bytes and the
        // encoder need not ask again for each piece.
        if (isAsciiPiece(text)) {
            bytes_.resize(p.at + latin1_.requiredSpace(text.size()));
            bytes_.resize(latin1_.appendToBuffer(bytes_.data() + p.at, text) - bytes_.constData());
        } else {
            bytes_ += encoder.encode(text);
        }
        p.size = bytes_.size() - p.at;
        return p;
    }
    void append(QByteArray& out, int r, int c) const {
        const Piece& p = pieces_[pieceOf(r, c)];
        out.append(bytes_.constData() + p.at, p.size);
    }

    const AprsGridTexts& g_;
    int firstRow_;
    std::vector<Piece> pieces_;
    std::vector<bool> repeats_; // by row from firstRow_
    QByteArray bytes_;
    QStringEncoder latin1_{QStringEncoder::Latin1};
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
