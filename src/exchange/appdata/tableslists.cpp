// The tables of the machine row, relay black lists, AM zones, MDC1200 and NXDN lists and
// contacts, then the tables no file carries; and the contact and group list tables that
// other groups share.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

// Describes the machine row, black lists, AM zones, MDC1200 and NXDN data and the contacts, and
// appends them to `out` in AddListTables. Five small functions build column sets from just a table
// name, so that lists of the same record type cannot drift apart; three of them stay outside the
// unnamed namespace so that other groups can link to them. Lists pair a row source over the
// codeplug with a reader that places lines by an ID or a step, and single records pair OneRecord
// with Single(). The last five entries have neither file nor rows and give only a table's shape.
Table ContactTable(const char* name) {
    using Row = Contacts;
    // Six texts come with a Reserved_ partner: Name, City, CallSign, Prov, Country and Remarks.
    // The partners belong to the table's shape, and the contact entries below hand
    // ReservedContactTexts() to ignore() so that they are passed over on reading.
    return MakeTable<Row>(
        name, {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"), HRX_COLUMN(Call_Type, "int"),
               HRX_COLUMN(Name, "varchar(16)"), HRX_COLUMN(Reserved_Name, "varchar(2)"),
               HRX_COLUMN(City, "varchar(15)"), HRX_COLUMN(Reserved_City, "varchar(1)"),
               HRX_COLUMN(Code, "int"), HRX_COLUMN(Ring, "int"), HRX_COLUMN(CallSign, "varchar(8)"),
               HRX_COLUMN(Reserved_CallSign, "varchar(1)"), HRX_COLUMN(Prov, "varchar(16)"),
               HRX_COLUMN(Reserved_Prov, "varchar(1)"), HRX_COLUMN(Country, "varchar(16)"),
               HRX_COLUMN(Reserved_Country, "varchar(1)"), HRX_COLUMN(Remarks, "varchar(16)"),
               HRX_COLUMN(Reserved_Remarks, "varchar(1)"), HRX_COLUMN(MyFriend, "int")});
}

// Holds only the plain fields of a group; the members in G_Call need a table of their own, built
// by GroupMemberTable. G_Count travels as an ordinary column.
Table GroupListTable(const char* name) {
    using Row = GCall_List;
    return MakeTable<Row>(name, {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                 HRX_COLUMN(G_Name, "varchar(35)"), HRX_COLUMN(G_Count, "int")});
}

Table GroupMemberTable(const char* name) {
    // The owner column is "id" in lower case although it is filled from GCall_List::ID. A reader
    // of this table has to name it the same way, as MembersOf(u"id", SharedB) does below.
    return MemberTable<GCall_List, &GCall_List::ID, &GCall_List::G_Call>(name, "id", "int",
                                                                         "G_Call", "int");
}

namespace {

// Serves the list of black-listed contacts and its Rx counterpart, which both hold
// Relay_Black_contact records; a column added here appears in both tables.
Table BlackListTable(const char* name) {
    using Row = Relay_Black_contact;
    return MakeTable<Row>(name, {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                 HRX_COLUMN(Code, "int"), HRX_COLUMN(Call_Type, "int")});
}

// Serves PrivateContacts and PrivateRxContacts, which share one record type. It is not
// interchangeable with ContactTable: it has no Reserved_ columns or Call_Type, adds TxForbid, and
// spells its text column `name` in lower case, as the field is.
Table NxdnContactTable(const char* name) {
    using Row = PrivateContacts;
    return MakeTable<Row>(
        name, {HRX_COLUMN(ID, "long"), HRX_COLUMN(Valid, "int"), HRX_COLUMN(Code, "int"),
               HRX_COLUMN(Attr, "int"), HRX_COLUMN(TxForbid, "int"), HRX_COLUMN(name, "varchar(6)"),
               HRX_COLUMN(Ring, "int"), HRX_COLUMN(City, "varchar(16)"),
               HRX_COLUMN(CallSign, "varchar(12)"), HRX_COLUMN(Prov, "varchar(17)"),
               HRX_COLUMN(Country, "varchar(17)"), HRX_COLUMN(Remarks, "varchar(17)")});
}

// Only the band code goes back: the type names the companion application's model. The row
// comes with the schema.
Rows MachineRows() {
    // The first member is left empty, so this source supplies only the storing half. The lambda
    // ignores both position numbers, as there is a single row, and builds a MachineRef from the
    // codeplug's band and an empty second value; a text stored in the second column therefore ends
    // in that temporary and is dropped with it. `row` has to be a named variable because the
    // column writers take a non-const reference.
    return {{}, [](Codeplug& cp, int, int, const Table& t, int c, const QString& v) {
                MachineRef row{cp.CodeplugSettings.Band, {}};
                return t.store(c, row, v);
            }};
}

// Any value other than 0 counts, so an entry with Valid 2 is kept here, while ReceivedInUse would
// turn it down. Both relay black lists use this test.
bool NotEmpty(const Relay_Black_contact& r) {
    return r.Valid != 0;
}
// Received contacts are in use with Valid 1 only.
bool ReceivedInUse(const Contacts& c) {
    // Narrower than the filter text "valid>0" of the received contacts: a contact with Valid 2
    // meets the filter but returns false here, and so is no row.
    return c.Valid == 1;
}

} // namespace

// Appends 24 entries, and their order in `out` is not the order of their `created` numbers: the
// contacts carry 44 and 83 but are pushed after 100. The two orders are independent, so moving an
// entry must not renumber it. Entries that use the column macros need a block with its own `Row`;
// the others take a finished table from a function or ShapeOnly and do without.
void AddListTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = MachineRow;
        // `type` is ignored by the reader, in keeping with MachineRows, which has no place in the
        // codeplug for it. Filler::None is written out in full because the plain name None already
        // means the Counter value.
        out.push_back({.created = 78,
                       .file = u"machine.json"_s,
                       .filler = Filler::None,
                       .exportBar = 84,
                       .rows = MachineRows(),
                       .read = Single().ignore({u"type"_s}).barAt(100),
                       .table = MakeTable<Row>(
                           "machine", {HRX_COLUMN(id, "int"), HRX_COLUMN(type, "varchar(50)")})});
    }
    // IdCounter places a line by its ID through SharedB. NotEmpty and the filter agree on the
    // usual values: Valid 0 is left out and Valid 1 is kept.
    out.push_back({.created = 85,
                   .file = u"Relay_Black_contact.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::RelayBlackList,
                   .exportBar = 84,
                   .rows = EachRecord(HRX_IN(cp.Relay_Black_contact), NotEmpty),
                   .read = IdCounter(u"ID", SharedB),
                   .table = BlackListTable("Relay_Black_contact")});
    // Differs from the entry above only in its codeplug list, names and filler. The separate
    // filler keeps the two lists distinct although their records have the same type.
    out.push_back({.created = 86,
                   .file = u"Relay_Black_Rxcontact.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::RelayBlackRxList,
                   .exportBar = 84,
                   .rows = EachRecord(HRX_IN(cp.Relay_Black_Rxcontact), NotEmpty),
                   .read = IdCounter(u"ID", SharedB),
                   .table = BlackListTable("Relay_Black_Rxcontact")});
    {
        using Row = AMZoneDatas;
        // The two member arrays of an AM zone, CH_Index and CH_Scan, do not fit into columns and
        // follow as tables of their own; `count` and `count1` stay here with the zone.
        out.push_back(
            {.created = 87,
             .file = u"AMZoneDatas.json"_s,
             .filter = u"where valid>0"_s,
             .filler = Filler::AmZones,
             .exportBar = 84,
             .rows = EachRecord(HRX_IN(cp.AMZoneDatas), InUse),
             .read = IdCounter(u"ID", SharedB),
             .table = MakeTable<Row>(
                 "AMZoneDatas", {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                 HRX_COLUMN(CurWorkCH, "int"), HRX_COLUMN(ZoneName, "varchar(16)"),
                                 HRX_COLUMN(count, "int"), HRX_COLUMN(count1, "int")})});
    }
    // UsedSlotsOf gets the array as a template argument and no counting lambda, unlike SlotsOf for
    // the zones. The same array, CH_Index, must be named again in MemberTable; if the two
    // differed, the slots would be chosen by one array and the values taken from another.
    out.push_back(
        {.created = 88,
         .file = u"AmChannelList_CH_Index.json"_s,
         .filler = Filler::AmZones,
         .exportBar = 84,
         .rows = UsedSlotsOf<&AMZoneDatas::CH_Index>(HRX_IN(cp.AMZoneDatas), AmZoneMemberCount),
         .read = MembersOf(u"AMZone_ID", SharedB),
         .table = MemberTable<AMZoneDatas, &AMZoneDatas::ID, &AMZoneDatas::CH_Index>(
             "AmChannelList_CH_Index", "AMZone_ID", "int", "CH_Index", "int")});
    // The counterpart for CH_Scan, with the same owner column and slot limit. When copying such an
    // entry, change the array in both template argument lists, the column name and the file name.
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
        // There is one such record in the codeplug, so no ID and no filter are needed: OneRecord
        // supplies the row and Single() reads it. The encode list nested in the same record is
        // left to the next table.
        out.push_back(
            {.created = 90,
             .file = u"mdc.json"_s,
             .filler = Filler::Mdc,
             .exportBar = 84,
             .rows = OneRecord(HRX_IN(cp.mdc)),
             .read = Single(),
             .table = MakeTable<Row>(
                 "mdc", {HRX_COLUMN(DEC_Beep, "int"), HRX_COLUMN(DEC_PreTm, "int"),
                         HRX_COLUMN(DEC_DECTM, "int"), HRX_COLUMN(DEC_PRI_ID, "int"),
                         HRX_COLUMN(DEC_GROUP_ID, "int"), HRX_COLUMN(DEC_ACK_WAIT, "int"),
                         HRX_COLUMN(DEC_COUNT, "int"), HRX_COLUMN(MdcKillEn, "int"),
                         HRX_COLUMN(MdcRemoteEn, "int"), HRX_COLUMN(MdcMoniTime, "int")})});
    }
    {
        using Row = mdc_list;
        // The records lie inside cp.mdc, not beside it. Their flag is called ENC_Valid, so the
        // test is written out here instead of passing InUse, and it matches the filter: 0 is left
        // out, 1 is kept.
        out.push_back(
            {.created = 91,
             .file = u"mdc_list.json"_s,
             .filter = u"where ENC_Valid>0"_s,
             .filler = Filler::Mdc,
             .exportBar = 84,
             .rows = EachRecord(HRX_IN(cp.mdc.mdc_list),
                                [](const mdc_list& e) { return e.ENC_Valid > 0; }),
             .read = IdCounter(u"ID", SharedB),
             .table = MakeTable<Row>(
                 "mdc_list",
                 {HRX_COLUMN(ID, "int"), HRX_COLUMN(ENC_Valid, "int"), HRX_COLUMN(Enc_Type, "int"),
                  HRX_COLUMN(ENC_KIND, "int"), HRX_COLUMN(ENC_MDC_ACK, "int"),
                  HRX_COLUMN(ENC_GROUP_ID, "int"), HRX_COLUMN(ENC_PRI_ID, "int"),
                  HRX_COLUMN(ENC_MDC_ENC_NAME, "varchar(24)")})});
    }
    // MDC1200 contacts are numbered from 1, as the codeplug and the export number them.
    {
        using Row = Mdc_Contacts;
        // Since the numbering starts at 1, the first contact has ID 1, not 0; code that uses ID as
        // an index into the list has to allow for that.
        out.push_back(
            {.created = 92,
             .file = u"Mdc_Contacts.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Mdc,
             .exportBar = 84,
             .rows = EachRecord(HRX_IN(cp.Mdc_Contacts), InUse),
             .read = IdCounter(u"ID", SharedB),
             .table = MakeTable<Row>(
                 "Mdc_Contacts",
                 {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"), HRX_COLUMN(Type, "int"),
                  HRX_COLUMN(Attr, "int"), HRX_COLUMN(Ack, "int"), HRX_COLUMN(GROUP_ID, "int"),
                  HRX_COLUMN(PRI_ID, "int"), HRX_COLUMN(name, "varchar(16)")})});
    }
    {
        using Row = NXDN_EMG_Codes;
        // Only the encryption type sits in this single record; the codes themselves are a list
        // inside it and have their own table. Both name Box::NxdnBox and have to stay in the same
        // box.
        out.push_back({.created = 93,
                       .file = u"NXDN_EMG_Codes.json"_s,
                       .filler = Filler::Nxdn,
                       .box = Box::NxdnBox,
                       .exportBar = 86,
                       .rows = OneRecord(HRX_IN(cp.NXDN_EMG_Codes)),
                       .read = Single(),
                       .table = MakeTable<Row>("NXDN_EMG_Codes", {HRX_COLUMN(EmgType, "int")})});
    }
    {
        using Row = NXDN_EMG_Code_List;
        // A code has no ID of its own, and KeyId is ordinary data, so the reader steps through the
        // list on Valid with the counter Own. The rows come from the Codes member of the record
        // described just before.
        out.push_back({.created = 94,
                       .file = u"NXDN_EMG_Code_List.json"_s,
                       .filter = u"where valid>0"_s,
                       .filler = Filler::Nxdn,
                       .box = Box::NxdnBox,
                       .exportBar = 86,
                       .rows = EachRecord(HRX_IN(cp.NXDN_EMG_Codes.Codes), InUse),
                       .read = Step(u"Valid", Own),
                       .table = MakeTable<Row>("NXDN_EMG_Code_List", {HRX_COLUMN(Valid, "int"),
                                                                      HRX_COLUMN(EMGCode, "long"),
                                                                      HRX_COLUMN(KeyId, "long")})});
    }
    {
        using Row = nxdnStatus;
        // StateNum is a value of the entry and not its position: the reader places a line by ID.
        // The text column is `name` in lower case, after the field.
        out.push_back(
            {.created = 95,
             .file = u"nxdnStatus.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Nxdn,
             .exportBar = 86,
             .rows = EachRecord(HRX_IN(cp.nxdnStatus), InUse),
             .read = IdCounter(u"ID", SharedB),
             .table = MakeTable<Row>("nxdnStatus",
                                     {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                      HRX_COLUMN(StateNum, "int"), HRX_COLUMN(TxForbid, "int"),
                                      HRX_COLUMN(name, "varchar(16)"), HRX_COLUMN(Beep, "int")})});
    }
    // The columns come from the shared GroupListTable, so a change for NXDN groups would also
    // reach the other groups built with it. The condition on Valid is in the filter text; the rows
    // have no predicate.
    out.push_back({.created = 96,
                   .file = u"NxdnGCall_List.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::Nxdn,
                   .exportBar = 86,
                   .rows = EachRecord(HRX_IN(cp.NxdnGCall_List)),
                   .read = IdCounter(u"ID", SharedB),
                   .table = GroupListTable("NxdnGCall_List")});
    // AllSlots takes the place of a lambda that reads a count from the record, so G_Count does not
    // shorten the list. Both it and the limit are given GroupMemberCount and must use the same
    // constant. There is no filter to drop slots afterwards.
    out.push_back(
        {.created = 97,
         .file = u"NxdnGCall_List_G_Call.json"_s,
         .filler = Filler::Nxdn,
         .exportBar = 86,
         .rows = SlotsOf(HRX_IN(cp.NxdnGCall_List), AllSlots<GroupMemberCount>, GroupMemberCount),
         .read = MembersOf(u"id", SharedB),
         .table = GroupMemberTable("NxdnGCall_List_G_Call")});
    // Reads with a counter of its own and wide32(), as RxContacts does further down, while
    // PrivateContacts uses SharedB without it. The shared column set does not mean a shared way of
    // reading.
    out.push_back({.created = 98,
                   .file = u"PrivateRxContacts.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::Nxdn,
                   .exportBar = 88,
                   .rows = ContactList(HRX_IN(cp.PrivateRxContacts), InUse),
                   .read = IdCounter(u"ID", Own).wide32(),
                   .table = NxdnContactTable("PrivateRxContacts")});
    // Takes its rows through ContactList, as the other contact lists here do, rather than
    // EachRecord as the shorter lists do.
    out.push_back({.created = 99,
                   .file = u"PrivateContacts.json"_s,
                   .filter = u"where valid>0"_s,
                   .filler = Filler::Nxdn,
                   .exportBar = 93,
                   .rows = ContactList(HRX_IN(cp.PrivateContacts), InUse),
                   .read = IdCounter(u"ID", SharedB),
                   .table = NxdnContactTable("PrivateContacts")});
    {
        using Row = nxdxSetting;
        // Fields with a _nop or _NOP ending are carried like the rest, so that their values
        // survive an export and import. TxAliasName, TxAliasName1 and TxAliasName2 are three
        // separate fields declared with 8, 6 and 14 characters; none is built from the others
        // here.
        out.push_back(
            {.created = 100,
             .file = u"nxdxSetting.json"_s,
             .filler = Filler::Nxdn,
             .exportBar = 95,
             .rows = OneRecord(HRX_IN(cp.nxdxSetting)),
             .read = Single(),
             .table = MakeTable<Row>("nxdxSetting", {HRX_COLUMN(OwnId, "long"),
                                                     HRX_COLUMN(StationId, "long"),
                                                     HRX_COLUMN(StationType, "int"),
                                                     HRX_COLUMN(OwnIdAbleMin, "long"),
                                                     HRX_COLUMN(OwnIdAbleMax, "long"),
                                                     HRX_COLUMN(TxAliasEn, "int"),
                                                     HRX_COLUMN(TxAliasName, "varchar(8)"),
                                                     HRX_COLUMN(NxdnRemoteAck, "int"),
                                                     HRX_COLUMN(SecondCallBeep, "int"),
                                                     HRX_COLUMN(BeppInGroupCall, "int"),
                                                     HRX_COLUMN(GroupInPriCall, "int"),
                                                     HRX_COLUMN(ReTryTimes, "int"),
                                                     HRX_COLUMN(TxBusyWait, "int"),
                                                     HRX_COLUMN(DataAckWait, "int"),
                                                     HRX_COLUMN(MicEnhance, "int"),
                                                     HRX_COLUMN(ResetTime, "int"),
                                                     HRX_COLUMN(SoundMode, "int"),
                                                     HRX_COLUMN(PriConfirm, "int"),
                                                     HRX_COLUMN(RespondTime_nop, "int"),
                                                     HRX_COLUMN(PttDelayTime_NOP, "int"),
                                                     HRX_COLUMN(TxModuDelay, "int"),
                                                     HRX_COLUMN(TxPreTime, "int"),
                                                     HRX_COLUMN(PriConfirmBeep, "int"),
                                                     HRX_COLUMN(PriProBeeo, "int"),
                                                     HRX_COLUMN(PriCallBeepDelay, "int"),
                                                     HRX_COLUMN(SelCallAck, "int"),
                                                     HRX_COLUMN(SelCallAckWait_nop, "int"),
                                                     HRX_COLUMN(PriCallBeep, "int"),
                                                     HRX_COLUMN(GroupCallBeep, "int"),
                                                     HRX_COLUMN(SelCallBeep_nop, "int"),
                                                     HRX_COLUMN(PriCallLed, "int"),
                                                     HRX_COLUMN(GroupCallLed, "int"),
                                                     HRX_COLUMN(SelCallLed_nop, "int"),
                                                     HRX_COLUMN(SelCallLedEn_nop, "int"),
                                                     HRX_COLUMN(StateMsg1, "int"),
                                                     HRX_COLUMN(StateMsg2, "int"),
                                                     HRX_COLUMN(DefaultState, "int"),
                                                     HRX_COLUMN(StartState, "int"),
                                                     HRX_COLUMN(RemoteKillState, "int"),
                                                     HRX_COLUMN(ShutState, "int"),
                                                     HRX_COLUMN(NxdnMoni, "int"),
                                                     HRX_COLUMN(NxdnMoniRan, "int"),
                                                     HRX_COLUMN(NxdnMoniId, "int"),
                                                     HRX_COLUMN(TxAliasName1, "varchar(6)"),
                                                     HRX_COLUMN(TxAliasName2, "varchar(14)")})});
    }
    // Shares the counter SharedA with the channels' scan list table, not SharedB as the other
    // lists here do. An exportBar of -1 lies outside the values used by the entries above; the two
    // entries that have it are also the two that read with barPerLine().
    out.push_back({.created = 44,
                   .file = u"Contacts.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::Contacts,
                   .exportBar = -1,
                   .rows = ContactList(HRX_IN(cp.Contacts), InUse),
                   .read = IdCounter(u"ID", SharedA).ignore(ReservedContactTexts()).barPerLine(),
                   .table = ContactTable("Contacts")});
    // Uses the same columns as Contacts but the stricter ReceivedInUse test, its own counter and
    // wide32(). ReservedContactTexts() is shared with Contacts, so the ignored columns stay the
    // same for both.
    out.push_back(
        {.created = 83,
         .file = u"RxContacts.json"_s,
         .filter = u"where valid>0"_s,
         .filler = Filler::RxContacts,
         .exportBar = -1,
         .rows = ContactList(HRX_IN(cp.RxContacts), ReceivedInUse),
         .read = IdCounter(u"ID", Own).ignore(ReservedContactTexts()).wide32().barPerLine(),
         .table = ContactTable("RxContacts")});
    // ShapeOnly takes names and types as text with no record type behind them, so there is no
    // field to read from or store into. With no file, rows or reader set, this entry describes a
    // table and carries no data.
    out.push_back(
        {.created = 47,
         .table = ShapeOnly("Order_Code", {{"Order_Code", "int"}, {"Order_Code_Index", "int"}})});
    out.push_back(
        {.created = 58,
         .table = ShapeOnly(
             "GroupCallS_64",
             {{"ID", "int"}, {"Valid", "int"}, {"G_Name", "varchar(35)"}, {"G_Count", "int"}})});
    // The column names repeat those of the group member tables, "id" and "G_Call", but are written
    // by hand here and do not follow changes in GroupMemberTable.
    out.push_back({.created = 59,
                   .table = ShapeOnly("GroupCallS_64_list", {{"id", "int"}, {"G_Call", "int"}})});
    {
        using Row = double;
        // The row is a bare double with no field to name, so HRX_CALC is used with `r` itself as
        // the expression and the column name given as text. The macro's lambdas return references,
        // which here refer to the row as a whole.
        out.push_back(
            {.created = 82,
             .table = MakeTable<Row>("AutoRepFreqs", {HRX_CALC("AutoRepFreq", "float", r)})});
    }
    {
        using Row = LocaleRow;
        // Android keeps a database's locale in a table of this name, so both the table name and
        // the column `locale` are fixed by the platform and must not be renamed.
        out.push_back({.created = 84,
                       .table = MakeTable<Row>("android_metadata", {HRX_COLUMN(locale, "text")})});
    }
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_COLUMN
#undef HRX_IN
