#include "bindings.h"

#include "exchange/appdata/export/fileset.h"

#include <QHash>

#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// The record at a position of a list or array; nullptr outside it.
template <class L> auto* At(L& list, int at) {
    return at >= 0 && at < int(list.size()) ? &list[size_t(at)] : nullptr;
}

// Records chosen by position: `rows(cp, at)` gives the record or nullptr.
template <class F> Target Records(F rows) {
    return [rows](Codeplug& cp, int at, int, const Table& t, int c, const QString& v) {
        auto* row = rows(cp, at);
        return row && t.store(c, *row, v);
    };
}

// A single settings record, whatever the position.
template <class F> Target One(F record) {
    return [record](Codeplug& cp, int, int, const Table& t, int c, const QString& v) {
        return t.store(c, *record(cp), v);
    };
}

// Member slots 0..count-1 of the parent record that `parents(cp, at)` gives.
template <class F> Target Members(F parents, int count) {
    return [parents, count](Codeplug& cp, int at, int member, const Table& t, int c,
                            const QString& v) {
        auto* parent = parents(cp, at);
        if (!parent || member < 0 || member >= count) return false;
        SlotRef<std::remove_pointer_t<decltype(parent)>> row{*parent, member};
        return t.store(c, row, v);
    };
}

// Elements 0..count-1 of an array inside a single record, chosen by position.
template <class F> Target Elements(F record, int count) {
    return [record, count](Codeplug& cp, int at, int, const Table& t, int c, const QString& v) {
        if (at < 0 || at >= count) return false;
        SlotRef<std::remove_pointer_t<decltype(record(cp))>> row{*record(cp), at};
        return t.store(c, row, v);
    };
}

#define LIST(member) Records([](Codeplug& cp, int at) { return At(member, at); })
#define ONE(member) One([](Codeplug& cp) { return &(member); })
#define MEMBERS(list, count) Members([](Codeplug& cp, int at) { return At(list, at); }, count)

// An entry of the table below, written on one line: how the file picks its records, then
// what sets it apart.
struct Entry : Binding {
    Entry(const char16_t* tableName, Pick how, const char16_t* keyName, Counter counter, Target t) {
        table = QString::fromUtf16(tableName);
        pick = how;
        key = keyName ? QString::fromUtf16(keyName) : QString();
        record = counter;
        target = std::move(t);
        // A member's parent key only places the member.
        storeKey = how != Pick::Member && how != Pick::ZoneMember;
    }
    Entry& members(Counter c) {
        member = c;
        return *this;
    }
    // The bar's value after each line.
    Entry& barAt(int value) {
        mark = value;
        return *this;
    }
    Entry& barOutOf100() {
        progress = Progress::Hundred;
        return *this;
    }
    // The bar's maximum from the file's size, and a step for each line.
    Entry& barPerLine() {
        progress = Progress::Contacts;
        return *this;
    }
    Entry& ignore(const QStringList& columns) {
        ignored = columns;
        return *this;
    }
    Entry& numberedFrom(int first) {
        base = first;
        return *this;
    }
    Entry& keyNotStored() {
        storeKey = false;
        return *this;
    }
    Entry& wide32() {
        wide = true;
        return *this;
    }
    Entry& refusesBadValues() {
        strict = true;
        return *this;
    }
    Entry& passOverNoJson() {
        quietOnNoJson = true;
        return *this;
    }
};

Entry Single(const char16_t* table, Target t) {
    return Entry(table, Pick::One, nullptr, Counter::None, std::move(t));
}
// The line's ID names its record (kept in the counter for the keys after it).
Entry ById(const char16_t* table, const char16_t* key, Counter c, Target t) {
    return Entry(table, Pick::IdCounter, key, c, std::move(t));
}
// Each line that holds the key takes the next record.
Entry InOrder(const char16_t* table, const char16_t* key, Counter c, Target t) {
    return Entry(table, Pick::Step, key, c, std::move(t));
}
// The key names the parent; its lines fill its member slots in order.
Entry MembersOf(const char16_t* table, const char16_t* key, Counter parent, Target t) {
    return Entry(table, Pick::Member, key, parent, std::move(t)).members(Counter::Own);
}
Entry AprsArray(const char16_t* table, const char16_t* column, int count) {
    return InOrder(table, column, Counter::Own,
                   Elements([](Codeplug& cp) { return &cp.APRS_Information; }, count))
        .passOverNoJson();
}
#define APRS_ARRAY(array)                                                      \
    AprsArray(u"APRS_Information_" #array, u"" #array,                         \
              int(APRS_Information{}.array.size()))

const QStringList ReservedContactTexts{u"Reserved_Name"_s,     u"Reserved_City"_s,
                                       u"Reserved_CallSign"_s, u"Reserved_Prov"_s,
                                       u"Reserved_Country"_s,  u"Reserved_Remarks"_s};

using enum Counter;

std::vector<Binding> Build() {
    // clang-format off
    std::vector<Binding> b{
        Entry(u"ChannelData", Pick::IdLocal, u"ID", None, LIST(cp.ChannelData)).barOutOf100().barAt(40),
        MembersOf(u"channel_ScanList2", u"channelid", SharedA, MEMBERS(cp.ChannelData, 8)).barOutOf100(),
        // The zone files, the zone switches, the programmable keys, the tone tips and the APRS
        // arrays pass over a line that is no JSON at all without a word.
        Entry(u"zones", Pick::IdLocal, u"ID", None, LIST(cp.zones)).ignore({u"CH_Count"_s}).passOverNoJson(),
        // Its counters: the zone (from 0), the member and the zone's member count (from 0).
        Entry(u"zoness", Pick::ZoneMember, u"zoneId", Own, MEMBERS(cp.zones, ZoneMemberCount)).members(Own2).barAt(41).passOverNoJson(),
        Entry(u"zones_roam_ch", Pick::Member, u"zoneId", Own, MEMBERS(cp.zones, ZoneMemberCount)).members(Own2).passOverNoJson(),
        InOrder(u"STR_ZONE_BARS", u"OnOff", Own, LIST(cp.STR_ZONE_BARS)).passOverNoJson(),
        Single(u"option", One([](Codeplug& cp) {
                   return std::make_unique<OptionRef>(OptionRef{cp.CodeplugSettings.option, cp.GpsExampleText});
               })).barAt(42),
        Single(u"Optional_Ex", ONE(cp.Optional_Ex)).refusesBadValues(),
        InOrder(u"option_key", u"pf", Own, LIST(cp.CodeplugSettings.option.option_key)).passOverNoJson(),
        InOrder(u"ToneTip_S", u"Freq", Own, LIST(cp.ToneTip.ToneTip_S)).passOverNoJson(),
        InOrder(u"ToneTip_E", u"Freq", Own, LIST(cp.ToneTip.ToneTip_E)).passOverNoJson(),
        InOrder(u"ToneTip_O", u"Freq", Own, LIST(cp.ToneTip.ToneTip_O)).passOverNoJson(),
        InOrder(u"ToneTip_A", u"Freq", Own, LIST(cp.ToneTip.ToneTip_A)).passOverNoJson(),
        InOrder(u"ToneTip_B", u"Freq", Own, LIST(cp.ToneTip.ToneTip_B)).passOverNoJson(),
        Single(u"MasterCodeData", ONE(cp.MasterCodeData)),
        Single(u"Talk_Alias", ONE(cp.Talk_Alias)).barAt(43),
        Single(u"APRS_Information", ONE(cp.APRS_Information)),
        APRS_ARRAY(DigiAprsSlot),
        APRS_ARRAY(DigiUpChan),
        APRS_ARRAY(DigiUpId1),
        APRS_ARRAY(DigiUpAttr1),
        AprsArray(u"APRS_Information_ANA_APRS", u"RecAllow", int(APRS_Information{}.ANA_APRS.size())),
        AprsArray(u"APRS_Information_ANA_AprsTxFreq1", u"AprsTxFreq1", int(APRS_Information{}.ANA_AprsTxFreq1.size())),
        APRS_ARRAY(LatiDegree_1),
        APRS_ARRAY(LatiDegree_2),
        APRS_ARRAY(LatiMinInt_1),
        APRS_ARRAY(LatiMinInt_2),
        APRS_ARRAY(LatiMinMark_1),
        APRS_ARRAY(LatiMinMark_2),
        APRS_ARRAY(LatiKind_1),
        APRS_ARRAY(LatiKind_2),
        APRS_ARRAY(LongtiDegree_1),
        APRS_ARRAY(LongtiDegree_2),
        APRS_ARRAY(LongtiMinInt_1),
        APRS_ARRAY(LongtiMinInt_2),
        APRS_ARRAY(LongtiMinMark_1),
        APRS_ARRAY(LongtiMinMark_2),
        APRS_ARRAY(LongtiKind_1),
        APRS_ARRAY(LongtiKind_2),
        ById(u"ScanList", u"ID", SharedA, LIST(cp.ScanList)).ignore({u"Reserved_Name"_s}).barAt(44),
        ById(u"ScanList_ScanSetting", u"ScanList_id", SharedA, LIST(cp.ScanList)).keyNotStored(),
        ById(u"ScanList_ChannelList2", u"ScanList_id", SharedA, LIST(cp.ScanList)).keyNotStored(),
        MembersOf(u"ScanList_ChannelList2_Zone_Index", u"ScanList_id", SharedA, MEMBERS(cp.ScanList, ScanMemberCount)),
        MembersOf(u"ScanList_ChannelList2_CH_Index", u"ScanList_id", SharedA, MEMBERS(cp.ScanList, ScanMemberCount)),
        ById(u"AMData", u"ID", SharedA, LIST(cp.Amdata)),
        ById(u"Fmdata", u"ID", SharedA, LIST(cp.Fmdata)),
        ById(u"GCall_List", u"ID", SharedA, LIST(cp.GCall_List)).barAt(50),
        MembersOf(u"GCall_List_G_Call", u"id", SharedA, MEMBERS(cp.GCall_List, GroupMemberCount)),
        // No record number: the channels fill the slots in line order.
        InOrder(u"Wander_Channel", u"Valid", SharedB, LIST(cp.Wander_Channel)),
        ById(u"Cur_RomaZones", u"ID", SharedB, LIST(cp.RomaZoneList)),
        MembersOf(u"Cur_RomaZonesList", u"ID", SharedB, MEMBERS(cp.RomaZoneList, RoamZoneMemberCount)),
        ById(u"arc4s", u"key_id", SharedB, LIST(cp.ARC4s)),
        ById(u"EMG_Code32s", u"key_id", SharedB, LIST(cp.EMG_Code32s)),
        InOrder(u"emg_codes", u"Code_N", Own, LIST(cp.EMG_Codes)),
        InOrder(u"QiuckCall", u"Kind", Own, LIST(cp.CodeplugSettings.OneKeyData.QiuckCall)),
        InOrder(u"StatusInformation", u"Valid", Own, LIST(cp.CodeplugSettings.OneKeyData.StatusInformation)),
        InOrder(u"OneKeys", u"Kind", Own, LIST(cp.CodeplugSettings.OneKeyData.OneKeys)).barAt(60),
        ById(u"SelfCodeData", u"ID", SharedB, LIST(cp.SelfCodeData)).ignore({u"Reserved_Name"_s}),
        ById(u"SMSData", u"ID", SharedB, LIST(cp.SMSData)),
        ById(u"CommunicationUnit", u"ID", SharedB, LIST(cp.CommunicationUnit)).ignore({u"Reserved_Name"_s}),
        Single(u"Tone2Data", ONE(cp.CodeplugSettings.Tone2Data)),
        ById(u"tone2inf", u"ID", SharedB, LIST(cp.CodeplugSettings.Tone2Data.tone2inf)),
        // Decode entries are numbered from 0.
        ById(u"Tone2_Decode", u"ID", SharedB, LIST(cp.Tone2_Decode)).numberedFrom(0).barAt(70),
        Single(u"Tone5Data", ONE(cp.CodeplugSettings.Tone5Data)),
        InOrder(u"Tone5Infomation2", u"CodeType", Own, LIST(cp.CodeplugSettings.Tone5Data.Tone5Infomation2)),
        Single(u"Tone5InfoStart", ONE(cp.CodeplugSettings.Tone5Data.Tone5InfoStart)),
        Single(u"Tone5InfoEnd", ONE(cp.CodeplugSettings.Tone5Data.Tone5InfoEnd)),
        ById(u"Tone5Info", u"ID", SharedB, LIST(cp.CodeplugSettings.Tone5Data.Tone5Info)),
        InOrder(u"CurTone5DefineTS", u"code", Own, Elements([](Codeplug& cp) { return &cp.CodeplugSettings.Tone5Data; }, int(Tone5Data{}.CurTone5DefineTS.size()))),
        Single(u"DTMFData", ONE(cp.CodeplugSettings.DTMFData)),
        InOrder(u"DTMFEncInfo", u"Code", Own, LIST(cp.CodeplugSettings.DTMFData.DTMFEncInfo)).barAt(80),
        Single(u"DTMFEncStart", ONE(cp.CodeplugSettings.DTMFData.DTMFEncStart)),
        Single(u"DTMFEncEnd", ONE(cp.CodeplugSettings.DTMFData.DTMFEncEnd)),
        Single(u"DTMFKill", ONE(cp.CodeplugSettings.DTMFData.DTMFKill)),
        Single(u"DTMFStun", ONE(cp.CodeplugSettings.DTMFData.DTMFStun)),
        Single(u"alert_Information", ONE(cp.CodeplugSettings.alert_Information)),
        Single(u"alert_Information_contact", ONE(cp.CodeplugSettings.alert_Information.alert_Information_contact)).ignore(ReservedContactTexts),
        // Only the band code: the type names the companion application's model.
        Single(u"machine", One([](Codeplug& cp) {
                   return std::make_unique<MachineRef>(MachineRef{cp.CodeplugSettings.Band, {}});
               })).ignore({u"type"_s}).barAt(100),
        ById(u"Relay_Black_contact", u"ID", SharedB, LIST(cp.Relay_Black_contact)),
        ById(u"Relay_Black_Rxcontact", u"ID", SharedB, LIST(cp.Relay_Black_Rxcontact)),
        ById(u"AMZoneDatas", u"ID", SharedB, LIST(cp.AMZoneDatas)),
        MembersOf(u"AmChannelList_CH_Index", u"AMZone_ID", SharedB, MEMBERS(cp.AMZoneDatas, AmZoneMemberCount)),
        MembersOf(u"AmChannelList_CH_Scan", u"AMZone_ID", SharedB, MEMBERS(cp.AMZoneDatas, AmZoneMemberCount)),
        Single(u"mdc", ONE(cp.mdc)),
        ById(u"mdc_list", u"ID", SharedB, LIST(cp.mdc.mdc_list)),
        // MDC1200 contacts are numbered from 1, as the codeplug and the export number them.
        ById(u"Mdc_Contacts", u"ID", SharedB, LIST(cp.Mdc_Contacts)),
        Single(u"NXDN_EMG_Codes", ONE(cp.NXDN_EMG_Codes)),
        InOrder(u"NXDN_EMG_Code_List", u"Valid", Own, LIST(cp.NXDN_EMG_Codes.Codes)),
        ById(u"nxdnStatus", u"ID", SharedB, LIST(cp.nxdnStatus)),
        ById(u"NxdnGCall_List", u"ID", SharedB, LIST(cp.NxdnGCall_List)),
        MembersOf(u"NxdnGCall_List_G_Call", u"id", SharedB, MEMBERS(cp.NxdnGCall_List, GroupMemberCount)),
        ById(u"PrivateRxContacts", u"ID", Own, LIST(cp.PrivateRxContacts)).wide32(),
        ById(u"PrivateContacts", u"ID", SharedB, LIST(cp.PrivateContacts)),
        Single(u"nxdxSetting", ONE(cp.nxdxSetting)),
        ById(u"Contacts", u"ID", SharedA, LIST(cp.Contacts)).ignore(ReservedContactTexts).barPerLine(),
        ById(u"RxContacts", u"ID", Own, LIST(cp.RxContacts)).ignore(ReservedContactTexts).wide32().barPerLine(),
    };
    // clang-format on
    // The file names are the export's, row for row.
    const std::vector<FileSetRow>& files = FileSet();
    if (files.size() != b.size()) throw std::logic_error("the import knows other files");
    for (size_t i = 0; i < b.size(); ++i) {
        b[i].file = files[i].file;
        if (!FindTable(b[i].table)) throw std::logic_error("no table " + b[i].table.toStdString());
    }
    return b;
}

// The files of the library are compiled together: the table's shorthands end with it.
#undef LIST
#undef ONE
#undef MEMBERS
#undef APRS_ARRAY

} // namespace

const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings = Build();
    return bindings;
}

const Binding* FindBinding(const QString& file) {
    static const QHash<QString, const Binding*> byName =
        IndexByName(Bindings(), [](const Binding& b) { return b.file; });
    return byName.value(file, nullptr);
}

} // namespace hrx::appdata
