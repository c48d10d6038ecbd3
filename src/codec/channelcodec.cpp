#include "channelcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "recordbytes.h"
#include "recordfields.h"

#include "core/lists/defaultnames.h"
#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The record in address order, for either direction (recordfields.h). `Channel` is a const
// record when writing. Bytes 19, 43-51 and 111-127 are neither written nor read.
template <class Io, class Channel> void walkChannel(Io& io, uint32_t a, Channel& c) {
    io.bcdFrequency(a + 0, c.RX_Fre);
    io.bcdFrequency(a + 4, c.Offset_Fre);
    io.bits(a + 8, Bits<2>(c.Type), Bits<2>(c.Power), Bits<2>(c.WN), Bits<2>(c.Dup));
    io.bits(a + 9, Bits<2>(c.Dec_Type), Bits<2>(c.Enc_Type), Bits<1>(c.Invert), Bits<1>(c.OVIE),
            Bits<1>(c.OacsuSet), Bits<1>(c.TalkAround));
    io.byte(a + 10, c.Enc_CTCSS);
    io.byte(a + 11, c.Dec_CTCSS);
    io.checkedWord(a + 12, c.Enc_DCS);
    io.checkedWord(a + 14, c.Dec_DCS);
    io.checkedWord(a + 16, c.Define_CTCSS);
    // Groups 1-16 as 0-15; none is written as group 1, a byte above 15 reads as none.
    if constexpr (Io::Writing) {
        io.byte(a + 18, c.R2ToneDecGroup >= 1 ? c.R2ToneDecGroup - 1 : 0);
    } else {
        const int b = io.at(a + 18);
        c.R2ToneDecGroup = int16_t(b <= 15 ? b + 1 : 0);
    }
    // A contact position whose top byte is 7F or more names no contact.
    if constexpr (Io::Writing) {
        SetU32(io.image(), a + 20, uint32_t(c.Call_ID));
    } else if (io.at(a + 23) < 0x7F) {
        c.Call_ID = int32_t(GetU32(io.image(), a + 20));
        c.Call_ID_Index = c.Call_ID;
    } else {
        c.Call_ID = 0;
        c.Call_ID_Index = -1;
    }
    io.byte(a + 24, c.Own_ID);
    io.bits(a + 25, Bits<4>(c.Ptt_ID), Bits<4>(c.SQLCON));
    io.bits(a + 26, Bits<4>(c.RepLock), Bits<4>(c.RPGA));
    io.byte(a + 27, c.ScanList);
    io.indexByte(a + 28, c.GroupID, 255, 249);
    io.byte(a + 29, c.RPGRCODE_2T);
    io.byte(a + 30, c.RPGRCODE_5T);
    io.byte(a + 31, c.DTMFCode);
    io.byte(a + 32, c.CC);
    io.bits(a + 33, Bits<1>(c.Slot), Bits<1>(c.Response), Bits<2>(c.TDMA), Bits<1>(c.TRUNK),
            Bits<1>(c.BS_Mode), Bits<1>(c.EMG_Kind), Bits<1>(c.Alone));
    io.byte(a + 34, c.EMG_Key);
    for (uint32_t k = 0; k < 8; ++k)
        io.byte(a + 35 + k, c.ScanList2[k]);
    io.bits(a + 52, Bits<1>(c.link_measure), Bits<1>(c.simplex), Bits<1>(c.roam_forbid),
            Bits<1>(c.rec_only), Bits<1>(c.auto_scan), Bits<1>(c.idle_tx), Bits<1>(c.compand),
            Bits<1>(c.dmr_crc_ignore));
    io.byte(a + 53, c.AprsUpKind, 0x03);
    io.byte(a + 54, c.AprsUpDate, 0x03);
    // Written and read as 0 or 1, a larger value as 1.
    if constexpr (Io::Writing) {
        io.byte(a + 55, c.DigiAprsUpDate > 1 ? 1 : c.DigiAprsUpDate);
    } else {
        const int b = io.at(a + 55) & 3;
        c.DigiAprsUpDate = int16_t(b > 1 ? 1 : b);
    }
    if constexpr (Io::Writing)
        io.byte(a + 56, c.DigiAprsUpNum & 7);
    else
        io.byte(a + 56, c.DigiAprsUpNum, 0x07);
    io.signedByte(a + 57, c.Offset_Fre_Ex);
    io.byte(a + 58, c.NormalEmgCode);
    io.bits(a + 59, Bits<1>(c.mul_emg), Bits<1>(c.random_emg), Bits<1>(c.sms_rec),
            Bits<1>(c.ana_aprs_mute), Bits<1>(c.tx_talkalaes), Bits<1>(c.ex_emg_kind),
            Bits<1>(c.dup_call), Bits<1>(c.tx_int));
    io.byte(a + 60, c.AnaAprsTxPath);
    io.byte(a + 61, c.Arc4EmgCode);
    io.byte(a + 62, c.DisturEn);
    io.byte(a + 63, c.DisturFreq);
    io.byte(a + 64, c.R5toneBot);
    io.byte(a + 65, c.R5ToneEot);
    io.byte(a + 66, c.Rpga_Mdc);
    io.byte(a + 67, c.TXCC);
    io.utf16(a + 68, c.Name, 34);
    io.bits(a + 102, Bits<1>(c.nxdn_wn), Bits<1>(c.NxdnRpga), Unused<2>(), Bits<1>(c.nxdnSqCon),
            Unused<3>());
    io.bits(a + 103, Bits<4>(c.NxdnTxBusy), Bits<4>(c.NxDnPttId));
    io.byte(a + 104, c.EnRan);
    io.byte(a + 105, c.DeRan);
    io.byte(a + 106, c.NxdnEncry);
    io.byte(a + 107, c.NxdnGroupId);
    io.checkedWord(a + 108, c.NxdnIdNum);
    io.byte(a + 110, c.NxdnStateNum);
}

} // namespace

void SetCommDataByOneChannel(const ChannelData& c, ByteImage& image, uint32_t a) {
    RecordWriter io(image);
    walkChannel(io, a, c);
}

bool GetFreFromCommData_Detail(ChannelData& channel, const ByteImage& image, uint32_t a) {
    if (!GetBcdValue(image, a + 0, 4) || !GetBcdValue(image, a + 4, 4)) return false;

    ChannelData c = channel;
    RecordReader io(image);
    walkChannel(io, a, c);
    // With TDMA 3 the derived field keeps its value.
    if (c.simplex == 1 && c.TDMA == 0)
        c.set_tdma_item_en = 0;
    else if (c.simplex == 0 && c.TDMA == 0)
        c.set_tdma_item_en = 1;
    else if (c.TDMA == 1)
        c.set_tdma_item_en = 2;
    else if (c.TDMA == 2)
        c.set_tdma_item_en = 3;

    channel = c;
    return true;
}

void SetCommDataByChannel(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByChannelError"_s, [&] {
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestChannels]);
        if (mark) MarkChanged(st, ChannelBitmap, ChannelBitmapBytes);
        for (const ChannelData& c : cp.ChannelData) {
            if (c.Valid <= 0) continue;
            // The record's own number places it; a number outside the list would land in
            // another category's area.
            const int i = c.ID - 1;
            if (i < 0 || i >= cp.ChannelData.size()) throw CodecError("channel ID out of range");
            if (c.Valid == 1) SetBitmapBit(st.CommData, ChannelBitmap, i);
            const uint32_t a = area::Channels.recordAddress(i);
            SetCommDataByOneChannel(c, st.CommData, a);
            if (mark) {
                MarkChanged(st, a, ChannelRecordBytes);
                LogTestChannel(st, c, 0, -1);
            }
        }
    });
}

void GetFreFromCommData(Codeplug& cp, CodecState& st) {
    int i = 0;
    uint32_t a = 0;
    GuardDecode(
        st,
        [&] {
            InitChannels(cp);
            LogComm(st, u"ClearCH OK"_s);
            // InitChannels took every channel out of use.
            ListNamer names(cp, ViewNumber(View::Channels), ListNamer::NoneInUse{});
            const bool logging = bool(st.CommLog);
            const QByteArray bitmap = st.CommData.bytesAt(ChannelBitmap, ChannelBitmapBytes);
            const auto* bits = reinterpret_cast<const uint8_t*>(bitmap.constData());
            // The channels whose bit is set, then the VFOs, which are always in use whatever
            // their bits say. A record not in use keeps what it holds: it is not touched, so
            // that a list of defaults stays untouched where the radio has no channels.
            const auto nextInUse = [bits](int from) {
                return from < ChannelCount ? NextBitmapBit(bits, from, ChannelCount, true) : from;
            };
            for (i = nextInUse(0); i < cp.ChannelData.size(); i = nextInUse(i + 1)) {
                a = area::Channels.recordAddress(i);
                const bool vfo = i >= ChannelCount;
                const int16_t valid = 1;
                ChannelData copy = cp.ChannelData[i];
                copy.ID = int16_t(i + 1);
                copy.Valid = valid;
                const RecordBytes record(st.CommData, a, ChannelRecordBytes);
                // An erased record: a channel not in use, a VFO that keeps what it held.
                if (IsErased(record, a, ChannelRecordBytes)) {
                    if (vfo) cp.ChannelData[i] = copy;
                    names.refresh(i);
                    continue;
                }
                const bool ok = GetFreFromCommData_Detail(copy, record, a);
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
                    if (logging) LogComm(st, u"Valid tempCHData.Name,"_s + name);
                    if (name.isEmpty()) name = names.newName(i);
                    copy.Name.set(name);
                    if (logging) LogComm(st, u"Valid tempCHData.Name OK,"_s + name);
                }
                cp.ChannelData[i] = copy;
                names.refresh(i);
                if (logging) LogComm(st, u"ChannelDadas:"_s + QString::number(i) + u" OK"_s);
            }
        },
        [&] {
            return DecodeErrorText(u"GetFreFromCommData_Error:"_s, i, st.CommData, {{a, 64}});
        });
}

} // namespace hrx
