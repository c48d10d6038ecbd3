#pragma once
// The body of a K506TR container file, section by section, as one walk that serves both
// directions: with a reading IO it fills K506TR_Data from the body (and applies the presets
// and the defaults of older tags), with a writing IO it writes the body of the data (tests
// synthesise files with it).
//
// The IO offers the body's element kinds (u8, i16, uN, scaled, terminated and fixed texts),
// count-and-entries sections (a count, then only the used entries, each led by its index)
// and the packed contact blocks. Fields that later tags added are read only when the tag's
// number is above the step; older files get the stated default.

#include "k506trfamily.h"
#include "k506trrecords.h"

#include <array>

namespace hrx::k506tr {

// How a count-and-entries section is laid out.
struct EntryForm {
    int countWidth = 1;     // bytes of the count
    bool wideIndex = false; // the index as i16 rather than u8
    int first = 0;          // the number of the first entry (1 for lists numbered from 1)
};

template <class IO, class T, class D> void u8Since(IO& io, bool present, T& f, D older) {
    if (present)
        io.u8(f);
    else if (io.reading())
        f = T(older);
}

template <class R> bool usedRecord(const R& r) {
    return r.Valid > 0;
}
template <class R> bool always(const R&) {
    return true;
}

template <class IO> void walkTone5(IO& io, int tag, Tone5Data& t) {
    io.at("5Tone");
    io.u8(t.UncodeAck);
    io.u8(t.UncodeToneSet);
    io.u8(t.UncodeToneCount);
    io.u8(t.UncodeToneLong);
    if (tag <= 1234) {
        io.text(t.UncodeTones_Reserved, 6);
        if (io.reading()) t.UncodeTones2.set(t.UncodeTones_Reserved.text() + QChar(u'\0'));
    } else {
        io.text(t.UncodeTones2, 7);
    }
    io.u8(t.EncodeDelay);
    io.u8(t.EndTM);
    io.u8(t.LockOutTM);
    io.u8(t.UncodeResetTime);
    for (int16_t* f : {&t.FirstDelay, &t.Beep, &t.ANI_InterChar, &t.StopTimeCode, &t.StopTime,
                       &t.DecodeTime, &t.FirstDelayAfterStop})
        io.u8(*f);
    io.entries(
        EntryForm{1, false, 1}, t.Tone5Infomation2, always<Tone5Infomation2>,
        [&] { K506TR_Set_Default_Tone5Infomation2(t); },
        [&](Tone5Infomation2& e) {
            io.u8(e.CodeType);
            io.u8(e.UncodeAck);
            io.u8(e.ToneCount);
            io.text(e.Tones, 13);
            io.text(e.ToneShow, 16);
        });
    for (Tone5Info* e : {&t.Tone5InfoStart, &t.Tone5InfoEnd}) {
        io.u8(e->ToneCount);
        if (e->ToneCount > 0) {
            io.text(e->Tones, 40);
            io.u8(e->ToneSet);
            io.u8(e->ToneLong);
        }
    }
    io.entries(
        EntryForm{1, false, 1}, t.Tone5Info, usedRecord<Tone5Info>,
        [&] {
            for (std::size_t i = 0; i < t.Tone5Info.size(); ++i) {
                Tone5Info& e = t.Tone5Info[i];
                e.ID = int16_t(i + 1);
                e.Valid = e.CodeType = e.ToneSet = e.ToneCount = 0;
                e.ToneLong = 70;
                e.Tones.clear();
            }
        },
        [&](Tone5Info& e) {
            io.mark(e.Valid);
            io.u8(e.CodeType);
            io.u8(e.ToneSet);
            io.u8(e.ToneCount);
            io.u8(e.ToneLong);
            io.text(e.Tones, 40);
            io.text(e.ToneShow, 8);
        });
}

template <class IO> void walkDTMF(IO& io, DTMFData& d) {
    io.at("DTMF");
    io.entries(
        EntryForm{}, d.DTMFEncInfo, always<DTMFEncInfo>,
        [&] {
            for (DTMFEncInfo& e : d.DTMFEncInfo)
                e.Length = 0;
        },
        [&](DTMFEncInfo& e) {
            io.u8(e.Length);
            io.text(e.Code, 16);
        });
    for (DTMFEncInfo* e : {&d.DTMFEncStart, &d.DTMFEncEnd, &d.DTMFKill, &d.DTMFStun}) {
        io.u8(e->Length);
        if (e->Length > 0) io.text(e->Code, 16);
    }
    for (int16_t* f :
         {&d.InterCode, &d.GroupCode, &d.UncodeAck, &d.DTMF_TM, &d.EncodeDelay, &d.DTMF_DECTM})
        io.u8(*f);
    io.fixed(d.DTMFID, 3);
    for (int16_t* f :
         {&d.DTMF_Beep, &d.DTMF_ENDTM, &d.DTMF_LOCKOUTTM, &d.DTMFSpeed, &d.PTTID, &d.D_Code})
        io.u8(*f);
}

template <class IO> void walkTone2(IO& io, Tone2Data& t) {
    io.at("2Tone");
    for (uint8_t* f : {&t.Tone1, &t.Tone2, &t.LongTone, &t.Interval, &t.ResetTime, &t.Beep})
        io.u8(*f);
    io.entries(
        EntryForm{1, false, 1}, t.tone2inf, usedRecord<tone2inf>,
        [&] {
            for (std::size_t i = 0; i < t.tone2inf.size(); ++i) {
                tone2inf& e = t.tone2inf[i];
                e.ID = int16_t(i + 1);
                e.Valid = 0;
                e.FirstTone = e.SecondTone = 0;
                e.ToneShow.clear();
            }
        },
        [&](tone2inf& e) {
            io.mark(e.Valid);
            io.scaled(e.FirstTone, 2, 1);
            io.scaled(e.SecondTone, 2, 1);
            io.text(e.ToneShow, 8);
        });
}

template <class IO> void walkOption(IO& io, int tag, option& o, K506TR_OptionExtra& x) {
    io.at("Option");
    for (int16_t* f : {&o.Beep, &o.DSP, &o.KeyLock, &o.AutoPowerOff, &o.TOT, &o.Language,
                       &o.StartDspSet, &o.Password, &o.Step, &o.SQL1, &o.SQL2, &o.PowerSave, &o.VOX,
                       &o.VOX_Delay, &o.ScanType, &o.MicLevel})
        io.u8(*f);
    for (option_key& k : o.option_key)
        io.u8(k.pf);
    for (int16_t* f :
         {&o.RMV1,    &o.RMV2,      &o.STE_Type,  &o.STE_Freq, &o.GroupTalkHold, &o.PersonTalkHold,
          &o.PreWave, &o.Preamble,  &o.Work_FMCH, &o.FM_VFO,   &o.Work_Zone1,    &o.Work_Zone2,
          &o.FM_En,   &o.Record_En, &o.FailAlarm, &o.MonType,  &o.Lightness,     &o.AutoBKLightTime,
          &o.Gps,     &o.MsgRing,   &o.FreqDis,   &o.FmMon,    &o.MainState,     &o.SubMode,
          &o.TBST,    &o.CallRing,  &o.TmZone,    &o.TalkTips, &o.OverVoice,     &o.VoxHeadset})
        io.u8(*f);
    io.text(o.Start_Char, 14);
    io.text(o.Password_Char, 8);
    for (int16_t* f : {&o.Voice_Note, &o.SqOnVoice, &o.IdleWait, &o.MissCallFilter, &o.Boot_Sound,
                       &o.TalkOverPoint, &o.MaxVol})
        io.u8(*f);
    for (uint8_t* f : {&o.DigiStunKillEn, &o.RemoteMoniEn, &o.GpsReplyEn, &o.ContactOutSetEn})
        io.u8(*f);
    io.text(o.Start_Char2, 14);
    io.u8(o.PfLongTime);
    io.u8(o.VolNoteEn);
    io.u8(o.AutoRepeater);
    u8Since(io, tag > 1238, x.AutoRepeaterB, 0);
    io.u8(o.DigiMoni);
    io.u8(o.ManDownWait);
    io.u8(o.AnaHoldTime);
    io.u8(o.DateDisKind);
    for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
        io.scaled(*f, 4, 5);
    for (uint8_t* f :
         {&o.UhfAutoRep, &o.VhfAutoRep, &o.CurTalkPathHold, &o.PriZoneA, &o.PriZoneB,
          &o.EnSoundEffect, &o.MsgOacsuSet, &o.DigiMoniCc, &o.DigiMoniId, &o.DigiMoniSlot,
          &o.LastCallDis, &o.EarMaxVol, &o.GpsTextUsed, &o.RecordDelay})
        io.u8(*f);
    u8Since(io, tag != 1230, o.CallModeDisKind, 0);
    u8Since(io, tag > 1239, x.BookOwnId, 0);
}

template <class IO> void walkAlert(IO& io, alert_Information& a) {
    io.at("Alert");
    for (int16_t* f : {&a.AnaKind, &a.ToneType, &a.Tone_ID, &a.Time, &a.Tx_Time, &a.Rx_Time})
        io.u8(*f);
    io.i16(a.AnaChan);
    io.u8(a.Set1);
    io.u8(a.Cycle);
    io.u8(a.DigiKind);
    io.i16(a.DigiChan);
    for (int16_t* f : {&a.Digi_Time, &a.Digi_Tx_Time, &a.Digi_Rx_Time, &a.Digi_Set, &a.Digi_Cycle,
                       &a.AloneTime, &a.AloneProTime, &a.AloneAck, &a.DigiAlarmRevEn})
        io.u8(*f);
    io.u8(a.alert_Information_contact.Call_Type);
    io.un(a.alert_Information_contact.Code, 4);
}

template <class IO> void walkOneKey(IO& io, OneKeyData& k) {
    io.at("OneKey");
    for (QiuckCall& q : k.QiuckCall) {
        io.u8(q.Kind);
        if (q.Kind > 0) io.i16(q.Call_ID);
    }
    io.entries(
        EntryForm{}, k.StatusInformation, usedRecord<StatusInformation>,
        [&] {
            for (std::size_t i = 0; i < k.StatusInformation.size(); ++i) {
                StatusInformation& s = k.StatusInformation[i];
                s.Valid = 0;
                s.ID = int16_t(i + 1);
                s.Content.clear();
            }
        },
        [&](StatusInformation& s) {
            io.mark(s.Valid);
            io.text(s.Content, 32);
        });
    io.entries(
        EntryForm{}, k.OneKeys, always<OneKeys>, [&] { K506TR_Set_Default_OneKeys(k); },
        [&](OneKeys& e) {
            io.u8(e.Kind);
            io.u8(e.MenuType);
            io.u8(e.CallAttr);
            io.un(e.CallList, 2);
            io.u8(e.CallKind);
            io.u8(e.Content_ID);
        });
}

// Every record of a list: ID = position + 1 and out of use.
template <class L> void presetIds(L& list) {
    for (std::size_t i = 0; i < std::size_t(list.size()); ++i) {
        list[i].ID = decltype(list[i].ID)(i + 1);
        list[i].Valid = 0;
    }
}

template <class L> void presetContacts(L& list) {
    for (std::size_t i = 0; i < std::size_t(list.size()); ++i) {
        Contacts& c = list[i];
        c.ID = int32_t(i + 1);
        c.Code = int32_t(i + 1);
        c.Valid = c.Call_Type = c.Ring = 0;
        for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
            t->clear();
        c.City.clear();
        c.CallSign.clear();
    }
}

template <class IO> void walkChannels(IO& io, int tag, K506TR_Data& d) {
    io.at("channels");
    io.entries(
        EntryForm{2, true, 0}, d.Channels, usedRecord<ChannelData>, [&] { presetIds(d.Channels); },
        [&](ChannelData& c) {
            io.mark(c.Valid);
            io.scaled(c.RX_Fre, 4, 5);
            io.u8(c.Dup);
            io.scaled(c.Offset_Fre, 4, 5);
            for (int16_t* f : {&c.Type, &c.Power, &c.WN, &c.Invert, &c.OVIE, &c.OacsuSet,
                               &c.TalkAround, &c.Dec_Type, &c.Dec_CTCSS})
                io.u8(*f);
            io.i16(c.Dec_DCS);
            io.u8(c.Enc_Type);
            io.u8(c.Enc_CTCSS);
            io.i16(c.Enc_DCS);
            io.i16(c.Define_CTCSS);
            io.un(c.Call_ID, 2);
            for (int16_t* f : {&c.Own_ID, &c.Ptt_ID, &c.RepLock, &c.SQLCON, &c.ScanList, &c.GroupID,
                               &c.RPGA, &c.RPGRCODE_2T, &c.RPGRCODE_5T, &c.DTMFCode, &c.CC, &c.Slot,
                               &c.TDMA, &c.TRUNK, &c.BS_Mode, &c.EMG_Key, &c.Alone, &c.EMG_Kind})
                io.u8(*f);
            io.text(c.Name, 16);
            io.u8(c.R2ToneDecGroup);
            u8Since(io, tag > 1234, c.link_measure, 0);
            u8Since(io, tag > 1236, c.simplex, 0);
            u8Since(io, tag > 1240, c.DigiAprsUpDate, 0);
            u8Since(io, tag > 1240, c.DigiAprsUpNum, 0);
            u8Since(io, tag > 1243, c.rec_only, 0);
        });
}

template <class IO> void walkLists(IO& io, int tag, K506TR_Data& d) {
    io.at("radio IDs");
    io.entries(
        EntryForm{}, d.RadioIds, usedRecord<SelfCodeData>, [&] { presetIds(d.RadioIds); },
        [&](SelfCodeData& r) {
            io.mark(r.Valid);
            io.un(r.Code, 3);
            io.text(r.Name, 16);
        });

    io.at("zones");
    io.entries(
        EntryForm{}, d.Zones, usedRecord<zones>,
        [&] {
            presetIds(d.Zones);
            for (zones& z : d.Zones) {
                z.CH_Count = 0;
                z.CH_Index.fill(-1);
                z.CurWorkCH = 0;
                z.CurWorkCH_Sub = 1;
                z.ZoneName.clear();
            }
        },
        [&](zones& z) {
            io.mark(z.Valid);
            io.u8(z.CH_Count);
            for (int k = 0; k < z.CH_Count && io.ok(); ++k) {
                if (k >= ZoneMemberCount) return io.fail(BodyErrorKind::BadCount);
                io.i16(z.CH_Index[std::size_t(k)]);
            }
            io.i16(z.CurWorkCH);
            io.i16(z.CurWorkCH_Sub);
            io.text(z.ZoneName, 16);
        });

    io.at("scan lists");
    io.entries(
        EntryForm{}, d.Scans, usedRecord<ScanList>,
        [&] {
            presetIds(d.Scans);
            for (ScanList& s : d.Scans) {
                s.CH_Count = 0;
                s.CH_Index.fill(-1);
                s.Name.clear();
                s.Scn_Mode = s.Scn_PriorityCh = s.Scn_RevertCh = 0;
                s.Scn_PriorityCH1 = s.Scn_PriorityCH2 = 0;
                s.Scn_LookBackTimeA = 20;
                s.Scn_LookBackTimeB = 30;
                s.Scn_DropoutDelay = 31;
                s.Scn_DwellTime = 31;
            }
        },
        [&](ScanList& s) {
            io.mark(s.Valid);
            io.text(s.Name, 16);
            io.u8(s.Scn_Mode);
            io.u8(s.Scn_PriorityCh);
            io.i16(s.Scn_PriorityCH1);
            io.i16(s.Scn_PriorityCH2);
            for (uint8_t* f : {&s.Scn_RevertCh, &s.Scn_LookBackTimeA, &s.Scn_LookBackTimeB,
                               &s.Scn_DropoutDelay, &s.Scn_DwellTime})
                io.u8(*f);
            io.u8(s.CH_Count);
            for (int k = 0; k < s.CH_Count && io.ok(); ++k) {
                if (k >= ScanMemberCount) return io.fail(BodyErrorKind::BadCount);
                io.u8(s.Zone_Index[std::size_t(k)]);
                io.i16(s.CH_Index[std::size_t(k)]);
            }
        });

    io.at("communication units");
    io.entries(
        EntryForm{}, d.CBs, usedRecord<CommunicationUnit>,
        [&] {
            presetIds(d.CBs);
            for (CommunicationUnit& c : d.CBs) {
                c.CallID.clear();
                c.Num = 0;
                c.CBName.clear();
            }
        },
        [&](CommunicationUnit& c) {
            io.mark(c.Valid);
            io.u8(c.Num);
            // A unit without digits has no CallID bytes at all.
            if (c.Num > 0)
                io.fixed(c.CallID, c.Num);
            else if (io.reading())
                c.CallID.clear();
            io.text(c.CBName, 15);
        });

    io.at("contacts");
    if (io.reading()) presetContacts(d.Contacts);
    if (d.EditionFlag == 1) {
        io.packed(d.Contacts);
    } else {
        io.entries(
            EntryForm{2, true, 0}, d.Contacts, usedRecord<Contacts>, [] {},
            [&](Contacts& c) {
                io.mark(c.Valid);
                io.u8(c.Call_Type);
                io.un(c.Code, 4);
                io.u8(c.Ring);
                io.text(c.Name, 16);
                io.text(c.City, 15);
                io.text(c.CallSign, 8);
                io.text(c.Prov, 16);
                io.text(c.Country, 16);
                io.text(c.Remarks, 16);
            });
    }

    io.at("received contacts");
    if (io.reading()) presetContacts(d.RxContacts);
    io.packed(d.RxContacts);
    if (io.reading())
        for (Contacts& c : d.RxContacts)
            c.MyFriend = 0;
    if (tag > 1233) io.friends(d.RxContacts);

    io.at("short messages");
    io.entries(
        EntryForm{}, d.SMSs, usedRecord<SMSData>, [&] { presetIds(d.SMSs); },
        [&](SMSData& s) {
            io.mark(s.Valid);
            io.text(s.Context, 200);
        });

    io.at("FM channels");
    io.entries(
        EntryForm{}, d.FMs, usedRecord<Fmdata>,
        [&] {
            presetIds(d.FMs);
            for (Fmdata& f : d.FMs)
                f.Scan = 0;
        },
        [&](Fmdata& f) {
            io.mark(f.Valid);
            io.u8(f.Scan);
            io.scaled(f.RxFre, 2, 2);
        });

    io.at("group lists");
    io.entries(
        EntryForm{}, d.GCalls, usedRecord<GCall_List>,
        [&] {
            presetIds(d.GCalls);
            for (GCall_List& g : d.GCalls) {
                g.G_Name.clear();
                g.G_Count = 0;
                g.G_Call.fill(-1);
            }
        },
        [&](GCall_List& g) {
            io.mark(g.Valid);
            io.text(g.G_Name, 35);
            io.u8(g.G_Count);
            for (int k = 0; k < g.G_Count && io.ok(); ++k) {
                if (k >= GroupMemberCount) return io.fail(BodyErrorKind::BadCount);
                io.un(g.G_Call[std::size_t(k)], 2);
            }
        });

    io.at("encryption codes");
    io.entries(
        EntryForm{}, d.EmgCodes, always<EMG_Codes>, [&] { K506TR_Set_Default_List32(d.EmgCodes); },
        [&](EMG_Codes& c) {
            io.un(c.Code_N, 2);
            io.un(c.Code_E, 2);
        });

    io.at("auto-repeater offsets");
    io.entries(
        EntryForm{}, d.AutoRepFreqs, [](const double& v) { return v != 0; },
        [&] { K506TR_Set_Default_AutoRepFreq(d.AutoRepFreqs); },
        [&](double& v) { io.scaled(v, 3, 5); });

    io.at("2Tone decode");
    io.entries(
        EntryForm{}, d.Tone2Decodes, usedRecord<Tone2_Decode>,
        [&] {
            for (std::size_t i = 0; i < 16; ++i) {
                d.Tone2Decodes[i] = Tone2_Decode{};
                d.Tone2Decodes[i].ID = int16_t(i);
                d.Tone2Decodes[i].ToneShow.clear();
            }
        },
        [&](Tone2_Decode& e) {
            io.mark(e.Valid);
            io.scaled(e.FirstTone, 2, 1);
            io.scaled(e.SecondTone, 2, 1);
            io.u8(e.Decode_ACK);
            io.text(e.ToneShow, 16);
        });
}

// The body from its header to the end check. `bandLimits` are the auto-repeater limits
// older tags do not carry (band 1 low and high, band 0 low and high, MHz).
template <class IO>
void WalkBody(IO& io, int tag, K506TR_Data& d, const std::array<double, 4>& bandLimits) {
    K506TR_Settings& s = d.Settings;
    io.at("header");
    io.fixed(s.Model, 8);
    io.i16(s.Band);
    io.fixed(s.Version, 4);
    u8Since(io, tag > 1241, d.EditionFlag, 1);
    walkTone5(io, tag, s.Tone5);
    walkDTMF(io, s.DTMF);
    walkTone2(io, s.Tone2);
    walkOption(io, tag, s.Option, s.OptionExtra);
    walkAlert(io, s.Alert);
    walkOneKey(io, s.OneKey);
    walkChannels(io, tag, d);
    walkLists(io, tag, d);

    io.at("tone tips");
    for (auto* table : {&d.ToneTips.ToneTip_S, &d.ToneTips.ToneTip_E, &d.ToneTips.ToneTip_O})
        for (ToneTipRow& row : *table) {
            io.un(row.Freq, 2);
            io.un(row.Time, 2);
        }
    io.text(d.GpsExampleText, 32);
    if (tag > 1237) {
        for (double& v : d.AutoRepFreq)
            io.scaled(v, 4, 5);
    } else if (io.reading()) {
        d.AutoRepFreq = bandLimits;
    }

    io.at("late option fields");
    K506TR_OptionExtra& x = s.OptionExtra;
    u8Since(io, tag > 1231, x.CallSignRedDis, 0);
    u8Since(io, tag > 1232, x.MeasurePeriod, 5);
    u8Since(io, tag > 1233, x.MenuDisWorkContact, 0);
    for (uint8_t* f : {&x.KeyVoiceSet, &x.DisUnitSet, &x.Knob_Lock, &x.Keyboard_Lock,
                       &x.SideKey_Lock, &x.TxLastCallDis})
        u8Since(io, tag > 1234, *f, 0);
    u8Since(io, tag > 1235, x.ForcedLock, 0);
    u8Since(io, tag > 1235, x.SmsFormat, 0);

    io.at("APRS");
    K506TR_Aprs& a = d.Aprs;
    if (tag > 1240) {
        for (int16_t* f : {&a.AprsTxSpace, &a.AprsFixTime})
            io.u8(*f);
        io.u8(a.AprsTxPower);
        for (int16_t* f :
             {&a.FixPoinsion, &a.LatiDegree, &a.LatiMinInt, &a.LatiMinMark, &a.LatiKind,
              &a.LongtiDegree, &a.LongtiMinInt, &a.LongtiMinMark, &a.LongtiKind})
            io.u8(*f);
        io.u8(a.DigiUpAttr);
        io.u8(a.DigiAprsSlot);
        io.un(a.DigiUpId, 3);
        for (int16_t& c : a.DigiUpChan)
            io.i16(c);
    } else if (io.reading()) {
        a = K506TR_Aprs{};
        a.LatiDegree = 23;
        a.LongtiDegree = 113;
        a.DigiUpId = 1;
        a.DigiUpChan.fill(4002);
    }

    io.at("start channels");
    K506TR_Start& st = d.Start;
    for (uint8_t* f :
         {&st.StartChUse, &st.StartZone1, &st.StartZone2, &st.StartCurChan1, &st.StartCurChan2})
        u8Since(io, tag > 1240, *f, 0);
    u8Since(io, tag > 1242, st.LastHeardChanSet, 0);
}

} // namespace hrx::k506tr
