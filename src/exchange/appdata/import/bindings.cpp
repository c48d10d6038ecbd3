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
#define APRS_ARRAY(array)                                                                          \
    Binding {                                                                                      \
        .table = u"APRS_Information_" #array ""_s, .pick = Pick::Step, .key = u"" #array ""_s,     \
        .record = Counter::Own,                                                                    \
        .target = Elements([](Codeplug& cp) { return &cp.APRS_Information; },                      \
                           int(APRS_Information{}.array.size()))                                   \
    }

const QStringList ReservedContactTexts{u"Reserved_Name"_s,     u"Reserved_City"_s,
                                       u"Reserved_CallSign"_s, u"Reserved_Prov"_s,
                                       u"Reserved_Country"_s,  u"Reserved_Remarks"_s};

std::vector<Binding> Build() {
    std::vector<Binding> b{
        {.table = u"ChannelData"_s,
         .pick = Pick::IdLocal,
         .key = u"ID"_s,
         .target = LIST(cp.ChannelData),
         .progress = Progress::Hundred,
         .mark = 40},
        {.table = u"channel_ScanList2"_s,
         .pick = Pick::Member,
         .key = u"channelid"_s,
         .record = Counter::SharedA,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.ChannelData, 8),
         .progress = Progress::Hundred},
        {.table = u"zones"_s,
         .pick = Pick::IdLocal,
         .key = u"ID"_s,
         .ignored = {u"CH_Count"_s},
         .target = LIST(cp.zones)},
        // Its counters: the zone (from 0), the member and the zone's member count (from 0).
        {.table = u"zoness"_s,
         .pick = Pick::ZoneMember,
         .key = u"zoneId"_s,
         .record = Counter::Own,
         .member = Counter::Own2,
         .storeKey = false,
         .target = MEMBERS(cp.zones, ZoneMemberCount),
         .mark = 41},
        {.table = u"zones_roam_ch"_s,
         .pick = Pick::Member,
         .key = u"zoneId"_s,
         .record = Counter::Own,
         .member = Counter::Own2,
         .storeKey = false,
         .target = MEMBERS(cp.zones, ZoneMemberCount)},
        {.table = u"STR_ZONE_BARS"_s,
         .pick = Pick::Step,
         .key = u"OnOff"_s,
         .record = Counter::Own,
         .target = LIST(cp.STR_ZONE_BARS)},
        {.table = u"option"_s,
         .target = One([](Codeplug& cp) {
             return std::make_unique<OptionRef>(
                 OptionRef{cp.CodeplugSettings.option, cp.GpsExampleText});
         }),
         .mark = 42},
        // A value that does not convert here refuses the whole set.
        {.table = u"Optional_Ex"_s, .target = ONE(cp.Optional_Ex), .strict = true},
        {.table = u"option_key"_s,
         .pick = Pick::Step,
         .key = u"pf"_s,
         .record = Counter::Own,
         .target = LIST(cp.CodeplugSettings.option.option_key)},
        {.table = u"ToneTip_S"_s,
         .pick = Pick::Step,
         .key = u"Freq"_s,
         .record = Counter::Own,
         .target = LIST(cp.ToneTip.ToneTip_S)},
        {.table = u"ToneTip_E"_s,
         .pick = Pick::Step,
         .key = u"Freq"_s,
         .record = Counter::Own,
         .target = LIST(cp.ToneTip.ToneTip_E)},
        {.table = u"ToneTip_O"_s,
         .pick = Pick::Step,
         .key = u"Freq"_s,
         .record = Counter::Own,
         .target = LIST(cp.ToneTip.ToneTip_O)},
        {.table = u"ToneTip_A"_s,
         .pick = Pick::Step,
         .key = u"Freq"_s,
         .record = Counter::Own,
         .target = LIST(cp.ToneTip.ToneTip_A)},
        {.table = u"ToneTip_B"_s,
         .pick = Pick::Step,
         .key = u"Freq"_s,
         .record = Counter::Own,
         .target = LIST(cp.ToneTip.ToneTip_B)},
        {.table = u"MasterCodeData"_s, .target = ONE(cp.MasterCodeData)},
        {.table = u"Talk_Alias"_s, .target = ONE(cp.Talk_Alias), .mark = 43},
        {.table = u"APRS_Information"_s, .target = ONE(cp.APRS_Information)},
        APRS_ARRAY(DigiAprsSlot),
        APRS_ARRAY(DigiUpChan),
        APRS_ARRAY(DigiUpId1),
        APRS_ARRAY(DigiUpAttr1),
        {.table = u"APRS_Information_ANA_APRS"_s,
         .pick = Pick::Step,
         .key = u"RecAllow"_s,
         .record = Counter::Own,
         .target = Elements([](Codeplug& cp) { return &cp.APRS_Information; },
                            int(APRS_Information{}.ANA_APRS.size()))},
        {.table = u"APRS_Information_ANA_AprsTxFreq1"_s,
         .pick = Pick::Step,
         .key = u"AprsTxFreq1"_s,
         .record = Counter::Own,
         .target = Elements([](Codeplug& cp) { return &cp.APRS_Information; },
                            int(APRS_Information{}.ANA_AprsTxFreq1.size()))},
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
        {.table = u"ScanList"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedA,
         .ignored = {u"Reserved_Name"_s},
         .target = LIST(cp.ScanList),
         .mark = 44},
        {.table = u"ScanList_ScanSetting"_s,
         .pick = Pick::IdCounter,
         .key = u"ScanList_id"_s,
         .record = Counter::SharedA,
         .storeKey = false,
         .target = LIST(cp.ScanList)},
        {.table = u"ScanList_ChannelList2"_s,
         .pick = Pick::IdCounter,
         .key = u"ScanList_id"_s,
         .record = Counter::SharedA,
         .storeKey = false,
         .target = LIST(cp.ScanList)},
        {.table = u"ScanList_ChannelList2_Zone_Index"_s,
         .pick = Pick::Member,
         .key = u"ScanList_id"_s,
         .record = Counter::SharedA,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.ScanList, ScanMemberCount)},
        {.table = u"ScanList_ChannelList2_CH_Index"_s,
         .pick = Pick::Member,
         .key = u"ScanList_id"_s,
         .record = Counter::SharedA,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.ScanList, ScanMemberCount)},
        {.table = u"AMData"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedA,
         .target = LIST(cp.Amdata)},
        {.table = u"Fmdata"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedA,
         .target = LIST(cp.Fmdata)},
        {.table = u"GCall_List"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedA,
         .target = LIST(cp.GCall_List),
         .mark = 50},
        {.table = u"GCall_List_G_Call"_s,
         .pick = Pick::Member,
         .key = u"id"_s,
         .record = Counter::SharedA,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.GCall_List, GroupMemberCount)},
        // No record number: the channels fill the slots in line order.
        {.table = u"Wander_Channel"_s,
         .pick = Pick::Step,
         .key = u"Valid"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.Wander_Channel)},
        {.table = u"Cur_RomaZones"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.RomaZoneList)},
        {.table = u"Cur_RomaZonesList"_s,
         .pick = Pick::Member,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.RomaZoneList, RoamZoneMemberCount)},
        {.table = u"arc4s"_s,
         .pick = Pick::IdCounter,
         .key = u"key_id"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.ARC4s)},
        {.table = u"EMG_Code32s"_s,
         .pick = Pick::IdCounter,
         .key = u"key_id"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.EMG_Code32s)},
        {.table = u"emg_codes"_s,
         .pick = Pick::Step,
         .key = u"Code_N"_s,
         .record = Counter::Own,
         .target = LIST(cp.EMG_Codes)},
        {.table = u"QiuckCall"_s,
         .pick = Pick::Step,
         .key = u"Kind"_s,
         .record = Counter::Own,
         .target = LIST(cp.CodeplugSettings.OneKeyData.QiuckCall)},
        {.table = u"StatusInformation"_s,
         .pick = Pick::Step,
         .key = u"Valid"_s,
         .record = Counter::Own,
         .target = LIST(cp.CodeplugSettings.OneKeyData.StatusInformation)},
        {.table = u"OneKeys"_s,
         .pick = Pick::Step,
         .key = u"Kind"_s,
         .record = Counter::Own,
         .target = LIST(cp.CodeplugSettings.OneKeyData.OneKeys),
         .mark = 60},
        {.table = u"SelfCodeData"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .ignored = {u"Reserved_Name"_s},
         .target = LIST(cp.SelfCodeData)},
        {.table = u"SMSData"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.SMSData)},
        {.table = u"CommunicationUnit"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .ignored = {u"Reserved_Name"_s},
         .target = LIST(cp.CommunicationUnit)},
        {.table = u"Tone2Data"_s, .target = ONE(cp.CodeplugSettings.Tone2Data)},
        {.table = u"tone2inf"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.CodeplugSettings.Tone2Data.tone2inf)},
        // Decode entries are numbered from 0.
        {.table = u"Tone2_Decode"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .base = 0,
         .target = LIST(cp.Tone2_Decode),
         .mark = 70},
        {.table = u"Tone5Data"_s, .target = ONE(cp.CodeplugSettings.Tone5Data)},
        {.table = u"Tone5Infomation2"_s,
         .pick = Pick::Step,
         .key = u"CodeType"_s,
         .record = Counter::Own,
         .target = LIST(cp.CodeplugSettings.Tone5Data.Tone5Infomation2)},
        {.table = u"Tone5InfoStart"_s, .target = ONE(cp.CodeplugSettings.Tone5Data.Tone5InfoStart)},
        {.table = u"Tone5InfoEnd"_s, .target = ONE(cp.CodeplugSettings.Tone5Data.Tone5InfoEnd)},
        {.table = u"Tone5Info"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.CodeplugSettings.Tone5Data.Tone5Info)},
        {.table = u"CurTone5DefineTS"_s,
         .pick = Pick::Step,
         .key = u"code"_s,
         .record = Counter::Own,
         .target = Elements([](Codeplug& cp) { return &cp.CodeplugSettings.Tone5Data; },
                            int(Tone5Data{}.CurTone5DefineTS.size()))},
        {.table = u"DTMFData"_s, .target = ONE(cp.CodeplugSettings.DTMFData)},
        {.table = u"DTMFEncInfo"_s,
         .pick = Pick::Step,
         .key = u"Code"_s,
         .record = Counter::Own,
         .target = LIST(cp.CodeplugSettings.DTMFData.DTMFEncInfo),
         .mark = 80},
        {.table = u"DTMFEncStart"_s, .target = ONE(cp.CodeplugSettings.DTMFData.DTMFEncStart)},
        {.table = u"DTMFEncEnd"_s, .target = ONE(cp.CodeplugSettings.DTMFData.DTMFEncEnd)},
        {.table = u"DTMFKill"_s, .target = ONE(cp.CodeplugSettings.DTMFData.DTMFKill)},
        {.table = u"DTMFStun"_s, .target = ONE(cp.CodeplugSettings.DTMFData.DTMFStun)},
        {.table = u"alert_Information"_s, .target = ONE(cp.CodeplugSettings.alert_Information)},
        {.table = u"alert_Information_contact"_s,
         .ignored = ReservedContactTexts,
         .target = ONE(cp.CodeplugSettings.alert_Information.alert_Information_contact)},
        // Only the band code: the type names the companion application's model.
        {.table = u"machine"_s,
         .ignored = {u"type"_s},
         .target = One([](Codeplug& cp) {
             return std::make_unique<MachineRef>(MachineRef{cp.CodeplugSettings.Band, {}});
         }),
         .mark = 100},
        {.table = u"Relay_Black_contact"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.Relay_Black_contact)},
        {.table = u"Relay_Black_Rxcontact"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.Relay_Black_Rxcontact)},
        {.table = u"AMZoneDatas"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.AMZoneDatas)},
        {.table = u"AmChannelList_CH_Index"_s,
         .pick = Pick::Member,
         .key = u"AMZone_ID"_s,
         .record = Counter::SharedB,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.AMZoneDatas, AmZoneMemberCount)},
        {.table = u"AmChannelList_CH_Scan"_s,
         .pick = Pick::Member,
         .key = u"AMZone_ID"_s,
         .record = Counter::SharedB,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.AMZoneDatas, AmZoneMemberCount)},
        {.table = u"mdc"_s, .target = ONE(cp.mdc)},
        {.table = u"mdc_list"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.mdc.mdc_list)},
        // MDC1200 contacts are numbered from 0.
        {.table = u"Mdc_Contacts"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .base = 0,
         .target = LIST(cp.Mdc_Contacts)},
        {.table = u"NXDN_EMG_Codes"_s, .target = ONE(cp.NXDN_EMG_Codes)},
        {.table = u"NXDN_EMG_Code_List"_s,
         .pick = Pick::Step,
         .key = u"Valid"_s,
         .record = Counter::Own,
         .target = LIST(cp.NXDN_EMG_Codes.Codes)},
        {.table = u"nxdnStatus"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.nxdnStatus)},
        {.table = u"NxdnGCall_List"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.NxdnGCall_List)},
        {.table = u"NxdnGCall_List_G_Call"_s,
         .pick = Pick::Member,
         .key = u"id"_s,
         .record = Counter::SharedB,
         .member = Counter::Own,
         .storeKey = false,
         .target = MEMBERS(cp.NxdnGCall_List, GroupMemberCount)},
        {.table = u"PrivateRxContacts"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::Own,
         .wide = true,
         .target = LIST(cp.PrivateRxContacts)},
        {.table = u"PrivateContacts"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedB,
         .target = LIST(cp.PrivateContacts)},
        {.table = u"nxdxSetting"_s, .target = ONE(cp.nxdxSetting)},
        {.table = u"Contacts"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::SharedA,
         .ignored = ReservedContactTexts,
         .target = LIST(cp.Contacts),
         .progress = Progress::Contacts},
        {.table = u"RxContacts"_s,
         .pick = Pick::IdCounter,
         .key = u"ID"_s,
         .record = Counter::Own,
         .wide = true,
         .ignored = ReservedContactTexts,
         .target = LIST(cp.RxContacts),
         .progress = Progress::Contacts},
    };
    // The file names are the export's, row for row.
    const std::vector<FileSetRow>& files = FileSet();
    if (files.size() != b.size()) throw std::logic_error("the import knows other files");
    for (size_t i = 0; i < b.size(); ++i) {
        b[i].file = files[i].file;
        if (!FindTable(b[i].table)) throw std::logic_error("no table " + b[i].table.toStdString());
    }
    return b;
}

} // namespace

const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings = Build();
    return bindings;
}

const Binding* FindBinding(const QString& file) {
    static const QHash<QString, const Binding*> byName = [] {
        QHash<QString, const Binding*> h;
        for (const Binding& b : Bindings())
            h.insert(b.file, &b);
        return h;
    }();
    return byName.value(file, nullptr);
}

} // namespace hrx::appdata
