#include "channelcodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/lists/defaultnames.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int NameOffset = 68;
constexpr int NameBytes = 34;

bool Bit(uint8_t b, int n) {
    return (b >> n) & 1;
}

} // namespace

void SetCommDataByOneChannel(const ChannelData& c, ByteImage& image, uint32_t a) {
    auto put = [&](uint32_t offset, int64_t value) { SetByteChecked(image, a + offset, value); };

    SetBcdFrequency(image, a + 0, FreToStr8(c.RX_Fre), 4);
    SetBcdFrequency(image, a + 4, FreToStr8(c.Offset_Fre), 4);
    put(8, c.Type + 4 * c.Power + 16 * c.WN + 64 * c.Dup);
    put(9, c.Dec_Type + 4 * c.Enc_Type + 16 * c.Invert + 32 * c.OVIE + 64 * c.OacsuSet +
               128 * c.TalkAround);
    put(10, c.Enc_CTCSS);
    put(11, c.Dec_CTCSS);
    SetU16(image, a + 12, c.Enc_DCS);
    SetU16(image, a + 14, c.Dec_DCS);
    SetU16(image, a + 16, c.Define_CTCSS);
    put(18, c.R2ToneDecGroup >= 1 ? c.R2ToneDecGroup - 1 : 0);
    SetU32(image, a + 20, uint32_t(c.Call_ID));
    put(24, c.Own_ID);
    put(25, c.Ptt_ID + 16 * c.SQLCON);
    put(26, c.RepLock + 16 * c.RPGA);
    put(27, c.ScanList);
    put(28, IndexToCommByte(c.GroupID, 255));
    put(29, c.RPGRCODE_2T);
    put(30, c.RPGRCODE_5T);
    put(31, c.DTMFCode);
    put(32, c.CC);
    put(33, c.Slot + 2 * c.Response + 4 * c.TDMA + 16 * c.TRUNK + 32 * c.BS_Mode + 64 * c.EMG_Kind +
                128 * c.Alone);
    put(34, c.EMG_Key);
    for (int k = 0; k < 8; ++k)
        put(35 + uint32_t(k), c.ScanList2[k]);
    put(52, c.link_measure + 2 * c.simplex + 4 * c.roam_forbid + 8 * c.rec_only + 16 * c.auto_scan +
                32 * c.idle_tx + 64 * c.compand + 128 * c.dmr_crc_ignore);
    put(53, c.AprsUpKind);
    put(54, c.AprsUpDate);
    put(55, c.DigiAprsUpDate > 1 ? 1 : c.DigiAprsUpDate);
    put(56, c.DigiAprsUpNum & 7);
    put(57, LowByteOfInt(c.Offset_Fre_Ex));
    put(58, c.NormalEmgCode);
    put(59, c.mul_emg + 2 * c.random_emg + 4 * c.sms_rec + 8 * c.ana_aprs_mute +
                16 * c.tx_talkalaes + 32 * c.ex_emg_kind + 64 * c.dup_call + 128 * c.tx_int);
    put(60, c.AnaAprsTxPath);
    put(61, c.Arc4EmgCode);
    put(62, c.DisturEn);
    put(63, c.DisturFreq);
    put(64, c.R5toneBot);
    put(65, c.R5ToneEot);
    put(66, c.Rpga_Mdc);
    put(67, c.TXCC);
    SetUnicodeStrToCommData(image, a + NameOffset, c.Name.text(), NameBytes);
    put(102, c.nxdn_wn + 2 * c.NxdnRpga + 16 * c.nxdnSqCon);
    put(103, c.NxdnTxBusy + 16 * c.NxDnPttId);
    put(104, c.EnRan);
    put(105, c.DeRan);
    put(106, c.NxdnEncry);
    put(107, c.NxdnGroupId);
    SetU16(image, a + 108, c.NxdnIdNum);
    put(110, c.NxdnStateNum);
}

bool GetFreFromCommData_Detail(ChannelData& channel, const ByteImage& image, uint32_t a) {
    const std::optional<int64_t> rx = GetBcdValue(image, a + 0, 4);
    const std::optional<int64_t> offset = GetBcdValue(image, a + 4, 4);
    if (!rx || !offset) return false;

    ChannelData c = channel;
    auto at = [&](uint32_t offsetInRecord) { return image.byteAt(a + offsetInRecord); };
    c.RX_Fre = double(*rx) / 100000.0;
    c.Offset_Fre = double(*offset) / 100000.0;

    uint8_t b = at(8);
    c.Type = b & 3;
    c.Power = (b >> 2) & 3;
    c.WN = (b >> 4) & 3;
    c.Dup = (b >> 6) & 3;
    b = at(9);
    c.Dec_Type = b & 3;
    c.Enc_Type = (b >> 2) & 3;
    c.Invert = Bit(b, 4);
    c.OVIE = Bit(b, 5);
    c.OacsuSet = Bit(b, 6);
    c.TalkAround = Bit(b, 7);
    c.Enc_CTCSS = at(10);
    c.Dec_CTCSS = at(11);
    c.Enc_DCS = GetInt16Checked(image, a + 12);
    c.Dec_DCS = GetInt16Checked(image, a + 14);
    c.Define_CTCSS = GetInt16Checked(image, a + 16);
    b = at(18);
    c.R2ToneDecGroup = b <= 15 ? b + 1 : 0;
    if (at(23) < 0x7F) {
        c.Call_ID = int32_t(GetU32(image, a + 20));
        c.Call_ID_Index = c.Call_ID;
    } else {
        c.Call_ID = 0;
        c.Call_ID_Index = -1;
    }
    c.Own_ID = at(24);
    b = at(25);
    c.Ptt_ID = b & 15;
    c.SQLCON = b >> 4;
    b = at(26);
    c.RepLock = b & 15;
    c.RPGA = b >> 4;
    c.ScanList = at(27);
    c.GroupID = CommByteToIndex(at(28), 249);
    c.RPGRCODE_2T = at(29);
    c.RPGRCODE_5T = at(30);
    c.DTMFCode = at(31);
    c.CC = at(32);
    b = at(33);
    c.Slot = Bit(b, 0);
    c.Response = Bit(b, 1);
    c.TDMA = (b >> 2) & 3;
    c.TRUNK = Bit(b, 4);
    c.BS_Mode = Bit(b, 5);
    c.EMG_Kind = Bit(b, 6);
    c.Alone = Bit(b, 7);
    c.EMG_Key = at(34);
    for (int k = 0; k < 8; ++k)
        c.ScanList2[k] = at(35 + uint32_t(k));
    b = at(52);
    c.link_measure = Bit(b, 0);
    c.simplex = Bit(b, 1);
    c.roam_forbid = Bit(b, 2);
    c.rec_only = Bit(b, 3);
    c.auto_scan = Bit(b, 4);
    c.idle_tx = Bit(b, 5);
    c.compand = Bit(b, 6);
    c.dmr_crc_ignore = Bit(b, 7);
    // With TDMA 3 the derived field keeps its value.
    if (c.simplex == 1 && c.TDMA == 0)
        c.set_tdma_item_en = 0;
    else if (c.simplex == 0 && c.TDMA == 0)
        c.set_tdma_item_en = 1;
    else if (c.TDMA == 1)
        c.set_tdma_item_en = 2;
    else if (c.TDMA == 2)
        c.set_tdma_item_en = 3;
    c.AprsUpKind = at(53) & 3;
    c.AprsUpDate = at(54) & 3;
    b = at(55) & 3;
    c.DigiAprsUpDate = b > 1 ? 1 : b;
    c.DigiAprsUpNum = at(56) & 7;
    c.Offset_Fre_Ex = ByteToSignedInt(at(57));
    c.NormalEmgCode = at(58);
    b = at(59);
    c.mul_emg = Bit(b, 0);
    c.random_emg = Bit(b, 1);
    c.sms_rec = Bit(b, 2);
    c.ana_aprs_mute = Bit(b, 3);
    c.tx_talkalaes = Bit(b, 4);
    c.ex_emg_kind = Bit(b, 5);
    c.dup_call = Bit(b, 6);
    c.tx_int = Bit(b, 7);
    c.AnaAprsTxPath = at(60);
    c.Arc4EmgCode = at(61);
    c.DisturEn = at(62);
    c.DisturFreq = at(63);
    c.R5toneBot = at(64);
    c.R5ToneEot = at(65);
    c.Rpga_Mdc = at(66);
    c.TXCC = at(67);
    c.Name.set(GetUnicodeStrFromCommData(image, a + NameOffset, NameBytes));
    b = at(102);
    c.nxdn_wn = Bit(b, 0);
    c.NxdnRpga = Bit(b, 1);
    c.nxdnSqCon = Bit(b, 4);
    b = at(103);
    c.NxdnTxBusy = b & 15;
    c.NxDnPttId = b >> 4;
    c.EnRan = at(104);
    c.DeRan = at(105);
    c.NxdnEncry = at(106);
    c.NxdnGroupId = at(107);
    c.NxdnIdNum = GetInt16Checked(image, a + 108);
    c.NxdnStateNum = at(110);

    channel = c;
    return true;
}

void SetCommDataByChannel(Codeplug& cp, CodecState& st) {
    try {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestChannels]);
        if (mark) MarkChanged(st, ChannelBitmap, ChannelBitmapBytes);
        for (const ChannelData& c : cp.ChannelData) {
            if (c.Valid <= 0) continue;
            // The record's own number places it; a number outside the list would land in
            // another category's area.
            const int i = c.ID - 1;
            if (i < 0 || i >= cp.ChannelData.size()) throw CodecError("channel ID out of range");
            if (c.Valid == 1) SetBitmapBit(st.CommData, ChannelBitmap, i);
            const uint32_t a = ChannelAddress(i);
            SetCommDataByOneChannel(c, st.CommData, a);
            if (mark) {
                MarkChanged(st, a, ChannelRecordBytes);
                LogTestChannel(st, c, 0, -1);
            }
        }
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByChannelError"_s);
    }
}

void GetFreFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode) return;
    int i = 0;
    uint32_t a = 0;
    try {
        InitChannels(cp);
        LogComm(st, u"ClearCH OK"_s);
        for (i = 0; i < cp.ChannelData.size(); ++i) {
            ChannelData copy = cp.ChannelData[i];
            copy.ID = int16_t(i + 1);
            a = ChannelAddress(i);
            const bool vfo = i >= ChannelCount;
            // The VFOs are always in use, whatever their bits say.
            copy.Valid = vfo ? 1 : GetBitmapBit(st.CommData, ChannelBitmap, i);
            if (copy.Valid <= 0) continue;
            // An erased record: a channel not in use, a VFO that keeps what it held.
            if (IsErased(st.CommData, a, ChannelRecordBytes)) {
                if (vfo) cp.ChannelData[i] = copy;
                continue;
            }
            const bool ok = GetFreFromCommData_Detail(copy, st.CommData, a);
            LogComm(st, u"GetFreFromCommData Detail OK"_s);
            if (!ok) {
                NoteDropped(st, GetLanguageText("OTHER", 12000));
                continue;
            }
            if (vfo) {
                // The image's name of a VFO is not used.
                copy.Name = cp.ChannelData[i].Name;
                LogComm(st, u"VFO Name"_s);
            } else {
                // Cut once more: a name of blanks before its NUL counts as empty too.
                QString name = CutNull(copy.Name.text());
                LogComm(st, u"Valid tempCHData.Name,"_s + name);
                if (name.isEmpty()) name = GetNewChannelName(cp, i);
                copy.Name.set(name);
                LogComm(st, u"Valid tempCHData.Name OK,"_s + name);
            }
            cp.ChannelData[i] = copy;
            LogComm(st, u"ChannelDadas:"_s + QString::number(i) + u" OK"_s);
        }
    } catch (const CodecError&) {
        FailDecode(st, DecodeErrorText(u"GetFreFromCommData_Error:"_s, i, st.CommData, {{a, 64}}));
    }
}

} // namespace hrx
