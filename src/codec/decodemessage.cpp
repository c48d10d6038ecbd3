/*
 * Builds the text a decoder shows for a failed record; the address is not zero-padded, so index 3
 * at 0x1A0 gives "3---", then "1A0", then the dump.
 */
#include "decodemessage.h"

#include "codecerror.h"

using namespace Qt::StringLiterals;

namespace hrx {

QString DecodeLineErrorText(const QString& errorText, int index, const PagedImage& image,
                            uint32_t address, int count, bool closingBreak) {
    QString text = errorText + QString::number(index) + u"---\r\n"_s +
                   QString::number(address, 16).toUpper() + u"\r\n"_s +
                   GetCommDataHexText(image, address, count);
    if (closingBreak) text += u"\r\n"_s;
    return text;
}

} // namespace hrx
