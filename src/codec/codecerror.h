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
// into a message. A few messages name one address and dump the bytes `dumpOffset` past it.
struct DumpRange {
    uint32_t address = 0;
    int count = 0;
    bool secret = false;
    uint32_t dumpOffset = 0;
};

// Where the decoders' messages break their lines around the dumps.
enum class DumpLayout {
    AfterDashes,       // "---" and the first address on one line
    BelowDashes,       // CR LF after "---"
    BelowDashesClosed, // CR LF after "---" and after the last dump
};

// The bytes from `start` as two-digit upper-case hexadecimal numbers: a blank between two
// bytes, CR LF instead before a byte whose address is a multiple of 16 (never before the
// first). Bytes outside the image show as 00.
QString GetCommDataHexText(const PagedImage& image, uint32_t start, int count);

// For each range its address in upper-case hexadecimal, CR LF and the dump of its bytes;
// ranges joined by CR LF; a secret range gives its address alone.
QString DumpRangesText(const PagedImage& image, std::initializer_list<DumpRange> ranges);

// A decoder's message: the error text, the record index in decimal, "---", then the ranges
// (DumpRangesText) laid out as `layout` says.
QString DecodeErrorText(const QString& errorText, int index, const PagedImage& image,
                        std::initializer_list<DumpRange> ranges,
                        DumpLayout layout = DumpLayout::AfterDashes);

// The message of a decoder that names no record: the error text, "---", CR LF, the ranges.
QString DecodeErrorTextNoIndex(const QString& errorText, const PagedImage& image,
                               std::initializer_list<DumpRange> ranges);

} // namespace hrx
