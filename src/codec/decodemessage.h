#pragma once
// The decoders' message that puts the address on a line of its own: the error text, the
// record index, "---", CR LF, the address in upper-case hexadecimal, CR LF and the dump of
// `count` bytes from it (GetCommDataHexText), with one more CR LF when `closingBreak` is set.

#include <QString>

#include <cstdint>

namespace hrx {

class PagedImage;

QString DecodeLineErrorText(const QString& errorText, int index, const PagedImage& image,
                            uint32_t address, int count, bool closingBreak = false);

} // namespace hrx
