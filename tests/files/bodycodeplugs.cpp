/*
 * Fills a codeplug in place for tests that write a body and read it back. FillCodeplug walks the
 * lists and settings in the order of the body's sections, with the separate passes over zones and
 * over NXDN contacts folded into one loop each. One Specimen supplies the values, Positions
 * chooses the records and Name makes their texts. The list loops set Valid to 1 and clear nothing,
 * so a record already in use at another position stays in use and is part of the result.
 */
#include "bodycodeplugs.h"

#include "bodysample.h"

#include "core/records/codeplug.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

// The positions filled: all of them, or the first two and the last.
std::vector<int> Positions(int count, FillSize size) {
    std::vector<int> p;
    if (size == FillSize::Full) {
        for (int i = 0; i < count; ++i)
            p.push_back(i);
    } else {
        // The count must be at least 3 to give three different positions; the smallest one passed
        // below is 16, which gives 0, 1 and 15.
        p = {0, 1, count - 1};
    }
    return p;
}

// Chinese and Latin names by turns, short enough for every name field.
QString Name(const char* latin, int k) {
    // Even numbers give the Latin text and odd ones the Chinese: "Zone " with 0 is "Zone 0", with
    // 1 it is "名字1". Positions 0 and 1 thus cover both scripts even at FillSize::Few.
    return k % 2 ? u"名字%1"_s.arg(k) : QString::fromLatin1(latin) + QString::number(k);
}

} // namespace

void FillCodeplug(Codeplug& cp, FillSize size) {
    const bool full = size == FillSize::Full;
    // The bytes the specimen gathers are not read here; only the values it puts into the fields
    // count.
    Specimen s(7);
    CodeplugSettings& st = cp.CodeplugSettings;
    Tone5Data& t5 = st.Tone5Data;

    Specimen::store(st.Model, st.Model.text());
    FillTone5Settings(s, t5);
    for (Tone5Infomation2& c : t5.Tone5Infomation2)
        FillTone5Information(s, c);
    // The last argument is the number of tones. It is not 0, because a code without tones is a
    // single zero byte in the body and would carry nothing to compare.
    FillStartEndCode(s, t5.Tone5InfoStart, 5);
    FillStartEndCode(s, t5.Tone5InfoEnd, 3);
    for (int p : Positions(100, size)) {
        t5.Tone5Info[p].Valid = 1;
        FillTone5Code(s, t5.Tone5Info[p]);
    }
    s.b(t5.R5toneDecUnits);
    s.b(t5.R5toneDecAnyId);
    // Lengths run from 1 to 16. A code of length 0 is left out of the body, so none is given that
    // length.
    for (int k = 0; k < 16; ++k)
        FillDtmfCode(s, st.DTMFData.DTMFEncInfo[k], k + 1);
    FillDtmfAndTone2Settings(s, st, 6);
    for (int p : Positions(24, size)) {
        st.Tone2Data.tone2inf[p].Valid = 1;
        FillTone2Code(s, st.Tone2Data.tone2inf[p]);
    }
    FillOptions(s, st.option);
    FillAlarm(s, st.alert_Information);
    // Kind 0 is avoided: such a quick call is one byte in the body, and its other fields would not
    // come back.
    const int kinds[] = {1, 2, 3, 1};
    for (int k = 0; k < 4; ++k)
        FillQuickCall(s, st.OneKeyData.QiuckCall[k], kinds[k]);
    for (int p : Positions(32, size)) {
        st.OneKeyData.StatusInformation[p].Valid = 1;
        s.t(st.OneKeyData.StatusInformation[p].Content, 32, Name("State ", p));
    }
    for (OneKeys& key : st.OneKeyData.OneKeys)
        FillOneKey(s, key);

    for (int p : Positions(4002, size)) {
        cp.ChannelData[p].Valid = 1;
        FillChannel(s, cp.ChannelData[p], Name("Channel ", p));
    }
    for (int p : Positions(250, size)) {
        cp.SelfCodeData[p].Valid = 1;
        FillRadioId(s, cp.SelfCodeData[p], Name("Radio ID ", p));
    }
    for (int p : Positions(250, size)) {
        zones& z = cp.zones[p];
        z.Valid = 1;
        FillZone(s, z, full ? ZoneMemberCount : 3, Name("Zone ", p));
        s.b(z.hide);
        // The roaming members have a count of their own, apart from the zone's ordinary members.
        // It must match the number of entries filled below, because the body carries roaming
        // members only as far as that count.
        const int roam = full ? ZoneMemberCount : 2;
        s.w(z.count, roam);
        for (int k = 0; k < roam; ++k)
            s.w(z.roam_ch[k]);
    }
    for (int p : Positions(250, size)) {
        cp.ScanList[p].Valid = 1;
        FillScanList(s, cp.ScanList[p], full ? ScanMemberCount : 2, Name("Scan ", p));
    }
    for (int p : Positions(128, size)) {
        cp.CommunicationUnit[p].Valid = 1;
        // The call ID lengths go round from 1 to 14: position 13 gets 14, position 14 gets 1 again
        // and position 127 gets 2.
        FillUnit(s, cp.CommunicationUnit[p], 1 + p % 14, Name("Unit ", p));
    }
    // Digital contacts with Latin names: the packed form keeps 7-bit characters only.
    for (int p : Positions(ContactCount, size)) {
        Contacts& c = cp.Contacts[p];
        c.Valid = 1;
        FillContact(s, c, u"Contact %1"_s.arg(p));
        // The packed form has three bytes for the code, so larger values are reduced to 24 bits
        // here; otherwise the code read back would differ.
        c.Code %= 1 << 24;
    }
    // The database directly: half a million records through the specimen would be slow.
    for (int p : Positions(RxContactCount, size)) {
        Contacts& c = cp.RxContacts[p];
        c.ID = p + 1;
        c.Valid = 1;
        // The product passes 24 bits towards the end of a database of half a million records,
        // hence the remainder.
        c.Code = (p * 37 + 1) % (1 << 24);
        c.Call_Type = int16_t(p % 3);
        c.Ring = int16_t(p % 2);
        Specimen::store(c.Name, u"R%1"_s.arg(p));
        Specimen::store(c.City, u"C"_s);
        // Only a contact with Call_Type 0 can be a friend in the body, so the mark is set where p
        // divides by both 3 and 7: positions 0, 21, 42 and so on.
        c.MyFriend = c.Call_Type == 0 && p % 7 == 0 ? 1 : 0;
    }
    for (int p : Positions(100, size)) {
        cp.SMSData[p].Valid = 1;
        s.t(cp.SMSData[p].Context, 200, Name("Message ", p));
    }
    for (int p : Positions(101, size)) {
        cp.Fmdata[p].Valid = 1;
        FillFm(s, cp.Fmdata[p], Name("FM ", p));
    }
    for (int p : Positions(250, size)) {
        cp.GCall_List[p].Valid = 1;
        FillGroupList(s, cp.GCall_List[p], full ? GroupMemberCount : 3, Name("Group ", p));
    }
    for (EMG_Codes& c : cp.EMG_Codes) {
        s.w(c.Code_N);
        s.w(c.Code_E);
    }
    for (double& offset : cp.AutoRepFreqs)
        s.d35(offset);
    for (int p : Positions(16, size)) {
        cp.Tone2_Decode[p].Valid = 1;
        FillTone2Decode(s, cp.Tone2_Decode[p]);
    }

    FillToneTips(s, cp.ToneTip);
    s.t(cp.GpsExampleText, 32, u"$GPGGA,1,2,3"_s);
    // The APRS settings are filled in two parts, with the roaming channels and zones between them,
    // as in the body.
    FillAprsFirst(s, cp.APRS_Information);
    for (int p : Positions(250, size)) {
        cp.Wander_Channel[p].Valid = 1;
        FillRoamChannel(s, cp.Wander_Channel[p], Name("Roam ", p));
    }
    for (int p : Positions(64, size)) {
        cp.RomaZoneList[p].Valid = 1;
        FillRoamZone(s, cp.RomaZoneList[p], full ? RoamZoneMemberCount : 4, Name("RZ ", p));
    }
    FillAprsSecond(s, cp.APRS_Information);
    FillExtended(s, cp.Optional_Ex);
    FillTalkAlias(s, cp.Talk_Alias);
    for (EMG_Code32s& k : cp.EMG_Code32s)
        FillKey(s, k);
    for (STR_ZONE_BARS& b : cp.STR_ZONE_BARS)
        FillZoneBar(s, b);
    for (ARC4s& k : cp.ARC4s)
        FillArc4(s, k);
    FillMdc(s, cp.mdc);

    // Positions below 256 unless full: older bodies index AM channels with one byte.
    for (int p : Positions(full ? 257 : 256, size)) {
        cp.Amdata[p].Valid = 1;
        FillAm(s, cp.Amdata[p], Name("AM ", p));
    }
    for (int p : Positions(128, size)) {
        cp.Mdc_Contacts[p].Valid = 1;
        FillMdcContact(s, cp.Mdc_Contacts[p], Name("MDC ", p));
    }
    FillNxdnSettings(s, cp.nxdxSetting);
    FillNxdnCodes(s, cp.NXDN_EMG_Codes);
    for (nxdnStatus& m : cp.nxdnStatus)
        FillNxdnStatus(s, m);
    for (int p : Positions(250, size)) {
        cp.NxdnGCall_List[p].Valid = 1;
        FillGroupList(s, cp.NxdnGCall_List[p], full ? GroupMemberCount : 2, Name("NG ", p));
    }
    // The lists without indexes come back compacted: their used records fill the first slots.
    const int nxdnContacts = full ? 1000 : 3;
    for (int p = 0; p < nxdnContacts; ++p) {
        PrivateContacts& c = cp.PrivateContacts[p];
        c.Valid = 1;
        FillNxdnContactFirst(s, c, Name("NX ", p));
        FillNxdnContactSecond(s, c);
    }
    FillMaster(s, cp.MasterCodeData);
    for (int p : Positions(16, size)) {
        cp.AMZoneDatas[p].Valid = 1;
        FillAmZone(s, cp.AMZoneDatas[p], full ? AmZoneMemberCount : 2, full ? AmZoneMemberCount : 1,
                   Name("AMZ ", p));
    }
    const int nxdnReceived = full ? 65535 : 3;
    for (int p = 0; p < nxdnReceived; ++p) {
        PrivateContacts& c = cp.PrivateRxContacts[p];
        c.Valid = 1;
        // Codes run from 1 to 65519 and then start over: position 65518 gets 65519, position 65519
        // gets 1. The code is never 0 and fits in two bytes.
        c.Code = p % 65519 + 1;
        c.Attr = uint8_t(p % 3);
        c.TxForbid = uint8_t(p % 2);
        Specimen::store(c.name, u"N%1"_s.arg(p));
        c.ID = p + 1;
        c.Ring = uint8_t(p % 4);
        for (auto* text : {&c.Prov, &c.Country, &c.Remarks})
            Specimen::store(*text, QString());
        Specimen::store(c.City, p % 2 ? u"城"_s : u"Town"_s);
        Specimen::store(c.CallSign, QString());
    }
    // Both black lists are filled from slot 0 without gaps, because the body gives no index for
    // their records.
    for (auto* list : {&cp.Relay_Black_contact, &cp.Relay_Black_Rxcontact}) {
        const int n = full ? 1000 : 3;
        for (int p = 0; p < n; ++p) {
            (*list)[p].Valid = 1;
            FillBlackEntry(s, (*list)[p]);
        }
    }
}

} // namespace hrx::test
