/*
 * Moves the tone-tip tables, option texts and master ID between the records and fixed places in
 * the radio image. Each writer has a reader using the same addresses and widths, so a layout
 * change must be made in both. The functions work on the image alone and mark no range as changed.
 */
#include "tonetipcodec.h"

#include "codecerror.h"
#include "imagefields.h"
#include "optionfields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Five 16-bit frequencies take bytes 0-9, so row 0's time is at +10 and row 4's at +18; a table
// spans 20 bytes.
constexpr int TimesOffset = 10; // the times follow the five frequencies
constexpr int BootTextBytes = 32;
constexpr int BootTextChars = 14;
constexpr int PasswordBytes = 8;
constexpr int GpsTextBytes = 66;
constexpr uint32_t MasterNameOffset = 4;
constexpr int MasterNameBytes = 32;
// The name covers bytes 4-35 and the valid byte is at 38; bytes 36 and 37 are not touched here.
constexpr uint32_t MasterValidOffset = 0x26;

// A tone-tip value; erased bytes read as 0.
int32_t toneTipValue(const ByteImage& image, uint32_t address) {
    // The high byte is the second one, so 0x80FF (33023) is the largest value returned and 0x8100
    // already gives 0.
    if (image.byteAt(address + 1) > 0x80) return 0;
    return GetU16(image, address);
}

QString bootText(const ByteImage& image, uint32_t address) {
    const QString text = CutNull(GetUnicodeStrFromCommData(image, address, BootTextBytes));
    // The 32-byte field has room for 16 UTF-16 units, so an image can hold 15 or 16 characters,
    // which are refused here.
    if (text.size() > BootTextChars) throw CodecError("boot text longer than its field");
    return text;
}

} // namespace

void SetToneTipTable(ByteImage& image, uint32_t address, const std::array<ToneTipRow, 5>& table) {
    for (uint32_t k = 0; k < table.size(); ++k) {
        SetU16(image, address + 2 * k, table[k].Freq);
        // Times are in ms in the record: 250 is stored as 25, and the reader multiplies it back to
        // 250.
        SetU16(image, address + TimesOffset + 2 * k, table[k].Time / 10);
    }
}

void GetToneTipTable(const ByteImage& image, uint32_t address, std::array<ToneTipRow, 5>& table) {
    for (uint32_t k = 0; k < table.size(); ++k) {
        table[k].Freq = toneTipValue(image, address + 2 * k);
        table[k].Time = toneTipValue(image, address + TimesOffset + 2 * k) * 10;
    }
}

void SetCommDataByOptionTexts(const Codeplug& cp, ByteImage& image, const QByteArray& codePage) {
    const option& o = cp.CodeplugSettings.option;
    SetUnicodeStrToCommData(image, BootText1Address, o.Start_Char.text(), BootTextBytes);
    SetUnicodeStrToCommData(image, BootText2Address, o.Start_Char2.text(), BootTextBytes);
    SetAnsiCharsToCommData(image, PasswordTextAddress, o.Password_Char.text(), PasswordBytes, 0,
                           codePage);
    SetUnicodeStrToCommData(image, GpsTextAddress, cp.GpsExampleText.text(), GpsTextBytes);
}

void GetOptionTextsFromCommData(Codeplug& cp, const ByteImage& image, const QByteArray& codePage) {
    option& o = cp.CodeplugSettings.option;
    o.Start_Char.set(bootText(image, BootText1Address));
    o.Start_Char2.set(bootText(image, BootText2Address));
    // The password keeps a NUL after its characters while there is room for one.
    o.Password_Char.set(
        GetAnsiCharsFromCommData(image, PasswordTextAddress, PasswordBytes, codePage) +
        QChar(u'\0'));
    cp.GpsExampleText.set(CutNull(GetUnicodeStrFromCommData(image, GpsTextAddress, GpsTextBytes)));
}

void SetCommDataByMasterId(const MasterCodeData& master, ByteImage& image) {
    SetBcdNumber(image, MasterIdAddress, master.Code, 4);
    SetUnicodeStrToCommData(image, MasterIdAddress + MasterNameOffset, master.Name.text(),
                            MasterNameBytes);
    SetByteChecked(image, MasterIdAddress + MasterValidOffset, master.Valid);
}

void GetMasterIdFromCommData(MasterCodeData& master, const ByteImage& image) {
    // This test has to come first, because F is not a decimal digit and the checked read would
    // throw. The name and valid byte are read even when the ID is erased.
    if (GetBcdText(image, MasterIdAddress, 4) != u"FFFFFFFF"_s)
        master.Code = int32_t(GetBcdValueChecked(image, MasterIdAddress, 4));
    master.Name.set(
        GetUnicodeStrFromCommData(image, MasterIdAddress + MasterNameOffset, MasterNameBytes));
    master.Valid = image.byteAt(MasterIdAddress + MasterValidOffset);
}

} // namespace hrx
