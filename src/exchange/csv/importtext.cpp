#include "importtext.h"

#include "csvline.h"

#include "core/services/textcodec.h"

#include <algorithm>

namespace hrx {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

bool ImportTextFile::open(const QString& path, const QByteArray& codePage) {
    file_.setFileName(path);
    codePage_ = codePage;
    return file_.open(QIODevice::ReadOnly);
}

bool ImportTextFile::rewind() {
    carry_.clear();
    chunk_.clear();
    pos_ = 0;
    lineNumber_ = 1;
    eof_ = false;
    failed_ = false;
    return file_.seek(0);
}

// Blocks are decoded up to their last CR or LF byte: line ends are single bytes in every
// code page, so no character is cut in two.
bool ImportTextFile::fill() {
    while (pos_ >= chunk_.size()) {
        chunk_.clear();
        pos_ = 0;
        if (eof_ && carry_.isEmpty()) return false;
        if (!eof_) {
            // No more room is taken than the rest of a file needs.
            const qint64 want = file_.isSequential()
                                    ? BlockSize
                                    : std::clamp<qint64>(file_.size() - file_.pos(), 1, BlockSize);
            const qsizetype had = carry_.size();
            carry_.resize(had + want);
            const qint64 n = file_.read(carry_.data() + had, want);
            carry_.resize(had + std::max<qint64>(n, 0));
            if (n < 0) failed_ = true;
            if (n <= 0) eof_ = true;
        }
        qsizetype cut = carry_.size();
        if (!eof_) {
            cut = std::max(carry_.lastIndexOf('\r'), carry_.lastIndexOf('\n')) + 1;
            if (cut == 0) continue; // no line end yet: read on
        }
        chunk_ = DecodeCodePage(carry_.left(cut), codePage_);
        carry_.remove(0, cut);
    }
    return true;
}

bool ImportTextFile::atEnd() {
    return !fill();
}

void ImportTextFile::skipLfAfterCr() {
    if (fill() && peek() == u'\n') ++pos_;
}

bool ImportTextFile::readLine(Line& line, qsizetype maxChars) {
    line.text.resize(0); // keeps its room for the next line
    line.tooLong = false;
    line.number = lineNumber_;
    line.openQuoteLine = 0;
    if (!fill()) return false;
    bool inQuotes = false;
    OpenQuote open;
    qsizetype length = 0;
    while (fill()) {
        const QChar* data = chunk_.constData();
        const qsizetype n = chunk_.size();
        qsizetype i = pos_;
        for (; i < n; ++i) {
            if (data[i] == u'"') {
                inQuotes = !inQuotes;
                if (inQuotes) open.opened(lineNumber_);
            } else if (data[i] == u'\r') {
                if (!inQuotes) break;
                open.holdsBreak();
                ++lineNumber_;
            }
        }
        // Characters pos_ .. i belong to the line.
        const qsizetype span = i - pos_;
        if (maxChars > 0 && length + span > maxChars) {
            line.text.append(data + pos_, std::max<qsizetype>(maxChars - length, 0));
            line.tooLong = true;
        } else if (!line.tooLong) {
            line.text.append(data + pos_, span);
        }
        length += span;
        pos_ = i;
        if (i < n) { // the CR
            ++pos_;
            ++lineNumber_;
            skipLfAfterCr();
            return true;
        }
    }
    if (inQuotes) line.openQuoteLine = open.line();
    return true;
}

bool ImportTextFile::readItem(QString& item) {
    item.clear();
    while (fill() && isBlank(peek()))
        ++pos_;
    if (!fill()) return false;
    if (peek() == u'"') {
        ++pos_;
        while (fill()) {
            const QChar c = chunk_.at(pos_++);
            if (c == u'"') break;
            item += c;
        }
    }
    // Up to the separator; what follows a closing quote is kept, without trailing blanks.
    QString rest;
    while (fill()) {
        const QChar c = chunk_.at(pos_);
        if (c == u',') {
            ++pos_;
            break;
        }
        if (c == u'\r') {
            ++pos_;
            skipLfAfterCr();
            break;
        }
        rest += c;
        ++pos_;
    }
    qsizetype end = rest.size();
    while (end > 0 && isBlank(rest.at(end - 1)))
        --end;
    item += QStringView(rest).left(end);
    return true;
}

} // namespace hrx
