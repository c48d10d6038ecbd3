#pragma once
// The text of a file that another program may have written. This program and the companion
// application write the system's code page; a JSON tool or a spreadsheet writes UTF-8. A file
// is read as UTF-8 when it begins with the UTF-8 byte-order mark, or when it is valid UTF-8 and
// holds a byte of 0x80 or more; any other file is in the code page. (A file of ASCII alone reads
// the same either way.)

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace hrx {

inline constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF", 3);

// Tells from a file's bytes, given in pieces in their order, whether the file is UTF-8 by that
// rule: a large file is checked a block at a time.
class Utf8FileCheck {
public:
    void add(QByteArrayView piece);
    // For the pieces given so far, taken as the whole file: a character cut off at the end
    // makes it no UTF-8.
    bool isUtf8() const;

private:
    QByteArray start_;  // the first three bytes, for the byte-order mark
    bool high_ = false; // a byte of 0x80 or more was met
    bool broken_ = false;
    int needed_ = 0; // continuation bytes the character being read still needs
    // The range its next continuation byte must lie in: narrower after some first bytes, so
    // that no character is written longer than it needs, none is a surrogate and none lies
    // beyond U+10FFFF.
    uchar lowest_ = 0x80, highest_ = 0xBF;
};

bool IsUtf8File(QByteArrayView bytes);

// The text of a whole file's bytes by that rule, without a byte-order mark.
QString DecodeFileText(const QByteArray& bytes, const QByteArray& codePage);

} // namespace hrx
