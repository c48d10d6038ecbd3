// The columns of the single settings records: the APRS settings (kind 19), the optional
// settings (kind 21) and the tone tips (kind 22). None has a row-number column, and the one
// data line is written whatever is in use.

#include "importcell.h"
#include "listcolumns.h"

#include "core/services/convert.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

// The text of a settings field by its type: numbers unscaled, texts through CutNull.
QString valueText(int16_t v) { return Dec(v); }
QString valueText(int32_t v) { return Dec(v); }
QString valueText(uint8_t v) { return Dec(v); }
QString valueText(double v) { return ShortDouble(v); }
QString valueText(float v) { return ShortSingle(v); }
template <int N>
QString valueText(const FixedText<N>& v) {
    return v.text();
}

// A field of a settings record. The import stores the text by the field's type; an empty
// cell leaves the field unless the column says otherwise.
template <class Record, class F>
ListColumn setting(Caption caption, const Record& (*record)(const Codeplug&), F Record::*f,
                   EmptyCell empty = EmptyCell::Keeps) {
    return {-1, std::move(caption),
            [record, f](const RowSource& s) { return valueText(record(s.cp).*f); }, {}, {},
            [record, f, empty](ImportCell& c) {
                // The accessor is shared with the export; the buffer it reads is the import's own.
                Record& r = const_cast<Record&>(record(c.b()));
                return StoreNumber(r.*f, c.value, empty);
            }};
}

// A column of a settings record whose number the import stores through `store`.
ListColumn stored(Caption caption, std::function<QString(const RowSource&)> value,
                  std::function<QString(ImportCell&)> store) {
    return Stored({-1, std::move(caption), std::move(value)}, std::move(store));
}

// The file's number divided by `divisor`, rounded half to even, into a field.
template <class F>
QString storeDivided(F& field, const QString& text, int divisor) {
    int16_t v = 0;
    const QString error = StoreNumber(v, text, EmptyCell::Fails);
    if (!error.isEmpty()) return error;
    return StoreNumber(field, QString::number(RoundHalfEven(v / double(divisor)), 'f', 0), EmptyCell::Fails);
}

const APRS_Information& aprs(const Codeplug& cp) { return cp.APRS_Information; }
const option& opt(const Codeplug& cp) { return cp.CodeplugSettings.option; }
const Optional_Ex& optEx(const Codeplug& cp) { return cp.Optional_Ex; }

Caption numbered(Caption text, int n) {
    return [text, n](ListTexts& t) { return text(t) + QString::number(n); };
}

ListLayout aprsSettings() {
    using A = APRS_Information;
    // Every APRS column must hold a value.
    const auto a = [](Caption c, auto A::*f) {
        return setting(std::move(c), &aprs, f, EmptyCell::Fails);
    };
    const auto num = [](ImportCell& c, auto& field) { return StoreNumber(field, c.value, EmptyCell::Fails); };
    const auto fixed = [](const char16_t* text) { return Fixed(QString::fromUtf16(text)); };
    std::vector<ListColumn> cols = {
        a(Other(29935), &A::AprsTxSpace),   a(Other(29936), &A::AprsFixTime),
        a(Other(29953), &A::AprsRoamSet),   a(Other(29938), &A::FixPoinsion),
        a(fixed(u"LatiDegree"), &A::LatiDegree),     a(fixed(u"LatiMinInt"), &A::LatiMinInt),
        a(fixed(u"LatiMinMark"), &A::LatiMinMark),   a(Other(29947), &A::LatiKind),
        a(fixed(u"LongtiDegree"), &A::LongtiDegree), a(fixed(u"LongtiMinInt"), &A::LongtiMinInt),
        a(fixed(u"LongtiMinMark"), &A::LongtiMinMark), a(Other(29948), &A::LongtiKind)};
    for (int n = 1; n <= 8; ++n) {
        const size_t e = size_t(n - 1);
        cols.push_back(stored(numbered(fixed(u"channel"), n),
                              [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiUpChan[e]); },
                              [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiUpChan[e]); }));
        cols.push_back(stored(numbered(fixed(u"slot"), n),
                              [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiAprsSlot[e]); },
                              [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiAprsSlot[e]); }));
        cols.push_back(stored(numbered(fixed(u"Aprs Tg"), n),
                              [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiUpId1[e]); },
                              [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiUpId1[e]); }));
        cols.push_back(stored(numbered(fixed(u"Call Type"), n),
                              [e](const RowSource& s) { return Dec(s.cp.APRS_Information.DigiUpAttr1[e]); },
                              [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.DigiUpAttr1[e]); }));
    }
    for (ListColumn c : {a(Other(29916), &A::DigiUpId), a(Other(29952), &A::DigiUpAttr),
                         a(Other(29954), &A::AprsBsEnWait), a(Other(29937), &A::AprsBeep),
                         a(Other(29906), &A::DestAdd), a(Other(29943), &A::DestId),
                         a(Other(29907), &A::SourceAdd), a(Other(29944), &A::SourceId),
                         a(Other(29909), &A::GpsTable), a(Other(29910), &A::GpsIcon),
                         a(Other(29908), &A::GateAdd), a(Other(29911), &A::AprsTxText),
                         a(Other(29905), &A::AprsTxFreq)})
        cols.push_back(std::move(c));
    // The delay is written in milliseconds, in 16-bit arithmetic.
    cols.push_back(stored(Other(29931), [](const RowSource& s) {
                        const int v = s.cp.APRS_Information.AprsTxDelay * 20;
                        if (v < std::numeric_limits<int16_t>::min() ||
                            v > std::numeric_limits<int16_t>::max())
                            throw RowError("a value does not fit its 16-bit column");
                        return Dec(v);
                    },
                    [](ImportCell& c) { return storeDivided(c.b().APRS_Information.AprsTxDelay, c.value, 20); }));
    cols.push_back(a(Other(29932), &A::AprsTxCdt));
    cols.push_back(a(Other(29933), &A::AprsCtc));
    cols.push_back(a(Other(29934), &A::AprsDcs));
    cols.push_back(stored(Other(29946),
                          [](const RowSource& s) { return Dec(s.cp.APRS_Information.AprsPrewave * 10); },
                          [](ImportCell& c) { return storeDivided(c.b().APRS_Information.AprsPrewave, c.value, 10); }));
    cols.push_back(a(Other(29945), &A::AprsTxPower));
    for (int n = 1; n <= 32; ++n) {
        const size_t e = size_t(n - 1);
        cols.push_back(stored(numbered(Other(2999715), n), [e](const RowSource& s) {
                            return Dec(s.cp.APRS_Information.ANA_APRS[e].RecAllow);
                        },
                        [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.ANA_APRS[e].RecAllow); }));
        cols.push_back(stored(numbered(Other(2999716), n), [e](const RowSource& s) {
                            return s.cp.APRS_Information.ANA_APRS[e].ID.text();
                        },
                        [e](ImportCell& c) {
                            c.b().APRS_Information.ANA_APRS[e].ID.set(c.value);
                            return QString();
                        }));
        cols.push_back(stored(numbered(Other(2999717), n), [e](const RowSource& s) {
                            return Dec(s.cp.APRS_Information.ANA_APRS[e].SSID);
                        },
                        [e, num](ImportCell& c) { return num(c, c.b().APRS_Information.ANA_APRS[e].SSID); }));
    }
    uint8_t A::*const filters[] = {&A::AprsRecFilter_bit_0, &A::AprsRecFilter_bit_1,
                                   &A::AprsRecFilter_bit_2, &A::AprsRecFilter_bit_3,
                                   &A::AprsRecFilter_bit_4, &A::AprsRecFilter_bit_5,
                                   &A::AprsRecFilter_bit_6, &A::AprsRecFilter_bit_7,
                                   &A::AprsRecFilter_bit_8};
    for (int k = 0; k < 9; ++k) cols.push_back(a(Other(2999722 + k), filters[k]));
    // The one group whose number stands after the closing quote of its caption.
    for (int k = 0; k < 8; ++k) {
        ListColumn c = stored(Other(29917), [k](const RowSource& s) {
                         return ShortDouble(s.cp.APRS_Information.ANA_AprsTxFreq1[size_t(k)]);
                     },
                     [k, num](ImportCell& cell) { return num(cell, cell.b().APRS_Information.ANA_AprsTxFreq1[size_t(k)]); });
        c.captionSuffix = QString::number(k);
        cols.push_back(std::move(c));
    }
    return Layout(ListKind::AprsSettings, std::move(cols));
}

#define OPTION_FIELD(f) setting(Fixed(QStringLiteral(#f)), &opt, &option::f)
#define OPTION_EX_FIELD(f) setting(Fixed(QStringLiteral(#f)), &optEx, &Optional_Ex::f)

ListLayout optionalSettings() {
    // Every caption is the name of its field; four fields carry the names the file uses for
    // what the record keeps as spares.
    return Layout(
        ListKind::OptionalSettings,
        {OPTION_FIELD(Beep), OPTION_FIELD(DSP), OPTION_FIELD(KeyLock), OPTION_FIELD(AutoPowerOff),
         OPTION_FIELD(TOT), OPTION_FIELD(Language), OPTION_FIELD(StartDspSet),
         OPTION_FIELD(Password), OPTION_FIELD(Step), OPTION_FIELD(SQL1), OPTION_FIELD(SQL2),
         OPTION_FIELD(PowerSave), OPTION_FIELD(VOX), OPTION_FIELD(VOX_Delay),
         OPTION_FIELD(ScanType), OPTION_FIELD(MicLevel), OPTION_FIELD(RMV1), OPTION_FIELD(RMV2),
         OPTION_FIELD(STE_Type), OPTION_FIELD(STE_Freq), OPTION_FIELD(GroupTalkHold),
         OPTION_FIELD(PersonTalkHold), OPTION_FIELD(PreWave), OPTION_FIELD(Preamble),
         OPTION_FIELD(Work_FMCH), OPTION_FIELD(FM_VFO), OPTION_FIELD(Work_Zone1),
         OPTION_FIELD(Work_Zone2), OPTION_FIELD(FM_En), OPTION_FIELD(Record_En),
         OPTION_FIELD(FailAlarm), OPTION_FIELD(MonType), OPTION_FIELD(Lightness),
         OPTION_FIELD(AutoBKLightTime), OPTION_FIELD(Gps), OPTION_FIELD(MsgRing),
         OPTION_FIELD(FreqDis), OPTION_FIELD(FmMon), OPTION_FIELD(MainState),
         OPTION_FIELD(SubMode), OPTION_FIELD(TBST), OPTION_FIELD(CallRing), OPTION_FIELD(TmZone),
         OPTION_FIELD(TalkTips), OPTION_FIELD(OverVoice), OPTION_FIELD(VoxHeadset),
         OPTION_FIELD(Start_Char),
         setting(Fixed(u"Reserved_Start_Char"_s), &opt, &option::Spare1),
         OPTION_FIELD(Password_Char),
         setting(Fixed(u"Reserved_EMG_Kind"_s), &opt, &option::Spare2),
         OPTION_FIELD(Voice_Note), OPTION_FIELD(SqOnVoice), OPTION_FIELD(IdleWait),
         OPTION_FIELD(MissCallFilter), OPTION_FIELD(Boot_Sound), OPTION_FIELD(TalkOverPoint),
         OPTION_FIELD(MaxVol), OPTION_FIELD(DigiStunKillEn), OPTION_FIELD(Reserved_DigiKillEn),
         OPTION_FIELD(RemoteMoniEn), OPTION_FIELD(GpsReplyEn), OPTION_FIELD(ContactOutSetEn),
         OPTION_FIELD(Start_Char2), OPTION_FIELD(PfLongTime), OPTION_FIELD(VolNoteEn),
         OPTION_FIELD(AutoRepeater), OPTION_FIELD(DigiMoni), OPTION_FIELD(AprsUpDate),
         OPTION_FIELD(AprsTxFreq), OPTION_FIELD(ManDownWait), OPTION_FIELD(AnaHoldTime),
         OPTION_FIELD(DateDisKind), OPTION_FIELD(VfoScanFreq0), OPTION_FIELD(VfoScanFreq1),
         OPTION_FIELD(VfoScanFreq2), OPTION_FIELD(VfoScanFreq3), OPTION_FIELD(UhfAutoRep),
         OPTION_FIELD(VhfAutoRep), OPTION_FIELD(CurTalkPathHold), OPTION_FIELD(PriZoneA),
         OPTION_FIELD(PriZoneB), OPTION_FIELD(EnSoundEffect), OPTION_FIELD(MsgOacsuSet),
         OPTION_FIELD(DigiMoniCc), OPTION_FIELD(DigiMoniId), OPTION_FIELD(LastCallDis),
         OPTION_FIELD(EarMaxVol), OPTION_FIELD(GpsTextUsed), OPTION_FIELD(RecordDelay),
         OPTION_FIELD(CallModeDisKind), OPTION_FIELD(BlueToothOn), OPTION_FIELD(MicInBlueTooth),
         OPTION_FIELD(SpkInBlueTooth), OPTION_FIELD(WtRecordNote), OPTION_FIELD(MeasurePeriod),
         OPTION_FIELD(BhtMicGain), OPTION_FIELD(BhtSpkGain), OPTION_FIELD(ChanNumDisKind),
         OPTION_FIELD(MenuDisWorkContact), OPTION_FIELD(WanderPerod), OPTION_FIELD(Ext_Opt1),
         OPTION_FIELD(WanderEffectWait), OPTION_FIELD(Ext_Opt2), OPTION_FIELD(Scan_Pri_Current),
         OPTION_FIELD(GroupCallS_Ext), OPTION_FIELD(Contact_Compression),
         OPTION_FIELD(RX_Contact_Compression), OPTION_FIELD(File_Optimization),
         OPTION_EX_FIELD(AutoRepFreq0), OPTION_EX_FIELD(AutoRepFreq1),
         OPTION_EX_FIELD(AutoRepFreq2), OPTION_EX_FIELD(AutoRepFreq3),
         OPTION_EX_FIELD(AutoRepeaterB), OPTION_EX_FIELD(BookOwnId),
         setting(Fixed(u"AprsDistanceDis"_s), &optEx, &Optional_Ex::OptExByte1),
         OPTION_EX_FIELD(StartChUse), OPTION_EX_FIELD(StartZone1), OPTION_EX_FIELD(StartZone2),
         OPTION_EX_FIELD(StartCurChan1), OPTION_EX_FIELD(StartCurChan2),
         setting(Fixed(u"MenuLowPower"_s), &optEx, &Optional_Ex::OptExByte2),
         OPTION_EX_FIELD(BsModeCheck), OPTION_EX_FIELD(TimeBsCheck), OPTION_EX_FIELD(BsCheckTimes),
         OPTION_EX_FIELD(FixRomanStartOp), OPTION_EX_FIELD(TxDimWait), OPTION_EX_FIELD(DiviDisEn),
         OPTION_EX_FIELD(LastHeardChanSet), OPTION_EX_FIELD(ChanNameColour),
         OPTION_EX_FIELD(OutRepNote), OPTION_EX_FIELD(RxDimWait), OPTION_EX_FIELD(TimeRoamOn),
         OPTION_EX_FIELD(CurRoamZone), OPTION_EX_FIELD(RoamEffectChanDis),
         OPTION_EX_FIELD(FixTimeMute), OPTION_EX_FIELD(comVersion), OPTION_EX_FIELD(OutNoteTimes),
         OPTION_EX_FIELD(StartTestGps), OPTION_EX_FIELD(StartResetEn), OPTION_EX_FIELD(BhtHoldTime),
         OPTION_EX_FIELD(BhtHoldDelay), OPTION_EX_FIELD(WxAlarmSign), OPTION_EX_FIELD(BhtPttHold),
         OPTION_EX_FIELD(UhfAutoRep2), OPTION_EX_FIELD(VhfAutoRep2), OPTION_EX_FIELD(CurUhfAutoRep),
         OPTION_EX_FIELD(CurVhfAutoRep), OPTION_EX_FIELD(PttSleepTime), OPTION_EX_FIELD(GpsMode),
         OPTION_EX_FIELD(SteTime), OPTION_EX_FIELD(CallSignColour),
         OPTION_EX_FIELD(AutoRepMinFreqV2), OPTION_EX_FIELD(AutoRepMaxFreqV2),
         OPTION_EX_FIELD(AutoRepMinFreqU2), OPTION_EX_FIELD(autoRepMaxFreqU2),
         OPTION_EX_FIELD(DialGroupHold), OPTION_EX_FIELD(DialPrivateHold),
         OPTION_EX_FIELD(ChanNameColourB), OPTION_EX_FIELD(DigiEmgKind),
         OPTION_EX_FIELD(WorkCharDisColour), OPTION_EX_FIELD(bkpic), OPTION_EX_FIELD(TotPreEn),
         OPTION_EX_FIELD(TxAgcCon), OPTION_EX_FIELD(ZoneNameColourA),
         OPTION_EX_FIELD(ZoneNameColourB), OPTION_EX_FIELD(ApoKind), OPTION_EX_FIELD(SmsFormat),
         OPTION_EX_FIELD(ChanDisCtr), OPTION_EX_FIELD(AnaSqOnVoice), OPTION_EX_FIELD(DateDisFormat),
         OPTION_EX_FIELD(AnaMic), OPTION_EX_FIELD(ZoneBarsEn), OPTION_EX_FIELD(VcallRpheader),
         OPTION_EX_FIELD(RepCcLimit), OPTION_EX_FIELD(RepSlotPathA), OPTION_EX_FIELD(RepSlotPathB),
         OPTION_EX_FIELD(ToneDecPath), OPTION_EX_FIELD(DcsSte), OPTION_EX_FIELD(Drc),
         OPTION_EX_FIELD(DmrRasEn), OPTION_EX_FIELD(RxNr), OPTION_EX_FIELD(TxNr),
         OPTION_EX_FIELD(NightMode), OPTION_EX_FIELD(CurWxChan), OPTION_EX_FIELD(AmChanVfo),
         OPTION_EX_FIELD(CurAmChan), OPTION_EX_FIELD(AmOffset), OPTION_EX_FIELD(AmSqLevel),
         OPTION_EX_FIELD(BtNrBefore), OPTION_EX_FIELD(BtNrAfter), OPTION_EX_FIELD(SateLocalKind),
         OPTION_EX_FIELD(SateTxPower), OPTION_EX_FIELD(SateAnaSql), OPTION_EX_FIELD(SateAosLimit),
         OPTION_EX_FIELD(DigiProtocal), OPTION_EX_FIELD(NxdnMic),
         OPTION_EX_FIELD(ResetDigiProtocal), OPTION_EX_FIELD(VolType),
         OPTION_EX_FIELD(MinVolData)});
}

#undef OPTION_FIELD
#undef OPTION_EX_FIELD

ListLayout toneTips() {
    using Table = std::array<ToneTipRow, 5> ToneTip::*;
    const Table tables[] = {&ToneTip::ToneTip_S, &ToneTip::ToneTip_E, &ToneTip::ToneTip_O,
                            &ToneTip::ToneTip_A, &ToneTip::ToneTip_B};
    std::vector<ListColumn> cols;
    for (int t = 1; t <= 5; ++t) {
        const Table table = tables[t - 1];
        for (int r = 1; r <= 5; ++r) {
            const QString digits = QString::number(t) + QString::number(r);
            const size_t row = size_t(r - 1);
            cols.push_back(stored(Fixed(u"Freq"_s + digits), [table, row](const RowSource& s) {
                                return Dec((s.cp.ToneTip.*table)[row].Freq);
                            },
                            [table, row](ImportCell& c) {
                                return StoreNumber((c.b().ToneTip.*table)[row].Freq, c.value, EmptyCell::Keeps);
                            }));
            cols.push_back(stored(Fixed(u"Time"_s + digits), [table, row](const RowSource& s) {
                                return Dec((s.cp.ToneTip.*table)[row].Time);
                            },
                            [table, row](ImportCell& c) {
                                return StoreNumber((c.b().ToneTip.*table)[row].Time, c.value, EmptyCell::Keeps);
                            }));
        }
    }
    ListLayout l = Layout(ListKind::ToneTips, std::move(cols));
    l.headerEndsWithComma = true;
    l.rowEndsWithComma = true;
    return l;
}

} // namespace

std::vector<ListLayout> SettingsLayouts() {
    std::vector<ListLayout> l;
    l.push_back(aprsSettings());
    l.push_back(optionalSettings());
    l.push_back(toneTips());
    return l;
}

} // namespace hrx::columns
