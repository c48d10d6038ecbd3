// A whole transfer through the codec: a populated codeplug, with both databases chosen, is
// encoded as a write does it and decoded as a read does it into a fresh default codeplug.
// Both compare equal list by list, but for what the radio's format does not keep (one table
// below); every 16-byte line the encoders wrote is marked, and no other; and every line they
// mark is one a read of that image fetches.

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"

#include "codectesthelpers.h"
#include "fullrecords.h"

#include "core/lists/gridheaders.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Chinese and Latin names by turns.
QString Name(const char* latin, int k) {
    return k % 2 ? u"名字%1"_s.arg(k) : QString::fromLatin1(latin) + QString::number(k);
}

// The positions filled in a list: the first few, as the lists that the radio keeps packed
// to the front hold them.
std::vector<int> Positions(int) {
    return {0, 1, 2, 3, 4, 5};
}

void FillLists(Codeplug& cp) {
    for (int i = 0; i < cp.ChannelData.size(); ++i)
        cp.ChannelData[i] = test::FullChannel(i);
    for (int i = 0; i < cp.SelfCodeData.size(); ++i)
        cp.SelfCodeData[i] = test::FullRadioId(i);
    for (int z : Positions(cp.zones.size())) {
        zones& zone = cp.zones[z];
        zone.Valid = 1;
        zone.CH_Count = int16_t(z % 2 ? ZoneMemberCount : 3);
        for (int k = 0; k < zone.CH_Count; ++k)
            zone.CH_Index[k] = int16_t((z * 16 + k) % ChannelCount);
        zone.CurWorkCH = zone.CH_Index[0];
        zone.CurWorkCH_Sub = zone.CH_Index[zone.CH_Count - 1];
        zone.ZoneName.set(Name("Zone ", z));
    }
    for (int s : Positions(cp.ScanList.size())) {
        ScanList& list = cp.ScanList[s];
        list.Valid = 1;
        list.Name.set(Name("Scan ", s));
        list.CH_Count = int16_t(s % 2 ? ScanMemberCount : 2);
        for (int k = 0; k < list.CH_Count; ++k)
            list.CH_Index[k] = int16_t((s * 7 + k) % ChannelCount);
    }
    for (int u : Positions(cp.CommunicationUnit.size())) {
        CommunicationUnit& unit = cp.CommunicationUnit[u];
        unit.Valid = 1;
        unit.Num = int16_t(1 + u % 14);
        unit.CallID.set(u"12345678901234"_s.left(unit.Num));
        unit.CBName.set(Name("Unit ", u));
    }
    for (int i : Positions(ContactCount)) {
        Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        c.Call_Type = int16_t(i % 3);
        c.Code = 2000000 + i;
        c.Name.set(u"Contact %1"_s.arg(i));
        c.City.set(u"Town"_s);
    }
    for (int i = 0; i < 3000; ++i) {
        Contacts& r = cp.RxContacts[i];
        r.Valid = 1;
        r.Call_Type = int16_t(i % 2);
        r.Code = 3000000 + i * 7;
        r.Name.set(Name("Callsign ", i));
        r.City.set(u"城市"_s);
        r.CallSign.set(u"BG%1"_s.arg(i));
        r.Country.set(u"Country"_s);
    }
    for (int i : Positions(cp.PrivateContacts.size())) {
        PrivateContacts& c = cp.PrivateContacts[i];
        c.Valid = 1;
        c.Code = 100 + i;
        c.name.set(Name("NX ", i));
    }
    for (int i = 0; i < 1500; ++i) {
        PrivateContacts& c = cp.PrivateRxContacts[i];
        c.Valid = 1;
        c.Code = 5000 + i;
        c.name.set(Name("NX rx ", i));
    }
    for (int i : Positions(cp.SMSData.size())) {
        cp.SMSData[i].Valid = 1;
        cp.SMSData[i].Context.set(Name("Message ", i).repeated(5));
    }
    for (int i : Positions(cp.Fmdata.size())) {
        cp.Fmdata[i].Valid = 1;
        cp.Fmdata[i].RxFre = test::Units(7600000 + i * 10000);
        cp.Fmdata[i].Scan = int16_t(i % 2);
        cp.Fmdata[i].Name.set(Name("FM ", i));
    }
    for (int i : Positions(cp.Amdata.size())) {
        cp.Amdata[i].Valid = 1;
        cp.Amdata[i].RxFre = test::Units(53000 + i * 900);
        cp.Amdata[i].Scan = int16_t(i % 2);
        cp.Amdata[i].Name.set(Name("AM ", i));
    }
    for (int z : Positions(cp.AMZoneDatas.size())) {
        AMZoneDatas& zone = cp.AMZoneDatas[z];
        zone.Valid = 1;
        zone.count = 4;
        for (int k = 0; k < zone.count; ++k)
            zone.CH_Index[k] = int16_t(Positions(cp.Amdata.size())[size_t(k)]);
        zone.CurWorkCH = zone.CH_Index[1];
        zone.ZoneName.set(Name("AM zone ", z));
    }
    for (int g : Positions(cp.GCall_List.size())) {
        GCall_List& list = cp.GCall_List[g];
        list.Valid = 1;
        list.G_Name.set(Name("Group ", g));
        list.G_Count = int16_t(g % 2 ? GroupMemberCount : 3);
        for (int k = 0; k < list.G_Count; ++k)
            list.G_Call[k] = (g + k) % 3 + 1;
    }
    for (int g : Positions(cp.NxdnGCall_List.size())) {
        GCall_List& list = cp.NxdnGCall_List[g];
        list.Valid = 1;
        list.G_Name.set(Name("NX group ", g));
        list.G_Count = 2;
        list.G_Call[0] = 1;
        list.G_Call[1] = 2;
    }
    for (int i : Positions(cp.Wander_Channel.size())) {
        Wander_Channel& w = cp.Wander_Channel[i];
        w.Valid = 1;
        w.RX_Freq = test::Units(43000000 + i * 1250);
        w.TX_Freq = test::Units(43500000 + i * 1250);
        w.CC = uint8_t(i % 16);
        w.Slot = uint8_t(i % 2);
        w.WCName.set(Name("Roam ", i));
    }
    for (int z : Positions(cp.RomaZoneList.size())) {
        Cur_RomaZones& zone = cp.RomaZoneList[z];
        zone.Valid = 1;
        zone.Name.set(Name("RZ ", z));
        zone.RomaCH_Count = 3;
        for (int k = 0; k < 3; ++k)
            zone.RomaCH_Index[k] = int16_t(Positions(cp.Wander_Channel.size())[size_t(k)]);
    }
    for (int i : Positions(cp.Mdc_Contacts.size())) {
        Mdc_Contacts& c = cp.Mdc_Contacts[i];
        c.Valid = 1;
        c.Type = int16_t(i % 2);
        c.GROUP_ID = 0x1000 + i;
        c.PRI_ID = 0x2000 + i;
        c.name.set(Name("MDC ", i));
    }
    for (int i : Positions(cp.nxdnStatus.size())) {
        cp.nxdnStatus[i].Valid = 1;
        cp.nxdnStatus[i].StateNum = uint8_t(i + 1);
        cp.nxdnStatus[i].name.set(Name("State ", i));
    }
    for (int i : Positions(cp.Tone2_Decode.size())) {
        Tone2_Decode& d = cp.Tone2_Decode[i];
        d.Valid = 1;
        d.FirstTone = 300.0 + i * 10;
        d.SecondTone = 1000.5 + i;
        d.ToneShow.set(Name("2T ", i));
    }
    for (int i : Positions(cp.Relay_Black_contact.size())) {
        cp.Relay_Black_contact[i].Valid = 1;
        cp.Relay_Black_contact[i].Code = 4000 + i;
    }
    for (int i : Positions(cp.Relay_Black_Rxcontact.size())) {
        cp.Relay_Black_Rxcontact[i].Valid = 1;
        cp.Relay_Black_Rxcontact[i].Code = 6000 + i;
    }
    for (int i : Positions(cp.ARC4s.size())) {
        cp.ARC4s[i].key_id = uint8_t(i + 1);
        cp.ARC4s[i].emg_key.set(u"0123456789"_s);
    }
    for (int i : Positions(cp.EMG_Code32s.size())) {
        cp.EMG_Code32s[i].key_id = uint8_t(i + 1);
        cp.EMG_Code32s[i].EMG_Key.set(u"00112233445566778899AABBCCDDEEFF"_s.repeated(2));
        cp.EMG_Code32s[i].aes_key_num = 1;
    }
    for (int i = 0; i < cp.AutoRepFreqs.size(); ++i)
        cp.AutoRepFreqs[i] = test::Units(100 + i * 12500);
    for (int i : Positions(cp.STR_ZONE_BARS.size())) {
        STR_ZONE_BARS& bar = cp.STR_ZONE_BARS[i];
        bar.OnOff = 1;
        bar.Zone = uint8_t(Positions(cp.zones.size())[size_t(i % 6)]);
        bar.LatiDegree = int16_t(i);
        bar.LongtiDegree = int16_t(100 + i);
        bar.Radius = 500 + i;
    }
    // Texts kept within the lines that are sent (the GPS text's first 24 characters, the
    // eighth APRS text's first 9).
    cp.GpsExampleText.set(u"GPS 示例 text of 24 chars"_s);
    cp.MasterCodeData.Valid = 1;
    cp.MasterCodeData.Code = 12345678;
    cp.MasterCodeData.Name.set(u"主控 Master"_s);
    cp.nxdxSetting.OwnId = 65519;
    cp.nxdxSetting.OwnIdAbleMax = 999999;
    cp.nxdxSetting.TxAliasName2.set(u"Alias fourteen"_s);
    for (int i : Positions(NxdnEmgCodeCount)) {
        cp.NXDN_EMG_Codes.Codes[size_t(i)].Valid = 1;
        cp.NXDN_EMG_Codes.Codes[size_t(i)].EMGCode = 258 + i * 1000;
    }
    cp.NXDN_EMG_Codes.EmgType = 2;
    APRS_Information& aprs = cp.APRS_Information;
    aprs.AprsTxFreq = 144.39;
    aprs.DestAdd.set(u"APX"_s);
    aprs.GateAdd1.set(u"WIDE1-1,WIDE2-2,WIDE3-3,WIDE4-4,WIDE"_s);
    aprs.FixPositionName[7].set(u"扩展 text8"_s);
    aprs.ANA_APRS[31].ID.set(u"BG7XYZ"_s);
    aprs.ANA_APRS[31].SSID = 9;
    cp.CodeplugSettings.option.Password_Char.set(u"1234"_s);
}

// What the radio's format does not keep: each entry brings the record as encoded to the
// form it reads back in.
struct Unkept {
    const char* field;
    const char* why;
    std::function<void(Codeplug&)> apply;
};

template <class List, class F> void ForEach(List& list, F f) {
    for (int i = 0; i < list.size(); ++i)
        f(list[i]);
}

const Unkept UnkeptFields[] = {
    {"ChannelData.Call_ID_Index",
     "set from Call_ID by the decoder, then -1 once a contact decoder finds a digital or NXDN "
     "contact in use at that position",
     [](Codeplug& cp) {
         const auto found = [&cp](int32_t position) {
             const auto p = size_t(position);
             return position >= 0 &&
                    ((position < cp.Contacts.size() && cp.Contacts[p].Valid > 0) ||
                     (position < cp.PrivateContacts.size() && cp.PrivateContacts[p].Valid > 0));
         };
         ForEach(cp.ChannelData,
                 [&](ChannelData& c) { c.Call_ID_Index = found(c.Call_ID) ? -1 : c.Call_ID; });
     }},
    {"ChannelData.GroupID_Index", "not in the image: the default, -1",
     [](Codeplug& cp) { ForEach(cp.ChannelData, [](ChannelData& c) { c.GroupID_Index = -1; }); }},
    {"ChannelData.set_tdma_item_en",
     "derived from simplex and TDMA; TDMA 3 keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) {
         ForEach(cp.ChannelData, [](ChannelData& c) {
             if (c.simplex == 1 && c.TDMA == 0)
                 c.set_tdma_item_en = 0;
             else if (c.simplex == 0 && c.TDMA == 0)
                 c.set_tdma_item_en = 1;
             else if (c.TDMA == 1)
                 c.set_tdma_item_en = 2;
             else if (c.TDMA == 2)
                 c.set_tdma_item_en = 3;
             else
                 c.set_tdma_item_en = 0;
         });
     }},
    {"ChannelData.Reserved_EMG_Code, CurRoamZone, SctTxTalkAliasEn, dif_slot, BtRxState",
     "memory only: a read keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) {
         ForEach(cp.ChannelData, [](ChannelData& c) {
             c.Reserved_EMG_Code = 0, c.CurRoamZone = 0, c.SctTxTalkAliasEn = 0, c.dif_slot = 0;
             c.BtRxState = 0;
         });
     }},
    {"ChannelData.Name of the VFOs", "never taken from the image: the working record's default",
     [](Codeplug& cp) {
         ForEach(cp.ChannelData, [](ChannelData& c) {
             if (c.ID > ChannelCount) c.Name.set(u"Channel "_s + GetViewRowNoText(0, c.ID, 0));
         });
     }},
    {"SelfCodeData.CC",
     "not in the image: a read keeps the working record's, 0 in a fresh codeplug",
     [](Codeplug& cp) { ForEach(cp.SelfCodeData, [](SelfCodeData& r) { r.CC = 0; }); }},
    {"zones.CurWorkCH, CurWorkCH_Sub of a zone not in use",
     "written as member position 0 and read, without members, as channel 0",
     [](Codeplug& cp) {
         ForEach(cp.zones, [](zones& z) {
             if (z.Valid <= 0) z.CurWorkCH = 0, z.CurWorkCH_Sub = 0;
         });
     }},
    {"ARC4s.emg_key \"0\" (no key entered)",
     "the image keeps five key bytes: the one digit reads back as ten zeros",
     [](Codeplug& cp) {
         ForEach(cp.ARC4s, [](ARC4s& k) {
             if (k.emg_key.text() == u"0"_s) k.emg_key.set(u"0000000000"_s);
         });
     }},
    {"EMG_Code32s.EMG_Key with aes_key_num 0", "no key stored: the key bytes are not read back",
     [](Codeplug& cp) {
         ForEach(cp.EMG_Code32s, [](EMG_Code32s& k) {
             if (k.aes_key_num == 0) k.EMG_Key.clear();
         });
     }},
    {"Amdata.Scan",
     "not in the image: a read keeps the working record's (a fresh codeplug scans only AM-001) "
     "and sets the VFO's to 0",
     [](Codeplug& cp) { ForEach(cp.Amdata, [](Amdata& a) { a.Scan = a.ID == 1 ? 1 : 0; }); }},
    {"CodeplugSettings 5Tone texts", "read back as texts, blank-filled",
     [](Codeplug& cp) {
         Tone5Data& t = cp.CodeplugSettings.Tone5Data;
         for (Tone5Infomation2& info : t.Tone5Infomation2) {
             info.Tones.set(info.Tones.text());
             info.ToneShow.set(info.ToneShow.text());
         }
         for (Tone5Info* code : {&t.Tone5InfoStart, &t.Tone5InfoEnd})
             code->Tones.set(code->Tones.text());
     }},
    {"CodeplugSettings 5Tone start and end ToneLong", "outside 30 to 100 written and read as 70",
     [](Codeplug& cp) {
         Tone5Data& t = cp.CodeplugSettings.Tone5Data;
         for (Tone5Info* code : {&t.Tone5InfoStart, &t.Tone5InfoEnd})
             if (code->ToneLong < 30 || code->ToneLong > 100) code->ToneLong = 70;
     }},
    {"CodeplugSettings.Tone2Data",
     "a read starts from an empty record: the decode tones and entries not in use come back "
     "empty",
     [](Codeplug& cp) {
         Tone2Data& t = cp.CodeplugSettings.Tone2Data;
         t.Decode_FirstTone = t.Decode_SecondTone = 0;
         t.Decode_ACK = 0;
         for (tone2inf& e : t.tone2inf) {
             if (e.Valid > 0) {
                 e.Valid = 1;
                 e.ToneShow.set(e.ToneShow.text());
             } else {
                 e = tone2inf{e.ID};
             }
         }
     }},
    {"CodeplugSettings.option.Password_Char", "read back with a NUL after it while there is room",
     [](Codeplug& cp) {
         FixedText<8>& p = cp.CodeplugSettings.option.Password_Char;
         p.set(p.text() + QChar(u'\0'));
     }},
    {"CodeplugSettings.alert_Information",
     "a read starts from an empty record: the texts, AlarmExByte1 and the contact but for its "
     "Call_Type, Ring and Code are not in the image",
     [](Codeplug& cp) {
         alert_Information& a = cp.CodeplugSettings.alert_Information;
         a.SMS_Str = a.D_Stun_Str = a.D_Kill_Str = a.D_Awake_Str = FixedText<250>{};
         a.AlarmExByte1 = 0;
         const Contacts& c = a.alert_Information_contact;
         Contacts kept{};
         kept.Call_Type = c.Call_Type;
         kept.Ring = int16_t(c.Ring & 0x0F);
         kept.Code = c.Code;
         a.alert_Information_contact = kept;
     }},
    {"GpsExampleText", "read back as a text, blank-filled",
     [](Codeplug& cp) { cp.GpsExampleText.set(cp.GpsExampleText.text()); }},
    {"APRS_Information.FixPoinsion",
     "always 1 without the position choice (extended-function switch 5)",
     [](Codeplug& cp) {
         cp.APRS_Information.FixPoinsion = 1; // the codec state's default
     }},
    {"APRS_Information texts",
     "the code-page texts read back blank-filled (GateAdd1 has bytes for 35 characters), the "
     "UTF-16 texts with a NUL after them",
     [](Codeplug& cp) {
         APRS_Information& r = cp.APRS_Information;
         r.DestAdd.set(r.DestAdd.text());
         r.SourceAdd.set(r.SourceAdd.text());
         r.GateAdd.set(r.GateAdd.text());
         r.GateAdd1.set(r.GateAdd1.text().left(35));
         for (APRS_Information_ANA_APRS& e : r.ANA_APRS)
             e.ID.set(e.ID.text());
         r.AprsTxText.set(r.AprsTxText.text() + QChar(u'\0'));
         for (FixedText<16>& t : r.FixPositionName)
             t.set(t.text() + QChar(u'\0'));
     }},
    {"MasterCodeData.Name", "read back with a NUL after it",
     [](Codeplug& cp) {
         FixedText<16>& n = cp.MasterCodeData.Name;
         n.set(n.text() + QChar(u'\0'));
     }},
    {"nxdxSetting.TxAliasName2", "read back as a text, blank-filled",
     [](Codeplug& cp) { cp.nxdxSetting.TxAliasName2.set(cp.nxdxSetting.TxAliasName2.text()); }},
    {"NXDN_EMG_Codes.Codes",
     "an entry not in use is not written and reads back as code 0, key 0; in use means a code "
     "of 1 or more",
     [](Codeplug& cp) {
         for (NXDN_EMG_Code_List& e : cp.NXDN_EMG_Codes.Codes) {
             if (e.Valid <= 0)
                 e = NXDN_EMG_Code_List{};
             else
                 e.Valid = e.EMGCode >= 1 ? 1 : 0;
         }
     }},
};

// The image keeps a text, not the characters of its field: a text read back ends with a NUL
// where the encoded field had blanks. Both sides are compared in the form set() gives.
template <class... T> void Retext(T&... fields) {
    (fields.set(fields.text()), ...);
}
void RetextLists(Codeplug& cp) {
    ForEach(cp.ChannelData, [](ChannelData& c) { Retext(c.Name); });
    ForEach(cp.SelfCodeData, [](SelfCodeData& r) { Retext(r.Name); });
    ForEach(cp.zones, [](zones& z) { Retext(z.ZoneName); });
    ForEach(cp.ScanList, [](ScanList& l) { Retext(l.Name); });
    ForEach(cp.CommunicationUnit, [](CommunicationUnit& u) { Retext(u.CallID, u.CBName); });
    const auto contact = [](Contacts& c) {
        Retext(c.Name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
    };
    ForEach(cp.Contacts, contact);
    ForEach(cp.RxContacts, contact);
    const auto nxdn = [](PrivateContacts& c) {
        Retext(c.name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
    };
    ForEach(cp.PrivateContacts, nxdn);
    ForEach(cp.PrivateRxContacts, nxdn);
    ForEach(cp.RomaZoneList, [](Cur_RomaZones& z) { Retext(z.Name); });
    ForEach(cp.Wander_Channel, [](Wander_Channel& w) { Retext(w.WCName); });
    ForEach(cp.Amdata, [](Amdata& a) { Retext(a.Name); });
    ForEach(cp.Fmdata, [](Fmdata& f) { Retext(f.Name); });
    ForEach(cp.SMSData, [](SMSData& m) { Retext(m.Context); });
    ForEach(cp.Mdc_Contacts, [](Mdc_Contacts& c) { Retext(c.name); });
    ForEach(cp.nxdnStatus, [](nxdnStatus& n) { Retext(n.name); });
    ForEach(cp.GCall_List, [](GCall_List& g) { Retext(g.G_Name); });
    ForEach(cp.NxdnGCall_List, [](GCall_List& g) { Retext(g.G_Name); });
    ForEach(cp.AMZoneDatas, [](AMZoneDatas& z) { Retext(z.ZoneName); });
    ForEach(cp.Tone2_Decode, [](Tone2_Decode& d) { Retext(d.ToneShow); });
    ForEach(cp.ARC4s, [](ARC4s& k) { Retext(k.emg_key); });
    ForEach(cp.EMG_Code32s, [](EMG_Code32s& k) { Retext(k.EMG_Key); });
}

using FirstDifference = std::function<std::optional<int>(const Codeplug&, const Codeplug&)>;

template <class T, std::size_t N> FirstDifference ListOf(FixedList<T, N> Codeplug::*list) {
    return [list](const Codeplug& a, const Codeplug& b) -> std::optional<int> {
        const auto& x = a.*list;
        const auto& y = b.*list;
        for (int i = 0; i < x.size(); ++i)
            if (!(x[size_t(i)] == y[size_t(i)])) return i;
        return std::nullopt;
    };
}
template <class T> FirstDifference RecordOf(T Codeplug::*record) {
    return [record](const Codeplug& a, const Codeplug& b) -> std::optional<int> {
        if (a.*record == b.*record) return std::nullopt;
        return 0;
    };
}

struct Part {
    const char* name;
    FirstDifference firstDifference;
};
const Part Parts[] = {
    {"ChannelData", ListOf(&Codeplug::ChannelData)},
    {"SelfCodeData", ListOf(&Codeplug::SelfCodeData)},
    {"zones", ListOf(&Codeplug::zones)},
    {"ScanList", ListOf(&Codeplug::ScanList)},
    {"CommunicationUnit", ListOf(&Codeplug::CommunicationUnit)},
    {"Contacts", ListOf(&Codeplug::Contacts)},
    {"RxContacts", ListOf(&Codeplug::RxContacts)},
    {"RomaZoneList", ListOf(&Codeplug::RomaZoneList)},
    {"STR_ZONE_BARS", ListOf(&Codeplug::STR_ZONE_BARS)},
    {"ARC4s", ListOf(&Codeplug::ARC4s)},
    {"Amdata", ListOf(&Codeplug::Amdata)},
    {"nxdnStatus", ListOf(&Codeplug::nxdnStatus)},
    {"SMSData", ListOf(&Codeplug::SMSData)},
    {"Fmdata", ListOf(&Codeplug::Fmdata)},
    {"Mdc_Contacts", ListOf(&Codeplug::Mdc_Contacts)},
    {"GCall_List", ListOf(&Codeplug::GCall_List)},
    {"EMG_Code32s", ListOf(&Codeplug::EMG_Code32s)},
    {"AutoRepFreqs", ListOf(&Codeplug::AutoRepFreqs)},
    {"Wander_Channel", ListOf(&Codeplug::Wander_Channel)},
    {"NxdnGCall_List", ListOf(&Codeplug::NxdnGCall_List)},
    {"PrivateContacts", ListOf(&Codeplug::PrivateContacts)},
    {"AMZoneDatas", ListOf(&Codeplug::AMZoneDatas)},
    {"PrivateRxContacts", ListOf(&Codeplug::PrivateRxContacts)},
    {"Relay_Black_contact", ListOf(&Codeplug::Relay_Black_contact)},
    {"Relay_Black_Rxcontact", ListOf(&Codeplug::Relay_Black_Rxcontact)},
    {"EMG_Codes", ListOf(&Codeplug::EMG_Codes)},
    {"Tone2_Decode", ListOf(&Codeplug::Tone2_Decode)},
    {"GroupContact", ListOf(&Codeplug::GroupContact)},
    {"CodeplugSettings", RecordOf(&Codeplug::CodeplugSettings)},
    {"Optional_Ex", RecordOf(&Codeplug::Optional_Ex)},
    {"ToneTip", RecordOf(&Codeplug::ToneTip)},
    {"Talk_Alias", RecordOf(&Codeplug::Talk_Alias)},
    {"GpsExampleText", RecordOf(&Codeplug::GpsExampleText)},
    {"APRS_Information", RecordOf(&Codeplug::APRS_Information)},
    {"MasterCodeData", RecordOf(&Codeplug::MasterCodeData)},
    {"nxdxSetting", RecordOf(&Codeplug::nxdxSetting)},
    {"mdc", RecordOf(&Codeplug::mdc)},
    {"NXDN_EMG_Codes", RecordOf(&Codeplug::NXDN_EMG_Codes)},
};

// The lines of an image that hold a byte other than 0.
std::vector<uint32_t> WrittenLines(const PagedImage& image) {
    std::vector<uint32_t> lines;
    constexpr int Chunk = 4096;
    for (uint32_t a = image.begin(); a < image.end(); a += Chunk) {
        const int n = int(std::min<uint32_t>(Chunk, image.end() - a));
        const QByteArray bytes = image.bytesAt(a, n);
        if (bytes.count('\0') == n) continue;
        for (int l = 0; l < n; l += int(LineBytes))
            if (bytes.mid(l, int(LineBytes)).count('\0') != int(LineBytes))
                lines.push_back((a + uint32_t(l)) / LineBytes);
    }
    return lines;
}

class WholeCodeplugTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sent_ = std::make_unique<Codeplug>();
        InitCodeplugDefaults(*sent_);
        FillLists(*sent_);
        st_ = std::make_unique<CodecState>();
        st_->CommObj = {1, 1, 1};
        test::ReportRecorder reports;
        // A write: the codeplug, the database phase, the NXDN database phase.
        ClearCommData(*st_);
        ClearTransferMaps(*st_);
        encoded_ = SetAllCommData(*sent_, *st_);
        SetCommDataByRxContact(*sent_, *st_);
        ArrangeContactLists(*sent_, *st_);
        SetCommDataByNxdnRxContact(*sent_, *st_);
        encoded_ = encoded_ && st_->CommDataReady;
        encodeReports_ = reports.messages;
    }
    static void TearDownTestSuite() {
        sent_.reset();
        st_.reset();
    }

    static inline std::unique_ptr<Codeplug> sent_;
    static inline std::unique_ptr<CodecState> st_;
    static inline bool encoded_ = false;
    static inline QStringList encodeReports_;
};

TEST_F(WholeCodeplugTest, EveryListComesBack) {
    ASSERT_TRUE(encoded_) << encodeReports_.join(u"\n"_s).toStdString();
    CodecState& st = *st_;
    auto read = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*read);
    test::ReportRecorder reports;
    // A read: both databases, then the codeplug on a copy that is taken over on success.
    st.IsCommDecode = true;
    GetRxContactFromCommData(*read, st);
    GetNxdnRxContactFromCommData(*read, st);
    ASSERT_TRUE(st.IsCommDecode) << reports.messages.join(u"\n"_s).toStdString();
    ASSERT_TRUE(DecodeCodeplug(*read, st)) << reports.messages.join(u"\n"_s).toStdString();
    EXPECT_TRUE(reports.messages.isEmpty()) << reports.messages.join(u"\n"_s).toStdString();

    Codeplug& expected = *sent_;
    for (const Unkept& u : UnkeptFields)
        u.apply(expected);
    RetextLists(expected);
    RetextLists(*read);
    for (const Part& part : Parts) {
        const auto i = part.firstDifference(expected, *read);
        EXPECT_FALSE(i) << part.name << ": first differing record " << i.value_or(-1);
    }
}

// A line with data that is not marked never reaches the radio. (The converse cannot be
// told from the image: a line of written zeros reads as one never written.)
TEST_F(WholeCodeplugTest, EveryWrittenLineIsMarked) {
    ASSERT_TRUE(encoded_);
    const CodecState& st = *st_;
    std::vector<uint32_t> lowAndHigh = WrittenLines(st.CommData);
    for (uint32_t l : WrittenLines(st.CommDataHigh))
        lowAndHigh.push_back(l);
    struct Map {
        const char* name;
        std::vector<uint32_t> written;
        std::vector<uint32_t> marked;
    };
    const Map maps[] = {
        {"LineMapA", lowAndHigh, test::MarkedLines(st.LineMapA)},
        {"LineMapB", WrittenLines(st.CommDataContact), test::MarkedLines(st.LineMapB)},
    };
    for (const Map& m : maps) {
        std::vector<uint32_t> unmarked;
        std::set_difference(m.written.begin(), m.written.end(), m.marked.begin(), m.marked.end(),
                            std::back_inserter(unmarked));
        EXPECT_TRUE(unmarked.empty()) << m.name << ": " << unmarked.size()
                                      << " written lines not marked, the first at address "
                                      << std::hex << (unmarked.empty() ? 0 : unmarked[0] * 16);
    }
}

// The SHA-256 of every 4096-byte chunk of the three images that holds a byte other than 0,
// each after its image's number and its address, with the lines each map marks, as text.
QString WrittenImageDigest(const CodecState& st) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const PagedImage* images[] = {&st.CommData, &st.CommDataHigh, &st.CommDataContact};
    for (int k = 0; k < 3; ++k) {
        const PagedImage& image = *images[k];
        constexpr int Chunk = 4096;
        for (uint32_t a = image.begin(); a < image.end(); a += Chunk) {
            const int n = int(std::min<uint32_t>(Chunk, image.end() - a));
            const QByteArray bytes = image.bytesAt(a, n);
            if (bytes.count('\0') == n) continue;
            hash.addData(QByteArray::number(k) + ':' + QByteArray::number(a, 16) + '\n');
            hash.addData(bytes);
        }
    }
    for (const LineMap* map : {&st.LineMapA, &st.LineMapB})
        for (uint32_t l : test::MarkedLines(*map))
            hash.addData(QByteArray::number(l, 16) + ' ');
    return QString::fromLatin1(hash.result().toHex());
}

// The populated codeplug encodes to the very bytes and marks it always has: the encoders'
// walks may be rewritten, what goes to the radio may not change.
TEST_F(WholeCodeplugTest, EncodesToTheSameBytesAsBefore) {
    ASSERT_TRUE(encoded_);
    EXPECT_EQ(WrittenImageDigest(*st_).toStdString(),
              "a80c3d6158e58b2890c8cb119e6dab287a6eab69d0ba2219e9aab95d30d302f7");
}

// Whether one of the records of the area holds a byte of the line.
bool AreaHoldsLine(const MapArea& a, uint32_t line) {
    const uint64_t stride = a.stride ? a.stride : a.bytes;
    for (uint64_t address = uint64_t(line) * LineBytes; address < (line + 1ull) * LineBytes;
         ++address) {
        if (address < a.base) continue;
        const uint64_t off = address - a.base;
        const uint64_t inPage = a.perPage ? off % a.pageStride : off;
        const uint64_t slot = inPage / stride;
        const uint64_t n = a.perPage ? off / a.pageStride * uint64_t(a.perPage) + slot : slot;
        if ((a.perPage && slot >= uint64_t(a.perPage)) || n >= uint64_t(a.count)) continue;
        if (inPage % stride < a.bytes) return true;
    }
    return false;
}

// Every line an encoder marks lies in an area of the memory map, and the read passes over
// the image it wrote fetch it, unless it lies in a record the image marks as free or in an
// area every write builds again (pass 0): what no decoder needs. (That every record in use
// is fetched whole is the memory map's own test.)
TEST_F(WholeCodeplugTest, EveryMarkedLineIsReadOrInTheMap) {
    ASSERT_TRUE(encoded_);
    const CodecState& written = *st_;
    auto read = std::make_unique<CodecState>();
    read->CommObj = {1, 1, 1};
    read->CommData = written.CommData;
    read->CommDataHigh = written.CommDataHigh;
    read->CommDataContact = written.CommDataContact;
    for (const Transfer t :
         {Transfer::Every, Transfer::Codeplug, Transfer::RxDatabase, Transfer::NxdnRx})
        for (int pass = 3; pass >= 1; --pass)
            MarkAreas(*read, t, pass);

    auto inMap = [](uint32_t line, bool database) {
        return std::any_of(MemoryMap().begin(), MemoryMap().end(), [&](const MapArea& a) {
            return (a.transfer == Transfer::RxDatabase) == database && AreaHoldsLine(a, line);
        });
    };
    const struct {
        const char* name;
        const LineMap& marked;
        const LineMap& fetched;
        bool database;
    } maps[] = {{"LineMapA", written.LineMapA, read->LineMapA, false},
                {"LineMapB", written.LineMapB, read->LineMapB, true}};
    for (const auto& m : maps) {
        std::vector<uint32_t> lost;
        for (uint32_t l : test::MarkedLines(m.marked))
            if (m.fetched.at(l) == 0 && !inMap(l, m.database)) lost.push_back(l);
        std::string addresses;
        for (size_t i = 0; i < std::min<size_t>(lost.size(), 8); ++i)
            addresses += " " + QString::number(lost[i] * 16, 16).toStdString();
        EXPECT_TRUE(lost.empty()) << m.name << ": " << lost.size()
                                  << " marked lines outside the map, at" << addresses;
    }
}

} // namespace
