// The tables of the encryption keys, quick calls and one-touch keys, radio IDs, messages and
// communication units.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

void AddKeyTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = ARC4s;
        out.push_back({.created = 79,
                       .file = u"ARC4s.json"_s,
                       .filter = u"where key_id>0"_s,
                       .filler = Filler::Arc4Keys,
                       .box = Box::Arc4Box,
                       .exportBar = 53,
                       .rows = EachRecord(HRX_IN(cp.ARC4s)),
                       .read = ById(u"key_id", SharedB),
                       .table = MakeTable<Row>("arc4s", {HRX_FIELD(key_id, "int"),
                                                         HRX_FIELD(emg_key, "varchar(10)"),
                                                         HRX_FIELD(isshowdata, "int")})});
    }
    {
        using Row = EMG_Code32s;
        out.push_back({.created = 51,
                       .file = u"EMG_Code32s.json"_s,
                       .filler = Filler::AesKeys,
                       .box = Box::AesBox,
                       .exportBar = 54,
                       .rows = EachRecord(HRX_IN(cp.EMG_Code32s)),
                       .read = ById(u"key_id", SharedB),
                       .table = MakeTable<Row>("EMG_Code32s", {HRX_FIELD(key_id, "int"),
                                                               HRX_FIELD(EMG_Key, "varchar(64)"),
                                                               HRX_FIELD(aes_key_num, "int")})});
    }
    {
        using Row = EMG_Codes;
        out.push_back({.created = 52,
                       .file = u"EMG_Codes.json"_s,
                       .filler = Filler::CommonKeys,
                       .box = Box::CommonBox,
                       .exportBar = 55,
                       .rows = EachRecord(HRX_IN(cp.EMG_Codes)),
                       .read = InOrder(u"Code_N", Own),
                       .table = MakeTable<Row>(
                           "emg_codes", {HRX_FIELD(Code_N, "int"), HRX_FIELD(Code_E, "int")})});
    }
    {
        using Row = QiuckCall;
        out.push_back({.created = 53,
                       .file = u"QiuckCall.json"_s,
                       .filler = Filler::QuickCalls,
                       .exportBar = 60,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.OneKeyData.QiuckCall)),
                       .read = InOrder(u"Kind", Own),
                       .table = MakeTable<Row>(
                           "QiuckCall", {HRX_FIELD(Kind, "int"), HRX_FIELD(Call_ID, "int")})});
    }
    {
        using Row = StatusInformation;
        out.push_back({.created = 54,
                       .file = u"StatusInformation.json"_s,
                       .filler = Filler::QuickCalls,
                       .exportBar = 60,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.OneKeyData.StatusInformation)),
                       .read = InOrder(u"Valid", Own),
                       .table = MakeTable<Row>("StatusInformation",
                                               {HRX_FIELD(Valid, "int"), HRX_FIELD(ID, "int"),
                                                HRX_FIELD(Content, "varchar(50)")})});
    }
    {
        using Row = OneKeys;
        out.push_back(
            {.created = 55,
             .file = u"OneKeys.json"_s,
             .filler = Filler::QuickCalls,
             .exportBar = 60,
             .rows = EachRecord(HRX_IN(cp.CodeplugSettings.OneKeyData.OneKeys)),
             .read = InOrder(u"Kind", Own).barAt(60),
             .table = MakeTable<Row>(
                 "OneKeys", {HRX_FIELD(Kind, "int"), HRX_FIELD(MenuType, "int"),
                             HRX_FIELD(CallAttr, "int"), HRX_FIELD(CallList, "int"),
                             HRX_FIELD(CallKind, "int"), HRX_FIELD(Content_ID, "int"),
                             HRX_FIELD(Call_ID_Index, "int"), HRX_FIELD(Content_Index, "int")})});
    }
    {
        using Row = SelfCodeData;
        out.push_back(
            {.created = 56,
             .file = u"SelfCodeData.json"_s,
             .filler = Filler::RadioIds,
             .exportBar = 62,
             .rows = EachRecord(HRX_IN(cp.SelfCodeData)),
             .read = ById(u"ID", SharedB).ignore({u"Reserved_Name"_s}),
             .table = MakeTable<Row>("SelfCodeData", {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                                      HRX_FIELD(Code, "int"), HRX_FIELD(CC, "int"),
                                                      HRX_FIELD(Name, "varchar(30)"),
                                                      HRX_FIELD(Reserved_Name, "varchar(1)")})});
    }
    {
        using Row = SMSData;
        out.push_back(
            {.created = 57,
             .file = u"SMSData.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Messages,
             .exportBar = 64,
             .rows = EachRecord(HRX_IN(cp.SMSData)),
             .read = ById(u"ID", SharedB),
             .table = MakeTable<Row>(
                 "SMSData",
                 {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"), HRX_FIELD(Type, "int"),
                  HRX_FIELD(Readed, "int"), HRX_FIELD(NextIndex, "int"), HRX_FIELD(NoteAdd, "int"),
                  HRX_FIELD(Seq, "int"), HRX_FIELD(SectorNum, "int"), HRX_FIELD(Duration, "int"),
                  HRX_FIELD(Size, "Double"), HRX_FIELD(Attr, "int"), HRX_FIELD(Code, "int"),
                  HRX_FIELD(Context, "varchar(200)")})});
    }
    {
        using Row = CommunicationUnit;
        out.push_back(
            {.created = 60,
             .file = u"CommunicationUnit.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::CommunicationUnits,
             .exportBar = 66,
             .rows = EachRecord(HRX_IN(cp.CommunicationUnit)),
             .read = ById(u"ID", SharedB).ignore({u"Reserved_Name"_s}),
             .table = MakeTable<Row>("CommunicationUnit",
                                     {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                      HRX_FIELD(CallID, "varchar(14)"), HRX_FIELD(Num, "int"),
                                      HRX_FIELD(CBName, "varchar(15)"),
                                      HRX_FIELD(Reserved_Name, "varchar(1)")})});
    }
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_FIELD
#undef HRX_IN
