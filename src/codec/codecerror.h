#pragma once
// Failures inside an encoder or decoder, and the texts the decoders show for them.
//
// The field helpers throw CodecError for a value that cannot be stored or read (a byte
// outside 0-255, digits that are not decimal, an address outside the image); every
// encoder and decoder catches it at its own boundary, reports and clears its flag
// (codecstate.h), so no exception leaves the codec.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace hrx {

class PagedImage;

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One address a decoder was reading when it failed, and how many bytes of it the message
// shows. A range holding a key or a password shows its address only: its bytes never go
// into a message.
struct DumpRange {
    uint32_t address = 0;
    int count = 0;
    bool secret = false;
};

// The bytes from `start` as two-digit upper-case hexadecimal numbers: a blank between two
// bytes, CR LF instead before a byte whose address is a multiple of 16 (never before the
// first). Bytes outside the image show as 00.
QString GetCommDataHexText(const PagedImage& image, uint32_t start, int count);

// A decoder's message: the error text, the record index in decimal, "---", then for each
// range its address in upper-case hexadecimal, CR LF and the dump of its bytes (ranges
// joined by CR LF; a secret range gives its address alone).
QString DecodeErrorText(const QString& errorText, int index, const PagedImage& image,
                        std::initializer_list<DumpRange> ranges);

} // namespace hrx
