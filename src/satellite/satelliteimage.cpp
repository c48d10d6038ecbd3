/*
 * Turns the writable rows of the satellite table into the byte image that a write sends to the
 * radio. BuildSatelliteImage() walks the table and has MakeSlot() lay out each such row; the Put
 * helpers store the fields at the fixed offsets below, words with the low byte first. They
 * overwrite bytes in place, so a slot keeps its 512 bytes, and whatever no field covers stays
 * zero.
 */
#include "satelliteimage.h"

#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

namespace hrx {

namespace {

// Offsets in a slot.
constexpr int NameAt = 0, NameBytes = 8;
constexpr int Line1At = 8, Line1Bytes = 25;
constexpr int Line2At = 33, Line2Bytes = 60;
constexpr int RxFreqAt = 96, TxFreqAt = 100;
constexpr int TxCdtAt = 104, RxCdtAt = 105, EnCtcAt = 106, DeCtcAt = 107;
constexpr int EnDcsAt = 108, DeDcsAt = 110;
constexpr int AprsFreqAt = 112;
constexpr int ArmTxCdtAt = 116, ArmCtcAt = 117, ArmDcsAt = 118;

void PutText(QByteArray& slot, int at, int size, const QString& text) {
    // One byte per character in the system's single-byte code page; a character it lacks
    // becomes "?".
    const QByteArray bytes = EncodeCodePage(text, SystemCodePageName()).left(size);
    // Replacing exactly as many bytes as are put in keeps the slot's length; a shorter text leaves
    // zeros behind it.
    slot.replace(at, bytes.size(), bytes);
}

void PutBytes(QByteArray& slot, int at, const QByteArray& bytes) {
    slot.replace(at, bytes.size(), bytes);
}

// Values outside a field's width (only a hand-made CSV file has them) keep their low bits.
void PutByte(QByteArray& slot, int at, int16_t value) {
    slot[at] = char(uint8_t(value));
}

void PutWord(QByteArray& slot, int at, int16_t value) {
    const auto v = uint16_t(value);
    slot[at] = char(v & 0xFF);
    slot[at + 1] = char(v >> 8);
}

QByteArray MakeSlot(const SatelliteInfo& row) {
    QByteArray slot(SatelliteSlotBytes, '\0');
    PutText(slot, NameAt, NameBytes, row.TLE_Name.text().left(NameBytes));
    PutText(slot, Line1At, Line1Bytes, row.TLE_Line1.text());
    PutText(slot, Line2At, Line2Bytes, row.TLE_Line2.text());
    PutBytes(slot, RxFreqAt, SatelliteFrequencyBytes(row.rxFreq1.text()));
    PutBytes(slot, TxFreqAt, SatelliteFrequencyBytes(row.txFreq1.text()));
    PutByte(slot, TxCdtAt, row.TxCdt);
    PutByte(slot, RxCdtAt, row.RxCdt);
    PutByte(slot, EnCtcAt, row.EnCtc);
    PutByte(slot, DeCtcAt, row.DeCtc);
    PutWord(slot, EnDcsAt, row.EnDcs);
    PutWord(slot, DeDcsAt, row.DeDcs);
    PutBytes(slot, AprsFreqAt, SatelliteFrequencyBytes(row.AprsTxFreq.text()));
    PutByte(slot, ArmTxCdtAt, row.ArmTxCdt);
    PutByte(slot, ArmCtcAt, row.ArmCtc);
    PutWord(slot, ArmDcsAt, row.ArmDcs);
    return slot;
}

} // namespace

QByteArray SatelliteFrequencyBytes(const QString& text) {
    double value = 0;
    std::optional<int32_t> n;
    if (!text.isEmpty() && IsNumericText(text, &value)) n = RoundToInt32(value);
    if (!n) return QByteArray(4, char(0xFF));
    // The text "14580000" is 0x00DE7920 and gives the bytes 20 79 DE 00.
    const auto v = uint32_t(*n);
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((v >> (8 * i)) & 0xFF);
    return out;
}

QByteArray BuildSatelliteImage(const SatelliteTable& table) {
    QByteArray image;
    image.reserve(SatelliteImageBytes);
    for (const SatelliteInfo& row : table) {
        // The equality test is enough because the image grows by whole slots of 512 bytes and
        // 12,800 is a multiple of that.
        if (image.size() == SatelliteImageBytes) break;
        if (IsWritable(row)) image += MakeSlot(row);
    }
    // Three writable rows fill 1,536 bytes, so 11,264 zero bytes follow; with 25 rows nothing is
    // added.
    image.append(QByteArray(SatelliteImageBytes - image.size(), '\0'));
    return image;
}

} // namespace hrx
