// The columns of the single settings records: the APRS settings (kind 19), the optional
// settings (kind 21) and the tone tips (kind 22). None has a row-number column, and the one
// data line is written whatever is in use.

#include "importcell.h"
#include "listcolumns.h"

#include "core/services/convert.h"
#include "core/services/language.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

// The text of a settings field by its type: numbers unscaled, texts through CutNull.
QString valueText(int16_t v) {
    // The overload is picked at compile time from the field's type, so `setting` needs no word
    // about how a field is written. A field of a type that fits none of these, or fits two equally
    // well, does not compile until it gets an overload here.
    return Dec(v);
}
QString valueText(int32_t v) {
    return Dec(v);
}
QString valueText(uint8_t v) {
    return Dec(v);
}
QString valueText(double v) {
    return ShortDouble(v);
}
// A float needs its own overload. Without it the value would be widened to double first and
// written with the digits of the double, where a float of 0.1 is about 0.10000000149.
QString valueText(float v) {
    return ShortSingle(v);
}
template <int N> QString valueText(const FixedText<N>& v) {
    return v.text();
}

// A field of a settings record. The import stores the text by the field's type; an empty
// cell leaves the field unless the column says otherwise.
template <class Record, class F>
ListColumn setting(Caption caption, const Record& (*record)(const Codeplug&), F Record::*f,
                   EmptyCell empty = EmptyCell::Keeps) {
    // The column keeps a function pointer and a pointer to member, both by value, and no codeplug:
    // which one is read or written is known only when a row is handled. Export and import thus
    // share one naming of the field and cannot drift apart. The accessor has to return a reference
    // into the codeplug it is given, as the import writes through the same call.
    return {-1,
            std::move(caption),
            [record, f](const RowSource& s) { return valueText(record(s.cp).*f); },
            {},
            {},
            [record, f, empty](ImportCell& c) {
                // The accessor is shared with the export; the buffer it reads is the import's own.
                Record& r = const_cast<Record&>(record(c.b()));
                // `empty` decides what an empty cell does: with Keeps the buffer's value stays,
                // with Fails the cell is an error.
                return StoreNumber(r.*f, c.value, empty);
            }};
}

// A column of a settings record whose number the import stores through `store`.
ListColumn stored(Caption caption, std::function<QString(const RowSource&)> value,
                  std::function<QString(ImportCell&)> store) {
    // Serves the fields that `setting` cannot reach, such as one element of an array, and those
    // whose number in the file differs from the stored one.
    return Stored({-1, std::move(caption), std::move(value)}, std::move(store));
}

// The file's number divided by `divisor`, rounded half to even, into a field.
template <class F> QString storeDivided(F& field, const QString& text, int divisor) {
    // The text is read into a 16-bit number first, and an empty cell is refused, so an error here
    // leaves the field untouched. With a divisor of 20, "1500" gives 75, "50" gives 2.5 and so 2,
    // and "70" gives 3.5 and so 4.
    int16_t v = 0;
    const QString error = StoreNumber(v, text, EmptyCell::Fails);
    if (!error.isEmpty()) return error;
    // The cast to double keeps the fraction that the rounding needs: whole-number division would
    // turn 30 / 20 into 1, where 1.5 rounds to 2. The quotient goes back into text, without
    // decimals or exponent, so that StoreNumber can store it by the field's own type and return
    // its own error.
    return StoreNumber(field, QString::number(RoundHalfEven(v / double(divisor)), 'f', 0),
                       EmptyCell::Fails);
}

// This and the next two are plain functions so that their addresses can serve as the `record`
// argument of `setting`. Each returns a reference into its argument. `setting` casts the const
// away for the import, so returning a copy or a shared constant here would make the import write
// to the wrong place.
const APRS_Information& aprs(const Codeplug& cp) {
    return cp.APRS_Information;
}
const option& opt(const Codeplug& cp) {
    return cp.CodeplugSettings.option;
}
const Optional_Ex& optEx(const Codeplug& cp) {
    return cp.Optional_Ex;
}

// The number is added when the caption is asked for, not when the column is built, so the text
// comes from the ListTexts in use at that time. "channel" with 3 gives "channel3".
Caption numbered(Caption text, int n) {
    return [text, n](ListTexts& t) { return text(t) + QString::number(n); };
}

// Builds the line from left to right: single fields, 8 groups of four columns, single fields again
// with two scaled values among them, 32 groups of three, nine filters and eight ANA_AprsTxFreq1
// values. Caption and cell belong to the same column object, so moving a column moves both.
ListLayout aprsSettings() {
    using A = APRS_Information;
    // Every APRS column must hold a value.
    const auto a = [](Caption c, auto A::*f) {
        return setting(std::move(c), &aprs, f, EmptyCell::Fails);
    };
    // Does for array elements what `a` does for plain fields. C++ has no pointer to member for a
    // single array element, so these columns pass the element itself by reference.
    const auto num = [](ImportCell& c, auto& field) {
        return StoreNumber(field, c.value, EmptyCell::Fails);
    };
    const auto fixed = [](const char16_t* text) { return Fixed(QString::fromUtf16(text)); };
    std::vector<ListColumn> cols = {a(Other(29935), &A::AprsTxSpace),
                                    a(Other(29936), &A::AprsFixTime),
                                    a(Other(29953), &A::AprsRoamSet),
                                    a(Other(29938), &A::FixPoinsion),
                                    a(fixed(u"LatiDegree"), &A::LatiDegree),
                                    a(fixed(u"LatiMinInt"), &A::LatiMinInt),
                                    a(fixed(u"LatiMinMark"), &A::LatiMinMark),
                                    a(Other(29947), &A::LatiKind),
                                    a(fixed(u"LongtiDegree"), &A::LongtiDegree),
                                    a(fixed(u"LongtiMinInt"), &A::LongtiMinInt),
                                    a(fixed(u"LongtiMinMark"), &A::LongtiMinMark),
                                    a(Other(29948), &A::LongtiKind)};
    // Captions count from 1 and array elements from 0, hence `e`. The four columns of one entry
    // stand side by side: channel1, slot1, Aprs Tg1, Call Type1, then channel2, which makes 32
    // columns. A loop for each array on its own would change the order in the file.
    for (int n = 1; n <= 8; ++n) {
        const size_t e = size_t(n - 1);
        cols.push_back(stored(
            numbered(fixed(u"channel"), n),
            [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiUpChan[e]); },
            [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiUpChan[e]); }));
        cols.push_back(stored(
            numbered(fixed(u"slot"), n),
            [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiAprsSlot[e]); },
            [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiAprsSlot[e]); }));
        cols.push_back(stored(
            numbered(fixed(u"Aprs Tg"), n),
            [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiUpId1[e]); },
            [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiUpId1[e]); }));
        cols.push_back(stored(
            numbered(fixed(u"Call Type"), n),
            [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiUpAttr1[e]); },
            [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiUpAttr1[e]); }));
    }
    // DigiUpId and DigiUpAttr are single fields beside the arrays DigiUpId1 and DigiUpAttr1 of the
    // loop above. The elements of a braced list are const, so the loop variable is a copy, and
    // that copy is then moved into `cols`.
    for (ListColumn c :
         {a(Other(29916), &A::DigiUpId), a(Other(29952), &A::DigiUpAttr),
          a(Other(29954), &A::AprsBsEnWait), a(Other(29937), &A::AprsBeep),
          a(Other(29906), &A::DestAdd), a(Other(29943), &A::DestId), a(Other(29907), &A::SourceAdd),
          a(Other(29944), &A::SourceId), a(Other(29909), &A::GpsTable),
          a(Other(29910), &A::GpsIcon), a(Other(29908), &A::GateAdd),
          a(Other(29911), &A::AprsTxText), a(Other(29905), &A::AprsTxFreq)})
        cols.push_back(std::move(c));
    // The delay is written in milliseconds, in 16-bit arithmetic.
    cols.push_back(stored(
        Other(29931),
        [](const RowSource& s) {
            // The product is worked out in int, so it can be held against the 16-bit range before
            // it is written. A stored 1638 gives 32760 and passes; 1639 gives 32780, above 32767,
            // and throws.
            const int v = s.cp.APRS_Information.AprsTxDelay * 20;
            // Throwing marks the record as one that cannot be written, where a wrapped number
            // would put a plausible but wrong delay into the file.
            if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
                throw RowError(ProgramText(3059).toStdString());
            return Dec(v);
        },
        [](ImportCell& c) {
            // Undoes the factor of the export: "32760" comes back as 1638. A number that is no
            // multiple of 20 is rounded to a whole step, so "1510" becomes 75.5 and then the even
            // 76.
            return storeDivided(c.b().APRS_Information.AprsTxDelay, c.value, 20);
        }));
    cols.push_back(a(Other(29932), &A::AprsTxCdt));
    cols.push_back(a(Other(29933), &A::AprsCtc));
    cols.push_back(a(Other(29934), &A::AprsDcs));
    // Same scheme with a factor of 10: a stored 30 is written as 300, and "305" comes back as
    // 30.5, rounded to the even 30.
    cols.push_back(stored(
        Other(29946),
        [](const RowSource& s) { return Dec(s.cp.APRS_Information.AprsPrewave * 10); },
        [](ImportCell& c) {
            return storeDivided(c.b().APRS_Information.AprsPrewave, c.value, 10);
        }));
    cols.push_back(a(Other(29945), &A::AprsTxPower));
    // Three columns for each entry, 96 in all, again grouped by entry: RecAllow, ID and SSID of
    // the first, then those of the second. The ID is text, so it is set directly instead of going
    // through `num`.
    for (int n = 1; n <= 32; ++n) {
        const size_t e = size_t(n - 1);
        cols.push_back(stored(
            numbered(Other(2999715), n),
            [e](const RowSource& s) { return Dec(s.cp.APRS_Information.ANA_APRS[e].RecAllow); },
            [e, num](ImportCell& c) {
                return num(c, c.b().APRS_Information.ANA_APRS[e].RecAllow);
            }));
        cols.push_back(stored(
            numbered(Other(2999716), n),
            [e](const RowSource& s) { return s.cp.APRS_Information.ANA_APRS[e].ID.text(); },
            [e](ImportCell& c) {
                c.b().APRS_Information.ANA_APRS[e].ID.set(c.value);
                return QString();
            }));
        cols.push_back(stored(
            numbered(Other(2999717), n),
            [e](const RowSource& s) { return Dec(s.cp.APRS_Information.ANA_APRS[e].SSID); },
            [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.ANA_APRS[e].SSID); }));
    }
    // The nine filter values are separate fields, not an array, so their pointers are listed to
    // let a loop walk them. Position decides the caption: entry k gets text 2999722 + k, from
    // 2999722 for bit_0 to 2999730 for bit_8.
    uint8_t A::*const filters[] = {
        &A::AprsRecFilter_bit_0, &A::AprsRecFilter_bit_1, &A::AprsRecFilter_bit_2,
        &A::AprsRecFilter_bit_3, &A::AprsRecFilter_bit_4, &A::AprsRecFilter_bit_5,
        &A::AprsRecFilter_bit_6, &A::AprsRecFilter_bit_7, &A::AprsRecFilter_bit_8};
    for (int k = 0; k < 9; ++k)
        cols.push_back(a(Other(2999722 + k), filters[k]));
    // The one group whose number stands after the closing quote of its caption.
    for (int k = 0; k < 8; ++k) {
        ListColumn c = stored(
            Other(29917),
            [k](const RowSource& s) {
                return ShortDouble(s.cp.APRS_Information.ANA_AprsTxFreq1[size_t(k)]);
            },
            [k, num](ImportCell& cell) {
                return num(cell, cell.b().APRS_Information.ANA_AprsTxFreq1[size_t(k)]);
            });
        // `numbered` would make the digit part of the caption text itself, so the suffix is set on
        // the finished column instead. It counts from 0, unlike the groups above: the eight
        // columns end in 0 to 7, the same as their array elements.
        c.captionSuffix = QString::number(k);
        cols.push_back(std::move(c));
    }
    return Layout(ListKind::AprsSettings, std::move(cols));
}

// The field's name serves twice, as the member to read and, through #f, as the caption. Renaming a
// member of the record therefore renames its column in the file. Where the two have to differ,
// `setting` is called directly with the caption spelled out.
#define HRX_OPTION_FIELD(f) setting(Fixed(QStringLiteral(#f)), &opt, &option::f)
// Does the same for the second record. Neither macro passes an EmptyCell, so an empty cell leaves
// the field as it is.
#define HRX_OPTION_EX_FIELD(f) setting(Fixed(QStringLiteral(#f)), &optEx, &Optional_Ex::f)

// Two records share the one data line: the columns of `option` come first, those of Optional_Ex
// after them. No column states its type; the type of the field chooses the valueText overload for
// the export and how StoreNumber takes the cell. The four spares cannot use the macros, as their
// captions are not their member names.
ListLayout optionalSettings() {
    // Every caption is the name of its field; four fields carry the names the file uses for
    // what the record keeps as spares.
    return Layout(ListKind::OptionalSettings,
                  {HRX_OPTION_FIELD(Beep),
                   HRX_OPTION_FIELD(DSP),
                   HRX_OPTION_FIELD(KeyLock),
                   HRX_OPTION_FIELD(AutoPowerOff),
                   HRX_OPTION_FIELD(TOT),
                   HRX_OPTION_FIELD(Language),
                   HRX_OPTION_FIELD(StartDspSet),
                   HRX_OPTION_FIELD(Password),
                   HRX_OPTION_FIELD(Step),
                   HRX_OPTION_FIELD(SQL1),
                   HRX_OPTION_FIELD(SQL2),
                   HRX_OPTION_FIELD(PowerSave),
                   HRX_OPTION_FIELD(VOX),
                   HRX_OPTION_FIELD(VOX_Delay),
                   HRX_OPTION_FIELD(ScanType),
                   HRX_OPTION_FIELD(MicLevel),
                   HRX_OPTION_FIELD(RMV1),
                   HRX_OPTION_FIELD(RMV2),
                   HRX_OPTION_FIELD(STE_Type),
                   HRX_OPTION_FIELD(STE_Freq),
                   HRX_OPTION_FIELD(GroupTalkHold),
                   HRX_OPTION_FIELD(PersonTalkHold),
                   HRX_OPTION_FIELD(PreWave),
                   HRX_OPTION_FIELD(Preamble),
                   HRX_OPTION_FIELD(Work_FMCH),
                   HRX_OPTION_FIELD(FM_VFO),
                   HRX_OPTION_FIELD(Work_Zone1),
                   HRX_OPTION_FIELD(Work_Zone2),
                   HRX_OPTION_FIELD(FM_En),
                   HRX_OPTION_FIELD(Record_En),
                   HRX_OPTION_FIELD(FailAlarm),
                   HRX_OPTION_FIELD(MonType),
                   HRX_OPTION_FIELD(Lightness),
                   HRX_OPTION_FIELD(AutoBKLightTime),
                   HRX_OPTION_FIELD(Gps),
                   HRX_OPTION_FIELD(MsgRing),
                   HRX_OPTION_FIELD(FreqDis),
                   HRX_OPTION_FIELD(FmMon),
                   HRX_OPTION_FIELD(MainState),
                   HRX_OPTION_FIELD(SubMode),
                   HRX_OPTION_FIELD(TBST),
                   HRX_OPTION_FIELD(CallRing),
                   HRX_OPTION_FIELD(TmZone),
                   HRX_OPTION_FIELD(TalkTips),
                   HRX_OPTION_FIELD(OverVoice),
                   HRX_OPTION_FIELD(VoxHeadset),
                   HRX_OPTION_FIELD(Start_Char),
                   setting(Fixed(u"Reserved_Start_Char"_s), &opt, &option::Spare1),
                   HRX_OPTION_FIELD(Password_Char),
                   setting(Fixed(u"Reserved_EMG_Kind"_s), &opt, &option::Spare2),
                   HRX_OPTION_FIELD(Voice_Note),
                   HRX_OPTION_FIELD(SqOnVoice),
                   HRX_OPTION_FIELD(IdleWait),
                   HRX_OPTION_FIELD(MissCallFilter),
                   HRX_OPTION_FIELD(Boot_Sound),
                   HRX_OPTION_FIELD(TalkOverPoint),
                   HRX_OPTION_FIELD(MaxVol),
                   HRX_OPTION_FIELD(DigiStunKillEn),
                   HRX_OPTION_FIELD(Reserved_DigiKillEn),
                   HRX_OPTION_FIELD(RemoteMoniEn),
                   HRX_OPTION_FIELD(GpsReplyEn),
                   HRX_OPTION_FIELD(ContactOutSetEn),
                   HRX_OPTION_FIELD(Start_Char2),
                   HRX_OPTION_FIELD(PfLongTime),
                   HRX_OPTION_FIELD(VolNoteEn),
                   HRX_OPTION_FIELD(AutoRepeater),
                   HRX_OPTION_FIELD(DigiMoni),
                   HRX_OPTION_FIELD(AprsUpDate),
                   HRX_OPTION_FIELD(AprsTxFreq),
                   HRX_OPTION_FIELD(ManDownWait),
                   HRX_OPTION_FIELD(AnaHoldTime),
                   HRX_OPTION_FIELD(DateDisKind),
                   HRX_OPTION_FIELD(VfoScanFreq0),
                   HRX_OPTION_FIELD(VfoScanFreq1),
                   HRX_OPTION_FIELD(VfoScanFreq2),
                   HRX_OPTION_FIELD(VfoScanFreq3),
                   HRX_OPTION_FIELD(UhfAutoRep),
                   HRX_OPTION_FIELD(VhfAutoRep),
                   HRX_OPTION_FIELD(CurTalkPathHold),
                   HRX_OPTION_FIELD(PriZoneA),
                   HRX_OPTION_FIELD(PriZoneB),
                   HRX_OPTION_FIELD(EnSoundEffect),
                   HRX_OPTION_FIELD(MsgOacsuSet),
                   HRX_OPTION_FIELD(DigiMoniCc),
                   HRX_OPTION_FIELD(DigiMoniId),
                   HRX_OPTION_FIELD(LastCallDis),
                   HRX_OPTION_FIELD(EarMaxVol),
                   HRX_OPTION_FIELD(GpsTextUsed),
                   HRX_OPTION_FIELD(RecordDelay),
                   HRX_OPTION_FIELD(CallModeDisKind),
                   HRX_OPTION_FIELD(BlueToothOn),
                   HRX_OPTION_FIELD(MicInBlueTooth),
                   HRX_OPTION_FIELD(SpkInBlueTooth),
                   HRX_OPTION_FIELD(WtRecordNote),
                   HRX_OPTION_FIELD(MeasurePeriod),
                   HRX_OPTION_FIELD(BhtMicGain),
                   HRX_OPTION_FIELD(BhtSpkGain),
                   HRX_OPTION_FIELD(ChanNumDisKind),
                   HRX_OPTION_FIELD(MenuDisWorkContact),
                   HRX_OPTION_FIELD(WanderPerod),
                   HRX_OPTION_FIELD(Ext_Opt1),
                   HRX_OPTION_FIELD(WanderEffectWait),
                   HRX_OPTION_FIELD(Ext_Opt2),
                   HRX_OPTION_FIELD(Scan_Pri_Current),
                   HRX_OPTION_FIELD(GroupCallS_Ext),
                   HRX_OPTION_FIELD(Contact_Compression),
                   HRX_OPTION_FIELD(RX_Contact_Compression),
                   HRX_OPTION_FIELD(File_Optimization),
                   HRX_OPTION_EX_FIELD(AutoRepFreq0),
                   HRX_OPTION_EX_FIELD(AutoRepFreq1),
                   HRX_OPTION_EX_FIELD(AutoRepFreq2),
                   HRX_OPTION_EX_FIELD(AutoRepFreq3),
                   HRX_OPTION_EX_FIELD(AutoRepeaterB),
                   HRX_OPTION_EX_FIELD(BookOwnId),
                   setting(Fixed(u"AprsDistanceDis"_s), &optEx, &Optional_Ex::OptExByte1),
                   HRX_OPTION_EX_FIELD(StartChUse),
                   HRX_OPTION_EX_FIELD(StartZone1),
                   HRX_OPTION_EX_FIELD(StartZone2),
                   HRX_OPTION_EX_FIELD(StartCurChan1),
                   HRX_OPTION_EX_FIELD(StartCurChan2),
                   setting(Fixed(u"MenuLowPower"_s), &optEx, &Optional_Ex::OptExByte2),
                   HRX_OPTION_EX_FIELD(BsModeCheck),
                   HRX_OPTION_EX_FIELD(TimeBsCheck),
                   HRX_OPTION_EX_FIELD(BsCheckTimes),
                   HRX_OPTION_EX_FIELD(FixRomanStartOp),
                   HRX_OPTION_EX_FIELD(TxDimWait),
                   HRX_OPTION_EX_FIELD(DiviDisEn),
                   HRX_OPTION_EX_FIELD(LastHeardChanSet),
                   HRX_OPTION_EX_FIELD(ChanNameColour),
                   HRX_OPTION_EX_FIELD(OutRepNote),
                   HRX_OPTION_EX_FIELD(RxDimWait),
                   HRX_OPTION_EX_FIELD(TimeRoamOn),
                   HRX_OPTION_EX_FIELD(CurRoamZone),
                   HRX_OPTION_EX_FIELD(RoamEffectChanDis),
                   HRX_OPTION_EX_FIELD(FixTimeMute),
                   HRX_OPTION_EX_FIELD(comVersion),
                   HRX_OPTION_EX_FIELD(OutNoteTimes),
                   HRX_OPTION_EX_FIELD(StartTestGps),
                   HRX_OPTION_EX_FIELD(StartResetEn),
                   HRX_OPTION_EX_FIELD(BhtHoldTime),
                   HRX_OPTION_EX_FIELD(BhtHoldDelay),
                   HRX_OPTION_EX_FIELD(WxAlarmSign),
                   HRX_OPTION_EX_FIELD(BhtPttHold),
                   HRX_OPTION_EX_FIELD(UhfAutoRep2),
                   HRX_OPTION_EX_FIELD(VhfAutoRep2),
                   HRX_OPTION_EX_FIELD(CurUhfAutoRep),
                   HRX_OPTION_EX_FIELD(CurVhfAutoRep),
                   HRX_OPTION_EX_FIELD(PttSleepTime),
                   HRX_OPTION_EX_FIELD(GpsMode),
                   HRX_OPTION_EX_FIELD(SteTime),
                   HRX_OPTION_EX_FIELD(CallSignColour),
                   HRX_OPTION_EX_FIELD(AutoRepMinFreqV2),
                   HRX_OPTION_EX_FIELD(AutoRepMaxFreqV2),
                   HRX_OPTION_EX_FIELD(AutoRepMinFreqU2),
                   HRX_OPTION_EX_FIELD(autoRepMaxFreqU2),
                   HRX_OPTION_EX_FIELD(DialGroupHold),
                   HRX_OPTION_EX_FIELD(DialPrivateHold),
                   HRX_OPTION_EX_FIELD(ChanNameColourB),
                   HRX_OPTION_EX_FIELD(DigiEmgKind),
                   HRX_OPTION_EX_FIELD(WorkCharDisColour),
                   HRX_OPTION_EX_FIELD(bkpic),
                   HRX_OPTION_EX_FIELD(TotPreEn),
                   HRX_OPTION_EX_FIELD(TxAgcCon),
                   HRX_OPTION_EX_FIELD(ZoneNameColourA),
                   HRX_OPTION_EX_FIELD(ZoneNameColourB),
                   HRX_OPTION_EX_FIELD(ApoKind),
                   HRX_OPTION_EX_FIELD(SmsFormat),
                   HRX_OPTION_EX_FIELD(ChanDisCtr),
                   HRX_OPTION_EX_FIELD(AnaSqOnVoice),
                   HRX_OPTION_EX_FIELD(DateDisFormat),
                   HRX_OPTION_EX_FIELD(AnaMic),
                   HRX_OPTION_EX_FIELD(ZoneBarsEn),
                   HRX_OPTION_EX_FIELD(VcallRpheader),
                   HRX_OPTION_EX_FIELD(RepCcLimit),
                   HRX_OPTION_EX_FIELD(RepSlotPathA),
                   HRX_OPTION_EX_FIELD(RepSlotPathB),
                   HRX_OPTION_EX_FIELD(ToneDecPath),
                   HRX_OPTION_EX_FIELD(DcsSte),
                   HRX_OPTION_EX_FIELD(Drc),
                   HRX_OPTION_EX_FIELD(DmrRasEn),
                   HRX_OPTION_EX_FIELD(RxNr),
                   HRX_OPTION_EX_FIELD(TxNr),
                   HRX_OPTION_EX_FIELD(NightMode),
                   HRX_OPTION_EX_FIELD(CurWxChan),
                   HRX_OPTION_EX_FIELD(AmChanVfo),
                   HRX_OPTION_EX_FIELD(CurAmChan),
                   HRX_OPTION_EX_FIELD(AmOffset),
                   HRX_OPTION_EX_FIELD(AmSqLevel),
                   HRX_OPTION_EX_FIELD(BtNrBefore),
                   HRX_OPTION_EX_FIELD(BtNrAfter),
                   HRX_OPTION_EX_FIELD(SateLocalKind),
                   HRX_OPTION_EX_FIELD(SateTxPower),
                   HRX_OPTION_EX_FIELD(SateAnaSql),
                   HRX_OPTION_EX_FIELD(SateAosLimit),
                   HRX_OPTION_EX_FIELD(DigiProtocal),
                   HRX_OPTION_EX_FIELD(NxdnMic),
                   HRX_OPTION_EX_FIELD(ResetDigiProtocal),
                   HRX_OPTION_EX_FIELD(VolType),
                   HRX_OPTION_EX_FIELD(MinVolData)});
}

#undef HRX_OPTION_FIELD
#undef HRX_OPTION_EX_FIELD

// Makes 50 columns from five tables of five rows, Freq and Time for each row. Table and row both
// count from 1 in the captions: Freq23 is row 3 of the second table, ToneTip_E, so element 2 of
// that array, and Time23 follows directly after it.
ListLayout toneTips() {
    using Table = std::array<ToneTipRow, 5> ToneTip::*;
    // The tables are separate members, so their pointers are put in an array to be walked by
    // number. Their order fixes the first digit of the captions: ToneTip_S is 1, ToneTip_E 2,
    // ToneTip_O 3, ToneTip_A 4 and ToneTip_B 5.
    const Table tables[] = {&ToneTip::ToneTip_S, &ToneTip::ToneTip_E, &ToneTip::ToneTip_O,
                            &ToneTip::ToneTip_A, &ToneTip::ToneTip_B};
    std::vector<ListColumn> cols;
    for (int t = 1; t <= 5; ++t) {
        // A copy of the pointer for the column functions to capture, because `tables` is gone by
        // the time they run.
        const Table table = tables[t - 1];
        for (int r = 1; r <= 5; ++r) {
            const QString digits = QString::number(t) + QString::number(r);
            const size_t row = size_t(r - 1);
            cols.push_back(stored(
                Fixed(u"Freq"_s + digits),
                [table, row](const RowSource& s) { return Dec((s.cp.ToneTip.*table)[row].Freq); },
                [table, row](ImportCell& c) {
                    return StoreNumber((c.b().ToneTip.*table)[row].Freq, c.value, EmptyCell::Keeps);
                }));
            cols.push_back(stored(
                Fixed(u"Time"_s + digits),
                [table, row](const RowSource& s) { return Dec((s.cp.ToneTip.*table)[row].Time); },
                [table, row](ImportCell& c) {
                    return StoreNumber((c.b().ToneTip.*table)[row].Time, c.value, EmptyCell::Keeps);
                }));
        }
    }
    ListLayout l = Layout(ListKind::ToneTips, std::move(cols));
    // The two flags belong together: with just one of them set, the header and the data line would
    // differ by one field when split at the commas.
    l.headerEndsWithComma = true;
    l.rowEndsWithComma = true;
    return l;
}

} // namespace

// Hands over the three layouts, each with its own kind given to Layout. A new settings list has to
// be pushed here too, or it is not part of the result.
std::vector<ListLayout> SettingsLayouts() {
    std::vector<ListLayout> l;
    l.push_back(aprsSettings());
    l.push_back(optionalSettings());
    l.push_back(toneTips());
    return l;
}

} // namespace hrx::columns
