// The settings sections: fields of one settings record, items addressing entries of its
// tables, and groups holding one sub-record. Nothing is cleared: a setting the tree does not
// carry keeps what the codeplug held.
#include "standardsections.h"
#include "standardvalues.h"

#include "core/records/codeplug.h"

using namespace Qt::StringLiterals;

namespace hrx::standard {

namespace {

using Tree = StandardTree;

// A bit field of `byte`: the value (a byte) times 2^shift, added to the byte without the
// field's bits; a sum above 255 ends the reading. Only the value's low `width` bits are
// stored: a damaged or hand-made file's 3 for a one-bit field must not set the bit beside it.
void storeBits(uint8_t& byte, int shift, int width, const Tree& t, int32_t n) {
    // The conversion comes first, so a text that is no number, or a number outside 0-255, ends the
    // reading before the byte is touched. From here on the sums are done in int, where even 255 <<
    // 7 fits.
    const int v = ToByte(t, n);
    // A run of `width` ones moved up to the field's place: shift 4 and width 4 give 15 << 4 = 240,
    // the upper half of the byte. Shift and width together may not exceed 8, or part of the field
    // would lie outside the byte.
    const int mask = ((1 << width) - 1) << shift;
    // The sum takes the value before it is cut to the field, so it is measured against the whole
    // byte: at shift 4 a 15 gives 240 and fits above any low half, a 16 gives 256 and fails.
    if ((byte & ~mask) + (v << shift) > 255) Fail(n, "bit field beyond its byte");
    // Clearing the field before the OR is what lets a 0 replace an old 1. With shift 4, width 4, a
    // byte of 0x23 and a value of 5, 0x03 | 0x50 gives 0x53. A 3 at shift 1, width 1 becomes 6 & 2
    // = 2, so that field holds 1 and bit 2 stays as it was.
    byte = uint8_t((byte & ~mask) | ((v << shift) & mask));
}

// Shift and width are pasted into the lambda as constants, so it captures nothing and can convert
// to the plain function pointer that Setter<Rec> is. The macro needs an alias Rec for the record
// type wherever it is used.
#define HRX_BITS(name, byteField, shift, width)                                                    \
    std::pair<const char*, Setter<Rec>> {                                                          \
        name, [](Rec& r, const Tree& t, int32_t n) { storeBits(r.byteField, shift, width, t, n); } \
    }
// The slot counts from 0 into option_key. Going through HRX_STD lets the type of pf pick the
// conversion and its range check.
#define HRX_KEY(name, slot) HRX_STD(name, option_key[slot].pf)

// The table is built on the first call and shared from then on; the setters hold no state, so one
// table serves every record of the type. HRX_SAME turns the member's spelling into the node name,
// so renaming a member also changes which node fills it. Vocab keeps the entries in a hash, where
// a second entry of the same name would replace the first, so a name may stand only once in a
// table.
const Vocab<option>& optionVocab() {
    using Rec = option;
    // The one-bit entries on Ext_Opt1 take shifts 0 to 7 and cover the whole byte between them. On
    // Ext_Opt2 the entries take bits 0, 1 and 4-7; bits 2 and 3 belong to no entry and keep the
    // codeplug's values. The short and long press of one key lie five slots apart: PF1_S is slot
    // 0, PF1_L slot 5. An HRX_NONE name has the same effect as a name missing from the table,
    // since apply calls no setter for either.
    static const Vocab<Rec> v{
        HRX_SAME(Beep),
        HRX_SAME(DSP),
        HRX_SAME(KeyLock),
        HRX_SAME(AutoPowerOff),
        HRX_SAME(TOT),
        HRX_SAME(Language),
        HRX_SAME(StartDspSet),
        HRX_SAME(Password),
        HRX_SAME(Step),
        HRX_SAME(SQL1),
        HRX_SAME(SQL2),
        HRX_SAME(ScanType),
        HRX_SAME(MicLevel),
        HRX_SAME(RMV1),
        HRX_SAME(RMV2),
        HRX_SAME(STE_Type),
        HRX_SAME(STE_Freq),
        HRX_SAME(GroupTalkHold),
        HRX_SAME(PersonTalkHold),
        HRX_SAME(PreWave),
        HRX_SAME(Preamble),
        HRX_SAME(Work_FMCH),
        HRX_SAME(FM_VFO),
        HRX_SAME(Work_Zone1),
        HRX_SAME(Work_Zone2),
        HRX_SAME(FM_En),
        HRX_SAME(Record_En),
        HRX_SAME(MonType),
        HRX_SAME(Lightness),
        HRX_SAME(AutoBKLightTime),
        HRX_SAME(Gps),
        HRX_SAME(MsgRing),
        HRX_SAME(FreqDis),
        HRX_SAME(FmMon),
        HRX_SAME(MainState),
        HRX_SAME(SubMode),
        HRX_SAME(TBST),
        HRX_SAME(CallRing),
        HRX_SAME(TmZone),
        HRX_SAME(TalkTips),
        HRX_SAME(OverVoice),
        HRX_SAME(SqOnVoice),
        HRX_SAME(IdleWait),
        HRX_SAME(MissCallFilter),
        HRX_SAME(Boot_Sound),
        HRX_SAME(TalkOverPoint),
        HRX_SAME(MaxVol),
        HRX_SAME(DigiStunKillEn),
        HRX_SAME(RemoteMoniEn),
        HRX_SAME(GpsReplyEn),
        HRX_SAME(PfLongTime),
        HRX_SAME(VolNoteEn),
        HRX_SAME(AutoRepeater),
        HRX_SAME(DigiMoni),
        HRX_SAME(AnaHoldTime),
        HRX_SAME(DateDisKind),
        HRX_SAME(UhfAutoRep),
        HRX_SAME(VhfAutoRep),
        HRX_SAME(CurTalkPathHold),
        HRX_SAME(PriZoneA),
        HRX_SAME(PriZoneB),
        HRX_SAME(EnSoundEffect),
        HRX_SAME(DigiMoniCc),
        HRX_SAME(DigiMoniId),
        HRX_SAME(DigiMoniSlot),
        HRX_SAME(LastCallDis),
        HRX_SAME(GpsTextUsed),
        HRX_SAME(RecordDelay),
        HRX_SAME(CallModeDisKind),
        HRX_SAME(BlueToothOn),
        HRX_SAME(MicInBlueTooth),
        HRX_SAME(SpkInBlueTooth),
        HRX_SAME(WtRecordNote),
        HRX_SAME(MeasurePeriod),
        HRX_SAME(BhtMicGain),
        HRX_SAME(BhtSpkGain),
        HRX_SAME(ChanNumDisKind),
        HRX_SAME(MenuDisWorkContact),
        HRX_SAME(WanderPerod),
        HRX_SAME(VfoScanFreq0),
        HRX_SAME(VfoScanFreq1),
        HRX_SAME(VfoScanFreq2),
        HRX_SAME(VfoScanFreq3),
        HRX_SAME(Start_Char),
        HRX_SAME(Password_Char),
        HRX_SAME(Start_Char2),
        // The programmable keys, short presses first.
        HRX_KEY("PF1_S", 0),
        HRX_KEY("PF2_S", 1),
        HRX_KEY("PF3_S", 2),
        HRX_KEY("P1_S", 3),
        HRX_KEY("P2_S", 4),
        HRX_KEY("PF1_L", 5),
        HRX_KEY("PF2_L", 6),
        HRX_KEY("PF3_L", 7),
        HRX_KEY("P1_L", 8),
        HRX_KEY("P2_L", 9),
        HRX_BITS("ForcedLock", Ext_Opt1, 0, 1),
        HRX_BITS("CallSignRedDis", Ext_Opt1, 1, 1),
        HRX_BITS("DisUnitSet", Ext_Opt1, 2, 1),
        HRX_BITS("Knob_Lock", Ext_Opt1, 3, 1),
        HRX_BITS("Keyboard_Lock", Ext_Opt1, 4, 1),
        HRX_BITS("SideKey_Lock", Ext_Opt1, 5, 1),
        HRX_BITS("WorkCharDisColour", Ext_Opt1, 6, 1),
        HRX_BITS("WorkBackPic", Ext_Opt1, 7, 1),
        HRX_BITS("TxLastCallDis", Ext_Opt2, 0, 1),
        HRX_BITS("SmsFormat", Ext_Opt2, 1, 1),
        HRX_BITS("KeyVoiceSet", Ext_Opt2, 4, 4),
        // Settings of sibling models this codeplug keeps elsewhere or not at all.
        HRX_NONE("PowerSave"),
        HRX_NONE("VOX"),
        HRX_NONE("VOX_Delay"),
        HRX_NONE("FailAlarm"),
        HRX_NONE("VoxHeadset"),
        HRX_NONE("Voice_Note"),
        HRX_NONE("ContactOutSetEn"),
        HRX_NONE("AprsUpDate"),
        HRX_NONE("AprsTxFreq"),
        HRX_NONE("ManDownWait"),
        HRX_NONE("MsgOacsuSet"),
        HRX_NONE("EarMaxVol"),
        HRX_NONE("WanderEffectWait"),
        HRX_NONE("AutoRepeaterB"),
        HRX_NONE("AutoRepFreq0"),
        HRX_NONE("AutoRepFreq1"),
        HRX_NONE("AutoRepFreq2"),
        HRX_NONE("AutoRepFreq3"),
        HRX_NONE("BookOwnId"),
        HRX_NONE("AprsDistanceDis"),
        HRX_NONE("StartChUse"),
        HRX_NONE("StartZone1"),
        HRX_NONE("StartZone2"),
        HRX_NONE("StartCurChan1"),
        HRX_NONE("StartCurChan2"),
        HRX_NONE("MenuLowPower"),
        HRX_NONE("BsModeCheck"),
        HRX_NONE("TimeBsCheck"),
        HRX_NONE("BsCheckTimes"),
        HRX_NONE("FixRomanStartOp"),
        HRX_NONE("TxDimWait"),
        HRX_NONE("DiviDisEn"),
        HRX_NONE("LastHeardChanSet"),
        HRX_NONE("bkpic"),
        HRX_NONE("ChanNameColour"),
        HRX_NONE("OutRepNote"),
        HRX_NONE("RxDimWait"),
        HRX_NONE("TimeRoamOn"),
        HRX_NONE("CurRoamZone"),
        HRX_NONE("RoamEffectChanDis"),
        HRX_NONE("FixTimeMute"),
        HRX_NONE("ComVersion"),
        HRX_NONE("OutNoteTimes"),
        HRX_NONE("StartTestGps"),
        HRX_NONE("StartResetEn"),
        HRX_NONE("SctTxTalkAliasEn"),
        HRX_NONE("SctTxTalkAliasKind"),
        HRX_NONE("SctRxTalkAliasDis"),
        HRX_NONE("SctTalkAliasForm"),
        HRX_NONE("ExTxTalkAliasName"),
    };
    return v;
}

// CallCode and CallType are direct children of the section in the tree but land in the nested
// contact record, so they need a path of their own. Set is spelled out because its member is
// called Set1.
const Vocab<alert_Information>& alertVocab() {
    using Rec = alert_Information;
    static const Vocab<Rec> v{
        HRX_SAME(AnaKind),
        HRX_SAME(ToneType),
        HRX_SAME(Tone_ID),
        HRX_SAME(Time),
        HRX_SAME(Tx_Time),
        HRX_SAME(Rx_Time),
        HRX_SAME(AnaChan),
        HRX_STD("Set", Set1),
        HRX_SAME(Cycle),
        HRX_SAME(DigiKind),
        HRX_SAME(DigiChan),
        HRX_SAME(Digi_Time),
        HRX_SAME(Digi_Tx_Time),
        HRX_SAME(Digi_Rx_Time),
        HRX_SAME(Digi_Set),
        HRX_SAME(Digi_Cycle),
        HRX_SAME(AloneTime),
        HRX_SAME(AloneProTime),
        HRX_SAME(AloneAck),
        HRX_SAME(DigiAlarmRevEn),
        HRX_STD("CallCode", alert_Information_contact.Code),
        HRX_STD("CallType", alert_Information_contact.Call_Type),
    };
    return v;
}

// The entry tables are functions, not objects, because the item and group macros call vocab()
// inside the setter: a table is built when the first node that needs it is read, whatever the
// order of static initialisation.
const Vocab<QiuckCall>& quickCallVocab() {
    using Rec = QiuckCall;
    static const Vocab<Rec> v{HRX_SAME(Kind), HRX_SAME(Call_ID)};
    return v;
}

const Vocab<StatusInformation>& stateTextVocab() {
    using Rec = StatusInformation;
    static const Vocab<Rec> v{HRX_SAME(Valid), HRX_SAME(ID), HRX_SAME(Content)};
    return v;
}

// CallList is checked as a 16-bit number although its field is wider: 32767 is stored, 40000 ends
// the reading as out of range.
const Vocab<OneKeys>& hotKeyVocab() {
    using Rec = OneKeys;
    static const Vocab<Rec> v{HRX_SAME(Kind),       HRX_SAME(MenuType),
                              HRX_SAME(CallAttr),   HRX_SAME(CallKind),
                              HRX_SAME(Content_ID), HRX_WIDE("CallList", CallList)};
    return v;
}

// Each of these nodes stands for one entry and carries the entry's number as its value. Numbers
// start at 0 here, so the bounds 3, 31 and 17 need tables of at least 4, 32 and 18 entries; a
// bound raised past its table would write beyond the end. An S_Content of 32 is skipped with its
// children, but one whose value is no number ends the reading.
const Vocab<OneKeyData>& oneKeyVocab() {
    using Rec = OneKeyData;
    static const Vocab<Rec> v{
        HRX_ITEMS("Q_Call", QiuckCall, 0, 3, quickCallVocab),
        HRX_ITEMS("S_Content", StatusInformation, 0, 31, stateTextVocab),
        HRX_ITEMS("OneKeys", OneKeys, 0, 17, hotKeyVocab),
    };
    return v;
}

// ID is stored like any other field; the place of the entry comes from the value of the Inf node
// around it.
const Vocab<tone2inf>& tone2EntryVocab() {
    using Rec = tone2inf;
    static const Vocab<Rec> v{HRX_SAME(ID), HRX_SAME(Valid), HRX_SAME(FirstTone),
                              HRX_SAME(SecondTone), HRX_SAME(ToneShow)};
    return v;
}

// Inf nodes count from 1: value 1 fills element 0 and 24 fills element 23, while 0 is passed over.
// Two nodes with the same number write to the same element in tree order, so a field that both
// carry keeps the later value.
const Vocab<Tone2Data>& tone2Vocab() {
    using Rec = Tone2Data;
    static const Vocab<Rec> v{
        HRX_SAME(Decode_FirstTone),
        HRX_SAME(Decode_SecondTone),
        HRX_SAME(Decode_ACK),
        HRX_SAME(Tone1),
        HRX_SAME(Tone2),
        HRX_SAME(LongTone),
        HRX_SAME(Interval),
        HRX_SAME(ResetTime),
        HRX_SAME(Beep),
        HRX_SAME(DecodeType),
        HRX_ITEMS("Inf", tone2inf, 1, 24, tone2EntryVocab),
    };
    return v;
}

// This one table serves the EncInfo entries and the four single codes of dtmfVocab, so a change
// here alters how all of them are read. Length comes from its own node and is not counted from
// Code.
const Vocab<DTMFEncInfo>& dtmfCodeVocab() {
    using Rec = DTMFEncInfo;
    static const Vocab<Rec> v{HRX_SAME(Code), HRX_SAME(Length)};
    return v;
}

// EncInfo nodes are placed by their value, 0 to 15 without a shift. For EncStart, EncEnd, Kill and
// Stun the node's own value is not read: their children go straight into the one member.
const Vocab<DTMFData>& dtmfVocab() {
    using Rec = DTMFData;
    static const Vocab<Rec> v{
        HRX_ITEMS("EncInfo", DTMFEncInfo, 0, 15, dtmfCodeVocab),
        HRX_GROUP("EncStart", DTMFEncStart, dtmfCodeVocab),
        HRX_GROUP("EncEnd", DTMFEncEnd, dtmfCodeVocab),
        HRX_GROUP("Kill", DTMFKill, dtmfCodeVocab),
        HRX_GROUP("Stun", DTMFStun, dtmfCodeVocab),
        HRX_SAME(InterCode),
        HRX_SAME(GroupCode),
        HRX_SAME(UncodeAck),
        HRX_SAME(EncodeDelay),
        HRX_SAME(PTTID),
        HRX_SAME(D_Code),
        HRX_STD("TM", DTMF_TM),
        HRX_STD("DECTM", DTMF_DECTM),
        HRX_STD("Beep", DTMF_Beep),
        HRX_STD("ENDTM", DTMF_ENDTM),
        HRX_STD("LOCKOUTTM", DTMF_LOCKOUTTM),
        HRX_STD("Speed", DTMFSpeed),
        HRX_STD("ID", DTMFID),
    };
    return v;
}

const Vocab<Tone5Infomation2>& tone5CodeVocab() {
    using Rec = Tone5Infomation2;
    static const Vocab<Rec> v{HRX_SAME(CodeType), HRX_SAME(UncodeAck), HRX_SAME(ToneCount),
                              HRX_SAME(Tones), HRX_SAME(ToneShow)};
    return v;
}

// Shared by the Info table and the single records InfoStart and InfoEnd, which therefore have to
// stay of type Tone5Info.
const Vocab<Tone5Info>& tone5EntryVocab() {
    using Rec = Tone5Info;
    static const Vocab<Rec> v{HRX_SAME(ID),      HRX_SAME(Valid),     HRX_SAME(CodeType),
                              HRX_SAME(ToneSet), HRX_SAME(ToneCount), HRX_SAME(ToneLong),
                              HRX_SAME(Tones),   HRX_SAME(ToneShow)};
    return v;
}

// The user tone set: "Code" children fill its 16 entries in order; the rest is passed over.
void readDefineTS(Tone5Data& r, const Tree& t, int32_t group) {
    // Counts the entries filled, not the children seen, so other names leave no gap: children
    // Code, X, Code fill entries 0 and 1.
    std::size_t k = 0;
    // The size test comes before the body, so a 17th Code is not even converted and cannot end the
    // reading, whatever its text. After three Codes, entries 3 to 15 stay as they were.
    for (int32_t c = t.firstChild(group); c != Tree::None && k < r.CurTone5DefineTS.size();
         c = t.nextSibling(c))
        if (t.name(c) == u"Code"_s) Store(r.CurTone5DefineTS[k++], t, c);
}

// InfoCode and Info count from 1, so Info 100 fills element 99. DefineTS has a setter of its own
// because its children are placed by their order and carry no index that HRX_ITEMS could use.
const Vocab<Tone5Data>& tone5Vocab() {
    using Rec = Tone5Data;
    static const Vocab<Rec> v{
        HRX_SAME(UncodeAck),
        HRX_SAME(UncodeToneSet),
        HRX_SAME(UncodeToneCount),
        HRX_SAME(EncodeDelay),
        HRX_SAME(EndTM),
        HRX_SAME(LockOutTM),
        HRX_SAME(UncodeResetTime),
        HRX_SAME(FirstDelay),
        HRX_SAME(Beep),
        HRX_SAME(ANI_InterChar),
        HRX_SAME(StopTimeCode),
        HRX_SAME(StopTime),
        HRX_SAME(DecodeTime),
        HRX_SAME(FirstDelayAfterStop),
        HRX_NONE("UncodeToneLong"),
        HRX_NONE("UncodeTones"),
        HRX_NONE("UncodeTones2"),
        HRX_ITEMS("InfoCode", Tone5Infomation2, 1, 16, tone5CodeVocab),
        HRX_ITEMS("Info", Tone5Info, 1, 100, tone5EntryVocab),
        HRX_GROUP("InfoStart", Tone5InfoStart, tone5EntryVocab),
        HRX_GROUP("InfoEnd", Tone5InfoEnd, tone5EntryVocab),
        {"DefineTS", [](Rec& r, const Tree& t, int32_t n) { readDefineTS(r, t, n); }},
    };
    return v;
}

// AprsUpDate and AprsTxFreq are stored from this section, while optionVocab recognises the same
// two names and drops them, so a value under Option cannot overwrite the one read here.
const Vocab<APRS_Information>& aprsVocab() {
    using Rec = APRS_Information;
    static const Vocab<Rec> v{
        HRX_SAME(AprsUpDate),      HRX_SAME(AprsTxDelay),     HRX_SAME(AprsTxCdt),
        HRX_SAME(AprsCtc),         HRX_SAME(AprsDcs),         HRX_SAME(AprsTxSpace),
        HRX_SAME(AprsFixTime),     HRX_SAME(AprsBeep),        HRX_SAME(FixPoinsion),
        HRX_SAME(LatiDegree),      HRX_SAME(LatiMinInt),      HRX_SAME(LatiMinMark),
        HRX_SAME(LatiKind),        HRX_SAME(LongtiDegree),    HRX_SAME(LongtiMinInt),
        HRX_SAME(LongtiMinMark),   HRX_SAME(LongtiKind),      HRX_SAME(DestId),
        HRX_SAME(SourceId),        HRX_SAME(AprsTxFreq),      HRX_SAME(DestAdd),
        HRX_SAME(SourceAdd),       HRX_SAME(GateAdd),         HRX_SAME(GpsTable),
        HRX_SAME(GpsIcon),         HRX_SAME(AprsTxText),      HRX_SAME(AprsTxPower),
        HRX_SAME(AprsPrewave),     HRX_NONE("AprsUpKind"),    HRX_NONE("DigiAprsUpDate"),
        HRX_NONE("DigiUpNum"),     HRX_NONE("DigiUpChan0"),   HRX_NONE("DigiUpChan1"),
        HRX_NONE("DigiUpChan2"),   HRX_NONE("DigiUpChan3"),   HRX_NONE("DigiUpChan4"),
        HRX_NONE("DigiUpChan5"),   HRX_NONE("DigiUpChan6"),   HRX_NONE("DigiUpChan7"),
        HRX_NONE("DigiUpId"),      HRX_NONE("DigiUpAttr"),    HRX_NONE("AprsRoamSet"),
        HRX_NONE("AprsBsEnWait"),  HRX_NONE("DigiAprsSlot"),  HRX_NONE("DigiAprsSlot0"),
        HRX_NONE("DigiAprsSlot1"), HRX_NONE("DigiAprsSlot2"), HRX_NONE("DigiAprsSlot3"),
        HRX_NONE("DigiAprsSlot4"), HRX_NONE("DigiAprsSlot5"), HRX_NONE("DigiAprsSlot6"),
        HRX_NONE("DigiAprsSlot7"), HRX_NONE("AnaAprsBusy"),
    };
    return v;
}

const Vocab<ToneTipRow>& toneTipRowVocab() {
    using Rec = ToneTipRow;
    static const Vocab<Rec> v{HRX_SAME(Freq), HRX_SAME(Time)};
    return v;
}

// Every child's value is a row index, whatever its name; "S", "E" and "O" fill that row of
// their table, and a row outside 0-4 ends the reading.
void readToneTips(ToneTip& tips, const Tree& t, int32_t section) {
    for (int32_t c = t.firstChild(section); c != Tree::None; c = t.nextSibling(c)) {
        // Converted before the name is looked at, so even a child of an unknown name ends the
        // reading when its value is no number. A value of 1.4 rounds to row 1.
        const int32_t row = ToInt32(t, c);
        // The three tables have the same type, so one pointer can choose between them; null marks
        // a name that has no table.
        std::array<ToneTipRow, 5>* table = nullptr;
        if (t.name(c) == u"S"_s)
            table = &tips.ToneTip_S;
        else if (t.name(c) == u"E"_s)
            table = &tips.ToneTip_E;
        else if (t.name(c) == u"O"_s)
            table = &tips.ToneTip_O;
        // This has to stand before the range test: row 9 under an unknown name is passed over, row
        // 9 under S fails.
        if (!table) continue;
        // The limit follows from the five rows of the array type and guards the indexing below.
        // ReadItem skips an index out of range; here it is a failure.
        if (row < 0 || row > 4) Fail(c, "tone-tip row outside 0-4");
        // A child E with value 2 fills ToneTip_E[2] from its own children; a Freq or Time that is
        // absent leaves that field of the row alone.
        toneTipRowVocab().applyChildren((*table)[std::size_t(row)], t, c);
    }
}

} // namespace

// True means that the name is one of the sections below, even if the node has no children; false
// means that it is none of them and cp is untouched. A bad value leaves as a ReadFailure thrown
// inside a setter, and the fields stored before it remain in cp, as nothing is rolled back here.
bool ReadSettingsSection(const Tree& t, int32_t s, Codeplug& cp) {
    const QString& name = t.name(s);
    // A reference, so the readers given a part of it write into the codeplug itself. APRS,
    // Opt_ToneTip and GpsExampleText do not use it, because their data sits directly in Codeplug.
    CodeplugSettings& set = cp.CodeplugSettings;
    // Names are compared exactly, case included. GpsExampleText is the one section whose own value
    // is used; the others are read through their children. A section that occurs twice is applied
    // twice, the later values standing.
    if (name == u"5Tone"_s)
        tone5Vocab().applyChildren(set.Tone5Data, t, s);
    else if (name == u"DTMF"_s)
        dtmfVocab().applyChildren(set.DTMFData, t, s);
    else if (name == u"2Tone"_s)
        tone2Vocab().applyChildren(set.Tone2Data, t, s);
    else if (name == u"Option"_s)
        optionVocab().applyChildren(set.option, t, s);
    else if (name == u"Alert"_s)
        alertVocab().applyChildren(set.alert_Information, t, s);
    else if (name == u"OneKey"_s)
        oneKeyVocab().applyChildren(set.OneKeyData, t, s);
    else if (name == u"APRS"_s)
        aprsVocab().applyChildren(cp.APRS_Information, t, s);
    else if (name == u"Opt_ToneTip"_s)
        readToneTips(cp.ToneTip, t, s);
    else if (name == u"GpsExampleText"_s)
        cp.GpsExampleText.set(t.value(s).toString());
    else
        return false;
    return true;
}

} // namespace hrx::standard

#undef HRX_BITS
#undef HRX_KEY
