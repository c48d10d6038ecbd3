/*
 * Tests the option codec by encoding a codeplug into the radio image, decoding it again and
 * checking what comes back, which lines are marked for sending and what happens on failure. Test
 * records are built as OptionRecords, copied into the fixture's codeplug cp(), and run through
 * SetCommDataByOption and GetOptionFromCommData against the state st(). Encoding leaves its result
 * in CommData and the line maps; CommDataReady and IsCommDecode carry success or failure from one
 * step to the next. Because codeplug and state are shared within a test, records must be replaced
 * between encode and decode, or stale values would pass as decoded ones.
 */
#include "codec/aprscodec.h"
#include "codec/codecerror.h"
#include "codec/dispatch.h"
#include "codec/generalblock.h"
#include "codec/optioncodec.h"
#include "codec/roamcodec.h"
#include "codec/tonetipcodec.h"

#include "core/records/defaults.h"
#include "core/records/tables.h"
#include "core/services/textcodec.h"

#include "codectesthelpers.h"
#include "optionfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;
using hrx::test::ImageHex;
using hrx::test::LinesOf;
using hrx::test::MarkedLines;
using hrx::test::OptionRecords;
using hrx::test::PutHex;
using hrx::test::ReportRecorder;
using Lines = std::vector<uint32_t>;

namespace {

// An empty subclass gives the tests their suite name, OptionCodec, while the codeplug and codec
// state come from OptionFixture.
class OptionCodec : public hrx::test::OptionFixture {};

// Puts a field into the form the decoder returns for some texts, with the terminating NUL counted
// as part of the text. It belongs on the expected records, not on the source.
template <int N> void nulAfterText(FixedText<N>& field) {
    field.set(field.text() + QChar(u'\0'));
}

// Distinct small values for the fields of one record.
struct Counter {
    // The first call returns 11 and the sequence runs to 250, then starts again at 11. Values
    // therefore fit a byte, stay clear of 0 and 1, and repeat after 240 calls.
    int n = 10;
    int operator()() { return n = n >= 250 ? 11 : n + 1; }
};

// Every field the areas hold gets a value of its own; extremes and values the radio forms
// change are set on purpose (see the normalisations below).
OptionRecords populated() {
    OptionRecords r;
    Counter v;
    option& o = r.settings.option;
    // 255 is the largest value used for this setting;
    // EncoderFailureIsReportedAndKeepsWhatWasWritten shows that 256 makes the encoder fail.
    o.Beep = 255;
    o.DSP = v(), o.KeyLock = v(), o.AutoPowerOff = v(), o.TOT = v(), o.Language = v();
    o.StartDspSet = v(), o.Password = v(), o.Step = v(), o.SQL1 = v(), o.SQL2 = v();
    o.PowerSave = v(), o.VOX = v(), o.VOX_Delay = v(), o.ScanType = v(), o.MicLevel = 0;
    for (auto& key : o.option_key)
        key.pf = int16_t(v());
    // Must follow the loop, whose value for this key it replaces with the top of the byte range.
    o.option_key[9].pf = 255;
    o.RMV1 = v(), o.RMV2 = v(), o.STE_Type = v(), o.STE_Freq = v(), o.GroupTalkHold = v();
    o.PersonTalkHold = v(), o.Preamble = v(), o.Work_FMCH = v(), o.FM_VFO = v();
    o.Work_Zone1 = v(), o.Work_Zone2 = v(), o.FM_En = v(), o.Record_En = v();
    o.FailAlarm = v(), o.MonType = v(), o.Lightness = v(), o.AutoBKLightTime = v(), o.Gps = v();
    // One odd and one even value above 1, so the modulo 2 shows: 3 is expected back as 1, and 2 as
    // 0.
    o.MsgRing = 3, o.CallRing = 2;
    o.FreqDis = v(), o.FmMon = v(), o.MainState = v(), o.SubMode = v(), o.TBST = v();
    o.TmZone = v(), o.TalkTips = v(), o.OverVoice = v(), o.VoxHeadset = v();
    o.Voice_Note = v(), o.SqOnVoice = v(), o.IdleWait = v(), o.MissCallFilter = v();
    o.Boot_Sound = 1, o.TalkOverPoint = 1, o.MaxVol = 15, o.DigiStunKillEn = 1;
    o.RemoteMoniEn = 1, o.GpsReplyEn = 1, o.ContactOutSetEn = 1;
    o.PfLongTime = uint8_t(v()), o.VolNoteEn = uint8_t(v()), o.AutoRepeater = uint8_t(v());
    o.DigiMoni = uint8_t(v()), o.DigiMoniCc = 1, o.DigiMoniId = 1, o.DigiMoniSlot = 1;
    o.LastCallDis = 3, o.ManDownWait = uint8_t(v()), o.AnaHoldTime = uint8_t(v());
    o.DateDisKind = uint8_t(v()), o.EarMaxVol = 9, o.GpsTextUsed = 1, o.EnSoundEffect = 1;
    o.VfoScanFreq0 = 136.0f, o.VfoScanFreq1 = 174.0f, o.VfoScanFreq2 = 400.0125f;
    o.VfoScanFreq3 = 479.99875f;
    // The index is written one lower than it is held. 250 goes out as 249, the read limit, and
    // survives; 255 goes out as 254 and is expected back as 0.
    o.UhfAutoRep = 255, o.VhfAutoRep = 250;
    o.CurTalkPathHold = 1, o.PriZoneA = 250, o.PriZoneB = 0, o.MsgOacsuSet = 1;
    o.RecordDelay = uint8_t(v()), o.CallModeDisKind = uint8_t(v()), o.BlueToothOn = 1;
    o.MicInBlueTooth = 5, o.SpkInBlueTooth = uint8_t(v()), o.WtRecordNote = uint8_t(v());
    o.MeasurePeriod = uint8_t(v()), o.BhtMicGain = uint8_t(v()), o.BhtSpkGain = uint8_t(v());
    o.ChanNumDisKind = uint8_t(v()), o.MenuDisWorkContact = uint8_t(v());
    // All bits are set here and in Ext_Opt2 so that the lost ones show up: 0x3D lacks bits 1, 6
    // and 7, and 0xF1 lacks bits 1, 2 and 3.
    o.WanderPerod = uint8_t(v()), o.Ext_Opt1 = 0xFF, o.WanderEffectWait = uint8_t(v());
    o.Ext_Opt2 = 0xFF;
    o.Start_Char.set(u"HRX-5N3 Ready"_s);
    o.Start_Char2.set(u"欢迎使用双频对讲机！"_s);
    o.Password_Char.set(u"Pa55word"_s);
    // Not held; the decode target's values must stay.
    o.PreWave = 99, o.AprsUpDate = 99, o.AprsTxFreq = 99.0, o.Scan_Pri_Current = 99;
    // Unlike the four fields above, this one is expected back as 3, and notHeldOfTarget leaves it
    // alone.
    r.settings.DTMFData.DTMFSpeed = 3;

    Optional_Ex& e = r.ex;
    Counter w;
    e.AutoRepFreq0 = 0.6, e.AutoRepFreq1 = 5.0, e.AutoRepFreq2 = 7.6, e.AutoRepFreq3 = 0.0;
    e.AutoRepeaterB = uint8_t(w()), e.BookOwnId = 1, e.StartChUse = 1;
    e.StartZone1 = uint8_t(w()), e.StartZone2 = uint8_t(w());
    // The two sides of the write limit: 251 is expected back as 0, 250 unchanged.
    e.StartCurChan1 = 251, e.StartCurChan2 = 250;
    // Going through pointers gives every listed byte the next counter value. The list together
    // with the three earlier w() calls stays well below 240, so no two of these fields share a
    // value and a swapped pair would be noticed. A new byte field needs an entry here to be
    // covered.
    for (uint8_t* f : {&e.BsModeCheck,
                       &e.TimeBsCheck,
                       &e.BsCheckTimes,
                       &e.FixRomanStartOp,
                       &e.TxDimWait,
                       &e.DiviDisEn,
                       &e.LastHeardChanSet,
                       &e.ChanNameColour,
                       &e.OutRepNote,
                       &e.RxDimWait,
                       &e.TimeRoamOn,
                       &e.CurRoamZone,
                       &e.RoamEffectChanDis,
                       &e.FixTimeMute,
                       &e.comVersion,
                       &e.OutNoteTimes,
                       &e.StartResetEn,
                       &e.BhtHoldTime,
                       &e.BhtHoldDelay,
                       &e.WxAlarmSign,
                       &e.BhtPttHold,
                       &e.UhfAutoRep2,
                       &e.VhfAutoRep2,
                       &e.PttSleepTime,
                       &e.GpsMode,
                       &e.CallSignColour,
                       &e.DialGroupHold,
                       &e.DialPrivateHold,
                       &e.ChanNameColourB,
                       &e.DigiEmgKind,
                       &e.WorkCharDisColour,
                       &e.bkpic,
                       &e.TotPreEn,
                       &e.TxAgcCon,
                       &e.ZoneNameColourA,
                       &e.ZoneNameColourB,
                       &e.ApoKind,
                       &e.SmsFormat,
                       &e.ChanDisCtr,
                       &e.AnaSqOnVoice,
                       &e.DateDisFormat,
                       &e.AnaMic,
                       &e.ZoneBarsEn,
                       &e.VcallRpheader,
                       &e.RepMode,
                       &e.RepCcLimit,
                       &e.RepSlotPathA,
                       &e.RepSlotPathB,
                       &e.DcsSte,
                       &e.Drc,
                       &e.RxNr,
                       &e.TxNr,
                       &e.NightMode,
                       &e.CurWxChan,
                       &e.AmChanVfo,
                       &e.CurAmChan,
                       &e.AmOffset,
                       &e.AmSqLevel,
                       &e.BtNrBefore,
                       &e.BtNrAfter,
                       &e.SateLocalKind,
                       &e.SateTxPower,
                       &e.SateAnaSql,
                       &e.SateAosLimit,
                       &e.DigiProtocal,
                       &e.NxdnMic,
                       &e.ResetDigiProtocal,
                       &e.VolType,
                       &e.MinVolData,
                       &e.WxMoni,
                       &e.WxScan,
                       &e.AmFreqStep,
                       &e.RepIdLimit,
                       &e.SubSpkInTx,
                       &e.SimpRepter,
                       &e.SimpRepterVoiceEn,
                       &e.SimpRepterSlot})
        *f = uint8_t(w());
    // Has to come after the loop, because three of these fields are also in its list and would
    // otherwise lose their chosen values.
    e.UhfAutoRep2 = 249, e.VhfAutoRep2 = 1, e.VcallRpheader = 253, e.SteTime = 0;
    // 300.0 lies above the 260 limit and is expected back as 0, while 174.0 lies inside it and is
    // kept. The two limits below are both within 481.
    e.AutoRepMinFreqV2 = 300.0, e.AutoRepMaxFreqV2 = 174.0;
    e.AutoRepMinFreqU2 = 430.0, e.autoRepMaxFreqU2 = 480.0;
    e.StartTestGps = 99, e.isNXDN = 99; // not held

    // Braced initialisation evaluates from left to right, so the two halves of a row use
    // successive counter values: 100 and 101 would give {1300, 1010}.
    for (auto* table : {&r.tips.ToneTip_S, &r.tips.ToneTip_E, &r.tips.ToneTip_O, &r.tips.ToneTip_A,
                        &r.tips.ToneTip_B})
        for (ToneTipRow& row : *table)
            row = {300 + 10 * v(), 10 * v()};
    // 0x80FF is 33023, and its high byte 0x80 is still accepted. The time is ten times as large
    // because it travels in units of 10 ms.
    r.tips.ToneTip_S[0] = {0x80FF, 0x80FF * 10}; // the largest values read back
    // 65535 has the high byte 0xFF, and 655359 / 10 gives 65535 as well, so both halves of this
    // row are expected back as 0.
    r.tips.ToneTip_O[2] = {65535, 655359};
    // 125 is not a multiple of 10; it is cut to 12 units and comes back as 120.
    r.tips.ToneTip_B[4] = {1000, 125};

    r.alias.SctRxTalkAliasDis = 1, r.alias.SctTalkAliasForm = 2;
    r.alias.ExTxTalkAliasName.set(u"not held"_s);
    r.gps.set(u"$GPGGA,092750.000,5321.6802,N,00"_s);

    APRS_Information& a = r.aprs;
    Counter x;
    a.AprsUpDate = int16_t(x()), a.AprsTxFreq = 144.39, a.AprsTxDelay = int16_t(x());
    a.AprsTxCdt = int16_t(x()), a.AprsCtc = int16_t(x()), a.AprsDcs = 32767;
    a.AprsTxSpace = int16_t(x()), a.AprsFixTime = int16_t(x()), a.AprsBeep = int16_t(x());
    a.FixPoinsion = 0;
    a.LatiDegree = 89, a.LatiMinInt = 59, a.LatiMinMark = 99, a.LatiKind = 1;
    a.LongtiDegree = 179, a.LongtiMinInt = 58, a.LongtiMinMark = 98, a.LongtiKind = 1;
    a.DestAdd.set(u"APRS"_s), a.DestId = int16_t(x());
    a.SourceAdd.set(u"BG7XYZ"_s), a.SourceId = 15;
    a.GateAdd.set(u"WIDE1-1,WIDE2-1,QAR"_s);
    a.GpsTable.set(u"/"_s), a.GpsIcon.set(u">"_s);
    a.AprsTxText.set(u"73 from the hill, 中文信标 OK"_s);
    a.AprsTxPower = 3, a.AprsPrewave = uint8_t(x()), a.AprsUpKind = 1, a.DigiAprsUpDate = 2;
    // One above what can be read back: 9 is written as 8, past the read limit of 7, and is
    // expected as 0.
    a.DigiUpNum = 9;
    a.DigiUpChan = {0, 1, 2, 4000, 4001, 4002, 17, 333};
    a.DigiUpId1 = {0, 1, 99999999, 4600123, 1234, 5678, 90, 16777215};
    a.DigiUpAttr1 = {0, 1, 2, 3, 4, 5, 6, 255};
    a.AprsRoamSet = 1, a.DigiAprsSlot = {0, 1, 2, 3, 0, 1, 2, 3}, a.AprsBsEnWait = 15;
    a.AprsDisTime = int16_t(x());
    a.GateAdd1.set(u"WIDE1-1,WIDE2-2,WIDE3-3,QAC,Z1234567"_s); // 36 characters
    // The highest altitude the encoder takes; the failure test uses 65536 to make it fail.
    a.AprsHighData = 65535;
    a.AprsRecFilter_bit_0 = 1, a.AprsRecFilter_bit_2 = 1, a.AprsRecFilter_bit_5 = 1;
    a.AprsRecFilter_bit_7 = 1, a.AprsRecFilter_bit_8 = 1;
    a.AnaAprsTxWn = uint8_t(x()), a.AprsPassAll = 1, a.DigiAprsSwitch = uint8_t(x());
    // Frequencies are built from whole hundred-thousandths, so k = 1 gives 14401250 / 100000.0 =
    // 144.0125. The last entry is then replaced by the extreme 999.99999.
    for (int k = 0; k < 8; ++k)
        a.ANA_AprsTxFreq1[k] = (14400000 + 1250 * k) / 100000.0;
    a.ANA_AprsTxFreq1[7] = 999.99999;
    for (auto* set : {&a.LatiDegree_1, &a.LatiMinInt_1, &a.LatiMinMark_1, &a.LatiKind_1,
                      &a.LongtiDegree_1, &a.LongtiMinInt_1, &a.LongtiMinMark_1, &a.LongtiKind_1})
        for (int16_t& f : *set)
            f = int16_t(x());
    for (auto* set : {&a.LatiDegree_2, &a.LatiMinInt_2, &a.LatiMinMark_2, &a.LatiKind_2,
                      &a.LongtiDegree_2, &a.LongtiMinInt_2, &a.LongtiMinMark_2, &a.LongtiKind_2})
        for (int16_t& f : *set)
            f = int16_t(x());
    // Every third entry has an empty ID, and SSID runs from 0 to 16 before starting again at 0 for
    // k = 17, so empty and filled entries alternate with differing numbers.
    for (int k = 0; k < 32; ++k) {
        a.ANA_APRS[k].RecAllow = int16_t(k % 2);
        a.ANA_APRS[k].ID.set(k % 3 == 0 ? QString() : u"BD%1AB"_s.arg(k % 10));
        a.ANA_APRS[k].SSID = int16_t(k % 17);
    }
    for (int k = 0; k < 8; ++k)
        a.FixPositionName[k].set(k % 2 ? u"信标文本%1"_s.arg(k) : u"Beacon text no.%1"_s.arg(k));
    a.DigiUpId = 99, a.DigiUpAttr = 99, a.AnaAprsIdCheck = 99, a.highunit = 99; // not held

    for (int k = 0; k < 250; ++k) {
        // These slots keep their default records, which puts gaps among the used ones; the round
        // trip compares them too.
        if (k == 7 || k == 200) continue; // two not in use
        Wander_Channel& c = r.roamChannels[k];
        c.Valid = 1;
        c.RX_Freq = (13600000 + 1250 * k) / 100000.0;
        c.TX_Freq = 400.0 + 0.3125 * k;
        c.CC = uint8_t(k % 16);
        c.Slot = uint8_t(k % 2);
        c.WCName.set(k % 2 ? u"漫游信道%1号中继台甲乙丙"_s.arg(k) : u"Roaming ch %1"_s.arg(k));
    }
    r.roamChannels[249].RX_Freq = 999.99999;
    r.roamChannels[248].TX_Freq = 0.0;
    for (int k = 0; k < 64; ++k) {
        Cur_RomaZones& z = r.roamZones[k];
        // Set before the skip below, so the unused zone 10 is still expected back with ID 11.
        z.ID = int16_t(k + 1);
        if (k == 10) continue; // not in use
        z.Valid = 1;
        z.Name.set(k % 2 ? u"漫游区域第%1个组合甲乙丙丁"_s.arg(k) : u"Zone %1 of 64"_s.arg(k));
        // Covers both ends of the member count: zone 0 is in use with no members, and zone 63 has
        // 64 instead of 63.
        z.RomaCH_Count = int16_t(k == 63 ? 64 : k);
        // The modulo keeps members within 0 to 249, the roaming channel indices. Zone 63 starts at
        // 441 % 250 = 191, wraps to 0 after 249 and ends at 4.
        for (int m = 0; m < z.RomaCH_Count; ++m)
            z.RomaCH_Index[m] = int16_t((k * 7 + m) % 250);
    }

    r.master.Valid = 1;
    r.master.Code = 99999999;
    r.master.Name.set(u"调度中心主控台一二三四五六七八"_s);
    return r;
}

// The decode target's values of the fields the areas do not hold.
void notHeldOfTarget(OptionRecords& r) {
    // Runs twice, on the target before decoding and as the last normalisation of the expected
    // records. The values differ from the 99 and "not held" that populated() uses, so a field that
    // was wrongly carried over, or cleared by the decoder, makes the comparison fail.
    option& o = r.settings.option;
    o.PreWave = 5, o.AprsUpDate = 5, o.AprsTxFreq = 5.0, o.Scan_Pri_Current = 5;
    r.ex.StartTestGps = 5, r.ex.isNXDN = 5;
    r.alias.ExTxTalkAliasName.set(u"kept"_s);
    r.aprs.DigiUpId = 5, r.aprs.DigiUpAttr = 5, r.aprs.AnaAprsIdCheck = 5, r.aprs.highunit = 5;
}

TEST_F(OptionCodec, RoundTripOfPopulatedRecords) {
    // Fixes the switch that decides about the fixed position. The source has FixPoinsion 0, and
    // with the switch off 1 is expected back.
    st().AprsPositionChoice = false;
    const OptionRecords source = populated();
    source.into(cp());
    SetCommDataByOption(cp(), st());
    ASSERT_TRUE(st().CommDataReady);

    // Overwrites the source records in the codeplug while the encoded image stays in st(). Without
    // this, a field the decoder forgot would still hold the source's value and pass.
    OptionRecords target;
    notHeldOfTarget(target);
    target.into(cp());
    GetOptionFromCommData(cp(), st());
    ASSERT_TRUE(st().IsCommDecode);
    const OptionRecords got = OptionRecords::Of(cp());

    // What the radio forms change, applied to the source to give what is read back.
    struct Normalisation {
        const char* what;
        std::function<void(OptionRecords&)> apply;
    };
    const std::vector<Normalisation> normalisations = {
        {"rings are sent modulo 2",
         [](OptionRecords& r) {
             r.settings.option.MsgRing = 1;
             r.settings.option.CallRing = 0;
         }},
        {"MicInBlueTooth is always sent as 0",
         [](OptionRecords& r) { r.settings.option.MicInBlueTooth = 0; }},
        {"unnamed bits of Ext_Opt1 and Ext_Opt2 are lost",
         [](OptionRecords& r) {
             r.settings.option.Ext_Opt1 = 0x3D;
             r.settings.option.Ext_Opt2 = 0xF1;
         }},
        {"index bytes above the read limit read as none",
         [](OptionRecords& r) {
             r.settings.option.UhfAutoRep = 0; // 255 is written as 254, read limit 249
             r.ex.StartCurChan1 = 0;           // 251 is beyond the write limit
             r.aprs.DigiUpNum = 0;             // 9 is written as 8, read limit 7
         }},
        {"SteTime 0 reads as 1", [](OptionRecords& r) { r.ex.SteTime = 1; }},
        {"repeater limits outside 0.001-260 / 481 MHz read as 0; the others are scaled by 0.00001",
         [](OptionRecords& r) {
             // The expected values repeat the multiplication instead of using 174.0 and the like,
             // since 17400000 * 0.00001 need not give the very same double.
             r.ex.AutoRepMinFreqV2 = 0.0;
             r.ex.AutoRepMaxFreqV2 = 17400000 * 0.00001;
             r.ex.AutoRepMinFreqU2 = 43000000 * 0.00001;
             r.ex.autoRepMaxFreqU2 = 48000000 * 0.00001;
         }},
        {"tone-tip times in whole 10 ms", [](OptionRecords& r) { r.tips.ToneTip_B[4].Time = 120; }},
        {"tone-tip values with a high byte above 0x80 read as 0",
         [](OptionRecords& r) {
             r.tips.ToneTip_O[2] = {0, 0};
         }},
        {"the second APRS path keeps 35 of its 36 characters",
         [](OptionRecords& r) { r.aprs.GateAdd1.set(r.aprs.GateAdd1.text().left(35)); }},
        {"with switch 5 off the fixed position is always on",
         [](OptionRecords& r) { r.aprs.FixPoinsion = 1; }},
        {"the password and UTF-16 texts shorter than their field read back with their NUL",
         [](OptionRecords& r) {
             nulAfterText(r.settings.option.Password_Char);
             nulAfterText(r.aprs.AprsTxText);
             for (auto& t : r.aprs.FixPositionName)
                 nulAfterText(t);
             // Slots not in use are left out here and for the zones: their names are expected back
             // without an added NUL.
             for (auto& c : r.roamChannels)
                 if (c.Valid) nulAfterText(c.WCName);
             for (auto& z : r.roamZones)
                 if (z.Valid) nulAfterText(z.Name);
             nulAfterText(r.master.Name);
         }},
        {"fields not held keep the target's values", notHeldOfTarget},
    };
    // Starting from the source means that a field without a normalisation must come back exactly
    // as it was set. A new change in the radio form therefore needs its own entry above.
    OptionRecords expected = source;
    for (const Normalisation& n : normalisations)
        n.apply(expected);

    // The parts are compared before the whole, so that a failure names the part that differs; the
    // final comparison covers the complete record.
    EXPECT_TRUE(got.settings.option == expected.settings.option);
    EXPECT_EQ(got.settings.DTMFData.DTMFSpeed, 3);
    EXPECT_TRUE(got.settings == expected.settings);
    EXPECT_TRUE(got.ex == expected.ex);
    EXPECT_TRUE(got.tips == expected.tips);
    EXPECT_TRUE(got.alias == expected.alias);
    EXPECT_EQ(got.gps.raw(), expected.gps.raw());
    EXPECT_TRUE(got.aprs == expected.aprs);
    for (int k = 0; k < 250; ++k)
        EXPECT_TRUE(got.roamChannels[k] == expected.roamChannels[k]) << "roaming channel " << k;
    for (int k = 0; k < 64; ++k)
        EXPECT_TRUE(got.roamZones[k] == expected.roamZones[k]) << "roaming zone " << k;
    EXPECT_TRUE(got.master == expected.master);
    EXPECT_TRUE(got == expected);
}

// Uses one roaming channel and one zone, so that just their own slots may be marked besides the
// fixed settings ranges.
TEST_F(OptionCodec, MarksTheSettingsLinesAndEachRoamingSlot) {
    cp().Wander_Channel[9].Valid = 1;
    cp().RomaZoneList[2].Valid = 1;
    SetCommDataByOption(cp(), st());
    ASSERT_TRUE(st().CommDataReady);

    struct Range {
        uint32_t address;
        int count;
    };
    std::set<uint32_t> expected;
    // Addresses and counts are in bytes, while the map counts lines of 16. The last two ranges are
    // the chosen slots: channel 9 at 0x2080000 + 9 * 64 = 0x2080240 and zone 2 at 0x2085000 + 2 *
    // 128 = 0x2085100.
    for (const Range& r : {Range{0x3500000, 0x200}, Range{0x3500900, 0x60}, Range{0x3501280, 0x30},
                           Range{0x3502000, 0x400}, Range{0x3501000, 0x100},
                           Range{0x3502400, 0x100}, Range{0x3501200, 0x52}, Range{0x2084000, 0x20},
                           Range{0x2084080, 8}, Range{0x3501300, 0x100}, Range{0x3684000, 0x40},
                           Range{0x2080240, 64}, Range{0x2085100, 128}})
        for (uint32_t l : LinesOf(r.address, r.count))
            expected.insert(l);
    // The set has removed duplicates and sorted the lines, so the comparison is exact: a line
    // marked in excess fails the test just like a missing one.
    EXPECT_EQ(MarkedLines(st().LineMapA), Lines(expected.begin(), expected.end()));

    // Written, but on lines that are not sent.
    for (uint32_t line : {0x350110u, 0x350126u, 0x350127u, 0x35012Bu, 0x350250u})
        EXPECT_EQ(st().LineMapA.at(line), 0) << std::hex << line;
}

TEST_F(OptionCodec, AutomaticTestMarksOnlyWhenItsBlockIsChosen) {
    cp().Wander_Channel[0].Valid = 1;
    // The same state serves both passes, so the test map is cleared each time. The flag decides
    // about marking alone: the image is written in both passes, and the normal map stays empty.
    for (int16_t flag : {0, 1}) {
        CodecState& s = st();
        s.TestLineMap.clear();
        s.NormalMarking = false;
        s.AutoTestOpen = true;
        s.AutoTestFlags[TestOptions] = flag;
        SetCommDataByOption(cp(), s);
        EXPECT_TRUE(s.CommDataReady);
        EXPECT_EQ(ImageHex(s.CommData, 0x350001B, 1), u"02"_s) << "written either way";
        EXPECT_EQ(ImageHex(s.CommData, RoamChannelBitmap, 1), u"01"_s);
        EXPECT_TRUE(MarkedLines(s.LineMapA).empty());
        EXPECT_EQ(MarkedLines(s.TestLineMap).empty(), flag == 0) << flag;
    }
}

TEST_F(OptionCodec, EncoderFailureIsReportedAndKeepsWhatWasWritten) {
    struct Case {
        const char* what;
        std::function<void(Codeplug&)> spoil;
        // Tells whether the failure comes after the general block. A Beep of 256 stops the encoder
        // before that, so nothing is checked in the image for that case.
        bool generalBlockWritten;
    };
    const std::vector<Case> cases = {
        {"setting of 256", [](Codeplug& c) { c.CodeplugSettings.option.Beep = 256; }, false},
        {"password character of two bytes",
         [](Codeplug& c) { c.CodeplugSettings.option.Password_Char.set(u"口令"_s); }, true},
        {"altitude of 65536", [](Codeplug& c) { c.APRS_Information.AprsHighData = 65536; }, true},
        {"roaming member of 300",
         [](Codeplug& c) {
             c.RomaZoneList[0].Valid = 1;
             c.RomaZoneList[0].RomaCH_Count = 1;
             c.RomaZoneList[0].RomaCH_Index[0] = 300;
         },
         true},
        {"negative master ID", [](Codeplug& c) { c.MasterCodeData.Code = -1; }, true},
    };
    for (const Case& c : cases) {
        // Puts back default records, since otherwise the bad value of the previous case would make
        // the encoder fail too early in the next one.
        OptionRecords{}.into(cp());
        cp().Optional_Ex.VcallRpheader = 1;
        c.spoil(cp());
        CodecState s;
        // Set beforehand so that the check below proves that the encoder itself cleared it.
        s.CommDataReady = true;
        // Created anew for every case, so the list holds the messages of this encode alone;
        // exactly one is expected.
        ReportRecorder recorder;
        SetCommDataByOption(cp(), s);
        EXPECT_FALSE(s.CommDataReady) << c.what;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByOptionError"_s}) << c.what;
        if (c.generalBlockWritten) {
            EXPECT_EQ(ImageHex(s.CommData, 0x350001B, 1), u"03"_s) << c.what;
        }
    }
}

TEST_F(OptionCodec, DecoderFailureFailsTheDecodeWithTheBlockDump) {
    struct Case {
        const char* what;
        uint32_t address;
        QByteArray bytes;
        int16_t aprsTxDelay; // read only when the failure comes after the APRS areas
    };
    QByteArray longBoot;
    // The explicit length of 2 keeps the zero byte, which the constructor would otherwise take as
    // the end of the string. The result is 15 UTF-16 characters in 30 bytes.
    for (int k = 0; k < 15; ++k)
        longBoot += QByteArray("x\0", 2);
    // The cases fail at different depths. The boot line stops the decoder before the APRS areas,
    // leaving the delay at 77; the master ID, with its digit A, fails after them, when 9 has
    // already been read.
    for (const Case& c : {Case{"boot line of 15 characters", BootText1Address, longBoot, 77},
                          Case{"master ID digits not decimal", MasterIdAddress,
                               QByteArray::fromHex("12345A78"), 9}}) {
        OptionRecords{}.into(cp());
        cp().APRS_Information.AprsTxDelay = 77;
        CodecState s;
        s.IsCommDecode = true;
        PutHex(s.CommData, 0x3500000, "2A");
        PutHex(s.CommData, 0x350001F, "11 12");
        PutHex(s.CommData, AprsBlockAddress + 5, "09");
        s.CommData.setBytes(c.address, c.bytes);
        ReportRecorder recorder;
        GetOptionFromCommData(cp(), s);

        EXPECT_FALSE(s.IsCommDecode) << c.what;
        ASSERT_EQ(recorder.messages.size(), 1) << c.what;
        const QString& m = recorder.messages[0];
        // The dump shows the block at 0x3500000 in both cases, even when the failing bytes lie
        // elsewhere.
        EXPECT_EQ(m, u"GetOptionFromCommData_Error:---\r\n3500000\r\n"_s +
                         GetCommDataHexText(s.CommData, 0x3500000, 0x200));
        EXPECT_TRUE(m.contains(u"\r\n3500000\r\n2A 00 00"_s)) << c.what;
        // Two line breaks belong to the heading. The 0x200 bytes make 32 lines with 31 breaks
        // between them and none at the end, 33 in total.
        EXPECT_EQ(m.count(u"\r\n"_s), 2 + 0x200 / 16 - 1) << "one line per 16 bytes";
        EXPECT_EQ(opt().Beep, 0x2A) << "the block was read before the failure";
        EXPECT_EQ(opt().Work_Zone1, 0x11);
        EXPECT_EQ(cp().APRS_Information.AprsTxDelay, c.aprsTxDelay) << c.what;
    }
}

TEST_F(OptionCodec, DecoderDoesNothingAfterAnEarlierFailure) {
    st().IsCommDecode = false;
    // Image bytes that differ from the records: a decode that ran in spite of the cleared flag
    // would turn Beep from 3 into 0x2A.
    PutHex(st().CommData, 0x3500000, "2A 2B 2C");
    PutHex(st().CommData, RoamZoneBitmap, "FF");
    opt().Beep = 3;
    const OptionRecords before = OptionRecords::Of(cp());
    ReportRecorder recorder;
    GetOptionFromCommData(cp(), st());
    EXPECT_TRUE(OptionRecords::Of(cp()) == before);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(OptionCodec, DispatchRunsTheOptionCodec) {
    // Step names are C strings, so they are compared by content. An absent name gives nullptr,
    // which fails the comparison below instead of crashing.
    auto find = [](std::span<const CodecStep> steps, const char* name) -> CodecStepFn {
        for (const CodecStep& s : steps)
            if (std::strcmp(s.name, name) == 0) return s.run;
        return nullptr;
    };
    EXPECT_EQ(find(EncoderSteps(), "SetCommDataByOption"), &SetCommDataByOption);
    EXPECT_EQ(find(DecoderSteps(), "GetOptionFromCommData"), &GetOptionFromCommData);
}

} // namespace

namespace {

// The areas as the encoder writes them, for comparing two encodes.
QByteArray optionAreaBytes(const CodecState& s) {
    QByteArray bytes;
    // Naming std::pair in the first entry fixes the type of the list, so the others can be plain
    // braces. Some ranges reach past the marked lines to include bytes that are written but not
    // sent. The range at 0x2080000 ends exactly behind the last zone: 0x2085000 + 64 * 128 =
    // 0x2087000.
    for (auto [address, count] : {std::pair{0x3500000u, 0x200},
                                  {0x3500900u, 0x48},
                                  {0x3501000u, 0x105},
                                  {0x3501200u, 0x7A},
                                  {0x3501280u, 0x42},
                                  {0x3501300u, 0x100},
                                  {0x3502400u, 0x110},
                                  {0x2080000u, 0x7000},
                                  {0x3684000u, 0x27}})
        bytes += s.CommData.bytesAt(address, count);
    return bytes;
}

TEST_F(OptionCodec, DefaultSettingsGoToTheRadioAndBackUnchanged) {
    InitOptionalSettings(cp());
    InitDTMFData(cp());
    InitMasterCodeData(cp());
    SetCommDataByOption(cp(), st());
    ASSERT_TRUE(st().CommDataReady);

    // Decodes into the same codeplug, so the second encode works from what was read back. Images
    // are compared rather than records because a text may gain a NUL on the way without its bytes
    // in the radio changing.
    GetOptionFromCommData(cp(), st());
    ASSERT_TRUE(st().IsCommDecode);
    // A separate state keeps the first image intact for the comparison, and bytes left from the
    // first encode cannot hide something the second one fails to write.
    CodecState again;
    again.CommDataReady = true;
    SetCommDataByOption(cp(), again);
    ASSERT_TRUE(again.CommDataReady);
    EXPECT_EQ(optionAreaBytes(again), optionAreaBytes(st()));
}

} // namespace
