/*
 * Maps the general options block of the radio image, 0x3500000 to 0x350015E, to the fields of the
 * codeplug. One template walks the block for both directions: given a writer and a const codeplug
 * it fills the image, given a reader and a mutable codeplug it fills the records. A field is
 * therefore named once with its address, and only values that are stored differently from how they
 * are kept branch on Io::Writing. Some of those are spread over several bytes, which makes the
 * order of the walk matter when reading.
 */
#include "generalblock.h"

#include "optionfields.h"
#include "tonetipcodec.h"

#include "core/records/codeplug.h"

#include <algorithm>
#include <type_traits>

namespace hrx {

namespace {

// PairedField gets the functions of both directions, so the walk can name a tone table once, like
// a plain field.
template <class Io, class Table> void toneTips(Io& io, uint32_t address, Table& table) {
    PairedField(io, address, table, SetToneTipTable, GetToneTipTable);
}

// The block in address order, for either direction (optionfields.h). `Cp` is a const
// codeplug when writing.
template <class Io, class Cp> void walkGeneralBlock(Io& io, Cp& cp) {
    // Ties the direction to the constness of the codeplug: a writer with a mutable codeplug, or a
    // reader with a const one, does not compile.
    static_assert(Io::Writing == std::is_const_v<Cp>);
    // auto& takes over the constness of Cp, so when writing these references are const and a stray
    // assignment in a shared line fails to compile.
    auto& o = cp.CodeplugSettings.option;
    // The two records are mixed along the block: ex first appears at 0x350001B among the option
    // fields, and from 0x35000C3 on it supplies everything but two alias fields and the last tone
    // tables.
    auto& ex = cp.Optional_Ex;

    // Addresses are written out instead of counted up, so adding or removing a line does not shift
    // the others. A new line must use an address that no other line, loop or tone table covers.
    io.byte(0x3500000, o.Beep);
    io.byte(0x3500001, o.DSP);
    io.byte(0x3500002, o.KeyLock);
    io.byte(0x3500003, o.AutoPowerOff);
    io.byte(0x3500004, o.TOT);
    io.byte(0x3500005, o.Language);
    io.byte(0x3500006, o.StartDspSet);
    io.byte(0x3500007, o.Password);
    io.byte(0x3500008, o.Step);
    io.byte(0x3500009, o.SQL1);
    io.byte(0x350000A, o.SQL2);
    io.byte(0x350000B, o.PowerSave);
    io.byte(0x350000C, o.VOX);
    io.byte(0x350000D, o.VOX_Delay);
    io.byte(0x350000E, o.ScanType);
    io.byte(0x350000F, o.MicLevel);
    // Keys 0-4 take 0x3500010 to 0x3500014; keys 5-9 have a separate run at 0x3500041.
    for (uint32_t k = 0; k < 5; ++k)
        io.byte(0x3500010 + k, o.option_key[k].pf);
    io.byte(0x3500015, o.RMV1);
    io.byte(0x3500016, o.RMV2);
    io.byte(0x3500017, o.STE_Type);
    io.byte(0x3500018, o.STE_Freq);
    io.byte(0x3500019, o.GroupTalkHold);
    io.byte(0x350001A, o.PersonTalkHold);
    // The radio holds the voice-call header count raised by 2.
    if constexpr (Io::Writing)
        io.byte(0x350001B, ex.VcallRpheader + 2);
    else
        ex.VcallRpheader = uint8_t(std::max(io.at(0x350001B) - 2, 0));
    io.byte(0x350001C, o.Preamble);
    io.byte(0x350001D, o.Work_FMCH);
    io.byte(0x350001E, o.FM_VFO);
    io.byte(0x350001F, o.Work_Zone1);
    io.byte(0x3500020, o.Work_Zone2);
    io.byte(0x3500021, o.FM_En);
    io.byte(0x3500022, o.Record_En);
    // This one DTMF value lives in the general block, not in the DTMF area. GetDTMFFromCommData
    // starts from a copy of the present DTMFData, so the value survives whichever of the two
    // decoders runs first.
    io.byte(0x3500023, cp.CodeplugSettings.DTMFData.DTMFSpeed);
    io.byte(0x3500024, o.FailAlarm);
    io.byte(0x3500025, o.MonType);
    io.byte(0x3500026, o.Lightness);
    io.byte(0x3500027, o.AutoBKLightTime);
    io.byte(0x3500028, o.Gps);
    io.lowBit(0x3500029, o.MsgRing);
    io.byte(0x350002A, o.FreqDis);
    io.byte(0x350002B, o.FmMon);
    io.byte(0x350002C, o.MainState);
    io.byte(0x350002D, o.SubMode);
    io.byte(0x350002E, o.TBST);
    io.lowBit(0x350002F, o.CallRing);
    io.byte(0x3500030, o.TmZone);
    io.byte(0x3500031, o.TalkTips);
    io.byte(0x3500032, o.OverVoice);
    io.byte(0x3500033, o.VoxHeadset);
    io.byte(0x3500034, ex.comVersion);
    io.byte(0x3500035, o.Voice_Note);
    io.byte(0x3500036, o.SqOnVoice);
    io.byte(0x3500037, o.IdleWait);
    io.byte(0x3500038, o.MissCallFilter);
    io.byte(0x3500039, o.Boot_Sound, 0x01);
    io.byte(0x350003A, o.TalkOverPoint, 0x01);
    io.byte(0x350003B, o.MaxVol, 0x0F);
    io.byte(0x350003C, o.DigiStunKillEn, 0x01);
    // No field is passed, so nothing of this byte reaches the codeplug in either direction. The
    // same goes for the other zero calls.
    io.zero(0x350003D);
    io.byte(0x350003E, o.RemoteMoniEn, 0x01);
    io.byte(0x350003F, o.GpsReplyEn, 0x01);
    io.byte(0x3500040, o.ContactOutSetEn, 0x01);
    // Subtracting 5 puts key 5 at 0x3500041 and key 9 at 0x3500045, just before PfLongTime.
    for (uint32_t k = 5; k < 10; ++k)
        io.byte(0x3500041 + (k - 5), o.option_key[k].pf);
    io.byte(0x3500046, o.PfLongTime);
    io.byte(0x3500047, o.VolNoteEn);
    io.byte(0x3500048, o.AutoRepeater);
    io.byte(0x3500049, o.DigiMoni);
    io.byte(0x350004A, o.DigiMoniCc, 0x01);
    io.byte(0x350004B, o.DigiMoniId, 0x01);
    io.byte(0x350004C, o.DigiMoniSlot, 0x01);
    io.byte(0x350004D, o.LastCallDis, 0x03);
    io.zero(0x350004E);
    io.byte(0x350004F, o.ManDownWait);
    io.byte(0x3500050, o.AnaHoldTime);
    io.byte(0x3500051, o.DateDisKind);
    io.byte(0x3500052, o.EarMaxVol, 0x0F);
    io.byte(0x3500053, o.GpsTextUsed, 0x01);
    for (uint32_t a = 0x3500054; a <= 0x3500056; ++a)
        io.zero(a);
    io.byte(0x3500057, o.EnSoundEffect, 0x01);
    // Each of these frequencies takes four bytes: 0x3500058, 5C, 60 and 64, with the next field at
    // 0x3500068.
    io.intFrequency(0x3500058, o.VfoScanFreq0);
    io.intFrequency(0x350005C, o.VfoScanFreq1);
    io.intFrequency(0x3500060, o.VfoScanFreq2);
    io.intFrequency(0x3500064, o.VfoScanFreq3);
    // Both auto-repeater indexes, and the second pair at 0x35000F1, pass 255 and 249; the start
    // channels at 0x35000D9 pass 250 instead, so the calls are not interchangeable.
    io.indexByte(0x3500068, o.UhfAutoRep, 255, 249);
    io.indexByte(0x3500069, o.VhfAutoRep, 255, 249);
    for (uint32_t a = 0x350006A; a <= 0x350006D; ++a)
        io.zero(a);
    io.byte(0x350006E, o.CurTalkPathHold, 0x01);
    io.byte(0x350006F, o.PriZoneA);
    io.byte(0x3500070, o.PriZoneB);
    io.byte(0x3500071, o.MsgOacsuSet, 0x01);
    // The tables' addresses come from named constants. The plain fields leave 60 bytes for these
    // three, 0x3500072 to 0x35000AD.
    toneTips(io, ToneTipSAddress, cp.ToneTip.ToneTip_S);
    toneTips(io, ToneTipEAddress, cp.ToneTip.ToneTip_E);
    toneTips(io, ToneTipOAddress, cp.ToneTip.ToneTip_O);
    io.byte(0x35000AE, o.RecordDelay);
    io.byte(0x35000AF, o.CallModeDisKind);
    // 0x35000B0 is neither written nor read.
    io.byte(0x35000B1, o.BlueToothOn);
    // The radio is always sent 0 here, but what it holds is taken over.
    if constexpr (Io::Writing)
        io.zero(0x35000B2);
    else
        io.byte(0x35000B2, o.MicInBlueTooth);
    io.byte(0x35000B3, o.SpkInBlueTooth);
    io.byte(0x35000B4, o.WtRecordNote);
    io.byte(0x35000B5, o.MeasurePeriod);
    io.byte(0x35000B6, o.BhtMicGain);
    io.byte(0x35000B7, o.BhtSpkGain);
    io.byte(0x35000B8, o.ChanNumDisKind);
    io.byte(0x35000B9, o.MenuDisWorkContact);
    io.byte(0x35000BA, o.WanderPerod);
    // Ext_Opt2: bits 4-7 here, bit 0 at 0x35000C2; bits 1-3 are not kept.
    if constexpr (Io::Writing)
        io.byte(0x35000BB, o.Ext_Opt2 / 16);
    else
        o.Ext_Opt2 = uint8_t((io.at(0x35000BB) & 0x0F) * 16);
    io.byte(0x35000BC, ex.CallSignColour);
    // Ext_Opt1: bit 2 here; bits 3, 4, 5 and 0 as bits 0, 1, 3 and 4 of 0x35000BE; bits 1, 6
    // and 7 are not kept.
    if constexpr (Io::Writing) {
        // Ext_Opt1 = 0x29 has bits 0, 3 and 5 set: bit 2 is clear, so 0x35000BD gets 0, and
        // 0x35000BE gets 1 + 8 + 16 = 0x19.
        const int e = o.Ext_Opt1;
        io.byte(0x35000BD, (e >> 2) & 1);
        io.byte(0x35000BE, ((e >> 3) & 1) + 2 * ((e >> 4) & 1) + 8 * ((e >> 5) & 1) + 16 * (e & 1));
    } else {
        // Reading 0 and 0x19 gives 8 + 32 + 1 = 0x29 again. The whole field is assigned, so its
        // bits 1, 6 and 7 come out as 0.
        const int b = io.at(0x35000BE);
        o.Ext_Opt1 = uint8_t((io.at(0x35000BD) & 1) * 4 + 8 * (b & 1) + 16 * ((b >> 1) & 1) +
                             32 * ((b >> 3) & 1) + ((b >> 4) & 1));
    }
    io.byte(0x35000BF, o.WanderEffectWait);
    io.byte(0x35000C0, ex.WorkCharDisColour);
    io.byte(0x35000C1, ex.bkpic);
    // Second half of Ext_Opt2: 0xA1 is sent as 0x0A at 0x35000BB and 1 here. When reading, the
    // earlier byte assigns 0xA0 and this one adds 1, so this step must stay after that one; moved
    // ahead of it, the bit would be overwritten.
    if constexpr (Io::Writing)
        io.byte(0x35000C2, o.Ext_Opt2 & 1);
    else
        o.Ext_Opt2 = uint8_t(o.Ext_Opt2 + (io.at(0x35000C2) & 1));
    io.byte(0x35000C3, ex.SmsFormat);
    // Four bytes each again, from 0x35000C4 to 0x35000D3.
    io.intFrequency(0x35000C4, ex.AutoRepFreq0);
    io.intFrequency(0x35000C8, ex.AutoRepFreq1);
    io.intFrequency(0x35000CC, ex.AutoRepFreq2);
    io.intFrequency(0x35000D0, ex.AutoRepFreq3);
    io.byte(0x35000D4, ex.AutoRepeaterB);
    io.byte(0x35000D5, ex.BookOwnId, 0x01);
    io.lowBit(0x35000D6, ex.StartChUse);
    io.byte(0x35000D7, ex.StartZone1);
    io.byte(0x35000D8, ex.StartZone2);
    io.indexByte(0x35000D9, ex.StartCurChan1, 250, 249);
    io.indexByte(0x35000DA, ex.StartCurChan2, 250, 249);
    io.byte(0x35000DB, ex.CurRoamZone);
    io.byte(0x35000DC, ex.BsModeCheck);
    io.byte(0x35000DD, ex.TimeBsCheck);
    io.byte(0x35000DE, ex.BsCheckTimes);
    io.byte(0x35000DF, ex.FixRomanStartOp);
    io.byte(0x35000E0, ex.TxDimWait);
    io.byte(0x35000E1, ex.DiviDisEn);
    io.byte(0x35000E2, ex.LastHeardChanSet);
    io.byte(0x35000E3, ex.ChanNameColour);
    io.byte(0x35000E4, ex.OutRepNote);
    io.byte(0x35000E5, ex.RxDimWait);
    io.byte(0x35000E6, ex.TimeRoamOn);
    io.byte(0x35000E7, ex.RoamEffectChanDis);
    io.byte(0x35000E8, ex.FixTimeMute);
    io.byte(0x35000E9, ex.OutNoteTimes);
    io.byte(0x35000EA, ex.StartResetEn);
    io.byte(0x35000EB, ex.BhtHoldTime);
    io.byte(0x35000EC, ex.BhtHoldDelay);
    // The two talk alias settings have their bytes inside this block although their record is
    // separate from both o and ex.
    io.byte(0x35000ED, cp.Talk_Alias.SctRxTalkAliasDis);
    io.byte(0x35000EE, cp.Talk_Alias.SctTalkAliasForm);
    io.byte(0x35000EF, ex.WxAlarmSign);
    // Read where they are written; 0x35000F3 stays empty before the frequencies.
    io.byte(0x35000F0, ex.BhtPttHold);
    io.indexByte(0x35000F1, ex.UhfAutoRep2, 255, 249);
    io.indexByte(0x35000F2, ex.VhfAutoRep2, 255, 249);
    // The two V limits pass 260.0 and the two U limits 481.0; each takes four bytes, ending just
    // before 0x3500104.
    io.limitedFrequency(0x35000F4, ex.AutoRepMinFreqV2, 260.0);
    io.limitedFrequency(0x35000F8, ex.AutoRepMaxFreqV2, 260.0);
    io.limitedFrequency(0x35000FC, ex.AutoRepMinFreqU2, 481.0);
    io.limitedFrequency(0x3500100, ex.autoRepMaxFreqU2, 481.0);
    io.byte(0x3500104, ex.PttSleepTime);
    io.byte(0x3500105, ex.GpsMode);
    io.byte(0x3500106, ex.SteTime);
    // Applies to reading only: a byte of 0 becomes 1 and 150 becomes 100, while the writer sends
    // the field as it stands. The explicit type brings the field and the two literals to one type.
    if constexpr (!Io::Writing) ex.SteTime = std::clamp<uint8_t>(ex.SteTime, 1, 100);
    io.byte(0x3500107, ex.DialGroupHold);
    io.byte(0x3500108, ex.DialPrivateHold);
    io.byte(0x3500109, ex.ChanNameColourB);
    io.byte(0x350010A, ex.DigiEmgKind);
    io.byte(0x350010B, ex.TotPreEn);
    io.byte(0x350010C, ex.TxAgcCon);
    io.byte(0x350010D, ex.ZoneNameColourA);
    io.byte(0x350010E, ex.ZoneNameColourB);
    io.byte(0x350010F, ex.ApoKind);
    io.byte(0x3500110, ex.ChanDisCtr);
    io.byte(0x3500111, ex.AnaSqOnVoice);
    io.byte(0x3500112, ex.DateDisFormat);
    io.byte(0x3500113, ex.AnaMic);
    io.byte(0x3500114, ex.ZoneBarsEn);
    // 0x3500115 is neither written nor read.
    toneTips(io, ToneTipAAddress, cp.ToneTip.ToneTip_A);
    // Tables A and B share the 40 bytes from 0x3500116 to 0x350013D, and the plain bytes go on at
    // 0x350013E.
    toneTips(io, ToneTipBAddress, cp.ToneTip.ToneTip_B);
    io.byte(0x350013E, ex.CurWxChan);
    io.byte(0x350013F, ex.AmChanVfo);
    io.byte(0x3500140, ex.CurAmChan);
    io.byte(0x3500141, ex.AmOffset);
    io.byte(0x3500142, ex.AmSqLevel);
    io.byte(0x3500143, ex.RepMode);
    io.byte(0x3500144, ex.RepCcLimit);
    io.byte(0x3500145, ex.RepSlotPathA);
    io.byte(0x3500146, ex.RepSlotPathB);
    io.byte(0x3500147, ex.Drc);
    io.byte(0x3500148, ex.RxNr);
    io.byte(0x3500149, ex.TxNr);
    io.byte(0x350014A, ex.DcsSte);
    io.byte(0x350014B, ex.BtNrBefore);
    io.byte(0x350014C, ex.BtNrAfter);
    io.byte(0x350014D, ex.NightMode);
    io.byte(0x350014E, ex.SateLocalKind);
    io.byte(0x350014F, ex.SateTxPower);
    io.byte(0x3500150, ex.SateAnaSql);
    io.byte(0x3500151, ex.SateAosLimit);
    io.byte(0x3500152, ex.DigiProtocal);
    io.byte(0x3500153, ex.NxdnMic);
    io.byte(0x3500154, ex.ResetDigiProtocal);
    io.byte(0x3500155, ex.VolType);
    io.byte(0x3500156, ex.MinVolData);
    io.byte(0x3500157, ex.WxMoni);
    io.byte(0x3500158, ex.WxScan);
    io.byte(0x3500159, ex.AmFreqStep);
    io.byte(0x350015A, ex.RepIdLimit);
    io.byte(0x350015B, ex.SubSpkInTx);
    io.byte(0x350015C, ex.SimpRepter);
    io.byte(0x350015D, ex.SimpRepterVoiceEn);
    // Last byte of the block; a field added after it also needs its address inside the area that
    // the callers transfer.
    io.byte(0x350015E, ex.SimpRepterSlot);
}

} // namespace

void SetCommDataByGeneralBlock(const Codeplug& cp, ByteImage& image) {
    // No guard is set up here, so an exception from the walk goes to the caller, with the bytes
    // before that point already written.
    OptionAreaWriter io(image);
    walkGeneralBlock(io, cp);
}

void GetGeneralBlockFromCommData(Codeplug& cp, const ByteImage& image) {
    // The walk stores straight into the codeplug, not into a copy, so an exception midway would
    // leave the earlier fields replaced and the later ones as they were.
    OptionAreaReader io(image);
    walkGeneralBlock(io, cp);
}

} // namespace hrx
