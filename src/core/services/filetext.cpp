/*
 * Tells UTF-8 from code-page bytes and decodes a whole file accordingly. Utf8Check is a small
 * state machine that keeps its place inside a character between pieces; Utf8FileCheck feeds it and
 * gathers the file's first bytes beside it to spot the byte-order mark. Pieces must come in file
 * order, and coding() judges what has come so far.
 */
#include "filetext.h"

#include "textcodec.h"

#include <algorithm>
#include <cstring>

namespace hrx {

namespace {

// The top bit of each byte, so one AND finds a non-ASCII byte among eight, whatever the machine's
// byte order.
constexpr uint64_t HighBits = 0x8080808080808080u;

// The bytes from `p` up to the first one of 0x80 or more (or `end`), eight at a time.
const uint8_t* skipAscii(const uint8_t* p, const uint8_t* end) {
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word & HighBits) break;
        p += 8;
    }
    // Finds the exact byte within the word that stopped the loop above, and takes a tail shorter
    // than eight.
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
        // The narrowed range holds for the second byte alone: E0 80 fails because 80 is below A0,
        // but in E0 A0 80 the last byte is checked against 80..BF again.
        low_ = 0x80;
        high_ = 0xBF;
        --need_;
    }
    return true;
}

Utf8FileCheck Utf8FileCheck::Resumed() {
    Utf8FileCheck check;
    // Three zero bytes fill start_, so add() gathers nothing more and marked() stays false; check_
    // does not see them.
    check.start_ = QByteArray(Utf8ByteOrderMark.size(), '\0'); // a start that is no mark
    return check;
}

void Utf8FileCheck::add(QByteArrayView piece) {
    if (start_.size() < Utf8ByteOrderMark.size())
        start_ += piece.first(std::min(piece.size(), Utf8ByteOrderMark.size() - start_.size()));
    // The mark's own bytes are checked too, so a Dropped mark followed by ASCII alone still gives
    // Utf8.
    check_.add(piece);
}

Utf8FileCheck::Coding Utf8FileCheck::coding() const {
    if (marked() && mark_ == Mark::Decides) return Coding::Utf8;
    if (!check_.valid()) return Coding::CodePage;
    return check_.sawNonAscii() ? Coding::Utf8 : Coding::Ascii;
}

bool Utf8FileCheck::settled() const {
    return (marked() && mark_ == Mark::Decides) || check_.failed();
}

bool IsUtf8File(QByteArrayView bytes) {
    Utf8FileCheck check;
    check.add(bytes);
    return check.isUtf8();
}

QString DecodeFileText(const QByteArray& bytes, const QByteArray& codePage) {
    Utf8FileCheck check;
    check.add(bytes);
    switch (check.coding()) {
    case Utf8FileCheck::Coding::Utf8:
        return QString::fromUtf8(check.marked() ? QByteArrayView(bytes).sliced(3) : bytes);
    case Utf8FileCheck::Coding::Ascii:
        return QString::fromLatin1(bytes);
    case Utf8FileCheck::Coding::CodePage:
        break;
    }
    return DecodeCodePage(bytes, codePage);
}

} // namespace hrx
