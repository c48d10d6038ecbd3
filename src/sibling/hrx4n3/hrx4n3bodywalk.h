#pragma once
// The body of an HRX_4N3 or HRX_4N3Pro container file, section by section, as one walk that
// serves both directions: with a reading IO it fills HRX_4N3_Data from the body (with the
// resets of each section and the defaults of older versions), with a writing IO it writes
// the body of the data (the tests synthesise files with it).
//
// The IO is that of the K506TR walk (k506trbodywalk.h) with one more operation, `skip`, for
// the bytes the tree does not take: a reading IO consumes a field of the form, a writing IO
// writes a zero one. The sections the families share with K506TR (DTMF, 2Tone, alarm,
// OneKey) and its older 5-tone layout are walked by the K506TR walk.
//
// `v` is the version number of the file's tag (1231 for "V1231"); a field that a later
// version added is read only when v is above its step. The HRX_4N3Pro body is the HRX_4N3
// body with a few groups moved or added, marked `pro` below.

#include "hrx4n3family.h"
#include "hrx4n3records.h"

#include "files/bodystream.h"
#include "sibling/k506tr/k506trbodywalk.h"

#include <array>
#include <span>

namespace hrx::hrx4n3 {

using k506tr::always;
using k506tr::EntryForm;
using k506tr::presetContacts;
using k506tr::presetIds;
using k506tr::u8Since;
using k506tr::usedRecord;

constexpr int LayoutBytes(std::span<const FieldForm> layout) {
    int n = 0;
    for (const FieldForm& f : layout)
        n += f.width;
    return n;
}

// The extension settings of files from V1243 on, field by field: Spare1, Spare2, Spare12,
// Spare3 to Spare11, Spare14, Spare15, Spare13 (3 bytes), then the eight channel slots. The
// fields add up to 33 bytes; the block is the APRS record of K506TR files (the same fields
// with the same defaults), which those files carry in 33 bytes too.
// clang-format off
inline constexpr FieldForm ExtSettingsLayout[] = {
    form::B, form::B, form::B,                                              // Spare1, 2, 12
    form::B, form::B, form::B, form::B, form::B, form::B, form::B, form::B, form::B, // 3-11
    form::B, form::B,                                                       // Spare14, 15
    form::L(3),                                                             // Spare13
    form::I2, form::I2, form::I2, form::I2, form::I2, form::I2, form::I2, form::I2, // slots
};
// clang-format on
static_assert(LayoutBytes(ExtSettingsLayout) == 33);

template <class IO> void skip(IO& io, FieldForm f, int times = 1) {
    for (int i = 0; i < times; ++i)
        io.skip(f);
}
template <class IO> void skip(IO& io, std::span<const FieldForm> layout) {
    for (const FieldForm& f : layout)
        io.skip(f);
}

template <class IO> void walkOption(IO& io, int v, option& o) {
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
    u8Since(io, v > 1240, o.WanderEffectWait, 0);
    for (uint8_t* f : {&o.DigiMoni, &o.ManDownWait, &o.AnaHoldTime, &o.DateDisKind})
        io.u8(*f);
    for (float* f : {&o.VfoScanFreq0, &o.VfoScanFreq1, &o.VfoScanFreq2, &o.VfoScanFreq3})
        io.scaled(*f, 4, 5);
    for (uint8_t* f :
         {&o.UhfAutoRep, &o.VhfAutoRep, &o.CurTalkPathHold, &o.PriZoneA, &o.PriZoneB,
          &o.EnSoundEffect, &o.MsgOacsuSet, &o.DigiMoniCc, &o.DigiMoniId, &o.DigiMoniSlot,
          &o.LastCallDis, &o.EarMaxVol, &o.GpsTextUsed, &o.RecordDelay, &o.CallModeDisKind})
        io.u8(*f);
}

template <class IO> void walkChannels(IO& io, int v, bool pro, HRX_4N3_Data& d) {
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
            if (v > 1232) skip(io, form::B, 10); // Spare3, Spare4, Spare5
            u8Since(io, v > 1234, c.link_measure, 0);
            u8Since(io, v > 1236, c.simplex, 0);
            u8Since(io, v > 1242, c.DigiAprsUpDate, 0);
            u8Since(io, v > 1242, c.DigiAprsUpNum, 0);
            if (v == 1245) skip(io, form::B, 4);       // only that version has them
            if (v > 1246) skip(io, form::B, 4);        // Spare6 to Spare9
            if (v > 1250) skip(io, form::B, 3);        // Spare10 to Spare12
            if (v > 1251) skip(io, form::B);           // Spare13
            if (v > 1254) skip(io, form::B, 2);        // Spare14, Spare15
            if (pro && v > 1258) skip(io, form::B, 2); // Spare16, Spare17
        });
}

template <class IO> void walkZones(IO& io, int v, bool pro, HRX_4N3_Data& d) {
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
            if (!pro && v > 1255) skip(io, form::B); // Spare1
        });
    // The HRX_4N3Pro zone spares follow the zone records, one per zone of the body in
    // ascending position.
    if (pro && v > 1257)
        for (const zones& z : d.Zones)
            if (z.Valid == 1 && io.ok()) skip(io, form::B);
}

template <class IO> void walkScans(IO& io, HRX_4N3_Data& d) {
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
}

template <class IO> void walkRadioIds(IO& io, HRX_4N3_Data& d) {
    io.at("radio IDs");
    io.entries(
        EntryForm{}, d.Persons, usedRecord<SelfCodeData>, [&] { presetIds(d.Persons); },
        [&](SelfCodeData& r) {
            io.mark(r.Valid);
            io.un(r.Code, 3);
            io.text(r.Name, 16);
        });
}

template <class IO> void walkUnitsAndContacts(IO& io, int v, HRX_4N3_Data& d) {
    io.at("communication units");
    io.entries(
        EntryForm{}, d.CBs, usedRecord<CommunicationUnit>,
        [&] {
            presetIds(d.CBs);
            for (CommunicationUnit& c : d.CBs) {
                c.Num = 0;
                c.CallID.setNulEmpty();
                c.CBName.setNulEmpty();
            }
        },
        [&](CommunicationUnit& c) {
            io.mark(c.Valid);
            io.u8(c.Num);
            io.fixed(c.CallID, c.Num); // Num 0 asks for a text of no width: one byte
            io.text(c.CBName, 15);
        });

    io.at("contacts");
    if (io.reading()) presetContacts(d.Contacts);
    io.packed(d.Contacts);

    io.at("received contacts");
    if (io.reading()) presetContacts(d.RxContacts);
    io.packed(d.RxContacts);
    if (io.reading())
        for (Contacts& c : d.RxContacts)
            c.MyFriend = 0;
    if (v > 1233) io.friends(d.RxContacts);
}

template <class IO> void walkMessagesToGps(IO& io, HRX_4N3_Data& d) {
    io.at("short messages");
    io.entries(
        EntryForm{}, d.PreSMSs, usedRecord<SMSData>, [&] { presetIds(d.PreSMSs); },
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
        EntryForm{}, d.AutoRepFreqs, [](const double& f) { return f != 0; },
        [&] { K506TR_Set_Default_AutoRepFreq(d.AutoRepFreqs); },
        [&](double& f) { io.scaled(f, 3, 5); });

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

    io.at("tone tips");
    for (auto* table : {&d.ToneTips.ToneTip_S, &d.ToneTips.ToneTip_E, &d.ToneTips.ToneTip_O})
        for (ToneTipRow& row : *table) {
            io.un(row.Freq, 2);
            io.un(row.Time, 2);
        }
    io.text(d.GpsExampleText, 32);
}

// The option fields of the later versions, after the band limits.
template <class IO> void walkOptionTail(IO& io, int v, option& o) {
    io.at("option tail");
    u8Since(io, v > 1231, o.BlueToothOn, 0);
    u8Since(io, v > 1232, o.MicInBlueTooth, 0);
    u8Since(io, v > 1232, o.SpkInBlueTooth, 0);
    u8Since(io, v > 1233, o.WtRecordNote, 0);
    u8Since(io, v > 1233, o.MeasurePeriod, 0);
    if (v > 1237) {
        for (uint8_t* f : {&o.BhtMicGain, &o.BhtSpkGain, &o.ChanNumDisKind, &o.MenuDisWorkContact})
            io.u8(*f);
    } else if (v > 1234) {
        // Three bytes combined into the speaker gain; written back as the gain alone.
        uint8_t a = o.BhtMicGain, b = o.BhtSpkGain, c = 0, e = 0;
        for (uint8_t* f : {&a, &b, &c, &e})
            io.u8(*f);
        if (io.reading()) {
            const int gain = b + 2 * c + 8 * e;
            if (gain > 255) return io.fail(BodyErrorKind::Overflow);
            o.BhtMicGain = a;
            o.BhtSpkGain = uint8_t(gain);
            o.ChanNumDisKind = o.MenuDisWorkContact = 0;
        }
    } else if (io.reading()) {
        o.BhtMicGain = o.BhtSpkGain = o.ChanNumDisKind = o.MenuDisWorkContact = 0;
    }
    u8Since(io, v > 1235, o.WanderPerod, 0);
    u8Since(io, v > 1238, o.Ext_Opt1, 0);
}

// The short and the long code lists: counted entries the tree does not take.
template <class IO> void walkCodeLists(IO& io, int v) {
    io.at("code lists");
    struct Code {
        int16_t Valid = 0;
    };
    std::array<Code, 250> codes{};
    const auto none = [](const Code&) { return false; };
    io.entries(
        EntryForm{}, codes, none, [] {},
        [&](Code&) {
            skip(io, form::T(3));
            skip(io, form::B);
            skip(io, form::T(16));
        });
    io.entries(
        EntryForm{}, codes, none, [] {},
        [&](Code&) {
            skip(io, form::T(v > 1234 ? 7 : 6));
            skip(io, form::B, 3);
            skip(io, form::T(16));
        });
}

template <class IO> void walkOptionalEx(IO& io, int v, bool pro, HRX_4N3_Optional_Ex& x) {
    io.at("extended options");
    for (uint8_t* f : {&x.BookOwnId, &x.StartChUse, &x.StartZone1, &x.StartZone2, &x.StartCurChan1,
                       &x.StartCurChan2})
        u8Since(io, v > 1241, *f, 0);
    u8Since(io, v > 1242, x.LastHeardChanSet, 0);
    u8Since(io, v > 1243, x.RxDimWait, 0);
    if (v == 1246) skip(io, form::B, 3);
    if (v > 1246) {
        skip(io, form::B, 5); // Spare1 to Spare5
        for (uint8_t* f : {&x.CurRoamZone, &x.TimeRoamOn, &x.BsModeCheck, &x.OutRepNote})
            io.u8(*f);
        skip(io, form::B); // Spare6
        for (uint8_t* f : {&x.TimeBsCheck, &x.BsCheckTimes, &x.FixRomanStartOp})
            io.u8(*f);
        skip(io, form::B, 3); // Spare7 to Spare9
    } else if (io.reading()) {
        x.CurRoamZone = x.TimeRoamOn = x.BsModeCheck = x.OutRepNote = 0;
        x.TimeBsCheck = x.BsCheckTimes = x.FixRomanStartOp = 0;
    }
    // Spares only from here on.
    if (v > 1247) skip(io, form::B);
    if (v > 1248) skip(io, form::B, 3);
    if (v > 1249) skip(io, form::B);
    if (v > 1250) skip(io, form::B);
    if (v > 1252) skip(io, form::B, 4);
    if (!pro) {
        if (v > 1253) skip(io, form::B);
        if (v > 1255) skip(io, form::B, 3);
    } else {
        if (v > 1253) skip(io, form::B, 13);
        if (v > 1255) skip(io, form::B, 2);
        if (v > 1257) skip(io, form::B);
        if (v > 1259) skip(io, form::B);
        if (v > 1260) skip(io, form::B, 3);
    }
}

template <class IO> void walkAprs(IO& io, APRS_Information& a) {
    io.at("APRS");
    io.u8(a.AprsUpDate);
    io.scaled(a.AprsTxFreq, 4, 5);
    io.u8(a.AprsTxDelay);
    io.u8(a.AprsTxCdt);
    io.u8(a.AprsCtc);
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
    for (uint8_t* f : {&a.AprsTxPower, &a.AprsPrewave, &a.AprsUpKind, &a.DigiAprsUpDate,
                       &a.DigiUpNum, &a.DigiUpAttr})
        io.u8(*f);
    io.un(a.DigiUpId, 3);
    for (int16_t& c : a.DigiUpChan)
        io.i16(c);
    io.u8(a.AprsRoamSet);
    for (uint8_t& s : a.DigiAprsSlot)
        io.u8(s);
    io.u8(a.AprsBsEnWait);
    skip(io, form::B);       // Spare1
    skip(io, form::L(4));    // Spare2
    skip(io, form::B);       // Spare3
    skip(io, form::L(4), 8); // Spare4
    skip(io, form::B, 8);    // Spare5
}

template <class IO> void skipSevenRows(IO& io) {
    io.at("seven-row table");
    skip(io, form::B, 7 * 8);
}

// The APRS extension of HRX_4N3Pro files (V1254 on); the seven-row table ends it.
template <class IO> void skipAprsExtension(IO& io, int v) {
    io.at("APRS extension");
    skip(io, form::B);
    skip(io, form::T(36));
    skip(io, form::L(4));
    skip(io, form::B, 10);
    for (int i = 0; i < 32; ++i) {
        skip(io, form::B);
        skip(io, form::F(6));
    }
    skip(io, form::B, 32);
    if (v > 1255) skip(io, form::B);
    if (v > 1256) skip(io, form::B);
    if (v > 1260) skipSevenRows(io);
}

template <class IO> void walkRoaming(IO& io, HRX_4N3_Data& d) {
    io.at("roaming channels");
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
            io.u8(w.CC);
            io.u8(w.Slot);
            io.text(w.WCName, 16);
        });

    io.at("roaming zones");
    io.entries(
        EntryForm{2, true, 0}, d.RoamZones, usedRecord<Cur_RomaZones>,
        [&] {
            presetIds(d.RoamZones);
            for (Cur_RomaZones& z : d.RoamZones) {
                z.RomaCH_Count = 0;
                z.RomaCH_Index.fill(-1);
            }
        },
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

// The sections after the GPS example text, up to the end of the body.
template <class IO> void walkLaterSections(IO& io, int v, bool pro, HRX_4N3_Data& d) {
    io.at("band limits");
    if (v > 1239) skip(io, form::D(4, 5), 4);
    walkOptionTail(io, v, d.Settings.Option);
    if (v > 1232) walkCodeLists(io, v);
    walkOptionalEx(io, v, pro, d.OptionalEx);
    io.at("extension settings");
    if (v > 1242) skip(io, ExtSettingsLayout);
    if (v > 1246) walkAprs(io, d.Aprs);
    if (pro) {
        if (v > 1253) skipAprsExtension(io, v);
    } else if (v > 1255) {
        skipSevenRows(io);
    }
    if (v > 1246) walkRoaming(io, d);
    io.at("256-bit keys");
    if (v > 1250)
        for (int i = 0; i < 255; ++i) {
            skip(io, form::F(64));
            skip(io, form::B, 2);
        }
    io.at("end table");
    if (pro && v > 1257)
        for (int i = 0; i < 32; ++i) {
            skip(io, form::B, 10);
            skip(io, form::L(2));
        }
    io.at("ARC4 keys");
    if (v > (pro ? 1258 : 1254))
        for (int i = 0; i < 255; ++i) {
            skip(io, form::B);
            skip(io, form::F(10));
        }
}

// The body from its header to its last section (the caller makes the end check).
template <class IO> void WalkBody(IO& io, HRX_4N3_Variant variant, int v, HRX_4N3_Data& d) {
    const bool pro = variant == HRX_4N3_Variant::HRX_4N3Pro;
    HRX_4N3_Settings& s = d.Settings;
    io.at("header");
    io.fixed(s.Model, 8);
    io.i16(s.Band);
    io.fixed(s.Version, 4);
    // The 5-tone section is laid out as in K506TR files up to V1234 (decode tones in at most
    // six bytes); the other signalling, alarm and key sections as in every K506TR file.
    k506tr::walkTone5(io, 1231, s.Tone5);
    k506tr::walkDTMF(io, s.DTMF);
    k506tr::walkTone2(io, s.Tone2);
    walkOption(io, v, s.Option);
    k506tr::walkAlert(io, s.Alert);
    k506tr::walkOneKey(io, s.OneKey);
    walkChannels(io, v, pro, d);
    walkRadioIds(io, d);
    walkZones(io, v, pro, d);
    walkScans(io, d);
    walkUnitsAndContacts(io, v, d);
    walkMessagesToGps(io, d);
    walkLaterSections(io, v, pro, d);
}

} // namespace hrx::hrx4n3
