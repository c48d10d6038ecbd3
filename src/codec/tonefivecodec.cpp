/*
 * Converts the 5Tone settings, the start and end codes, the information codes and the encode list
 * between the codeplug and the image. The settings block has one walk for both directions, while
 * the two kinds of code slot each have a writer and a reader: one kind stores a digit per byte,
 * the other two. Both main procedures work on a copy of the settings. The encoder drops its copy,
 * and the decoder stores its own back only after everything has been read.
 */
#include "tonefivecodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "recordfields.h"
#include "usedrecords.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Settings block: the own decode ID, one decimal digit a byte.
constexpr uint32_t OwnIdOffset = 5;
// Seven digits from byte 5 fill bytes 5 to 11, right up to EndTM at byte 12.
constexpr int OwnIdDigits = 7;

// Digit fields of the slots. A digit count beyond the field writes only what the field
// holds: the rest would run into the next slot or, after the last encode-list entry, into
// the bitmap and the settings block.
constexpr uint32_t CodeDigitsOffset = 4;
// 40 digits at two a byte take bytes 4 to 23, so the shown text can start at 24.
constexpr int CodeDigitsMax = 40; // two a byte, 20 bytes
constexpr uint32_t CodeShowOffset = 24;
constexpr int CodeShowBytes = 16;
constexpr uint32_t InfoDigitsOffset = 3;
// 13 digits take bytes 3 to 15, so the shown text can start at 16.
constexpr int InfoDigitsMax = 13; // one a byte
constexpr uint32_t InfoShowOffset = 16;
constexpr int InfoShowBytes = 32;

constexpr uint8_t ToneLongDefault = 70;

int FiveToneDigitValue(QChar c) {
    const int v = HexDigitValue(c);
    // Thrown rather than replaced: a bad character stops the encoding instead of putting a wrong
    // tone into the image.
    if (v < 0) throw CodecError("5Tone digit not hexadecimal");
    return v;
}

// The code filled with the repeat digit "E" to `count` digits, and cut to them.
QString FilledDigits(const QString& tones, int count) {
    // "12" with a count of 5 becomes "12EEE", and "12345" with a count of 3 becomes "123".
    QString digits = tones;
    if (digits.size() < count) digits += QString(count - digits.size(), u'E');
    return digits.left(count);
}

uint8_t CheckedToneLong(uint8_t value) {
    // 30 and 100 are still accepted; 29 and 101 both become 70. Writing and reading share this
    // rule, so neither passes on a value outside the range.
    return value < 30 || value > 100 ? ToneLongDefault : value;
}

// The own decode ID, one decimal digit a byte: written as the first UncodeToneCount digits
// (zeros after them), read back into the field's first 7 characters and the NUL after them.
// `n` follows the digit position read, as the error message shows it.
template <class Io, class Data> void ownIdDigits(Io& io, uint32_t a, Data& t, int& n) {
    if constexpr (Io::Writing) {
        SetDigitBytes(io.image(), a, t.UncodeTones2.raw(), t.UncodeToneCount, OwnIdDigits);
    } else {
        QString ownId;
        // Each byte adds at least one character, so even a stored count of 200 reads no more than
        // 7 bytes. A byte above 9 adds two or three characters, which is why the length is tested
        // and not just the position.
        for (n = 1; n <= t.UncodeToneCount && ownId.size() < OwnIdDigits; ++n)
            ownId += QString::number(io.at(a + uint32_t(n - 1)));
        t.UncodeTones2.set(ownId + QChar(u'\0'));
    }
}

// The settings block, for either direction (recordfields.h); `Data` is const when writing.
template <class Io, class Data> void walkSettingsBlock(Io& io, Data& t, int& n) {
    const uint32_t s = FiveToneSettings;
    io.byte(s + 0, t.Ptt_ID);
    io.byte(s + 1, t.UncodeAck);
    io.byte(s + 2, t.UncodeToneSet);
    // Has to come before ownIdDigits: on reading, the count taken here decides how many digits are
    // read there.
    io.byte(s + 3, t.UncodeToneCount);
    io.byte(s + 4, t.UncodeToneLong);
    ownIdDigits(io, s + OwnIdOffset, t, n);
    io.byte(s + 12, t.EndTM);
    io.byte(s + 13, t.LockOutTM);
    io.byte(s + 14, t.UncodeResetTime);
    io.byte(s + 15, t.FirstDelay);
    io.byte(s + 16, t.Beep);
    io.byte(s + 17, t.ANI_InterChar);
    io.byte(s + 18, t.StopTimeCode);
    io.byte(s + 19, t.StopTime);
    io.byte(s + 20, t.DecodeTime);
    io.byte(s + 21, t.FirstDelayAfterStop);
    io.byte(s + 22, t.EncodeDelay); // after the sixteen-bit fields in the image
    io.byte(s + 23, t.R5toneDecUnits);
    io.byte(s + 24, t.R5toneDecAnyId);
}

} // namespace

void Set5ToneRecToCommData(ByteImage& image, const Tone5Infomation2& code, uint32_t address) {
    image.setByte(address + 0, code.CodeType);
    image.setByte(address + 1, code.UncodeAck);
    image.setByte(address + 2, code.ToneCount);
    // Only the digits are limited to 13; the count byte above is stored as the record has it. "1A"
    // with a count of 3 gives the bytes 01, 0A and 0E.
    const QString digits =
        FilledDigits(code.Tones.text(), std::min<int>(code.ToneCount, InfoDigitsMax));
    for (int k = 0; k < digits.size(); ++k)
        image.setByte(address + InfoDigitsOffset + uint32_t(k),
                      uint8_t(FiveToneDigitValue(digits[k])));
    SetUnicodeStrToCommData(image, address + InfoShowOffset, code.ToneShow.text(), InfoShowBytes);
}

void Get5ToneRecFromCommData(const ByteImage& image, Tone5Infomation2& code, uint32_t address) {
    // FF counts as 0 in the three leading bytes. Without this, a slot full of FF would have a
    // count of 255 and be read as 13 digits.
    const auto field = [&](uint32_t offset) -> uint8_t {
        const uint8_t b = image.byteAt(address + offset);
        return b == 0xFF ? 0 : b;
    };
    code.CodeType = field(0);
    code.UncodeAck = field(1);
    code.ToneCount = field(2);
    // One digit a byte, written without a leading zero; the field keeps 13 characters.
    QString digits;
    // A byte above 0F turns into two characters, so the text is cut to the count afterwards.
    for (int k = 0; k < std::min<int>(code.ToneCount, InfoDigitsMax); ++k)
        digits +=
            QString::number(image.byteAt(address + InfoDigitsOffset + uint32_t(k)), 16).toUpper();
    code.Tones.set(digits.left(code.ToneCount));
    code.ToneShow.set(
        CutNull(GetUnicodeStrFromCommData(image, address + InfoShowOffset, InfoShowBytes)));
}

void Set5ToneRecToCommData2(ByteImage& image, Tone5Info& code, uint32_t address, bool show) {
    image.setByte(address + 1, code.ToneSet);
    image.setByte(address + 2, code.ToneCount);
    // The corrected value goes into the record as well as the image, which is why `code` is not
    // const here.
    code.ToneLong = CheckedToneLong(code.ToneLong);
    image.setByte(address + 3, code.ToneLong);
    QString digits = FilledDigits(code.Tones.text(), std::min<int>(code.ToneCount, CodeDigitsMax));
    // Digits are stored in pairs, so an odd number gets one more E: "123" becomes "123E" and is
    // stored as 12 3E. The limit of 40 is even, so the padding cannot lead past the field.
    if (digits.size() % 2 != 0) digits += u'E';
    for (int k = 0; k + 1 < digits.size(); k += 2) {
        const int value = FiveToneDigitValue(digits[k]) * 16 + FiveToneDigitValue(digits[k + 1]);
        image.setByte(address + CodeDigitsOffset + uint32_t(k / 2), uint8_t(value));
    }
    // All 8 characters as they stand, trailing blanks included.
    if (show)
        SetUnicodeStrToCommData(image, address + CodeShowOffset, code.ToneShow.raw(),
                                CodeShowBytes);
}

void Get5ToneRecFromCommData2(const ByteImage& image, Tone5Info& code, uint32_t address,
                              bool show) {
    // Byte 0 of the slot is neither read here nor set by the matching writer.
    code.ToneSet = image.byteAt(address + 1);
    code.ToneCount = image.byteAt(address + 2);
    code.ToneLong = CheckedToneLong(image.byteAt(address + 3));
    const int count = std::min<int>(code.ToneCount, CodeDigitsMax);
    QString digits;
    // Rounds up to whole bytes: a count of 3 reads 12 3E as "123E", and the cut to `count` then
    // removes the padding digit.
    for (int k = 0; k < (count + 1) / 2; ++k)
        digits += ByteToHexText(image.byteAt(address + CodeDigitsOffset + uint32_t(k)));
    code.Tones.set(digits.left(count));
    if (show)
        code.ToneShow.set(
            CutNull(GetUnicodeStrFromCommData(image, address + CodeShowOffset, CodeShowBytes)));
}

void SetCommDataBy5Tone(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataBy5ToneError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestFiveTone]);
        // Writing may correct ToneLong in the codes. Working on a copy keeps those corrections out
        // of the codeplug.
        Tone5Data t = cp.CodeplugSettings.Tone5Data;
        RecordWriter io(st.CommData);
        int unused = 0;
        walkSettingsBlock(io, std::as_const(t), unused);
        Set5ToneRecToCommData2(st.CommData, t.Tone5InfoStart, FiveToneStartCode, false);
        Set5ToneRecToCommData2(st.CommData, t.Tone5InfoEnd, FiveToneEndCode, false);
        for (int k = 1; k <= int(t.Tone5Infomation2.size()); ++k)
            Set5ToneRecToCommData(st.CommData, t.Tone5Infomation2[k - 1], FiveToneInfoAddress(k));
        if (mark) {
            MarkChanged(st, FiveToneSettings, FiveToneSettingsBytes);
            MarkChanged(st, FiveToneStartCode, 2 * 32);
            MarkChanged(st, FiveToneInfoCodes, 16 * FiveToneSlotBytes);
            MarkChanged(st, FiveToneBitmap, FiveToneBitmapBytes);
        }
        // Encode list entries are written with their shown text; the start and end codes above go
        // without it.
        WriteUsedRecords(st, t.Tone5Info, area::FiveToneEncodeList, mark,
                         [&](Tone5Info& code, uint32_t a) {
                             Set5ToneRecToCommData2(st.CommData, code, a, true);
                         });
    });
}

void Get5ToneFromCommData(Codeplug& cp, CodecState& st) {
    // Shared by the loops below and the error text: it is in turn a digit position in the own ID,
    // the number of an information code counted from 1, and an encode list index counted from 0.
    int n = 0;
    GuardDecode(
        st,
        [&] {
            // Starting from the present settings keeps whatever the image does not supply, such as
            // the contents of unused encode list entries.
            Tone5Data t = cp.CodeplugSettings.Tone5Data;
            RecordReader io(st.CommData);
            walkSettingsBlock(io, t, n);
            Get5ToneRecFromCommData2(st.CommData, t.Tone5InfoStart, FiveToneStartCode, false);
            Get5ToneRecFromCommData2(st.CommData, t.Tone5InfoEnd, FiveToneEndCode, false);
            for (n = 1; n <= int(t.Tone5Infomation2.size()); ++n)
                Get5ToneRecFromCommData(st.CommData, t.Tone5Infomation2[n - 1],
                                        FiveToneInfoAddress(n));
            for (n = 0; n < int(t.Tone5Info.size()); ++n) {
                Tone5Info& entry = t.Tone5Info[n];
                entry.Valid = GetBitmapBit(st.CommData, FiveToneBitmap, n) ? 1 : 0;
                if (entry.Valid == 1)
                    Get5ToneRecFromCommData2(st.CommData, entry,
                                             area::FiveToneEncodeList.recordAddress(n), true);
            }
            // The only change to the codeplug: an exception before this point leaves its 5Tone
            // settings as they were.
            cp.CodeplugSettings.Tone5Data = t;
        },
        [&] {
            const uint32_t n2 = 2 * uint32_t(n);
            const uint32_t n64 = FiveToneSlotBytes * uint32_t(n);
            return DecodeErrorText(u"Get5ToneFromCommData_Error:"_s, n, st.CommData,
                                   {{FiveToneSettings, 32},
                                    {FiveToneStartCode + n2, 2},
                                    {FiveToneStartCode, 64},
                                    {FiveToneInfoCodes, 64, false, n64},
                                    {FiveToneEncodeList + n64, 64}},
                                   DumpLayout::BelowDashes);
        });
}

} // namespace hrx
