// The tables of contacts, group lists, radio IDs, messages, communication units, keys, hot
// keys, relay black lists, NXDN and MDC1200 lists, and the rows that come with the schema.

#include "tabledefs.h"

namespace hrx::appdata {

namespace {

Table ContactTable(const char* name) {
    using Row = Contacts;
    return MakeTable<Row>(name, {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Call_Type, "int"),
                FIELD(Name, "varchar(16)"),
                FIELD(Reserved_Name, "varchar(2)"),
                FIELD(City, "varchar(15)"),
                FIELD(Reserved_City, "varchar(1)"),
                FIELD(Code, "int"),
                FIELD(Ring, "int"),
                FIELD(CallSign, "varchar(8)"),
                FIELD(Reserved_CallSign, "varchar(1)"),
                FIELD(Prov, "varchar(16)"),
                FIELD(Reserved_Prov, "varchar(1)"),
                FIELD(Country, "varchar(16)"),
                FIELD(Reserved_Country, "varchar(1)"),
                FIELD(Remarks, "varchar(16)"),
                FIELD(Reserved_Remarks, "varchar(1)"),
                FIELD(MyFriend, "int")});
}

Table GroupListTable(const char* name) {
    using Row = GCall_List;
    return MakeTable<Row>(name, {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(G_Name, "varchar(35)"),
                FIELD(G_Count, "int")});
}

Table GroupMemberTable(const char* name) {
    return MemberTable<GCall_List, &GCall_List::ID, &GCall_List::G_Call>(name, "id", "int",
                                                                         "G_Call", "int");
}

Table BlackListTable(const char* name) {
    using Row = Relay_Black_contact;
    return MakeTable<Row>(name, {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Code, "int"),
                FIELD(Call_Type, "int")});
}

Table NxdnContactTable(const char* name) {
    using Row = PrivateContacts;
    return MakeTable<Row>(name, {
                FIELD(ID, "long"),
                FIELD(Valid, "int"),
                FIELD(Code, "int"),
                FIELD(Attr, "int"),
                FIELD(TxForbid, "int"),
                FIELD(name, "varchar(6)"),
                FIELD(Ring, "int"),
                FIELD(City, "varchar(16)"),
                FIELD(CallSign, "varchar(12)"),
                FIELD(Prov, "varchar(17)"),
                FIELD(Country, "varchar(17)"),
                FIELD(Remarks, "varchar(17)")});
}

} // namespace

void AddListTables(std::vector<Table>& out) {
    out.push_back(ContactTable("Contacts"));
    out.push_back(ContactTable("RxContacts"));
    out.push_back(ContactTable("alert_Information_contact"));
    out.push_back(GroupListTable("GCall_List"));
    out.push_back(GroupListTable("NxdnGCall_List"));
    out.push_back(GroupMemberTable("GCall_List_G_Call"));
    out.push_back(GroupMemberTable("NxdnGCall_List_G_Call"));
    out.push_back(BlackListTable("Relay_Black_contact"));
    out.push_back(BlackListTable("Relay_Black_Rxcontact"));
    out.push_back(NxdnContactTable("PrivateRxContacts"));
    out.push_back(NxdnContactTable("PrivateContacts"));
    out.push_back(ShapeOnly("Order_Code", {{"Order_Code", "int"}, {"Order_Code_Index", "int"}}));
    {
        using Row = EMG_Code32s;
        out.push_back(MakeTable<Row>("EMG_Code32s", {
                FIELD(key_id, "int"),
                FIELD(EMG_Key, "varchar(64)"),
                FIELD(aes_key_num, "int")}));
    }
    {
        using Row = EMG_Codes;
        out.push_back(MakeTable<Row>("emg_codes", {
                FIELD(Code_N, "int"),
                FIELD(Code_E, "int")}));
    }
    {
        using Row = QiuckCall;
        out.push_back(MakeTable<Row>("QiuckCall", {
                FIELD(Kind, "int"),
                FIELD(Call_ID, "int")}));
    }
    {
        using Row = StatusInformation;
        out.push_back(MakeTable<Row>("StatusInformation", {
                FIELD(Valid, "int"),
                FIELD(ID, "int"),
                FIELD(Content, "varchar(50)")}));
    }
    {
        using Row = OneKeys;
        out.push_back(MakeTable<Row>("OneKeys", {
                FIELD(Kind, "int"),
                FIELD(MenuType, "int"),
                FIELD(CallAttr, "int"),
                FIELD(CallList, "int"),
                FIELD(CallKind, "int"),
                FIELD(Content_ID, "int"),
                FIELD(Call_ID_Index, "int"),
                FIELD(Content_Index, "int")}));
    }
    {
        using Row = SelfCodeData;
        out.push_back(MakeTable<Row>("SelfCodeData", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Code, "int"),
                FIELD(CC, "int"),
                FIELD(Name, "varchar(30)"),
                FIELD(Reserved_Name, "varchar(1)")}));
    }
    {
        using Row = SMSData;
        out.push_back(MakeTable<Row>("SMSData", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Type, "int"),
                FIELD(Readed, "int"),
                FIELD(NextIndex, "int"),
                FIELD(NoteAdd, "int"),
                FIELD(Seq, "int"),
                FIELD(SectorNum, "int"),
                FIELD(Duration, "int"),
                FIELD(Size, "Double"),
                FIELD(Attr, "int"),
                FIELD(Code, "int"),
                FIELD(Context, "varchar(200)")}));
    }
    out.push_back(ShapeOnly("GroupCallS_64", {{"ID", "int"}, {"Valid", "int"}, {"G_Name", "varchar(35)"}, {"G_Count", "int"}}));
    out.push_back(ShapeOnly("GroupCallS_64_list", {{"id", "int"}, {"G_Call", "int"}}));
    {
        using Row = CommunicationUnit;
        out.push_back(MakeTable<Row>("CommunicationUnit", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(CallID, "varchar(14)"),
                FIELD(Num, "int"),
                FIELD(CBName, "varchar(15)"),
                FIELD(Reserved_Name, "varchar(1)")}));
    }
    {
        using Row = MachineRow;
        out.push_back(MakeTable<Row>("machine", {
                FIELD(id, "int"),
                FIELD(type, "varchar(50)")}));
    }
    {
        using Row = ARC4s;
        out.push_back(MakeTable<Row>("arc4s", {
                FIELD(key_id, "int"),
                FIELD(emg_key, "varchar(10)"),
                FIELD(isshowdata, "int")}));
    }
    {
        using Row = double;
        out.push_back(MakeTable<Row>("AutoRepFreqs", {
                CALC("AutoRepFreq", "float", r)}));
    }
    {
        using Row = LocaleRow;
        out.push_back(MakeTable<Row>("android_metadata", {
                FIELD(locale, "text")}));
    }
    {
        using Row = mdc;
        out.push_back(MakeTable<Row>("mdc", {
                FIELD(DEC_Beep, "int"),
                FIELD(DEC_PreTm, "int"),
                FIELD(DEC_DECTM, "int"),
                FIELD(DEC_PRI_ID, "int"),
                FIELD(DEC_GROUP_ID, "int"),
                FIELD(DEC_ACK_WAIT, "int"),
                FIELD(DEC_COUNT, "int"),
                FIELD(MdcKillEn, "int"),
                FIELD(MdcRemoteEn, "int"),
                FIELD(MdcMoniTime, "int")}));
    }
    {
        using Row = mdc_list;
        out.push_back(MakeTable<Row>("mdc_list", {
                FIELD(ID, "int"),
                FIELD(ENC_Valid, "int"),
                FIELD(Enc_Type, "int"),
                FIELD(ENC_KIND, "int"),
                FIELD(ENC_MDC_ACK, "int"),
                FIELD(ENC_GROUP_ID, "int"),
                FIELD(ENC_PRI_ID, "int"),
                FIELD(ENC_MDC_ENC_NAME, "varchar(24)")}));
    }
    {
        using Row = Mdc_Contacts;
        out.push_back(MakeTable<Row>("Mdc_Contacts", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(Type, "int"),
                FIELD(Attr, "int"),
                FIELD(Ack, "int"),
                FIELD(GROUP_ID, "int"),
                FIELD(PRI_ID, "int"),
                FIELD(name, "varchar(16)")}));
    }
    {
        using Row = NXDN_EMG_Codes;
        out.push_back(MakeTable<Row>("NXDN_EMG_Codes", {
                FIELD(EmgType, "int")}));
    }
    {
        using Row = NXDN_EMG_Code_List;
        out.push_back(MakeTable<Row>("NXDN_EMG_Code_List", {
                FIELD(Valid, "int"),
                FIELD(EMGCode, "long"),
                FIELD(KeyId, "long")}));
    }
    {
        using Row = nxdnStatus;
        out.push_back(MakeTable<Row>("nxdnStatus", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(StateNum, "int"),
                FIELD(TxForbid, "int"),
                FIELD(name, "varchar(16)"),
                FIELD(Beep, "int")}));
    }
    {
        using Row = nxdxSetting;
        out.push_back(MakeTable<Row>("nxdxSetting", {
                FIELD(OwnId, "long"),
                FIELD(StationId, "long"),
                FIELD(StationType, "int"),
                FIELD(OwnIdAbleMin, "long"),
                FIELD(OwnIdAbleMax, "long"),
                FIELD(TxAliasEn, "int"),
                FIELD(TxAliasName, "varchar(8)"),
                FIELD(NxdnRemoteAck, "int"),
                FIELD(SecondCallBeep, "int"),
                FIELD(BeppInGroupCall, "int"),
                FIELD(GroupInPriCall, "int"),
                FIELD(ReTryTimes, "int"),
                FIELD(TxBusyWait, "int"),
                FIELD(DataAckWait, "int"),
                FIELD(MicEnhance, "int"),
                FIELD(ResetTime, "int"),
                FIELD(SoundMode, "int"),
                FIELD(PriConfirm, "int"),
                FIELD(RespondTime_nop, "int"),
                FIELD(PttDelayTime_NOP, "int"),
                FIELD(TxModuDelay, "int"),
                FIELD(TxPreTime, "int"),
                FIELD(PriConfirmBeep, "int"),
                FIELD(PriProBeeo, "int"),
                FIELD(PriCallBeepDelay, "int"),
                FIELD(SelCallAck, "int"),
                FIELD(SelCallAckWait_nop, "int"),
                FIELD(PriCallBeep, "int"),
                FIELD(GroupCallBeep, "int"),
                FIELD(SelCallBeep_nop, "int"),
                FIELD(PriCallLed, "int"),
                FIELD(GroupCallLed, "int"),
                FIELD(SelCallLed_nop, "int"),
                FIELD(SelCallLedEn_nop, "int"),
                FIELD(StateMsg1, "int"),
                FIELD(StateMsg2, "int"),
                FIELD(DefaultState, "int"),
                FIELD(StartState, "int"),
                FIELD(RemoteKillState, "int"),
                FIELD(ShutState, "int"),
                FIELD(NxdnMoni, "int"),
                FIELD(NxdnMoniRan, "int"),
                FIELD(NxdnMoniId, "int"),
                FIELD(TxAliasName1, "varchar(6)"),
                FIELD(TxAliasName2, "varchar(14)")}));
    }
}

} // namespace hrx::appdata
