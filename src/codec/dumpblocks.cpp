/*
 * Builds the part of a decoder error message that shows image bytes, one address line and dump per
 * block.
 */
#include "dumpblocks.h"

#include "codecerror.h"

using namespace Qt::StringLiterals;

namespace hrx {

QString DumpBlocks(const PagedImage& image, std::initializer_list<DumpBlock> blocks) {
    QString text;
    bool first = true;
    for (const DumpBlock& b : blocks) {
        // The break goes before each block but the first, so the text ends with the last dump.
        if (!first) text += u"\r\n"_s;
        first = false;
        text += QString::number(b.shown, 16).toUpper() + u"\r\n"_s +
                GetCommDataHexText(image, b.from, b.count);
    }
    return text;
}

QString DecodeErrorBlocks(const QString& errorText, int index, const PagedImage& image,
                          std::initializer_list<DumpBlock> blocks) {
    return errorText + QString::number(index) + u"---\r\n"_s + DumpBlocks(image, blocks);
}

} // namespace hrx
