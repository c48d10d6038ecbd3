/*
 * Decodes a byte stream into text in two passes: the constructor reads the device to its end to
 * settle the encoding and rewinds it, then each next() gathers blocks in pending_ and decodes up
 * to a cut that splits no character. Both passes share the device's position, so nothing else may
 * move it in between.
 */
#include "recordfiletext.h"

#include "core/services/filetext.h"

#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace hrx::appdata {

RecordFileText::RecordFileText(QIODevice& in, const QByteArray& codePage)
    : in_(in), codePage_(codePage), wholeAtOnce_(!CodePageKeepsAscii(codePage)) {
    Utf8FileCheck check;
    for (QByteArray block = read(); !block.isEmpty(); block = read())
        check.add(block);
    utf8_ = check.isUtf8();
    if (!in_.seek(0)) throw std::runtime_error(in_.errorString().toStdString());
}

QByteArray RecordFileText::read() {
    constexpr qint64 Block = 1 << 20;
    // A block no larger than what is left of the file: a block is taken whole before it is
    // filled.
    const qint64 left = in_.isSequential() ? Block : in_.size() - in_.pos();
    QByteArray block = in_.read(std::clamp<qint64>(left, 1, Block));
    // An empty block means the end only if the device agrees; otherwise the read failed.
    if (block.isEmpty() && !in_.atEnd()) throw std::runtime_error(in_.errorString().toStdString());
    return block;
}

QString RecordFileText::decode(const QByteArray& bytes) {
    return utf8_ ? QString::fromUtf8(bytes) : codePage_.decode(bytes);
}

QString RecordFileText::next() {
    while (!atEnd_) {
        const QByteArray block = read();
        if (block.isEmpty()) {
            atEnd_ = true;
            break;
        }
        pending_ += block;
        if (!started_ && pending_.size() >= Utf8ByteOrderMark.size()) {
            started_ = true;
            if (utf8_ && pending_.startsWith(Utf8ByteOrderMark))
                pending_.remove(0, Utf8ByteOrderMark.size());
        }
        // Without a safe cut, pending_ grows until the end and is decoded below the loop.
        if (wholeAtOnce_ && !utf8_) continue;
        const auto last = std::find_if(pending_.crbegin(), pending_.crend(),
                                       [](char c) { return uchar(c) < 0x40; });
        if (last == pending_.crend()) continue;
        // For `"ab",c` the last such byte is the comma at index 4: cut is 5 and `c` waits for the
        // next block.
        const qsizetype cut = pending_.crend() - last;
        const QString piece = decode(pending_.first(cut));
        pending_.remove(0, cut);
        // An empty piece would tell the caller the text has ended.
        if (!piece.isEmpty()) return piece;
    }
    const QString rest = decode(pending_);
    pending_.clear();
    return rest;
}

} // namespace hrx::appdata
