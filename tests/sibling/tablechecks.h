#pragma once
// The checks of what a family reader made of a table-written body: every value the body
// holds against the record field it lands in. A section's check compares each field the
// body wrote and, when it ends, fails for any written value that no check took up and that
// is not named as one the readers do not keep, so a value can be neither misread nor
// forgotten.

#include "tablefixture.h"

#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hrx::test::tables {

class Expect {
public:
    Expect(const Values& v, std::string section) : v_(v), section_(std::move(section)) {}
    Expect(const Expect&) = delete;
    Expect& operator=(const Expect&) = delete;
    ~Expect();

    // A field the body wrote under `name` (fields the family does not have are passed by).
    template <class T> void num(const char* name, T actual) {
        if (take(name)) {
            EXPECT_EQ(int64_t(actual), v_.n(name)) << where(name);
        }
    }
    // A number in steps of 1 / `per` (frequencies in 10 Hz: 100000 per MHz).
    void scaled(const char* name, double actual, double per);
    void mhz(const char* name, double actual) { scaled(name, actual, 100000); }
    void single(const char* name, float actual); // MHz held in single precision
    template <int N> void text(const char* name, const FixedText<N>& actual) {
        if (take(name)) {
            EXPECT_EQ(actual.text(), v_.s(name)) << where(name);
        }
    }
    // Values the readers step over without keeping: by name, or every name that begins
    // with one of `prefixes`.
    void unkept(std::initializer_list<const char*> names);
    void unkeptPrefixes(std::initializer_list<const char*> prefixes);
    // Every value not checked so far.
    void unkeptRest();

private:
    bool take(const char* name);
    std::string where(const char* name) const { return section_ + ": " + name; }

    const Values& v_;
    std::string section_;
    std::set<std::string> taken_;
};

// The first entry of each list the fixture names, and the settings sections.
void CheckTone5(const Fixture& f, const Tone5Data& t);
void CheckDtmf(const Fixture& f, const DTMFData& d);
void CheckTone2(const Fixture& f, const Tone2Data& t);
void CheckOption(const Fixture& f, const option& o);
void CheckAlert(const Fixture& f, const alert_Information& a);
void CheckOneTouch(const Fixture& f, const OneKeyData& k);
// `capsDigiAprs`: the reader stores a DigiAprsUpDate above 1 as 1.
void CheckChannel(const Fixture& f, const ChannelData& c, bool capsDigiAprs);
void CheckRadioId(const Fixture& f, const SelfCodeData& r);
// The zone named first (249) and its members.
void CheckZone(const Fixture& f, const zones& z);
void CheckUnit(const Fixture& f, const CommunicationUnit& u);
void CheckPlainContact(const Fixture& f, const Contacts& c);
void CheckPackedContact(const PackedContact& p, const Contacts& c);
void CheckMessage(const Fixture& f, const SMSData& m);
void CheckFm(const Fixture& f, const Fmdata& m);
void CheckGroupList(const Fixture& f, const GCall_List& g);
void CheckEncryptionCode(const Fixture& f, const EMG_Codes& c);
void CheckOffset(const Fixture& f, double offset);
void CheckTone2Decode(const Fixture& f, const Tone2_Decode& t);
// Tables S, E and O (A and B too with `withAB`) and the GPS example text.
void CheckToneTipsAndGps(const Fixture& f, const ToneTip& t, const FixedText<32>& gps, bool withAB);
void CheckAprsHead(const Fixture& f, const APRS_Information& a);
// The two APRS bytes that open the roaming section.
void CheckRoamingHead(const Fixture& f, const APRS_Information& a);
void CheckRoamingChannel(const Fixture& f, const Wander_Channel& c);
void CheckRoamingZone(const Fixture& f, const Cur_RomaZones& z);
// The APRS fields after the roaming zones, from AprsUpKind on; `keepsReports`: the reader
// keeps the reserved values and the second report IDs and attributes.
void CheckAprsDigital(const Fixture& f, const APRS_Information& a, uint8_t anaAprsBusy,
                      bool keepsReports);
// The analog receive list and the stored positions (as far as the fixture wrote them).
void CheckAnaAprsList(const Fixture& f, const APRS_Information& a);
void CheckAprsPositions(const Fixture& f, const APRS_Information& a);
void CheckTalkAlias(const Fixture& f, const Talk_Alias& t);

// A scan list of either record type (50 or 100 members).
template <class Scan> void CheckScan(const Fixture& f, const Scan& s) {
    const Values& v = f["scan list"];
    Expect e(v, "scan list");
    e.text("Name", s.Name);
    e.num("Scn_Mode", s.Scn_Mode);
    e.num("Scn_PriorityCh", s.Scn_PriorityCh);
    e.num("Scn_PriorityCH1", s.Scn_PriorityCH1);
    e.num("Scn_PriorityCH2", s.Scn_PriorityCH2);
    e.num("Scn_RevertCh", s.Scn_RevertCh);
    e.num("Scn_LookBackTimeA", s.Scn_LookBackTimeA);
    e.num("Scn_LookBackTimeB", s.Scn_LookBackTimeB);
    e.num("Scn_DropoutDelay", s.Scn_DropoutDelay);
    e.num("Scn_DwellTime", s.Scn_DwellTime);
    e.num("CHs", s.CH_Count);
    e.unkept({"ScanDigiGroupHold", "ScanDigiPriHold", "ScanAnaHold"});
    EXPECT_EQ(s.Valid, 1);
    const int count = int(v.n("CHs"));
    for (int k = 0; k < count && k < int(s.CH_Index.size()); ++k) {
        EXPECT_EQ(s.Zone_Index[std::size_t(k)], ScanMemberZone(k)) << "scan member " << k;
        EXPECT_EQ(s.CH_Index[std::size_t(k)], ScanMemberChannel(k)) << "scan member " << k;
    }
    for (std::size_t k = std::size_t(count); k < s.CH_Index.size(); ++k)
        EXPECT_EQ(s.CH_Index[k], -1) << "scan member slot " << k;
}

// The extended options the K512TR- and K530TR-shaped readers keep alike.
template <class OptionEx> void CheckOptionExHead(Expect& e, const OptionEx& x) {
    for (std::size_t i = 0; i < 4; ++i)
        e.mhz(("AutoRepFreq" + std::to_string(i)).c_str(), x.AutoRepFreq[i]);
    e.num("AutoRepeaterB", x.AutoRepeaterB);
    e.num("BookOwnId", x.BookOwnId);
    e.num("AprsDistanceDis", x.AprsDistanceDis);
    e.num("StartChUse", x.StartChUse);
    e.num("StartZone1", x.StartZone1);
    e.num("StartZone2", x.StartZone2);
    e.num("StartCurChan1", x.StartCurChan1);
    e.num("StartCurChan2", x.StartCurChan2);
    e.num("MenuLowPower", x.MenuLowPower);
    e.num("BsModeCheck", x.BsModeCheck);
    e.num("TimeBsCheck", x.TimeBsCheck);
    e.num("BsCheckTimes", x.BsCheckTimes);
    e.num("FixRomanStartOp", x.FixRomanStartOp);
    e.num("TxDimWait", x.TxDimWait);
    e.num("DiviDisEn", x.DiviDisEn);
    e.num("LastHeardChanSet", x.LastHeardChanSet);
    e.num("ChanNameColour", x.ChanNameColour);
    e.num("OutRepNote", x.OutRepNote);
    e.num("RxDimWait", x.RxDimWait);
    e.num("TimeRoamOn", x.TimeRoamOn);
    e.num("CurRoamZone", x.CurRoamZone);
    e.num("RoamEffectChanDis", x.RoamEffectChanDis);
    e.num("FixTimeMute", x.FixTimeMute);
    e.num("ComVersion", x.ComVersion);
    e.num("bkpic", x.bkpic);
}

// The header and the settings sections of a family's settings block.
template <class Settings>
void CheckHeaderAndSettings(const Fixture& f, const Settings& s, int16_t editionFlag) {
    {
        Expect e(f["header"], "header");
        e.text("Model", s.Model);
        e.num("Band", s.Band);
        e.text("Version", s.Version);
        e.num("EditionFlag", editionFlag);
    }
    CheckTone5(f, s.Tone5);
    CheckDtmf(f, s.DTMF);
    CheckTone2(f, s.Tone2);
    CheckOption(f, s.Option);
    CheckAlert(f, s.Alert);
    CheckOneTouch(f, s.OneKey);
}

// The lists every family's body holds, from the channels to the GPS example text (the
// received contacts aside), each at the first record the fixture names and its last;
// `radioIds` and `messages` are the family's lists of those.
template <class D, class RadioIds, class Messages>
void CheckLists(const Fixture& f, const D& d, const RadioIds& radioIds, const Messages& messages,
                bool capsDigiAprs, bool toneTipsAB) {
    CheckChannel(f, d.Channels[5], capsDigiAprs);
    EXPECT_EQ(d.Channels[4001].Valid, 1);
    CheckRadioId(f, radioIds[3]);
    EXPECT_EQ(radioIds[249].Valid, 1);
    CheckZone(f, d.Zones[249]);
    EXPECT_EQ(d.Zones[7].Valid, 1);
    CheckScan(f, d.Scans[4]);
    EXPECT_EQ(d.Scans[249].Valid, 1);
    CheckUnit(f, d.CBs[2]);
    EXPECT_EQ(d.CBs[127].Valid, 1);
    if (f.contacts.empty()) {
        CheckPlainContact(f, d.Contacts[5]);
        EXPECT_EQ(d.Contacts[9999].Valid, 1);
    }
    for (const PackedContact& p : f.contacts)
        CheckPackedContact(p, d.Contacts[std::size_t(p.id - 1)]);
    CheckMessage(f, messages[8]);
    EXPECT_EQ(messages[99].Valid, 1);
    CheckFm(f, d.FMs[9]);
    EXPECT_EQ(d.FMs[100].Valid, 1);
    CheckGroupList(f, d.GCalls[10]);
    EXPECT_EQ(d.GCalls[249].Valid, 1);
    CheckEncryptionCode(f, d.EmgCodes[11]);
    EXPECT_NE(d.EmgCodes[31].Code_N, 65535);
    EXPECT_EQ(d.EmgCodes[0].Code_N, 65535) << "a code not named keeps its preset";
    CheckOffset(f, d.AutoRepFreqs[12]);
    EXPECT_NE(d.AutoRepFreqs[249], 0);
    CheckTone2Decode(f, d.Tone2Decodes[13]);
    EXPECT_EQ(d.Tone2Decodes[15].Valid, 1);
    CheckToneTipsAndGps(f, d.ToneTips, d.GpsExampleText, toneTipsAB);
}

// The roaming channels and zones, as far as the body holds them (none: none in use).
template <class D> void CheckRoaming(const Fixture& f, const D& d) {
    if (f.rows.count("roaming")) CheckRoamingHead(f, d.Aprs);
    if (f.rows.count("roaming channel")) {
        CheckRoamingChannel(f, d.WanderChannels[14]);
        EXPECT_EQ(d.WanderChannels[249].Valid, 1);
    } else {
        EXPECT_EQ(d.WanderChannels[14].Valid, 0);
    }
    if (f.rows.count("roaming zone")) {
        CheckRoamingZone(f, d.RoamZones[15]);
        EXPECT_EQ(d.RoamZones[63].Valid, 1);
    } else {
        EXPECT_EQ(d.RoamZones[15].Valid, 0);
    }
}

// The member tables of a body with full ones (Shape::fullMembers).
template <class D> void CheckFullMembers(const Fixture& f, const D& d) {
    CheckZone(f, d.Zones[249]);
    CheckScan(f, d.Scans[4]);
    CheckGroupList(f, d.GCalls[10]);
    CheckRoamingZone(f, d.RoamZones[15]);
}

} // namespace hrx::test::tables
