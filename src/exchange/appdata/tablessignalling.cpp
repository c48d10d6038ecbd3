// The tables of the 2Tone, 5Tone, DTMF and alarm settings.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// Three tables are described with this one column list: Tone5InfoStart, Tone5InfoEnd and
// Tone5Info. They differ only in the table name passed in, so a column added, renamed or resized
// here changes all three together. Valid has to stay in the list, because the Tone5Info entry
// filters on it.
Table Tone5InfoTable(const char* name) {
    using Row = Tone5Info;
    return MakeTable<Row>(name,
                          {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                           HRX_COLUMN(CodeType, "int"), HRX_COLUMN(ToneSet, "int"),
                           HRX_COLUMN(ToneCount, "int"), HRX_COLUMN(ToneLong, "int"),
                           HRX_COLUMN(Tones, "varchar(40)"), HRX_COLUMN(ToneShow, "varchar(8)")});
}

// The two-column layout serves both the DTMFEncInfo list and the single codes built by
// DtmfCodeFile. A row holds the code text and its length and nothing that numbers it.
Table DtmfCodeTable(const char* name) {
    using Row = DTMFEncInfo;
    return MakeTable<Row>(name, {HRX_COLUMN(Code, "varchar(16)"), HRX_COLUMN(Length, "int")});
}

// A single DTMF code of the settings: the start and end codes, the kill and stun codes.
template <class In> TableDescription DtmfCodeFile(int created, const char* name, In in) {
    // The file name and the table name both come from the one argument, so they cannot drift
    // apart: "DTMFKill" gives the file DTMFKill.json and the table DTMFKill. The name is converted
    // as Latin-1, so keep it within that character set. The parameter is a template so that
    // whatever type HRX_IN yields for a given member can be passed on to OneRecord. Designated
    // initializers must keep the order in which TableDescription declares its members, here and in
    // the entries below.
    return {.created = created,
            .file = QString::fromLatin1(name) + u".json"_s,
            .filler = Filler::Dtmf,
            .exportBar = 79,
            .rows = OneRecord(in),
            .read = Single(),
            .table = DtmfCodeTable(name)};
}

} // namespace

// Appends seventeen descriptions to the end of the vector and leaves what it already holds in
// place. The created numbers run from 61 to 77 without a gap and in the order of the calls, so a
// new table in the middle means renumbering those after it. Entries with the same filler also have
// the same exportBar: 69 for Tone2, 74 for Tone5, 79 for Dtmf and 84 for Alarm. OneRecord is
// paired with Single throughout, while the tables of many rows are read with IdCounter or Step.
// The inner braces let the alias Row stand for another record type in each block.
void AddSignallingTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = Tone2Data;
        // Only the plain fields of the record are columns here. The tone2inf list nested in the
        // same record has a table of its own, the next entry.
        out.push_back({.created = 61,
                       .file = u"Tone2Data.json"_s,
                       .filler = Filler::Tone2,
                       .exportBar = 69,
                       .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone2Data)),
                       .read = Single(),
                       .table = MakeTable<Row>(
                           "Tone2Data", {HRX_COLUMN(Decode_FirstTone, "Double"),
                                         HRX_COLUMN(Decode_SecondTone, "Double"),
                                         HRX_COLUMN(Decode_ACK, "int"), HRX_COLUMN(Tone1, "int"),
                                         HRX_COLUMN(Tone2, "int"), HRX_COLUMN(LongTone, "int"),
                                         HRX_COLUMN(Interval, "int"), HRX_COLUMN(ResetTime, "int"),
                                         HRX_COLUMN(Beep, "int"), HRX_COLUMN(DecodeType, "int")})});
    }
    {
        using Row = tone2inf;
        // The filter is a condition on the Valid column, so a row with Valid 1 passes and one with
        // Valid 0 is left out. Renaming or dropping that column means changing the filter text
        // too, which the compiler does not check. SharedB is also named by Tone2_Decode and
        // Tone5Info, so look at all three before changing the counter of one.
        out.push_back(
            {.created = 62,
             .file = u"tone2inf.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Tone2,
             .exportBar = 69,
             .rows = EachRecord(HRX_IN(cp.CodeplugSettings.Tone2Data.tone2inf)),
             .read = IdCounter(u"ID", SharedB),
             .table = MakeTable<Row>("tone2inf", {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                                                  HRX_COLUMN(FirstTone, "Double"),
                                                  HRX_COLUMN(SecondTone, "Double"),
                                                  HRX_COLUMN(ToneShow, "varchar(8)")})});
    }
    // Decode entries are numbered from 0.
    {
        using Row = Tone2_Decode;
        // Unlike the other tables here, this one takes its records straight from the codeplug and
        // not from CodeplugSettings. ToneShow is twice as wide as in tone2inf, 16 characters
        // against 8, so the two column lists are not interchangeable. The reader is also given its
        // own bar value, 70, one above the 69 used for export.
        out.push_back({.created = 63,
                       .file = u"Tone2_Decode.json"_s,
                       .filter = u"where Valid>0"_s,
                       .filler = Filler::Tone2,
                       .exportBar = 69,
                       .rows = EachRecord(HRX_IN(cp.Tone2_Decode)),
                       .read = IdCounter(u"ID", SharedB).numberedFrom(0).barAt(70),
                       .table = MakeTable<Row>(
                           "Tone2_Decode",
                           {HRX_COLUMN(ID, "int"), HRX_COLUMN(Valid, "int"),
                            HRX_COLUMN(FirstTone, "double"), HRX_COLUMN(SecondTone, "Double"),
                            HRX_COLUMN(Decode_ACK, "int"), HRX_COLUMN(ToneShow, "varchar(16)")})});
    }
    {
        using Row = Tone5Data;
        // UncodeTones_Reserved stays in the column list, yet the reader is told to ignore it, so
        // the value goes out with an export and is not taken back by an import. The ignore list
        // names the column as text, so a rename has to be made in both places. The lists and
        // records nested in Tone5Data are not columns here; they follow as tables 65 to 69.
        out.push_back(
            {.created = 64,
             .file = u"Tone5Data.json"_s,
             .filler = Filler::Tone5,
             .exportBar = 74,
             .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone5Data)),
             // The reserved tones are written for the companion application only.
             .read = Single().ignore({u"UncodeTones_Reserved"_s}),
             .table = MakeTable<Row>("Tone5Data", {HRX_COLUMN(Ptt_ID, "int"),
                                                   HRX_COLUMN(UncodeAck, "int"),
                                                   HRX_COLUMN(UncodeToneSet, "int"),
                                                   HRX_COLUMN(UncodeToneCount, "int"),
                                                   HRX_COLUMN(UncodeToneLong, "int"),
                                                   HRX_COLUMN(UncodeTones_Reserved, "varchar(6)"),
                                                   HRX_COLUMN(EncodeDelay, "int"),
                                                   HRX_COLUMN(EndTM, "int"),
                                                   HRX_COLUMN(LockOutTM, "int"),
                                                   HRX_COLUMN(UncodeResetTime, "int"),
                                                   HRX_COLUMN(FirstDelay, "int"),
                                                   HRX_COLUMN(Beep, "int"),
                                                   HRX_COLUMN(ANI_InterChar, "int"),
                                                   HRX_COLUMN(StopTimeCode, "int"),
                                                   HRX_COLUMN(StopTime, "int"),
                                                   HRX_COLUMN(DecodeTime, "int"),
                                                   HRX_COLUMN(FirstDelayAfterStop, "int"),
                                                   HRX_COLUMN(UncodeTones2, "varchar(7)"),
                                                   HRX_COLUMN(R5toneDecUnits, "int"),
                                                   HRX_COLUMN(R5toneDecAnyId, "int")})});
    }
    {
        using Row = Tone5Infomation2;
        // These rows have neither an ID nor a Valid column, so there is no filter and the reader
        // is given CodeType where the numbered lists give ID. It names Own, not the SharedB of
        // those lists.
        out.push_back({.created = 65,
                       .file = u"Tone5Infomation2.json"_s,
                       .filler = Filler::Tone5,
                       .exportBar = 74,
                       .rows = EachRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5Infomation2)),
                       .read = Step(u"CodeType", Own),
                       .table = MakeTable<Row>(
                           "Tone5Infomation2",
                           {HRX_COLUMN(CodeType, "int"), HRX_COLUMN(UncodeAck, "int"),
                            HRX_COLUMN(ToneCount, "int"), HRX_COLUMN(Tones, "varchar(13)"),
                            HRX_COLUMN(ToneShow, "varchar(16)")})});
    }
    // The start code has the same columns as an entry of the Tone5Info list, Valid included, but
    // no filter is set on it as there is for the list.
    out.push_back({.created = 66,
                   .file = u"Tone5InfoStart.json"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5InfoStart)),
                   .read = Single(),
                   .table = Tone5InfoTable("Tone5InfoStart")});
    // This entry differs from the start code in its number, file name, source record and table
    // name. The last three must be changed together, or the file would carry the data of the other
    // code.
    out.push_back({.created = 67,
                   .file = u"Tone5InfoEnd.json"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5InfoEnd)),
                   .read = Single(),
                   .table = Tone5InfoTable("Tone5InfoEnd")});
    // The filter relies on the Valid column that Tone5InfoTable supplies. ID tells the rows apart
    // once entries with Valid 0 are left out: with entries 1 and 3 valid, the file has two rows
    // and their position alone would not identify them.
    out.push_back({.created = 68,
                   .file = u"Tone5Info.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = EachRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5Info)),
                   .read = IdCounter(u"ID", SharedB),
                   .table = Tone5InfoTable("Tone5Info")});
    // The source is an array of plain numbers, not of records, so the table is made from the
    // member pointer and has a single column. The row count is read from a default-constructed
    // Tone5Data, so it follows the member's size without a constant to maintain: ten elements
    // there give ten rows. This needs a member that has its full size from construction. The name
    // "code" appears in both the reader and the table and must match.
    out.push_back({.created = 69,
                   .file = u"CurTone5DefineTS.json"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = ElementsOf(HRX_IN(cp.CodeplugSettings.Tone5Data),
                                      int(Tone5Data{}.CurTone5DefineTS.size())),
                   .read = Step(u"code", Own),
                   .table = ElementTable<Tone5Data, &Tone5Data::CurTone5DefineTS>(
                       "CurTone5DefineTS", "code", "int")});
    {
        using Row = DTMFData;
        // DTMFID is the one text column, at most three characters; the rest are integers. The
        // codes nested in DTMFData are left to tables 71 to 75.
        out.push_back(
            {.created = 70,
             .file = u"DTMFData.json"_s,
             .filler = Filler::Dtmf,
             .exportBar = 79,
             .rows = OneRecord(HRX_IN(cp.CodeplugSettings.DTMFData)),
             .read = Single(),
             .table = MakeTable<Row>(
                 "DTMFData", {HRX_COLUMN(InterCode, "int"), HRX_COLUMN(GroupCode, "int"),
                              HRX_COLUMN(UncodeAck, "int"), HRX_COLUMN(DTMF_TM, "int"),
                              HRX_COLUMN(EncodeDelay, "int"), HRX_COLUMN(DTMF_DECTM, "int"),
                              HRX_COLUMN(DTMFID, "varchar(3)"), HRX_COLUMN(DTMF_Beep, "int"),
                              HRX_COLUMN(DTMF_ENDTM, "int"), HRX_COLUMN(DTMF_LOCKOUTTM, "int"),
                              HRX_COLUMN(DTMFSpeed, "int"), HRX_COLUMN(PTTID, "int"),
                              HRX_COLUMN(D_Code, "int")})});
    }
    // With no ID or Valid column, nothing in a row says which entry it belongs to, so the order of
    // the rows matters. The reader sets the bar to 80, one above the export value.
    out.push_back({.created = 71,
                   .file = u"DTMFEncInfo.json"_s,
                   .filler = Filler::Dtmf,
                   .exportBar = 79,
                   .rows = EachRecord(HRX_IN(cp.CodeplugSettings.DTMFData.DTMFEncInfo)),
                   .read = Step(u"Code", Own).barAt(80),
                   .table = DtmfCodeTable("DTMFEncInfo")});
    // The numbers 72 to 75 are passed by hand and have to continue from the 71 above.
    out.push_back(
        DtmfCodeFile(72, "DTMFEncStart", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFEncStart)));
    out.push_back(DtmfCodeFile(73, "DTMFEncEnd", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFEncEnd)));
    // The kill and stun codes use the same two columns as the start and end codes, so a change to
    // DtmfCodeTable reaches them as well.
    out.push_back(DtmfCodeFile(74, "DTMFKill", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFKill)));
    out.push_back(DtmfCodeFile(75, "DTMFStun", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFStun)));
    {
        using Row = alert_Information;
        // The four texts at the end may hold up to 250 characters; the other columns are integers.
        // The contact nested in this record is not a column, it is the next table.
        out.push_back({.created = 76,
                       .file = u"alert_Information.json"_s,
                       .filler = Filler::Alarm,
                       .exportBar = 84,
                       .rows = OneRecord(HRX_IN(cp.CodeplugSettings.alert_Information)),
                       .read = Single(),
                       .table = MakeTable<Row>("alert_Information",
                                               {HRX_COLUMN(AnaKind, "int"),
                                                HRX_COLUMN(ToneType, "int"),
                                                HRX_COLUMN(Tone_ID, "int"),
                                                HRX_COLUMN(Time, "int"),
                                                HRX_COLUMN(Tx_Time, "int"),
                                                HRX_COLUMN(Rx_Time, "int"),
                                                HRX_COLUMN(AnaChan, "int"),
                                                HRX_COLUMN(Set1, "int"),
                                                HRX_COLUMN(Cycle, "int"),
                                                HRX_COLUMN(DigiKind, "int"),
                                                HRX_COLUMN(DigiChan, "int"),
                                                HRX_COLUMN(Digi_Time, "int"),
                                                HRX_COLUMN(Digi_Tx_Time, "int"),
                                                HRX_COLUMN(Digi_Rx_Time, "int"),
                                                HRX_COLUMN(Digi_Set, "int"),
                                                HRX_COLUMN(Digi_Cycle, "int"),
                                                HRX_COLUMN(AloneTime, "int"),
                                                HRX_COLUMN(AloneProTime, "int"),
                                                HRX_COLUMN(AloneAck, "int"),
                                                HRX_COLUMN(DigiAlarmRevEn, "int"),
                                                HRX_COLUMN(SMS_Str, "varchar(250)"),
                                                HRX_COLUMN(D_Stun_Str, "varchar(250)"),
                                                HRX_COLUMN(D_Kill_Str, "varchar(250)"),
                                                HRX_COLUMN(D_Awake_Str, "varchar(250)")})});
    }
    // This is the one single-record table with a filter: a contact whose valid is 0 gives no row
    // at all. The columns come from ContactTable, so that is where the filtered column must exist.
    // The texts named by ReservedContactTexts are skipped on reading.
    out.push_back(
        {.created = 77,
         .file = u"alert_Information_contact.json"_s,
         .filter = u"where valid>0"_s,
         .filler = Filler::Alarm,
         .exportBar = 84,
         .rows = OneRecord(HRX_IN(cp.CodeplugSettings.alert_Information.alert_Information_contact)),
         .read = Single().ignore(ReservedContactTexts()),
         .table = ContactTable("alert_Information_contact")});
}

} // namespace hrx::appdata

#undef HRX_CALC // the library's files are compiled together
#undef HRX_COLUMN
#undef HRX_IN
