#include "radioinfodecode.h"

#include "core/records/fixedtext.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <QByteArray>
#include <QString>

namespace hrx {

namespace {

// Byte by byte, each byte one character of the system code page, up to a byte 00 or FF.
QString ByteWiseText(const ByteImage& image, uint32_t address, int length,
                     const QByteArray& codePage) {
    QString text;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = image.byteAt(address + uint32_t(i));
        if (b == 0x00 || b == 0xFF) break;
        text += DecodeCodePage(QByteArray(1, char(b)), codePage);
    }
    return CutNull(text);
}

// The field's bytes up to the first 00, zero-filled to its length and converted as one
// code-page text; the field then holds that text and one NUL (cut to the field).
template <int N>
void SetCodePageField(FixedText<N>& field, const ByteImage& image, uint32_t address,
                      const QByteArray& codePage) {
    QByteArray buffer(N, '\0');
    for (int i = 0; i < N; ++i) {
        const uint8_t b = image.byteAt(address + uint32_t(i));
        if (b == 0x00) break;
        buffer[i] = char(b);
    }
    const QString text = CutNull(DecodeCodePage(buffer, codePage));
    field.set(text + QChar(u'\0'));
}

} // namespace

int32_t GetNumericCodeFromCommData(const ByteImage& commData, uint32_t address) {
    QString digits;
    for (int i = 0; i < 2; ++i) {
        const uint8_t b = commData.byteAt(address + uint32_t(i));
        digits.prepend(ByteToHexText(b == 0xFF ? 0 : b));
    }
    int32_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

void GetRadioInfoFromCommData(const ByteImage& commData, const QByteArray& codePage,
                              RadioInfoData& info) {
    const uint32_t base = RadioInfoBlockAddr;
    info.ModelText = ByteWiseText(commData, base + 0x10, 7, codePage);
    info.NumericCode = GetNumericCodeFromCommData(commData, base + 0x24);
    info.AreaCode = ByteWiseText(commData, base + 0x2C, 4, codePage);
    SetCodePageField(info.SerialNumber, commData, base + 0x30, codePage);
    SetCodePageField(info.ProductedDate, commData, base + 0x40, codePage);
    SetCodePageField(info.ManufactureCode, commData, base + 0x50, codePage);
    SetCodePageField(info.MaintainedDate, commData, base + 0x60, codePage);
    SetCodePageField(info.DealerCode, commData, base + 0x70, codePage);
    SetCodePageField(info.StockDate, commData, base + 0x80, codePage);
    SetCodePageField(info.SellDate, commData, base + 0x90, codePage);
    SetCodePageField(info.Seller, commData, base + 0xA0, codePage);
    SetCodePageField(info.MaintainedReason, commData, base + 0xB0, codePage);
}

} // namespace hrx
