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

using k506tr::Presets;
using sibling::presetContacts;
using sibling::u8Since;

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
    sibling::walkTone5(io, tag <= 1238, t, Presets);
    u8Since(io, tag >= 1283, t.R5toneDecUnits, 0);
    u8Since(io, tag >= l.r5toneDecAnyId, t.R5toneDecAnyId, 0);
}

template <class IO> void walkOption(IO& io, int tag, option& o) {
    sibling::walkOptionCore(io, o, [] {});
    io.u8(o.CallModeDisKind);
    sibling::walkOptionLater(io, tag, o);
}

template <class IO> void walkAlert(IO& io, int tag, const K530TR_Layout& l, alert_Information& a) {
    sibling::walkAlert(io, a);
    if (!l.alertExtras) return;
    if (tag >= 1302) io.skip(bytes(6)); // Ext1302a to Ext1302d
    if (tag >= 1310) io.skip(bytes(4)); // Ext1310a to Ext1310c
}

template <class IO> void walkChannels(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    sibling::walkChannels(io, d.Channels, [&](ChannelData& c) {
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
    sibling::walkZones(io, d.Zones, sibling::noTail);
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
    sibling::walkScans(io, d.Scans, l.scanMembers, [&] {
        if (tag >= l.scanHolds) io.skip(bytes(3));
    });
}

template <class IO> void walkContacts(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    io.at("contacts");
    if (io.reading()) presetContacts(d.Contacts);
    if (d.EditionFlag == 1)
        io.packedContacts(d.Contacts, tag >= l.contactsPrefix);
    else
        sibling::walkContactEntries(io, d.Contacts);
    io.at("received contacts");
    if (io.reading() && l.rxNumbered) presetContacts(d.RxContacts);
    io.rxContacts(d, tag >= l.rxContactCount, tag >= l.rxLength4 ? 4 : 3);
    if (tag >= 1236) io.rxFriends(d);
}

template <class IO> void walkLists(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    sibling::walkRadioIds(io, d.RadioIds, tag >= 1255 ? 26 : 16);
    walkZones(io, tag, l, d);
    walkScans(io, tag, l, d);
    sibling::walkUnits(io, d.CBs, /*nulEmptyPreset=*/true);
    walkContacts(io, tag, l, d);
    sibling::walkSmallLists(io, d, Presets, [&](Fmdata&) {
        if (tag >= l.fmName) io.skip(texts(16));
    });
}

template <class IO> void walkAprs(IO& io, int tag, const K530TR_Layout& l, K530TR_Data& d) {
    APRS_Information& a = d.Aprs;
    sibling::walkAprsHead(io, a);

    io.at("roaming channels");
    if (tag >= 1233) {
        io.u8(a.AprsTxPower);
        io.u8(a.AprsPrewave);
        sibling::walkWanderChannels(
            io, d.WanderChannels,
            {.withCcSlot = tag >= 1234, .withName = tag >= 1236, .nulEmptyName = true});
    } else if (io.reading()) {
        a.AprsTxPower = a.AprsPrewave = 0;
        for (Wander_Channel& w : d.WanderChannels)
            w.Valid = 0;
    }

    io.at("roaming zones");
    if (io.reading()) sibling::presetRoamZones(d.RoamZones); // in every version
    if (tag >= 1248) sibling::walkRoamZones(io, d.RoamZones, [] {});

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
    sibling::walkTalkAlias(io, tag >= 1254, d.TalkAlias);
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
    sibling::walkDTMF(io, s.DTMF);
    sibling::walkTone2(io, s.Tone2);
    walkOption(io, tag, s.Option);
    walkAlert(io, tag, l, s.Alert);
    sibling::walkOneKey(io, s.OneKey, Presets);
    walkChannels(io, tag, l, d);
    walkLists(io, tag, l, d);

    // Older files keep tables A and B as they were.
    sibling::walkToneTipsAndGps(io, d.ToneTips, tag >= l.toneTipsAB, d.GpsExampleText);
    walkAprs(io, tag, l, d);
    walkOptionEx(io, tag, l, d, bandLimits);
    walkUnkept(io, tag, l, d);
}

} // namespace hrx::k530tr
