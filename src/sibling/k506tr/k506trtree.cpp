#include "k506trtree.h"
#include "k506trfamily.h"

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
    int32_t node() const { return parent_; }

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

void tone5(Builder& b, const Tone5Data& f) {
    Under s = b.section("5Tone");
    s.add("UncodeAck", num(f.UncodeAck));
    s.add("UncodeToneSet", num(f.UncodeToneSet));
    s.add("UncodeToneCount", num(f.UncodeToneCount));
    s.add("UncodeToneLong", num(f.UncodeToneLong));
    s.add("EncodeDelay", num(f.EncodeDelay));
    s.add("EndTM", num(f.EndTM));
    s.add("LockOutTM", num(f.LockOutTM));
    s.add("UncodeResetTime", num(f.UncodeResetTime));
    s.add("FirstDelay", num(f.FirstDelay));
    s.add("Beep", num(f.Beep));
    s.add("ANI_InterChar", num(f.ANI_InterChar));
    s.add("StopTimeCode", num(f.StopTimeCode));
    s.add("StopTime", num(f.StopTime));
    s.add("DecodeTime", num(f.DecodeTime));
    s.add("FirstDelayAfterStop", num(f.FirstDelayAfterStop));
    s.add("UncodeTones2", txt(f.UncodeTones2));
    for (int i = 0; i < 16; ++i) {
        const Tone5Infomation2& e = f.Tone5Infomation2[std::size_t(i)];
        Under it = s.item("InfoCode", i + 1);
        it.add("CodeType", num(e.CodeType));
        it.add("UncodeAck", num(e.UncodeAck));
        it.add("ToneCount", num(e.ToneCount));
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    }
    const auto info = [](Under it, const Tone5Info& e) {
        it.add("ID", num(e.ID));
        it.add("Valid", num(e.Valid));
        it.add("CodeType", num(e.CodeType));
        it.add("ToneSet", num(e.ToneSet));
        it.add("ToneCount", num(e.ToneCount));
        it.add("ToneLong", num(e.ToneLong));
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    };
    info(Under(b.t, s.add("InfoStart")), f.Tone5InfoStart);
    info(Under(b.t, s.add("InfoEnd")), f.Tone5InfoEnd);
    for (int i = 0; i < 100; ++i)
        info(s.item("Info", i + 1), f.Tone5Info[std::size_t(i)]);
    Under ts(b.t, s.add("DefineTS"));
    for (int16_t code : f.CurTone5DefineTS)
        ts.add("Code", num(code));
}

void dtmf(Builder& b, const DTMFData& f) {
    Under s = b.section("DTMF");
    const auto code = [](Under it, const DTMFEncInfo& e) {
        it.add("Length", num(e.Length));
        it.add("Code", txt(e.Code));
    };
    for (int i = 0; i < 16; ++i)
        code(s.item("EncInfo", i), f.DTMFEncInfo[std::size_t(i)]);
    code(Under(b.t, s.add("EncStart")), f.DTMFEncStart);
    code(Under(b.t, s.add("EncEnd")), f.DTMFEncEnd);
    code(Under(b.t, s.add("Kill")), f.DTMFKill);
    code(Under(b.t, s.add("Stun")), f.DTMFStun);
    s.add("InterCode", num(f.InterCode));
    s.add("GroupCode", num(f.GroupCode));
    s.add("UncodeAck", num(f.UncodeAck));
    s.add("TM", num(f.DTMF_TM));
    s.add("EncodeDelay", num(f.EncodeDelay));
    s.add("DECTM", num(f.DTMF_DECTM));
    s.add("ID", txt(f.DTMFID));
    s.add("Beep", num(f.DTMF_Beep));
    s.add("ENDTM", num(f.DTMF_ENDTM));
    s.add("LOCKOUTTM", num(f.DTMF_LOCKOUTTM));
    s.add("Speed", num(f.DTMFSpeed));
    s.add("PTTID", num(f.PTTID));
    s.add("D_Code", num(f.D_Code));
}

void tone2(Builder& b, const Tone2Data& f) {
    Under s = b.section("2Tone");
    s.add("Decode_FirstTone", dbl(f.Decode_FirstTone));
    s.add("Decode_SecondTone", dbl(f.Decode_SecondTone));
    s.add("Decode_ACK", num(f.Decode_ACK));
    s.add("Tone1", num(f.Tone1));
    s.add("Tone2", num(f.Tone2));
    s.add("LongTone", num(f.LongTone));
    s.add("Interval", num(f.Interval));
    s.add("ResetTime", num(f.ResetTime));
    s.add("Beep", num(f.Beep));
    s.add("DecodeType", num(f.DecodeType));
    for (int i = 0; i < 24; ++i) {
        const tone2inf& e = f.tone2inf[std::size_t(i)];
        Under it = s.item("Inf", i + 1);
        it.add("ID", num(e.ID));
        it.add("Valid", num(e.Valid));
        it.add("FirstTone", dbl(e.FirstTone));
        it.add("SecondTone", dbl(e.SecondTone));
        it.add("ToneShow", txt(e.ToneShow));
    }
}

#define HRX_NODE(under, rec, field) under.add(#field, num(rec.field))

void options(Builder& b, const option& o, const K506TR_OptionExtra& x, const K506TR_Start& st) {
    Under s = b.section("Option");
    for (auto [name, v] :
         std::initializer_list<std::pair<const char*, int16_t>>{{"Beep", o.Beep},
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
                                                                {"MicLevel", o.MicLevel}})
        s.add(name, num(v));
    for (int k = 0; k < 10; ++k)
        s.add(K506TR_GetKeyOptionName(k), num(o.option_key[std::size_t(k)].pf));
    for (auto [name, v] : std::initializer_list<std::pair<const char*, int16_t>>{
             {"RMV1", o.RMV1},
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
             {"VoxHeadset", o.VoxHeadset}})
        s.add(name, num(v));
    s.add("Start_Char", txt(o.Start_Char));
    s.add("Password_Char", txt(o.Password_Char));
    for (auto [name, v] : std::initializer_list<std::pair<const char*, int16_t>>{
             {"Voice_Note", o.Voice_Note},
             {"SqOnVoice", o.SqOnVoice},
             {"IdleWait", o.IdleWait},
             {"MissCallFilter", o.MissCallFilter},
             {"Boot_Sound", o.Boot_Sound},
             {"TalkOverPoint", o.TalkOverPoint},
             {"MaxVol", o.MaxVol}})
        s.add(name, num(v));
    using Bytes = std::initializer_list<std::pair<const char*, uint8_t>>;
    for (auto [name, v] : Bytes{{"DigiStunKillEn", o.DigiStunKillEn},
                                {"RemoteMoniEn", o.RemoteMoniEn},
                                {"GpsReplyEn", o.GpsReplyEn},
                                {"ContactOutSetEn", o.ContactOutSetEn}})
        s.add(name, num(v));
    s.add("Start_Char2", txt(o.Start_Char2));
    for (auto [name, v] : Bytes{{"PfLongTime", o.PfLongTime},
                                {"VolNoteEn", o.VolNoteEn},
                                {"AutoRepeater", o.AutoRepeater},
                                {"AutoRepeaterB", x.AutoRepeaterB},
                                {"BookOwnId", x.BookOwnId},
                                {"DigiMoni", o.DigiMoni},
                                {"AprsUpDate", o.AprsUpDate}})
        s.add(name, num(v));
    s.add("AprsTxFreq", dbl(o.AprsTxFreq));
    for (auto [name, v] : Bytes{{"ManDownWait", o.ManDownWait},
                                {"AnaHoldTime", o.AnaHoldTime},
                                {"DateDisKind", o.DateDisKind}})
        s.add(name, num(v));
    s.add("VfoScanFreq0", sgl(o.VfoScanFreq0));
    s.add("VfoScanFreq1", sgl(o.VfoScanFreq1));
    s.add("VfoScanFreq2", sgl(o.VfoScanFreq2));
    s.add("VfoScanFreq3", sgl(o.VfoScanFreq3));
    for (auto [name, v] : Bytes{{"UhfAutoRep", o.UhfAutoRep},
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
                                {"CallSignRedDis", x.CallSignRedDis},
                                {"MeasurePeriod", x.MeasurePeriod},
                                {"MenuDisWorkContact", x.MenuDisWorkContact},
                                {"KeyVoiceSet", x.KeyVoiceSet},
                                {"DisUnitSet", x.DisUnitSet},
                                {"Knob_Lock", x.Knob_Lock},
                                {"Keyboard_Lock", x.Keyboard_Lock},
                                {"SideKey_Lock", x.SideKey_Lock},
                                {"TxLastCallDis", x.TxLastCallDis},
                                {"ForcedLock", x.ForcedLock},
                                {"SmsFormat", x.SmsFormat},
                                {"StartChUse", st.StartChUse},
                                {"StartZone1", st.StartZone1},
                                {"StartZone2", st.StartZone2},
                                {"StartCurChan1", st.StartCurChan1},
                                {"StartCurChan2", st.StartCurChan2},
                                {"LastHeardChanSet", st.LastHeardChanSet}})
        s.add(name, num(v));
}

void alert(Builder& b, const alert_Information& a) {
    Under s = b.section("Alert");
    for (auto [name, v] : std::initializer_list<std::pair<const char*, int16_t>>{
             {"AnaKind", a.AnaKind},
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

void channels(Builder& b, const K506TR_Data& d) {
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
        for (auto [name, v] : std::initializer_list<std::pair<const char*, int32_t>>{
                 {"Type", c.Type},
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
        HRX_NODE(it, c, R2ToneDecGroup);
        HRX_NODE(it, c, link_measure);
        HRX_NODE(it, c, simplex);
        HRX_NODE(it, c, DigiAprsUpDate);
        HRX_NODE(it, c, DigiAprsUpNum);
        HRX_NODE(it, c, rec_only);
    }
}

void lists(Builder& b, const K506TR_Data& d) {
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
            Under chs(b.t, it.add("CHs", num(z.CH_Count)));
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
            Under set(b.t, it.add("ScanSet"));
            HRX_NODE(set, r, Scn_Mode);
            HRX_NODE(set, r, Scn_PriorityCh);
            HRX_NODE(set, r, Scn_PriorityCH1);
            HRX_NODE(set, r, Scn_PriorityCH2);
            HRX_NODE(set, r, Scn_RevertCh);
            HRX_NODE(set, r, Scn_LookBackTimeA);
            HRX_NODE(set, r, Scn_LookBackTimeB);
            HRX_NODE(set, r, Scn_DropoutDelay);
            HRX_NODE(set, r, Scn_DwellTime);
            Under chs(b.t, it.add("CHs", num(r.CH_Count)));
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
    {
        Under s = b.section("Contacts");
        for (int i = 0; i < d.Contacts.size(); ++i) {
            const Contacts& r = d.Contacts[std::size_t(i)];
            if (r.Valid <= 0) continue;
            Under it = s.item("Contact", i);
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
    }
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
            Under members(b.t, it.add("G_Count", num(g.G_Count)));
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
}

void tail(Builder& b, const K506TR_Data& d) {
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
        Under s = b.section("AutoRepFreq");
        for (int i = 0; i < 4; ++i)
            s.add(num(i), dbl(d.AutoRepFreq[std::size_t(i)]));
    }
    {
        const K506TR_Aprs& a = d.Aprs;
        Under s = b.section("APRS");
        HRX_NODE(s, a, AprsTxSpace);
        HRX_NODE(s, a, AprsFixTime);
        HRX_NODE(s, a, AprsTxPower);
        HRX_NODE(s, a, FixPoinsion);
        HRX_NODE(s, a, LatiDegree);
        HRX_NODE(s, a, LatiMinInt);
        HRX_NODE(s, a, LatiMinMark);
        HRX_NODE(s, a, LatiKind);
        HRX_NODE(s, a, LongtiDegree);
        HRX_NODE(s, a, LongtiMinInt);
        HRX_NODE(s, a, LongtiMinMark);
        HRX_NODE(s, a, LongtiKind);
        HRX_NODE(s, a, DigiUpAttr);
        HRX_NODE(s, a, DigiAprsSlot);
        HRX_NODE(s, a, DigiUpId);
        for (int i = 0; i < 8; ++i)
            s.add(u"DigiUpChan"_s + num(i), num(a.DigiUpChan[std::size_t(i)]));
    }
}

} // namespace

bool K506TR_DataToStandard(const K506TR_Data& d, StandardTree& tree) {
    tree.clear();
    Builder b{tree};
    const K506TR_Settings& s = d.Settings;
    b.section("Model", txt(s.Model));
    b.section("Band", K506TR_GetBandText(s.Band));
    b.section("Version", txt(s.Version));
    tone5(b, s.Tone5);
    dtmf(b, s.DTMF);
    tone2(b, s.Tone2);
    options(b, s.Option, s.OptionExtra, d.Start);
    alert(b, s.Alert);
    oneKey(b, s.OneKey);
    channels(b, d);
    lists(b, d);
    if (b.ok) tail(b, d);
    return b.ok && !tree.failed();
}

} // namespace hrx
