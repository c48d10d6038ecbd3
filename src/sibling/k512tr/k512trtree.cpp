#include "k512trtree.h"
#include "k512trfamily.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using Tree = StandardTree;

QString num(int64_t v) {
    return QString::number(v);
}
// The general decimal form: at most 15 significant digits, no trailing zeros.
QString dbl(double v) {
    return QString::number(v, 'g', 15);
}
QString sgl(float v) {
    return QString::number(double(v), 'g', 7);
}
template <int N> QString txt(const FixedText<N>& t) {
    return t.text();
}

// The children of one node, in the order added.
class Under {
public:
    Under(Tree& t, int32_t parent) : t_(t), parent_(parent) {}
    int32_t add(const QString& name, const QString& value = {}) {
        return t_.AddStandardNode(name, value, Tree::Relation::Child, parent_);
    }
    int32_t add(const char* name, const QString& value = {}) {
        return add(QString::fromLatin1(name), value);
    }
    Under item(const char* name, int64_t index) { return Under(t_, add(name, num(index))); }
    Under under(const char* name, const QString& value = {}) { return Under(t_, add(name, value)); }

private:
    Tree& t_;
    int32_t parent_;
};

struct Builder {
    Tree& t;
    bool ok = true;

    Under section(const char* name, const QString& value = {}) {
        return Under(t, t.AddStandardNode(QString::fromLatin1(name), value, Tree::Relation::Root));
    }
};

template <class T> using Named = std::initializer_list<std::pair<const char*, T>>;

#define HRX_NODE(under, rec, field) under.add(#field, num(rec.field))

void tone5(Builder& b, const Tone5Data& f) {
    Under s = b.section("5Tone");
    for (auto [name, v] : Named<int>{{"UncodeAck", f.UncodeAck},
                                     {"UncodeToneSet", f.UncodeToneSet},
                                     {"UncodeToneCount", f.UncodeToneCount},
                                     {"UncodeToneLong", f.UncodeToneLong},
                                     {"EncodeDelay", f.EncodeDelay},
                                     {"EndTM", f.EndTM},
                                     {"LockOutTM", f.LockOutTM},
                                     {"UncodeResetTime", f.UncodeResetTime},
                                     {"FirstDelay", f.FirstDelay},
                                     {"Beep", f.Beep},
                                     {"ANI_InterChar", f.ANI_InterChar},
                                     {"StopTimeCode", f.StopTimeCode},
                                     {"StopTime", f.StopTime},
                                     {"DecodeTime", f.DecodeTime},
                                     {"FirstDelayAfterStop", f.FirstDelayAfterStop}})
        s.add(name, num(v));
    s.add("UncodeTones2", txt(f.UncodeTones2));
    for (int i = 0; i < 16; ++i) {
        const Tone5Infomation2& e = f.Tone5Infomation2[std::size_t(i)];
        Under it = s.item("InfoCode", i + 1);
        HRX_NODE(it, e, CodeType);
        HRX_NODE(it, e, UncodeAck);
        HRX_NODE(it, e, ToneCount);
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    }
    const auto info = [](Under it, const Tone5Info& e) {
        HRX_NODE(it, e, ID);
        HRX_NODE(it, e, Valid);
        HRX_NODE(it, e, CodeType);
        HRX_NODE(it, e, ToneSet);
        HRX_NODE(it, e, ToneCount);
        HRX_NODE(it, e, ToneLong);
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    };
    info(s.under("InfoStart"), f.Tone5InfoStart);
    info(s.under("InfoEnd"), f.Tone5InfoEnd);
    for (int i = 0; i < 100; ++i)
        info(s.item("Info", i + 1), f.Tone5Info[std::size_t(i)]);
    Under ts = s.under("DefineTS");
    for (int16_t code : f.CurTone5DefineTS)
        ts.add("Code", num(code));
}

void dtmf(Builder& b, const DTMFData& f) {
    Under s = b.section("DTMF");
    const auto code = [](Under it, const DTMFEncInfo& e) {
        HRX_NODE(it, e, Length);
        it.add("Code", txt(e.Code));
    };
    for (int i = 0; i < 16; ++i)
        code(s.item("EncInfo", i), f.DTMFEncInfo[std::size_t(i)]);
    code(s.under("EncStart"), f.DTMFEncStart);
    code(s.under("EncEnd"), f.DTMFEncEnd);
    code(s.under("Kill"), f.DTMFKill);
    code(s.under("Stun"), f.DTMFStun);
    for (auto [name, v] : Named<int>{{"InterCode", f.InterCode},
                                     {"GroupCode", f.GroupCode},
                                     {"UncodeAck", f.UncodeAck},
                                     {"TM", f.DTMF_TM},
                                     {"EncodeDelay", f.EncodeDelay},
                                     {"DECTM", f.DTMF_DECTM}})
        s.add(name, num(v));
    s.add("ID", txt(f.DTMFID));
    for (auto [name, v] : Named<int>{{"Beep", f.DTMF_Beep},
                                     {"ENDTM", f.DTMF_ENDTM},
                                     {"LOCKOUTTM", f.DTMF_LOCKOUTTM},
                                     {"Speed", f.DTMFSpeed},
                                     {"PTTID", f.PTTID},
                                     {"D_Code", f.D_Code}})
        s.add(name, num(v));
}

void tone2(Builder& b, const Tone2Data& f) {
    Under s = b.section("2Tone");
    s.add("Decode_FirstTone", dbl(f.Decode_FirstTone));
    s.add("Decode_SecondTone", dbl(f.Decode_SecondTone));
    for (auto [name, v] : Named<int>{{"Decode_ACK", f.Decode_ACK},
                                     {"Tone1", f.Tone1},
                                     {"Tone2", f.Tone2},
                                     {"LongTone", f.LongTone},
                                     {"Interval", f.Interval},
                                     {"ResetTime", f.ResetTime},
                                     {"Beep", f.Beep},
                                     {"DecodeType", f.DecodeType}})
        s.add(name, num(v));
    for (int i = 0; i < 24; ++i) {
        const tone2inf& e = f.tone2inf[std::size_t(i)];
        Under it = s.item("Inf", i + 1);
        HRX_NODE(it, e, ID);
        HRX_NODE(it, e, Valid);
        it.add("FirstTone", dbl(e.FirstTone));
        it.add("SecondTone", dbl(e.SecondTone));
        it.add("ToneShow", txt(e.ToneShow));
    }
}

void options(Builder& b, const option& o, const K512TR_OptionEx& x, const Talk_Alias& ta) {
    Under s = b.section("Option");
    const auto all = [&](Named<int> fields) {
        for (auto [name, v] : fields)
            s.add(name, num(v));
    };
    all({{"Beep", o.Beep},
         {"DSP", o.DSP},
         {"KeyLock", o.KeyLock},
         {"AutoPowerOff", o.AutoPowerOff},
         {"TOT", o.TOT},
         {"Language", o.Language},
         {"StartDspSet", o.StartDspSet},
         {"Password", o.Password},
         {"Step", o.Step},
         {"SQL1", o.SQL1},
         {"SQL2", o.SQL2},
         {"PowerSave", o.PowerSave},
         {"VOX", o.VOX},
         {"VOX_Delay", o.VOX_Delay},
         {"ScanType", o.ScanType},
         {"MicLevel", o.MicLevel}});
    for (int k = 0; k < 10; ++k)
        s.add(K512TR_GetKeyOptionName(k), num(o.option_key[std::size_t(k)].pf));
    all({{"RMV1", o.RMV1},
         {"RMV2", o.RMV2},
         {"STE_Type", o.STE_Type},
         {"STE_Freq", o.STE_Freq},
         {"GroupTalkHold", o.GroupTalkHold},
         {"PersonTalkHold", o.PersonTalkHold},
         {"PreWave", o.PreWave},
         {"Preamble", o.Preamble},
         {"Work_FMCH", o.Work_FMCH},
         {"FM_VFO", o.FM_VFO},
         {"Work_Zone1", o.Work_Zone1},
         {"Work_Zone2", o.Work_Zone2},
         {"FM_En", o.FM_En},
         {"Record_En", o.Record_En},
         {"FailAlarm", o.FailAlarm},
         {"MonType", o.MonType},
         {"Lightness", o.Lightness},
         {"AutoBKLightTime", o.AutoBKLightTime},
         {"Gps", o.Gps},
         {"MsgRing", o.MsgRing},
         {"FreqDis", o.FreqDis},
         {"FmMon", o.FmMon},
         {"MainState", o.MainState},
         {"SubMode", o.SubMode},
         {"TBST", o.TBST},
         {"CallRing", o.CallRing},
         {"TmZone", o.TmZone},
         {"TalkTips", o.TalkTips},
         {"OverVoice", o.OverVoice},
         {"VoxHeadset", o.VoxHeadset}});
    s.add("Start_Char", txt(o.Start_Char));
    s.add("Password_Char", txt(o.Password_Char));
    all({{"Voice_Note", o.Voice_Note},
         {"SqOnVoice", o.SqOnVoice},
         {"IdleWait", o.IdleWait},
         {"MissCallFilter", o.MissCallFilter},
         {"Boot_Sound", o.Boot_Sound},
         {"TalkOverPoint", o.TalkOverPoint},
         {"MaxVol", o.MaxVol},
         {"DigiStunKillEn", o.DigiStunKillEn},
         {"RemoteMoniEn", o.RemoteMoniEn},
         {"GpsReplyEn", o.GpsReplyEn},
         {"ContactOutSetEn", o.ContactOutSetEn}});
    s.add("Start_Char2", txt(o.Start_Char2));
    all({{"PfLongTime", o.PfLongTime},
         {"VolNoteEn", o.VolNoteEn},
         {"AutoRepeater", o.AutoRepeater},
         {"DigiMoni", o.DigiMoni},
         {"AprsUpDate", o.AprsUpDate}});
    s.add("AprsTxFreq", dbl(o.AprsTxFreq));
    all({{"ManDownWait", o.ManDownWait},
         {"AnaHoldTime", o.AnaHoldTime},
         {"DateDisKind", o.DateDisKind}});
    const float vfo[] = {o.VfoScanFreq0, o.VfoScanFreq1, o.VfoScanFreq2, o.VfoScanFreq3};
    for (int i = 0; i < 4; ++i)
        s.add(u"VfoScanFreq"_s + num(i), sgl(vfo[i]));
    all({{"UhfAutoRep", o.UhfAutoRep},
         {"VhfAutoRep", o.VhfAutoRep},
         {"CurTalkPathHold", o.CurTalkPathHold},
         {"PriZoneA", o.PriZoneA},
         {"PriZoneB", o.PriZoneB},
         {"EnSoundEffect", o.EnSoundEffect},
         {"MsgOacsuSet", o.MsgOacsuSet},
         {"DigiMoniCc", o.DigiMoniCc},
         {"DigiMoniId", o.DigiMoniId},
         {"DigiMoniSlot", o.DigiMoniSlot},
         {"LastCallDis", o.LastCallDis},
         {"EarMaxVol", o.EarMaxVol},
         {"GpsTextUsed", o.GpsTextUsed},
         {"RecordDelay", o.RecordDelay},
         {"CallModeDisKind", o.CallModeDisKind},
         {"BlueToothOn", o.BlueToothOn},
         {"MicInBlueTooth", o.MicInBlueTooth},
         {"SpkInBlueTooth", o.SpkInBlueTooth},
         {"WtRecordNote", o.WtRecordNote},
         {"MeasurePeriod", o.MeasurePeriod},
         {"BhtMicGain", o.BhtMicGain},
         {"BhtSpkGain", o.BhtSpkGain},
         {"ChanNumDisKind", o.ChanNumDisKind},
         {"MenuDisWorkContact", o.MenuDisWorkContact},
         {"WanderPerod", o.WanderPerod}});
    // Ext_Opt1 holds eight one-bit settings, bit 0 first.
    const char* const bits1[] = {"ForcedLock",        "CallSignRedDis", "DisUnitSet",
                                 "Knob_Lock",         "Keyboard_Lock",  "SideKey_Lock",
                                 "WorkCharDisColour", "WorkBackPic"};
    for (int bit = 0; bit < 8; ++bit)
        s.add(bits1[bit], num((o.Ext_Opt1 >> bit) & 1));
    s.add("WanderEffectWait", num(o.WanderEffectWait));
    s.add("TxLastCallDis", num(o.Ext_Opt2 & 1));
    s.add("SmsFormat", num((o.Ext_Opt2 >> 1) & 1));
    s.add("KeyVoiceSet", num(o.Ext_Opt2 >> 4));
    s.add("AutoRepeaterB", num(x.AutoRepeaterB));
    for (int i = 0; i < 4; ++i)
        s.add(u"AutoRepFreq"_s + num(i), dbl(x.AutoRepFreq[std::size_t(i)]));
    all({{"BookOwnId", x.BookOwnId},
         {"AprsDistanceDis", x.AprsDistanceDis},
         {"StartChUse", x.StartChUse},
         {"StartZone1", x.StartZone1},
         {"StartZone2", x.StartZone2},
         {"StartCurChan1", x.StartCurChan1},
         {"StartCurChan2", x.StartCurChan2},
         {"MenuLowPower", x.MenuLowPower},
         {"BsModeCheck", x.BsModeCheck},
         {"TimeBsCheck", x.TimeBsCheck},
         {"BsCheckTimes", x.BsCheckTimes},
         {"FixRomanStartOp", x.FixRomanStartOp},
         {"TxDimWait", x.TxDimWait},
         {"DiviDisEn", x.DiviDisEn},
         {"LastHeardChanSet", x.LastHeardChanSet},
         {"ChanNameColour", x.ChanNameColour},
         {"OutRepNote", x.OutRepNote},
         {"RxDimWait", x.RxDimWait},
         {"TimeRoamOn", x.TimeRoamOn},
         {"CurRoamZone", x.CurRoamZone},
         {"RoamEffectChanDis", x.RoamEffectChanDis},
         {"FixTimeMute", x.FixTimeMute},
         {"ComVersion", x.ComVersion},
         {"bkpic", x.bkpic},
         {"SctTxTalkAliasEn", ta.SctTxTalkAliasEn},
         {"SctTxTalkAliasKind", ta.SctTxTalkAliasKind},
         {"SctRxTalkAliasDis", ta.SctRxTalkAliasDis},
         {"SctTalkAliasForm", ta.SctTalkAliasForm}});
    // The one text taken whole: the filler after the name stays in the value.
    s.add("ExTxTalkAliasName", ta.ExTxTalkAliasName.raw());
}

void alert(Builder& b, const alert_Information& a) {
    Under s = b.section("Alert");
    for (auto [name, v] : Named<int>{{"AnaKind", a.AnaKind},
                                     {"ToneType", a.ToneType},
                                     {"Tone_ID", a.Tone_ID},
                                     {"Time", a.Time},
                                     {"Tx_Time", a.Tx_Time},
                                     {"Rx_Time", a.Rx_Time},
                                     {"AnaChan", a.AnaChan},
                                     {"Set", a.Set1},
                                     {"Cycle", a.Cycle},
                                     {"DigiKind", a.DigiKind},
                                     {"DigiChan", a.DigiChan},
                                     {"Digi_Time", a.Digi_Time},
                                     {"Digi_Tx_Time", a.Digi_Tx_Time},
                                     {"Digi_Rx_Time", a.Digi_Rx_Time},
                                     {"Digi_Set", a.Digi_Set},
                                     {"Digi_Cycle", a.Digi_Cycle},
                                     {"AloneTime", a.AloneTime},
                                     {"AloneProTime", a.AloneProTime},
                                     {"AloneAck", a.AloneAck},
                                     {"DigiAlarmRevEn", a.DigiAlarmRevEn}})
        s.add(name, num(v));
    s.add("CallCode", num(a.alert_Information_contact.Code));
    s.add("CallType", num(a.alert_Information_contact.Call_Type));
}

void oneKey(Builder& b, const OneKeyData& k) {
    Under s = b.section("OneKey");
    for (int i = 0; i < 4; ++i) {
        Under it = s.item("Q_Call", i);
        HRX_NODE(it, k.QiuckCall[std::size_t(i)], Kind);
        HRX_NODE(it, k.QiuckCall[std::size_t(i)], Call_ID);
    }
    for (int i = 0; i < 32; ++i) {
        const StatusInformation& e = k.StatusInformation[std::size_t(i)];
        Under it = s.item("S_Content", i);
        HRX_NODE(it, e, Valid);
        HRX_NODE(it, e, ID);
        it.add("Content", txt(e.Content));
    }
    for (int i = 0; i < 18; ++i) {
        const OneKeys& e = k.OneKeys[std::size_t(i)];
        Under it = s.item("OneKeys", i);
        HRX_NODE(it, e, Kind);
        HRX_NODE(it, e, MenuType);
        HRX_NODE(it, e, CallAttr);
        HRX_NODE(it, e, CallList);
        HRX_NODE(it, e, CallKind);
        HRX_NODE(it, e, Content_ID);
    }
}

void channels(Builder& b, const K512TR_Data& d) {
    Under s = b.section("Channel");
    for (int i = 0; i < d.Channels.size(); ++i) {
        const ChannelData& c = d.Channels[std::size_t(i)];
        if (c.Valid <= 0) continue;
        Under it = s.item("CH", i);
        HRX_NODE(it, c, ID);
        HRX_NODE(it, c, Valid);
        it.add("RX_Fre", dbl(c.RX_Fre));
        HRX_NODE(it, c, Dup);
        it.add("Offset_Fre", dbl(c.Offset_Fre));
        for (auto [name, v] : Named<int32_t>{{"Type", c.Type},
                                             {"Power", c.Power},
                                             {"WN", c.WN},
                                             {"Invert", c.Invert},
                                             {"OVIE", c.OVIE},
                                             {"OacsuSet", c.OacsuSet},
                                             {"TalkAround", c.TalkAround},
                                             {"Dec_Type", c.Dec_Type},
                                             {"Dec_CTCSS", c.Dec_CTCSS},
                                             {"Dec_DCS", c.Dec_DCS},
                                             {"Enc_Type", c.Enc_Type},
                                             {"Enc_CTCSS", c.Enc_CTCSS},
                                             {"Enc_DCS", c.Enc_DCS},
                                             {"Define_CTCSS", c.Define_CTCSS},
                                             {"Call_ID", c.Call_ID},
                                             {"Own_ID", c.Own_ID},
                                             {"Ptt_ID", c.Ptt_ID},
                                             {"RepLock", c.RepLock},
                                             {"SQLCON", c.SQLCON},
                                             {"ScanList", c.ScanList},
                                             {"GroupID", c.GroupID},
                                             {"RPGA", c.RPGA},
                                             {"RPGRCODE_2T", c.RPGRCODE_2T},
                                             {"RPGRCODE_5T", c.RPGRCODE_5T},
                                             {"DTMFCode", c.DTMFCode},
                                             {"CC", c.CC},
                                             {"Slot", c.Slot},
                                             {"TDMA", c.TDMA},
                                             {"TRUNK", c.TRUNK},
                                             {"BS_Mode", c.BS_Mode},
                                             {"EMG_Key", c.EMG_Key},
                                             {"Alone", c.Alone},
                                             {"EMG_Kind", c.EMG_Kind}})
            it.add(name, num(v));
        it.add("Name", txt(c.Name));
        for (auto [name, v] : Named<int32_t>{{"R2ToneDecGroup", c.R2ToneDecGroup},
                                             {"link_measure", c.link_measure},
                                             {"simplex", c.simplex},
                                             {"AprsUpKind", c.AprsUpKind},
                                             {"AprsUpDate", c.AprsUpDate},
                                             {"DigiAprsUpDate", c.DigiAprsUpDate},
                                             {"DigiAprsUpNum", c.DigiAprsUpNum},
                                             {"Offset_Fre_Ex", c.Offset_Fre_Ex},
                                             {"CurRoamZone", c.CurRoamZone},
                                             {"Response", c.Response},
                                             {"roam_forbid", c.roam_forbid},
                                             {"NormalEmgCode", c.NormalEmgCode},
                                             {"mul_emg", c.mul_emg},
                                             {"random_emg", c.random_emg}})
            it.add(name, num(v));
    }
}

void idsZonesScans(Builder& b, const K512TR_Data& d) {
    {
        Under s = b.section("Person");
        for (int i = 0; i < d.RadioIds.size(); ++i) {
            const SelfCodeData& r = d.RadioIds[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("PC", i);
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            HRX_NODE(it, r, Code);
            HRX_NODE(it, r, CC);
            it.add("Name", txt(r.Name));
        }
    }
    {
        Under s = b.section("Zones");
        for (int i = 0; i < d.Zones.size(); ++i) {
            const zones& z = d.Zones[std::size_t(i)];
            if (z.Valid <= 0) continue;
            Under it = s.item("Zone", i);
            HRX_NODE(it, z, ID);
            HRX_NODE(it, z, Valid);
            Under chs = it.under("CHs", num(z.CH_Count));
            for (int k = 0; k < z.CH_Count; ++k) {
                if (k >= ZoneMemberCount) return void(b.ok = false);
                chs.add("CH_Index", num(z.CH_Index[std::size_t(k)]));
            }
            HRX_NODE(it, z, CurWorkCH);
            HRX_NODE(it, z, CurWorkCH_Sub);
            it.add("ZoneName", txt(z.ZoneName));
        }
    }
    {
        Under s = b.section("Scans");
        for (int i = 0; i < d.Scans.size(); ++i) {
            const ScanList& r = d.Scans[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("Scan", i);
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            it.add("Name", txt(r.Name));
            Under set = it.under("ScanSet");
            HRX_NODE(set, r, Scn_Mode);
            HRX_NODE(set, r, Scn_PriorityCh);
            HRX_NODE(set, r, Scn_PriorityCH1);
            HRX_NODE(set, r, Scn_PriorityCH2);
            HRX_NODE(set, r, Scn_RevertCh);
            HRX_NODE(set, r, Scn_LookBackTimeA);
            HRX_NODE(set, r, Scn_LookBackTimeB);
            HRX_NODE(set, r, Scn_DropoutDelay);
            HRX_NODE(set, r, Scn_DwellTime);
            Under chs = it.under("CHs", num(r.CH_Count));
            for (int k = 0; k < r.CH_Count; ++k) {
                if (k >= ScanMemberCount) return void(b.ok = false);
                chs.add("CH_Index", num(r.CH_Index[std::size_t(k)]));
                chs.add("Zone_Index", num(r.Zone_Index[std::size_t(k)]));
            }
        }
    }
    {
        Under s = b.section("CBs");
        for (int i = 0; i < d.CBs.size(); ++i) {
            const CommunicationUnit& r = d.CBs[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("CB", i);
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            it.add("CallID", txt(r.CallID));
            HRX_NODE(it, r, Num);
            it.add("CBName", txt(r.CBName));
        }
    }
}

void contact(Under it, const Contacts& r) {
    HRX_NODE(it, r, ID);
    HRX_NODE(it, r, Valid);
    HRX_NODE(it, r, Call_Type);
    it.add("Name", txt(r.Name));
    it.add("City", txt(r.City));
    HRX_NODE(it, r, Code);
    HRX_NODE(it, r, Ring);
    it.add("CallSign", txt(r.CallSign));
    it.add("Prov", txt(r.Prov));
    it.add("Country", txt(r.Country));
    it.add("Remarks", txt(r.Remarks));
    HRX_NODE(it, r, MyFriend);
}

void contacts(Builder& b, const K512TR_Data& d) {
    {
        Under s = b.section("Contacts");
        for (int i = 0; i < d.Contacts.size(); ++i) {
            const Contacts& r = d.Contacts[std::size_t(i)];
            if (r.Valid > 0) contact(s.item("Contact", i), r);
        }
    }
    Under s = b.section("RX_Contacts");
    for (const Contacts& r : d.RxContacts.stored)
        if (r.Valid > 0) contact(s.item("RX_Contact", r.ID - 1), r);
}

void otherLists(Builder& b, const K512TR_Data& d) {
    {
        Under s = b.section("PreSMSs");
        for (int i = 0; i < d.SMSs.size(); ++i) {
            const SMSData& r = d.SMSs[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("PreSMS", i);
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            it.add("Context", txt(r.Context));
        }
    }
    {
        Under s = b.section("FMDadas");
        for (int i = 0; i < d.FMs.size(); ++i) {
            const Fmdata& r = d.FMs[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("FM", i);
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            HRX_NODE(it, r, Scan);
            it.add("RxFre", dbl(r.RxFre));
        }
    }
    {
        Under s = b.section("GCall_List");
        for (int i = 0; i < d.GCalls.size(); ++i) {
            const GCall_List& g = d.GCalls[std::size_t(i)];
            if (g.Valid <= 0) continue;
            Under it = s.item("GCall", i);
            HRX_NODE(it, g, ID);
            HRX_NODE(it, g, Valid);
            it.add("G_Name", txt(g.G_Name));
            Under members = it.under("G_Count", num(g.G_Count));
            for (int k = 0; k < g.G_Count; ++k) {
                if (k >= GroupMemberCount) return void(b.ok = false);
                members.add("ContactID", num(g.G_Call[std::size_t(k)]));
            }
        }
    }
    {
        Under s = b.section("EMG_Codes");
        for (int i = 0; i < d.EmgCodes.size(); ++i) {
            Under it = s.item("EMG_Code", i);
            HRX_NODE(it, d.EmgCodes[std::size_t(i)], Code_N);
            HRX_NODE(it, d.EmgCodes[std::size_t(i)], Code_E);
        }
    }
    {
        Under s = b.section("AutoRepFreqs");
        for (int i = 0; i < d.AutoRepFreqs.size(); ++i)
            s.add(num(i), dbl(d.AutoRepFreqs[std::size_t(i)]));
    }
    {
        Under s = b.section("Tone2_Decodes");
        for (int i = 0; i < d.Tone2Decodes.size(); ++i) {
            const Tone2_Decode& r = d.Tone2Decodes[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("Tone2_Decode", i);
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            it.add("FirstTone", dbl(r.FirstTone));
            it.add("SecondTone", dbl(r.SecondTone));
            HRX_NODE(it, r, Decode_ACK);
            it.add("ToneShow", txt(r.ToneShow));
        }
    }
    {
        Under s = b.section("Opt_ToneTip");
        const std::pair<const char*, const std::array<ToneTipRow, 5>*> tables[] = {
            {"S", &d.ToneTips.ToneTip_S},
            {"E", &d.ToneTips.ToneTip_E},
            {"O", &d.ToneTips.ToneTip_O}};
        for (const auto& [name, rows] : tables)
            for (int i = 0; i < 5; ++i) {
                Under it = s.item(name, i);
                HRX_NODE(it, (*rows)[std::size_t(i)], Freq);
                HRX_NODE(it, (*rows)[std::size_t(i)], Time);
            }
    }
    b.section("GpsExampleText", txt(d.GpsExampleText));
    {
        Under s = b.section("Wander_CHs");
        for (int i = 0; i < d.WanderChannels.size(); ++i) {
            const Wander_Channel& r = d.WanderChannels[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("Wander_CH", i);
            HRX_NODE(it, r, Valid);
            it.add("RX_Freq", dbl(r.RX_Freq));
            it.add("TX_Freq", dbl(r.TX_Freq));
            HRX_NODE(it, r, CC);
            HRX_NODE(it, r, Slot);
            it.add("WCName", txt(r.WCName));
        }
    }
    {
        Under s = b.section("RomaZones");
        for (int i = 0; i < d.RoamZones.size(); ++i) {
            const Cur_RomaZones& z = d.RoamZones[std::size_t(i)];
            if (z.Valid <= 0) continue;
            Under it = s.item("RomaZone", i);
            HRX_NODE(it, z, ID);
            HRX_NODE(it, z, Valid);
            it.add("Name", txt(z.Name));
            Under members = it.under("RomaCH_Count", num(z.RomaCH_Count));
            for (int k = 0; k < z.RomaCH_Count; ++k) {
                if (k >= RoamZoneMemberCount) return void(b.ok = false);
                members.add("RomaCH_Index", num(z.RomaCH_Index[std::size_t(k)]));
            }
        }
    }
}

void aprs(Builder& b, const K512TR_Data& d) {
    const APRS_Information& a = d.Aprs;
    Under s = b.section("APRS");
    s.add("AprsUpDate", num(a.AprsUpDate));
    s.add("AprsTxFreq", dbl(a.AprsTxFreq));
    for (auto [name, v] : Named<int>{{"AprsTxDelay", a.AprsTxDelay},
                                     {"AprsTxCdt", a.AprsTxCdt},
                                     {"AprsCtc", a.AprsCtc},
                                     {"AprsDcs", a.AprsDcs},
                                     {"AprsTxSpace", a.AprsTxSpace},
                                     {"AprsFixTime", a.AprsFixTime},
                                     {"AprsBeep", a.AprsBeep},
                                     {"FixPoinsion", a.FixPoinsion},
                                     {"LatiDegree", a.LatiDegree},
                                     {"LatiMinInt", a.LatiMinInt},
                                     {"LatiMinMark", a.LatiMinMark},
                                     {"LatiKind", a.LatiKind},
                                     {"LongtiDegree", a.LongtiDegree},
                                     {"LongtiMinInt", a.LongtiMinInt},
                                     {"LongtiMinMark", a.LongtiMinMark},
                                     {"LongtiKind", a.LongtiKind}})
        s.add(name, num(v));
    s.add("DestAdd", txt(a.DestAdd));
    s.add("DestId", num(a.DestId));
    s.add("SourceAdd", txt(a.SourceAdd));
    s.add("SourceId", num(a.SourceId));
    s.add("GateAdd", txt(a.GateAdd));
    s.add("GpsTable", txt(a.GpsTable));
    s.add("GpsIcon", txt(a.GpsIcon));
    s.add("AprsTxText", txt(a.AprsTxText));
    for (auto [name, v] : Named<int>{{"AprsTxPower", a.AprsTxPower},
                                     {"AprsPrewave", a.AprsPrewave},
                                     {"AprsUpKind", a.AprsUpKind},
                                     {"DigiAprsUpDate", a.DigiAprsUpDate},
                                     {"DigiUpNum", a.DigiUpNum}})
        s.add(name, num(v));
    for (int i = 0; i < 8; ++i)
        s.add(u"DigiUpChan"_s + num(i), num(a.DigiUpChan[std::size_t(i)]));
    s.add("DigiUpId", num(a.DigiUpId));
    for (auto [name, v] : Named<int>{{"DigiUpAttr", a.DigiUpAttr},
                                     {"AprsRoamSet", a.AprsRoamSet},
                                     {"AprsBsEnWait", a.AprsBsEnWait},
                                     {"AnaAprsBusy", d.AnaAprsBusy}})
        s.add(name, num(v));
    for (int i = 0; i < 8; ++i)
        s.add(u"DigiAprsSlot"_s + num(i), num(a.DigiAprsSlot[std::size_t(i)]));
}

} // namespace

bool K512TR_DataToStandard(const K512TR_Data& d, StandardTree& tree) {
    tree.clear();
    Builder b{tree};
    const K512TR_Settings& s = d.Settings;
    b.section("Model", txt(s.Model));
    b.section("Band", K512TR_GetBandText(s.Band));
    b.section("Version", txt(s.Version));
    tone5(b, s.Tone5);
    dtmf(b, s.DTMF);
    tone2(b, s.Tone2);
    options(b, s.Option, d.OptionEx, d.TalkAlias);
    alert(b, s.Alert);
    oneKey(b, s.OneKey);
    channels(b, d);
    if (b.ok) idsZonesScans(b, d);
    if (b.ok) contacts(b, d);
    if (b.ok) otherLists(b, d);
    if (b.ok) aprs(b, d);
    return b.ok && !tree.failed();
}

} // namespace hrx
