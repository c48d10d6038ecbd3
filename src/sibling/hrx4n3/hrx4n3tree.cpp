#include "hrx4n3tree.h"
#include "hrx4n3family.h"

#include <initializer_list>
#include <utility>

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
    Under group(const char* name) { return Under(t_, add(name)); }
    // Named numbers, in order.
    template <class T> void numbers(std::initializer_list<std::pair<const char*, T>> fields) {
        for (const auto& [name, v] : fields)
            add(name, num(v));
    }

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
    // A count node with one child per member; false (and the build fails) when the count
    // passes the member table.
    template <class Arr>
    bool members(Under& parent, const char* count, int n, const char* member, const Arr& table) {
        Under c(t, parent.add(count, num(n)));
        for (int k = 0; k < n; ++k) {
            if (k >= int(table.size())) return ok = false;
            c.add(member, num(table[std::size_t(k)]));
        }
        return true;
    }
};

#define HRX_NODE(under, rec, field) under.add(#field, num(rec.field))

void tone5(Builder& b, const Tone5Data& f) {
    Under s = b.section("5Tone");
    s.numbers<int>({{"UncodeAck", f.UncodeAck},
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
                    {"FirstDelayAfterStop", f.FirstDelayAfterStop}});
    for (int i = 0; i < 16; ++i) {
        const Tone5Infomation2& e = f.Tone5Infomation2[std::size_t(i)];
        Under it = s.item("InfoCode", i + 1);
        it.numbers<int>(
            {{"CodeType", e.CodeType}, {"UncodeAck", e.UncodeAck}, {"ToneCount", e.ToneCount}});
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    }
    const auto info = [](Under it, const Tone5Info& e) {
        it.numbers<int>({{"ID", e.ID},
                         {"Valid", e.Valid},
                         {"CodeType", e.CodeType},
                         {"ToneSet", e.ToneSet},
                         {"ToneCount", e.ToneCount},
                         {"ToneLong", e.ToneLong}});
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    };
    info(s.group("InfoStart"), f.Tone5InfoStart);
    info(s.group("InfoEnd"), f.Tone5InfoEnd);
    for (int i = 0; i < 100; ++i)
        info(s.item("Info", i + 1), f.Tone5Info[std::size_t(i)]);
    Under ts = s.group("DefineTS");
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
    code(s.group("EncStart"), f.DTMFEncStart);
    code(s.group("EncEnd"), f.DTMFEncEnd);
    code(s.group("Kill"), f.DTMFKill);
    code(s.group("Stun"), f.DTMFStun);
    s.numbers<int>({{"InterCode", f.InterCode},
                    {"GroupCode", f.GroupCode},
                    {"UncodeAck", f.UncodeAck},
                    {"TM", f.DTMF_TM},
                    {"EncodeDelay", f.EncodeDelay},
                    {"DECTM", f.DTMF_DECTM}});
    s.add("ID", txt(f.DTMFID));
    s.numbers<int>({{"Beep", f.DTMF_Beep},
                    {"ENDTM", f.DTMF_ENDTM},
                    {"LOCKOUTTM", f.DTMF_LOCKOUTTM},
                    {"Speed", f.DTMFSpeed},
                    {"PTTID", f.PTTID},
                    {"D_Code", f.D_Code}});
}

void tone2(Builder& b, const Tone2Data& f) {
    Under s = b.section("2Tone");
    s.add("Decode_FirstTone", dbl(f.Decode_FirstTone));
    s.add("Decode_SecondTone", dbl(f.Decode_SecondTone));
    s.numbers<int>({{"Decode_ACK", f.Decode_ACK},
                    {"Tone1", f.Tone1},
                    {"Tone2", f.Tone2},
                    {"LongTone", f.LongTone},
                    {"Interval", f.Interval},
                    {"ResetTime", f.ResetTime},
                    {"Beep", f.Beep},
                    {"DecodeType", f.DecodeType}});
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

void options(Builder& b, const option& o, const HRX_4N3_Optional_Ex& x) {
    Under s = b.section("Option");
    s.numbers<int>({{"Beep", o.Beep},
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
                    {"ScanType", o.ScanType},
                    {"MicLevel", o.MicLevel}});
    for (int k = 0; k < 10; ++k)
        s.add(HRX_4N3_GetKeyOptionName(k), num(o.option_key[std::size_t(k)].pf));
    s.numbers<int>({{"RMV1", o.RMV1},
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
                    {"OverVoice", o.OverVoice}});
    s.add("Start_Char", txt(o.Start_Char));
    s.add("Password_Char", txt(o.Password_Char));
    s.numbers<int>({{"SqOnVoice", o.SqOnVoice},
                    {"IdleWait", o.IdleWait},
                    {"MissCallFilter", o.MissCallFilter},
                    {"Boot_Sound", o.Boot_Sound},
                    {"TalkOverPoint", o.TalkOverPoint},
                    {"MaxVol", o.MaxVol},
                    {"DigiStunKillEn", o.DigiStunKillEn},
                    {"RemoteMoniEn", o.RemoteMoniEn},
                    {"GpsReplyEn", o.GpsReplyEn}});
    s.add("Start_Char2", txt(o.Start_Char2));
    s.numbers<int>({{"PfLongTime", o.PfLongTime},
                    {"VolNoteEn", o.VolNoteEn},
                    {"AutoRepeater", o.AutoRepeater},
                    {"DigiMoni", o.DigiMoni},
                    {"AnaHoldTime", o.AnaHoldTime},
                    {"DateDisKind", o.DateDisKind}});
    s.add("VfoScanFreq0", sgl(o.VfoScanFreq0));
    s.add("VfoScanFreq1", sgl(o.VfoScanFreq1));
    s.add("VfoScanFreq2", sgl(o.VfoScanFreq2));
    s.add("VfoScanFreq3", sgl(o.VfoScanFreq3));
    // Each node carries its own field (the measuring period and the work-contact display).
    s.numbers<int>({{"UhfAutoRep", o.UhfAutoRep},
                    {"VhfAutoRep", o.VhfAutoRep},
                    {"CurTalkPathHold", o.CurTalkPathHold},
                    {"PriZoneA", o.PriZoneA},
                    {"PriZoneB", o.PriZoneB},
                    {"EnSoundEffect", o.EnSoundEffect},
                    {"DigiMoniCc", o.DigiMoniCc},
                    {"DigiMoniId", o.DigiMoniId},
                    {"DigiMoniSlot", o.DigiMoniSlot},
                    {"LastCallDis", o.LastCallDis},
                    {"GpsTextUsed", o.GpsTextUsed},
                    {"RecordDelay", o.RecordDelay},
                    {"CallModeDisKind", o.CallModeDisKind},
                    {"MeasurePeriod", o.MeasurePeriod},
                    {"MenuDisWorkContact", o.MenuDisWorkContact},
                    {"BookOwnId", x.BookOwnId},
                    {"StartChUse", x.StartChUse},
                    {"StartZone1", x.StartZone1},
                    {"StartZone2", x.StartZone2},
                    {"StartCurChan1", x.StartCurChan1},
                    {"StartCurChan2", x.StartCurChan2},
                    {"BsModeCheck", x.BsModeCheck},
                    {"TimeBsCheck", x.TimeBsCheck},
                    {"BsCheckTimes", x.BsCheckTimes},
                    {"FixRomanStartOp", x.FixRomanStartOp},
                    {"LastHeardChanSet", x.LastHeardChanSet},
                    {"OutRepNote", x.OutRepNote},
                    {"RxDimWait", x.RxDimWait},
                    {"TimeRoamOn", x.TimeRoamOn},
                    {"CurRoamZone", x.CurRoamZone}});
}

void alert(Builder& b, const alert_Information& a) {
    Under s = b.section("Alert");
    s.numbers<int>({{"AnaKind", a.AnaKind},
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
                    {"DigiAlarmRevEn", a.DigiAlarmRevEn},
                    {"CallCode", a.alert_Information_contact.Code},
                    {"CallType", a.alert_Information_contact.Call_Type}});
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
        it.numbers<int32_t>({{"Kind", e.Kind},
                             {"MenuType", e.MenuType},
                             {"CallAttr", e.CallAttr},
                             {"CallList", e.CallList},
                             {"CallKind", e.CallKind},
                             {"Content_ID", e.Content_ID}});
    }
}

void channel(Under it, const ChannelData& c) {
    HRX_NODE(it, c, ID);
    HRX_NODE(it, c, Valid);
    it.add("RX_Fre", dbl(c.RX_Fre));
    HRX_NODE(it, c, Dup);
    it.add("Offset_Fre", dbl(c.Offset_Fre));
    it.numbers<int32_t>({{"Type", c.Type},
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
                         {"EMG_Kind", c.EMG_Kind}});
    it.add("Name", txt(c.Name));
    it.numbers<int>({{"R2ToneDecGroup", c.R2ToneDecGroup},
                     {"link_measure", c.link_measure},
                     {"simplex", c.simplex},
                     {"DigiAprsUpDate", c.DigiAprsUpDate},
                     {"DigiAprsUpNum", c.DigiAprsUpNum}});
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

// One item per record in use, in ascending position; false when an item could not be built.
template <class L, class Fn>
bool usedItems(Builder& b, const char* section, const char* item, const L& list, Fn fn) {
    Under s = b.section(section);
    for (int i = 0; i < int(list.size()); ++i) {
        const auto& r = list[std::size_t(i)];
        if (r.Valid <= 0) continue;
        if (!fn(s.item(item, i), r)) return false;
    }
    return true;
}

bool lists(Builder& b, const HRX_4N3_Data& d) {
    usedItems(b, "Channel", "CH", d.Channels, [](Under it, const ChannelData& c) {
        channel(it, c);
        return true;
    });
    usedItems(b, "Person", "PC", d.Persons, [](Under it, const SelfCodeData& r) {
        it.numbers<int32_t>({{"ID", r.ID}, {"Valid", r.Valid}, {"Code", r.Code}, {"CC", r.CC}});
        it.add("Name", txt(r.Name));
        return true;
    });
    if (!usedItems(b, "Zones", "Zone", d.Zones, [&](Under it, const zones& z) {
            HRX_NODE(it, z, ID);
            HRX_NODE(it, z, Valid);
            if (!b.members(it, "CHs", z.CH_Count, "CH_Index", z.CH_Index)) return false;
            HRX_NODE(it, z, CurWorkCH);
            HRX_NODE(it, z, CurWorkCH_Sub);
            it.add("ZoneName", txt(z.ZoneName));
            return true;
        }))
        return false;
    if (!usedItems(b, "Scans", "Scan", d.Scans, [&](Under it, const ScanList& r) {
            HRX_NODE(it, r, ID);
            HRX_NODE(it, r, Valid);
            it.add("Name", txt(r.Name));
            it.group("ScanSet").numbers<int>({{"Scn_Mode", r.Scn_Mode},
                                              {"Scn_PriorityCh", r.Scn_PriorityCh},
                                              {"Scn_PriorityCH1", r.Scn_PriorityCH1},
                                              {"Scn_PriorityCH2", r.Scn_PriorityCH2},
                                              {"Scn_RevertCh", r.Scn_RevertCh},
                                              {"Scn_LookBackTimeA", r.Scn_LookBackTimeA},
                                              {"Scn_LookBackTimeB", r.Scn_LookBackTimeB},
                                              {"Scn_DropoutDelay", r.Scn_DropoutDelay},
                                              {"Scn_DwellTime", r.Scn_DwellTime}});
            Under chs(b.t, it.add("CHs", num(r.CH_Count)));
            for (int k = 0; k < r.CH_Count; ++k) {
                if (k >= ScanMemberCount) return b.ok = false;
                chs.add("CH_Index", num(r.CH_Index[std::size_t(k)]));
                chs.add("Zone_Index", num(r.Zone_Index[std::size_t(k)]));
            }
            return true;
        }))
        return false;
    usedItems(b, "CBs", "CB", d.CBs, [](Under it, const CommunicationUnit& r) {
        HRX_NODE(it, r, ID);
        HRX_NODE(it, r, Valid);
        it.add("CallID", txt(r.CallID));
        HRX_NODE(it, r, Num);
        it.add("CBName", txt(r.CBName));
        return true;
    });
    const auto contactItem = [](Under it, const Contacts& r) {
        contact(it, r);
        return true;
    };
    usedItems(b, "Contacts", "Contact", d.Contacts, contactItem);
    usedItems(b, "RX_Contacts", "RX_Contact", d.RxContacts, contactItem);
    usedItems(b, "PreSMSs", "PreSMS", d.PreSMSs, [](Under it, const SMSData& r) {
        HRX_NODE(it, r, ID);
        HRX_NODE(it, r, Valid);
        it.add("Context", txt(r.Context));
        return true;
    });
    usedItems(b, "FMDadas", "FM", d.FMs, [](Under it, const Fmdata& r) {
        it.numbers<int>({{"ID", r.ID}, {"Valid", r.Valid}, {"Scan", r.Scan}});
        it.add("RxFre", dbl(r.RxFre));
        return true;
    });
    if (!usedItems(b, "GCall_List", "GCall", d.GCalls, [&](Under it, const GCall_List& g) {
            HRX_NODE(it, g, ID);
            HRX_NODE(it, g, Valid);
            it.add("G_Name", txt(g.G_Name));
            return b.members(it, "G_Count", g.G_Count, "ContactID", g.G_Call);
        }))
        return false;
    Under emg = b.section("EMG_Codes");
    for (int i = 0; i < int(d.EmgCodes.size()); ++i)
        emg.item("EMG_Code", i)
            .numbers<int32_t>({{"Code_N", d.EmgCodes[std::size_t(i)].Code_N},
                               {"Code_E", d.EmgCodes[std::size_t(i)].Code_E}});
    Under rep = b.section("AutoRepFreqs");
    for (int i = 0; i < int(d.AutoRepFreqs.size()); ++i)
        rep.add(num(i), dbl(d.AutoRepFreqs[std::size_t(i)]));
    usedItems(b, "Tone2_Decodes", "Tone2_Decode", d.Tone2Decodes,
              [](Under it, const Tone2_Decode& r) {
                  HRX_NODE(it, r, ID);
                  HRX_NODE(it, r, Valid);
                  it.add("FirstTone", dbl(r.FirstTone));
                  it.add("SecondTone", dbl(r.SecondTone));
                  HRX_NODE(it, r, Decode_ACK);
                  it.add("ToneShow", txt(r.ToneShow));
                  return true;
              });
    return true;
}

bool tail(Builder& b, const HRX_4N3_Data& d) {
    Under tips = b.section("Opt_ToneTip");
    const std::pair<const char*, const std::array<ToneTipRow, 5>*> tables[] = {
        {"S", &d.ToneTips.ToneTip_S}, {"E", &d.ToneTips.ToneTip_E}, {"O", &d.ToneTips.ToneTip_O}};
    for (const auto& [name, rows] : tables)
        for (int i = 0; i < 5; ++i)
            tips.item(name, i).numbers<int32_t>(
                {{"Freq", (*rows)[std::size_t(i)].Freq}, {"Time", (*rows)[std::size_t(i)].Time}});
    b.section("GpsExampleText", txt(d.GpsExampleText));
    usedItems(b, "Wander_CHs", "Wander_CH", d.WanderChannels,
              [](Under it, const Wander_Channel& w) {
                  HRX_NODE(it, w, Valid);
                  it.add("RX_Freq", dbl(w.RX_Freq));
                  it.add("TX_Freq", dbl(w.TX_Freq));
                  HRX_NODE(it, w, CC);
                  HRX_NODE(it, w, Slot);
                  it.add("WCName", txt(w.WCName));
                  return true;
              });
    if (!usedItems(b, "RomaZones", "RomaZone", d.RoamZones, [&](Under it, const Cur_RomaZones& z) {
            HRX_NODE(it, z, ID);
            HRX_NODE(it, z, Valid);
            it.add("Name", txt(z.Name));
            return b.members(it, "RomaCH_Count", z.RomaCH_Count, "RomaCH_Index", z.RomaCH_Index);
        }))
        return false;

    const APRS_Information& a = d.Aprs;
    Under s = b.section("APRS");
    s.add("AprsUpDate", num(a.AprsUpDate));
    s.add("AprsTxFreq", dbl(a.AprsTxFreq));
    s.numbers<int>({{"AprsTxDelay", a.AprsTxDelay},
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
                    {"LongtiKind", a.LongtiKind}});
    s.add("DestAdd", txt(a.DestAdd));
    HRX_NODE(s, a, DestId);
    s.add("SourceAdd", txt(a.SourceAdd));
    HRX_NODE(s, a, SourceId);
    s.add("GateAdd", txt(a.GateAdd));
    s.add("GpsTable", txt(a.GpsTable));
    s.add("GpsIcon", txt(a.GpsIcon));
    s.add("AprsTxText", txt(a.AprsTxText));
    s.numbers<int>({{"AprsTxPower", a.AprsTxPower},
                    {"AprsPrewave", a.AprsPrewave},
                    {"AprsUpKind", a.AprsUpKind},
                    {"DigiAprsUpDate", a.DigiAprsUpDate},
                    {"DigiUpNum", a.DigiUpNum}});
    for (int i = 0; i < 8; ++i)
        s.add(u"DigiUpChan"_s + num(i), num(a.DigiUpChan[std::size_t(i)]));
    s.numbers<int32_t>({{"DigiUpId", a.DigiUpId},
                        {"DigiUpAttr", a.DigiUpAttr},
                        {"AprsRoamSet", a.AprsRoamSet},
                        {"AprsBsEnWait", a.AprsBsEnWait}});
    for (int i = 0; i < 8; ++i)
        s.add(u"DigiAprsSlot"_s + num(i), num(a.DigiAprsSlot[std::size_t(i)]));
    return true;
}

} // namespace

bool HRX_4N3_DataToStandard(const HRX_4N3_Data& d, StandardTree& tree) {
    tree.clear();
    Builder b{tree};
    const HRX_4N3_Settings& s = d.Settings;
    b.section("Model", txt(s.Model));
    b.section("Band", HRX_4N3_GetBandText(s.Band));
    b.section("Version", txt(s.Version));
    tone5(b, s.Tone5);
    dtmf(b, s.DTMF);
    tone2(b, s.Tone2);
    options(b, s.Option, d.OptionalEx);
    alert(b, s.Alert);
    oneKey(b, s.OneKey);
    const bool built = lists(b, d) && tail(b, d);
    return built && b.ok && !tree.failed();
}

} // namespace hrx
