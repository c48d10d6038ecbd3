/*
 * Compares the records a reader filled with the values a fixture says were written into the body.
 * Each check opens an Expect on one named section, and every comparison through it both tests a
 * field and marks the value's name as taken. When the Expect goes out of scope, its destructor
 * fails the test for each name still unmarked, so the braces and loop bodies here decide when a
 * section is closed. Constants such as Valid, ID and the -1 of free member slots are tested
 * directly, outside that bookkeeping.
 */
#include "tablechecks.h"

#include <algorithm>

namespace hrx::test::tables {

// Runs at the end of the enclosing scope, also after an early return. ADD_FAILURE is not fatal, so
// every forgotten name is listed in one run rather than just the first.
Expect::~Expect() {
    for (const std::string& name : v_.names())
        if (!taken_.count(name)) ADD_FAILURE() << where(name.c_str()) << " was never checked";
}

// False means the section has no such value, and the caller then skips its comparison. The name is
// marked before the comparison runs, so a wrong value is reported once as a mismatch and not again
// as unchecked.
bool Expect::take(const char* name) {
    if (!v_.has(name)) return false;
    taken_.insert(name);
    return true;
}

// The body holds a whole number of steps, which is divided here to meet the record's unit:
// 43012500 with a `per` of 100000 is expected as 430.125. EXPECT_DOUBLE_EQ allows a few units in
// the last place, so the reader may reach the value by a slightly different calculation.
void Expect::scaled(const char* name, double actual, double per) {
    if (take(name)) {
        EXPECT_DOUBLE_EQ(actual, double(v_.n(name)) / per) << where(name);
    }
}

void Expect::single(const char* name, float actual) {
    if (take(name)) {
        // The division is done in double and narrowed once at the end, so the expected value
        // carries a single rounding to float. Comparing in double would fail for values that float
        // cannot hold exactly.
        EXPECT_FLOAT_EQ(actual, float(double(v_.n(name)) / 100000)) << where(name);
    }
}

// The result of take is dropped on purpose: a listed name that this body does not have is simply
// passed over, so one list can serve several bodies.
void Expect::unkept(std::initializer_list<const char*> names) {
    for (const char* name : names)
        take(name);
}

void Expect::unkeptPrefixes(std::initializer_list<const char*> prefixes) {
    for (const std::string& name : v_.names())
        for (const char* prefix : prefixes)
            if (name.rfind(prefix, 0) == 0) taken_.insert(name);
}

// Switches off the destructor's report for this section. Comparisons made afterwards still run,
// because take looks at the values and not at what was marked before.
void Expect::unkeptRest() {
    for (const std::string& name : v_.names())
        taken_.insert(name);
}

// Each block or loop pass has its own Expect, so a name that occurs in several sections, such as
// UncodeAck or ToneCount, is tracked separately for each of them.
void CheckTone5(const Fixture& f, const Tone5Data& t) {
    {
        const Values& v = f["5Tone"];
        Expect e(v, "5Tone");
        e.num("UncodeAck", t.UncodeAck);
        e.num("UncodeToneSet", t.UncodeToneSet);
        e.num("UncodeToneCount", t.UncodeToneCount);
        e.num("UncodeToneLong", t.UncodeToneLong);
        // The name found in the body picks the branch. Both names are compared with the same
        // field, UncodeTones_Reserved, and only the second branch goes on to UncodeTones2.
        if (v.has("UncodeTones")) {
            // The HRX_4N3 bodies' six-byte text.
            e.text("UncodeTones", t.UncodeTones_Reserved);
        } else {
            e.text("UncodeTones_Reserved", t.UncodeTones_Reserved);
            // The six-byte text of older bodies stands for both.
            if (f.tag <= 1238) {
                // Up to tag 1238 the expected text of UncodeTones2 is the one written as
                // UncodeTones_Reserved; from 1239 on it has its own value. This comparison uses
                // another name's value and so bypasses take, which is why UncodeTones2 is marked
                // by hand below in case the section lists it.
                EXPECT_EQ(t.UncodeTones2.text(), v.s("UncodeTones_Reserved"));
                e.unkept({"UncodeTones2"});
            } else {
                e.text("UncodeTones2", t.UncodeTones2);
            }
        }
        e.num("EncodeDelay", t.EncodeDelay);
        e.num("EndTM", t.EndTM);
        e.num("LockOutTM", t.LockOutTM);
        e.num("UncodeResetTime", t.UncodeResetTime);
        e.num("FirstDelay", t.FirstDelay);
        e.num("Beep", t.Beep);
        e.num("ANI_InterChar", t.ANI_InterChar);
        e.num("StopTimeCode", t.StopTimeCode);
        e.num("StopTime", t.StopTime);
        e.num("DecodeTime", t.DecodeTime);
        e.num("FirstDelayAfterStop", t.FirstDelayAfterStop);
        e.num("R5toneDecUnits", t.R5toneDecUnits);
        e.num("R5toneDecAnyId", t.R5toneDecAnyId);
    }
    {
        const Tone5Infomation2& c = t.Tone5Infomation2[2]; // number 3
        Expect e(f["information code"], "information code");
        e.num("CodeType", c.CodeType);
        e.num("UncodeAck", c.UncodeAck);
        e.num("ToneCount", c.ToneCount);
        e.text("Tones", c.Tones);
        e.text("ToneShow", c.ToneShow);
        // Entry 16 is the last one looked at. A count above zero is enough to show that the reader
        // filled it, without comparing its contents.
        EXPECT_GT(t.Tone5Infomation2[15].ToneCount, 0) << "information code 16";
    }
    // Pointers let both codes go through the same checks without copying the records. All pairs in
    // the braces must have the same type, or the loop's list cannot be deduced.
    for (const auto& [name, code] :
         {std::pair{"start code", &t.Tone5InfoStart}, std::pair{"end code", &t.Tone5InfoEnd}}) {
        Expect e(f[name], name);
        e.num("ToneCount", code->ToneCount);
        e.text("Tones", code->Tones);
        e.num("ToneSet", code->ToneSet);
        e.num("ToneLong", code->ToneLong);
    }
    {
        const Tone5Info& c = t.Tone5Info[6]; // number 7
        Expect e(f["5Tone code"], "5Tone code");
        // IDs in this list start at 1, so index 6 holds ID 7 and index 99 holds code 100.
        EXPECT_EQ(c.ID, 7);
        EXPECT_EQ(c.Valid, 1);
        e.num("CodeType", c.CodeType);
        e.num("ToneSet", c.ToneSet);
        e.num("ToneCount", c.ToneCount);
        e.num("ToneLong", c.ToneLong);
        e.text("Tones", c.Tones);
        e.text("ToneShow", c.ToneShow);
        EXPECT_EQ(t.Tone5Info[99].Valid, 1) << "5Tone code 100";
        // The 70 is not a value from the fixture but what the record held before reading. It
        // catches a reader that clears or overwrites entries the body does not name.
        EXPECT_EQ(t.Tone5Info[0].ToneLong, 70) << "a code not named keeps its preset";
    }
}

void CheckDtmf(const Fixture& f, const DTMFData& d) {
    {
        Expect e(f["DTMF code"], "DTMF code");
        // These codes are numbered from zero, unlike the 5Tone ones: index 4 is code 4, and index
        // 15 is code 15.
        e.num("Length", d.DTMFEncInfo[4].Length);
        e.text("Code", d.DTMFEncInfo[4].Code);
        EXPECT_GT(d.DTMFEncInfo[15].Length, 0) << "DTMF code 15";
    }
    for (const auto& [name, code] :
         {std::pair{"DTMF start", &d.DTMFEncStart}, std::pair{"DTMF end", &d.DTMFEncEnd},
          std::pair{"DTMF kill", &d.DTMFKill}, std::pair{"DTMF stun", &d.DTMFStun}}) {
        Expect e(f[name], name);
        e.num("Length", code->Length);
        e.text("Code", code->Code);
    }
    Expect e(f["DTMF"], "DTMF");
    e.num("InterCode", d.InterCode);
    e.num("GroupCode", d.GroupCode);
    e.num("UncodeAck", d.UncodeAck);
    // Several names in this section differ from their fields: TM, DECTM, ID, Beep, ENDTM,
    // LOCKOUTTM and Speed land in members with a DTMF prefix. The string has to match the
    // fixture's spelling, because an unknown name is skipped silently by take and the real one is
    // then reported as unchecked.
    e.num("TM", d.DTMF_TM);
    e.num("EncodeDelay", d.EncodeDelay);
    e.num("DECTM", d.DTMF_DECTM);
    e.text("ID", d.DTMFID);
    e.num("Beep", d.DTMF_Beep);
    e.num("ENDTM", d.DTMF_ENDTM);
    e.num("LOCKOUTTM", d.DTMF_LOCKOUTTM);
    e.num("Speed", d.DTMFSpeed);
    e.num("PTTID", d.PTTID);
    e.num("D_Code", d.D_Code);
}

void CheckTone2(const Fixture& f, const Tone2Data& t) {
    {
        Expect e(f["2Tone"], "2Tone");
        e.num("Tone1", t.Tone1);
        e.num("Tone2", t.Tone2);
        e.num("LongTone", t.LongTone);
        e.num("Interval", t.Interval);
        e.num("ResetTime", t.ResetTime);
        e.num("Beep", t.Beep);
    }
    const tone2inf& c = t.tone2inf[1]; // number 2
    Expect e(f["2Tone entry"], "2Tone entry");
    EXPECT_EQ(c.ID, 2);
    EXPECT_EQ(c.Valid, 1);
    // The tones are written in tenths, so a written 10000 is expected as 1000.0 in the record.
    e.scaled("FirstTone", c.FirstTone, 10);
    e.scaled("SecondTone", c.SecondTone, 10);
    e.text("ToneShow", c.ToneShow);
    EXPECT_EQ(t.tone2inf[23].Valid, 1) << "2Tone entry 24";
}

// One list serves bodies with different sets of options: a name the section lacks is passed by,
// while a written option without a line here fails when `e` is destroyed. A new option in the
// fixture therefore needs a line in this function.
void CheckOption(const Fixture& f, const option& o) {
    Expect e(f["option"], "option");
    e.num("Beep", o.Beep);
    e.num("DSP", o.DSP);
    e.num("KeyLock", o.KeyLock);
    e.num("AutoPowerOff", o.AutoPowerOff);
    e.num("TOT", o.TOT);
    e.num("Language", o.Language);
    e.num("StartDspSet", o.StartDspSet);
    e.num("Password", o.Password);
    e.num("Step", o.Step);
    e.num("SQL1", o.SQL1);
    e.num("SQL2", o.SQL2);
    e.num("PowerSave", o.PowerSave);
    e.num("VOX", o.VOX);
    e.num("VOX_Delay", o.VOX_Delay);
    e.num("ScanType", o.ScanType);
    e.num("MicLevel", o.MicLevel);
    // The ten key entries are written as pf0 to pf9. The joined string is a temporary that lives
    // until the end of the statement, and take stores its own copy of the name, so passing c_str()
    // is fine.
    for (std::size_t i = 0; i < 10; ++i)
        e.num(("pf" + std::to_string(i)).c_str(), o.option_key[i].pf);
    e.num("RMV1", o.RMV1);
    e.num("RMV2", o.RMV2);
    e.num("STE_Type", o.STE_Type);
    e.num("STE_Freq", o.STE_Freq);
    e.num("GroupTalkHold", o.GroupTalkHold);
    e.num("PersonTalkHold", o.PersonTalkHold);
    e.num("PreWave", o.PreWave);
    e.num("Preamble", o.Preamble);
    e.num("Work_FMCH", o.Work_FMCH);
    e.num("FM_VFO", o.FM_VFO);
    e.num("Work_Zone1", o.Work_Zone1);
    e.num("Work_Zone2", o.Work_Zone2);
    e.num("FM_En", o.FM_En);
    e.num("Record_En", o.Record_En);
    e.num("FailAlarm", o.FailAlarm);
    e.num("MonType", o.MonType);
    e.num("Lightness", o.Lightness);
    e.num("AutoBKLightTime", o.AutoBKLightTime);
    e.num("Gps", o.Gps);
    e.num("MsgRing", o.MsgRing);
    e.num("FreqDis", o.FreqDis);
    e.num("FmMon", o.FmMon);
    e.num("MainState", o.MainState);
    e.num("SubMode", o.SubMode);
    e.num("TBST", o.TBST);
    e.num("CallRing", o.CallRing);
    e.num("TmZone", o.TmZone);
    e.num("TalkTips", o.TalkTips);
    e.num("OverVoice", o.OverVoice);
    e.num("VoxHeadset", o.VoxHeadset);
    e.text("Start_Char", o.Start_Char);
    e.text("Password_Char", o.Password_Char);
    e.num("Voice_Note", o.Voice_Note);
    e.num("SqOnVoice", o.SqOnVoice);
    e.num("IdleWait", o.IdleWait);
    e.num("MissCallFilter", o.MissCallFilter);
    e.num("Boot_Sound", o.Boot_Sound);
    e.num("TalkOverPoint", o.TalkOverPoint);
    e.num("MaxVol", o.MaxVol);
    e.num("DigiStunKillEn", o.DigiStunKillEn);
    e.num("RemoteMoniEn", o.RemoteMoniEn);
    e.num("GpsReplyEn", o.GpsReplyEn);
    e.num("ContactOutSetEn", o.ContactOutSetEn);
    e.text("Start_Char2", o.Start_Char2);
    e.num("PfLongTime", o.PfLongTime);
    e.num("VolNoteEn", o.VolNoteEn);
    e.num("AutoRepeater", o.AutoRepeater);
    e.num("DigiMoni", o.DigiMoni);
    e.num("ManDownWait", o.ManDownWait);
    e.num("AnaHoldTime", o.AnaHoldTime);
    e.num("DateDisKind", o.DateDisKind);
    // These four are floats in the record, hence single instead of mhz, whose double comparison
    // would be too strict for them.
    e.single("VfoScanFreq0", o.VfoScanFreq0);
    e.single("VfoScanFreq1", o.VfoScanFreq1);
    e.single("VfoScanFreq2", o.VfoScanFreq2);
    e.single("VfoScanFreq3", o.VfoScanFreq3);
    e.num("UhfAutoRep", o.UhfAutoRep);
    e.num("VhfAutoRep", o.VhfAutoRep);
    e.num("CurTalkPathHold", o.CurTalkPathHold);
    e.num("PriZoneA", o.PriZoneA);
    e.num("PriZoneB", o.PriZoneB);
    e.num("EnSoundEffect", o.EnSoundEffect);
    e.num("MsgOacsuSet", o.MsgOacsuSet);
    e.num("DigiMoniCc", o.DigiMoniCc);
    e.num("DigiMoniId", o.DigiMoniId);
    e.num("DigiMoniSlot", o.DigiMoniSlot);
    e.num("LastCallDis", o.LastCallDis);
    e.num("EarMaxVol", o.EarMaxVol);
    e.num("GpsTextUsed", o.GpsTextUsed);
    e.num("RecordDelay", o.RecordDelay);
    e.num("CallModeDisKind", o.CallModeDisKind);
    e.num("BlueToothOn", o.BlueToothOn);
    e.num("MicInBlueTooth", o.MicInBlueTooth);
    e.num("SpkInBlueTooth", o.SpkInBlueTooth);
    e.num("WtRecordNote", o.WtRecordNote);
    e.num("MeasurePeriod", o.MeasurePeriod);
    e.num("BhtMicGain", o.BhtMicGain);
    e.num("BhtSpkGain", o.BhtSpkGain);
    e.num("ChanNumDisKind", o.ChanNumDisKind);
    e.num("MenuDisWorkContact", o.MenuDisWorkContact);
    e.num("WanderPerod", o.WanderPerod);
    e.num("Ext_Opt1", o.Ext_Opt1);
    e.num("WanderEffectWait", o.WanderEffectWait);
    e.num("Ext_Opt2", o.Ext_Opt2);
}

void CheckAlert(const Fixture& f, const alert_Information& a) {
    Expect e(f["alert"], "alert");
    e.num("AnaKind", a.AnaKind);
    e.num("ToneType", a.ToneType);
    e.num("Tone_ID", a.Tone_ID);
    e.num("Time", a.Time);
    e.num("Tx_Time", a.Tx_Time);
    e.num("Rx_Time", a.Rx_Time);
    e.num("AnaChan", a.AnaChan);
    // The written name is Set, but the value lands in Set1. CallType and CallCode below likewise
    // go to the nested contact's Call_Type and Code.
    e.num("Set", a.Set1);
    e.num("Cycle", a.Cycle);
    e.num("DigiKind", a.DigiKind);
    e.num("DigiChan", a.DigiChan);
    e.num("Digi_Time", a.Digi_Time);
    e.num("Digi_Tx_Time", a.Digi_Tx_Time);
    e.num("Digi_Rx_Time", a.Digi_Rx_Time);
    e.num("Digi_Set", a.Digi_Set);
    e.num("Digi_Cycle", a.Digi_Cycle);
    e.num("AloneTime", a.AloneTime);
    e.num("AloneProTime", a.AloneProTime);
    e.num("AloneAck", a.AloneAck);
    e.num("DigiAlarmRevEn", a.DigiAlarmRevEn);
    e.num("CallType", a.alert_Information_contact.Call_Type);
    e.num("CallCode", a.alert_Information_contact.Code);
    // Takes every written name that begins with Alert or Ext1 without comparing it. The match is
    // case-sensitive and runs from the first letter, so AloneTime and the other fields above are
    // not covered by it.
    e.unkeptPrefixes({"Alert", "Ext1"});
}

void CheckOneTouch(const Fixture& f, const OneKeyData& k) {
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string name = "quick call " + std::to_string(i);
        // A new Expect for each pass closes one quick call before the next is opened, and the
        // index in the section name tells which of the four failed.
        Expect e(f[name], name);
        e.num("Kind", k.QiuckCall[i].Kind);
        e.num("Call_ID", k.QiuckCall[i].Call_ID);
    }
    {
        const StatusInformation& s = k.StatusInformation[5];
        Expect e(f["stored content"], "stored content");
        EXPECT_EQ(s.Valid, 1);
        // The stored ID is one more than the index. The label in the last check of this block
        // gives the index, so "stored content 31" is the entry whose ID would be 32.
        EXPECT_EQ(s.ID, 6);
        e.text("Content", s.Content);
        EXPECT_EQ(k.StatusInformation[31].Valid, 1) << "stored content 31";
    }
    const OneKeys& key = k.OneKeys[6];
    Expect e(f["one-touch key"], "one-touch key");
    e.num("Kind", key.Kind);
    e.num("MenuType", key.MenuType);
    e.num("CallAttr", key.CallAttr);
    e.num("CallList", key.CallList);
    e.num("CallKind", key.CallKind);
    e.num("Content_ID", key.Content_ID);
    // Keys the body does not name keep their presets.
    EXPECT_EQ(k.OneKeys[13].MenuType, 1);
    EXPECT_EQ(k.OneKeys[13].Kind, 1);
}

// Expects the record at index 5, whose ID is 6. All the names but DigiAprsUpDate go through `e` by
// plain comparison; that one depends on the family and is worked out separately.
void CheckChannel(const Fixture& f, const ChannelData& c, bool capsDigiAprs) {
    const Values& v = f["channel"];
    Expect e(v, "channel");
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.ID, 6);
    e.mhz("RX_Fre", c.RX_Fre);
    e.num("Dup", c.Dup);
    e.mhz("Offset_Fre", c.Offset_Fre);
    e.num("Type", c.Type);
    e.num("Power", c.Power);
    e.num("WN", c.WN);
    e.num("Invert", c.Invert);
    e.num("OVIE", c.OVIE);
    e.num("OacsuSet", c.OacsuSet);
    e.num("TalkAround", c.TalkAround);
    e.num("Dec_Type", c.Dec_Type);
    e.num("Dec_CTCSS", c.Dec_CTCSS);
    e.num("Dec_DCS", c.Dec_DCS);
    e.num("Enc_Type", c.Enc_Type);
    e.num("Enc_CTCSS", c.Enc_CTCSS);
    e.num("Enc_DCS", c.Enc_DCS);
    e.num("Define_CTCSS", c.Define_CTCSS);
    e.num("Call_ID", c.Call_ID);
    e.num("Own_ID", c.Own_ID);
    e.num("Ptt_ID", c.Ptt_ID);
    e.num("RepLock", c.RepLock);
    e.num("SQLCON", c.SQLCON);
    e.num("ScanList", c.ScanList);
    e.num("GroupID", c.GroupID);
    e.num("RPGA", c.RPGA);
    e.num("RPGRCODE_2T", c.RPGRCODE_2T);
    e.num("RPGRCODE_5T", c.RPGRCODE_5T);
    e.num("DTMFCode", c.DTMFCode);
    e.num("CC", c.CC);
    e.num("Slot", c.Slot);
    e.num("TDMA", c.TDMA);
    e.num("TRUNK", c.TRUNK);
    e.num("BS_Mode", c.BS_Mode);
    e.num("EMG_Key", c.EMG_Key);
    e.num("Alone", c.Alone);
    e.num("EMG_Kind", c.EMG_Kind);
    e.text("Name", c.Name);
    e.num("R2ToneDecGroup", c.R2ToneDecGroup);
    e.num("link_measure", c.link_measure);
    e.num("simplex", c.simplex);
    e.num("AprsUpDate", c.AprsUpDate);
    if (v.has("DigiAprsUpDate")) {
        const int64_t written = v.n("DigiAprsUpDate");
        // With the cap, a written 3 is expected as 1 and a written 0 stays 0; without it, 3 is
        // expected as 3. Since num could only compare with the written value, the test is made
        // directly and the name is marked afterwards.
        EXPECT_EQ(c.DigiAprsUpDate, capsDigiAprs ? std::min<int64_t>(written, 1) : written);
        e.unkept({"DigiAprsUpDate"});
    }
    e.num("AprsUpKind", c.AprsUpKind);
    e.num("DigiAprsUpNum", c.DigiAprsUpNum);
    e.num("Offset_Fre_Ex", c.Offset_Fre_Ex);
    e.num("CurRoamZone", c.CurRoamZone);
    e.num("Response", c.Response);
    e.num("roam_forbid", c.roam_forbid);
    e.num("NormalEmgCode", c.NormalEmgCode);
    e.num("mul_emg", c.mul_emg);
    e.num("random_emg", c.random_emg);
    e.unkeptPrefixes({"Extra", "Ext1", "Spare"});
}

void CheckRadioId(const Fixture& f, const SelfCodeData& r) {
    Expect e(f["radio ID"], "radio ID");
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.ID, 4);
    e.num("Code", r.Code);
    e.text("Name", r.Name);
}

// The member list is checked in two parts, split at the written count: the slots below it must
// hold the fixture's members in order, and the rest must be free.
void CheckZone(const Fixture& f, const zones& z) {
    const Values& v = f["zone"];
    Expect e(v, "zone");
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.ID, 250);
    e.num("CHs", z.CH_Count);
    const int count = int(v.n("CHs"));
    // The second bound keeps the loop inside the table if the written count is larger than the
    // record can hold.
    for (int k = 0; k < count && k < int(z.CH_Index.size()); ++k)
        EXPECT_EQ(z.CH_Index[std::size_t(k)], ZoneMember(k)) << "zone member " << k;
    // Begins at the first slot past the members. With a count of 3, slots 0 to 2 were compared
    // above and slots from 3 on must be -1; with a full table this loop does nothing.
    for (std::size_t k = std::size_t(count); k < z.CH_Index.size(); ++k)
        EXPECT_EQ(z.CH_Index[k], -1) << "zone member slot " << k;
    e.num("CurWorkCH", z.CurWorkCH);
    e.num("CurWorkCH_Sub", z.CurWorkCH_Sub);
    e.text("ZoneName", z.ZoneName);
    e.unkept({"ZoneExtra", "Spare1"});
}

void CheckUnit(const Fixture& f, const CommunicationUnit& u) {
    Expect e(f["unit"], "unit");
    EXPECT_EQ(u.Valid, 1);
    e.num("Num", u.Num);
    e.text("CallID", u.CallID);
    e.text("CBName", u.CBName);
}

// Used when the fixture has no packed contacts; otherwise CheckPackedContact runs for each of
// them.
void CheckPlainContact(const Fixture& f, const Contacts& c) {
    Expect e(f["contact"], "contact");
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.ID, 6);
    e.num("Call_Type", c.Call_Type);
    e.num("Code", c.Code);
    e.num("Ring", c.Ring);
    e.text("Name", c.Name);
    e.text("City", c.City);
    e.text("CallSign", c.CallSign);
    e.text("Prov", c.Prov);
    e.text("Country", c.Country);
    e.text("Remarks", c.Remarks);
}

// There is no Expect here because the contact comes as a struct and not as named values, so a
// field added to PackedContact has to be added by hand. The trace puts the contact's id on every
// failure, which is needed because the caller loops over many contacts.
void CheckPackedContact(const PackedContact& p, const Contacts& c) {
    SCOPED_TRACE("packed contact " + std::to_string(p.id));
    // The caller picks the record at index id - 1, so this confirms that the reader put the
    // contact in the slot that belongs to its ID.
    EXPECT_EQ(c.ID, p.id);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Code, p.code);
    EXPECT_EQ(c.Call_Type, p.callType);
    EXPECT_EQ(c.Ring, p.ring);
    EXPECT_EQ(c.Name.text(), QString::fromLatin1(p.name));
    EXPECT_EQ(c.City.text(), QString::fromLatin1(p.city));
    EXPECT_EQ(c.CallSign.text(), QString::fromLatin1(p.callSign));
    EXPECT_EQ(c.Prov.text(), QString::fromLatin1(p.prov));
    EXPECT_EQ(c.Country.text(), QString::fromLatin1(p.country));
    EXPECT_EQ(c.Remarks.text(), QString::fromLatin1(p.remarks));
}

void CheckMessage(const Fixture& f, const SMSData& m) {
    Expect e(f["message"], "message");
    EXPECT_EQ(m.Valid, 1);
    e.text("Context", m.Context);
}

void CheckFm(const Fixture& f, const Fmdata& m) {
    Expect e(f["FM channel"], "FM channel");
    EXPECT_EQ(m.Valid, 1);
    e.num("Scan", m.Scan);
    // FM frequencies are written in hundredths, not in the 100000 steps that mhz assumes: a
    // written 9750 is expected as 97.5.
    e.scaled("RxFre", m.RxFre, 100);
    e.unkept({"Name"});
}

// Works like the zone check: G_Count splits the table into members that must match GroupMember in
// order and remaining slots that must be -1.
void CheckGroupList(const Fixture& f, const GCall_List& g) {
    const Values& v = f["group list"];
    Expect e(v, "group list");
    EXPECT_EQ(g.Valid, 1);
    e.text("G_Name", g.G_Name);
    e.num("G_Count", g.G_Count);
    const int count = int(v.n("G_Count"));
    for (int k = 0; k < count && k < int(g.G_Call.size()); ++k)
        EXPECT_EQ(g.G_Call[std::size_t(k)], GroupMember(k)) << "group member " << k;
    for (std::size_t k = std::size_t(count); k < g.G_Call.size(); ++k)
        EXPECT_EQ(g.G_Call[k], -1) << "group member slot " << k;
}

// Only the two numbers are compared, and no Valid flag is tested. CheckLists tells a code the body
// names from one it does not by Code_N, which is 65535 for the latter.
void CheckEncryptionCode(const Fixture& f, const EMG_Codes& c) {
    Expect e(f["encryption code"], "encryption code");
    e.num("Code_N", c.Code_N);
    e.num("Code_E", c.Code_E);
}

// An offset is a bare number in the data, so the entry itself is passed instead of a record.
void CheckOffset(const Fixture& f, double offset) {
    Expect e(f["offset"], "offset");
    e.mhz("Offset", offset);
}

void CheckTone2Decode(const Fixture& f, const Tone2_Decode& t) {
    Expect e(f["2Tone decode"], "2Tone decode");
    EXPECT_EQ(t.Valid, 1);
    // Here the ID equals the index, 13 for both, whereas the 2Tone entries above have an ID one
    // higher than their index.
    EXPECT_EQ(t.ID, 13);
    e.scaled("FirstTone", t.FirstTone, 10);
    e.scaled("SecondTone", t.SecondTone, 10);
    e.num("Decode_ACK", t.Decode_ACK);
    e.text("ToneShow", t.ToneShow);
}

void CheckToneTipsAndGps(const Fixture& f, const ToneTip& t, const FixedText<32>& gps,
                         bool withAB) {
    // Pointers to the five tables let one loop serve them all, and the letter becomes part of the
    // section name: the third row of table E is "tone tip E2".
    const std::pair<const char*, const std::array<ToneTipRow, 5>*> tables[] = {{"S", &t.ToneTip_S},
                                                                               {"E", &t.ToneTip_E},
                                                                               {"O", &t.ToneTip_O},
                                                                               {"A", &t.ToneTip_A},
                                                                               {"B", &t.ToneTip_B}};
    for (const auto& [table, rows] : tables) {
        // Skips before the section is looked up, so nothing is asked of the fixture for tables A
        // and B when the family does not have them.
        if (!withAB && (table[0] == 'A' || table[0] == 'B')) continue;
        for (std::size_t r = 0; r < 5; ++r) {
            const std::string name = std::string("tone tip ") + table + std::to_string(r);
            Expect e(f[name], name);
            e.num("Freq", (*rows)[r].Freq);
            e.num("Time", (*rows)[r].Time);
        }
    }
    Expect e(f["GPS"], "GPS");
    e.text("GpsExampleText", gps);
}

// One APRS record is filled from several sections of the body. This check covers the first; the
// roaming head, digital, receive list and position checks below cover the others on the same
// record.
void CheckAprsHead(const Fixture& f, const APRS_Information& a) {
    Expect e(f["APRS"], "APRS");
    e.num("AprsUpDate", a.AprsUpDate);
    e.mhz("AprsTxFreq", a.AprsTxFreq);
    e.num("AprsTxDelay", a.AprsTxDelay);
    e.num("AprsTxCdt", a.AprsTxCdt);
    e.num("AprsCtc", a.AprsCtc);
    e.num("AprsDcs", a.AprsDcs);
    e.num("AprsTxSpace", a.AprsTxSpace);
    e.num("AprsFixTime", a.AprsFixTime);
    e.num("AprsBeep", a.AprsBeep);
    e.num("FixPoinsion", a.FixPoinsion);
    e.num("LatiDegree", a.LatiDegree);
    e.num("LatiMinInt", a.LatiMinInt);
    e.num("LatiMinMark", a.LatiMinMark);
    e.num("LatiKind", a.LatiKind);
    e.num("LongtiDegree", a.LongtiDegree);
    e.num("LongtiMinInt", a.LongtiMinInt);
    e.num("LongtiMinMark", a.LongtiMinMark);
    e.num("LongtiKind", a.LongtiKind);
    e.text("DestAdd", a.DestAdd);
    e.num("DestId", a.DestId);
    e.text("SourceAdd", a.SourceAdd);
    e.num("SourceId", a.SourceId);
    e.text("GateAdd", a.GateAdd);
    e.text("GpsTable", a.GpsTable);
    e.text("GpsIcon", a.GpsIcon);
    e.text("AprsTxText", a.AprsTxText);
}

void CheckRoamingHead(const Fixture& f, const APRS_Information& a) {
    Expect e(f["roaming"], "roaming");
    e.num("AprsTxPower", a.AprsTxPower);
    e.num("AprsPrewave", a.AprsPrewave);
}

void CheckRoamingChannel(const Fixture& f, const Wander_Channel& c) {
    Expect e(f["roaming channel"], "roaming channel");
    EXPECT_EQ(c.Valid, 1);
    e.mhz("RX_Freq", c.RX_Freq);
    e.mhz("TX_Freq", c.TX_Freq);
    e.num("CC", c.CC);
    e.num("Slot", c.Slot);
    e.text("WCName", c.WCName);
}

void CheckRoamingZone(const Fixture& f, const Cur_RomaZones& z) {
    const Values& v = f["roaming zone"];
    Expect e(v, "roaming zone");
    EXPECT_EQ(z.Valid, 1);
    // The zone is taken from index 15, so its ID is 16. The members below follow the same split at
    // the written count as in CheckZone.
    EXPECT_EQ(z.ID, 16);
    e.text("Name", z.Name);
    e.num("RomaCH_Count", z.RomaCH_Count);
    const int count = int(v.n("RomaCH_Count"));
    for (int k = 0; k < count && k < int(z.RomaCH_Index.size()); ++k)
        EXPECT_EQ(z.RomaCH_Index[std::size_t(k)], RoamingZoneMember(k)) << "member " << k;
    for (std::size_t k = std::size_t(count); k < z.RomaCH_Index.size(); ++k)
        EXPECT_EQ(z.RomaCH_Index[k], -1) << "member slot " << k;
}

// `anaAprsBusy` is passed in separately, so the caller chooses where it comes from, while all
// other values are taken from `a`.
void CheckAprsDigital(const Fixture& f, const APRS_Information& a, uint8_t anaAprsBusy,
                      bool keepsReports) {
    Expect e(f["APRS digital"], "APRS digital");
    e.num("AprsUpKind", a.AprsUpKind);
    e.num("DigiAprsUpDate", a.DigiAprsUpDate);
    e.num("DigiUpNum", a.DigiUpNum);
    e.num("DigiUpAttr", a.DigiUpAttr);
    e.num("DigiUpId", a.DigiUpId);
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        e.num(("DigiUpChan" + n).c_str(), a.DigiUpChan[i]);
        e.num(("DigiAprsSlot" + n).c_str(), a.DigiAprsSlot[i]);
    }
    e.num("AprsRoamSet", a.AprsRoamSet);
    e.num("AprsBsEnWait", a.AprsBsEnWait);
    e.num("AnaAprsBusy", anaAprsBusy);
    // The return still destroys `e`, which would report every reserved and second report value.
    // They have to be marked before leaving.
    if (!keepsReports) {
        e.unkeptPrefixes({"AprsReserved", "DigiUpId1_", "DigiUpAttr1_", "Spare"});
        return;
    }
    // The numbers are shifted by one between body and record: AprsReserved1 lands in AprsSpare2
    // and AprsReserved2 in AprsSpare3.
    e.num("AprsReserved1", a.AprsSpare2);
    e.num("AprsReserved2", a.AprsSpare3);
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        e.num(("DigiUpId1_" + n).c_str(), a.DigiUpId1[i]);
        e.num(("DigiUpAttr1_" + n).c_str(), a.DigiUpAttr1[i]);
    }
}

void CheckAnaAprsList(const Fixture& f, const APRS_Information& a) {
    for (std::size_t i = 0; i < 32; ++i) {
        // Each of the 32 entries is a section of its own, numbered from zero, so an unchecked or
        // wrong value is reported with its entry.
        const std::string name = "ANA_APRS " + std::to_string(i);
        Expect e(f[name], name);
        e.num("RecAllow", a.ANA_APRS[i].RecAllow);
        e.text("ID", a.ANA_APRS[i].ID);
        e.num("SSID", a.ANA_APRS[i].SSID);
    }
}

void CheckAprsPositions(const Fixture& f, const APRS_Information& a) {
    // `p` is generic because the two position groups hold arrays of different lengths, 4 and 3.
    // Any type with these eight member names will do, and `i` must stay below its array length.
    const auto check = [&](const std::string& name, std::size_t i, const auto& p) {
        Expect e(f[name], name);
        e.num("LatiDegree", p.LatiDegree[i]);
        e.num("LatiMinInt", p.LatiMinInt[i]);
        e.num("LatiMinMark", p.LatiMinMark[i]);
        e.num("LatiKind", p.LatiKind[i]);
        e.num("LongtiDegree", p.LongtiDegree[i]);
        e.num("LongtiMinInt", p.LongtiMinInt[i]);
        e.num("LongtiMinMark", p.LongtiMinMark[i]);
        e.num("LongtiKind", p.LongtiKind[i]);
    };
    // Gives the fields with the _1 suffix the plain names the lambda uses. The members are
    // references into `a`, so nothing is copied and the struct must not outlive the record.
    struct First {
        const std::array<int16_t, 4>&LatiDegree, &LatiMinInt, &LatiMinMark, &LatiKind,
            &LongtiDegree, &LongtiMinInt, &LongtiMinMark, &LongtiKind;
    };
    struct Second {
        const std::array<int16_t, 3>&LatiDegree, &LatiMinInt, &LatiMinMark, &LatiKind,
            &LongtiDegree, &LongtiMinInt, &LongtiMinMark, &LongtiKind;
    };
    // The members are filled by position. All eight have the same type, so two swapped arguments
    // would compile and compare the wrong fields; the order must follow the declaration above.
    const First first{a.LatiDegree_1,   a.LatiMinInt_1,   a.LatiMinMark_1,   a.LatiKind_1,
                      a.LongtiDegree_1, a.LongtiMinInt_1, a.LongtiMinMark_1, a.LongtiKind_1};
    const Second second{a.LatiDegree_2,   a.LatiMinInt_2,   a.LatiMinMark_2,   a.LatiKind_2,
                        a.LongtiDegree_2, a.LongtiMinInt_2, a.LongtiMinMark_2, a.LongtiKind_2};
    // The sections are named by group and index: "position 1.0" to "position 1.3" here, then
    // "position 2.0" to "position 2.2".
    for (std::size_t i = 0; i < 4; ++i)
        check("position 1." + std::to_string(i), i, first);
    for (std::size_t i = 0; i < 3; ++i)
        check("position 2." + std::to_string(i), i, second);
}

void CheckTalkAlias(const Fixture& f, const Talk_Alias& t) {
    Expect e(f["talk alias"], "talk alias");
    e.num("SctTxTalkAliasEn", t.SctTxTalkAliasEn);
    e.num("SctTxTalkAliasKind", t.SctTxTalkAliasKind);
    e.num("SctRxTalkAliasDis", t.SctRxTalkAliasDis);
    e.num("SctTalkAliasForm", t.SctTalkAliasForm);
    e.text("ExTxTalkAliasName", t.ExTxTalkAliasName);
}

} // namespace hrx::test::tables
