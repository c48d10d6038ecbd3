// The tables of the encryption keys, quick calls and one-touch keys, radio IDs, messages and
// communication units.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

// Describes the tables for encryption keys, quick calls, one-touch keys, radio IDs, messages and
// communication units, and appends them to `out`. Lists with an ID column are read through the
// counter SharedB, while lists without a usable number step through their records with Own. The
// places passed with HRX_IN return references into the codeplug, which lets the same description
// serve the export, which reads there, and the import, which writes there. Each entry sits in a
// block of its own because the column macros refer to whatever `Row` names at that point.
void AddKeyTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = ARC4s;
        // Entries with key_id 0 are left out by the filter, not by a predicate on the rows. The
        // table is called "arc4s" in lower case while file and type use capitals, so the spellings
        // must be kept apart.
        out.push_back({.created = 79,
                       .file = u"ARC4s.json"_s,
                       .filter = u"where key_id>0"_s,
                       .filler = Filler::Arc4Keys,
                       .box = Box::Arc4Box,
                       .exportBar = 53,
                       .rows = EachRecord(HRX_IN(cp.ARC4s)),
                       .read = IdCounter(u"key_id", SharedB),
                       .table = MakeTable<Row>("arc4s", {HRX_COLUMN(key_id, "int"),
                                                         HRX_COLUMN(emg_key, "varchar(10)"),
                                                         HRX_COLUMN(isshowdata, "int")})});
    }
    {
        using Row = EMG_Code32s;
        // Without a filter, entries with key_id 0 are not sorted out here as they are for ARC4s.
        // The key column is EMG_Key, against emg_key in that table: the macro copies the field's
        // own case.
        out.push_back({.created = 51,
                       .file = u"EMG_Code32s.json"_s,
                       .filler = Filler::AesKeys,
                       .box = Box::AesBox,
                       .exportBar = 54,
                       .rows = EachRecord(HRX_IN(cp.EMG_Code32s)),
                       .read = IdCounter(u"key_id", SharedB),
                       .table = MakeTable<Row>("EMG_Code32s", {HRX_COLUMN(key_id, "int"),
                                                               HRX_COLUMN(EMG_Key, "varchar(64)"),
                                                               HRX_COLUMN(aes_key_num, "int")})});
    }
    {
        using Row = EMG_Codes;
        // Code_N is the column given to Step, with the counter Own, where the two key tables above
        // use IdCounter on key_id with SharedB. The box differs as well, so the three key lists
        // stay separate.
        out.push_back({.created = 52,
                       .file = u"EMG_Codes.json"_s,
                       .filler = Filler::CommonKeys,
                       .box = Box::CommonBox,
                       .exportBar = 55,
                       .rows = EachRecord(HRX_IN(cp.EMG_Codes)),
                       .read = Step(u"Code_N", Own),
                       .table = MakeTable<Row>(
                           "emg_codes", {HRX_COLUMN(Code_N, "int"), HRX_COLUMN(Code_E, "int")})});
    }
    {
        using Row = QiuckCall;
        // The records lie inside the one-key data of the settings rather than at the top of the
        // codeplug. The spelling of `QiuckCall` is shared by type, member, file and table, so it
        // cannot be changed in one place alone.
        out.push_back({.created = 53,
                       .file = u"QiuckCall.json"_s,
                       .filler = Filler::QuickCalls,
                       .exportBar = 60,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.OneKeyData.QiuckCall)),
                       .read = Step(u"Kind", Own),
                       .table = MakeTable<Row>(
                           "QiuckCall", {HRX_COLUMN(Kind, "int"), HRX_COLUMN(Call_ID, "int")})});
    }
    {
        using Row = StatusInformation;
        // Although an ID column exists, the reader steps on Valid with its Own counter, so ID is
        // carried as an ordinary value of the row.
        out.push_back({.created = 54,
                       .file = u"StatusInformation.json"_s,
                       .filler = Filler::QuickCalls,
                       .exportBar = 60,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.OneKeyData.StatusInformation)),
                       .read = Step(u"Valid", Own),
                       .table = MakeTable<Row>("StatusInformation",
                                               {HRX_COLUMN(Valid, "int"), HRX_COLUMN(ID, "int"),
                                                HRX_COLUMN(Content, "varchar(50)")})});
    }
    {
        using Row = OneKeys;
        // Call_ID_Index and Content_Index are stored as plain numbers; nothing in this table
        // checks them against the lists they index. The reader sets the same bar value, 60, that
        // the export uses for the three quick call tables.
        out.push_back(
            {.created = 55,
             .file = u"OneKeys.json"_s,
             .filler = Filler::QuickCalls,
             .exportBar = 60,
             .rows = EachRecord(HRX_IN(cp.CodeplugSettings.OneKeyData.OneKeys)),
             .read = Step(u"Kind", Own).barAt(60),
             .table = MakeTable<Row>(
                 "OneKeys", {HRX_COLUMN(Kind, "int"), HRX_COLUMN(MenuType, "int"),
                             HRX_COLUMN(CallAttr, "int"), HRX_COLUMN(CallList, "int"),
                             HRX_COLUMN(CallKind, "int"), HRX_COLUMN(Content_ID, "int"),
                             HRX_COLUMN(Call_ID_Index, "int"), HRX_COLUMN(Content_Index, "int")})});
    }
    {
        using Row = SelfCodeData;
        // Reserved_Name remains a column so that the table keeps its full shape, but the reader
        // ignores it and the text in the codeplug is not replaced from the file.
        out.push_back({.created = 56,
                       .file = u"SelfCodeData.json"_s,
                       .filler = Filler::RadioIds,
                       .exportBar = 62,
                       .rows = EachRecord(HRX_IN(cp.SelfCodeData)),
                       .read = IdCounter(u"ID", SharedB).ignore({u"Reserved_Name"_s}),
                       .table = MakeTable<Row>("SelfCodeData",
                                               {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                                HRX_COLUMN(Code, "int"), HRX_COLUMN(CC, "int"),
                                                HRX_COLUMN(Name, "varchar(30)"),
                                                HRX_COLUMN(Reserved_Name, "varchar(1)")})});
    }
    {
        using Row = SMSData;
        // A message with Valid 0 is held back by the filter text, since EachRecord has no
        // predicate. Size is declared "Double" among integer columns, and Context is the only
        // text.
        out.push_back(
            {.created = 57,
             .file = u"SMSData.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Messages,
             .exportBar = 64,
             .rows = EachRecord(HRX_IN(cp.SMSData)),
             .read = IdCounter(u"ID", SharedB),
             .table = MakeTable<Row>(
                 "SMSData",
                 {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"), HRX_COLUMN(Type, "int"),
                  HRX_COLUMN(Readed, "int"), HRX_COLUMN(NextIndex, "int"),
                  HRX_COLUMN(NoteAdd, "int"), HRX_COLUMN(Seq, "int"), HRX_COLUMN(SectorNum, "int"),
                  HRX_COLUMN(Duration, "int"), HRX_COLUMN(Size, "Double"), HRX_COLUMN(Attr, "int"),
                  HRX_COLUMN(Code, "int"), HRX_COLUMN(Context, "varchar(200)")})});
    }
    {
        using Row = CommunicationUnit;
        // CallID is text of up to 14 characters here, not a number as Call_ID is in the quick
        // calls, so it must not be treated as an integer. Reserved_Name is ignored on reading, as
        // for the radio IDs.
        out.push_back(
            {.created = 60,
             .file = u"CommunicationUnit.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::CommunicationUnits,
             .exportBar = 66,
             .rows = EachRecord(HRX_IN(cp.CommunicationUnit)),
             .read = IdCounter(u"ID", SharedB).ignore({u"Reserved_Name"_s}),
             .table = MakeTable<Row>("CommunicationUnit",
                                     {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                      HRX_COLUMN(CallID, "varchar(14)"), HRX_COLUMN(Num, "int"),
                                      HRX_COLUMN(CBName, "varchar(15)"),
                                      HRX_COLUMN(Reserved_Name, "varchar(1)")})});
    }
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_COLUMN
#undef HRX_IN
