#include "cbcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/convert.h"
#include "core/services/reporter.h"
#include "core/services/textcodec.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int CallIdBytes = 7;
constexpr uint32_t NumOffset = 7;
constexpr uint32_t CbNameOffset = 8;
constexpr int CbNameBytes = 34;
// The decoder takes the name from the first 32 bytes (the field holds 15 characters).
constexpr int NameReadBytes = 32;

// One or two characters read as a hexadecimal byte; throws for anything else (a pair past
// the digits present).
uint8_t HexPair(const QString& pair) {
    if (pair.isEmpty()) throw CodecError("call number shorter than its digit count");
    int v = 0;
    for (const QChar c : pair) {
        const int d = HexDigitValue(c);
        if (d < 0) throw CodecError("call number digit not hexadecimal");
        v = v * 16 + d;
    }
    return uint8_t(v);
}

// Moves the used units to the front, as whole records (the contact arrangement before a
// write has packed and renumbered them already).
void PackUnits(Codeplug& cp) {
    auto& units = cp.CommunicationUnit;
    for (int i = 0; i + 1 < units.size(); ++i) {
        if (units[i].Valid > 0) continue;
        int j = i + 1;
        while (j < units.size() && units[j].Valid <= 0)
            ++j;
        if (j == units.size()) break;
        std::swap(units[i], units[j]);
    }
}

// The call number: its first `Num` characters, completed by a 0 to an even count, two
// digits a byte. A number that is not a number is reported and left out; the unit is
// written all the same.
void WriteCallId(ByteImage& image, uint32_t a, const CommunicationUnit& u) {
    if (u.Num < 0) throw CodecError("negative digit count");
    QString digits = u.CallID.text().left(u.Num);
    if (u.Num % 2 == 1) digits += u'0';
    if (!IsNumericText(digits)) {
        Report(u"SetCommDataByCBError_CallID"_s);
        return;
    }
    for (int k = 0; k <= (u.Num - 1) / 2; ++k)
        image.setByte(a + uint32_t(k), HexPair(digits.mid(2 * k, 2)));
}

} // namespace

void SetCommDataByCB(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByCBError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestCommUnits]);
        PackUnits(cp);
        for (int i = 0; i < CBUnitCount; ++i) {
            const CommunicationUnit& u = cp.CommunicationUnit[i];
            if (u.Valid < 1) {
                st.CommData.setByte(CBSlotTable + uint32_t(i), CBFree);
                st.CommData.setByte(CBFreeTable + uint32_t(i), CBFree);
                continue;
            }
            st.CommData.setByte(CBSlotTable + uint32_t(i), uint8_t(i));
            st.CommData.setByte(CBFreeTable + uint32_t(i), 0);
            const uint32_t a = area::CommUnits.recordAddress(i);
            WriteCallId(st.CommData, a, u);
            SetByteChecked(st.CommData, a + NumOffset, u.Num);
            SetUnicodeStrToCommData(st.CommData, a + CbNameOffset, u.CBName.text(), CbNameBytes);
            if (mark) MarkChanged(st, a, CBRecordBytes);
        }
        if (mark) {
            MarkChanged(st, CBSlotTable, CBUnitCount);
            MarkChanged(st, CBFreeTable, CBUnitCount);
        }
    });
}

void GetCBFromCommData(Codeplug& cp, CodecState& st) {
    uint32_t a = 0;
    DecodeEach(
        st, CBUnitCount,
        [&](int i) {
            CommunicationUnit& u = cp.CommunicationUnit[i];
            const uint8_t slot = st.CommData.byteAt(CBSlotTable + uint32_t(i));
            u.Valid = st.CommData.byteAt(CBFreeTable + uint32_t(i)) == 0 ? 1 : 0;
            // A free unit keeps everything else.
            if (u.Valid <= 0) return;
            a = area::CommUnits.recordAddress(slot);
            // A slot past the record area would take another area's bytes for the unit.
            if (slot >= CBUnitCount) throw CodecError("unit record slot out of range");
            u.Num = st.CommData.byteAt(a + NumOffset);
            u.CallID.set(GetBcdText(st.CommData, a, CallIdBytes).left(u.Num));
            u.CBName.set(
                CutNull(GetUnicodeStrFromCommData(st.CommData, a + CbNameOffset, NameReadBytes)));
        },
        [&](int i) {
            return DecodeErrorText(u"GetCBFromCommData_Error:"_s, i, st.CommData,
                                   {{a, CBRecordBytes}});
        });
}

} // namespace hrx
