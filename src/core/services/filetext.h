#pragma once
// The text of a file that another program may have written. This program and the companion
// application write the system's code page; a JSON tool or a spreadsheet writes UTF-8.
// Utf8FileCheck decides between the two for every reader of such files.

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
    // True from the first byte that no UTF-8 text can hold: no later piece makes it valid.
    bool failed() const { return bad_; }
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

// The one decision between UTF-8 and the code page for a file from outside (the JSON and CSV
// files, the list files, the settings and language files), from its bytes given in pieces in
// their order: a large file is checked a block at a time, and a reader may decide from its
// first block and give the rest only when that block left the choice open.
//
// The file is UTF-8 when it is valid UTF-8 and holds a byte of 0x80 or more; ASCII alone reads
// alike either way; any other file is in the code page. The byte-order mark counts by the
// reader's rule: it makes the file UTF-8 whatever follows (Decides), or it is only taken off
// and the bytes after it decide as in an unmarked file, the mark itself not counting as ASCII
// (Dropped: the settings files, which are rewritten with their mark).
class Utf8FileCheck {
public:
    enum class Mark { Decides, Dropped };
    enum class Coding {
        Ascii, // nothing beyond ASCII (and no mark): either reading gives the same text
        Utf8,
        CodePage
    };

    explicit Utf8FileCheck(Mark mark = Mark::Decides) : mark_(mark) {}
    // The check of the rest of a file whose start held no mark and was ASCII up to the first
    // piece given: a reader that took the start as ASCII hands over the bytes from there on.
    static Utf8FileCheck Resumed();

    void add(QByteArrayView piece);
    // For the pieces given so far, taken as the whole file: a character cut off at the end
    // makes it no UTF-8.
    Coding coding() const;
    bool isUtf8() const { return coding() == Coding::Utf8; }
    // True when no later piece can change the choice: a mark that decides, or a byte that no
    // UTF-8 file holds.
    bool settled() const;
    // The file began with the mark (once its first three bytes were given).
    bool marked() const { return start_ == Utf8ByteOrderMark; }

private:
    Mark mark_;
    QByteArray start_; // the first three bytes, for the byte-order mark
    Utf8Check check_;
};

// Whether a whole file is UTF-8 by the rule of a deciding mark.
bool IsUtf8File(QByteArrayView bytes);

// The text of a whole file's bytes by that rule, without a byte-order mark.
QString DecodeFileText(const QByteArray& bytes, const QByteArray& codePage);

} // namespace hrx
