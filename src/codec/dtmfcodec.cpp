#include "dtmfcodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "dtmfcode.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t IdOffset = 6;
constexpr int IdDigits = 3;

// The separator and group digits are A-F; anything else falls back.
constexpr int16_t InterCodeDefault = 14;
constexpr int16_t NoGroupCode = 255;
constexpr int16_t UncodeAckMax = 2;
constexpr int16_t EncodeDelayMax = 250;

bool IsDigitCode(int value) {
    return value >= 10 && value <= 15;
}

void SetSettingsBlock(ByteImage& image, const DTMFData& d) {
    const uint32_t s = DtmfSettings;
    SetByteChecked(image, s + 0, IsDigitCode(d.InterCode) ? d.InterCode : InterCodeDefault);
    SetByteChecked(image, s + 1, IsDigitCode(d.GroupCode) ? d.GroupCode : NoGroupCode);
    SetByteChecked(image, s + 2, d.UncodeAck <= UncodeAckMax ? d.UncodeAck : 0);
    SetByteChecked(image, s + 3, d.DTMF_TM);
    SetByteChecked(image, s + 4, d.EncodeDelay <= EncodeDelayMax ? d.EncodeDelay : 0);
    SetByteChecked(image, s + 5, d.DTMF_DECTM);
    const QString id = d.DTMFID.text();
    for (int k = 0; k < IdDigits; ++k) {
        int value = 0;
        if (k < id.size()) {
            const QChar c = id.at(k);
            if (c < u'0' || c > u'9') throw CodecError("DTMF ID digit not decimal");
            value = c.unicode() - u'0';
        }
        image.setByte(s + IdOffset + uint32_t(k), uint8_t(value));
    }
    SetByteChecked(image, s + 9, d.DTMF_Beep);
    SetByteChecked(image, s + 10, d.DTMF_ENDTM);
    SetByteChecked(image, s + 11, d.DTMF_LOCKOUTTM);
    SetByteChecked(image, s + 12, d.PTTID);
    SetByteChecked(image, s + 13, d.D_Code);
}

void GetSettingsBlock(const ByteImage& image, DTMFData& d) {
    const uint32_t s = DtmfSettings;
    const auto at = [&](uint32_t offset) -> int16_t { return image.byteAt(s + offset); };
    d.InterCode = IsDigitCode(at(0)) ? at(0) : InterCodeDefault;
    d.GroupCode = IsDigitCode(at(1)) ? at(1) : NoGroupCode;
    d.UncodeAck = at(2) <= UncodeAckMax ? at(2) : 0;
    d.DTMF_TM = at(3);
    d.EncodeDelay = at(4) <= EncodeDelayMax ? at(4) : 0;
    d.DTMF_DECTM = at(5);
    QString id;
    for (int k = 0; k < IdDigits; ++k) {
        const int16_t digit = at(IdOffset + uint32_t(k));
        if (digit > 9) {
            id = u"000"_s;
            break;
        }
        id += QString::number(digit);
    }
    d.DTMFID.set(id);
    d.DTMF_Beep = at(9);
    d.DTMF_ENDTM = at(10);
    d.DTMF_LOCKOUTTM = at(11);
    d.PTTID = at(12);
    d.D_Code = at(13);
}

} // namespace

void SetCommDataByDTMF(Codeplug& cp, CodecState& st) {
    try {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestDtmf]);
        const DTMFData& d = cp.CodeplugSettings.DTMFData;
        SetSettingsBlock(st.CommData, d);
        SetDTMFCodeToCommData(st.CommData, DtmfStartCode, d.DTMFEncStart);
        SetDTMFCodeToCommData(st.CommData, DtmfEndCode, d.DTMFEncEnd);
        SetDTMFCodeToCommData(st.CommData, DtmfKillCode, d.DTMFKill);
        SetDTMFCodeToCommData(st.CommData, DtmfStunCode, d.DTMFStun);
        // Every code is written, a code of length 0 as 16 bytes FF.
        for (int j = 0; j < int(d.DTMFEncInfo.size()); ++j)
            SetDTMFCodeToCommData(st.CommData, DtmfEncodeAddress(j), d.DTMFEncInfo[j]);
        if (mark) {
            MarkChanged(st, DtmfSettings, DtmfSettingsAreaBytes);
            MarkChanged(st, DtmfEncodeList, 16 * DtmfCodeBytes);
        }
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByDTMFError"_s);
    }
}

void GetDTMFFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode) return;
    try {
        DTMFData d = cp.CodeplugSettings.DTMFData; // DTMFSpeed is not in the image
        GetSettingsBlock(st.CommData, d);
        GetDTMFCodeFromCommData(st.CommData, DtmfStartCode, d.DTMFEncStart);
        GetDTMFCodeFromCommData(st.CommData, DtmfEndCode, d.DTMFEncEnd);
        GetDTMFCodeFromCommData(st.CommData, DtmfKillCode, d.DTMFKill);
        GetDTMFCodeFromCommData(st.CommData, DtmfStunCode, d.DTMFStun);
        for (int j = 0; j < int(d.DTMFEncInfo.size()); ++j)
            GetDTMFCodeFromCommData(st.CommData, DtmfEncodeAddress(j), d.DTMFEncInfo[j]);
        cp.CodeplugSettings.DTMFData = d;
    } catch (const CodecError&) {
        FailDecode(st, DecodeErrorTextNoIndex(u"GetDTMFFromCommData_Error:"_s, st.CommData,
                                              {{DtmfSettings, 16}}));
    }
}

} // namespace hrx
