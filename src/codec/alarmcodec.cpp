#include "alarmcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The single-byte fields of the alarm block: offset and field.
template <class Record, class F> void ForEachAlarmByte(Record& r, F f) {
    f(0, r.AnaKind);
    f(1, r.ToneType);
    f(2, r.Tone_ID);
    f(3, r.Time);
    f(4, r.Tx_Time);
    f(5, r.Rx_Time);
    f(8, r.Set1);
    f(9, r.Cycle);
    f(10, r.DigiKind);
    f(11, r.Digi_Time);
    f(12, r.Digi_Tx_Time);
    f(13, r.Digi_Rx_Time);
    f(16, r.Digi_Set);
    f(17, r.Digi_Cycle);
    f(18, r.AloneTime);
    f(19, r.AloneProTime);
    f(20, r.AloneAck);
    f(21, r.DigiAlarmRevEn);
    f(23, r.AlarmExByte2);
    f(28, r.AlarmExByte3);
    f(29, r.AlarmExByte4);
}

constexpr uint32_t AnaChanOffset = 6;
constexpr uint32_t DigiChanOffset = 14;
constexpr uint32_t ExLong1Offset = 24;
constexpr uint32_t ExLong2Offset = 26;
constexpr uint32_t ExLong3Offset = 30;
constexpr uint32_t ContactCodeOffset = 2;
// An erased contact ID.
constexpr uint32_t ErasedCode = 0xFFFFFFFF;

// An MDC1200 alarm ID; a value above 32767 does not fit and reads as 0.
int32_t ExLongAt(const ByteImage& image, uint32_t address) {
    return image.byteAt(address + 1) >= 0x80 ? 0 : GetU16(image, address);
}

} // namespace

void SetCommDataByAlarm(Codeplug& cp, CodecState& st) {
    const alert_Information a = cp.CodeplugSettings.alert_Information;
    GuardEncode(st, u"SetCommDataByAlarmError"_s, [&] {
        const uint32_t b = AlarmBlock;
        ForEachAlarmByte(a, [&](uint32_t offset, auto value) {
            SetByteChecked(st.CommData, b + offset, value);
        });
        SetU16(st.CommData, b + AnaChanOffset, a.AnaChan);
        SetU16(st.CommData, b + DigiChanOffset, a.DigiChan);
        SetU16(st.CommData, b + ExLong1Offset, a.AlarmExLong1);
        SetU16(st.CommData, b + ExLong2Offset, a.AlarmExLong2);
        SetBcdNumber(st.CommData, b + ExLong3Offset, a.AlarmExLong3, 3);

        const Contacts& c = a.alert_Information_contact;
        SetByteChecked(st.CommData, AlarmContactBlock + 0, c.Call_Type);
        SetByteChecked(st.CommData, AlarmContactBlock + 1, c.Ring & 15);
        SetBcdNumber(st.CommData, AlarmContactBlock + ContactCodeOffset, c.Code, 4);

        if (IsMarkChanged(st, st.AutoTestFlags[TestAlarm])) {
            MarkChanged(st, AlarmBlock, AlarmBlockBytes);
            MarkChanged(st, AlarmContactBlock, AlarmBlockBytes);
        }
    });
}

// Reads into an all-zero record and takes it over only when everything was read: the
// fields the image does not carry (the texts, AlarmExByte1, the contact's name) come back
// empty.
void GetAlarmFromCommData(Codeplug& cp, CodecState& st) {
    GuardDecode(
        st,
        [&] {
            const ByteImage& img = st.CommData;
            const uint32_t b = AlarmBlock;
            alert_Information a{};
            ForEachAlarmByte(a,
                             [&](uint32_t offset, auto& field) { field = img.byteAt(b + offset); });
            // An erased block holds no alarm channels; any other value above 32767 is bad data.
            const bool erased = IsErased(img, b, AlarmBlockBytes);
            a.AnaChan = erased ? 0 : GetInt16Checked(img, b + AnaChanOffset);
            a.DigiChan = erased ? 0 : GetInt16Checked(img, b + DigiChanOffset);
            a.AlarmExLong1 = ExLongAt(img, b + ExLong1Offset);
            a.AlarmExLong2 = ExLongAt(img, b + ExLong2Offset);
            a.AlarmExLong3 = int32_t(GetBcdValue(img, b + ExLong3Offset, 3).value_or(0));

            Contacts& c = a.alert_Information_contact;
            c.Call_Type = img.byteAt(AlarmContactBlock + 0);
            c.Ring = img.byteAt(AlarmContactBlock + 1) & 15;
            // An erased radio holds no alarm contact ID.
            const uint32_t code = AlarmContactBlock + ContactCodeOffset;
            c.Code =
                GetU32(img, code) == ErasedCode ? 0 : int32_t(GetBcdValueChecked(img, code, 4));

            cp.CodeplugSettings.alert_Information = a;
        },
        [&] {
            return DecodeErrorTextNoIndex(u"GetAlarmFromCommData_Error:"_s, st.CommData,
                                          {{AlarmBlock, AlarmBlockBytes}});
        });
}

} // namespace hrx
