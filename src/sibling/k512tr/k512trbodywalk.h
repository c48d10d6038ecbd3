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

#include "sibling/shared/presets.h"
#include "sibling/shared/sectionwalks.h"

#include <array>

namespace hrx::k512tr {

using sibling::EntryForm;
using sibling::u8Since;

inline constexpr sibling::Presets Presets = sibling::FamilyPresets;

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
    u8Since(io, w.tag > 1252, d.EditionFlag, 1);
}

template <class IO> void walkTone5(IO& io, const Walk& w, Tone5Data& t) {
    sibling::walkTone5(io, w.tag <= 1238, t, Presets);
    u8Since(io, w.k106 || w.tag > 1282, t.R5toneDecUnits, 0);
    u8Since(io, w.k106 || w.tag > 1293, t.R5toneDecAnyId, 0);
}

template <class IO> void walkOption(IO& io, const Walk& w, option& o) {
    sibling::walkOptionCore(io, o, [] {});
    io.u8(o.CallModeDisKind);
    sibling::walkOptionLater(io, w.tag, o);
}

// The alarm section is 27 bytes (33 in K106TR files from 1280): the contact ID is a 4-byte
// number here as in every other family, so bytes 40 E2 01 00 give 123,456.
template <class IO> void walkAlert(IO& io, const Walk& w, alert_Information& a) {
    sibling::walkAlert(io, a);
    // K106TR files from tag 1280 carry six further bytes the import does not use.
    if (w.k106 && w.tag > 1279) {
        io.u8(a.AlarmExByte2);
        io.un(a.AlarmExLong1, 2);
        io.un(a.AlarmExLong2, 2);
        io.u8(a.AlarmExByte1);
    }
}

// The tail of a channel entry after R2ToneDecGroup. A K512TR field is present from the tag
// named (`since`); a K106TR entry carries the whole tail, its last two bytes from 1291.
template <class IO> void walkChannelTail(IO& io, const Walk& w, ChannelData& c) {
    const auto since = [&](int first) { return w.k106 || w.tag >= first; };
    u8Since(io, since(1237), c.link_measure, 0);
    u8Since(io, since(1238), c.simplex, 0);
    u8Since(io, since(1242), c.AprsUpDate, 0);
    u8Since(io, since(1242), c.DigiAprsUpDate, 0);
    if (io.reading() && c.DigiAprsUpDate > 1) c.DigiAprsUpDate = 1;
    u8Since(io, since(1242), c.AprsUpKind, 0);
    u8Since(io, since(1242), c.DigiAprsUpNum, 0);
    if (w.k106)
        io.s16(c.Offset_Fre_Ex);
    else if (w.tag >= 1245)
        io.i16(c.Offset_Fre_Ex);
    else if (io.reading())
        c.Offset_Fre_Ex = 0;
    u8Since(io, since(1250), c.CurRoamZone, 0);
    u8Since(io, since(1252), c.Response, 0);
    u8Since(io, since(1258), c.roam_forbid, 0);
    u8Since(io, since(1272), c.NormalEmgCode, 0);
    if (since(1273)) io.skip(1); // Extra0
    u8Since(io, since(1275), c.mul_emg, 0);
    u8Since(io, since(1275), c.random_emg, 0);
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
    sibling::walkChannels(io, d.Channels, [&](ChannelData& c) { walkChannelTail(io, w, c); });
}

template <class IO> void walkIdsZonesScans(IO& io, const Walk& w, K512TR_Data& d) {
    sibling::walkRadioIds(io, d.RadioIds, w.tag <= 1254 ? 16 : 26);
    sibling::walkZones(io, d.Zones, [&](zones&) {
        if (w.k106) io.skip(1); // the zone's extra byte
    });
    // K512TR files from tag 1291 keep the extra byte of every named zone after the entries.
    if (!w.k106 && w.tag > 1290) {
        int named = 0;
        for (const zones& z : d.Zones)
            named += z.Valid > 0;
        io.skip(named);
    }
    sibling::walkScans(io, d.Scans, ScanMemberCount, [] {});
    sibling::walkUnits(io, d.CBs, /*nulEmptyPreset=*/false);
}

template <class IO> void walkContacts(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("contacts");
    if (io.reading()) sibling::presetContacts(d.Contacts);
    if (d.EditionFlag == 1)
        io.packed(d.Contacts, 3);
    else
        sibling::walkContactEntries(io, d.Contacts);

    io.at("received contacts");
    io.packedRx(d.RxContacts, w.k106 && w.tag > 1278 ? 4 : 3, d.rxCapacity());
    if (w.tag > 1235) io.friends(d.RxContacts, d.rxCapacity());
}

template <class IO> void walkRoaming(IO& io, const Walk& w, K512TR_Data& d) {
    io.at("roaming channels");
    if (w.tag > 1232) {
        io.u8(d.Aprs.AprsTxPower);
        io.u8(d.Aprs.AprsPrewave);
        sibling::walkWanderChannels(io, d.WanderChannels,
                                    {.withCcSlot = w.tag > 1233, .withName = w.tag > 1235});
    }

    io.at("roaming zones");
    if (w.tag <= 1247) {
        if (io.reading()) sibling::presetRoamZones(d.RoamZones);
        return;
    }
    sibling::walkRoamZones(io, d.RoamZones, [&] { sibling::presetRoamZones(d.RoamZones); });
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
    u8Since(io, above(1243), a.AprsRoamSet, 0);
    u8Since(io, above(1244), a.DigiAprsSlot[0], 0);
    for (std::size_t i = 1; i < 8; ++i)
        u8Since(io, above(1245), a.DigiAprsSlot[i], 0);
    u8Since(io, above(1250), a.AprsBsEnWait, 0);
    u8Since(io, above(1255), d.AnaAprsBusy, 0);
    if (above(1267)) {
        io.un(a.AprsSpare2, 4);
        io.u8(a.AprsSpare3);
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
    u8Since(io, above(1285), a.AprsDisTime, 0);
    if (above(1285))
        io.un(a.AprsHighData, 4);
    else if (io.reading())
        a.AprsHighData = 0;
    for (uint8_t* f : {&a.AprsRecFilter_bit_0, &a.AprsRecFilter_bit_1, &a.AprsRecFilter_bit_2,
                       &a.AprsRecFilter_bit_3, &a.AprsRecFilter_bit_4, &a.AprsRecFilter_bit_5,
                       &a.AprsRecFilter_bit_6, &a.AprsRecFilter_bit_7, &a.AprsRecFilter_bit_8})
        u8Since(io, above(1286), *f, 0);
    u8Since(io, above(1287), a.AnaAprsTxWn, 0);
    u8Since(io, above(1289), a.highunit, 0);
    for (double& f : a.ANA_AprsTxFreq1)
        if (above(1292))
            io.scaled(f, 4, 5);
        else if (io.reading())
            f = 0;
    u8Since(io, above(1295), a.AprsPassAll, 0);
    u8Since(io, !w.k106 && w.tag > 1298, d.AprsExtra, 0);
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
            u8Since(io, w.tag > step, *f, older);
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
        u8Since(io, w.tag > (i < 3 ? 1286 : i < 5 ? 1289 : 1290), x.ExtraByte[i], 0);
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
    sibling::walkTalkAlias(io, w.tag > 1253, t);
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
    sibling::walkDTMF(io, s.DTMF);
    sibling::walkTone2(io, s.Tone2);
    walkOption(io, w, s.Option);
    walkAlert(io, w, s.Alert);
    sibling::walkOneKey(io, s.OneKey, Presets);
    walkChannels(io, w, d);
    walkIdsZonesScans(io, w, d);
    walkContacts(io, w, d);
    sibling::walkSmallLists(io, d, Presets, sibling::noTail);
    sibling::walkToneTipsAndGps(io, d.ToneTips, w.k106 || w.tag > 1294, d.GpsExampleText);
    sibling::walkAprsHead(io, d.Aprs);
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
