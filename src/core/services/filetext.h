#pragma once
// The text of a file that another program may have written. This program and the companion
// application write the system's code page; a JSON tool or a spreadsheet writes UTF-8. A file
// is read as UTF-8 when it begins with the UTF-8 byte-order mark, or when it is valid UTF-8 and
// holds a byte of 0x80 or more; any other file is in the code page. (A file of ASCII alone reads
// the same either way.)

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace hrx {

inline constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF", 3);

// True when every byte is below 0x80.
bool IsAscii(QByteArrayView bytes);

// Whether bytes given in pieces are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF); a character may be split between two pieces.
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

// Tells from a file's bytes, given in pieces in their order, whether the file is UTF-8 by that
// rule: a large file is checked a block at a time.
class Utf8FileCheck {
public:
    void add(QByteArrayView piece);
    // For the pieces given so far, taken as the whole file: a character cut off at the end
    // makes it no UTF-8.
    bool isUtf8() const;

private:
    QByteArray start_; // the first three bytes, for the byte-order mark
    Utf8Check check_;
};

bool IsUtf8File(QByteArrayView bytes);

// The text of a whole file's bytes by that rule, without a byte-order mark.
QString DecodeFileText(const QByteArray& bytes, const QByteArray& codePage);

} // namespace hrx
