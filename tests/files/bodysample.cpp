/*
 * Fills the records of a codeplug with specimen values, one function for a record or for a part of
 * one. The caller owns both the record and the Specimen; the functions pass fields to the Specimen
 * one after another and return nothing. Where a record has a variable length, the caller gives the
 * count, and names mostly come from the caller as well. The order of the calls is part of the
 * specimen, as the repeated ID in FillMdc shows, so fields should not be regrouped for looks.
 * Fields that a function does not touch, such as Valid in many of the records, keep what the
 * caller put there.
 */
#include "bodysample.h"

using namespace Qt::StringLiterals;

namespace hrx::test {

void FillTone5Settings(Specimen& s, Tone5Data& d) {
    s.b(d.UncodeAck);
    s.b(d.UncodeToneSet);
    s.b(d.UncodeToneCount);
    s.b(d.UncodeToneLong);
    s.t(d.UncodeTones2, 7, u"12345"_s);
    s.b(d.EncodeDelay);
    s.b(d.EndTM);
    s.b(d.LockOutTM);
    s.b(d.UncodeResetTime);
    s.b(d.FirstDelay);
    s.b(d.Beep);
    s.b(d.ANI_InterChar);
    s.b(d.StopTimeCode);
    s.b(d.StopTime);
    s.b(d.DecodeTime);
    s.b(d.FirstDelayAfterStop);
}

void FillTone5Information(Specimen& s, Tone5Infomation2& r) {
    s.b(r.CodeType);
    s.b(r.UncodeAck);
    s.b(r.ToneCount);
    // The text has exactly 13 characters, as many as the size given, so this field is tried
    // without any room to spare.
    s.t(r.Tones, 13, u"0123456789ABC"_s);
    s.t(r.ToneShow, 16);
}

// Fills a code that may be empty. With a toneCount of 5 the count is followed by the tones and
// their two settings; with 0 the count is all there is.
void FillStartEndCode(Specimen& s, Tone5Info& r, int toneCount) {
    s.b(r.ToneCount, toneCount);
    // Leaving here keeps Tones, ToneSet and ToneLong as they were and passes nothing more to the
    // Specimen.
    if (toneCount == 0) return;
    s.t(r.Tones, 40);
    s.b(r.ToneSet);
    s.b(r.ToneLong);
}

// Uses the same record type as FillStartEndCode, but the order of the fields differs, CodeType and
// ToneShow are added, and there is no short form for an empty code. The two functions cannot stand
// in for each other.
void FillTone5Code(Specimen& s, Tone5Info& r) {
    s.b(r.CodeType);
    s.b(r.ToneSet);
    s.b(r.ToneCount);
    s.b(r.ToneLong);
    s.t(r.Tones, 40);
    s.t(r.ToneShow, 8);
}

// The code text is filled even when length is 0, unlike the four special codes in
// FillDtmfAndTone2Settings.
void FillDtmfCode(Specimen& s, DTMFEncInfo& r, int length) {
    s.b(r.Length, length);
    s.t(r.Code, 16);
}

// Covers two groups of settings in one pass, first DTMF and then two-tone. All four special DTMF
// codes get the same specialLength, so one call tries them either all empty or all filled.
void FillDtmfAndTone2Settings(Specimen& s, CodeplugSettings& c, int specialLength) {
    DTMFData& d = c.DTMFData;
    // The codes are separate members, so the loop goes over their addresses. The order in this
    // list is the order in which they are filled.
    for (DTMFEncInfo* code : {&d.DTMFEncStart, &d.DTMFEncEnd, &d.DTMFKill, &d.DTMFStun}) {
        s.b(code->Length, specialLength);
        // An empty code consists of its length alone, and its text stays as the caller left it.
        if (specialLength > 0) s.t(code->Code, 16);
    }
    s.b(d.InterCode);
    s.b(d.GroupCode);
    s.b(d.UncodeAck);
    s.b(d.DTMF_TM);
    s.b(d.EncodeDelay);
    s.b(d.DTMF_DECTM);
    s.fx(d.DTMFID, 3);
    s.b(d.DTMF_Beep);
    s.b(d.DTMF_ENDTM);
    s.b(d.DTMF_LOCKOUTTM);
    s.b(d.DTMFSpeed);
    s.b(d.PTTID);
    s.b(d.D_Code);
    Tone2Data& t = c.Tone2Data;
    s.b(t.Tone1);
    s.b(t.Tone2);
    s.b(t.LongTone);
    s.b(t.Interval);
    s.b(t.ResetTime);
    s.b(t.Beep);
}

void FillTone2Code(Specimen& s, tone2inf& r) {
    s.d21(r.FirstTone);
    s.d21(r.SecondTone);
    // The size is 8 here, while the field of the same name in FillTone2Decode and
    // FillTone5Information takes 16.
    s.t(r.ToneShow, 8);
}

// Scan_Pri_Current is left out because the body does not carry it: it would come back with its
// default. The round-trip test sets that field itself to show this.
void FillOptions(Specimen& s, option& o) {
    s.b(o.Beep);
    s.b(o.DSP);
    s.b(o.KeyLock);
    s.b(o.AutoPowerOff);
    s.b(o.TOT);
    s.b(o.Language);
    s.b(o.StartDspSet);
    s.b(o.Password);
    s.b(o.Step);
    s.b(o.SQL1);
    s.b(o.SQL2);
    s.b(o.PowerSave);
    s.b(o.VOX);
    s.b(o.VOX_Delay);
    s.b(o.ScanType);
    s.b(o.MicLevel);
    // The loop follows the length of the key array, so it needs no change if the number of keys
    // does. The reference is needed to fill the keys themselves and not copies.
    for (option_key& key : o.option_key)
        s.b(key.pf);
    s.b(o.RMV1);
    s.b(o.RMV2);
    s.b(o.STE_Type);
    s.b(o.STE_Freq);
    s.b(o.GroupTalkHold);
    s.b(o.PersonTalkHold);
    s.b(o.PreWave);
    s.b(o.Preamble);
    s.b(o.Work_FMCH);
    s.b(o.FM_VFO);
    s.b(o.Work_Zone1);
    s.b(o.Work_Zone2);
    s.b(o.FM_En);
    s.b(o.Record_En);
    s.b(o.FailAlarm);
    s.b(o.MonType);
    s.b(o.Lightness);
    s.b(o.AutoBKLightTime);
    s.b(o.Gps);
    s.b(o.MsgRing);
    s.b(o.FreqDis);
    s.b(o.FmMon);
    s.b(o.MainState);
    s.b(o.SubMode);
    s.b(o.TBST);
    s.b(o.CallRing);
    s.b(o.TmZone);
    s.b(o.TalkTips);
    s.b(o.OverVoice);
    s.b(o.VoxHeadset);
    // Mixes Chinese and Latin: at two bytes for each Chinese character this makes 4 + 1 + 7 = 12
    // bytes, which fit into 14 although the text has only 10 characters.
    s.t(o.Start_Char, 14, u"欢迎 WELCOME"_s);
    s.t(o.Password_Char, 8);
    s.b(o.Voice_Note);
    s.b(o.SqOnVoice);
    s.b(o.IdleWait);
    s.b(o.MissCallFilter);
    s.b(o.Boot_Sound);
    s.b(o.TalkOverPoint);
    s.b(o.MaxVol);
    s.b(o.DigiStunKillEn);
    s.b(o.RemoteMoniEn);
    s.b(o.GpsReplyEn);
    s.b(o.ContactOutSetEn);
    s.t(o.Start_Char2, 14);
    s.b(o.PfLongTime);
    s.b(o.VolNoteEn);
    s.b(o.AutoRepeater);
    s.b(o.DigiMoni);
    s.b(o.ManDownWait);
    s.b(o.AnaHoldTime);
    s.b(o.DateDisKind);
    s.d45(o.VfoScanFreq0);
    s.d45(o.VfoScanFreq1);
    s.d45(o.VfoScanFreq2);
    s.d45(o.VfoScanFreq3);
    s.b(o.UhfAutoRep);
    s.b(o.VhfAutoRep);
    s.b(o.CurTalkPathHold);
    s.b(o.PriZoneA);
    s.b(o.PriZoneB);
    s.b(o.EnSoundEffect);
    s.b(o.MsgOacsuSet);
    s.b(o.DigiMoniCc);
    s.b(o.DigiMoniId);
    s.b(o.DigiMoniSlot);
    s.b(o.LastCallDis);
    s.b(o.EarMaxVol);
    s.b(o.GpsTextUsed);
    s.b(o.RecordDelay);
    s.b(o.CallModeDisKind);
    s.b(o.BlueToothOn);
    s.b(o.MicInBlueTooth);
    s.b(o.SpkInBlueTooth);
    s.b(o.WtRecordNote);
    s.b(o.MeasurePeriod);
    s.b(o.BhtMicGain);
    s.b(o.BhtSpkGain);
    s.b(o.ChanNumDisKind);
    s.b(o.MenuDisWorkContact);
    s.b(o.WanderPerod);
    s.b(o.Ext_Opt1);
    s.b(o.WanderEffectWait);
    s.b(o.Ext_Opt2);
}

void FillAlarm(Specimen& s, alert_Information& a) {
    s.b(a.AnaKind);
    s.b(a.ToneType);
    s.b(a.Tone_ID);
    s.b(a.Time);
    s.b(a.Tx_Time);
    s.b(a.Rx_Time);
    s.w(a.AnaChan);
    s.b(a.Set1);
    s.b(a.Cycle);
    s.b(a.DigiKind);
    s.w(a.DigiChan);
    s.b(a.Digi_Time);
    s.b(a.Digi_Tx_Time);
    s.b(a.Digi_Rx_Time);
    s.b(a.Digi_Set);
    s.b(a.Digi_Cycle);
    s.b(a.AloneTime);
    s.b(a.AloneProTime);
    s.b(a.AloneAck);
    s.b(a.DigiAlarmRevEn);
    s.b(a.alert_Information_contact.Call_Type);
    s.l4(a.alert_Information_contact.Code);
    s.b(a.AlarmExByte2);
    s.w(a.AlarmExLong1);
    s.w(a.AlarmExLong2);
    s.b(a.AlarmExByte1);
    s.b(a.AlarmExByte3);
    s.b(a.AlarmExByte4);
    // The file keeps 16 bits of this field: 123456 would come back as 57920. A specimen value has
    // to stay below 65536 to survive.
    s.w(a.AlarmExLong3);
}

// The kind decides whether there is a call number at all. Kind 0 stands alone and leaves Call_ID
// as it was; any kind above 0 is followed by it.
void FillQuickCall(Specimen& s, QiuckCall& r, int kind) {
    s.b(r.Kind, kind);
    if (kind > 0) s.w(r.Call_ID);
}

void FillOneKey(Specimen& s, OneKeys& r) {
    s.b(r.Kind);
    s.b(r.MenuType);
    s.b(r.CallAttr);
    s.w(r.CallList);
    s.b(r.CallKind);
    s.b(r.Content_ID);
}

// Fills what a channel carries in the body. Valid is left to the caller, and so are the two
// look-up indexes and Reserved_EMG_Code, which do not come back from a file as they were saved.
void FillChannel(Specimen& s, ChannelData& r, const QString& name) {
    s.d45(r.RX_Fre);
    s.b(r.Dup);
    s.d45(r.Offset_Fre);
    s.b(r.Type);
    s.b(r.Power);
    s.b(r.WN);
    s.b(r.Invert);
    s.b(r.OVIE);
    s.b(r.OacsuSet);
    s.b(r.TalkAround);
    s.b(r.Dec_Type);
    s.b(r.Dec_CTCSS);
    s.w(r.Dec_DCS);
    s.b(r.Enc_Type);
    s.b(r.Enc_CTCSS);
    s.w(r.Enc_DCS);
    s.w(r.Define_CTCSS);
    s.w(r.Call_ID);
    s.b(r.Own_ID);
    s.b(r.Ptt_ID);
    s.b(r.RepLock);
    s.b(r.SQLCON);
    s.b(r.ScanList);
    s.b(r.GroupID);
    s.b(r.RPGA);
    s.b(r.RPGRCODE_2T);
    s.b(r.RPGRCODE_5T);
    s.b(r.DTMFCode);
    // One byte is kept for this field, so a value above 255 would not survive: 300 comes back as
    // 44.
    s.b(r.CC);
    s.b(r.Slot);
    s.b(r.TDMA);
    s.b(r.TRUNK);
    s.b(r.BS_Mode);
    s.b(r.EMG_Key);
    s.b(r.Alone);
    s.b(r.EMG_Kind);
    s.t(r.Name, 16, name);
    s.b(r.R2ToneDecGroup);
    s.b(r.link_measure);
    s.b(r.simplex);
    s.b(r.AprsUpDate);
    // The value is fixed because reading turns any other non-zero number into 1: a 3, for example,
    // would come back changed.
    s.b(r.DigiAprsUpDate, 1); // two states
    s.b(r.AprsUpKind);
    s.b(r.DigiAprsUpNum);
    s.s2(r.Offset_Fre_Ex);
    s.b(r.CurRoamZone);
    s.b(r.Response);
    s.b(r.roam_forbid);
    s.b(r.set_tdma_item_en);
    s.b(r.NormalEmgCode);
    s.b(r.mul_emg);
    s.b(r.random_emg);
    s.b(r.sms_rec);
    s.b(r.rec_only);
    s.b(r.R5toneBot);
    s.b(r.R5ToneEot);
    s.b(r.auto_scan);
    s.b(r.ana_aprs_mute);
    s.b(r.SctTxTalkAliasEn);
    s.b(r.dif_slot);
    s.b(r.AnaAprsTxPath);
    s.b(r.Arc4EmgCode);
    s.b(r.ex_emg_kind);
    s.b(r.Rpga_Mdc);
    s.b(r.DisturEn);
    s.b(r.DisturFreq);
    s.b(r.dmr_crc_ignore);
    s.b(r.compand);
    s.b(r.dup_call);
    s.b(r.tx_int);
    s.b(r.BtRxState);
    s.b(r.idle_tx);
    s.b(r.tx_talkalaes);
    s.b(r.nxdn_wn);
    s.b(r.NxdnRpga);
    s.b(r.nxdnSqCon);
    s.b(r.NxdnTxBusy);
    s.b(r.NxDnPttId);
    s.b(r.EnRan);
    s.b(r.DeRan);
    s.b(r.NxdnEncry);
    s.b(r.NxdnGroupId);
    s.w(r.NxdnIdNum);
    s.b(r.NxdnStateNum);
    s.b(r.TXCC);
    // Taking each slot by reference changes the array in the channel; a copy would leave it as it
    // was.
    for (uint8_t& slot : r.ScanList2)
        s.b(slot);
}

// A name may take 26 bytes, which is 13 Chinese characters of two bytes each. A longer one is cut
// when it is saved.
void FillRadioId(Specimen& s, SelfCodeData& r, const QString& name) {
    s.l3(r.Code);
    s.t(r.Name, 26, name);
}

// Writes the member count and then exactly that many channel numbers. Places after the last member
// stay untouched, and nothing checks the count, so members must not exceed the length of CH_Index.
void FillZone(Specimen& s, zones& r, int members, const QString& name) {
    s.b(r.CH_Count, members);
    for (int k = 0; k < members; ++k)
        s.w(r.CH_Index[k]);
    s.w(r.CurWorkCH);
    s.w(r.CurWorkCH_Sub);
    s.t(r.ZoneName, 16, name);
}

// As with zones, the caller must keep members within the arrays, here both Zone_Index and
// CH_Index.
void FillScanList(Specimen& s, ScanList& r, int members, const QString& name) {
    s.t(r.Name, 16, name);
    s.b(r.Scn_Mode);
    s.b(r.Scn_PriorityCh);
    s.w(r.Scn_PriorityCH1);
    s.w(r.Scn_PriorityCH2);
    s.b(r.Scn_RevertCh);
    s.b(r.Scn_LookBackTimeA);
    s.b(r.Scn_LookBackTimeB);
    s.b(r.Scn_DropoutDelay);
    s.b(r.Scn_DwellTime);
    s.b(r.ScanDigiGroupHold);
    s.b(r.ScanDigiPriHold);
    s.b(r.ScanAnaHold);
    s.b(r.CH_Count, members);
    // The two arrays are filled in pairs: two members give zone 0, channel 0, zone 1, channel 1,
    // not both zones first.
    for (int k = 0; k < members; ++k) {
        s.b(r.Zone_Index[k]);
        s.w(r.CH_Index[k]);
    }
}

// Num and the length of the call ID have to agree, because only the first Num bytes of the ID are
// kept in a file. With 5 digits the ID is 12345. The source text has 14 characters, so a larger
// count would no longer match it.
void FillUnit(Specimen& s, CommunicationUnit& r, int digits, const QString& name) {
    s.b(r.Num, digits);
    s.fx(r.CallID, digits, u"12345678901234"_s.left(digits));
    s.t(r.CBName, 15, name);
}

// ID, MyFriend and Reserved_City are not set here, since they do not simply come back as saved:
// the ID, for example, can be replaced by the position + 1.
void FillContact(Specimen& s, Contacts& r, const QString& name) {
    // The remainder limits the type to 0, 1 and 2, so neighbouring contacts can differ in type;
    // the ring below is limited to 0 and 1 in the same way.
    s.b(r.Call_Type, s.next() % 3);
    s.l4(r.Code);
    s.b(r.Ring, s.next() % 2);
    s.t(r.Name, 16, name);
    s.t(r.City, 15);
    s.t(r.CallSign, 8);
    s.t(r.Prov, 16);
    s.t(r.Country, 16);
    s.t(r.Remarks, 16);
}

void FillFm(Specimen& s, Fmdata& r, const QString& name) {
    s.b(r.Scan);
    s.d22(r.RxFre);
    s.t(r.Name, 16, name);
}

// Here the name comes before the count, the other way round from FillZone. The members must fit
// into G_Call, as the loop does not check.
void FillGroupList(Specimen& s, GCall_List& r, int members, const QString& name) {
    s.t(r.G_Name, 35, name);
    s.b(r.G_Count, members);
    for (int k = 0; k < members; ++k)
        s.w(r.G_Call[k]);
}

void FillTone2Decode(Specimen& s, Tone2_Decode& r) {
    s.d21(r.FirstTone);
    s.d21(r.SecondTone);
    s.b(r.Decode_ACK);
    s.t(r.ToneShow, 16);
}

// Goes through one table after another, and within a table row by row with the frequency before
// the time. The pointer list works because the five tables have the same type.
void FillToneTips(Specimen& s, ToneTip& t) {
    for (auto* table : {&t.ToneTip_S, &t.ToneTip_E, &t.ToneTip_O, &t.ToneTip_A, &t.ToneTip_B})
        for (ToneTipRow& row : *table) {
            s.w(row.Freq);
            s.w(row.Time);
        }
}

// Fills only the first part of the APRS settings; FillAprsSecond fills the rest of the same
// record, so a complete specimen needs both. Being separate, they let the caller fill other
// records in between.
void FillAprsFirst(Specimen& s, APRS_Information& a) {
    s.b(a.AprsUpDate);
    s.d45(a.AprsTxFreq);
    s.b(a.AprsTxDelay);
    s.b(a.AprsTxCdt);
    s.b(a.AprsCtc);
    s.w(a.AprsDcs);
    s.b(a.AprsTxSpace);
    s.b(a.AprsFixTime);
    s.b(a.AprsBeep);
    s.b(a.FixPoinsion);
    s.b(a.LatiDegree);
    s.b(a.LatiMinInt);
    s.b(a.LatiMinMark);
    s.b(a.LatiKind);
    s.b(a.LongtiDegree);
    s.b(a.LongtiMinInt);
    s.b(a.LongtiMinMark);
    s.b(a.LongtiKind);
    s.t(a.DestAdd, 6);
    s.b(a.DestId);
    s.t(a.SourceAdd, 6);
    s.b(a.SourceId);
    // The path has 15 characters against a size of 20, so this field is tried partly filled.
    s.t(a.GateAdd, 20, u"WIDE1-1,WIDE2-2"_s);
    s.fx(a.GpsTable, 1, u"/"_s);
    s.fx(a.GpsIcon, 1, u">"_s);
    s.t(a.AprsTxText, 60);
    s.b(a.AprsTxPower);
    s.b(a.AprsPrewave);
}

void FillRoamChannel(Specimen& s, Wander_Channel& r, const QString& name) {
    s.d45(r.RX_Freq);
    s.d45(r.TX_Freq);
    s.b(r.CC);
    s.b(r.Slot);
    s.t(r.WCName, 16, name);
}

// Channel indexes are passed as the small kind of number used for counts here, not in the way
// FillZone passes its own. The members must fit into RomaCH_Index.
void FillRoamZone(Specimen& s, Cur_RomaZones& r, int members, const QString& name) {
    s.t(r.Name, 16, name);
    s.b(r.RomaCH_Count, members);
    for (int k = 0; k < members; ++k)
        s.b(r.RomaCH_Index[k]);
}

// Continues the record that FillAprsFirst began. Most arrays are filled completely before the next
// one starts, but the filter entries and the fixed positions below follow their own order.
void FillAprsSecond(Specimen& s, APRS_Information& a) {
    s.b(a.AprsUpKind);
    s.b(a.DigiAprsUpDate);
    s.b(a.DigiUpNum);
    s.b(a.DigiUpAttr);
    s.l3(a.DigiUpId);
    for (int16_t& ch : a.DigiUpChan)
        s.w(ch);
    s.b(a.AprsRoamSet);
    for (uint8_t& slot : a.DigiAprsSlot)
        s.b(slot);
    s.b(a.AprsBsEnWait);
    s.b(a.AprsSpare1);
    s.l4(a.AprsSpare2);
    s.b(a.AprsSpare3);
    for (int32_t& id : a.DigiUpId1)
        s.l4(id);
    for (uint8_t& attr : a.DigiUpAttr1)
        s.b(attr);
    s.b(a.AnaAprsIdCheck);
    // The entries are visited twice: first RecAllow and ID of each entry in turn, then the SSID of
    // each. For two entries this gives allow 0, ID 0, allow 1, ID 1, SSID 0, SSID 1, so the loops
    // cannot be merged without changing the order.
    for (APRS_Information_ANA_APRS& e : a.ANA_APRS) {
        s.b(e.RecAllow);
        s.fx(e.ID, 6);
    }
    for (APRS_Information_ANA_APRS& e : a.ANA_APRS)
        s.b(e.SSID);
    s.fx(a.GateAdd1, 36);
    s.b(a.AprsDisTime);
    s.l4(a.AprsHighData);
    // The filter bits are nine separate members, listed from bit 0 to bit 8 so that they are
    // filled in rising order.
    for (uint8_t* bit : {&a.AprsRecFilter_bit_0, &a.AprsRecFilter_bit_1, &a.AprsRecFilter_bit_2,
                         &a.AprsRecFilter_bit_3, &a.AprsRecFilter_bit_4, &a.AprsRecFilter_bit_5,
                         &a.AprsRecFilter_bit_6, &a.AprsRecFilter_bit_7, &a.AprsRecFilter_bit_8})
        s.b(*bit);
    s.b(a.AnaAprsTxWn);
    // This unit is also reported next to the codeplug when a file is opened; the round-trip test
    // compares it with extras.heightUnit.
    s.b(a.highunit);
    for (double& f : a.ANA_AprsTxFreq1)
        s.d45(f);
    s.b(a.AprsPassAll);
    s.b(a.DigiAprsSwitch);
    // Four more fixed positions, each filled as a whole before the next one. Together with the
    // three in the following loop and the single one in FillAprsFirst this makes eight.
    for (int k = 0; k < 4; ++k) {
        s.b(a.LatiDegree_1[k]);
        s.b(a.LatiMinInt_1[k]);
        s.b(a.LatiMinMark_1[k]);
        s.b(a.LatiKind_1[k]);
        s.b(a.LongtiDegree_1[k]);
        s.b(a.LongtiMinInt_1[k]);
        s.b(a.LongtiMinMark_1[k]);
        s.b(a.LongtiKind_1[k]);
    }
    for (int k = 0; k < 3; ++k) {
        s.b(a.LatiDegree_2[k]);
        s.b(a.LatiMinInt_2[k]);
        s.b(a.LatiMinMark_2[k]);
        s.b(a.LatiKind_2[k]);
        s.b(a.LongtiDegree_2[k]);
        s.b(a.LongtiMinInt_2[k]);
        s.b(a.LongtiMinMark_2[k]);
        s.b(a.LongtiKind_2[k]);
    }
    for (FixedText<16>& name : a.FixPositionName)
        s.t(name, 16);
}

void FillExtended(Specimen& s, Optional_Ex& x) {
    s.b(x.AutoRepeaterB);
    s.d45(x.AutoRepFreq0);
    s.d45(x.AutoRepFreq1);
    s.d45(x.AutoRepFreq2);
    s.d45(x.AutoRepFreq3);
    s.b(x.BookOwnId);
    s.b(x.OptExByte1);
    s.b(x.StartChUse);
    s.b(x.StartZone1);
    s.b(x.StartZone2);
    s.b(x.StartCurChan1);
    s.b(x.StartCurChan2);
    s.b(x.OptExByte2);
    s.b(x.BsModeCheck);
    s.b(x.TimeBsCheck);
    s.b(x.BsCheckTimes);
    s.b(x.FixRomanStartOp);
    s.b(x.TxDimWait);
    s.b(x.DiviDisEn);
    s.b(x.LastHeardChanSet);
    s.b(x.ChanNameColour);
    s.b(x.OutRepNote);
    s.b(x.RxDimWait);
    s.b(x.TimeRoamOn);
    s.b(x.CurRoamZone);
    s.b(x.RoamEffectChanDis);
    s.b(x.FixTimeMute);
    s.b(x.comVersion);
    s.b(x.OutNoteTimes);
    s.b(x.StartTestGps);
    s.b(x.StartResetEn);
    s.b(x.BhtHoldTime);
    s.b(x.BhtHoldDelay);
    s.b(x.WxAlarmSign);
    s.b(x.BhtPttHold);
    s.b(x.UhfAutoRep2);
    s.b(x.VhfAutoRep2);
    s.b(x.CurUhfAutoRep);
    s.b(x.CurVhfAutoRep);
    s.b(x.PttSleepTime);
    s.b(x.GpsMode);
    s.b(x.SteTime);
    s.b(x.CallSignColour);
    s.d45(x.AutoRepMinFreqV2);
    s.d45(x.AutoRepMaxFreqV2);
    s.d45(x.AutoRepMinFreqU2);
    s.d45(x.autoRepMaxFreqU2);
    s.b(x.DialGroupHold);
    s.b(x.DialPrivateHold);
    s.b(x.ChanNameColourB);
    s.b(x.DigiEmgKind);
    s.b(x.WorkCharDisColour);
    s.b(x.bkpic);
    s.b(x.TotPreEn);
    s.b(x.TxAgcCon);
    s.b(x.ZoneNameColourA);
    s.b(x.ZoneNameColourB);
    s.b(x.ApoKind);
    s.b(x.SmsFormat);
    s.b(x.ChanDisCtr);
    s.b(x.AnaSqOnVoice);
    s.b(x.DateDisFormat);
    s.b(x.AnaMic);
    s.b(x.ZoneBarsEn);
    s.b(x.VcallRpheader);
    s.b(x.RepMode);
    s.b(x.RepCcLimit);
    s.b(x.RepSlotPathA);
    s.b(x.RepSlotPathB);
    s.b(x.ToneDecPath);
    s.b(x.DcsSte);
    s.b(x.Drc);
    s.b(x.DmrRasEn);
    s.b(x.RxNr);
    s.b(x.TxNr);
    s.b(x.NightMode);
    s.b(x.CurWxChan);
    s.b(x.AmChanVfo);
    s.b(x.CurAmChan);
    s.b(x.AmOffset);
    s.b(x.AmSqLevel);
    s.b(x.BtNrBefore);
    s.b(x.BtNrAfter);
    s.b(x.SateLocalKind);
    s.b(x.SateTxPower);
    s.b(x.SateAnaSql);
    s.b(x.SateAosLimit);
    s.b(x.DigiProtocal);
    s.b(x.NxdnMic);
    s.b(x.ResetDigiProtocal);
    s.b(x.VolType);
    s.b(x.MinVolData);
    s.b(x.WxMoni);
    s.b(x.WxScan);
    // Passes the field its own present value, so the caller's choice is kept and not replaced by a
    // specimen number. It must therefore be set before this call.
    s.b(x.isNXDN, x.isNXDN);
    s.b(x.AmFreqStep);
    s.b(x.RepIdLimit);
    s.b(x.SubSpkInTx);
    s.b(x.SimpRepter);
    s.b(x.SimpRepterVoiceEn);
    s.b(x.SimpRepterSlot);
}

void FillTalkAlias(Specimen& s, Talk_Alias& t) {
    s.b(t.SctTxTalkAliasEn);
    s.b(t.SctTxTalkAliasKind);
    s.b(t.SctRxTalkAliasDis);
    s.b(t.SctTalkAliasForm);
    // At two bytes for each Chinese character this is 7 + 6 = 13 bytes, well within 27.
    s.t(t.ExTxTalkAliasName, 27, u"Talker 说话人"_s);
}

// Builds a key that fills all 64 characters and still differs between records by its last digit.
void FillKey(Specimen& s, EMG_Code32s& r) {
    const QString hex = u"0123456789ABCDEF"_s.repeated(4);
    // The repeated digits give 64 characters; the last one is dropped and a decimal digit takes
    // its place. If next() gives 17, the key ends in 7. Without the remainder a two-digit number
    // would make the text too long.
    s.fx(r.EMG_Key, 64, hex.left(63) + QString::number(s.next() % 10));
    s.b(r.key_id);
    s.b(r.aes_key_num);
}

void FillZoneBar(Specimen& s, STR_ZONE_BARS& r) {
    s.b(r.OnOff);
    s.b(r.Zone);
    s.b(r.LatiDegree);
    s.b(r.LatiMinInt);
    s.b(r.LatiMinMark);
    s.b(r.LatiKind);
    s.b(r.LongtiDegree);
    s.b(r.LongtiMinInt);
    s.b(r.LongtiMinMark);
    s.b(r.LongtiKind);
    s.w(r.Radius);
}

void FillArc4(Specimen& s, ARC4s& r) {
    s.b(r.key_id);
    // Nine fixed characters and one digit make exactly 10: a next() of 23 gives A1B2C3D4E3.
    s.fx(r.emg_key, 10, u"A1B2C3D4E%1"_s.arg(s.next() % 10));
}

// Fills the general settings and then the entries of the list, each one completely before the
// next.
void FillMdc(Specimen& s, mdc& m) {
    s.b(m.DEC_Beep);
    s.b(m.DEC_PreTm);
    s.b(m.DEC_DECTM);
    s.l4(m.DEC_PRI_ID);
    s.l4(m.DEC_GROUP_ID);
    s.b(m.DEC_ACK_WAIT);
    s.b(m.DEC_COUNT);
    s.b(m.MdcKillEn);
    s.b(m.MdcRemoteEn);
    s.b(m.MdcMoniTime);
    for (mdc_list& e : m.mdc_list) {
        s.b(e.ID);
        s.b(e.ENC_Valid);
        s.b(e.Enc_Type);
        s.b(e.ENC_KIND);
        s.b(e.ENC_MDC_ACK);
        // Passes a value and not a field, so the entry itself does not change. It has to come
        // after the ID has been filled above, or the two copies would differ.
        s.raw(uint8_t(e.ID), 1); // the ID a second time
        s.l4(e.ENC_GROUP_ID);
        s.l4(e.ENC_PRI_ID);
        s.t(e.ENC_MDC_ENC_NAME, 24);
    }
}

void FillAm(Specimen& s, Amdata& r, const QString& name) {
    s.b(r.Scan);
    s.d45(r.RxFre);
    s.t(r.Name, 16, name);
}

// The two IDs are passed as smaller numbers than the group and private IDs in FillMdc, although
// their names are alike.
void FillMdcContact(Specimen& s, Mdc_Contacts& r, const QString& name) {
    s.b(r.Type);
    s.b(r.Attr);
    s.b(r.Ack);
    s.w(r.GROUP_ID);
    s.w(r.PRI_ID);
    s.t(r.name, 16, name);
}

// The alias is spread over three fields with sizes 8, 6 and 14. Their texts have 7, 2 and 12
// characters, all different, so fields that were mixed up would show.
void FillNxdnSettings(Specimen& s, nxdxSetting& x) {
    s.w(x.OwnId);
    s.w(x.StationId);
    s.b(x.StationType);
    s.w(x.OwnIdAbleMin);
    s.w(x.OwnIdAbleMax);
    s.b(x.TxAliasEn);
    s.t(x.TxAliasName, 8, u"ALIAS-A"_s);
    s.b(x.NxdnRemoteAck);
    s.b(x.SecondCallBeep);
    s.b(x.BeppInGroupCall);
    s.b(x.GroupInPriCall);
    s.b(x.ReTryTimes);
    s.b(x.TxBusyWait);
    s.b(x.DataAckWait);
    s.b(x.MicEnhance);
    s.b(x.ResetTime);
    s.b(x.SoundMode);
    s.b(x.PriConfirm);
    s.b(x.TxModuDelay);
    s.b(x.TxPreTime);
    s.b(x.PriConfirmBeep);
    s.b(x.PriProBeeo);
    s.b(x.PriCallBeepDelay);
    s.b(x.SelCallAck);
    s.b(x.PriCallBeep);
    s.b(x.GroupCallBeep);
    s.b(x.PriCallLed);
    s.b(x.GroupCallLed);
    s.b(x.StateMsg1);
    s.b(x.StateMsg2);
    s.b(x.DefaultState);
    s.b(x.StartState);
    s.b(x.RemoteKillState);
    s.b(x.ShutState);
    s.t(x.TxAliasName1, 6, u"BB"_s);
    s.b(x.NxdnMoni);
    s.b(x.NxdnMoniRan);
    s.b(x.NxdnMoniId);
    s.t(x.TxAliasName2, 14, u"ALIAS-B long"_s);
}

// Valid is filled here like the other fields of a code, so the caller does not decide which codes
// are in use unless it sets them afterwards.
void FillNxdnCodes(Specimen& s, NXDN_EMG_Codes& c) {
    s.b(c.EmgType);
    for (NXDN_EMG_Code_List& e : c.Codes) {
        s.w(e.EMGCode);
        s.b(e.KeyId);
        s.b(e.Valid);
    }
}

void FillNxdnStatus(Specimen& s, nxdnStatus& r) {
    s.b(r.ID);
    s.b(r.Valid);
    s.b(r.StateNum);
    s.b(r.TxForbid);
    s.t(r.name, 16);
    s.b(r.Beep);
}

// First half of an NXDN contact: number, attributes, name and ID. The rest comes from
// FillNxdnContactSecond, which a caller can run in a separate pass over the list.
void FillNxdnContactFirst(Specimen& s, PrivateContacts& r, const QString& name) {
    s.w(r.Code);
    s.b(r.Attr);
    s.b(r.TxForbid);
    s.t(r.name, 16, name);
    s.w(r.ID);
}

// Second half of the same contact, to be called with the record that FillNxdnContactFirst filled.
// The sizes are not those of FillContact: the call sign has 12 here and 8 there.
void FillNxdnContactSecond(Specimen& s, PrivateContacts& r) {
    s.b(r.Ring);
    s.t(r.City, 16, u"深圳"_s);
    s.t(r.CallSign, 12);
    s.t(r.Prov, 17);
    s.t(r.Country, 17);
    s.t(r.Remarks, 17);
}

void FillMaster(Specimen& s, MasterCodeData& m) {
    s.l3(m.Code);
    s.t(m.Name, 16, u"Master 主"_s);
    s.b(m.Valid);
}

// A zone has two lists with counts of their own, so members and scans may differ. Both counts come
// before the name, and the whole channel list comes before the scan list. Neither count is checked
// against its array.
void FillAmZone(Specimen& s, AMZoneDatas& r, int members, int scans, const QString& name) {
    s.w(r.CurWorkCH);
    s.w(r.count, members);
    s.w(r.count1, scans);
    s.t(r.ZoneName, 16, name);
    for (int k = 0; k < members; ++k)
        s.w(r.CH_Index[k]);
    for (int k = 0; k < scans; ++k)
        s.w(r.CH_Scan[k]);
}

// Valid is left to the caller, and it matters: an entry not in use is dropped in a file and those
// after it move up.
void FillBlackEntry(Specimen& s, Relay_Black_contact& r) {
    s.w(r.Code);
    s.b(r.Call_Type);
}

} // namespace hrx::test
