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

using k506tr::Presets;
using sibling::EntryForm;
using sibling::presetContacts;
using sibling::u8Since;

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
    sibling::walkOptionCore(io, o, [&] { u8Since(io, v > 1240, o.WanderEffectWait, 0); });
    io.u8(o.CallModeDisKind);
}

template <class IO> void walkChannels(IO& io, int v, bool pro, HRX_4N3_Data& d) {
    sibling::walkChannels(io, d.Channels, [&](ChannelData& c) {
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
    sibling::walkZones(io, d.Zones, [&](zones&) {
        if (!pro && v > 1255) skip(io, form::B); // Spare1
    });
    // The HRX_4N3Pro zone spares follow the zone records, one per zone of the body in
    // ascending position.
    if (pro && v > 1257)
        for (const zones& z : d.Zones)
            if (z.Valid == 1 && io.ok()) skip(io, form::B);
}

template <class IO> void walkUnitsAndContacts(IO& io, int v, HRX_4N3_Data& d) {
    sibling::walkUnits(io, d.CBs, /*nulEmptyPreset=*/true);

    io.at("contacts");
    if (io.reading()) presetContacts(d.Contacts);
    io.packed(d.Contacts);

    io.at("received contacts");
    if (io.reading()) presetContacts(d.RxContacts);
    io.packed(d.RxContacts);
    if (io.reading()) sibling::clearFriends(d.RxContacts);
    if (v > 1233) io.friends(d.RxContacts);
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
    sibling::walkAprsHead(io, a);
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
    sibling::walkWanderChannels(io, d.WanderChannels, {});
    io.at("roaming zones");
    sibling::walkRoamZones(io, d.RoamZones, [&] { sibling::presetRoamZones(d.RoamZones); });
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
    sibling::walkTone5(io, true, s.Tone5, Presets);
    sibling::walkDTMF(io, s.DTMF);
    sibling::walkTone2(io, s.Tone2);
    walkOption(io, v, s.Option);
    sibling::walkAlert(io, s.Alert);
    sibling::walkOneKey(io, s.OneKey, Presets);
    walkChannels(io, v, pro, d);
    sibling::walkRadioIds(io, d.RadioIds, 16);
    walkZones(io, v, pro, d);
    sibling::walkScans(io, d.Scans, ScanMemberCount, [] {});
    walkUnitsAndContacts(io, v, d);
    sibling::walkSmallLists(io, d, Presets, sibling::noTail);
    sibling::walkToneTipsAndGps(io, d.ToneTips, false, d.GpsExampleText);
    walkLaterSections(io, v, pro, d);
}

} // namespace hrx::hrx4n3
