#include "filetext.h"

#include "textcodec.h"

#include <algorithm>
#include <cstring>

namespace hrx {

namespace {

constexpr uint64_t HighBits = 0x8080808080808080u;

// The bytes from `p` up to the first one of 0x80 or more (or `end`), eight at a time.
const uint8_t* skipAscii(const uint8_t* p, const uint8_t* end) {
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word & HighBits) break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

} // namespace

bool IsAscii(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    return skipAscii(p, p + bytes.size()) == p + bytes.size();
}

bool Utf8Check::add(QByteArrayView bytes) {
    if (bad_) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        if (need_ == 0) {
            // Runs of ASCII are the bulk of a list file.
            p = skipAscii(p, end);
            if (p == end) break;
            const uint8_t b = *p++;
            nonAscii_ = true;
            low_ = 0x80;
            high_ = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                need_ = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                need_ = 2;
                if (b == 0xE0) low_ = 0xA0;  // no overlong form
                if (b == 0xED) high_ = 0x9F; // no surrogate
            } else if (b >= 0xF0 && b <= 0xF4) {
                need_ = 3;
                if (b == 0xF0) low_ = 0x90;  // no overlong form
                if (b == 0xF4) high_ = 0x8F; // nothing above U+10FFFF
            } else {
                bad_ = true;
                return false;
            }
            continue;
        }
        const uint8_t b = *p++;
        if (b < low_ || b > high_) {
            bad_ = true;
            return false;
        }
        low_ = 0x80;
        high_ = 0xBF;
        --need_;
    }
    return true;
}

void Utf8FileCheck::add(QByteArrayView piece) {
    if (start_.size() < Utf8ByteOrderMark.size())
        start_ += piece.first(std::min(piece.size(), Utf8ByteOrderMark.size() - start_.size()));
    check_.add(piece);
}

bool Utf8FileCheck::isUtf8() const {
    return start_ == Utf8ByteOrderMark || (check_.valid() && check_.sawNonAscii());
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
    return IsAscii(bytes) ? QString::fromLatin1(bytes) : DecodeCodePage(bytes, codePage);
}

} // namespace hrx
