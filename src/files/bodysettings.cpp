// Sections 0-12 of the codeplug file body: the header and the settings of the settings
// container (5Tone, DTMF, 2Tone, options, alarm, quick calls, state texts, one-touch keys).

#include "bodydefaults.h"
#include "bodyio.h"

#include "textfields.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

namespace hrx::body {

using namespace form;

namespace {

// ---- Section 0, header ----

const Table<CodeplugSettings>& HeaderFields() {
    using Rec = CodeplugSettings;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid; C++ makes that first build thread-safe. No entry carries an offset: its place
    // in the list is its place in the body, so reordering entries breaks the reading of existing
    // files.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Model, F(8)).setBySave(), // the program's own model and version
        HRX_FIELD(Band, L(2)),
        HRX_FIELD(Version, F(4)).setBySave(),
    });
    return t;
}

// One template serves reading, writing and visiting, with the mode chosen at compile time. The
// edition is no field of the settings record, so it is handled by hand after the table, and a
// visiting pass skips it.
template <class Io> void Header(Io& io) {
    io.record(io.cp().CodeplugSettings, HeaderFields());
    // The edition byte, from "V1253": 1 when the digital contacts are a packed block.
    if constexpr (Io::reading) {
        // A body of tag 1252 has no such byte: nothing is taken from the stream and the edition
        // counts as 1. Reading a byte there would swallow the first one of section 1.
        io.setEdition(io.has(1253) ? io.stream().File_Get_Byte() : 1);
    } else if constexpr (!Io::visiting) {
        // Uses the same version test as the reading branch, so both sides agree on whether the
        // byte exists.
        if (io.has(1253)) io.stream().File_Set_Byte(uint8_t(io.edition()));
    }
}

// ---- Section 1, 5Tone settings ----

const Table<Tone5Data>& Tone5Fields() {
    using Rec = Tone5Data;
    // The two decode ID fields have ranges that meet without gap or overlap: a 1238 body holds
    // only UncodeTones_Reserved, a 1239 body only UncodeTones2. Both stand at the same point, so
    // the fields after them follow in either case.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(UncodeAck, B),
        HRX_FIELD(UncodeToneSet, B),
        HRX_FIELD(UncodeToneCount, B),
        HRX_FIELD(UncodeToneLong, B),
        HRX_FIELD(UncodeTones_Reserved, T(6)).till(1238),
        HRX_FIELD(UncodeTones2, T(7)).since(1239),
        HRX_FIELD(EncodeDelay, B),
        HRX_FIELD(EndTM, B),
        HRX_FIELD(LockOutTM, B),
        HRX_FIELD(UncodeResetTime, B),
        HRX_FIELD(FirstDelay, B),
        HRX_FIELD(Beep, B),
        HRX_FIELD(ANI_InterChar, B),
        HRX_FIELD(StopTimeCode, B),
        HRX_FIELD(StopTime, B),
        HRX_FIELD(DecodeTime, B),
        HRX_FIELD(FirstDelayAfterStop, B),
    });
    return t;
}

// After an old body is read, both ID fields hold the same text. Saving under 1321 writes only
// UncodeTones2, so without this copy the ID of an older file would be lost on the next save.
template <class Io> void Tone5Settings(Io& io) {
    auto& d = io.cp().CodeplugSettings.Tone5Data;
    io.record(d, Tone5Fields());
    if constexpr (Io::reading) {
        // Older bodies keep the decode ID in the 6-character field it had then.
        if (!io.has(1239)) {
            // Taken into a string of its own first, because the next statement stores into the
            // very field it came from.
            const QString id = d.UncodeTones_Reserved.text();
            StoreBodyText(d.UncodeTones_Reserved, id);
            StoreBodyText(d.UncodeTones2, id);
        }
    }
}

// ---- Section 2, 5Tone information codes (numbered 1-16) ----

const Table<Tone5Infomation2>& Tone5InformationFields() {
    using Rec = Tone5Infomation2;
    // These five fields are also the ones Tone5InformationIsEmpty tests and
    // Set_Default_Tone5Infomation2 clears. A field added here belongs in both, or a record holding
    // only that field would count as empty and be left out of the body.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(CodeType, B),
        HRX_FIELD(UncodeAck, B),
        HRX_FIELD(ToneCount, B),
        HRX_FIELD(Tones, T(13)),
        HRX_FIELD(ToneShow, T(16)),
    });
    return t;
}

// Use is judged by the contents alone, so there is no markRead: a record that was read shows
// itself as used by what it holds. The position plays no part in the test or the reset.
const ListForm<Tone5Infomation2> Tone5InformationList{
    .name = "section 2, 5Tone information codes",
    .firstIndex = 1,
    .used = [](const Tone5Infomation2& r, int) { return !Tone5InformationIsEmpty(r); },
    .reset = [](Tone5Infomation2& r, std::size_t) { Set_Default_Tone5Infomation2(r); },
};

template <class Io> void Tone5Information(Io& io) {
    io.counted(io.cp().CodeplugSettings.Tone5Data.Tone5Infomation2, Tone5InformationList,
               Tone5InformationFields());
}

// ---- Section 3, 5Tone start and end codes ----

const Table<Tone5Info>& StartEndCodeFields() {
    using Rec = Tone5Info;
    // ToneCount has to come before the three fields that depend on it, since a reader must know it
    // to tell whether they follow. The condition names the field by a string, so renaming the
    // member means changing it here too.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(ToneCount, B),
        HRX_FIELD(Tones, T(40)).onlyWhen("ToneCount"),
        HRX_FIELD(ToneSet, B).onlyWhen("ToneCount"),
        HRX_FIELD(ToneLong, B).onlyWhen("ToneCount"),
    });
    return t;
}

// Both codes share one table and the start code comes first. Swapping the calls would raise no
// error, as the layouts are alike, but would exchange the two codes in existing files.
template <class Io> void Tone5StartEnd(Io& io) {
    auto& d = io.cp().CodeplugSettings.Tone5Data;
    io.record(d.Tone5InfoStart, StartEndCodeFields());
    io.record(d.Tone5InfoEnd, StartEndCodeFields());
}

// ---- Section 4, 5Tone codes (numbered 1-100) ----

const Table<Tone5Info>& Tone5CodeFields() {
    using Rec = Tone5Info;
    // The record type is that of the start and end codes, but the layout is not: here the tones do
    // not depend on ToneCount, and CodeType and ToneShow are stored as well. The two tables cannot
    // stand in for each other.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(CodeType, B),
        HRX_FIELD(ToneSet, B),
        HRX_FIELD(ToneCount, B),
        HRX_FIELD(ToneLong, B),
        HRX_FIELD(Tones, T(40)),
        HRX_FIELD(ToneShow, T(8)),
    });
    return t;
}

// Whether a code is in use is not among the fields of its table, so markRead has to set it for a
// code found in the body. Without that, a code just read would fail the ValidUsed test and drop
// out of the next save.
const ListForm<Tone5Info> Tone5CodeList{
    .name = "section 4, 5Tone codes",
    .firstIndex = 1,
    .used = ValidUsed<Tone5Info>,
    .reset =
        // A new 5Tone code's defaults, its tones in the empty form a body reads.
    [](Tone5Info& r, std::size_t p) {
        // The defaults must come first: run after the next line, they could put their own tones
        // back over the emptied ones.
        InitTone5Code(r, p);
        r.Tones.setNulEmpty();
    },
    .markRead = MarkValid<Tone5Info>,
};

template <class Io> void Tone5Codes(Io& io) {
    io.counted(io.cp().CodeplugSettings.Tone5Data.Tone5Info, Tone5CodeList, Tone5CodeFields());
}

// ---- Section 5, 5Tone decoder options and DTMF codes ----

const Table<Tone5Data>& Tone5DecoderFields() {
    using Rec = Tone5Data;
    // Each option has its own starting version: a 1282 body holds neither, a 1283 to 1293 body
    // only R5toneDecUnits, and one from 1294 on both.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(R5toneDecUnits, B).since(1283, 0),
        HRX_FIELD(R5toneDecAnyId, B).since(1294, 0),
    });
    return t;
}

const Table<DTMFEncInfo>& DtmfCodeFields() {
    using Rec = DTMFEncInfo;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Length, B),
        HRX_FIELD(Code, T(16)),
    });
    return t;
}

// Length alone decides whether a code exists. Reset zeroes only Length and leaves the characters
// in Code as they were, so Code means nothing until Length has been checked.
const ListForm<DTMFEncInfo> DtmfCodeList{
    .name = "section 5, DTMF codes",
    .used = [](const DTMFEncInfo& r, int) { return r.Length > 0; },
    .reset = [](DTMFEncInfo& r, std::size_t) { r.Length = 0; },
};

// The two decoder options belong to Tone5Data but are stored here, ahead of the DTMF list, and not
// with the rest of that record in section 1. In a body older than 1283 the section starts directly
// with the list.
template <class Io> void DtmfCodes(Io& io) {
    auto& s = io.cp().CodeplugSettings;
    io.record(s.Tone5Data, Tone5DecoderFields());
    io.counted(s.DTMFData.DTMFEncInfo, DtmfCodeList, DtmfCodeFields());
}

// ---- Section 6, DTMF special codes and settings, 2Tone settings ----

const Table<DTMFEncInfo>& DtmfSpecialFields() {
    using Rec = DTMFEncInfo;
    // Differs from DtmfCodeFields in that Code depends on Length, so Length must stay in front of
    // it. Using the other table here would misplace what follows an empty code.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Length, B),
        HRX_FIELD(Code, T(16)).onlyWhen("Length"),
    });
    return t;
}

const Table<DTMFData>& DtmfFields() {
    using Rec = DTMFData;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(InterCode, B),
        HRX_FIELD(GroupCode, B),
        HRX_FIELD(UncodeAck, B),
        HRX_FIELD(DTMF_TM, B),
        HRX_FIELD(EncodeDelay, B),
        HRX_FIELD(DTMF_DECTM, B),
        HRX_FIELD(DTMFID, F(3)),
        HRX_FIELD(DTMF_Beep, B),
        HRX_FIELD(DTMF_ENDTM, B),
        HRX_FIELD(DTMF_LOCKOUTTM, B),
        HRX_FIELD(DTMFSpeed, B),
        HRX_FIELD(PTTID, B),
        HRX_FIELD(D_Code, B),
    });
    return t;
}

const Table<Tone2Data>& Tone2Fields() {
    using Rec = Tone2Data;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Tone1, B),
        HRX_FIELD(Tone2, B),
        HRX_FIELD(LongTone, B),
        HRX_FIELD(Interval, B),
        HRX_FIELD(ResetTime, B),
        HRX_FIELD(Beep, B),
    });
    return t;
}

// Handles the four single codes first, then the DTMF settings, then the 2Tone settings; that order
// is part of the format.
template <class Io> void DtmfSettings(Io& io) {
    auto& s = io.cp().CodeplugSettings;
    // The list holds pointers because an initializer list of records would hold copies, and values
    // read into those would never reach the codeplug.
    for (auto* code : {&s.DTMFData.DTMFEncStart, &s.DTMFData.DTMFEncEnd, &s.DTMFData.DTMFKill,
                       &s.DTMFData.DTMFStun})
        io.record(*code, DtmfSpecialFields());
    io.record(s.DTMFData, DtmfFields());
    io.record(s.Tone2Data, Tone2Fields());
}

// ---- Section 7, 2Tone codes (numbered 1-24) ----

const Table<tone2inf>& Tone2CodeFields() {
    using Rec = tone2inf;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(FirstTone, D(2, 1)),
        HRX_FIELD(SecondTone, D(2, 1)),
        HRX_FIELD(ToneShow, T(8)),
    });
    return t;
}

// Works as the 5Tone code list does: ValidUsed and MarkValid belong together, and the position
// given to reset is passed on to the defaults.
const ListForm<tone2inf> Tone2CodeList{
    .name = "section 7, 2Tone codes",
    .firstIndex = 1,
    .used = ValidUsed<tone2inf>,
    .reset =
        [](tone2inf& r, std::size_t p) {
            // Sets the defaults before ToneShow is emptied, so that the empty text is what
            // remains.
            InitTwoToneCode(r, p);
            r.ToneShow.setNulEmpty();
        },
    .markRead = MarkValid<tone2inf>,
};

template <class Io> void Tone2Codes(Io& io) {
    io.counted(io.cp().CodeplugSettings.Tone2Data.tone2inf, Tone2CodeList, Tone2CodeFields());
}

// ---- Section 8, optional settings ----

const Table<option>& OptionFields() {
    using Rec = option;
    // Later versions added their fields at the end, in rising order, so an older body is a shorter
    // run of the same list. A 1231 body stops at CallModeDisKind, a 1235 body at MeasurePeriod,
    // and one from 1238 on reaches Ext_Opt2. The ten option_key bytes stand together between
    // MicLevel and RMV1.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Beep, B),
        HRX_FIELD(DSP, B),
        HRX_FIELD(KeyLock, B),
        HRX_FIELD(AutoPowerOff, B),
        HRX_FIELD(TOT, B),
        HRX_FIELD(Language, B),
        HRX_FIELD(StartDspSet, B),
        HRX_FIELD(Password, B),
        HRX_FIELD(Step, B),
        HRX_FIELD(SQL1, B),
        HRX_FIELD(SQL2, B),
        HRX_FIELD(PowerSave, B),
        HRX_FIELD(VOX, B),
        HRX_FIELD(VOX_Delay, B),
        HRX_FIELD(ScanType, B),
        HRX_FIELD(MicLevel, B),
        Each(10, HRX_FIELD(option_key[k].pf, B)),
        HRX_FIELD(RMV1, B),
        HRX_FIELD(RMV2, B),
        HRX_FIELD(STE_Type, B),
        HRX_FIELD(STE_Freq, B),
        HRX_FIELD(GroupTalkHold, B),
        HRX_FIELD(PersonTalkHold, B),
        HRX_FIELD(PreWave, B),
        HRX_FIELD(Preamble, B),
        HRX_FIELD(Work_FMCH, B),
        HRX_FIELD(FM_VFO, B),
        HRX_FIELD(Work_Zone1, B),
        HRX_FIELD(Work_Zone2, B),
        HRX_FIELD(FM_En, B),
        HRX_FIELD(Record_En, B),
        HRX_FIELD(FailAlarm, B),
        HRX_FIELD(MonType, B),
        HRX_FIELD(Lightness, B),
        HRX_FIELD(AutoBKLightTime, B),
        HRX_FIELD(Gps, B),
        HRX_FIELD(MsgRing, B),
        HRX_FIELD(FreqDis, B),
        HRX_FIELD(FmMon, B),
        HRX_FIELD(MainState, B),
        HRX_FIELD(SubMode, B),
        HRX_FIELD(TBST, B),
        HRX_FIELD(CallRing, B),
        HRX_FIELD(TmZone, B),
        HRX_FIELD(TalkTips, B),
        HRX_FIELD(OverVoice, B),
        HRX_FIELD(VoxHeadset, B),
        HRX_FIELD(Start_Char, T(14)),
        HRX_FIELD(Password_Char, T(8)),
        HRX_FIELD(Voice_Note, B),
        HRX_FIELD(SqOnVoice, B),
        HRX_FIELD(IdleWait, B),
        HRX_FIELD(MissCallFilter, B),
        HRX_FIELD(Boot_Sound, B),
        HRX_FIELD(TalkOverPoint, B),
        HRX_FIELD(MaxVol, B),
        HRX_FIELD(DigiStunKillEn, B),
        HRX_FIELD(RemoteMoniEn, B),
        HRX_FIELD(GpsReplyEn, B),
        HRX_FIELD(ContactOutSetEn, B),
        HRX_FIELD(Start_Char2, T(14)),
        HRX_FIELD(PfLongTime, B),
        HRX_FIELD(VolNoteEn, B),
        HRX_FIELD(AutoRepeater, B),
        HRX_FIELD(DigiMoni, B),
        HRX_FIELD(ManDownWait, B),
        HRX_FIELD(AnaHoldTime, B),
        HRX_FIELD(DateDisKind, B),
        HRX_FIELD(VfoScanFreq0, D(4, 5)),
        HRX_FIELD(VfoScanFreq1, D(4, 5)),
        HRX_FIELD(VfoScanFreq2, D(4, 5)),
        HRX_FIELD(VfoScanFreq3, D(4, 5)),
        HRX_FIELD(UhfAutoRep, B),
        HRX_FIELD(VhfAutoRep, B),
        HRX_FIELD(CurTalkPathHold, B),
        HRX_FIELD(PriZoneA, B),
        HRX_FIELD(PriZoneB, B),
        HRX_FIELD(EnSoundEffect, B),
        HRX_FIELD(MsgOacsuSet, B),
        HRX_FIELD(DigiMoniCc, B),
        HRX_FIELD(DigiMoniId, B),
        HRX_FIELD(DigiMoniSlot, B),
        HRX_FIELD(LastCallDis, B),
        HRX_FIELD(EarMaxVol, B),
        HRX_FIELD(GpsTextUsed, B),
        HRX_FIELD(RecordDelay, B),
        HRX_FIELD(CallModeDisKind, B),
        HRX_FIELD(BlueToothOn, B).since(1232, 0),
        HRX_FIELD(MicInBlueTooth, B).since(1232, 0),
        HRX_FIELD(SpkInBlueTooth, B).since(1232, 0),
        HRX_FIELD(WtRecordNote, B).since(1232, 0),
        HRX_FIELD(MeasurePeriod, B).since(1235, 5),
        HRX_FIELD(BhtMicGain, B).since(1236, 0),
        HRX_FIELD(BhtSpkGain, B).since(1236, 0),
        HRX_FIELD(ChanNumDisKind, B).since(1236, 0),
        HRX_FIELD(MenuDisWorkContact, B).since(1236, 0),
        HRX_FIELD(WanderPerod, B).since(1236, 0),
        HRX_FIELD(Ext_Opt1, B).since(1237, 0),
        HRX_FIELD(WanderEffectWait, B).since(1237, 0),
        HRX_FIELD(Ext_Opt2, B).since(1238, 0),
    });
    return t;
}

template <class Io> void Options(Io& io) {
    io.record(io.cp().CodeplugSettings.option, OptionFields());
}

// ---- Section 9, alarm settings ----

const Table<alert_Information>& AlarmFields() {
    using Rec = alert_Information;
    // The AlarmEx fields stand in body order, not in the order of their numbers: AlarmExByte2
    // comes before AlarmExByte1. Sorting them would break existing files. A 1302 to 1309 body has
    // the first four, one from 1310 on all seven.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(AnaKind, B),
        HRX_FIELD(ToneType, B),
        HRX_FIELD(Tone_ID, B),
        HRX_FIELD(Time, B),
        HRX_FIELD(Tx_Time, B),
        HRX_FIELD(Rx_Time, B),
        HRX_FIELD(AnaChan, L(2)),
        HRX_FIELD(Set1, B),
        HRX_FIELD(Cycle, B),
        HRX_FIELD(DigiKind, B),
        HRX_FIELD(DigiChan, L(2)),
        HRX_FIELD(Digi_Time, B),
        HRX_FIELD(Digi_Tx_Time, B),
        HRX_FIELD(Digi_Rx_Time, B),
        HRX_FIELD(Digi_Set, B),
        HRX_FIELD(Digi_Cycle, B),
        HRX_FIELD(AloneTime, B),
        HRX_FIELD(AloneProTime, B),
        HRX_FIELD(AloneAck, B),
        HRX_FIELD(DigiAlarmRevEn, B),
        HRX_FIELD(alert_Information_contact.Call_Type, B),
        HRX_FIELD(alert_Information_contact.Code, L(4)),
        HRX_FIELD(AlarmExByte2, B).since(1302),
        HRX_FIELD(AlarmExLong1, L(2)).since(1302),
        HRX_FIELD(AlarmExLong2, L(2)).since(1302),
        HRX_FIELD(AlarmExByte1, B).since(1302),
        HRX_FIELD(AlarmExByte3, B).since(1310),
        HRX_FIELD(AlarmExByte4, B).since(1310),
        HRX_FIELD(AlarmExLong3, L(2)).since(1310),
    });
    return t;
}

template <class Io> void Alarm(Io& io) {
    io.record(io.cp().CodeplugSettings.alert_Information, AlarmFields());
}

// ---- Section 10, quick calls ----

const Table<QiuckCall>& QuickCallFields() {
    using Rec = QiuckCall;
    // Call_ID depends on Kind, so Kind has to be known first and must stay in front.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Kind, B),
        HRX_FIELD(Call_ID, L(2)).onlyWhen("Kind"),
    });
    return t;
}

// Unlike the lists that go through counted, this one has no ListForm, so no use test can leave a
// quick call out and no reset is defined for one.
template <class Io> void QuickCalls(Io& io) {
    io.records(io.cp().CodeplugSettings.OneKeyData.QiuckCall, QuickCallFields());
}

// ---- Section 11, state information texts ----

const Table<StatusInformation>& StateTextFields() {
    using Rec = StatusInformation;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Content, T(32)),
    });
    return t;
}

// Content is the only stored field, so whether a text is in use comes from markRead when its
// record is read, not from the body's fields.
const ListForm<StatusInformation> StateTextList{
    .name = "section 11, state information texts",
    .used = ValidUsed<StatusInformation>,
    .reset =
        [](StatusInformation& r, std::size_t p) {
            // Runs before Content is cleared, for the same reason as in the code lists above.
            InitStatusText(r, p);
            r.Content.setNulEmpty();
        },
    .markRead = MarkValid<StatusInformation>,
};

template <class Io> void StateTexts(Io& io) {
    io.counted(io.cp().CodeplugSettings.OneKeyData.StatusInformation, StateTextList,
               StateTextFields());
}

// ---- Section 12, one-touch keys ----

const Table<OneKeys>& OneKeyFields() {
    using Rec = OneKeys;
    // OneKeyIsDefault compares these same six fields. One added here but not there could be lost
    // on saving, because the key would still pass as default.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Kind, B),
        HRX_FIELD(MenuType, B),
        HRX_FIELD(CallAttr, B),
        HRX_FIELD(CallList, L(2)),
        HRX_FIELD(CallKind, B),
        HRX_FIELD(Content_ID, B),
    });
    return t;
}

// A key is stored only when it differs from the default of its own position, so the same contents
// can be left out at one position and stored at another. Reset must therefore get the key's true
// position.
const ListForm<OneKeys> OneKeyList{
    .name = "section 12, one-touch keys",
    .used = [](const OneKeys& r, int k) { return !OneKeyIsDefault(r, k); },
    .reset = [](OneKeys& r, std::size_t k) { Set_Default_OneKey(r, int(k)); },
};

template <class Io> void OneTouchKeys(Io& io) {
    io.counted(io.cp().CodeplugSettings.OneKeyData.OneKeys, OneKeyList, OneKeyFields());
}

// Entries follow the order of the sections in the body, and their numbers rise with it. No length
// or offset is given by which a section could be found on its own, so each relies on the ones
// before it having taken exactly their bytes.
const Section SettingsSectionsTable[] = {
    HRX_SECTION(0, "section 0, header", Header),
    HRX_SECTION(1, "section 1, 5Tone settings", Tone5Settings),
    HRX_SECTION(2, "section 2, 5Tone information codes", Tone5Information),
    HRX_SECTION(3, "section 3, 5Tone start and end codes", Tone5StartEnd),
    HRX_SECTION(4, "section 4, 5Tone codes", Tone5Codes),
    HRX_SECTION(5, "section 5, 5Tone decoder and DTMF codes", DtmfCodes),
    HRX_SECTION(6, "section 6, DTMF and 2Tone settings", DtmfSettings),
    HRX_SECTION(7, "section 7, 2Tone codes", Tone2Codes),
    HRX_SECTION(8, "section 8, optional settings", Options),
    HRX_SECTION(9, "section 9, alarm settings", Alarm),
    HRX_SECTION(10, "section 10, quick calls", QuickCalls),
    HRX_SECTION(11, "section 11, state information texts", StateTexts),
    HRX_SECTION(12, "section 12, one-touch keys", OneTouchKeys),
};

} // namespace

// The span only refers to the static table, so nothing is copied and it stays valid as long as the
// program runs.
std::span<const Section> SettingsSections() {
    return SettingsSectionsTable;
}

} // namespace hrx::body

namespace hrx {

// All five fields must be empty. A record with zero numbers and no tones but a ToneShow text of
// one character is not empty, and so is kept in the body.
bool Tone5InformationIsEmpty(const Tone5Infomation2& r) {
    return r.CodeType == 0 && r.UncodeAck == 0 && r.ToneCount == 0 && CutNullLength(r.Tones) == 0 &&
           CutNullLength(r.ToneShow) == 0;
}

// Must clear whatever Tone5InformationIsEmpty looks at; a field left over here would make a reset
// record count as used and be saved.
void Set_Default_Tone5Infomation2(Tone5Infomation2& r) {
    r.CodeType = 0;
    r.UncodeAck = 0;
    r.ToneCount = 0;
    r.Tones.setNulEmpty();
    r.ToneShow.setNulEmpty();
}

// The default MenuType depends on the position, counted from 0, and repeats after 13 keys: k = 0
// gives 1, k = 12 gives 13, k = 13 gives 1 again and k = 17 gives 5.
bool OneKeyIsDefault(const OneKeys& r, int k) {
    return r.Kind == 1 && r.MenuType == k % 13 + 1 && r.CallAttr == 1 && r.CallList == 0 &&
           r.CallKind == 0 && r.Content_ID == 0;
}

// The values InitOneKey sets have to match those OneKeyIsDefault tests. If they differed, a key
// left out of the body as default would come back with other contents after the reset.
void Set_Default_OneKey(OneKeys& r, int k) {
    InitOneKey(r, k);
}

void Set_Default_OneKeys(Codeplug& cp) {
    auto& keys = cp.CodeplugSettings.OneKeyData.OneKeys;
    // Counts by index, since the default of a key depends on its position; the size is cast to int
    // to match the type Set_Default_OneKey takes.
    for (int k = 0; k < int(keys.size()); ++k)
        Set_Default_OneKey(keys[k], k);
}

// Clears the whole list by calling the overload for one record, which the argument type selects,
// so the list and a single reset cannot drift apart.
void Set_Default_Tone5Infomation2(Codeplug& cp) {
    for (Tone5Infomation2& r : cp.CodeplugSettings.Tone5Data.Tone5Infomation2)
        Set_Default_Tone5Infomation2(r);
}

void Set_Default_EMG_Codes(Codeplug& cp) {
    // Both values become 65535, the highest a 16-bit number can hold, so a code of zeros is not
    // the default here.
    for (EMG_Codes& c : cp.EMG_Codes)
        c = {65535, 65535};
}

void Set_Default_AutoRepFreqs(Codeplug& cp) {
    // Goes by reference, because a plain double would be a copy and the stored frequencies would
    // keep their old values.
    for (double& f : cp.AutoRepFreqs)
        f = 0;
}

} // namespace hrx
