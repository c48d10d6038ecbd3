#include "changes.h"

#include "textfields.h"

#include "core/records/codeplug.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace hrx {

namespace {

// The text's value followed by NULs, so that equal values give equal fields.
template <int N> void norm(FixedText<N>& t) {
    for (int i = CutNullLength(t); i < N; ++i)
        t.ch[i] = u'\0';
}

// A text the body does not carry.
template <int N> void wipe(FixedText<N>& t) {
    t.ch.fill(u'\0');
}

// Member slots from `count` on are not in the file.
template <class T, std::size_t K> void clearFrom(std::array<T, K>& members, int count) {
    for (int i = std::clamp(count, 0, int(K)); i < int(K); ++i)
        members[std::size_t(i)] = T{};
}

// Two lists as the body stores them: `used` says whether a record is carried, `stored`
// gives the record as far as the body keeps it.
template <class List, class Used, class Stored>
bool sameList(const List& a, const List& b, Used used, Stored stored) {
    // Copies are byte copies, so an unchanged list is byte for byte the same. Equal lists
    // are told first without touching their unused records.
    if (a == b) return true;
    using T = std::remove_cvref_t<decltype(a[0])>;
    static_assert(std::is_trivially_copyable_v<T>);
    if (std::memcmp(a.data(), b.data(), sizeof(T) * std::size_t(a.size())) == 0) return true;
    for (int i = 0; i < int(a.size()); ++i) {
        const auto& x = a[std::size_t(i)];
        const auto& y = b[std::size_t(i)];
        if (x == y) continue;
        const bool ux = used(x);
        if (ux != used(y)) return false;
        if (ux && !(stored(x) == stored(y))) return false;
    }
    return true;
}

const auto inUse = [](const auto& r) { return r.Valid > 0; };
const auto always = [](const auto&) { return true; };
const auto asIs = [](const auto& r) { return r; };

// A carried record without its number and with the in-use mark a read gives it: a body
// stores neither, so they do not count as changes.
template <class R> void unnumber(R& r) {
    r.ID = 0;
    r.Valid = 1;
}

// An entry of a settings table as the body keeps it: one not in use as an empty entry
// (false), one in use unnumbered (true; its texts are normalised then).
template <class T> bool keptEntry(T& k) {
    if (k.Valid <= 0) {
        k = T{};
        return false;
    }
    unnumber(k);
    return true;
}

// The members a save keeps of a group list: those before the first negative one.
int keptGroupMembers(const GCall_List& g) {
    const int n = std::clamp(int(g.G_Count), 0, GroupMemberCount);
    int k = 0;
    while (k < n && g.G_Call[std::size_t(k)] >= 0)
        ++k;
    return k;
}

template <class C> void normContactTexts(C& c) {
    norm(c.City);
    norm(c.CallSign);
    norm(c.Prov);
    norm(c.Country);
    norm(c.Remarks);
}

Contacts storedContact(Contacts c) {
    c.Valid = 1;
    norm(c.Name);
    normContactTexts(c);
    wipe(c.Reserved_Name);
    wipe(c.Reserved_City);
    wipe(c.Reserved_CallSign);
    wipe(c.Reserved_Prov);
    wipe(c.Reserved_Country);
    wipe(c.Reserved_Remarks);
    return c;
}

// A 5Tone code record whose fields the body carries only while its count is not 0.
void storedToneEnd(Tone5Info& k) {
    const Tone5Info r = k;
    k = Tone5Info{};
    k.ToneCount = r.ToneCount;
    if (r.ToneCount == 0) return;
    k.Tones = r.Tones;
    norm(k.Tones);
    k.ToneSet = r.ToneSet;
    k.ToneLong = r.ToneLong;
}

void storedDtmf(DTMFEncInfo& k) {
    if (k.Length <= 0)
        k = DTMFEncInfo{};
    else
        norm(k.Code);
}

CodeplugSettings storedSettings(CodeplugSettings s) {
    // Model and version are written from the program's own constants.
    wipe(s.Model);
    wipe(s.Version);

    Tone5Data& t = s.Tone5Data;
    t.Ptt_ID = 0;
    wipe(t.UncodeTones_Reserved);
    t.CurTone5DefineTS = {};
    norm(t.UncodeTones2);
    for (auto& k : t.Tone5Infomation2) {
        norm(k.Tones);
        norm(k.ToneShow);
    }
    storedToneEnd(t.Tone5InfoStart);
    storedToneEnd(t.Tone5InfoEnd);
    for (auto& k : t.Tone5Info) {
        if (!keptEntry(k)) continue;
        norm(k.Tones);
        norm(k.ToneShow);
    }

    DTMFData& d = s.DTMFData;
    for (auto& k : d.DTMFEncInfo)
        storedDtmf(k);
    for (DTMFEncInfo* k : {&d.DTMFEncStart, &d.DTMFEncEnd, &d.DTMFKill, &d.DTMFStun})
        storedDtmf(*k);
    norm(d.DTMFID);

    Tone2Data& two = s.Tone2Data;
    two.Decode_FirstTone = 0;
    two.Decode_SecondTone = 0;
    two.Decode_ACK = 0;
    two.DecodeType = 0;
    for (auto& k : two.tone2inf)
        if (keptEntry(k)) norm(k.ToneShow);

    option& o = s.option;
    wipe(o.Spare1);
    o.Spare2 = 0;
    o.Reserved_DigiKillEn = 0;
    o.Spare3 = {};
    o.AprsUpDate = 0;
    o.AprsTxFreq = 0;
    o.Spare4 = 0;
    o.Scan_Pri_Current = 0;
    o.GroupCallS_Ext = 0;
    o.Contact_Compression = 0;
    o.RX_Contact_Compression = 0;
    o.File_Optimization = 0;
    norm(o.Start_Char);
    norm(o.Password_Char);
    norm(o.Start_Char2);

    alert_Information& a = s.alert_Information;
    Contacts contact;
    contact.Call_Type = a.alert_Information_contact.Call_Type;
    contact.Code = a.alert_Information_contact.Code;
    a.alert_Information_contact = contact;
    wipe(a.SMS_Str);
    wipe(a.D_Stun_Str);
    wipe(a.D_Kill_Str);
    wipe(a.D_Awake_Str);

    OneKeyData& h = s.OneKeyData;
    for (auto& k : h.QiuckCall) {
        if (k.Kind > 0) continue;
        k.Kind = 0;
        k.Call_ID = 0;
    }
    for (auto& k : h.StatusInformation)
        if (keptEntry(k)) norm(k.Content);
    for (auto& k : h.OneKeys) {
        k.Call_ID_Index = 0;
        k.Content_Index = 0;
    }
    return s;
}

APRS_Information storedAprs(APRS_Information a) {
    norm(a.DestAdd);
    norm(a.SourceAdd);
    norm(a.GateAdd);
    norm(a.GpsTable);
    norm(a.GpsIcon);
    norm(a.AprsTxText);
    for (auto& e : a.ANA_APRS)
        norm(e.ID);
    norm(a.GateAdd1);
    for (auto& t : a.FixPositionName)
        norm(t);
    return a;
}

Optional_Ex storedOptionalEx(Optional_Ex x) {
    x.Spare1 = {};
    x.isNXDN = 0; // written from the program's NXDN switch
    return x;
}

nxdxSetting storedNxdn(nxdxSetting n) {
    n.Spare1 = 0;
    n.Spare2 = 0;
    n.RespondTime_nop = 0;
    n.PttDelayTime_NOP = 0;
    n.SelCallAckWait_nop = 0;
    n.SelCallBeep_nop = 0;
    n.SelCallLed_nop = 0;
    n.SelCallLedEn_nop = 0;
    norm(n.TxAliasName);
    norm(n.TxAliasName1);
    norm(n.TxAliasName2);
    return n;
}

mdc storedMdc(mdc m) {
    for (auto& e : m.mdc_list)
        norm(e.ENC_MDC_ENC_NAME);
    return m;
}

bool sameSettings(const Codeplug& a, const Codeplug& b) {
    if (!(a.CodeplugSettings == b.CodeplugSettings) &&
        !(storedSettings(a.CodeplugSettings) == storedSettings(b.CodeplugSettings)))
        return false;
    if (!(storedAprs(a.APRS_Information) == storedAprs(b.APRS_Information))) return false;
    if (!(storedOptionalEx(a.Optional_Ex) == storedOptionalEx(b.Optional_Ex))) return false;
    if (!(storedNxdn(a.nxdxSetting) == storedNxdn(b.nxdxSetting))) return false;
    if (!(storedMdc(a.mdc) == storedMdc(b.mdc))) return false;
    if (!(a.ToneTip == b.ToneTip)) return false;
    if (!(a.NXDN_EMG_Codes == b.NXDN_EMG_Codes)) return false;
    if (!SameText(a.GpsExampleText, b.GpsExampleText)) return false;
    if (a.Talk_Alias.SctTxTalkAliasEn != b.Talk_Alias.SctTxTalkAliasEn ||
        a.Talk_Alias.SctTxTalkAliasKind != b.Talk_Alias.SctTxTalkAliasKind ||
        a.Talk_Alias.SctRxTalkAliasDis != b.Talk_Alias.SctRxTalkAliasDis ||
        a.Talk_Alias.SctTalkAliasForm != b.Talk_Alias.SctTalkAliasForm ||
        !SameText(a.Talk_Alias.ExTxTalkAliasName, b.Talk_Alias.ExTxTalkAliasName))
        return false;
    const MasterCodeData& ma = a.MasterCodeData;
    const MasterCodeData& mb = b.MasterCodeData;
    return ma.Valid == mb.Valid && ma.Code == mb.Code && SameText(ma.Name, mb.Name);
}

template <class List> bool sameGroupLists(const List& a, const List& b) {
    return sameList(
        a, b, [](const GCall_List& g) { return g.Valid > 0 && keptGroupMembers(g) > 0; },
        [](GCall_List g) {
            unnumber(g);
            g.G_Count = int16_t(keptGroupMembers(g));
            clearFrom(g.G_Call, g.G_Count);
            norm(g.G_Name);
            return g;
        });
}

Relay_Black_contact storedBlack(Relay_Black_contact r) {
    unnumber(r);
    return r;
}

PrivateContacts storedNxdnContact(PrivateContacts c) {
    c.Valid = 1;
    norm(c.name);
    normContactTexts(c);
    return c;
}

bool sameContacts(const Codeplug& a, const Codeplug& b) {
    // The digital contacts do not carry the friend flag; the database carries it for
    // private calls (section of friends).
    return sameList(a.Contacts, b.Contacts, inUse,
                    [](const Contacts& c) {
                        Contacts s = storedContact(c);
                        s.MyFriend = 0;
                        return s;
                    }) &&
           sameList(a.RxContacts, b.RxContacts, inUse, [](const Contacts& c) {
               Contacts s = storedContact(c);
               s.MyFriend = (c.Call_Type == 0 && c.MyFriend != 0) ? 1 : 0;
               return s;
           });
}

// No own file keeps these; only the older layout and the sibling export do.
bool sameOlderLayoutLists(const Codeplug& a, const Codeplug& b) {
    return sameList(a.OldList28_1, b.OldList28_1, inUse, asIs) &&
           sameList(a.OldList28_2, b.OldList28_2, inUse, asIs) &&
           sameList(a.OldList28_3, b.OldList28_3, inUse, asIs) &&
           sameList(a.OldSMS_1, b.OldSMS_1, inUse, asIs) &&
           sameList(a.OldSMS_2, b.OldSMS_2, inUse, asIs) &&
           sameList(a.OldSMS_3, b.OldSMS_3, inUse, asIs) &&
           sameList(a.OldList52, b.OldList52, inUse, asIs) && a.OldList8 == b.OldList8;
}

bool sameLists(const Codeplug& a, const Codeplug& b) {
    return sameList(a.ChannelData, b.ChannelData, inUse,
                    [](ChannelData r) {
                        unnumber(r);
                        r.Reserved_EMG_Code = 0;
                        r.Call_ID_Index = 0;
                        r.GroupID_Index = 0;
                        norm(r.Name);
                        return r;
                    }) &&
           sameList(a.SelfCodeData, b.SelfCodeData, inUse,
                    [](SelfCodeData r) {
                        unnumber(r);
                        r.CC = 0;
                        wipe(r.Reserved_Name);
                        norm(r.Name);
                        return r;
                    }) &&
           sameList(a.zones, b.zones, inUse,
                    [](zones r) {
                        unnumber(r);
                        clearFrom(r.CH_Index, r.CH_Count);
                        clearFrom(r.roam_ch, r.count);
                        norm(r.ZoneName);
                        return r;
                    }) &&
           sameList(a.AMZoneDatas, b.AMZoneDatas, inUse,
                    [](AMZoneDatas r) {
                        unnumber(r);
                        clearFrom(r.CH_Index, r.count);
                        clearFrom(r.CH_Scan, r.count1);
                        norm(r.ZoneName);
                        return r;
                    }) &&
           sameList(a.ScanList, b.ScanList, inUse,
                    [](ScanList r) {
                        unnumber(r);
                        wipe(r.Reserved_Name);
                        clearFrom(r.Zone_Index, r.CH_Count);
                        clearFrom(r.CH_Index, r.CH_Count);
                        norm(r.Name);
                        return r;
                    }) &&
           sameList(a.CommunicationUnit, b.CommunicationUnit, inUse,
                    [](CommunicationUnit r) {
                        unnumber(r);
                        wipe(r.Reserved_Name);
                        norm(r.CallID);
                        norm(r.CBName);
                        return r;
                    }) &&
           sameList(a.SMSData, b.SMSData, inUse,
                    [](const SMSData& r) {
                        SMSData s; // only the text travels
                        s.Context = r.Context;
                        norm(s.Context);
                        return s;
                    }) &&
           sameList(a.Fmdata, b.Fmdata, inUse,
                    [](Fmdata r) {
                        unnumber(r);
                        norm(r.Name);
                        return r;
                    }) &&
           sameList(a.Amdata, b.Amdata, inUse,
                    [](Amdata r) {
                        unnumber(r);
                        norm(r.Name);
                        return r;
                    }) &&
           sameGroupLists(a.GCall_List, b.GCall_List) &&
           sameGroupLists(a.NxdnGCall_List, b.NxdnGCall_List) &&
           sameList(
               a.EMG_Codes, b.EMG_Codes,
               [](const EMG_Codes& r) { return r.Code_N != 65535 || r.Code_E != 65535; }, asIs) &&
           sameList(
               a.AutoRepFreqs, b.AutoRepFreqs, [](double v) { return v >= 0.001; }, asIs) &&
           sameList(a.Tone2_Decode, b.Tone2_Decode, inUse,
                    [](Tone2_Decode r) {
                        unnumber(r);
                        norm(r.ToneShow);
                        return r;
                    }) &&
           sameList(a.Wander_Channel, b.Wander_Channel, inUse,
                    [](Wander_Channel r) {
                        r.Valid = 1;
                        norm(r.WCName);
                        return r;
                    }) &&
           sameList(a.RomaZoneList, b.RomaZoneList, inUse,
                    [](Cur_RomaZones r) {
                        unnumber(r);
                        clearFrom(r.RomaCH_Index, r.RomaCH_Count);
                        norm(r.Name);
                        return r;
                    }) &&
           sameList(a.EMG_Code32s, b.EMG_Code32s, always,
                    [](EMG_Code32s r) {
                        r.Spare = 0; // the show flag
                        norm(r.EMG_Key);
                        return r;
                    }) &&
           sameList(a.ARC4s, b.ARC4s, always,
                    [](ARC4s r) {
                        r.isshowdata = 0;
                        norm(r.emg_key);
                        return r;
                    }) &&
           sameList(a.STR_ZONE_BARS, b.STR_ZONE_BARS, always, asIs) &&
           sameList(a.Mdc_Contacts, b.Mdc_Contacts, inUse,
                    [](Mdc_Contacts r) {
                        unnumber(r);
                        norm(r.name);
                        return r;
                    }) &&
           sameList(a.nxdnStatus, b.nxdnStatus, always,
                    [](nxdnStatus r) {
                        norm(r.name);
                        return r;
                    }) &&
           sameList(a.Relay_Black_contact, b.Relay_Black_contact, inUse, storedBlack) &&
           sameList(a.Relay_Black_Rxcontact, b.Relay_Black_Rxcontact, inUse, storedBlack) &&
           sameList(a.PrivateContacts, b.PrivateContacts, inUse, storedNxdnContact) &&
           sameList(a.PrivateRxContacts, b.PrivateRxContacts, inUse, storedNxdnContact);
}

} // namespace

bool IsDataChanged(const Codeplug& cur, const Codeplug& pre) {
    return !sameSettings(cur, pre) || !sameLists(cur, pre) || !sameOlderLayoutLists(cur, pre) ||
           !sameContacts(cur, pre);
}

} // namespace hrx
