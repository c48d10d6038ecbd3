#pragma once
// The address-and-dump blocks of the decoder messages that put a line break after "---":
// each block is an address in upper-case hexadecimal, CR LF and the dump of a byte range
// (GetCommDataHexText); blocks are joined by CR LF.

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace hrx {

class PagedImage;

struct DumpBlock {
    uint32_t shown = 0; // the address the message names
    uint32_t from = 0;  // where the dump starts; a few messages name another address
    int count = 0;
};

QString DumpBlocks(const PagedImage& image, std::initializer_list<DumpBlock> blocks);

// "<text><index>---", CR LF, then the blocks.
QString DecodeErrorBlocks(const QString& errorText, int index, const PagedImage& image,
                          std::initializer_list<DumpBlock> blocks);

} // namespace hrx
