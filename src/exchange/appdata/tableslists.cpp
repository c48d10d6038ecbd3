// The tables of the machine row, relay black lists, AM zones, MDC1200 and NXDN lists and
// contacts, then the tables no file carries; and the contact and group list tables that
// other groups share.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

Table ContactTable(const char* name) {
    using Row = Contacts;
    return MakeTable<Row>(
        name, {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"), HRX_FIELD(Call_Type, "int"),
               HRX_FIELD(Name, "varchar(16)"), HRX_FIELD(Reserved_Name, "varchar(2)"),
               HRX_FIELD(City, "varchar(15)"), HRX_FIELD(Reserved_City, "varchar(1)"),
               HRX_FIELD(Code, "int"), HRX_FIELD(Ring, "int"), HRX_FIELD(CallSign, "varchar(8)"),
               HRX_FIELD(Reserved_CallSign, "varchar(1)"), HRX_FIELD(Prov, "varchar(16)"),
               HRX_FIELD(Reserved_Prov, "varchar(1)"), HRX_FIELD(Country, "varchar(16)"),
               HRX_FIELD(Reserved_Country, "varchar(1)"), HRX_FIELD(Remarks, "varchar(16)"),
               HRX_FIELD(Reserved_Remarks, "varchar(1)"), HRX_FIELD(MyFriend, "int")});
}

Table GroupListTable(const char* name) {
    using Row = GCall_List;
    return MakeTable<Row>(name, {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                 HRX_FIELD(G_Name, "varchar(35)"), HRX_FIELD(G_Count, "int")});
}

Table GroupMemberTable(const char* name) {
    return MemberTable<GCall_List, &GCall_List::ID, &GCall_List::G_Call>(name, "id", "int",
                                                                         "G_Call", "int");
}

namespace {

Table BlackListTable(const char* name) {
    using Row = Relay_Black_contact;
    return MakeTable<Row>(name, {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                 HRX_FIELD(Code, "int"), HRX_FIELD(Call_Type, "int")});
}

Table NxdnContactTable(const char* name) {
    using Row = PrivateContacts;
    return MakeTable<Row>(
        name, {HRX_FIELD(ID, "long"), HRX_FIELD(Valid, "int"), HRX_FIELD(Code, "int"),
               HRX_FIELD(Attr, "int"), HRX_FIELD(TxForbid, "int"), HRX_FIELD(name, "varchar(6)"),
               HRX_FIELD(Ring, "int"), HRX_FIELD(City, "varchar(16)"),
               HRX_FIELD(CallSign, "varchar(12)"), HRX_FIELD(Prov, "varchar(17)"),
               HRX_FIELD(Country, "varchar(17)"), HRX_FIELD(Remarks, "varchar(17)")});
}

// Only the band code goes back: the type names the companion application's model. The row
// comes with the schema.
Rows MachineRows() {
    return {{}, [](Codeplug& cp, int, int, const Table& t, int c, const QString& v) {
                MachineRef row{cp.CodeplugSettings.Band, {}};
                return t.store(c, row, v);
            }};
}

bool NotEmpty(const Relay_Black_contact& r) {
    return r.Valid != 0;
}
// Received contacts are in use with Valid 1 only.
bool ReceivedInUse(const Contacts& c) {
    return c.Valid == 1;
}

} // namespace

void AddListTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = MachineRow;
        out.push_back({.created = 78,
                       .file = u"machine.json"_s,
                       .filler = Filler::None,
                       .exportBar = 84,
                       .rows = MachineRows(),
                       .read = Single().ignore({u"type"_s}).barAt(100),
                       .table = MakeTable<Row>(
                           "machine", {HRX_FIELD(id, "int"), HRX_FIELD(type, "varchar(50)")})});
    }
    out.push_back({.created = 85,
                   .file = u"Relay_Black_contact.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::RelayBlackList,
                   .exportBar = 84,
                   .rows = EachRecord(HRX_IN(cp.Relay_Black_contact), NotEmpty),
                   .read = ById(u"ID", SharedB),
                   .table = BlackListTable("Relay_Black_contact")});
    out.push_back({.created = 86,
                   .file = u"Relay_Black_Rxcontact.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::RelayBlackRxList,
                   .exportBar = 84,
                   .rows = EachRecord(HRX_IN(cp.Relay_Black_Rxcontact), NotEmpty),
                   .read = ById(u"ID", SharedB),
                   .table = BlackListTable("Relay_Black_Rxcontact")});
    {
        using Row = AMZoneDatas;
        out.push_back(
            {.created = 87,
             .file = u"AMZoneDatas.json"_s,
             .filter = u"where valid>0"_s,
             .filler = Filler::AmZones,
             .exportBar = 84,
             .rows = EachRecord(HRX_IN(cp.AMZoneDatas), InUse),
             .read = ById(u"ID", SharedB),
             .table = MakeTable<Row>(
                 "AMZoneDatas", {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                 HRX_FIELD(CurWorkCH, "int"), HRX_FIELD(ZoneName, "varchar(16)"),
                                 HRX_FIELD(count, "int"), HRX_FIELD(count1, "int")})});
    }
    out.push_back(
        {.created = 88,
         .file = u"AmChannelList_CH_Index.json"_s,
         .filler = Filler::AmZones,
         .exportBar = 84,
         .rows = UsedSlotsOf<&AMZoneDatas::CH_Index>(HRX_IN(cp.AMZoneDatas), AmZoneMemberCount),
         .read = MembersOf(u"AMZone_ID", SharedB),
         .table = MemberTable<AMZoneDatas, &AMZoneDatas::ID, &AMZoneDatas::CH_Index>(
             "AmChannelList_CH_Index", "AMZone_ID", "int", "CH_Index", "int")});
    out.push_back(
        {.created = 89,
         .file = u"AmChannelList_CH_Scan.json"_s,
         .filler = Filler::AmZones,
         .exportBar = 84,
         .rows = UsedSlotsOf<&AMZoneDatas::CH_Scan>(HRX_IN(cp.AMZoneDatas), AmZoneMemberCount),
         .read = MembersOf(u"AMZone_ID", SharedB),
         .table = MemberTable<AMZoneDatas, &AMZoneDatas::ID, &AMZoneDatas::CH_Scan>(
             "AmChannelList_CH_Scan", "AMZone_ID", "int", "CH_Scan", "int")});
    {
        using Row = mdc;
        out.push_back({.created = 90,
                       .file = u"mdc.json"_s,
                       .filler = Filler::Mdc,
                       .exportBar = 84,
                       .rows = OneRecord(HRX_IN(cp.mdc)),
                       .read = Single(),
                       .table = MakeTable<Row>(
                           "mdc", {HRX_FIELD(DEC_Beep, "int"), HRX_FIELD(DEC_PreTm, "int"),
                                   HRX_FIELD(DEC_DECTM, "int"), HRX_FIELD(DEC_PRI_ID, "int"),
                                   HRX_FIELD(DEC_GROUP_ID, "int"), HRX_FIELD(DEC_ACK_WAIT, "int"),
                                   HRX_FIELD(DEC_COUNT, "int"), HRX_FIELD(MdcKillEn, "int"),
                                   HRX_FIELD(MdcRemoteEn, "int"), HRX_FIELD(MdcMoniTime, "int")})});
    }
    {
        using Row = mdc_list;
        out.push_back(
            {.created = 91,
             .file = u"mdc_list.json"_s,
             .filter = u"where ENC_Valid>0"_s,
             .filler = Filler::Mdc,
             .exportBar = 84,
             .rows = EachRecord(HRX_IN(cp.mdc.mdc_list),
                                [](const mdc_list& e) { return e.ENC_Valid > 0; }),
             .read = ById(u"ID", SharedB),
             .table = MakeTable<Row>("mdc_list",
                                     {HRX_FIELD(ID, "int"), HRX_FIELD(ENC_Valid, "int"),
                                      HRX_FIELD(Enc_Type, "int"), HRX_FIELD(ENC_KIND, "int"),
                                      HRX_FIELD(ENC_MDC_ACK, "int"), HRX_FIELD(ENC_GROUP_ID, "int"),
                                      HRX_FIELD(ENC_PRI_ID, "int"),
                                      HRX_FIELD(ENC_MDC_ENC_NAME, "varchar(24)")})});
    }
    // MDC1200 contacts are numbered from 1, as the codeplug and the export number them.
    {
        using Row = Mdc_Contacts;
        out.push_back(
            {.created = 92,
             .file = u"Mdc_Contacts.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Mdc,
             .exportBar = 84,
             .rows = EachRecord(HRX_IN(cp.Mdc_Contacts), InUse),
             .read = ById(u"ID", SharedB),
             .table = MakeTable<Row>("Mdc_Contacts",
                                     {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                      HRX_FIELD(Type, "int"), HRX_FIELD(Attr, "int"),
                                      HRX_FIELD(Ack, "int"), HRX_FIELD(GROUP_ID, "int"),
                                      HRX_FIELD(PRI_ID, "int"), HRX_FIELD(name, "varchar(16)")})});
    }
    {
        using Row = NXDN_EMG_Codes;
        out.push_back({.created = 93,
                       .file = u"NXDN_EMG_Codes.json"_s,
                       .filler = Filler::Nxdn,
                       .box = Box::NxdnBox,
                       .exportBar = 86,
                       .rows = OneRecord(HRX_IN(cp.NXDN_EMG_Codes)),
                       .read = Single(),
                       .table = MakeTable<Row>("NXDN_EMG_Codes", {HRX_FIELD(EmgType, "int")})});
    }
    {
        using Row = NXDN_EMG_Code_List;
        out.push_back({.created = 94,
                       .file = u"NXDN_EMG_Code_List.json"_s,
                       .filter = u"where valid>0"_s,
                       .filler = Filler::Nxdn,
                       .box = Box::NxdnBox,
                       .exportBar = 86,
                       .rows = EachRecord(HRX_IN(cp.NXDN_EMG_Codes.Codes), InUse),
                       .read = InOrder(u"Valid", Own),
                       .table = MakeTable<Row>("NXDN_EMG_Code_List",
                                               {HRX_FIELD(Valid, "int"), HRX_FIELD(EMGCode, "long"),
                                                HRX_FIELD(KeyId, "long")})});
    }
    {
        using Row = nxdnStatus;
        out.push_back(
            {.created = 95,
             .file = u"nxdnStatus.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Nxdn,
             .exportBar = 86,
             .rows = EachRecord(HRX_IN(cp.nxdnStatus), InUse),
             .read = ById(u"ID", SharedB),
             .table = MakeTable<Row>("nxdnStatus",
                                     {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                      HRX_FIELD(StateNum, "int"), HRX_FIELD(TxForbid, "int"),
                                      HRX_FIELD(name, "varchar(16)"), HRX_FIELD(Beep, "int")})});
    }
    out.push_back({.created = 96,
                   .file = u"NxdnGCall_List.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::Nxdn,
                   .exportBar = 86,
                   .rows = EachRecord(HRX_IN(cp.NxdnGCall_List)),
                   .read = ById(u"ID", SharedB),
                   .table = GroupListTable("NxdnGCall_List")});
    out.push_back(
        {.created = 97,
         .file = u"NxdnGCall_List_G_Call.json"_s,
         .filler = Filler::Nxdn,
         .exportBar = 86,
         .rows = SlotsOf(HRX_IN(cp.NxdnGCall_List), AllSlots<GroupMemberCount>, GroupMemberCount),
         .read = MembersOf(u"id", SharedB),
         .table = GroupMemberTable("NxdnGCall_List_G_Call")});
    out.push_back({.created = 98,
                   .file = u"PrivateRxContacts.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::Nxdn,
                   .exportBar = 88,
                   .rows = ContactList(HRX_IN(cp.PrivateRxContacts), InUse),
                   .read = ById(u"ID", Own).wide32(),
                   .table = NxdnContactTable("PrivateRxContacts")});
    out.push_back({.created = 99,
                   .file = u"PrivateContacts.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::Nxdn,
                   .exportBar = 93,
                   .rows = ContactList(HRX_IN(cp.PrivateContacts), InUse),
                   .read = ById(u"ID", SharedB),
                   .table = NxdnContactTable("PrivateContacts")});
    {
        using Row = nxdxSetting;
        out.push_back(
            {.created = 100,
             .file = u"nxdxSetting.json"_s,
             .filler = Filler::Nxdn,
             .exportBar = 95,
             .rows = OneRecord(HRX_IN(cp.nxdxSetting)),
             .read = Single(),
             .table = MakeTable<Row>("nxdxSetting", {HRX_FIELD(OwnId, "long"),
                                                     HRX_FIELD(StationId, "long"),
                                                     HRX_FIELD(StationType, "int"),
                                                     HRX_FIELD(OwnIdAbleMin, "long"),
                                                     HRX_FIELD(OwnIdAbleMax, "long"),
                                                     HRX_FIELD(TxAliasEn, "int"),
                                                     HRX_FIELD(TxAliasName, "varchar(8)"),
                                                     HRX_FIELD(NxdnRemoteAck, "int"),
                                                     HRX_FIELD(SecondCallBeep, "int"),
                                                     HRX_FIELD(BeppInGroupCall, "int"),
                                                     HRX_FIELD(GroupInPriCall, "int"),
                                                     HRX_FIELD(ReTryTimes, "int"),
                                                     HRX_FIELD(TxBusyWait, "int"),
                                                     HRX_FIELD(DataAckWait, "int"),
                                                     HRX_FIELD(MicEnhance, "int"),
                                                     HRX_FIELD(ResetTime, "int"),
                                                     HRX_FIELD(SoundMode, "int"),
                                                     HRX_FIELD(PriConfirm, "int"),
                                                     HRX_FIELD(RespondTime_nop, "int"),
                                                     HRX_FIELD(PttDelayTime_NOP, "int"),
                                                     HRX_FIELD(TxModuDelay, "int"),
                                                     HRX_FIELD(TxPreTime, "int"),
                                                     HRX_FIELD(PriConfirmBeep, "int"),
                                                     HRX_FIELD(PriProBeeo, "int"),
                                                     HRX_FIELD(PriCallBeepDelay, "int"),
                                                     HRX_FIELD(SelCallAck, "int"),
                                                     HRX_FIELD(SelCallAckWait_nop, "int"),
                                                     HRX_FIELD(PriCallBeep, "int"),
                                                     HRX_FIELD(GroupCallBeep, "int"),
                                                     HRX_FIELD(SelCallBeep_nop, "int"),
                                                     HRX_FIELD(PriCallLed, "int"),
                                                     HRX_FIELD(GroupCallLed, "int"),
                                                     HRX_FIELD(SelCallLed_nop, "int"),
                                                     HRX_FIELD(SelCallLedEn_nop, "int"),
                                                     HRX_FIELD(StateMsg1, "int"),
                                                     HRX_FIELD(StateMsg2, "int"),
                                                     HRX_FIELD(DefaultState, "int"),
                                                     HRX_FIELD(StartState, "int"),
                                                     HRX_FIELD(RemoteKillState, "int"),
                                                     HRX_FIELD(ShutState, "int"),
                                                     HRX_FIELD(NxdnMoni, "int"),
                                                     HRX_FIELD(NxdnMoniRan, "int"),
                                                     HRX_FIELD(NxdnMoniId, "int"),
                                                     HRX_FIELD(TxAliasName1, "varchar(6)"),
                                                     HRX_FIELD(TxAliasName2, "varchar(14)")})});
    }
    out.push_back({.created = 44,
                   .file = u"Contacts.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::Contacts,
                   .exportBar = -1,
                   .rows = ContactList(HRX_IN(cp.Contacts), InUse),
                   .read = ById(u"ID", SharedA).ignore(ReservedContactTexts()).barPerLine(),
                   .table = ContactTable("Contacts")});
    out.push_back({.created = 83,
                   .file = u"RxContacts.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::RxContacts,
                   .exportBar = -1,
                   .rows = ContactList(HRX_IN(cp.RxContacts), ReceivedInUse),
                   .read = ById(u"ID", Own).ignore(ReservedContactTexts()).wide32().barPerLine(),
                   .table = ContactTable("RxContacts")});
    out.push_back(
        {.created = 47,
         .table = ShapeOnly("Order_Code", {{"Order_Code", "int"}, {"Order_Code_Index", "int"}})});
    out.push_back(
        {.created = 58,
         .table = ShapeOnly(
             "GroupCallS_64",
             {{"ID", "int"}, {"Valid", "int"}, {"G_Name", "varchar(35)"}, {"G_Count", "int"}})});
    out.push_back({.created = 59,
                   .table = ShapeOnly("GroupCallS_64_list", {{"id", "int"}, {"G_Call", "int"}})});
    {
        using Row = double;
        out.push_back(
            {.created = 82,
             .table = MakeTable<Row>("AutoRepFreqs", {HRX_CALC("AutoRepFreq", "float", r)})});
    }
    {
        using Row = LocaleRow;
        out.push_back({.created = 84,
                       .table = MakeTable<Row>("android_metadata", {HRX_FIELD(locale, "text")})});
    }
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_FIELD
#undef HRX_IN
