// Sections 29-40 of the codeplug file body: tone tips, the GPS example text, the APRS
// settings, roaming channels and zones, the extended options, talker alias, the 256-bit and
// ARC4 keys, the position-based zone switches and the MDC1200 settings.

#include "bodyio.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/tables.h"

namespace hrx::body {

using namespace form;

namespace {

// ---- Section 29, tone tips ----

const Table<ToneTip>& ToneTipFields() {
    using Rec = ToneTip;
    // Each pair is a Freq and a Time of width 2, five pairs to a group. The A and B groups joined
    // at version 1295: a body of 1294 carries 3 x 5 pairs, one of 1295 carries 5 x 5. The table's
    // order is the order in the body, so a field put in the middle would shift the ones after it.
    static const auto t = MakeTable<Rec>({
        EachGroup(5, {HRX_FIELD(ToneTip_S[k].Freq, L(2)), HRX_FIELD(ToneTip_S[k].Time, L(2))}),
        EachGroup(5, {HRX_FIELD(ToneTip_E[k].Freq, L(2)), HRX_FIELD(ToneTip_E[k].Time, L(2))}),
        EachGroup(5, {HRX_FIELD(ToneTip_O[k].Freq, L(2)), HRX_FIELD(ToneTip_O[k].Time, L(2))}),
        EachGroup(5, {HRX_FIELD(ToneTip_A[k].Freq, L(2)).since(1295),
                      HRX_FIELD(ToneTip_A[k].Time, L(2)).since(1295)}),
        EachGroup(5, {HRX_FIELD(ToneTip_B[k].Freq, L(2)).since(1295),
                      HRX_FIELD(ToneTip_B[k].Time, L(2)).since(1295)}),
    });
    return t;
}

// The same template serves reading and writing, as the table names the fields for both; the
// direction lies in Io.
template <class Io> void ToneTips(Io& io) {
    io.record(io.cp().ToneTip, ToneTipFields());
}

// ---- Section 30, GPS example text ----

const Table<FixedText<32>>& GpsTextFields() {
    // The text is the whole record and not a member of one, so the accessor returns the record
    // itself and ignores the index.
    static const auto t = MakeTable<FixedText<32>>({
        MakeField<FixedText<32>>(
            "GpsExampleText", T(32), [](auto& r, int) -> auto& { return r; }),
    });
    return t;
}

template <class Io> void GpsText(Io& io) {
    io.record(io.cp().GpsExampleText, GpsTextFields());
}

// ---- Section 31, APRS settings, first part ----

const Table<APRS_Information>& AprsFirstFields() {
    using Rec = APRS_Information;
    // Only the last two fields have a first version: a body before 1233 gives AprsTxPower and
    // AprsPrewave 0. The others are expected in a body of any version.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(AprsUpDate, B),
        HRX_FIELD(AprsTxFreq, D(4, 5)),
        HRX_FIELD(AprsTxDelay, B),
        HRX_FIELD(AprsTxCdt, B),
        HRX_FIELD(AprsCtc, B),
        HRX_FIELD(AprsDcs, L(2)),
        HRX_FIELD(AprsTxSpace, B),
        HRX_FIELD(AprsFixTime, B),
        HRX_FIELD(AprsBeep, B),
        HRX_FIELD(FixPoinsion, B),
        HRX_FIELD(LatiDegree, B),
        HRX_FIELD(LatiMinInt, B),
        HRX_FIELD(LatiMinMark, B),
        HRX_FIELD(LatiKind, B),
        HRX_FIELD(LongtiDegree, B),
        HRX_FIELD(LongtiMinInt, B),
        HRX_FIELD(LongtiMinMark, B),
        HRX_FIELD(LongtiKind, B),
        HRX_FIELD(DestAdd, T(6)),
        HRX_FIELD(DestId, B),
        HRX_FIELD(SourceAdd, T(6)),
        HRX_FIELD(SourceId, B),
        HRX_FIELD(GateAdd, T(20)),
        HRX_FIELD(GpsTable, F(1)),
        HRX_FIELD(GpsIcon, F(1)),
        HRX_FIELD(AprsTxText, T(60)),
        HRX_FIELD(AprsTxPower, B).since(1233, 0),
        HRX_FIELD(AprsPrewave, B).since(1233, 0),
    });
    return t;
}

// Fills part of the record that section 34 completes; the two tables name different fields, so
// neither section overwrites the other.
template <class Io> void AprsFirst(Io& io) {
    io.record(io.cp().APRS_Information, AprsFirstFields());
}

// ---- Section 32, roaming channels ----

const Table<Wander_Channel>& RoamChannelFields() {
    using Rec = Wander_Channel;
    // The section starts at 1233 and its records grew after that. A channel in a body of 1233 has
    // the two frequencies alone and gets CC 16 and Slot 2; in a body of 1235 it has CC and Slot
    // too, and only the name falls back.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(RX_Freq, D(4, 5)),
        HRX_FIELD(TX_Freq, D(4, 5)),
        HRX_FIELD(CC, B).since(1234, 16),
        HRX_FIELD(Slot, B).since(1234, 2),
        HRX_FIELD(WCName, T(16)).since(1236, 0),
    });
    return t;
}

// The reset clears Valid alone, so a channel the body does not list may still hold old
// frequencies. Test Valid before using the other fields.
const ListForm<Wander_Channel> RoamChannelList{
    .name = "section 32, roaming channels",
    .countWidth = 2,
    .indexWidth = 2,
    .used = ValidUsed<Wander_Channel>,
    .reset = [](Wander_Channel& r, std::size_t) { r.Valid = 0; },
    .markRead = MarkValid<Wander_Channel>,
};

// A body before 1233 has no count here. Reading one would take bytes of the next section, so the
// list goes to none instead.
template <class Io> void RoamChannels(Io& io) {
    if (!io.has(1233)) return io.none(io.cp().Wander_Channel, RoamChannelList);
    io.counted(io.cp().Wander_Channel, RoamChannelList, RoamChannelFields());
}

// ---- Section 33, roaming zones ----

const Table<Cur_RomaZones>& RoamZoneFields() {
    using Rec = Cur_RomaZones;
    // RomaCH_Index is carried as far as the member count goes, so RomaCH_Count must stand before
    // it: a reader needs the count first. The link is made by the field's name as a string, which
    // has to follow a renaming of the field.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(Name, T(16)),
        HRX_FIELD(RomaCH_Count, B),
        HRX_FIELD(RomaCH_Index[k], B).members("RomaCH_Count", RoamZoneMemberCount),
    });
    return t;
}

const ListForm<Cur_RomaZones> RoamZoneList{
    .name = "section 33, roaming zones",
    .countWidth = 2,
    .indexWidth = 2,
    .used = ValidUsed<Cur_RomaZones>,
    .reset =
        [](Cur_RomaZones& r, std::size_t p) {
            // Runs first, so that the member list ends up empty whatever this call leaves in it.
            // Unused members become -1, which no array index can be, so none passes for channel 0.
            InitNumbered(r, p);
            r.RomaCH_Count = 0;
            r.RomaCH_Index.fill(-1);
        },
    .markRead = MarkValid<Cur_RomaZones>,
};

template <class Io> void RoamZones(Io& io) {
    if (!io.has(1248)) return io.none(io.cp().RomaZoneList, RoamZoneList);
    io.counted(io.cp().RomaZoneList, RoamZoneList, RoamZoneFields());
}

// ---- Section 34, APRS settings, second part ----

const Table<APRS_Information>& AprsSecondFields() {
    using Rec = APRS_Information;
    // Fields sit where their version added them, so related arrays are split. DigiAprsSlot comes
    // in two steps: a body of 1245 has slot 0 alone, one of 1246 adds slots 1 to 7, the trailing 1
    // being the first index. SSID follows all 32 pairs of RecAllow and ID, because it came at 1285
    // and they at 1284; inside the group it would break up the pairs. The fixed positions are 4
    // and 3 here, which with the one of section 31 makes 8, as many as FixPositionName has names.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(AprsUpKind, B).since(1240, 0),
        HRX_FIELD(DigiAprsUpDate, B).since(1240, 0),
        HRX_FIELD(DigiUpNum, B).since(1240, 1),
        HRX_FIELD(DigiUpAttr, B).since(1240, 0),
        HRX_FIELD(DigiUpId, L(3)).since(1240, 1),
        Each(8, HRX_FIELD(DigiUpChan[k], L(2)).since(1240, 0)),
        HRX_FIELD(AprsRoamSet, B).since(1244, 0),
        HRX_FIELD(DigiAprsSlot[k], B).at(0).since(1245, 0),
        Each(7, HRX_FIELD(DigiAprsSlot[k], B).since(1246, 0), 1),
        HRX_FIELD(AprsBsEnWait, B).since(1251, 0),
        HRX_FIELD(AprsSpare1, B).since(1256, 0),
        HRX_FIELD(AprsSpare2, L(4)).since(1268, 0),
        HRX_FIELD(AprsSpare3, B).since(1268, 0),
        Each(8, HRX_FIELD(DigiUpId1[k], L(4)).since(1269, 0)),
        Each(8, HRX_FIELD(DigiUpAttr1[k], B).since(1269, 0)),
        HRX_FIELD(AnaAprsIdCheck, B).since(1284, 0),
        EachGroup(32, {HRX_FIELD(ANA_APRS[k].RecAllow, B).since(1284, 0),
                       HRX_FIELD(ANA_APRS[k].ID, F(6)).since(1284, 0)}),
        Each(32, HRX_FIELD(ANA_APRS[k].SSID, B).since(1285, 0)),
        HRX_FIELD(GateAdd1, F(36)).since(1285, 0),
        HRX_FIELD(AprsDisTime, B).since(1286, 0),
        HRX_FIELD(AprsHighData, L(4)).since(1286, 0),
        HRX_FIELD(AprsRecFilter_bit_0, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_1, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_2, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_3, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_4, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_5, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_6, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_7, B).since(1287, 0),
        HRX_FIELD(AprsRecFilter_bit_8, B).since(1287, 0),
        HRX_FIELD(AnaAprsTxWn, B).since(1288, 0),
        HRX_FIELD(highunit, B).since(1290, 0),
        Each(8, HRX_FIELD(ANA_AprsTxFreq1[k], D(4, 5)).since(1293, 0)),
        HRX_FIELD(AprsPassAll, B).since(1302, 0),
        HRX_FIELD(DigiAprsSwitch, B).since(1302, 0), // AprsExByte2
        EachGroup(4, {HRX_FIELD(LatiDegree_1[k], B).since(1302),
                      HRX_FIELD(LatiMinInt_1[k], B).since(1302),
                      HRX_FIELD(LatiMinMark_1[k], B).since(1302),
                      HRX_FIELD(LatiKind_1[k], B).since(1302),
                      HRX_FIELD(LongtiDegree_1[k], B).since(1302),
                      HRX_FIELD(LongtiMinInt_1[k], B).since(1302),
                      HRX_FIELD(LongtiMinMark_1[k], B).since(1302),
                      HRX_FIELD(LongtiKind_1[k], B).since(1302)}),
        EachGroup(3, {HRX_FIELD(LatiDegree_2[k], B).since(1302),
                      HRX_FIELD(LatiMinInt_2[k], B).since(1302),
                      HRX_FIELD(LatiMinMark_2[k], B).since(1302),
                      HRX_FIELD(LatiKind_2[k], B).since(1302),
                      HRX_FIELD(LongtiDegree_2[k], B).since(1302),
                      HRX_FIELD(LongtiMinInt_2[k], B).since(1302),
                      HRX_FIELD(LongtiMinMark_2[k], B).since(1302),
                      HRX_FIELD(LongtiKind_2[k], B).since(1302)}),
        Each(8, HRX_FIELD(FixPositionName[k], T(16)).since(1302)), // AprsPosName
    });
    return t;
}

template <class Io> void AprsSecond(Io& io) {
    auto& a = io.cp().APRS_Information;
    io.record(a, AprsSecondFields());
    // Hands highunit on apart from the record, so this has to follow the read. A body before 1290
    // gives 0. The writer drops the line at compile time, so its Io needs no extras for it.
    if constexpr (Io::reading) io.extras().heightUnit = io.has(1290) ? a.highunit : 0;
}

// ---- Section 35, extended options ----

// Older bodies give the auto-repeater ranges the receive limits of the bands: band 1 for
// the first pair, band 0 for the second. The limits are those of the band the file's header
// gave (section 0), so a file reads the same whatever codeplug was open before.
double Band1Low(const Codeplug& image) {
    // The fallback is a function and not a number, because the table is static and built once
    // while the limit depends on the image being read. The band must already be set when section
    // 35 is read.
    return BandLimitsOf(image.CodeplugSettings.Band).BandRxMin[1];
}
double Band1High(const Codeplug& image) {
    return BandLimitsOf(image.CodeplugSettings.Band).BandRxMax[1];
}
// Band 0 goes to AutoRepFreq2 and AutoRepFreq3; another index here would give the second pair the
// wrong range in files before 1241.
double Band0Low(const Codeplug& image) {
    return BandLimitsOf(image.CodeplugSettings.Band).BandRxMin[0];
}
double Band0High(const Codeplug& image) {
    return BandLimitsOf(image.CodeplugSettings.Band).BandRxMax[0];
}

const Table<Optional_Ex>& ExtendedFields() {
    using Rec = Optional_Ex;
    // The versions rise down the table, so an older body carries a first part of it: one of 1250
    // ends after TxDimWait, and the fields from DiviDisEn (1251) on are absent. A new field
    // belongs at the end with its own version, since one put in between would shift the rest in
    // bodies already saved. StartCurChan1 and StartCurChan2 fall back to 250 and not to 0, and
    // from 1300 on the fields name no fallback.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(AutoRepeaterB, B).since(1241, 0),
        HRX_FIELD(AutoRepFreq0, D(4, 5)).sinceBy(1241, Band1Low),
        HRX_FIELD(AutoRepFreq1, D(4, 5)).sinceBy(1241, Band1High),
        HRX_FIELD(AutoRepFreq2, D(4, 5)).sinceBy(1241, Band0Low),
        HRX_FIELD(AutoRepFreq3, D(4, 5)).sinceBy(1241, Band0High),
        HRX_FIELD(BookOwnId, B).since(1242, 0),
        HRX_FIELD(OptExByte1, B).since(1243, 0),
        HRX_FIELD(StartChUse, B).since(1245, 0),
        HRX_FIELD(StartZone1, B).since(1245, 0),
        HRX_FIELD(StartZone2, B).since(1245, 0),
        HRX_FIELD(StartCurChan1, B).since(1245, 250),
        HRX_FIELD(StartCurChan2, B).since(1245, 250),
        HRX_FIELD(OptExByte2, B).since(1245, 0),
        HRX_FIELD(BsModeCheck, B).since(1247, 0),
        HRX_FIELD(TimeBsCheck, B).since(1247, 0),
        HRX_FIELD(BsCheckTimes, B).since(1248, 0),
        HRX_FIELD(FixRomanStartOp, B).since(1248, 0),
        HRX_FIELD(TxDimWait, B).since(1249, 0),
        HRX_FIELD(DiviDisEn, B).since(1251, 0),
        HRX_FIELD(LastHeardChanSet, B).since(1251, 0),
        HRX_FIELD(ChanNameColour, B).since(1255, 0),
        HRX_FIELD(OutRepNote, B).since(1255, 0),
        HRX_FIELD(RxDimWait, B).since(1255, 0),
        HRX_FIELD(TimeRoamOn, B).since(1255, 0),
        HRX_FIELD(CurRoamZone, B).since(1255, 0),
        HRX_FIELD(RoamEffectChanDis, B).since(1256, 0),
        HRX_FIELD(FixTimeMute, B).since(1256, 0),
        HRX_FIELD(comVersion, B).since(1257, 0),
        HRX_FIELD(OutNoteTimes, B).since(1258, 0),
        HRX_FIELD(StartTestGps, B).since(1259, 0),
        HRX_FIELD(StartResetEn, B).since(1260, 0),
        HRX_FIELD(BhtHoldTime, B).since(1262, 0),
        HRX_FIELD(BhtHoldDelay, B).since(1263, 0),
        HRX_FIELD(WxAlarmSign, B).since(1264, 0),
        HRX_FIELD(BhtPttHold, B).since(1265, 0),
        HRX_FIELD(UhfAutoRep2, B).since(1265, 0),
        HRX_FIELD(VhfAutoRep2, B).since(1265, 0),
        HRX_FIELD(CurUhfAutoRep, B).since(1265, 0),
        HRX_FIELD(CurVhfAutoRep, B).since(1265, 0),
        HRX_FIELD(PttSleepTime, B).since(1266, 0),
        HRX_FIELD(GpsMode, B).since(1266, 0),
        HRX_FIELD(SteTime, B).since(1266, 0),
        HRX_FIELD(CallSignColour, B).since(1266, 0),
        HRX_FIELD(AutoRepMinFreqV2, D(4, 5)).since(1267, 0),
        HRX_FIELD(AutoRepMaxFreqV2, D(4, 5)).since(1267, 0),
        HRX_FIELD(AutoRepMinFreqU2, D(4, 5)).since(1267, 0),
        HRX_FIELD(autoRepMaxFreqU2, D(4, 5)).since(1267, 0),
        HRX_FIELD(DialGroupHold, B).since(1270, 0),
        HRX_FIELD(DialPrivateHold, B).since(1270, 0),
        HRX_FIELD(ChanNameColourB, B).since(1273, 0),
        HRX_FIELD(DigiEmgKind, B).since(1273, 0),
        HRX_FIELD(WorkCharDisColour, B).since(1274, 0),
        HRX_FIELD(bkpic, B).since(1276, 0),
        HRX_FIELD(TotPreEn, B).since(1277, 0),
        HRX_FIELD(TxAgcCon, B).since(1277, 0),
        HRX_FIELD(ZoneNameColourA, B).since(1279, 0),
        HRX_FIELD(ZoneNameColourB, B).since(1279, 0),
        HRX_FIELD(ApoKind, B).since(1279, 0),
        HRX_FIELD(SmsFormat, B).since(1281, 0),
        HRX_FIELD(ChanDisCtr, B).since(1288, 0),
        HRX_FIELD(AnaSqOnVoice, B).since(1288, 0),
        HRX_FIELD(DateDisFormat, B).since(1288, 0),
        HRX_FIELD(AnaMic, B).since(1288, 0),
        HRX_FIELD(ZoneBarsEn, B).since(1291, 0),
        HRX_FIELD(VcallRpheader, B).since(1298, 0),
        HRX_FIELD(RepMode, B).since(1299, 0),
        HRX_FIELD(RepCcLimit, B).since(1299, 0),
        HRX_FIELD(RepSlotPathA, B).since(1299, 0),
        HRX_FIELD(RepSlotPathB, B).since(1299, 0),
        HRX_FIELD(ToneDecPath, B).since(1299, 0),
        HRX_FIELD(DcsSte, B).since(1299, 0),
        HRX_FIELD(Drc, B).since(1299, 0),
        HRX_FIELD(DmrRasEn, B).since(1299, 0),
        HRX_FIELD(RxNr, B).since(1299, 0),
        HRX_FIELD(TxNr, B).since(1299, 0),
        HRX_FIELD(NightMode, B).since(1300),
        HRX_FIELD(CurWxChan, B).since(1302),
        HRX_FIELD(AmChanVfo, B).since(1302),
        HRX_FIELD(CurAmChan, B).since(1302),
        HRX_FIELD(AmOffset, B).since(1302),
        HRX_FIELD(AmSqLevel, B).since(1302),
        HRX_FIELD(BtNrBefore, B).since(1303),
        HRX_FIELD(BtNrAfter, B).since(1303),
        HRX_FIELD(SateLocalKind, B).since(1303),
        HRX_FIELD(SateTxPower, B).since(1303),
        HRX_FIELD(SateAnaSql, B).since(1303),
        HRX_FIELD(SateAosLimit, B).since(1303),
        HRX_FIELD(DigiProtocal, B).since(1303),
        HRX_FIELD(NxdnMic, B).since(1311),
        HRX_FIELD(ResetDigiProtocal, B).since(1311),
        HRX_FIELD(VolType, B).since(1313),
        HRX_FIELD(MinVolData, B).since(1313),
        HRX_FIELD(WxMoni, B).since(1317),
        HRX_FIELD(WxScan, B).since(1317),
        HRX_FIELD(isNXDN, B).since(1318).setBySave(), // the packer puts the NXDN switch here
        HRX_FIELD(AmFreqStep, B).since(1319),
        HRX_FIELD(RepIdLimit, B).since(1319),
        HRX_FIELD(SubSpkInTx, B).since(1320),
        HRX_FIELD(SimpRepter, B).since(1321),
        HRX_FIELD(SimpRepterVoiceEn, B).since(1321),
        HRX_FIELD(SimpRepterSlot, B).since(1321),
    });
    return t;
}

template <class Io> void Extended(Io& io) {
    auto& x = io.cp().Optional_Ex;
    io.record(x, ExtendedFields());
    // Bodies before 1318 say nothing about NXDN, so nxdnEnabled is left as it was and not switched
    // off. Only the value 1 turns it on. The record must have been read first.
    if constexpr (Io::reading)
        if (io.has(1318)) io.extras().nxdnEnabled = x.isNXDN == 1;
}

// ---- Section 36, talker alias ----

const Table<Talk_Alias>& TalkAliasFields() {
    using Rec = Talk_Alias;
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(SctTxTalkAliasEn, B).since(1254, 0),
        HRX_FIELD(SctTxTalkAliasKind, B).since(1254, 0),
        HRX_FIELD(SctRxTalkAliasDis, B).since(1254, 0),
        HRX_FIELD(SctTalkAliasForm, B).since(1254, 0),
        HRX_FIELD(ExTxTalkAliasName, T(27)).since(1254, 0),
    });
    return t;
}

template <class Io> void TalkAlias(Io& io) {
    io.record(io.cp().Talk_Alias, TalkAliasFields());
}

// ---- Section 37, 256-bit encryption keys ----

const Table<EMG_Code32s>& KeyFields() {
    using Rec = EMG_Code32s;
    // The key has two entries because its width changed. A body of 1261 to 1270 carries 32, one
    // from 1271 on carries 64, and the ranges do not overlap. Only the first entry names a
    // fallback, which covers bodies before 1261; one on the second would put 0 over the key just
    // read from, say, a body of 1265.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(EMG_Key, F(32)).since(1261, 0).till(1270),
        HRX_FIELD(EMG_Key, F(64)).since(1271),
        HRX_FIELD(key_id, B).since(1261, 0),
        HRX_FIELD(aes_key_num, B).since(1261, 0),
    });
    return t;
}

template <class Io> void Keys(Io& io) {
    io.records(io.cp().EMG_Code32s, KeyFields());
}

// ---- Section 38, position-based zone switches ----

const Table<STR_ZONE_BARS>& ZoneBarFields() {
    using Rec = STR_ZONE_BARS;
    // Zone falls back to 255 while the others fall back to 0, so with an older body a switch is
    // off and does not name zone 0.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(OnOff, B).since(1291, 0),
        HRX_FIELD(Zone, B).since(1291, 255),
        HRX_FIELD(LatiDegree, B).since(1291, 0),
        HRX_FIELD(LatiMinInt, B).since(1291, 0),
        HRX_FIELD(LatiMinMark, B).since(1291, 0),
        HRX_FIELD(LatiKind, B).since(1291, 0),
        HRX_FIELD(LongtiDegree, B).since(1291, 0),
        HRX_FIELD(LongtiMinInt, B).since(1291, 0),
        HRX_FIELD(LongtiMinMark, B).since(1291, 0),
        HRX_FIELD(LongtiKind, B).since(1291, 0),
        HRX_FIELD(Radius, L(2)).since(1291, 0),
    });
    return t;
}

template <class Io> void ZoneBars(Io& io) {
    // A span is a view, so narrowing it changes how many records are handled and not the array.
    // The first half of the test below matters: a body of 1290 carries no switches, and all of
    // them have to go through the table to get their fallbacks. So 1290 takes the full span, 1292
    // takes 16 and 1294 the full span again.
    auto bars = Span(io.cp().STR_ZONE_BARS);
    // "V1291" to "V1293" carry the first 16 switches; the others keep what they hold.
    if (io.has(1291) && !io.has(1294)) bars = bars.first(16);
    io.records(bars, ZoneBarFields());
}

// ---- Section 39, ARC4 keys ----

const Table<ARC4s>& Arc4Fields() {
    using Rec = ARC4s;
    // The version sits on the fields and not on the section, so with a body before 1297 the keys
    // still pass through the table and fall back to 0.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(key_id, B).since(1297, 0),
        HRX_FIELD(emg_key, F(10)).since(1297, 0),
    });
    return t;
}

template <class Io> void Arc4Keys(Io& io) {
    io.records(io.cp().ARC4s, Arc4Fields());
}

// ---- Section 40, MDC1200 settings ----

const Table<mdc>& MdcFields() {
    using Rec = mdc;
    // No field names a version, as Mdc checks 1299 for the whole section. A field added later
    // needs its own since, or bodies from 1299 on that lack it would be misread.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(DEC_Beep, B),
        HRX_FIELD(DEC_PreTm, B),
        HRX_FIELD(DEC_DECTM, B),
        HRX_FIELD(DEC_PRI_ID, L(4)),
        HRX_FIELD(DEC_GROUP_ID, L(4)),
        HRX_FIELD(DEC_ACK_WAIT, B),
        HRX_FIELD(DEC_COUNT, B),
        HRX_FIELD(MdcKillEn, B),
        HRX_FIELD(MdcRemoteEn, B),
        HRX_FIELD(MdcMoniTime, B),
    });
    return t;
}

const Table<mdc_list>& MdcCallFields() {
    using Rec = mdc_list;
    // Both ID entries must stay: without the second, ENC_GROUP_ID and the fields after it would be
    // read from the wrong place. On reading, the later value is the one kept.
    static const auto t = MakeTable<Rec>({
        HRX_FIELD(ID, B),
        HRX_FIELD(ENC_Valid, B),
        HRX_FIELD(Enc_Type, B),
        HRX_FIELD(ENC_KIND, B),
        HRX_FIELD(ENC_MDC_ACK, B),
        HRX_FIELD(ID, B), // the same field a second time
        HRX_FIELD(ENC_GROUP_ID, L(4)),
        HRX_FIELD(ENC_PRI_ID, L(4)),
        HRX_FIELD(ENC_MDC_ENC_NAME, T(24)),
    });
    return t;
}

// A body before 1299 leaves the MDC settings and calls as they are, with no fallback, unlike the
// roaming lists, which go to none. In the body the settings come first and the calls follow.
template <class Io> void Mdc(Io& io) {
    if (!io.has(1299)) return;
    io.record(io.cp().mdc, MdcFields());
    io.records(io.cp().mdc.mdc_list, MdcCallFields());
}

// The entries stand in section order, 29 to 40. Keep it so when adding one, since a body is taken
// front to back.
const Section ExtraSectionsTable[] = {
    HRX_SECTION(29, "section 29, tone tips", ToneTips),
    HRX_SECTION(30, "section 30, GPS example text", GpsText),
    HRX_SECTION(31, "section 31, APRS settings", AprsFirst),
    HRX_SECTION(32, "section 32, roaming channels", RoamChannels),
    HRX_SECTION(33, "section 33, roaming zones", RoamZones),
    HRX_SECTION(34, "section 34, APRS settings (second part)", AprsSecond),
    HRX_SECTION(35, "section 35, extended options", Extended),
    HRX_SECTION(36, "section 36, talker alias", TalkAlias),
    HRX_SECTION(37, "section 37, 256-bit keys", Keys),
    HRX_SECTION(38, "section 38, zone switches", ZoneBars),
    HRX_SECTION(39, "section 39, ARC4 keys", Arc4Keys),
    HRX_SECTION(40, "section 40, MDC1200 settings", Mdc),
};

} // namespace

// The span points at a static table, so it stays valid for the whole run and copies nothing.
std::span<const Section> ExtraSections() {
    return ExtraSectionsTable;
}

} // namespace hrx::body
