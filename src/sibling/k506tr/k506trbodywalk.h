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

#include "sibling/shared/presets.h"
#include "sibling/shared/sectionwalks.h"

#include <array>

namespace hrx::k506tr {

using sibling::EntryForm;
using sibling::presetContacts;
using sibling::u8Since;

inline constexpr sibling::Presets Presets = sibling::FamilyPresets;

template <class IO> void walkTone5(IO& io, int tag, Tone5Data& t) {
    sibling::walkTone5(io, tag <= 1234, t, Presets);
}

template <class IO> void walkOption(IO& io, int tag, option& o, K506TR_OptionExtra& x) {
    sibling::walkOptionCore(io, o, [&] { u8Since(io, tag > 1238, x.AutoRepeaterB, 0); });
    u8Since(io, tag != 1230, o.CallModeDisKind, 0);
    u8Since(io, tag > 1239, x.BookOwnId, 0);
}

template <class IO> void walkChannels(IO& io, int tag, K506TR_Data& d) {
    sibling::walkChannels(io, d.Channels, [&](ChannelData& c) {
        u8Since(io, tag > 1234, c.link_measure, 0);
        u8Since(io, tag > 1236, c.simplex, 0);
        u8Since(io, tag > 1240, c.DigiAprsUpDate, 0);
        u8Since(io, tag > 1240, c.DigiAprsUpNum, 0);
        u8Since(io, tag > 1243, c.rec_only, 0);
    });
}

template <class IO> void walkLists(IO& io, int tag, K506TR_Data& d) {
    sibling::walkRadioIds(io, d.RadioIds, 16);
    sibling::walkZones(io, d.Zones, sibling::noTail);
    sibling::walkScans(io, d.Scans, ScanMemberCount, [] {});
    sibling::walkUnits(io, d.CBs, /*nulEmptyPreset=*/false);

    io.at("contacts");
    if (io.reading()) presetContacts(d.Contacts);
    if (d.EditionFlag == 1)
        io.packed(d.Contacts);
    else
        sibling::walkContactEntries(io, d.Contacts);

    io.at("received contacts");
    if (io.reading()) presetContacts(d.RxContacts);
    io.packed(d.RxContacts);
    if (io.reading()) sibling::clearFriends(d.RxContacts);
    if (tag > 1233) io.friends(d.RxContacts);

    sibling::walkSmallLists(io, d, Presets, sibling::noTail);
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
    sibling::walkDTMF(io, s.DTMF);
    sibling::walkTone2(io, s.Tone2);
    walkOption(io, tag, s.Option, s.OptionExtra);
    sibling::walkAlert(io, s.Alert);
    sibling::walkOneKey(io, s.OneKey, Presets);
    walkChannels(io, tag, d);
    walkLists(io, tag, d);

    sibling::walkToneTipsAndGps(io, d.ToneTips, false, d.GpsExampleText);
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
