/*
 * Moves the APRS settings between their record and the radio image. A single walk lists the
 * address and form of the fields, so writing and reading cannot drift apart; the Io type passed in
 * sets the direction. The two public functions only pair the record with a writer or a reader and
 * start that walk. The code page is handed through to the call signs, paths and symbol characters,
 * while the longer texts are UTF-16.
 */
#include "aprscodec.h"

#include "optionfields.h"

#include "core/records/aprs.h"

#include <type_traits>

namespace hrx {

namespace {

constexpr int ExtTextBytes = 34;
constexpr int TxTextBytes = 122;
constexpr int FilterEntryBytes = 8;

// A stored-position field: its four entries of the first set, then the three of the second.
template <class Io, class First, class Second>
void positionField(Io& io, uint32_t address, First& first, Second& second) {
    // With four and three entries a field fills seven bytes without a gap: the one at 0x35010CD
    // ends at 0x35010D3, and the next starts at 0x35010D4.
    for (uint32_t k = 0; k < first.size(); ++k)
        io.byte(address + k, first[k]);
    for (uint32_t k = 0; k < second.size(); ++k)
        io.byte(address + 4 + k, second[k]);
}

// The four areas in their order, for either direction (optionfields.h).
template <class Io, class Aprs>
void walkAprs(Io& io, Aprs& r, bool positionChoice, const QByteArray& codePage) {
    // Stops the build if a writer is given a mutable record or a reader a const one.
    static_assert(Io::Writing == std::is_const_v<Aprs>);

    io.byte(0x3501000, r.AprsUpDate);
    io.bcdFrequency(0x3501001, r.AprsTxFreq);
    io.byte(0x3501005, r.AprsTxDelay);
    io.byte(0x3501006, r.AprsTxCdt);
    io.byte(0x3501007, r.AprsCtc);
    io.signedWord(0x3501008, r.AprsDcs);
    io.byte(0x350100A, r.AprsTxSpace);
    io.byte(0x350100B, r.AprsFixTime);
    io.byte(0x350100C, r.AprsBeep);
    // Without the position choice the radio always uses the fixed position.
    if (positionChoice)
        io.byte(0x350100D, r.FixPoinsion);
    else if constexpr (Io::Writing)
        io.byte(0x350100D, 1);
    else
        r.FixPoinsion = 1;
    io.byte(0x350100E, r.LatiDegree);
    io.byte(0x350100F, r.LatiMinInt);
    io.byte(0x3501010, r.LatiMinMark);
    io.byte(0x3501011, r.LatiKind);
    io.byte(0x3501012, r.LongtiDegree);
    io.byte(0x3501013, r.LongtiMinInt);
    io.byte(0x3501014, r.LongtiMinMark);
    io.byte(0x3501015, r.LongtiKind);
    // Six bytes of call sign reach up to 0x350101B, and the ID follows directly at 0x350101C. The
    // source address below is laid out the same way.
    io.ansi(0x3501016, r.DestAdd, 6, 0x20, codePage);
    io.byte(0x350101C, r.DestId);
    io.ansi(0x350101D, r.SourceAdd, 6, 0x20, codePage);
    io.byte(0x3501023, r.SourceId);
    // One byte more than the text: always ends in 0.
    io.ansi(0x3501024, r.GateAdd, 21, 0x00, codePage);
    io.charCode(0x3501039, r.GpsTable, codePage);
    io.charCode(0x350103A, r.GpsIcon, codePage);
    io.byte(0x350103B, r.AprsTxPower, 0x03);
    io.byte(0x350103C, r.AprsPrewave);
    io.byte(0x350103D, r.AprsUpKind, 0x01);
    io.byte(0x350103E, r.DigiAprsUpDate, 0x03);
    io.indexByte(0x350103F, r.DigiUpNum, 255, 7);
    // Eight words of two bytes end at 0x350104F, just before the IDs, which take four bytes each
    // up to 0x350106F. A change to a count or width here would run into the next field.
    for (uint32_t k = 0; k < 8; ++k)
        io.indexWord(0x3501040 + 2 * k, r.DigiUpChan[k], 4002, 4001);
    for (uint32_t k = 0; k < 8; ++k)
        io.bcdNumber(0x3501050 + 4 * k, r.DigiUpId1[k]);
    for (uint32_t k = 0; k < 8; ++k)
        io.byte(0x3501070 + k, r.DigiUpAttr1[k]);
    io.byte(0x3501078, r.AprsRoamSet, 0x01);
    for (uint32_t k = 0; k < 8; ++k)
        io.byte(0x3501079 + k, r.DigiAprsSlot[k], 0x03);
    io.byte(0x3501081, r.AprsBsEnWait, 0x0F);
    io.byte(0x3501082, r.AprsDisTime);
    io.ansi(0x3501083, r.GateAdd1, 35, 0x00, codePage); // the 36th character has no byte
    io.word(0x35010A6, r.AprsHighData);
    // Eight flags share this one byte; the ninth has no room left and takes the next byte alone.
    io.flagBits(0x35010A8, r.AprsRecFilter_bit_0, r.AprsRecFilter_bit_1, r.AprsRecFilter_bit_2,
                r.AprsRecFilter_bit_3, r.AprsRecFilter_bit_4, r.AprsRecFilter_bit_5,
                r.AprsRecFilter_bit_6, r.AprsRecFilter_bit_7);
    io.byte(0x35010A9, r.AprsRecFilter_bit_8, 0x01);
    io.byte(0x35010AA, r.AnaAprsTxWn);
    io.byte(0x35010AB, r.AprsPassAll);
    for (uint32_t k = 0; k < 8; ++k)
        io.bcdFrequency(0x35010AC + 4 * k, r.ANA_AprsTxFreq1[k]);
    io.byte(0x35010CC, r.DigiAprsSwitch);
    // Eight position fields of seven bytes each follow one another from here, the last ending at
    // 0x3501104, the end of the settings block.
    positionField(io, 0x35010CD, r.LatiDegree_1, r.LatiDegree_2);
    positionField(io, 0x35010D4, r.LatiMinInt_1, r.LatiMinInt_2);
    positionField(io, 0x35010DB, r.LatiMinMark_1, r.LatiMinMark_2);
    positionField(io, 0x35010E2, r.LatiKind_1, r.LatiKind_2);
    positionField(io, 0x35010E9, r.LongtiDegree_1, r.LongtiDegree_2);
    positionField(io, 0x35010F0, r.LongtiMinInt_1, r.LongtiMinInt_2);
    positionField(io, 0x35010F7, r.LongtiMinMark_1, r.LongtiMinMark_2);
    positionField(io, 0x35010FE, r.LongtiKind_1, r.LongtiKind_2);

    // The texts lie end to end, 34 bytes or 17 UTF-16 units each, so the one with index 2 starts
    // 68 bytes in, at 0x3502444.
    for (uint32_t k = 0; k < r.FixPositionName.size(); ++k)
        io.utf16(AprsExtTextAddress + ExtTextBytes * k, r.FixPositionName[k], ExtTextBytes);

    // An entry is one allow byte, six ID bytes and one SSID byte. The stride must stay equal to
    // that sum of 8, or entries would overlap or leave gaps.
    for (uint32_t k = 0; k < r.ANA_APRS.size(); ++k) {
        auto& entry = r.ANA_APRS[k];
        const uint32_t a = AprsFilterAddress + FilterEntryBytes * k;
        io.byte(a, entry.RecAllow);
        io.ansi(a + 1, entry.ID, 6, 0x00, codePage);
        io.byte(a + 7, entry.SSID);
    }

    // The 122 bytes end at 0x3501279, below the receive filter at 0x3501300.
    io.utf16(AprsTxTextAddress, r.AprsTxText, TxTextBytes);
}

} // namespace

void SetCommDataByAprs(const APRS_Information& aprs, ByteImage& image, bool positionChoice,
                       const QByteArray& codePage) {
    OptionAreaWriter io(image);
    // The const record makes the walk deduce a const type, as its assertion demands for a writer.
    walkAprs(io, aprs, positionChoice, codePage);
}

void GetAprsFromCommData(APRS_Information& aprs, const ByteImage& image, bool positionChoice,
                         const QByteArray& codePage) {
    OptionAreaReader io(image);
    walkAprs(io, aprs, positionChoice, codePage);
}

} // namespace hrx
