#include "importtext.h"

#include "csvline.h"

#include "core/services/filetext.h"
#include "core/services/textcodec.h"

#include <algorithm>

namespace hrx {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Every lone LF of the text as CR LF.
QString withCrLfBreaks(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' && (i == 0 || text.at(i - 1) != u'\r')) out += u'\r';
        out += c;
    }
    return out;
}

} // namespace

FileCheck ImportTextFile::open(const QString& path, const QByteArray& codePage, qint64 maxBytes,
                               Choice choice) {
    codePage_ = codePage;
    coding_ = Coding::Undecided;
    textStart_ = 0;
    lfLines_ = lineEndSeen_ = false;
    restart();
    const FileCheck check = OpenRegularFile(file_, path, maxBytes);
    if (!check) return check;
    Utf8FileCheck start;
    start.add(file_.peek(Utf8ByteOrderMark.size()));
    if (start.marked()) {
        coding_ = Coding::Utf8;
        textStart_ = file_.skip(Utf8ByteOrderMark.size());
    }
    if (choice == Choice::CodePage) coding_ = Coding::CodePage;
    // A code page that reads ASCII otherwise cannot leave the choice until the first byte
    // beyond it.
    if (coding_ == Coding::Undecided && !CodePageKeepsAscii(codePage_)) decide();
    return check;
}

void ImportTextFile::restart() {
    carry_.clear();
    chunk_.clear();
    pos_ = 0;
    lineNumber_ = 1;
    eof_ = false;
    failed_ = false;
}

bool ImportTextFile::rewind() {
    restart();
    return file_.seek(textStart_);
}

bool ImportTextFile::rewind(const QByteArray& codePage) {
    codePage_ = codePage;
    lfLines_ = lineEndSeen_ = false;
    if (!rewind()) return false;
    if (coding_ == Coding::Undecided && !CodePageKeepsAscii(codePage_)) decide();
    return true;
}

void ImportTextFile::decide() {
    // What was decoded before was ASCII: the bytes not decoded yet and the rest of the file
    // decide. The pass stops where the choice is settled.
    Utf8FileCheck check = Utf8FileCheck::Resumed();
    check.add(carry_);
    if (!check.settled() && !eof_) {
        const qint64 resume = file_.pos();
        QByteArray block(BlockSize, Qt::Uninitialized);
        for (;;) {
            const qint64 n = file_.read(block.data(), BlockSize);
            if (n < 0) failed_ = true;
            if (n <= 0) break;
            check.add(QByteArrayView(block.constData(), n));
            if (check.settled()) break;
        }
        if (!file_.seek(resume)) failed_ = true;
    }
    coding_ = check.isUtf8() ? Coding::Utf8 : Coding::CodePage;
}

// Blocks are decoded up to their last CR or LF byte: line ends are single bytes in UTF-8 and
// in every code page, so no character is cut in two.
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
        const QByteArrayView text(carry_.constData(), cut);
        if (coding_ == Coding::Undecided && !IsAscii(text)) decide();
        // ASCII, all a file is while its coding is undecided, reads as itself in a code page
        // that keeps it, so it is taken without another look.
        if (coding_ == Coding::Undecided)
            chunk_ = QString::fromLatin1(text);
        else
            chunk_ = coding_ == Coding::Utf8 ? QString::fromUtf8(text)
                                             : DecodeCodePage(text.toByteArray(), codePage_);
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
    line.endedByLf = false;
    line.number = lineNumber_;
    line.openQuoteLine = 0;
    if (!fill()) return false;
    bool inQuotes = false;
    // Where in the block the last CR inside quotes stands: -1 when it ended the block before,
    // -2 for none, so that the LF of a CR LF is known without a look at every character.
    qsizetype quotedCr = -2;
    bool quotedLf = false; // a lone LF inside quotes
    OpenQuote open;
    qsizetype length = 0;
    const auto finish = [&] {
        if (quotedLf && lfLines_) line.text = withCrLfBreaks(line.text);
    };
    while (fill()) {
        const QChar* data = chunk_.constData();
        const qsizetype n = chunk_.size();
        qsizetype i = pos_;
        for (; i < n; ++i) {
            const char16_t c = data[i].unicode();
            // The quote, CR and LF all stand below '#': one test passes most characters.
            if (c > u'"') continue;
            if (c == u'"') {
                inQuotes = !inQuotes;
                if (inQuotes) open.opened(lineNumber_);
            } else if (c == u'\r' || c == u'\n') {
                if (!inQuotes) break;
                // A CR LF inside quotes is one line break.
                if (c == u'\n' && quotedCr == i - 1) continue;
                if (c == u'\n') quotedLf = true;
                open.holdsBreak();
                ++lineNumber_;
                if (c == u'\r') quotedCr = i;
            }
        }
        quotedCr = quotedCr == n - 1 ? -1 : -2; // the next block starts at 0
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
        if (i < n) { // the line end
            ++pos_;
            ++lineNumber_;
            line.endedByLf = data[i] == u'\n';
            if (!line.endedByLf) skipLfAfterCr();
            if (!lineEndSeen_) {
                lineEndSeen_ = true;
                lfLines_ = line.endedByLf;
            }
            finish();
            return true;
        }
    }
    if (inQuotes) line.openQuoteLine = open.line();
    finish();
    return true;
}

bool ImportTextFile::readItem(QString& item, LoneLf lf) {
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
        if (c == u',' || (c == u'\n' && lf == LoneLf::Separates)) {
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
