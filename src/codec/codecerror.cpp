/*
 * Builds the text of a failed decode in layers: the two DecodeErrorText functions put a heading
 * before DumpRangesText, which lists the ranges and gets the bytes of those not secret from
 * GetCommDataHexText.
 */
#include "codecerror.h"

#include "pagedimage.h"

#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

QString GetCommDataHexText(const PagedImage& image, uint32_t start, int count) {
    QString text;
    for (int k = 0; k < count; ++k) {
        const uint32_t a = start + uint32_t(k);
        // The address decides the break, not the count: a dump from 0x1E breaks before its third
        // byte, at 0x20.
        if (k > 0) text += (a % 16 == 0) ? u"\r\n"_s : u" "_s;
        text += ByteToHexText(image.peek(a));
    }
    return text;
}

QString DumpRangesText(const PagedImage& image, std::initializer_list<DumpRange> ranges) {
    QString text;
    bool first = true;
    for (const DumpRange& r : ranges) {
        if (!first) text += u"\r\n"_s;
        first = false;
        text += QString::number(r.address, 16).toUpper();
        if (!r.secret)
            text += u"\r\n"_s + GetCommDataHexText(image, r.address + r.dumpOffset, r.count);
    }
    return text;
}

QString DecodeErrorText(const QString& errorText, int index, const PagedImage& image,
                        std::initializer_list<DumpRange> ranges, DumpLayout layout) {
    QString text = errorText + QString::number(index) + u"---"_s;
    // Index 5 and a first range at 0x1000 give "5---1000" with AfterDashes; the other layouts put
    // the address on its own line.
    if (layout != DumpLayout::AfterDashes) text += u"\r\n"_s;
    text += DumpRangesText(image, ranges);
    if (layout == DumpLayout::BelowDashesClosed) text += u"\r\n"_s;
    return text;
}

QString DecodeErrorTextNoIndex(const QString& errorText, const PagedImage& image,
                               std::initializer_list<DumpRange> ranges) {
    return errorText + u"---\r\n"_s + DumpRangesText(image, ranges);
}

} // namespace hrx
