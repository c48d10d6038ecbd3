#pragma once
// The body of a K512TR or K106TR container file, section by section, as one walk that
// serves both directions: with a reading IO it fills K512TR_Data from the body (and applies
// the presets and the defaults of older tags), with a writing IO it writes the body of the
// data (tests synthesise files with it).
//
// The IO offers the body's element kinds (u8, i16, s16, uN, scaled, terminated and fixed
// texts, runs of bytes the program does not keep), count-and-entries sections (a count,
// then only the used entries, each led by its index) and the packed contact blocks. A field
// that later tags added is present when the tag's number passes its step; older files get
// the stated default. The two families differ only where `k106` is tested.

#include "k512trfamily.h"
#include "k512trrecords.h"

#include <array>

namespace hrx::k512tr {

// How a count-and-entries section is laid out.
struct EntryForm {
    int countWidth = 1;     // bytes of the count
    bool wideIndex = false; // the index as a 2-byte word rather than a byte
    int first = 0;          // the number of the first entry (1 for lists numbered from 1)
};

template <class IO, class T, class D> void u8If(IO& io, bool present, T& f, D older) {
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

// Every record of a list: ID = position + 1 and out of use.
template <class L> void presetIds(L& list) {
    for (std::size_t i = 0; i < std::size_t(list.size()); ++i) {
        list[i].ID = decltype(list[i].ID)(i + 1);
        list[i].Valid = 0;
    }
}

inline void presetContact(Contacts& c, std::size_t i) {
    c.ID = int32_t(i + 1);
    c.Code = int32_t(i + 1);
    c.Valid = c.Call_Type = c.Ring = 0;
    for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
        t->clear();
    c.City.clear();
    c.CallSign.clear();
}

struct Walk {
    int tag;
    bool k106;
    // The auto-repeater limits of K512TR files before tag 1241: band 1 low and high, band 0
    // low and high (MHz).
    std::array<double, 4> bandLimits;
};

template <class IO> void walkHeader(IO& io, const Walk& w, K512TR_Data& d) {
    K512TR_Settings& s = d.Settings;
    io.at("header");
    io.fixed(s.Model, 8);
    io.i16(s.Band);
    io.fixed(s.Version, 4);
    u8If(io, w.tag > 1252, d.EditionFlag, 1);
}

template <class IO> void walkTone5(IO& io, const Walk& w, Tone5Data& t) {
    io.at("5Tone");
    for (uint8_t* f : {&t.UncodeAck, &t.UncodeToneSet, &t.UncodeToneCount, &t.UncodeToneLong})
        io.u8(*f);
    if (w.tag <= 1238) {
        io.text(t.UncodeTones_Reserved, 6);
        if (io.reading()) t.UncodeTones2.set(t.UncodeTones_Reserved.text() + QChar(u'\0'));
    } else {
        io.text(t.UncodeTones2, 7);
    }
    for (uint8_t* f : {&t.EncodeDelay, &t.EndTM, &t.LockOutTM, &t.UncodeResetTime})
        io.u8(*f);
    for (int16_t* f : {&t.FirstDelay, &t.Beep, &t.ANI_InterChar, &t.StopTimeCode, &t.StopTime,
                       &t.DecodeTime, &t.FirstDelayAfterStop})
        io.u8(*f);
    io.entries(
        EntryForm{1, false, 1}, t.Tone5Infomation2, always<Tone5Infomation2>,
        [&] { K512TR_Set_Default_Tone5Infomation2(t); },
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
    u8If(io, w.k106 || w.tag > 1282, t.R5toneDecUnits, 0);
    u8If(io, w.k106 || w.tag > 1293, t.R5toneDecAnyId, 0);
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

template <class IO> void walkOption(IO& io, const Walk& w, option& o) {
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
    for (uint8_t* f : {&o.PfLongTime, &o.VolNoteEn, &o.AutoRepeater, &o.DigiMoni, &o.ManDownWait,
                       &o.AnaHoldTime, &o.DateDisKind})
        io.u8(*f);
    for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
        io.scaled(*f, 4, 5);
    for (uint8_t* f :
         {&o.UhfAutoRep, &o.VhfAutoRep, &o.CurTalkPathHold, &o.PriZoneA, &o.PriZoneB,
          &o.EnSoundEffect, &o.MsgOacsuSet, &o.DigiMoniCc, &o.DigiMoniId, &o.DigiMoniSlot,
          &o.LastCallDis, &o.EarMaxVol, &o.GpsTextUsed, &o.RecordDelay, &o.CallModeDisKind})
        io.u8(*f);
    for (uint8_t* f : {&o.BlueToothOn, &o.MicInBlueTooth, &o.SpkInBlueTooth, &o.WtRecordNote})
        u8If(io, w.tag > 1231, *f, 0);
    u8If(io, w.tag > 1234, o.MeasurePeriod, 5);
    for (uint8_t* f :
         {&o.BhtMicGain, &o.BhtSpkGain, &o.ChanNumDisKind, &o.MenuDisWorkContact, &o.WanderPerod})
        u8If(io, w.tag > 1235, *f, 0);
    u8If(io, w.tag > 1236, o.Ext_Opt1, 0);
    u8If(io, w.tag > 1236, o.WanderEffectWait, 0);
    u8If(io, w.tag > 1237, o.Ext_Opt2, 0);
}

// The alarm section is 26 bytes: the field list adds up to 27 with a 4-byte alarm contact
// ID, and that ID is the one field that fits one byte less, since a radio ID has 24 bits
// here as everywhere in these bodies, while the two channels need their 2-byte words.
template <class IO> void walkAlert(IO& io, const Walk& w, alert_Information& a) {
    io.at("Alert");
    for (int16_t* f : {&a.AnaKind, &a.ToneType, &a.Tone_ID, &a.Time, &a.Tx_Time, &a.Rx_Time})
        io.u8(*f);
    io.i16(a.AnaChan);
    for (int16_t* f : {&a.Set1, &a.Cycle, &a.DigiKind})
        io.u8(*f);
    io.i16(a.DigiChan);
    for (int16_t* f : {&a.Digi_Time, &a.Digi_Tx_Time, &a.Digi_Rx_Time, &a.Digi_Set, &a.Digi_Cycle,
                       &a.AloneTime, &a.AloneProTime, &a.AloneAck, &a.DigiAlarmRevEn})
        io.u8(*f);
    io.u8(a.alert_Information_contact.Call_Type);
    io.un(a.alert_Information_contact.Code, 3);
    // K106TR files from tag 1280 carry six further bytes the import does not use.
    if (w.k106 && w.tag > 1279) {
        io.u8(a.AlarmExByte2);
        io.un(a.AlarmExLong1, 2);
        io.un(a.AlarmExLong2, 2);
        io.u8(a.AlarmExByte1);
    }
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
        EntryForm{}, k.OneKeys, always<OneKeys>, [&] { K512TR_Set_Default_OneKeys(k); },
        [&](OneKeys& e) {
            io.u8(e.Kind);
            io.u8(e.MenuType);
            io.u8(e.CallAttr);
            io.un(e.CallList, 2);
            io.u8(e.CallKind);
            io.u8(e.Content_ID);
        });
}

// The tail of a channel entry after R2ToneDecGroup. A K512TR field is present from the tag
// named (`since`); a K106TR entry carries the whole tail, its last two bytes from 1291.
template <class IO> void walkChannelTail(IO& io, const Walk& w, ChannelData& c) {
    const auto since = [&](int first) { return w.k106 || w.tag >= first; };
    u8If(io, since(1237), c.link_measure, 0);
    u8If(io, since(1238), c.simplex, 0);
    u8If(io, since(1242), c.AprsUpDate, 0);
    u8If(io, since(1242), c.DigiAprsUpDate, 0);
    if (io.reading() && c.DigiAprsUpDate > 1) c.DigiAprsUpDate = 1;
    u8If(io, since(1242), c.AprsUpKind, 0);
    u8If(io, since(1242), c.DigiAprsUpNum, 0);
    if (w.k106)
        io.s16(c.Offset_Fre_Ex);
    else if (w.tag >= 1245)
        io.i16(c.Offset_Fre_Ex);
    else if (io.reading())
        c.Offset_Fre_Ex = 0;
    u8If(io, since(1250), c.CurRoamZone, 0);
    u8If(io, since(1252), c.Response, 0);
    u8If(io, since(1258), c.roam_forbid, 0);
    u8If(io, since(1272), c.NormalEmgCode, 0);
    if (since(1273)) io.skip(1); // Extra0
    u8If(io, since(1275), c.mul_emg, 0);
    u8If(io, since(1275), c.random_emg, 0);
    if (w.k106) {
        io.skip(17);                   // Extra1 to Extra17
        if (w.tag >= 1291) io.skip(2); // Extra18, Extra19
        return;
    }
    // Extra1, 5, 3 and 4, 2, 6, 7, 8, 9, 10 and 11, 12, one byte each.
    for (int first : {1278, 1280, 1282, 1282, 1288, 1289, 1291, 1292, 1293, 1297, 1297, 1302})
        if (w.tag >= first) io.skip(1);
}

template <class IO> void walkChannels(IO& io, const Walk& w, K512TR_Data& d) {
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
            walkChannelTail(io, w, c);
        });
}

template <class IO> void walkIdsZonesScans(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("radio IDs");
    io.entries(
        EntryForm{}, d.RadioIds, usedRecord<SelfCodeData>, [&] { presetIds(d.RadioIds); },
        [&](SelfCodeData& r) {
            io.mark(r.Valid);
            io.un(r.Code, 3);
            io.text(r.Name, w.tag <= 1254 ? 16 : 26);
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
            if (w.k106) io.skip(1); // the zone's extra byte
        });
    // K512TR files from tag 1291 keep the extra byte of every named zone after the entries.
    if (!w.k106 && w.tag > 1290) {
        int named = 0;
        for (const zones& z : d.Zones)
            named += z.Valid > 0;
        io.skip(named);
    }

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
            // With Num 0 the text reader reports its error and takes one byte.
            io.fixed(c.CallID, c.Num);
            io.text(c.CBName, 15);
        });
}

template <class IO> void walkContacts(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("contacts");
    if (io.reading())
        for (std::size_t i = 0; i < std::size_t(d.Contacts.size()); ++i)
            presetContact(d.Contacts[i], i);
    if (d.EditionFlag == 1) {
        io.packed(d.Contacts, 3);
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
    io.packedRx(d.RxContacts, w.k106 && w.tag > 1278 ? 4 : 3, d.rxCapacity());
    if (w.tag > 1235) io.friends(d.RxContacts, d.rxCapacity());
}

template <class IO> void walkSmallLists(IO& io, K512TR_Data& d) {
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
        EntryForm{}, d.EmgCodes, always<EMG_Codes>, [&] { K512TR_Set_Default_List32(d.EmgCodes); },
        [&](EMG_Codes& c) {
            io.un(c.Code_N, 2);
            io.un(c.Code_E, 2);
        });

    io.at("auto-repeater offsets");
    io.entries(
        EntryForm{}, d.AutoRepFreqs, [](const double& v) { return v != 0; },
        [&] { K512TR_Set_Default_AutoRepFreq(d.AutoRepFreqs); },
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

template <class IO> void walkToneTipsAndGps(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("tone tips");
    ToneTip& t = d.ToneTips;
    const auto rows = [&](std::array<ToneTipRow, 5>& table) {
        for (ToneTipRow& row : table) {
            io.un(row.Freq, 2);
            io.un(row.Time, 2);
        }
    };
    rows(t.ToneTip_S);
    rows(t.ToneTip_E);
    rows(t.ToneTip_O);
    if (w.k106 || w.tag > 1294) {
        rows(t.ToneTip_A);
        rows(t.ToneTip_B);
    }
    io.text(d.GpsExampleText, 32);
}

template <class IO> void walkAprsFirst(IO& io, APRS_Information& a) {
    io.at("APRS");
    io.u8(a.AprsUpDate);
    io.scaled(a.AprsTxFreq, 4, 5);
    for (int16_t* f : {&a.AprsTxDelay, &a.AprsTxCdt, &a.AprsCtc})
        io.u8(*f);
    io.i16(a.AprsDcs);
    for (int16_t* f : {&a.AprsTxSpace, &a.AprsFixTime, &a.AprsBeep, &a.FixPoinsion, &a.LatiDegree,
                       &a.LatiMinInt, &a.LatiMinMark, &a.LatiKind, &a.LongtiDegree, &a.LongtiMinInt,
                       &a.LongtiMinMark, &a.LongtiKind})
        io.u8(*f);
    io.text(a.DestAdd, 6);
    io.u8(a.DestId);
    io.text(a.SourceAdd, 6);
    io.u8(a.SourceId);
    io.text(a.GateAdd, 20);
    io.fixed(a.GpsTable, 1);
    io.fixed(a.GpsIcon, 1);
    io.text(a.AprsTxText, 60);
}

template <class IO> void walkRoaming(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("roaming channels");
    if (w.tag > 1232) {
        io.u8(d.Aprs.AprsTxPower);
        io.u8(d.Aprs.AprsPrewave);
        io.entries(
            EntryForm{2, true, 0}, d.WanderChannels, usedRecord<Wander_Channel>,
            [&] {
                for (Wander_Channel& c : d.WanderChannels)
                    c.Valid = 0;
            },
            [&](Wander_Channel& c) {
                io.mark(c.Valid);
                io.scaled(c.RX_Freq, 4, 5);
                io.scaled(c.TX_Freq, 4, 5);
                u8If(io, w.tag > 1233, c.CC, 16);
                u8If(io, w.tag > 1233, c.Slot, 2);
                if (w.tag > 1235)
                    io.text(c.WCName, 16);
                else if (io.reading())
                    c.WCName.clear();
            });
    }

    io.at("roaming zones");
    const auto preset = [&] {
        presetIds(d.RoamZones);
        for (Cur_RomaZones& z : d.RoamZones) {
            z.RomaCH_Count = 0;
            z.RomaCH_Index.fill(-1);
        }
    };
    if (w.tag <= 1247) {
        if (io.reading()) preset();
        return;
    }
    io.entries(EntryForm{2, true, 0}, d.RoamZones, usedRecord<Cur_RomaZones>, preset,
               [&](Cur_RomaZones& z) {
                   io.mark(z.Valid);
                   io.text(z.Name, 16);
                   io.u8(z.RomaCH_Count);
                   for (int k = 0; k < z.RomaCH_Count && io.ok(); ++k) {
                       if (k >= RoamZoneMemberCount) return io.fail(BodyErrorKind::BadCount);
                       io.u8(z.RomaCH_Index[std::size_t(k)]);
                   }
               });
}

template <class IO> void walkAprsSecond(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("APRS digital");
    APRS_Information& a = d.Aprs;
    const auto above = [&](int step) { return w.k106 || w.tag > step; };
    if (above(1239)) {
        io.u8(a.AprsUpKind);
        io.u8(a.DigiAprsUpDate);
        io.u8(a.DigiUpNum);
        io.u8(a.DigiUpAttr);
        io.un(a.DigiUpId, 3);
        for (int16_t& c : a.DigiUpChan)
            io.i16(c);
    } else if (io.reading()) {
        a.AprsUpKind = a.DigiAprsUpDate = a.DigiUpAttr = 0;
        a.DigiUpNum = 1;
        a.DigiUpId = 1;
        a.DigiUpChan.fill(0);
    }
    u8If(io, above(1243), a.AprsRoamSet, 0);
    u8If(io, above(1244), a.DigiAprsSlot[0], 0);
    for (std::size_t i = 1; i < 8; ++i)
        u8If(io, above(1245), a.DigiAprsSlot[i], 0);
    u8If(io, above(1250), a.AprsBsEnWait, 0);
    u8If(io, above(1255), d.AnaAprsBusy, 0);
    if (above(1267)) {
        io.un(a.DigiUpId0, 4);
        io.u8(a.DigiUpAttr0);
    }
    if (above(1268)) {
        for (int32_t& id : a.DigiUpId1)
            io.un(id, 4);
        for (uint8_t& attr : a.DigiUpAttr1)
            io.u8(attr);
    }
}

template <class IO> void walkAprsTail(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("APRS tail");
    APRS_Information& a = d.Aprs;
    const auto above = [&](int step) { return w.k106 || w.tag > step; };
    if (above(1283)) {
        io.u8(a.AnaAprsIdCheck);
        for (APRS_Information_ANA_APRS& e : a.ANA_APRS) {
            io.u8(e.RecAllow);
            io.fixed(e.ID, 6);
        }
    } else if (io.reading()) {
        a.AnaAprsIdCheck = 0;
        for (APRS_Information_ANA_APRS& e : a.ANA_APRS) {
            e.RecAllow = 0;
            e.ID.clear();
        }
    }
    if (above(1284)) {
        for (APRS_Information_ANA_APRS& e : a.ANA_APRS)
            io.u8(e.SSID);
        io.fixed(a.GateAdd1, 36);
    } else if (io.reading()) {
        for (APRS_Information_ANA_APRS& e : a.ANA_APRS)
            e.SSID = 0;
        a.GateAdd1.clear();
    }
    u8If(io, above(1285), a.AprsDisTime, 0);
    if (above(1285))
        io.un(a.AprsHighData, 4);
    else if (io.reading())
        a.AprsHighData = 0;
    for (uint8_t* f : {&a.AprsRecFilter_bit_0, &a.AprsRecFilter_bit_1, &a.AprsRecFilter_bit_2,
                       &a.AprsRecFilter_bit_3, &a.AprsRecFilter_bit_4, &a.AprsRecFilter_bit_5,
                       &a.AprsRecFilter_bit_6, &a.AprsRecFilter_bit_7, &a.AprsRecFilter_bit_8})
        u8If(io, above(1286), *f, 0);
    u8If(io, above(1287), a.AnaAprsTxWn, 0);
    u8If(io, above(1289), a.highunit, 0);
    for (double& f : a.ANA_AprsTxFreq1)
        if (above(1292))
            io.scaled(f, 4, 5);
        else if (io.reading())
            f = 0;
    u8If(io, above(1295), a.AprsPassAll, 0);
    u8If(io, !w.k106 && w.tag > 1298, d.AprsExtra, 0);
    // The two position tables; a file without one leaves it as it was.
    if (w.tag > (w.k106 ? 1288 : 1299))
        for (std::size_t i = 0; i < 4; ++i)
            for (int16_t* f : {&a.LatiDegree_1[i], &a.LatiMinInt_1[i], &a.LatiMinMark_1[i],
                               &a.LatiKind_1[i], &a.LongtiDegree_1[i], &a.LongtiMinInt_1[i],
                               &a.LongtiMinMark_1[i], &a.LongtiKind_1[i]})
                io.u8(*f);
    if (w.tag > (w.k106 ? 1289 : 1300))
        for (std::size_t i = 0; i < 3; ++i)
            for (int16_t* f : {&a.LatiDegree_2[i], &a.LatiMinInt_2[i], &a.LatiMinMark_2[i],
                               &a.LatiKind_2[i], &a.LongtiDegree_2[i], &a.LongtiMinInt_2[i],
                               &a.LongtiMinMark_2[i], &a.LongtiKind_2[i]})
                io.u8(*f);
}

template <class IO> void walkOptionExK512TR(IO& io, const Walk& w, K512TR_OptionEx& x) {
    const auto rowIf = [&](int step, std::initializer_list<uint8_t*> fields, uint8_t older = 0) {
        for (uint8_t* f : fields)
            u8If(io, w.tag > step, *f, older);
    };
    if (w.tag > 1240) {
        io.u8(x.AutoRepeaterB);
        for (double& f : x.AutoRepFreq)
            io.scaled(f, 4, 5);
    } else if (io.reading()) {
        x.AutoRepeaterB = 0;
        x.AutoRepFreq = w.bandLimits;
    }
    rowIf(1241, {&x.BookOwnId});
    rowIf(1242, {&x.AprsDistanceDis});
    rowIf(1244, {&x.StartChUse, &x.StartZone1, &x.StartZone2});
    rowIf(1244, {&x.StartCurChan1, &x.StartCurChan2}, 250);
    rowIf(1244, {&x.MenuLowPower});
    rowIf(1246, {&x.BsModeCheck, &x.TimeBsCheck});
    rowIf(1247, {&x.BsCheckTimes, &x.FixRomanStartOp});
    rowIf(1248, {&x.TxDimWait});
    rowIf(1250, {&x.DiviDisEn, &x.LastHeardChanSet});
    rowIf(1254, {&x.ChanNameColour, &x.OutRepNote, &x.RxDimWait, &x.TimeRoamOn, &x.CurRoamZone});
    rowIf(1255, {&x.RoamEffectChanDis, &x.FixTimeMute});
    rowIf(1256, {&x.ComVersion});
    rowIf(1257, {&x.OutNoteTimes});
    rowIf(1258, {&x.StartTestGps});
    rowIf(1259, {&x.StartResetEn});
    rowIf(1261, {&x.BhtHoldTime});
    rowIf(1262, {&x.BhtHoldDelay});
    rowIf(1263, {&x.WxAlarmSign});
    rowIf(1264,
          {&x.BhtPttHold, &x.UhfAutoRep2, &x.VhfAutoRep2, &x.CurUhfAutoRep, &x.CurVhfAutoRep});
    rowIf(1265, {&x.PttSleepTime, &x.GpsMode, &x.SteTime, &x.CallSignColour});
    for (double* f :
         {&x.AutoRepMinFreqV2, &x.AutoRepMaxFreqV2, &x.AutoRepMinFreqU2, &x.autoRepMaxFreqU2})
        if (w.tag > 1266)
            io.scaled(*f, 4, 5);
        else if (io.reading())
            *f = 0;
    rowIf(1269, {&x.DialGroupHold, &x.DialPrivateHold});
    rowIf(1272, {&x.ChanNameColourB, &x.DigiEmgKind});
    rowIf(1273, {&x.WorkCharDisColour});
    rowIf(1275, {&x.bkpic});
    rowIf(1276, {&x.TotPreEn, &x.TxAgcCon});
    rowIf(1278, {&x.ZoneNameColourA, &x.ZoneNameColourB, &x.ApoKind});
    rowIf(1280, {&x.SmsFormat});
    rowIf(1290, {&x.ZoneBarsEn});
    rowIf(1297, {&x.VcallRpheader});
    rowIf(1298, {&x.RepMode});
    rowIf(1300, {&x.RepCcLimit, &x.RepSlotPathA});
    rowIf(1301, {&x.RepSlotPathB});
    // Added at tag 1288 but kept last in the body.
    rowIf(1287, {&x.ChanDisCtr, &x.AnaSqOnVoice, &x.DateDisFormat, &x.AnaMic});
}

template <class IO> void walkOptionExK106TR(IO& io, const Walk& w, K512TR_OptionEx& x) {
    io.u8(x.AutoRepeaterB);
    for (double& f : x.AutoRepFreq)
        io.scaled(f, 4, 5);
    for (uint8_t* f :
         {&x.BookOwnId,         &x.AprsDistanceDis, &x.StartChUse,       &x.StartZone1,
          &x.StartZone2,        &x.StartCurChan1,   &x.StartCurChan2,    &x.MenuLowPower,
          &x.BsModeCheck,       &x.TimeBsCheck,     &x.BsCheckTimes,     &x.FixRomanStartOp,
          &x.TxDimWait,         &x.DiviDisEn,       &x.LastHeardChanSet, &x.ChanNameColour,
          &x.OutRepNote,        &x.RxDimWait,       &x.TimeRoamOn,       &x.CurRoamZone,
          &x.RoamEffectChanDis, &x.FixTimeMute,     &x.ComVersion,       &x.OutNoteTimes,
          &x.StartTestGps,      &x.StartResetEn,    &x.BhtHoldTime,      &x.BhtHoldDelay,
          &x.WxAlarmSign,       &x.BhtPttHold,      &x.UhfAutoRep2,      &x.VhfAutoRep2,
          &x.CurUhfAutoRep,     &x.CurVhfAutoRep,   &x.PttSleepTime,     &x.GpsMode,
          &x.SteTime,           &x.CallSignColour})
        io.u8(*f);
    for (double* f :
         {&x.AutoRepMinFreqV2, &x.AutoRepMaxFreqV2, &x.AutoRepMinFreqU2, &x.autoRepMaxFreqU2})
        io.scaled(*f, 4, 5);
    for (uint8_t* f : {&x.DialGroupHold,     &x.DialPrivateHold, &x.ChanNameColourB, &x.DigiEmgKind,
                       &x.WorkCharDisColour, &x.bkpic,           &x.TotPreEn,        &x.TxAgcCon,
                       &x.ZoneNameColourA,   &x.ZoneNameColourB, &x.ApoKind,         &x.SmsFormat,
                       &x.ChanDisCtr,        &x.AnaSqOnVoice,    &x.DateDisFormat,   &x.AnaMic,
                       &x.ZoneBarsEn,        &x.VcallRpheader,   &x.RepMode,         &x.RepCcLimit,
                       &x.RepSlotPathA,      &x.RepSlotPathB,    &x.ToneDecPath,     &x.DcsSte})
        io.u8(*f);
    for (std::size_t i = 0; i < 6; ++i)
        u8If(io, w.tag > (i < 3 ? 1286 : i < 5 ? 1289 : 1290), x.ExtraByte[i], 0);
    // The last group; a file without it leaves the fields as they were.
    if (w.tag > 1291) {
        for (std::size_t i = 6; i < 10; ++i)
            io.u8(x.ExtraByte[i]);
        for (FixedText<16>& t : x.ExtraText)
            io.text(t, 16);
    }
}

template <class IO> void walkTalkAlias(IO& io, const Walk& w, Talk_Alias& t) {
    io.at("talk alias");
    if (w.tag > 1253) {
        io.u8(t.SctTxTalkAliasEn);
        io.u8(t.SctTxTalkAliasKind);
        io.u8(t.SctRxTalkAliasDis);
        io.u8(t.SctTalkAliasForm);
        io.text(t.ExTxTalkAliasName, 27);
    } else if (io.reading()) {
        t.SctTxTalkAliasEn = t.SctTxTalkAliasKind = t.SctRxTalkAliasDis = t.SctTalkAliasForm = 0;
        t.ExTxTalkAliasName.setNulEmpty();
    }
}

// The tables newer files end with; the program imports none of them and only steps over
// them exactly. A section is present from the tag named.
template <class IO> void walkClosing(IO& io, const Walk& w) {
    io.at("closing tables");
    const auto from = [&](int first) { return w.tag >= first; };
    const auto longTexts = [&] { io.skip(255 * ((w.tag <= 1270 ? 32 : 64) + 2)); };
    const auto shortTexts = [&] { io.skip(255 * 11); };
    const auto closingRecord = [&] {
        FixedText<26> text;
        io.skip(3);
        io.text(text, 26);
        io.skip(1);
    };
    if (from(1261)) longTexts();
    if (!w.k106) {
        if (from(1291)) io.skip((w.tag <= 1293 ? 16 : 32) * 12);
        if (from(1297)) shortTexts();
        if (from(1301)) closingRecord();
        return;
    }
    if (from(1280)) io.skip(12 + from(1286) + from(1288) + 100 * 32);
    if (from(1280)) shortTexts();
    if (from(1284)) io.skip(32 * 12);
    if (from(1285)) io.indexedList();
    if (from(1290)) closingRecord();
}

// The body from its header to its last section; the caller makes the end check.
template <class IO> void WalkBody(IO& io, const Walk& w, K512TR_Data& d) {
    K512TR_Settings& s = d.Settings;
    walkHeader(io, w, d);
    walkTone5(io, w, s.Tone5);
    walkDTMF(io, s.DTMF);
    walkTone2(io, s.Tone2);
    walkOption(io, w, s.Option);
    walkAlert(io, w, s.Alert);
    walkOneKey(io, s.OneKey);
    walkChannels(io, w, d);
    walkIdsZonesScans(io, w, d);
    walkContacts(io, w, d);
    walkSmallLists(io, d);
    walkToneTipsAndGps(io, w, d);
    walkAprsFirst(io, d.Aprs);
    walkRoaming(io, w, d);
    walkAprsSecond(io, w, d);
    walkAprsTail(io, w, d);
    io.at("option extension");
    if (w.k106)
        walkOptionExK106TR(io, w, d.OptionEx);
    else
        walkOptionExK512TR(io, w, d.OptionEx);
    walkTalkAlias(io, w, d.TalkAlias);
    walkClosing(io, w);
}

} // namespace hrx::k512tr
