// The tables of the 2Tone, 5Tone, DTMF and alarm settings.

#include "tabledefs.h"

namespace hrx::appdata {

namespace {

Table Tone5InfoTable(const char* name) {
    using Row = Tone5Info;
    return MakeTable<Row>(name, {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(CodeType, "int"),
                FIELD(ToneSet, "int"),
                FIELD(ToneCount, "int"),
                FIELD(ToneLong, "int"),
                FIELD(Tones, "varchar(40)"),
                FIELD(ToneShow, "varchar(8)")});
}

Table DtmfCodeTable(const char* name) {
    using Row = DTMFEncInfo;
    return MakeTable<Row>(name, {
                FIELD(Code, "varchar(16)"),
                FIELD(Length, "int")});
}

} // namespace

void AddSignallingTables(std::vector<Table>& out) {
    out.push_back(Tone5InfoTable("Tone5InfoStart"));
    out.push_back(Tone5InfoTable("Tone5InfoEnd"));
    out.push_back(Tone5InfoTable("Tone5Info"));
    out.push_back(DtmfCodeTable("DTMFEncInfo"));
    out.push_back(DtmfCodeTable("DTMFEncStart"));
    out.push_back(DtmfCodeTable("DTMFEncEnd"));
    out.push_back(DtmfCodeTable("DTMFKill"));
    out.push_back(DtmfCodeTable("DTMFStun"));
    {
        using Row = Tone2Data;
        out.push_back(MakeTable<Row>("Tone2Data", {
                FIELD(Decode_FirstTone, "Double"),
                FIELD(Decode_SecondTone, "Double"),
                FIELD(Decode_ACK, "int"),
                FIELD(Tone1, "int"),
                FIELD(Tone2, "int"),
                FIELD(LongTone, "int"),
                FIELD(Interval, "int"),
                FIELD(ResetTime, "int"),
                FIELD(Beep, "int"),
                FIELD(DecodeType, "int")}));
    }
    {
        using Row = tone2inf;
        out.push_back(MakeTable<Row>("tone2inf", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(FirstTone, "Double"),
                FIELD(SecondTone, "Double"),
                FIELD(ToneShow, "varchar(8)")}));
    }
    {
        using Row = Tone2_Decode;
        out.push_back(MakeTable<Row>("Tone2_Decode", {
                FIELD(ID, "int"),
                FIELD(Valid, "int"),
                FIELD(FirstTone, "double"),
                FIELD(SecondTone, "Double"),
                FIELD(Decode_ACK, "int"),
                FIELD(ToneShow, "varchar(16)")}));
    }
    {
        using Row = Tone5Data;
        out.push_back(MakeTable<Row>("Tone5Data", {
                FIELD(Ptt_ID, "int"),
                FIELD(UncodeAck, "int"),
                FIELD(UncodeToneSet, "int"),
                FIELD(UncodeToneCount, "int"),
                FIELD(UncodeToneLong, "int"),
                FIELD(UncodeTones_Reserved, "varchar(6)"),
                FIELD(EncodeDelay, "int"),
                FIELD(EndTM, "int"),
                FIELD(LockOutTM, "int"),
                FIELD(UncodeResetTime, "int"),
                FIELD(FirstDelay, "int"),
                FIELD(Beep, "int"),
                FIELD(ANI_InterChar, "int"),
                FIELD(StopTimeCode, "int"),
                FIELD(StopTime, "int"),
                FIELD(DecodeTime, "int"),
                FIELD(FirstDelayAfterStop, "int"),
                FIELD(UncodeTones2, "varchar(7)"),
                FIELD(R5toneDecUnits, "int"),
                FIELD(R5toneDecAnyId, "int")}));
    }
    {
        using Row = Tone5Infomation2;
        out.push_back(MakeTable<Row>("Tone5Infomation2", {
                FIELD(CodeType, "int"),
                FIELD(UncodeAck, "int"),
                FIELD(ToneCount, "int"),
                FIELD(Tones, "varchar(13)"),
                FIELD(ToneShow, "varchar(16)")}));
    }
    out.push_back(
        ElementTable<Tone5Data, &Tone5Data::CurTone5DefineTS>("CurTone5DefineTS", "code", "int"));
    {
        using Row = DTMFData;
        out.push_back(MakeTable<Row>("DTMFData", {
                FIELD(InterCode, "int"),
                FIELD(GroupCode, "int"),
                FIELD(UncodeAck, "int"),
                FIELD(DTMF_TM, "int"),
                FIELD(EncodeDelay, "int"),
                FIELD(DTMF_DECTM, "int"),
                FIELD(DTMFID, "varchar(3)"),
                FIELD(DTMF_Beep, "int"),
                FIELD(DTMF_ENDTM, "int"),
                FIELD(DTMF_LOCKOUTTM, "int"),
                FIELD(DTMFSpeed, "int"),
                FIELD(PTTID, "int"),
                FIELD(D_Code, "int")}));
    }
    {
        using Row = alert_Information;
        out.push_back(MakeTable<Row>("alert_Information", {
                FIELD(AnaKind, "int"),
                FIELD(ToneType, "int"),
                FIELD(Tone_ID, "int"),
                FIELD(Time, "int"),
                FIELD(Tx_Time, "int"),
                FIELD(Rx_Time, "int"),
                FIELD(AnaChan, "int"),
                FIELD(Set1, "int"),
                FIELD(Cycle, "int"),
                FIELD(DigiKind, "int"),
                FIELD(DigiChan, "int"),
                FIELD(Digi_Time, "int"),
                FIELD(Digi_Tx_Time, "int"),
                FIELD(Digi_Rx_Time, "int"),
                FIELD(Digi_Set, "int"),
                FIELD(Digi_Cycle, "int"),
                FIELD(AloneTime, "int"),
                FIELD(AloneProTime, "int"),
                FIELD(AloneAck, "int"),
                FIELD(DigiAlarmRevEn, "int"),
                FIELD(SMS_Str, "varchar(250)"),
                FIELD(D_Stun_Str, "varchar(250)"),
                FIELD(D_Kill_Str, "varchar(250)"),
                FIELD(D_Awake_Str, "varchar(250)")}));
    }
}

} // namespace hrx::appdata
