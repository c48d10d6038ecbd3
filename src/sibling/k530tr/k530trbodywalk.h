#pragma once
// The body of a K530TR-shaped file (K530TR and K512TRII), section by section, as one walk
// that serves both directions: with a reading IO it fills K530TR_Data from the body (with the
// presets and the defaults of older tags), with a writing IO it writes the body of the data
// (tests synthesise files with it). Where the two families differ, the family's layout table
// (k530trlayout.h) says so. The settings sections the K506TR body shares come from its walk.
//
// Besides the K506TR IO's element kinds the IO offers s16, `skip` (a run of fields read over),
// `tally` and `slot` (the count and the indexes of a section that is not kept), and the
// received-contact block with its friends.

#include "k530trlayout.h"
#include "k530trrecords.h"

#include "sibling/k506tr/k506trbodywalk.h"

#include <array>

namespace hrx::k530tr {

using k506tr::always;
using k506tr::EntryForm;
using k506tr::presetContacts;
using k506tr::presetIds;
using k506tr::u8Since;
using k506tr::usedRecord;

using Skip = K530TR_Skip;

template <class IO> void skipSince(IO& io, int tag, const Skip& s) {
    if (tag >= s.from) io.skip(s);
}
template <class IO> void skipRuns(IO& io, int tag, std::span<const Skip> runs) {
    for (const Skip& s : runs)
        skipSince(io, tag, s);
}
inline Skip bytes(int n, int times = 1) {
    return {0, n, Skip::Kind::Bytes, times};
}
inline Skip u16s(int times) {
    return {0, 2, Skip::Kind::U16, times};
}
inline Skip texts(int max, int times = 1) {
    return {0, max, Skip::Kind::Text, times};
}

template <class IO> void walkTone5(IO& io, int tag, const K530TR_Layout& l, Tone5Data& t) {
    // The K506TR walk carries the six-character decode text for its tags up to 1234; these
    // bodies carry it up to 1238.
    k506tr::walkTone5(io, tag <= 1238 ? 1234 : 1235, t);
    u8Since(io, tag >= 1283, t.R5toneDecUnits, 0);
    u8Since(io, tag >= l.r5toneDecAnyId, t.R5toneDecAnyId, 0);
}

template <class IO> void walkOption(IO& io, int tag, option& o) {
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
        u8Since(io, tag >= 1232, *f, 0);
    u8Since(io, tag >= 1235, o.MeasurePeriod, 5);
    for (uint8_t* f :
         {&o.BhtMicGain, &o.BhtSpkGain, &o.ChanNumDisKind, &o.MenuDisWorkContact, &o.WanderPerod})
        u8Since(io, tag >= 1236, *f, 0);
    u8Since(io, tag >= 1237, o.Ext_Opt1, 0);
    u8Since(io, tag >= 1237, o.WanderEffectWait, 0);
    u8Since(io, tag >= 1238, o.Ext_Opt2, 0);
}

template <class IO> void walkAlert(IO& io, int tag, const K530TR_Layout& l, alert_Information& a) {
    k506tr::walkAlert(io, a);
    if (!l.alertExtras) return;
    if (tag >= 1302) io.skip(bytes(6)); // Ext1302a to Ext1302d
    if (tag >= 1310) io.skip(bytes(4)); // Ext1310a to Ext1310c
}

template <class IO> void walkChannels(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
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
            u8Since(io, tag >= 1237, c.link_measure, 0);
            u8Since(io, tag >= 1238, c.simplex, 0);
            u8Since(io, tag >= 1242, c.AprsUpDate, 0);
            u8Since(io, tag >= 1242, c.DigiAprsUpDate, 0);
            if (io.reading() && c.DigiAprsUpDate > 1) c.DigiAprsUpDate = 1;
            u8Since(io, tag >= 1242, c.AprsUpKind, 0);
            u8Since(io, tag >= 1242, c.DigiAprsUpNum, 0);
            if (tag >= 1245) {
                if (l.offsetExSigned)
                    io.s16(c.Offset_Fre_Ex);
                else
                    io.i16(c.Offset_Fre_Ex);
            } else if (io.reading()) {
                c.Offset_Fre_Ex = 0;
            }
            u8Since(io, tag >= 1250, c.CurRoamZone, 0);
            u8Since(io, tag >= 1252, c.Response, 0);
            u8Since(io, tag >= 1258, c.roam_forbid, 0);
            u8Since(io, tag >= 1272, c.NormalEmgCode, 0);
            if (tag >= 1273) io.skip(bytes(1)); // Ext1273
            u8Since(io, tag >= 1275, c.mul_emg, 0);
            u8Since(io, tag >= 1275, c.random_emg, 0);
            skipRuns(io, tag, l.channelTail);
        });
}

template <class IO> void walkZones(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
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
    // Then, for the zones in use in their order, the hide bytes and the roaming channels,
    // which nothing after the parser uses.
    if (tag >= l.zoneHide)
        for (const zones& z : d.Zones)
            if (z.Valid == 1 && io.ok()) io.skip(bytes(1));
    if (tag >= l.zoneRoaming)
        for (const zones& z : d.Zones) {
            if (z.Valid != 1 || !io.ok()) continue;
            int32_t count = 0;
            io.tally(count, 2, true, ZoneMemberCount);
            if (io.ok()) io.skip(u16s(count));
        }
}

template <class IO> void walkScans(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    io.at("scan lists");
    io.entries(
        EntryForm{}, d.Scans, usedRecord<K530TR_Scan>,
        [&] {
            presetIds(d.Scans);
            for (K530TR_Scan& s : d.Scans) {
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
        [&](K530TR_Scan& s) {
            io.mark(s.Valid);
            io.text(s.Name, 16);
            io.u8(s.Scn_Mode);
            io.u8(s.Scn_PriorityCh);
            io.i16(s.Scn_PriorityCH1);
            io.i16(s.Scn_PriorityCH2);
            for (uint8_t* f : {&s.Scn_RevertCh, &s.Scn_LookBackTimeA, &s.Scn_LookBackTimeB,
                               &s.Scn_DropoutDelay, &s.Scn_DwellTime})
                io.u8(*f);
            if (tag >= l.scanHolds) io.skip(bytes(3));
            io.u8(s.CH_Count);
            for (int k = 0; k < s.CH_Count && io.ok(); ++k) {
                if (k >= l.scanMembers) return io.fail(BodyErrorKind::BadCount);
                io.u8(s.Zone_Index[std::size_t(k)]);
                io.i16(s.CH_Index[std::size_t(k)]);
            }
        });
}

template <class IO> void walkContacts(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    io.at("contacts");
    if (io.reading()) presetContacts(d.Contacts);
    if (d.EditionFlag == 1) {
        io.packedContacts(d.Contacts, tag >= l.contactsPrefix);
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
    io.rxContacts(d, tag >= l.rxContactCount, tag >= l.rxLength4 ? 4 : 3);
    if (tag >= 1236) io.rxFriends(d);
}

template <class IO> void walkLists(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    io.at("radio IDs");
    io.entries(
        EntryForm{}, d.RadioIds, usedRecord<SelfCodeData>, [&] { presetIds(d.RadioIds); },
        [&](SelfCodeData& r) {
            io.mark(r.Valid);
            io.un(r.Code, 3);
            io.text(r.Name, tag >= 1255 ? 26 : 16);
        });
    walkZones(io, tag, l, d);
    walkScans(io, tag, l, d);

    io.at("communication units");
    io.entries(
        EntryForm{}, d.CBs, usedRecord<CommunicationUnit>,
        [&] {
            presetIds(d.CBs);
            for (CommunicationUnit& c : d.CBs) {
                c.CallID.setNulEmpty();
                c.Num = 0;
                c.CBName.setNulEmpty();
            }
        },
        [&](CommunicationUnit& c) {
            io.mark(c.Valid);
            io.u8(c.Num);
            // Exactly Num digits; a unit without digits still takes one byte.
            io.fixed(c.CallID, c.Num);
            io.text(c.CBName, 15);
        });

    walkContacts(io, tag, l, d);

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
            if (tag >= l.fmName) io.skip(texts(16));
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

template <class IO> void walkAprs(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    io.at("APRS");
    APRS_Information& a = d.Aprs;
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

    io.at("roaming channels");
    if (tag >= 1233) {
        io.u8(a.AprsTxPower);
        io.u8(a.AprsPrewave);
        io.entries(
            EntryForm{2, true, 0}, d.WanderChannels, usedRecord<Wander_Channel>,
            [&] {
                for (Wander_Channel& w : d.WanderChannels)
                    w.Valid = 0;
            },
            [&](Wander_Channel& w) {
                io.mark(w.Valid);
                io.scaled(w.RX_Freq, 4, 5);
                io.scaled(w.TX_Freq, 4, 5);
                u8Since(io, tag >= 1234, w.CC, 16);
                u8Since(io, tag >= 1234, w.Slot, 2);
                if (tag >= 1236)
                    io.text(w.WCName, 16);
                else if (io.reading())
                    w.WCName.setNulEmpty();
            });
    } else if (io.reading()) {
        a.AprsTxPower = a.AprsPrewave = 0;
        for (Wander_Channel& w : d.WanderChannels)
            w.Valid = 0;
    }

    io.at("roaming zones");
    if (io.reading()) { // in every version
        presetIds(d.RoamZones);
        for (Cur_RomaZones& z : d.RoamZones) {
            z.RomaCH_Count = 0;
            z.RomaCH_Index.fill(-1);
        }
    }
    if (tag >= 1248)
        io.entries(
            EntryForm{2, true, 0}, d.RoamZones, usedRecord<Cur_RomaZones>, [] {},
            [&](Cur_RomaZones& z) {
                io.mark(z.Valid);
                io.text(z.Name, 16);
                io.u8(z.RomaCH_Count);
                for (int k = 0; k < z.RomaCH_Count && io.ok(); ++k) {
                    if (k >= RoamZoneMemberCount) return io.fail(BodyErrorKind::BadCount);
                    io.u8(z.RomaCH_Index[std::size_t(k)]);
                }
            });

    io.at("APRS report");
    u8Since(io, tag >= 1240, a.AprsUpKind, 0);
    u8Since(io, tag >= 1240, a.DigiAprsUpDate, 0);
    u8Since(io, tag >= 1240, a.DigiUpNum, 1);
    u8Since(io, tag >= 1240, a.DigiUpAttr, 0);
    if (tag >= 1240) {
        io.un(a.DigiUpId, 3);
        for (int16_t& c : a.DigiUpChan)
            io.i16(c);
    } else if (io.reading()) {
        a.DigiUpId = 1;
        a.DigiUpChan.fill(0);
    }
    u8Since(io, tag >= 1244, a.AprsRoamSet, 0);
    if (tag >= 1246) {
        for (uint8_t& s : a.DigiAprsSlot)
            io.u8(s);
    } else {
        if (io.reading()) a.DigiAprsSlot.fill(0);
        if (tag == 1245) io.u8(a.DigiAprsSlot[0]);
    }
    u8Since(io, tag >= 1251, a.AprsBsEnWait, 0);
    u8Since(io, tag >= 1256, d.AnaAprsBusy, 0);
    skipRuns(io, tag, l.aprsTail);
}

template <class IO>
void walkOptionEx(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d,
                  const std::array<double, 4>& bandLimits) {
    io.at("extended options");
    K530TR_OptionEx& x = d.OptionEx;
    if (tag >= 1241) {
        io.u8(x.AutoRepeaterB);
        for (double& v : x.AutoRepFreq)
            io.scaled(v, 4, 5);
    } else if (io.reading()) {
        x.AutoRepeaterB = 0;
        x.AutoRepFreq = bandLimits;
    }
    u8Since(io, tag >= 1242, x.BookOwnId, 0);
    u8Since(io, tag >= 1243, x.AprsDistanceDis, 0);
    for (auto [f, older] : {std::pair{&x.StartChUse, 0}, std::pair{&x.StartZone1, 0},
                            std::pair{&x.StartZone2, 0}, std::pair{&x.StartCurChan1, 250},
                            std::pair{&x.StartCurChan2, 250}, std::pair{&x.MenuLowPower, 0}})
        u8Since(io, tag >= 1245, *f, older);
    // One call per tag step: an initializer_list kept in an array of steps would outlive the
    // array behind it, which ends with the declaration.
    const auto since = [&](int from, std::initializer_list<uint8_t*> fields) {
        for (uint8_t* f : fields)
            u8Since(io, tag >= from, *f, 0);
    };
    since(1247, {&x.BsModeCheck, &x.TimeBsCheck});
    since(1248, {&x.BsCheckTimes, &x.FixRomanStartOp});
    since(1249, {&x.TxDimWait});
    since(1251, {&x.DiviDisEn, &x.LastHeardChanSet});
    since(1255, {&x.ChanNameColour, &x.OutRepNote, &x.RxDimWait, &x.TimeRoamOn, &x.CurRoamZone});
    since(1256, {&x.RoamEffectChanDis, &x.FixTimeMute});
    since(1257, {&x.ComVersion});
    skipRuns(io, tag, l.optionBeforeBkpic);
    u8Since(io, tag >= 1276, x.bkpic, 0);
    skipRuns(io, tag, l.optionAfterBkpic);

    io.at("talker alias");
    Talk_Alias& t = d.TalkAlias;
    if (tag >= 1254) {
        for (uint8_t* f : {&t.SctTxTalkAliasEn, &t.SctTxTalkAliasKind, &t.SctRxTalkAliasDis,
                           &t.SctTalkAliasForm})
            io.u8(*f);
        io.text(t.ExTxTalkAliasName, 27);
    } else if (io.reading()) {
        t.SctTxTalkAliasEn = t.SctTxTalkAliasKind = t.SctRxTalkAliasDis = t.SctTalkAliasForm = 0;
        t.ExTxTalkAliasName.setNulEmpty();
    }
}

// The sections no later step uses, read over record by record: the keys, the zone
// switches, the ARC4 keys, and (K530TR only) the MDC1200, AM, NXDN and relay sections and
// the master ID.
template <class IO> void walkUnkept(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    K530TR_UnkeptCounts& n = d.Unkept;
    io.at("256-bit keys");
    if (tag >= 1261) io.skip(bytes(tag >= 1271 ? 66 : 34, 255));
    io.at("zone switches");
    if (tag >= l.zoneBars) io.skip(bytes(12, tag >= l.zoneBars32 ? 32 : 16));
    io.at("ARC4 keys");
    if (tag >= l.arc4) io.skip(bytes(11, 255));
    if (l.k530trSections) {
        io.at("MDC1200");
        if (tag >= 1299) {
            io.skip(bytes(16));
            for (int k = 0; k < 100 && io.ok(); ++k) {
                io.skip(bytes(14));
                io.skip(texts(24));
            }
        }
        io.at("AM channels");
        const bool wide = tag >= 1311;
        io.tally(n.AmChannels, wide ? 2 : 1, wide, 0x7FFF);
        for (int k = 0; k < n.AmChannels && io.ok(); ++k) {
            io.slot(k, wide ? 2 : 1, wide, 257);
            io.skip(bytes(5));
            io.skip(texts(16));
        }
        io.at("MDC1200 contacts");
        if (tag >= 1302) {
            io.tally(n.MdcContacts, 1, false, 255);
            for (int k = 0; k < n.MdcContacts && io.ok(); ++k) {
                io.slot(k, 1, false, 128);
                io.skip(bytes(7));
                io.skip(texts(16));
            }
        }
        io.at("NXDN settings");
        if (tag >= 1302) {
            io.skip(bytes(10));
            io.skip(texts(8));
            io.skip(bytes(26));
            if (tag >= 1304) io.skip(bytes(1));
            if (tag >= 1315) io.skip(texts(6));
            if (tag >= 1309) io.skip(bytes(3));
            if (tag >= 1316) io.skip(texts(14));
            if (tag >= 1322) io.skip(bytes(1));
            io.at("NXDN encryption codes");
            io.skip(bytes(129));
            io.at("NXDN status messages");
            for (int k = 0; k < 50 && io.ok(); ++k) {
                io.skip(bytes(4));
                io.skip(texts(16));
                io.skip(bytes(1));
            }
        }
        io.at("NXDN group lists");
        if (tag >= 1302) {
            io.tally(n.NxdnGroups, 1, false, 255);
            for (int k = 0; k < n.NxdnGroups && io.ok(); ++k) {
                io.slot(k, 1, false, 250);
                io.skip(texts(35));
                int32_t members = 0;
                io.tally(members, 1, false, GroupMemberCount);
                io.skip(bytes(2, members));
            }
        }
        io.at("NXDN contacts");
        if (tag >= 1303) {
            // Up to 32767 records are read; only 1000 would have room, so none is kept anyway.
            io.tally(n.NxdnContacts, tag >= 1312 ? 2 : 1, false, 0x7FFF);
            for (int k = 0; k < n.NxdnContacts && io.ok(); ++k) {
                io.skip(bytes(4));
                io.skip(texts(16));
                io.skip(bytes(2));
            }
            if (tag >= 1311)
                for (int k = 0; k < n.NxdnContacts && io.ok(); ++k) {
                    io.skip(bytes(1));
                    for (int max : {16, 12, 17, 17, 17})
                        io.skip(texts(max));
                }
        }
        io.at("master ID");
    }
    if (tag >= l.masterId) {
        io.at("master ID");
        io.skip(bytes(3));
        io.skip(texts(l.masterNameMax));
        io.skip(bytes(1));
    }
    if (!l.k530trSections) return;
    io.at("AM zones");
    if (tag >= 1311) {
        io.tally(n.AmZones, 1, false, 255);
        for (int k = 0; k < n.AmZones && io.ok(); ++k) {
            io.slot(k, 1, false, 16);
            io.skip(u16s(1));
            int32_t channels = 0, scans = 0;
            io.tally(channels, 2, true, AmZoneMemberCount);
            io.tally(scans, 2, true, AmZoneMemberCount);
            io.skip(texts(16));
            io.skip(u16s(channels + scans));
        }
    }
    io.at("NXDN received contacts");
    if (tag >= 1312) {
        io.tally(n.NxdnRxContacts, 2, false, 64000);
        for (int k = 0; k < n.NxdnRxContacts && io.ok(); ++k) {
            io.skip(bytes(4));
            io.skip(texts(16));
            io.skip(bytes(3));
            for (int max : {16, 12, 17, 17, 17})
                io.skip(texts(max));
        }
    }
    io.at("relay black lists");
    if (tag >= 1313)
        for (int32_t* count : {&n.RelayBlack, &n.RelayRxBlack}) {
            io.tally(*count, 2, false, 1000);
            io.skip(bytes(3, *count));
        }
}

// The body from its header to its last section. `bandLimits` are the auto-repeater limits
// older tags do not carry (band 1 low and high, band 0 low and high, MHz).
template <class IO>
void WalkBody(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d,
              const std::array<double, 4>& bandLimits) {
    K530TR_Settings& s = d.Settings;
    io.at("header");
    io.fixed(s.Model, 8);
    io.i16(s.Band);
    io.fixed(s.Version, 4);
    u8Since(io, tag >= 1253, d.EditionFlag, 1);
    walkTone5(io, tag, l, s.Tone5);
    k506tr::walkDTMF(io, s.DTMF);
    k506tr::walkTone2(io, s.Tone2);
    walkOption(io, tag, s.Option);
    walkAlert(io, tag, l, s.Alert);
    k506tr::walkOneKey(io, s.OneKey);
    walkChannels(io, tag, l, d);
    walkLists(io, tag, l, d);

    io.at("tone tips");
    ToneTip& tips = d.ToneTips;
    const bool ab = tag >= l.toneTipsAB; // older files keep A and B as they were
    for (auto* table :
         {&tips.ToneTip_S, &tips.ToneTip_E, &tips.ToneTip_O, &tips.ToneTip_A, &tips.ToneTip_B})
        if (ab || (table != &tips.ToneTip_A && table != &tips.ToneTip_B))
            for (ToneTipRow& row : *table) {
                io.un(row.Freq, 2);
                io.un(row.Time, 2);
            }
    io.text(d.GpsExampleText, 32);
    walkAprs(io, tag, l, d);
    walkOptionEx(io, tag, l, d, bandLimits);
    walkUnkept(io, tag, l, d);
}

} // namespace hrx::k530tr
