// Bodies of every accepted tag, "V1231" to "V1321": written from one codeplug under the tag,
// each must open with what the tag carries and, for every item a later tag added, the
// default that the version history gives a file without it.

#include "bodycodeplugs.h"
#include "bodyfixture.h"
#include "bodysample.h"

#include "core/records/programstate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::Specimen;

// Hands each record over by reference, so the function must take it as auto& for its change to
// reach the list.
template <class L, class F> void ForAll(L& list, F f) {
    for (auto& r : list)
        f(r);
}

// One item of the version history: the first tag that carries it, and what a body of an
// older tag gives instead, applied to the codeplug that was written (`d`: the defaults of a
// new codeplug, which "unchanged" items keep).
struct Added {
    // The tag as a number, 1232 for "V1232". The test compares it with the tag being written and
    // applies the row to every tag below it.
    int from;
    const char* item;
    // A plain function pointer, so the rows can only be lambdas that capture nothing. A row that
    // leaves the second parameter unnamed gives fixed values, or values made from the written
    // codeplug; one that names it falls back to a new codeplug.
    void (*older)(Codeplug& e, const Codeplug& d);
};

// These macros work on the names e and d, so each lambda in the table has to call its parameters
// that. Each of the first three names a member that can be assigned or filled.
#define OPT(field) e.CodeplugSettings.option.field
#define APRS(field) e.APRS_Information.field
#define EXT(field) e.Optional_Ex.field
// Takes a member, a record or a whole list over from the defaults. Inside a loop the path may
// carry the index, so the same entry of both codeplugs is meant.
#define KEEP(path) e.path = d.path

// Rows have to stay in rising order of their tags, because the test applies them from the end to
// the front and a lower row must have the last word. For tag 1240 the row of 1271 first cuts the
// keys to 32 characters, and the row of 1261 then empties them.
const Added History[] = {
    {1232, "Bluetooth options", [](Codeplug& e, const Codeplug&) {
         OPT(BlueToothOn) = OPT(MicInBlueTooth) = OPT(SpkInBlueTooth) = OPT(WtRecordNote) = 0;
     }},
    {1233, "APRS power and preamble", [](Codeplug& e, const Codeplug&) {
         APRS(AprsTxPower) = APRS(AprsPrewave) = 0;
     }},
    {1233, "roaming channels", [](Codeplug& e, const Codeplug&) {
         // Clearing Valid is all that is done to drop a record. The comparison goes by written
         // bodies, so other fields left in it count only as far as the writer puts them out.
         ForAll(e.Wander_Channel, [](auto& r) { r.Valid = 0; });
     }},
    {1234, "roaming channel colour code and slot", [](Codeplug& e, const Codeplug&) {
         // Not zeros: a body of tag 1233 has the channels but not these two fields, and they open
         // as 16 and 2.
         ForAll(e.Wander_Channel, [](auto& r) {
             r.CC = 16;
             r.Slot = 2;
         });
     }},
    {1235, "MeasurePeriod", [](Codeplug& e, const Codeplug&) { OPT(MeasurePeriod) = 5; }},
    {1236, "Bluetooth gains and display options", [](Codeplug& e, const Codeplug&) {
         OPT(BhtMicGain) = OPT(BhtSpkGain) = OPT(ChanNumDisKind) = OPT(MenuDisWorkContact) =
             OPT(WanderPerod) = 0;
     }},
    {1236, "friends", [](Codeplug& e, const Codeplug&) {
         ForAll(e.RxContacts, [](auto& r) { r.MyFriend = 0; });
     }},
    {1236, "roaming channel names", [](Codeplug& e, const Codeplug&) {
         // Storing an empty text leaves a lone NUL in the field, which is what reading an empty
         // text gives.
         ForAll(e.Wander_Channel, [](auto& r) { Specimen::store(r.WCName, QString()); });
     }},
    {1237, "Ext_Opt1, WanderEffectWait", [](Codeplug& e, const Codeplug&) {
         OPT(Ext_Opt1) = OPT(WanderEffectWait) = 0;
     }},
    {1237, "link_measure", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.link_measure = 0; });
     }},
    {1238, "Ext_Opt2", [](Codeplug& e, const Codeplug&) { OPT(Ext_Opt2) = 0; }},
    {1238, "simplex", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.simplex = 0; });
     }},
    {1239, "the 7-byte 5Tone decode ID", [](Codeplug& e, const Codeplug&) {
         // The 6-byte field of older bodies, cut and taken over.
         Tone5Data& t = e.CodeplugSettings.Tone5Data;
         // The test stores ABCDEFG, so a body below 1239 brings back ABCDEF, and the row puts that
         // in both fields. UncodeTones2 has to be set from the cut text, not from its own value in
         // the written codeplug.
         const QString id = t.UncodeTones_Reserved.text().left(6);
         Specimen::store(t.UncodeTones_Reserved, id);
         Specimen::store(t.UncodeTones2, id);
     }},
    {1240, "digital APRS reports", [](Codeplug& e, const Codeplug&) {
         APRS(AprsUpKind) = APRS(DigiAprsUpDate) = APRS(DigiUpAttr) = 0;
         // One report with ID 1 is the fallback, unlike the kind, update and attribute fields and
         // the channels, which go to 0.
         APRS(DigiUpNum) = 1;
         APRS(DigiUpId) = 1;
         APRS(DigiUpChan).fill(0);
     }},
    {1241, "auto-repeater ranges", [](Codeplug& e, const Codeplug&) {
         // The band is read from the expected codeplug, a copy of the written one, so the limits
         // follow the file. The order is crossed: the first pair of frequencies takes limits 1 and
         // the second pair limits 0.
         const BandLimits p = BandLimitsOf(e.CodeplugSettings.Band);
         EXT(AutoRepeaterB) = 0;
         EXT(AutoRepFreq0) = p.BandRxMin[1];
         EXT(AutoRepFreq1) = p.BandRxMax[1];
         EXT(AutoRepFreq2) = p.BandRxMin[0];
         EXT(AutoRepFreq3) = p.BandRxMax[0];
     }},
    {1242, "channel APRS fields", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) {
             r.AprsUpDate = r.DigiAprsUpDate = r.AprsUpKind = r.DigiAprsUpNum = 0;
         });
     }},
    {1242, "BookOwnId", [](Codeplug& e, const Codeplug&) { EXT(BookOwnId) = 0; }},
    {1243, "OptExByte1", [](Codeplug& e, const Codeplug&) { EXT(OptExByte1) = 0; }},
    {1244, "AprsRoamSet", [](Codeplug& e, const Codeplug&) { APRS(AprsRoamSet) = 0; }},
    {1245, "Offset_Fre_Ex", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.Offset_Fre_Ex = 0; });
     }},
    {1245, "the first digital APRS slot", [](Codeplug& e, const Codeplug&) {
         // Clears all the slots, including those the row of 1246 has already cleared. A body of
         // tag 1245 itself keeps slot 0 and loses only the others.
         APRS(DigiAprsSlot).fill(0);
     }},
    {1245, "start channel options", [](Codeplug& e, const Codeplug&) {
         EXT(StartChUse) = EXT(StartZone1) = EXT(StartZone2) = EXT(OptExByte2) = 0;
         // The two start channels fall back to 250, while the zones and switches beside them go to
         // 0.
         EXT(StartCurChan1) = EXT(StartCurChan2) = 250;
     }},
    {1246, "the other digital APRS slots", [](Codeplug& e, const Codeplug&) {
         // Starts at 1 because tag 1245 already carries slot 0; starting at 0 would expect that
         // body to lose a value it holds.
         for (int k = 1; k < 8; ++k) APRS(DigiAprsSlot)[k] = 0;
     }},
    {1247, "BsModeCheck, TimeBsCheck", [](Codeplug& e, const Codeplug&) {
         EXT(BsModeCheck) = EXT(TimeBsCheck) = 0;
     }},
    {1248, "roaming zones", [](Codeplug& e, const Codeplug&) {
         ForAll(e.RomaZoneList, [](auto& r) { r.Valid = 0; });
     }},
    {1248, "BsCheckTimes, FixRomanStartOp", [](Codeplug& e, const Codeplug&) {
         EXT(BsCheckTimes) = EXT(FixRomanStartOp) = 0;
     }},
    {1249, "TxDimWait", [](Codeplug& e, const Codeplug&) { EXT(TxDimWait) = 0; }},
    {1250, "channel CurRoamZone", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.CurRoamZone = 0; });
     }},
    {1251, "AprsBsEnWait", [](Codeplug& e, const Codeplug&) { APRS(AprsBsEnWait) = 0; }},
    {1251, "DiviDisEn, LastHeardChanSet", [](Codeplug& e, const Codeplug&) {
         EXT(DiviDisEn) = EXT(LastHeardChanSet) = 0;
     }},
    {1252, "Response", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.Response = 0; });
     }},
    {1253, "the edition byte: older bodies pack the contacts", [](Codeplug& e, const Codeplug&) {
         // The test names this contact 李四 Li. In the packed form each of the two Chinese
         // characters comes back as a question mark and the rest of the name is kept.
         Specimen::store(e.Contacts[0].Name, u"?? Li"_s);
     }},
    {1254, "talker alias", [](Codeplug& e, const Codeplug&) {
         Talk_Alias& t = e.Talk_Alias;
         t.SctTxTalkAliasEn = t.SctTxTalkAliasKind = t.SctRxTalkAliasDis = t.SctTalkAliasForm = 0;
         Specimen::store(t.ExTxTalkAliasName, QString());
     }},
    {1255, "radio ID names of 26 bytes", [](Codeplug& e, const Codeplug&) {
         // The cut counts characters, which equals bytes here because the test's name is plain
         // ASCII: "A radio ID of 26 bytes" becomes "A radio ID of 26". Records that are not valid
         // are left as they are.
         ForAll(e.SelfCodeData, [](auto& r) {
             if (r.Valid > 0) Specimen::store(r.Name, r.Name.text().left(16));
         });
     }},
    {1255, "colours and roaming options", [](Codeplug& e, const Codeplug&) {
         EXT(ChanNameColour) = EXT(OutRepNote) = EXT(RxDimWait) = EXT(TimeRoamOn) =
             EXT(CurRoamZone) = 0;
     }},
    {1256, "AprsSpare1", [](Codeplug& e, const Codeplug&) { APRS(AprsSpare1) = 0; }},
    {1256, "RoamEffectChanDis, FixTimeMute", [](Codeplug& e, const Codeplug&) {
         EXT(RoamEffectChanDis) = EXT(FixTimeMute) = 0;
     }},
    {1257, "comVersion", [](Codeplug& e, const Codeplug&) { EXT(comVersion) = 0; }},
    {1258, "roam_forbid", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.roam_forbid = 0; });
     }},
    {1258, "OutNoteTimes", [](Codeplug& e, const Codeplug&) { EXT(OutNoteTimes) = 0; }},
    {1259, "StartTestGps", [](Codeplug& e, const Codeplug&) { EXT(StartTestGps) = 0; }},
    {1260, "StartResetEn", [](Codeplug& e, const Codeplug&) { EXT(StartResetEn) = 0; }},
    {1261, "256-bit keys", [](Codeplug& e, const Codeplug&) {
         // The IDs go together with the key, so a body below 1261 opens with nothing of these
         // records' contents, whatever the later row for 64-byte keys left of them.
         ForAll(e.EMG_Code32s, [](auto& r) {
             Specimen::store(r.EMG_Key, QString());
             r.key_id = r.aes_key_num = 0;
         });
     }},
    {1262, "BhtHoldTime", [](Codeplug& e, const Codeplug&) { EXT(BhtHoldTime) = 0; }},
    {1263, "BhtHoldDelay", [](Codeplug& e, const Codeplug&) { EXT(BhtHoldDelay) = 0; }},
    {1264, "WxAlarmSign", [](Codeplug& e, const Codeplug&) { EXT(WxAlarmSign) = 0; }},
    {1265, "Bluetooth hold and second repeater offsets", [](Codeplug& e, const Codeplug&) {
         EXT(BhtPttHold) = EXT(UhfAutoRep2) = EXT(VhfAutoRep2) = EXT(CurUhfAutoRep) =
             EXT(CurVhfAutoRep) = 0;
     }},
    {1266, "PttSleepTime, GpsMode, SteTime, CallSignColour", [](Codeplug& e, const Codeplug&) {
         EXT(PttSleepTime) = EXT(GpsMode) = EXT(SteTime) = EXT(CallSignColour) = 0;
     }},
    {1267, "second auto-repeater ranges", [](Codeplug& e, const Codeplug&) {
         // The second ranges go to 0, unlike the first ones, which an older body fills from the
         // limits of its band.
         EXT(AutoRepMinFreqV2) = EXT(AutoRepMaxFreqV2) = EXT(AutoRepMinFreqU2) =
             EXT(autoRepMaxFreqU2) = 0;
     }},
    {1268, "AprsSpare2, AprsSpare3", [](Codeplug& e, const Codeplug&) {
         APRS(AprsSpare2) = 0;
         APRS(AprsSpare3) = 0;
     }},
    {1269, "report IDs per channel", [](Codeplug& e, const Codeplug&) {
         APRS(DigiUpId1).fill(0);
         APRS(DigiUpAttr1).fill(0);
     }},
    {1270, "DialGroupHold, DialPrivateHold", [](Codeplug& e, const Codeplug&) {
         EXT(DialGroupHold) = EXT(DialPrivateHold) = 0;
     }},
    {1271, "64-byte keys", [](Codeplug& e, const Codeplug&) {
         // Bodies from 1261 to 1270 carry the first 32 characters of a key, so the rest is cut and
         // not the whole key dropped. Below 1261 this result is overwritten with an empty key.
         ForAll(e.EMG_Code32s,
                [](auto& r) { Specimen::store(r.EMG_Key, r.EMG_Key.text().left(32)); });
     }},
    {1272, "set_tdma_item_en", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.set_tdma_item_en = 0; });
     }},
    {1273, "NormalEmgCode", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.NormalEmgCode = 0; });
     }},
    {1273, "ChanNameColourB, DigiEmgKind", [](Codeplug& e, const Codeplug&) {
         EXT(ChanNameColourB) = EXT(DigiEmgKind) = 0;
     }},
    {1274, "WorkCharDisColour", [](Codeplug& e, const Codeplug&) { EXT(WorkCharDisColour) = 0; }},
    {1275, "mul_emg, random_emg", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.mul_emg = r.random_emg = 0; });
     }},
    {1276, "bkpic", [](Codeplug& e, const Codeplug&) { EXT(bkpic) = 0; }},
    {1277, "TotPreEn, TxAgcCon", [](Codeplug& e, const Codeplug&) {
         EXT(TotPreEn) = EXT(TxAgcCon) = 0;
     }},
    {1278, "sms_rec", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.sms_rec = 0; });
     }},
    {1279, "zone name colours, ApoKind", [](Codeplug& e, const Codeplug&) {
         EXT(ZoneNameColourA) = EXT(ZoneNameColourB) = EXT(ApoKind) = 0;
     }},
    {1280, "rec_only", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.rec_only = 0; });
     }},
    {1281, "SmsFormat", [](Codeplug& e, const Codeplug&) { EXT(SmsFormat) = 0; }},
    {1282, "5Tone BOT and EOT", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.R5toneBot = r.R5ToneEot = 0; });
     }},
    {1283, "R5toneDecUnits", [](Codeplug& e, const Codeplug&) {
         e.CodeplugSettings.Tone5Data.R5toneDecUnits = 0;
     }},
    {1284, "analog APRS receive entries", [](Codeplug& e, const Codeplug&) {
         // The switch belongs to the settings, but RecAllow and the ID sit in each entry, so the
         // list is walked and its other fields stay as the body gave them.
         APRS(AnaAprsIdCheck) = 0;
         for (auto& a : APRS(ANA_APRS)) {
             a.RecAllow = 0;
             Specimen::store(a.ID, QString());
         }
     }},
    {1285, "SSIDs and the second path", [](Codeplug& e, const Codeplug&) {
         for (auto& a : APRS(ANA_APRS)) a.SSID = 0;
         Specimen::store(APRS(GateAdd1), QString());
     }},
    {1286, "AprsDisTime, AprsHighData", [](Codeplug& e, const Codeplug&) {
         APRS(AprsDisTime) = 0;
         APRS(AprsHighData) = 0;
     }},
    {1287, "receive filter", [](Codeplug& e, const Codeplug&) {
         // The filter is kept in separate members and not in an array, so their addresses are
         // gathered to clear them in one loop.
         for (uint8_t* b : {&APRS(AprsRecFilter_bit_0), &APRS(AprsRecFilter_bit_1),
                            &APRS(AprsRecFilter_bit_2), &APRS(AprsRecFilter_bit_3),
                            &APRS(AprsRecFilter_bit_4), &APRS(AprsRecFilter_bit_5),
                            &APRS(AprsRecFilter_bit_6), &APRS(AprsRecFilter_bit_7),
                            &APRS(AprsRecFilter_bit_8)})
             *b = 0;
     }},
    {1288, "auto_scan", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.auto_scan = 0; });
     }},
    {1288, "AnaAprsTxWn", [](Codeplug& e, const Codeplug&) { APRS(AnaAprsTxWn) = 0; }},
    {1288, "display and analog options", [](Codeplug& e, const Codeplug&) {
         EXT(ChanDisCtr) = EXT(AnaSqOnVoice) = EXT(DateDisFormat) = EXT(AnaMic) = 0;
     }},
    {1289, "ana_aprs_mute", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.ana_aprs_mute = 0; });
     }},
    {1290, "highunit", [](Codeplug& e, const Codeplug&) { APRS(highunit) = 0; }},
    {1291, "channel talker alias", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.SctTxTalkAliasEn = 0; });
     }},
    {1291, "zone hiding", [](Codeplug& e, const Codeplug&) {
         ForAll(e.zones, [](auto& r) { r.hide = 0; });
     }},
    {1291, "ZoneBarsEn", [](Codeplug& e, const Codeplug&) { EXT(ZoneBarsEn) = 0; }},
    {1291, "zone switches", [](Codeplug& e, const Codeplug&) {
         ForAll(e.STR_ZONE_BARS, [](auto& r) {
             // An unused switch points at zone 255, because 0 would name a zone; position and
             // radius go to 0.
             r.OnOff = 0;
             r.Zone = 255;
             r.LatiDegree = r.LatiMinInt = r.LatiMinMark = r.LatiKind = 0;
             r.LongtiDegree = r.LongtiMinInt = r.LongtiMinMark = r.LongtiKind = 0;
             r.Radius = 0;
         });
     }},
    {1292, "dif_slot", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.dif_slot = 0; });
     }},
    {1293, "AnaAprsTxPath", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.AnaAprsTxPath = 0; });
     }},
    {1293, "analog APRS frequencies", [](Codeplug& e, const Codeplug&) {
         APRS(ANA_AprsTxFreq1).fill(0);
     }},
    {1294, "R5toneDecAnyId", [](Codeplug& e, const Codeplug&) {
         e.CodeplugSettings.Tone5Data.R5toneDecAnyId = 0;
     }},
    {1294, "zone switches 16-31", [](Codeplug& e, const Codeplug& d) {
         // A body from 1291 to 1293 holds the first 16 switches only, and the others stay as the
         // new codeplug had them. Below 1291 the row for all switches runs later and replaces
         // these too.
         for (int k = 16; k < 32; ++k) KEEP(STR_ZONE_BARS[k]);
     }},
    {1295, "tone tips A and B", [](Codeplug& e, const Codeplug& d) {
         KEEP(ToneTip.ToneTip_A);
         KEEP(ToneTip.ToneTip_B);
     }},
    {1297, "ARC4 channel fields", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.Arc4EmgCode = r.ex_emg_kind = 0; });
     }},
    {1297, "ARC4 keys", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ARC4s, [](auto& r) {
             Specimen::store(r.emg_key, QString());
             r.key_id = 0;
         });
     }},
    {1298, "VcallRpheader", [](Codeplug& e, const Codeplug&) { EXT(VcallRpheader) = 0; }},
    {1299, "Rpga_Mdc", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) { r.Rpga_Mdc = 0; });
     }},
    {1299, "repeater and audio options", [](Codeplug& e, const Codeplug&) {
         EXT(RepMode) = EXT(RepCcLimit) = EXT(RepSlotPathA) = EXT(RepSlotPathB) =
             EXT(ToneDecPath) = EXT(DcsSte) = EXT(Drc) = EXT(DmrRasEn) = EXT(RxNr) = EXT(TxNr) =
                 0;
     }},
    {1299, "MDC1200 settings", [](Codeplug& e, const Codeplug& d) { KEEP(mdc); }},
    {1300, "NightMode", [](Codeplug& e, const Codeplug& d) { KEEP(Optional_Ex.NightMode); }},
    {1301, "disturbance and CRC options", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData,
                [](auto& r) { r.DisturEn = r.DisturFreq = r.dmr_crc_ignore = r.compand = 0; });
     }},
    {1302, "alarm MDC1200 fields", [](Codeplug& e, const Codeplug& d) {
         // The alarm settings around these fields are carried by older bodies, so only the added
         // fields go back to the defaults and not the record as a whole.
         KEEP(CodeplugSettings.alert_Information.AlarmExByte2);
         KEEP(CodeplugSettings.alert_Information.AlarmExLong1);
         KEEP(CodeplugSettings.alert_Information.AlarmExLong2);
         KEEP(CodeplugSettings.alert_Information.AlarmExByte1);
     }},
    {1302, "channel call options", [](Codeplug& e, const Codeplug&) {
         ForAll(e.ChannelData, [](auto& r) {
             r.dup_call = r.idle_tx = r.tx_talkalaes = 0;
             r.tx_int = r.BtRxState = 0;
         });
     }},
    {1302, "AprsPassAll, AprsExByte2", [](Codeplug& e, const Codeplug&) {
         APRS(AprsPassAll) = APRS(DigiAprsSwitch) = 0;
     }},
    {1302, "stored positions and their names", [](Codeplug& e, const Codeplug& d) {
         // The fields are named one by one because the rest of the APRS record has to keep what
         // the body gave it; taking the whole record from the defaults would undo that.
         KEEP(APRS_Information.LatiDegree_1);
         KEEP(APRS_Information.LatiMinInt_1);
         KEEP(APRS_Information.LatiMinMark_1);
         KEEP(APRS_Information.LatiKind_1);
         KEEP(APRS_Information.LongtiDegree_1);
         KEEP(APRS_Information.LongtiMinInt_1);
         KEEP(APRS_Information.LongtiMinMark_1);
         KEEP(APRS_Information.LongtiKind_1);
         KEEP(APRS_Information.LatiDegree_2);
         KEEP(APRS_Information.LatiMinInt_2);
         KEEP(APRS_Information.LatiMinMark_2);
         KEEP(APRS_Information.LatiKind_2);
         KEEP(APRS_Information.LongtiDegree_2);
         KEEP(APRS_Information.LongtiMinInt_2);
         KEEP(APRS_Information.LongtiMinMark_2);
         KEEP(APRS_Information.LongtiKind_2);
         KEEP(APRS_Information.FixPositionName);
     }},
    {1302, "weather and AM options", [](Codeplug& e, const Codeplug& d) {
         // These keep the values of a new codeplug, whatever they are. Writing zeros here would
         // break the comparison as soon as one of those defaults is not 0.
         KEEP(Optional_Ex.CurWxChan);
         KEEP(Optional_Ex.AmChanVfo);
         KEEP(Optional_Ex.CurAmChan);
         KEEP(Optional_Ex.AmOffset);
         KEEP(Optional_Ex.AmSqLevel);
     }},
    {1302, "AM channels", [](Codeplug& e, const Codeplug&) {
         ForAll(e.Amdata, [](auto& r) { r.Valid = 0; });
     }},
    {1302, "MDC contacts", [](Codeplug& e, const Codeplug&) {
         ForAll(e.Mdc_Contacts, [](auto& r) { r.Valid = 0; });
     }},
    {1302, "NXDN settings, codes and status messages", [](Codeplug& e, const Codeplug& d) {
         // Whole records go back to the defaults. This also covers what the later rows for
         // ShutState, the NXDN monitor and the alias names changed, since this row runs after them
         // for a tag below 1302.
         KEEP(nxdxSetting);
         KEEP(NXDN_EMG_Codes);
         KEEP(nxdnStatus);
     }},
    {1302, "NXDN group lists", [](Codeplug& e, const Codeplug&) {
         ForAll(e.NxdnGCall_List, [](auto& r) { r.Valid = 0; });
     }},
    {1303, "channel NXDN fields", [](Codeplug& e, const Codeplug& d) {
         // Each channel is matched with the default channel of the same index, and only its NXDN
         // fields are replaced, because the rest of the channel comes from the body. Both lists
         // must have the same length for this.
         for (int i = 0; i < e.ChannelData.size(); ++i) {
             ChannelData& r = e.ChannelData[i];
             const ChannelData& k = d.ChannelData[i];
             r.nxdn_wn = k.nxdn_wn;
             r.NxdnRpga = k.NxdnRpga;
             r.nxdnSqCon = k.nxdnSqCon;
             r.NxdnTxBusy = k.NxdnTxBusy;
             r.NxDnPttId = k.NxDnPttId;
             r.EnRan = k.EnRan;
             r.DeRan = k.DeRan;
             r.NxdnEncry = k.NxdnEncry;
             r.NxdnGroupId = k.NxdnGroupId;
             r.NxdnIdNum = k.NxdnIdNum;
             r.NxdnStateNum = k.NxdnStateNum;
         }
     }},
    {1303, "satellite and protocol options", [](Codeplug& e, const Codeplug& d) {
         // Left as found in a new codeplug, like the weather and AM options, because a body
         // without them does not touch them.
         KEEP(Optional_Ex.BtNrBefore);
         KEEP(Optional_Ex.BtNrAfter);
         KEEP(Optional_Ex.SateLocalKind);
         KEEP(Optional_Ex.SateTxPower);
         KEEP(Optional_Ex.SateAnaSql);
         KEEP(Optional_Ex.SateAosLimit);
         KEEP(Optional_Ex.DigiProtocal);
     }},
    {1303, "NXDN contacts", [](Codeplug& e, const Codeplug& d) { KEEP(PrivateContacts); }},
    {1304, "ShutState", [](Codeplug& e, const Codeplug& d) { KEEP(nxdxSetting.ShutState); }},
    {1305, "zones' roaming members", [](Codeplug& e, const Codeplug& d) {
         // The count and the members go back together, so that the number left always belongs to
         // the list beside it.
         for (int i = 0; i < e.zones.size(); ++i) {
             KEEP(zones[i].count);
             KEEP(zones[i].roam_ch);
         }
     }},
    {1306, "scan list holds and members", [](Codeplug& e, const Codeplug& d) {
         // The three hold values return to the defaults of the same list, but the members do not:
         // the count is set to 0, so an older body opens with empty scan lists even if a new
         // codeplug had some filled.
         for (int i = 0; i < e.ScanList.size(); ++i) {
             KEEP(ScanList[i].ScanDigiGroupHold);
             KEEP(ScanList[i].ScanDigiPriHold);
             KEEP(ScanList[i].ScanAnaHold);
             e.ScanList[i].CH_Count = 0;
         }
     }},
    {1307, "TXCC", [](Codeplug& e, const Codeplug& d) {
         for (int i = 0; i < e.ChannelData.size(); ++i) KEEP(ChannelData[i].TXCC);
     }},
    {1308, "master ID", [](Codeplug& e, const Codeplug& d) { KEEP(MasterCodeData); }},
    {1309, "NXDN monitor", [](Codeplug& e, const Codeplug& d) {
         KEEP(nxdxSetting.NxdnMoni);
         KEEP(nxdxSetting.NxdnMoniRan);
         KEEP(nxdxSetting.NxdnMoniId);
     }},
    {1310, "alarm NXDN fields", [](Codeplug& e, const Codeplug& d) {
         KEEP(CodeplugSettings.alert_Information.AlarmExByte3);
         KEEP(CodeplugSettings.alert_Information.AlarmExByte4);
         KEEP(CodeplugSettings.alert_Information.AlarmExLong3);
     }},
    {1311, "NxdnMic, ResetDigiProtocal", [](Codeplug& e, const Codeplug& d) {
         KEEP(Optional_Ex.NxdnMic);
         KEEP(Optional_Ex.ResetDigiProtocal);
     }},
    {1311, "NXDN contacts, second pass", [](Codeplug& e, const Codeplug& d) {
         // Bodies from 1303 to 1310 carry the contacts without these six fields, so the rest of
         // each record stays. Below 1303 the row for the contacts themselves runs later and puts
         // the whole list back.
         for (int i = 0; i < e.PrivateContacts.size(); ++i) {
             PrivateContacts& r = e.PrivateContacts[i];
             const PrivateContacts& k = d.PrivateContacts[i];
             r.Ring = k.Ring;
             r.City = k.City;
             r.CallSign = k.CallSign;
             r.Prov = k.Prov;
             r.Country = k.Country;
             r.Remarks = k.Remarks;
         }
     }},
    {1311, "AM zones", [](Codeplug& e, const Codeplug& d) { KEEP(AMZoneDatas); }},
    {1312, "NXDN received contacts", [](Codeplug& e, const Codeplug& d) {
         // These records are separate from the contacts above and arrive a tag later, so a body of
         // tag 1311 has the second pass but still none of them.
         KEEP(PrivateRxContacts);
     }},
    {1313, "volume options", [](Codeplug& e, const Codeplug& d) {
         KEEP(Optional_Ex.VolType);
         KEEP(Optional_Ex.MinVolData);
     }},
    {1313, "relay black lists", [](Codeplug& e, const Codeplug& d) {
         KEEP(Relay_Black_contact);
         KEEP(Relay_Black_Rxcontact);
     }},
    {1314, "FM channel names", [](Codeplug& e, const Codeplug&) {
         // The fallback is the character 0 and not an empty name. It goes in with set() directly,
         // so it lacks the NUL that store() would add.
         ForAll(e.Fmdata, [](auto& r) { r.Name.set(u"0"_s); });
     }},
    {1315, "TxAliasName1 (older bodies keep TxAliasName2 too)",
     [](Codeplug& e, const Codeplug& d) {
         // For tags below 1315 this runs after the row of 1316 and replaces the joined text with
         // the default again, so the joining can be seen under tag 1315 alone.
         KEEP(nxdxSetting.TxAliasName1);
         KEEP(nxdxSetting.TxAliasName2);
     }},
    {1316, "TxAliasName2: a \"V1315\" body joins the two short aliases",
     [](Codeplug& e, const Codeplug&) {
         // Both short aliases are read from the expected codeplug as it stands at this moment.
         // Moving the row in front of the one for 1315 would join the defaults instead.
         nxdxSetting& x = e.nxdxSetting;
         Specimen::store(x.TxAliasName2, x.TxAliasName.text() + x.TxAliasName1.text());
     }},
    {1317, "WxMoni, WxScan", [](Codeplug& e, const Codeplug& d) {
         KEEP(Optional_Ex.WxMoni);
         KEEP(Optional_Ex.WxScan);
     }},
    {1318, "isNXDN", [](Codeplug& e, const Codeplug& d) { KEEP(Optional_Ex.isNXDN); }},
    {1319, "AmFreqStep, RepIdLimit", [](Codeplug& e, const Codeplug& d) {
         // Later options follow the same pattern: the tag that adds them carries them, and all
         // tags below leave the values of the new codeplug in place.
         KEEP(Optional_Ex.AmFreqStep);
         KEEP(Optional_Ex.RepIdLimit);
     }},
    {1320, "SubSpkInTx", [](Codeplug& e, const Codeplug& d) { KEEP(Optional_Ex.SubSpkInTx); }},
    {1321, "channel scan-list slots", [](Codeplug& e, const Codeplug& d) {
         // Copies the slots alone, channel by channel, since a body of tag 1320 still delivers
         // everything else in a channel.
         for (int i = 0; i < e.ChannelData.size(); ++i) KEEP(ChannelData[i].ScanList2);
     }},
    {1321, "simple repeater", [](Codeplug& e, const Codeplug& d) {
         KEEP(Optional_Ex.SimpRepter);
         KEEP(Optional_Ex.SimpRepterVoiceEn);
         KEEP(Optional_Ex.SimpRepterSlot);
     }},
};

#undef OPT
#undef APRS
#undef EXT
#undef KEEP

// The band limits an older body's auto-repeater ranges default to are those of the band in
// the file's own header, not of whatever codeplug the program held when it was opened.
class FilesBodyBand : public test::BodyTest {};

// Tag 1240 is the last one without the ranges, so the reader has to make them up. Two bands are
// tried, as a single one could agree with the band of the codeplug read into by chance.
TEST_F(FilesBodyBand, OlderAutoRepeaterRangesFollowTheFilesBand) {
    for (const int band : {2, 12}) {
        cur().CodeplugSettings.Band = int16_t(band);
        QByteArray body;
        ASSERT_TRUE(WriteBody(cur(), 1240, false, CodePage, body).ok());
        // The target is rebuilt on each turn, so that neither its band nor its ranges are left
        // over from the band before.
        BuildDefaultCodeplug(pre());
        ASSERT_TRUE(ReadInto(pre(), body, 1240).ok()) << band;
        const BandLimits limits = BandLimitsOf(band);
        const Optional_Ex& x = pre().Optional_Ex;
        EXPECT_EQ(x.AutoRepFreq0, limits.BandRxMin[1]) << band;
        EXPECT_EQ(x.AutoRepFreq1, limits.BandRxMax[1]) << band;
        EXPECT_EQ(x.AutoRepFreq2, limits.BandRxMin[0]) << band;
        EXPECT_EQ(x.AutoRepFreq3, limits.BandRxMax[0]) << band;
    }
    // Proves that the loop can tell the two bands apart; with equal limits it would pass even if
    // the band in the file were ignored.
    EXPECT_NE(BandLimitsOf(2).BandRxMin[1], BandLimitsOf(12).BandRxMin[1]);
}

// Tag ranges, each a test of its own so that they run side by side.
class FilesBodyVersions : public test::BodyTest,
                          public ::testing::WithParamInterface<std::pair<int, int>> {};

// The bodies of the two codeplugs under "V1321" agree: they hold the same of everything a
// body carries. A difference is reported with its section.
void ExpectSameContent(const Codeplug& expected, const Codeplug& actual, int tag) {
    // The starts hold one entry more than there are sections, as the end of section n is the start
    // of n + 1.
    BodySectionStarts a{}, b{};
    QByteArray x, y;
    // Both sides are written under the newest tag, so a field that no body of that tag carries
    // cannot make a difference. A failing ASSERT leaves this function only, and the caller goes on
    // with its next tag.
    ASSERT_TRUE(WriteBody(expected, 1321, false, test::BodyTest::CodePage, x, &a).ok());
    ASSERT_TRUE(WriteBody(actual, 1321, false, test::BodyTest::CodePage, y, &b).ok());
    for (int n = 0; n < BodySectionCount; ++n) {
        // Each section is cut out by the starts of its own body, so one that grew or shrank does
        // not make the later ones look different. The search still ends at the first difference,
        // which keeps the report short.
        if (x.mid(a[n], a[n + 1] - a[n]) != y.mid(b[n], b[n + 1] - b[n])) {
            ADD_FAILURE() << "V" << tag << ": section " << n << " differs";
            return;
        }
    }
}

TEST_P(FilesBodyVersions, EveryTagOpensWithTheDefaultsOfWhatItLacks) {
    auto defaults = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*defaults);
    auto expected = std::make_unique<Codeplug>();
    // The filling has to come first, because the names and IDs set below would otherwise be
    // replaced by the values it gives.
    test::FillCodeplug(cur(), test::FillSize::Few);
    // Items that older bodies carry in a narrower form.
    Specimen::store(cur().Contacts[0].Name, u"李四 Li"_s);
    // Long enough to show the cut: 22 characters fit the wide field but not the 16 that bodies
    // below 1255 have.
    for (SelfCodeData& id : cur().SelfCodeData)
        Specimen::store(id.Name, u"A radio ID of 26 bytes"_s);
    Specimen::store(cur().CodeplugSettings.Tone5Data.UncodeTones_Reserved, u"ABCDEFG"_s);
    // Bodies up to "V1310" index AM channels with one byte: the AM VFO (256) is left out.
    cur().Amdata[AmVfo].Valid = 0;

    // Both ends of the range are included.
    const auto [first, last] = GetParam();
    for (int tag = first; tag <= last; ++tag) {
        QByteArray body;
        // The source codeplug is the same for each tag and is not changed inside the loop; only
        // the expectation is worked on, in a copy made anew for every tag.
        BodyError e = WriteBody(cur(), tag, false, CodePage, body);
        ASSERT_TRUE(e.ok()) << "V" << tag << ": " << DescribeBodyError(e).toStdString();
        // Reading leaves alone what a body does not carry, so the target must start as a new
        // codeplug each time. Without this, fields read under the tag before would pass for
        // defaults.
        pre() = *defaults;
        BodyExtras extras;
        e = ReadBody(body, tag, 2, CodePage, pre(), extras);
        ASSERT_TRUE(e.ok()) << "V" << tag << ": " << DescribeBodyError(e).toStdString();

        *expected = cur();
        // From the newest item back, so that the oldest form is the one left.
        for (auto it = std::rbegin(History); it != std::rend(History); ++it)
            if (tag < it->from) it->older(*expected, *defaults);
        // By now the expected codeplug has gone through every row above this tag. Under 1321 no
        // row applies, so that body must give back the written codeplug unchanged.
        ExpectSameContent(*expected, pre(), tag);

        // The extras are values handed out beside the codeplug. The height unit is 0 when the body
        // lacks it, so it cannot be told from a stored 0.
        EXPECT_EQ(extras.heightUnit, tag >= 1290 ? cur().APRS_Information.highunit : 0) << tag;
        // Here absence shows: the value is empty below 1318, which keeps "not in the body" apart
        // from a stored false.
        EXPECT_EQ(extras.nxdnEnabled.has_value(), tag >= 1318) << tag;
        // The 6-byte decode ID of older bodies is no longer carried.
        EXPECT_EQ(pre().CodeplugSettings.Tone5Data.UncodeTones_Reserved.text(),
                  tag < 1239 ? u"ABCDEF"_s
                             : defaults->CodeplugSettings.Tone5Data.UncodeTones_Reserved.text())
            << tag;
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so the range is joined
// with "to", as in V1231toV1248.
std::string TagRange(const ::testing::TestParamInfo<std::pair<int, int>>& range) {
    return "V" + std::to_string(range.param.first) + "toV" + std::to_string(range.param.second);
}

// The ranges follow each other without a gap or overlap from 1231 to 1321, 18 tags each and 19 in
// the last. A tag outside them would not be tested, even with a row in the table.
INSTANTIATE_TEST_SUITE_P(Tags, FilesBodyVersions,
                         ::testing::Values(std::pair(1231, 1248), std::pair(1249, 1266),
                                           std::pair(1267, 1284), std::pair(1285, 1302),
                                           std::pair(1303, 1321)),
                         TagRange);

} // namespace
} // namespace hrx
