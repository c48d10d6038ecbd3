#pragma once
// Whether a file's bytes are UTF-8, told apart from a code page: a reader that takes its
// file block by block feeds the blocks in turn and decides once the whole file was seen.

#include <QByteArrayView>

#include <cstdint>

namespace hrx {

// The byte-order mark a UTF-8 file may start with.
inline constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF", 3);

// True when every byte is below 0x80.
bool IsAscii(QByteArrayView bytes);

// The check of bytes given in pieces: a character may be split between two pieces. Only
// well-formed UTF-8 passes (no overlong forms, no surrogates, nothing above U+10FFFF).
class Utf8Check {
public:
    // Takes the next piece; false from the first byte that no UTF-8 text can hold.
    bool add(QByteArrayView bytes);
    // True when every piece was valid and the last one ended a character.
    bool valid() const { return !bad_ && need_ == 0; }
    // True when a byte of 0x80 or more was taken: ASCII alone reads alike in UTF-8 and in
    // a code page that keeps ASCII (CodePageKeepsAscii).
    bool sawNonAscii() const { return nonAscii_; }

private:
    int need_ = 0;        // continuation bytes the current character still needs
    uint8_t low_ = 0x80;  // the range of the next continuation byte
    uint8_t high_ = 0xBF; // (narrower after E0, ED, F0 and F4)
    bool bad_ = false;
    bool nonAscii_ = false;
};

} // namespace hrx
