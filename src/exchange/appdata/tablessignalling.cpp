// The tables of the 2Tone, 5Tone, DTMF and alarm settings.

#include "tabledefs.h"
#include "tablemacros.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

Table Tone5InfoTable(const char* name) {
    using Row = Tone5Info;
    return MakeTable<Row>(
        name, {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"), HRX_FIELD(CodeType, "int"),
               HRX_FIELD(ToneSet, "int"), HRX_FIELD(ToneCount, "int"), HRX_FIELD(ToneLong, "int"),
               HRX_FIELD(Tones, "varchar(40)"), HRX_FIELD(ToneShow, "varchar(8)")});
}

Table DtmfCodeTable(const char* name) {
    using Row = DTMFEncInfo;
    return MakeTable<Row>(name, {HRX_FIELD(Code, "varchar(16)"), HRX_FIELD(Length, "int")});
}

// A single DTMF code of the settings: the start and end codes, the kill and stun codes.
template <class In> TableDescription DtmfCodeFile(int created, const char* name, In in) {
    return {.created = created,
            .file = QString::fromLatin1(name) + u".json"_s,
            .filler = Filler::Dtmf,
            .exportBar = 79,
            .rows = OneRecord(in),
            .read = Single(),
            .table = DtmfCodeTable(name)};
}

} // namespace

void AddSignallingTables(std::vector<TableDescription>& out) {
    using enum Counter;
    {
        using Row = Tone2Data;
        out.push_back({.created = 61,
                       .file = u"Tone2Data.json"_s,
                       .filler = Filler::Tone2,
                       .exportBar = 69,
                       .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone2Data)),
                       .read = Single(),
                       .table = MakeTable<Row>(
                           "Tone2Data", {HRX_FIELD(Decode_FirstTone, "Double"),
                                         HRX_FIELD(Decode_SecondTone, "Double"),
                                         HRX_FIELD(Decode_ACK, "int"), HRX_FIELD(Tone1, "int"),
                                         HRX_FIELD(Tone2, "int"), HRX_FIELD(LongTone, "int"),
                                         HRX_FIELD(Interval, "int"), HRX_FIELD(ResetTime, "int"),
                                         HRX_FIELD(Beep, "int"), HRX_FIELD(DecodeType, "int")})});
    }
    {
        using Row = tone2inf;
        out.push_back(
            {.created = 62,
             .file = u"tone2inf.json"_s,
             .filter = u"where Valid>0"_s,
             .filler = Filler::Tone2,
             .exportBar = 69,
             .rows = EachRecord(HRX_IN(cp.CodeplugSettings.Tone2Data.tone2inf)),
             .read = ById(u"ID", SharedB),
             .table = MakeTable<Row>("tone2inf", {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                                                  HRX_FIELD(FirstTone, "Double"),
                                                  HRX_FIELD(SecondTone, "Double"),
                                                  HRX_FIELD(ToneShow, "varchar(8)")})});
    }
    // Decode entries are numbered from 0.
    {
        using Row = Tone2_Decode;
        out.push_back({.created = 63,
                       .file = u"Tone2_Decode.json"_s,
                       .filter = u"where Valid>0"_s,
                       .filler = Filler::Tone2,
                       .exportBar = 69,
                       .rows = EachRecord(HRX_IN(cp.Tone2_Decode)),
                       .read = ById(u"ID", SharedB).numberedFrom(0).barAt(70),
                       .table = MakeTable<Row>(
                           "Tone2_Decode",
                           {HRX_FIELD(ID, "int"), HRX_FIELD(Valid, "int"),
                            HRX_FIELD(FirstTone, "double"), HRX_FIELD(SecondTone, "Double"),
                            HRX_FIELD(Decode_ACK, "int"), HRX_FIELD(ToneShow, "varchar(16)")})});
    }
    {
        using Row = Tone5Data;
        out.push_back(
            {.created = 64,
             .file = u"Tone5Data.json"_s,
             .filler = Filler::Tone5,
             .exportBar = 74,
             .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone5Data)),
             // The reserved tones are written for the companion application only.
             .read = Single().ignore({u"UncodeTones_Reserved"_s}),
             .table = MakeTable<Row>("Tone5Data", {HRX_FIELD(Ptt_ID, "int"),
                                                   HRX_FIELD(UncodeAck, "int"),
                                                   HRX_FIELD(UncodeToneSet, "int"),
                                                   HRX_FIELD(UncodeToneCount, "int"),
                                                   HRX_FIELD(UncodeToneLong, "int"),
                                                   HRX_FIELD(UncodeTones_Reserved, "varchar(6)"),
                                                   HRX_FIELD(EncodeDelay, "int"),
                                                   HRX_FIELD(EndTM, "int"),
                                                   HRX_FIELD(LockOutTM, "int"),
                                                   HRX_FIELD(UncodeResetTime, "int"),
                                                   HRX_FIELD(FirstDelay, "int"),
                                                   HRX_FIELD(Beep, "int"),
                                                   HRX_FIELD(ANI_InterChar, "int"),
                                                   HRX_FIELD(StopTimeCode, "int"),
                                                   HRX_FIELD(StopTime, "int"),
                                                   HRX_FIELD(DecodeTime, "int"),
                                                   HRX_FIELD(FirstDelayAfterStop, "int"),
                                                   HRX_FIELD(UncodeTones2, "varchar(7)"),
                                                   HRX_FIELD(R5toneDecUnits, "int"),
                                                   HRX_FIELD(R5toneDecAnyId, "int")})});
    }
    {
        using Row = Tone5Infomation2;
        out.push_back(
            {.created = 65,
             .file = u"Tone5Infomation2.json"_s,
             .filler = Filler::Tone5,
             .exportBar = 74,
             .rows = EachRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5Infomation2)),
             .read = InOrder(u"CodeType", Own),
             .table = MakeTable<Row>("Tone5Infomation2",
                                     {HRX_FIELD(CodeType, "int"), HRX_FIELD(UncodeAck, "int"),
                                      HRX_FIELD(ToneCount, "int"), HRX_FIELD(Tones, "varchar(13)"),
                                      HRX_FIELD(ToneShow, "varchar(16)")})});
    }
    out.push_back({.created = 66,
                   .file = u"Tone5InfoStart.json"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5InfoStart)),
                   .read = Single(),
                   .table = Tone5InfoTable("Tone5InfoStart")});
    out.push_back({.created = 67,
                   .file = u"Tone5InfoEnd.json"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = OneRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5InfoEnd)),
                   .read = Single(),
                   .table = Tone5InfoTable("Tone5InfoEnd")});
    out.push_back({.created = 68,
                   .file = u"Tone5Info.json"_s,
                   .filter = u"where Valid>0"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = EachRecord(HRX_IN(cp.CodeplugSettings.Tone5Data.Tone5Info)),
                   .read = ById(u"ID", SharedB),
                   .table = Tone5InfoTable("Tone5Info")});
    out.push_back({.created = 69,
                   .file = u"CurTone5DefineTS.json"_s,
                   .filler = Filler::Tone5,
                   .exportBar = 74,
                   .rows = ElementsOf(HRX_IN(cp.CodeplugSettings.Tone5Data),
                                      int(Tone5Data{}.CurTone5DefineTS.size())),
                   .read = InOrder(u"code", Own),
                   .table = ElementTable<Tone5Data, &Tone5Data::CurTone5DefineTS>(
                       "CurTone5DefineTS", "code", "int")});
    {
        using Row = DTMFData;
        out.push_back(
            {.created = 70,
             .file = u"DTMFData.json"_s,
             .filler = Filler::Dtmf,
             .exportBar = 79,
             .rows = OneRecord(HRX_IN(cp.CodeplugSettings.DTMFData)),
             .read = Single(),
             .table = MakeTable<Row>("DTMFData",
                                     {HRX_FIELD(InterCode, "int"), HRX_FIELD(GroupCode, "int"),
                                      HRX_FIELD(UncodeAck, "int"), HRX_FIELD(DTMF_TM, "int"),
                                      HRX_FIELD(EncodeDelay, "int"), HRX_FIELD(DTMF_DECTM, "int"),
                                      HRX_FIELD(DTMFID, "varchar(3)"), HRX_FIELD(DTMF_Beep, "int"),
                                      HRX_FIELD(DTMF_ENDTM, "int"),
                                      HRX_FIELD(DTMF_LOCKOUTTM, "int"), HRX_FIELD(DTMFSpeed, "int"),
                                      HRX_FIELD(PTTID, "int"), HRX_FIELD(D_Code, "int")})});
    }
    out.push_back({.created = 71,
                   .file = u"DTMFEncInfo.json"_s,
                   .filler = Filler::Dtmf,
                   .exportBar = 79,
                   .rows = EachRecord(HRX_IN(cp.CodeplugSettings.DTMFData.DTMFEncInfo)),
                   .read = InOrder(u"Code", Own).barAt(80),
                   .table = DtmfCodeTable("DTMFEncInfo")});
    out.push_back(
        DtmfCodeFile(72, "DTMFEncStart", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFEncStart)));
    out.push_back(DtmfCodeFile(73, "DTMFEncEnd", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFEncEnd)));
    out.push_back(DtmfCodeFile(74, "DTMFKill", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFKill)));
    out.push_back(DtmfCodeFile(75, "DTMFStun", HRX_IN(cp.CodeplugSettings.DTMFData.DTMFStun)));
    {
        using Row = alert_Information;
        out.push_back({.created = 76,
                       .file = u"alert_Information.json"_s,
                       .filler = Filler::Alarm,
                       .exportBar = 84,
                       .rows = OneRecord(HRX_IN(cp.CodeplugSettings.alert_Information)),
                       .read = Single(),
                       .table = MakeTable<Row>("alert_Information",
                                               {HRX_FIELD(AnaKind, "int"),
                                                HRX_FIELD(ToneType, "int"),
                                                HRX_FIELD(Tone_ID, "int"),
                                                HRX_FIELD(Time, "int"),
                                                HRX_FIELD(Tx_Time, "int"),
                                                HRX_FIELD(Rx_Time, "int"),
                                                HRX_FIELD(AnaChan, "int"),
                                                HRX_FIELD(Set1, "int"),
                                                HRX_FIELD(Cycle, "int"),
                                                HRX_FIELD(DigiKind, "int"),
                                                HRX_FIELD(DigiChan, "int"),
                                                HRX_FIELD(Digi_Time, "int"),
                                                HRX_FIELD(Digi_Tx_Time, "int"),
                                                HRX_FIELD(Digi_Rx_Time, "int"),
                                                HRX_FIELD(Digi_Set, "int"),
                                                HRX_FIELD(Digi_Cycle, "int"),
                                                HRX_FIELD(AloneTime, "int"),
                                                HRX_FIELD(AloneProTime, "int"),
                                                HRX_FIELD(AloneAck, "int"),
                                                HRX_FIELD(DigiAlarmRevEn, "int"),
                                                HRX_FIELD(SMS_Str, "varchar(250)"),
                                                HRX_FIELD(D_Stun_Str, "varchar(250)"),
                                                HRX_FIELD(D_Kill_Str, "varchar(250)"),
                                                HRX_FIELD(D_Awake_Str, "varchar(250)")})});
    }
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
#undef HRX_FIELD
#undef HRX_IN
