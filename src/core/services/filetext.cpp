#include "filetext.h"

#include "textcodec.h"

#include <algorithm>

namespace hrx {

void Utf8FileCheck::add(QByteArrayView piece) {
    if (start_.size() < Utf8ByteOrderMark.size())
        start_ += piece.first(std::min(piece.size(), Utf8ByteOrderMark.size() - start_.size()));
    for (const char ch : piece) {
        const auto b = uchar(ch);
        if (b >= 0x80) high_ = true;
        if (broken_) return;
        if (needed_ > 0) {
            if (b < lowest_ || b > highest_) {
                broken_ = true;
                return;
            }
            --needed_;
            lowest_ = 0x80;
            highest_ = 0xBF;
            continue;
        }
        if (b < 0x80) continue;
        // The first byte of a character of two, three or four bytes.
        if (b >= 0xC2 && b <= 0xDF) {
            needed_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            needed_ = 2;
            if (b == 0xE0) lowest_ = 0xA0;  // shorter forms of U+0000-U+07FF
            if (b == 0xED) highest_ = 0x9F; // the surrogates U+D800-U+DFFF
        } else if (b >= 0xF0 && b <= 0xF4) {
            needed_ = 3;
            if (b == 0xF0) lowest_ = 0x90;  // shorter forms of U+0000-U+FFFF
            if (b == 0xF4) highest_ = 0x8F; // beyond U+10FFFF
        } else {
            broken_ = true;
            return;
        }
    }
}

bool Utf8FileCheck::isUtf8() const {
    if (start_ == Utf8ByteOrderMark) return true;
    return high_ && !broken_ && needed_ == 0;
}

bool IsUtf8File(QByteArrayView bytes) {
    Utf8FileCheck check;
    check.add(bytes);
    return check.isUtf8();
}

QString DecodeFileText(const QByteArray& bytes, const QByteArray& codePage) {
    if (IsUtf8File(bytes)) {
        const QByteArrayView text(bytes);
        return QString::fromUtf8(
            text.startsWith(Utf8ByteOrderMark) ? text.sliced(Utf8ByteOrderMark.size()) : text);
    }
    const bool ascii =
        std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : DecodeCodePage(bytes, codePage);
}

} // namespace hrx
