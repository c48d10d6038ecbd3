/*
 * Converts the radio-ID list between the codeplug and the radio image. An entry's position in
 * SelfCodeData picks both its bitmap bit and its record address, so the two directions have to
 * agree on that index. On the way back the used state is settled first and decides whether the
 * record is read at all.
 */
#include "radioidcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "usedrecords.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t RadioIdNameOffset = 4;
constexpr int RadioIdNameBytes = 34;

} // namespace

void SetCommDataByPerson(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByPersonError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestRadioIds]);
        for (int i = 0; i < cp.SelfCodeData.size(); ++i) {
            const SelfCodeData& r = cp.SelfCodeData[i];
            if (r.Valid == 1) SetBitmapBit(st.CommData, RadioIdBitmap, i);
            // No bit is cleared for an unused entry, so the bitmap has to be zero before this loop
            // runs.
            if (r.Valid <= 0) continue;
            const uint32_t a = area::RadioIds.recordAddress(i);
            SetBcdNumber(st.CommData, a, r.Code, 4);
            SetUnicodeStrToCommData(st.CommData, a + RadioIdNameOffset, r.Name.text(),
                                    RadioIdNameBytes);
            if (mark) MarkChanged(st, a, RadioIdRecordBytes);
        }
        if (mark) MarkChanged(st, RadioIdBitmap, RadioIdBitmapBytes);
    });
}

void GetPersonFromCommData(Codeplug& cp, CodecState& st) {
    // Shared by both lambdas so that the error text dumps the part being read: the record start
    // for a bad ID, byte 4 onwards for a bad name.
    uint32_t a = 0;
    DecodeEach(
        st, int(cp.SelfCodeData.size()),
        [&](int i) {
            SelfCodeData& r = cp.SelfCodeData[i];
            a = area::RadioIds.recordAddress(i);
            r.Valid = ReadsAsUsed(st.CommData, area::RadioIds, i);
            if (r.Valid <= 0) return;
            r.Code = int32_t(GetBcdValueChecked(st.CommData, a, 4));
            a += RadioIdNameOffset;
            // Kept as read, terminating NUL included: no default name here.
            r.Name.set(GetUnicodeStrFromCommData(st.CommData, a, RadioIdNameBytes));
        },
        [&](int i) {
            return DecodeErrorText(u"GetPersonFromCommData_Error:"_s, i, st.CommData, {{a, 32}});
        });
}

} // namespace hrx
