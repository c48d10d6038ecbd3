/*
 * Copies the NXDN settings block, the encryption codes and the status messages between the
 * codeplug records and the image st.CommData. The field tables and walkNxdnStatus hold the offsets
 * once and take the action from the caller, so an encoder and its decoder share them. Encoders
 * work under GuardEncode and end by marking their whole area as changed. Decoders catch CodecError
 * themselves and hand FailDecode a message built from the entry and address they had reached.
 */
#include "nxdnsettingscodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "recordfields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// ---- Settings block ----

constexpr int NxdnIdBytes = 3;
// The alias fills offsets 14 to 27 and ends right before the first 16-bit field at 28, so it
// cannot grow without overwriting TxBusyWait.
constexpr int AliasOffset = 14;
constexpr int AliasBytes = 14;

// The fields at their offsets in the block, in one table per form.
template <class S, class F> void ForEachIdField(S& s, F f) {
    // S is const when encoding and plain when decoding, so f receives either a value or a
    // reference to fill. Each ID takes three bytes; the gap at offset 6 belongs to StationType.
    f(0, s.OwnId);
    f(3, s.StationId);
    f(7, s.OwnIdAbleMin);
    f(10, s.OwnIdAbleMax);
}
// These fields are uint8_t, so whatever they hold fits the byte and neither direction needs a
// range check. TxAliasEn at offset 13 is kept out because its encoder has to check the value.
template <class S, class F> void ForEachNxdnByte(S& s, F f) {
    f(6, s.StationType);
    f(34, s.TxPreTime);
    f(35, s.PriConfirmBeep);
    f(36, s.PriCallBeepDelay);
    f(37, s.SelCallAck);
    f(38, s.SelCallAckWait_nop);
    f(39, s.StartState);
    f(40, s.ShutState);
    f(41, s.RemoteKillState);
    f(42, s.SoundMode);
    f(43, s.NxdnMoni);
    f(44, s.NxdnMoniRan);
    f(45, s.NxdnMoniId);
    f(46, s.BeppInGroupCall);
    f(47, s.GroupInPriCall);
    f(48, s.ReTryTimes);
}
// Each field takes two bytes, so the three cover offsets 28 to 33 and TxPreTime follows at 34.
template <class S, class F> void ForEachWordField(S& s, F f) {
    f(28, s.TxBusyWait);
    f(30, s.DataAckWait);
    f(32, s.TxModuDelay);
}
constexpr int TxAliasEnOffset = 13;

// ---- Encryption codes ----

uint32_t EmgCodeAddress(int i) {
    // Two bytes per code: code 5 starts 10 bytes into the area.
    return NxdnEmgCodeArea + 2 * uint32_t(i);
}

// ---- Status messages ----

constexpr int StatusNameOffset = 2;
// Room for 17 UTF-16 units at offsets 2 to 35, directly followed by the beep byte at 36. The walk
// leaves the remaining bytes of the 64-byte slot, 37 to 63, alone.
constexpr int StatusNameBytes = 34;
constexpr int StatusBeepOffset = 36;
// Highest StateNum the decoder accepts as a used message.
constexpr int LastStatusNumber = 207;

// Slot 3 starts 192 bytes into the area.
uint32_t StatusSlotAddress(int i) {
    return NxdnStatusArea + NxdnStatusSlotBytes * uint32_t(i);
}

// One status slot, for either direction (recordfields.h); `Status` is const when writing.
template <class Io, class Status> void walkNxdnStatus(Io& io, uint32_t a, Status& s) {
    io.byte(a + 0, s.StateNum);
    io.byte(a + 1, s.TxForbid);
    io.utf16Trimmed(a + StatusNameOffset, s.name, StatusNameBytes);
    io.byte(a + StatusBeepOffset, s.Beep);
}

// The decoders of this unit share one message form: the decoder, the entry, the address.
QString NxdnDecodeError(const QString& decoder, int index, const CodecState& st, uint32_t a,
                        int count) {
    // The count is the number of image bytes, from the address on, that the message covers.
    return DecodeErrorText(decoder + u"_Error:"_s, index, st.CommData, {{a, count}});
}

} // namespace

// Writes the fields through the same three tables the decoder reads with, plus the alias and its
// switch, which are handled apart because they need a text conversion and a range check.
void SetCommDataByNxdnSetting(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByScanError"_s, [&] {
        const nxdxSetting& s = cp.nxdxSetting;
        const uint32_t base = NxdnSettingArea;
        ForEachIdField(s, [&](uint32_t offset, int32_t value) {
            SetBcdNumber(st.CommData, base + offset, value, NxdnIdBytes);
        });
        ForEachNxdnByte(
            s, [&](uint32_t offset, uint8_t value) { st.CommData.setByte(base + offset, value); });
        SetByteChecked(st.CommData, base + TxAliasEnOffset, s.TxAliasEn);
        SetAnsiStrToCommData(st.CommData, base + AliasOffset, s.TxAliasName2.text(), AliasBytes,
                             st.Texts);
        ForEachWordField(
            s, [&](uint32_t offset, int16_t value) { SetU16(st.CommData, base + offset, value); });
        // All 80 bytes are marked although the last field sits at offset 48, and without asking
        // the automatic test.
        MarkChanged(st, NxdnSettingArea, NxdnSettingAreaBytes);
    });
}

// Valid itself is not stored: the decoder derives it from the code, so a valid entry with code 0
// comes back as not valid.
void SetCommDataByNxdnEMG_Code(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByEMG_CodeError"_s, [&] {
        const NXDN_EMG_Codes& codes = cp.NXDN_EMG_Codes;
        for (int i = 0; i < int(codes.Codes.size()); ++i) {
            const NXDN_EMG_Code_List& c = codes.Codes[i];
            // An entry not in use is skipped, so its code and key bytes keep what the image
            // already holds.
            if (c.Valid <= 0) continue;
            // Checked before the split, since the casts below would silently drop higher bits. A
            // code of 1000 (0x03E8) is stored as 03 E8.
            if (c.EMGCode < 0 || c.EMGCode > 0xFFFF) throw CodecError("code out of range");
            st.CommData.setByte(EmgCodeAddress(i), uint8_t(c.EMGCode >> 8));
            st.CommData.setByte(EmgCodeAddress(i) + 1, uint8_t(c.EMGCode & 0xFF));
            // Key numbers form a table of their own, one byte per code, so their step is 1 where
            // the codes step by 2.
            SetByteChecked(st.CommData, NxdnEmgKeyIds + uint32_t(i), c.KeyId);
        }
        st.CommData.setByte(NxdnEmgTypeAddress, codes.EmgType);
        MarkChanged(st, NxdnEmgCodeArea, NxdnEmgCodeAreaBytes);
        MarkChanged(st, NxdnEmgTypeAddress, 1);
    });
}

void SetCommDataByNxdnStatus(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByScanError"_s, [&] {
        RecordWriter io(st.CommData);
        // Writes each slot whatever its Valid says. The loop follows the list's size, while the
        // marked area is fixed at 50 slots (3200 bytes), so the two must stay in step.
        for (int i = 0; i < cp.nxdnStatus.size(); ++i)
            walkNxdnStatus(io, StatusSlotAddress(i), cp.nxdnStatus[i]);
        MarkChanged(st, NxdnStatusArea, NxdnStatusAreaBytes);
    });
}

// The three decoders run whatever IsCommDecode says, as the radio's own order has them; a
// failure still fails the read.

void GetNxdnSettingFromCommData(Codeplug& cp, CodecState& st) {
    // Address for the failure message; it stays at the start of the block until the 16-bit fields
    // are read.
    uint32_t a = NxdnSettingArea;
    try {
        // Decoding fills a copy that replaces the record only after the last field, so a failure
        // leaves the record as it was. Starting from the current values is also what lets an
        // undecodable ID keep its old one.
        nxdxSetting s = cp.nxdxSetting;
        const uint32_t base = NxdnSettingArea;
        // An ID whose digits are not decimal (erased FF FF FF) keeps its value.
        ForEachIdField(s, [&](uint32_t offset, int32_t& value) {
            if (const std::optional<int64_t> v =
                    GetBcdValue(st.CommData, base + offset, NxdnIdBytes))
                value = int32_t(*v);
        });
        ForEachNxdnByte(
            s, [&](uint32_t offset, uint8_t& value) { value = st.CommData.byteAt(base + offset); });
        s.TxAliasEn = st.CommData.byteAt(base + TxAliasEnOffset);
        s.TxAliasName2.set(
            CutNull(GetAnsiStrFromCommData(st.CommData, base + AliasOffset, AliasBytes, st.Texts)));
        // Erased FF FF reads 0; any other value above 32767 does not fit the field.
        ForEachWordField(s, [&](uint32_t offset, int16_t& value) {
            // Set before the read so that a failure reports the two bytes that caused it.
            a = base + offset;
            // FF FF has to be tested first, because the checked read would refuse it. FF 7F gives
            // 32767, whereas 00 80 (32768) throws and fails the decode.
            value = GetU16(st.CommData, a) == 0xFFFF ? 0 : GetInt16Checked(st.CommData, a);
        });
        cp.nxdxSetting = s;
    } catch (const CodecError&) {
        FailDecode(st, NxdnDecodeError(u"GetNxdnSettingFromCommData"_s, 0, st, a, 2));
    }
}

// Fills the record in place, so entries before a failing one are already replaced. The index lives
// outside the try block for the message to name it.
void GetNxdnEMG_CodeFromCommData(Codeplug& cp, CodecState& st) {
    int i = 0;
    try {
        NXDN_EMG_Codes& codes = cp.NXDN_EMG_Codes;
        for (i = 0; i < int(codes.Codes.size()); ++i) {
            NXDN_EMG_Code_List& c = codes.Codes[i];
            const uint32_t a = EmgCodeAddress(i);
            // The bytes 03 E8 give 256 * 3 + 232 = 1000.
            c.EMGCode = 256 * st.CommData.byteAt(a) + st.CommData.byteAt(a + 1);
            c.KeyId = st.CommData.byteAt(NxdnEmgKeyIds + uint32_t(i));
            c.Valid = c.EMGCode >= 1 ? 1 : 0;
        }
        codes.EmgType = st.CommData.byteAt(NxdnEmgTypeAddress);
    } catch (const CodecError&) {
        // The message covers the whole code area, not just the entry that failed.
        FailDecode(st, NxdnDecodeError(u"GetNxdnEMG_CodeFromCommData"_s, i, st, NxdnEmgCodeArea,
                                       NxdnEmgCodeAreaBytes));
    }
}

// Also decodes in place; index and address are updated per slot so that a failure reports exactly
// the 64 bytes being read.
void GetNxdnStatusFromCommData(Codeplug& cp, CodecState& st) {
    int i = 0;
    uint32_t a = NxdnStatusArea;
    try {
        RecordReader io(st.CommData);
        for (i = 0; i < cp.nxdnStatus.size(); ++i) {
            nxdnStatus& s = cp.nxdnStatus[i];
            a = StatusSlotAddress(i);
            walkNxdnStatus(io, a, s);
            // StateNum 0 or 208 makes the message unused, but the name and the other fields just
            // read stay in the record.
            s.Valid = s.StateNum >= 1 && s.StateNum <= LastStatusNumber ? 1 : 0;
        }
    } catch (const CodecError&) {
        FailDecode(st,
                   NxdnDecodeError(u"GetNxdnStatusFromCommData"_s, i, st, a, NxdnStatusSlotBytes));
    }
}

} // namespace hrx
