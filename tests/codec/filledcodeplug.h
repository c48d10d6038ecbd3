/*
 * Writes records into a codeplug that the caller owns, with values mostly computed from the
 * record's position, so neighbouring records differ and a shifted or swapped one can be told
 * apart. FillLists does the work: Fill decides how many positions of most lists it visits, and
 * EveryRecord also brings in FillSettingsLists. Fields that are not set here keep what the caller
 * had in them. Records that refer to others, such as zones, scan lists and zone bars, name only
 * positions that are filled in both modes.
 */
#pragma once
// A populated codeplug for the whole-transfer tests: every list the radio image holds gets
// records in use, with values inside the image's ranges.

#include "fullrecords.h"

#include "codec/nxdncontactcodec.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"

#include <QString>

#include <vector>

namespace hrx::test {

using namespace Qt::StringLiterals;

// Chinese and Latin names by turns.
inline QString Name(const char* latin, int k) {
    // Odd numbers give the Chinese name and even ones the Latin: 1 becomes 名字1, and 2 with "Zone "
    // becomes Zone 2. Two neighbouring records therefore cover both kinds.
    return k % 2 ? u"名字%1"_s.arg(k) : QString::fromLatin1(latin) + QString::number(k);
}

// The lists inside the settings records: the 5Tone, DTMF and 2Tone codes, the MDC1200 call
// list and the encryption codes, every entry in use.
inline void FillSettingsLists(Codeplug& cp) {
    const QString hex = u"0123456789ABCDEF"_s;
    Tone5Data& t5 = cp.CodeplugSettings.Tone5Data;
    for (int i = 0; i < int(t5.Tone5Info.size()); ++i) {
        Tone5Info& e = t5.Tone5Info[size_t(i)];
        e.Valid = 1;
        e.CodeType = uint8_t(i % 3);
        e.ToneSet = uint8_t(i % 8);
        e.ToneCount = uint8_t(1 + i % 40);
        e.ToneLong = uint8_t(30 + i % 71);
        // Four repeats give 64 digits. The start is at most 15 and the count at most 40, so the
        // cut ends by digit 55 and Tones is as long as ToneCount says.
        e.Tones.set(hex.repeated(4).mid(i % 16, e.ToneCount));
        e.ToneShow.set(u"5T %1"_s.arg(i));
    }
    for (int k = 0; k < int(t5.Tone5Infomation2.size()); ++k) {
        Tone5Infomation2& e = t5.Tone5Infomation2[size_t(k)];
        e.CodeType = uint8_t(1 + k % 4);
        e.UncodeAck = uint8_t(k % 2);
        e.ToneCount = uint8_t(1 + k % 13);
        e.Tones.set(hex.mid(k % 3, e.ToneCount));
        e.ToneShow.set(Name("Info ", k));
    }
    DTMFData& dtmf = cp.CodeplugSettings.DTMFData;
    for (int i = 0; i < int(dtmf.DTMFEncInfo.size()); ++i) {
        DTMFEncInfo& e = dtmf.DTMFEncInfo[size_t(i)];
        e.Length = int16_t(1 + i);
        // The text must be as long as Length, as the encoder refuses a length beyond the text.
        // Sixteen digits are at hand, which covers indexes 0 to 15.
        e.Code.set(hex.mid(0, e.Length));
    }
    Tone2Data& t2 = cp.CodeplugSettings.Tone2Data;
    for (int i = 0; i < int(t2.tone2inf.size()); ++i) {
        tone2inf& e = t2.tone2inf[size_t(i)];
        e.Valid = 1;
        e.FirstTone = 300.0 + i * 10.5;
        e.SecondTone = 1500.0 + i;
        e.ToneShow.set(u"2T %1"_s.arg(i));
    }
    for (int i = 0; i < int(cp.mdc.mdc_list.size()); ++i) {
        mdc_list& e = cp.mdc.mdc_list[size_t(i)];
        e.ENC_Valid = 1;
        e.Enc_Type = uint8_t(i % 3);
        e.ENC_KIND = uint8_t(i % 2);
        // Halving i first makes ENC_KIND and ENC_MDC_ACK run through all four combinations within
        // four entries.
        e.ENC_MDC_ACK = uint8_t((i / 2) % 2);
        e.ENC_GROUP_ID = 0x100 + i;
        e.ENC_PRI_ID = 0x200 + i;
        e.ENC_MDC_ENC_NAME.set(Name("MDC call ", i));
    }
    for (int i = 0; i < cp.EMG_Codes.size(); ++i)
        cp.EMG_Codes[i] = EMG_Codes{1000 + i, 2000 + i};
}

// How much of each list is filled: its first six records, as the lists that the radio
// keeps packed to the front hold them (a few thousand of the two databases), or every one.
enum class Fill { FirstRecords, EveryRecord };

// Fills the lists, and a few settings, with values the radio's format can hold.
inline void FillLists(Codeplug& cp, Fill fill = Fill::FirstRecords) {
    // The count only matters for EveryRecord; otherwise positions 0 to 5 come back whatever it is,
    // so a list passed here needs at least six records.
    const auto Positions = [fill](int count) {
        std::vector<int> positions;
        for (int i = 0; i < (fill == Fill::EveryRecord ? count : 6); ++i)
            positions.push_back(i);
        return positions;
    };
    const bool every = fill == Fill::EveryRecord;
    // Channels and radio IDs are filled to the end in both modes, so the channel numbers in the
    // zones and scan lists below point at filled records.
    for (int i = 0; i < cp.ChannelData.size(); ++i)
        cp.ChannelData[i] = FullChannel(i);
    for (int i = 0; i < cp.SelfCodeData.size(); ++i)
        cp.SelfCodeData[i] = FullRadioId(i);
    for (int z : Positions(cp.zones.size())) {
        zones& zone = cp.zones[z];
        zone.Valid = 1;
        // Odd zones are full and even ones hold three, so both a full list and one with unused
        // places are covered.
        zone.CH_Count = int16_t(z % 2 ? ZoneMemberCount : 3);
        // Zones start 16 channels apart and wrap at ChannelCount, which also keeps the VFO rows
        // behind it out: zone 2 begins with 32, 33, 34.
        for (int k = 0; k < zone.CH_Count; ++k)
            zone.CH_Index[k] = int16_t((z * 16 + k) % ChannelCount);
        // Both current channels are taken from the members just written, so this has to follow the
        // loop; a count of at least 3 keeps the last index valid.
        zone.CurWorkCH = zone.CH_Index[0];
        zone.CurWorkCH_Sub = zone.CH_Index[zone.CH_Count - 1];
        zone.ZoneName.set(Name("Zone ", z));
    }
    for (int s : Positions(cp.ScanList.size())) {
        ScanList& list = cp.ScanList[s];
        list.Valid = 1;
        list.Name.set(Name("Scan ", s));
        list.CH_Count = int16_t(s % 2 ? ScanMemberCount : 2);
        for (int k = 0; k < list.CH_Count; ++k)
            list.CH_Index[k] = int16_t((s * 7 + k) % ChannelCount);
    }
    for (int u : Positions(cp.CommunicationUnit.size())) {
        CommunicationUnit& unit = cp.CommunicationUnit[u];
        unit.Valid = 1;
        unit.Num = int16_t(1 + u % 14);
        // Num runs from 1 to 14 and the ID is cut to match: unit 2 gets 123.
        unit.CallID.set(u"12345678901234"_s.left(unit.Num));
        unit.CBName.set(Name("Unit ", u));
    }
    for (int i : Positions(ContactCount)) {
        Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        c.Call_Type = int16_t(i % 3);
        c.Code = 2000000 + i;
        c.Name.set(u"Contact %1"_s.arg(i));
        c.City.set(u"Town"_s);
    }
    for (int i = 0; i < (every ? RxContactCount : 3000); ++i) {
        Contacts& r = cp.RxContacts[i];
        r.Valid = 1;
        r.Call_Type = int16_t(i % 2);
        r.Code = 3000000 + i * 7;
        r.Name.set(Name("Callsign ", i));
        r.City.set(u"城市"_s);
        r.CallSign.set(u"BG%1"_s.arg(i));
        r.Country.set(u"Country"_s);
    }
    for (int i : Positions(cp.PrivateContacts.size())) {
        PrivateContacts& c = cp.PrivateContacts[i];
        c.Valid = 1;
        c.Code = 100 + i;
        c.name.set(Name("NX ", i));
    }
    for (int i = 0; i < (every ? NxdnRxBitmapEntries : 1500); ++i) { // as many as the radio holds
        PrivateContacts& c = cp.PrivateRxContacts[i];
        c.Valid = 1;
        // Taking 1 off before the remainder and adding it after keeps the IDs in 1 to 65535:
        // position 60535 gives 65535 and the next gives 1, never 0.
        c.Code = (5000 + i - 1) % 65535 + 1; // NXDN IDs have 16 bits
        c.name.set(Name("NX rx ", i));
    }
    for (int i : Positions(cp.SMSData.size())) {
        cp.SMSData[i].Valid = 1;
        cp.SMSData[i].Context.set(Name("Message ", i).repeated(5));
    }
    for (int i : Positions(cp.Fmdata.size())) {
        cp.Fmdata[i].Valid = 1;
        cp.Fmdata[i].RxFre = Units(7600000 + i * 10000);
        cp.Fmdata[i].Scan = int16_t(i % 2);
        cp.Fmdata[i].Name.set(Name("FM ", i));
    }
    for (int i : Positions(cp.Amdata.size())) {
        cp.Amdata[i].Valid = 1;
        cp.Amdata[i].RxFre = Units(53000 + i * 900);
        cp.Amdata[i].Scan = int16_t(i % 2);
        cp.Amdata[i].Name.set(Name("AM ", i));
    }
    for (int z : Positions(cp.AMZoneDatas.size())) {
        AMZoneDatas& zone = cp.AMZoneDatas[z];
        zone.Valid = 1;
        zone.count = 4;
        // Members are looked up among the filled positions, so the zone never names an unused AM
        // record; four fit in the six that both modes fill.
        for (int k = 0; k < zone.count; ++k)
            zone.CH_Index[k] = int16_t(Positions(cp.Amdata.size())[size_t(k)]);
        zone.CurWorkCH = zone.CH_Index[1];
        zone.ZoneName.set(Name("AM zone ", z));
    }
    for (int g : Positions(cp.GCall_List.size())) {
        GCall_List& list = cp.GCall_List[g];
        list.Valid = 1;
        list.G_Name.set(Name("Group ", g));
        list.G_Count = int16_t(g % 2 ? GroupMemberCount : 3);
        // Members cycle through 1, 2 and 3, so 0 does not occur and longer groups repeat: group 2
        // starts 3, 1, 2.
        for (int k = 0; k < list.G_Count; ++k)
            list.G_Call[k] = (g + k) % 3 + 1;
    }
    for (int g : Positions(cp.NxdnGCall_List.size())) {
        GCall_List& list = cp.NxdnGCall_List[g];
        list.Valid = 1;
        list.G_Name.set(Name("NX group ", g));
        list.G_Count = 2;
        list.G_Call[0] = 1;
        list.G_Call[1] = 2;
    }
    for (int i : Positions(cp.Wander_Channel.size())) {
        Wander_Channel& w = cp.Wander_Channel[i];
        w.Valid = 1;
        w.RX_Freq = Units(43000000 + i * 1250);
        w.TX_Freq = Units(43500000 + i * 1250);
        w.CC = uint8_t(i % 16);
        w.Slot = uint8_t(i % 2);
        w.WCName.set(Name("Roam ", i));
    }
    for (int z : Positions(cp.RomaZoneList.size())) {
        Cur_RomaZones& zone = cp.RomaZoneList[z];
        zone.Valid = 1;
        zone.Name.set(Name("RZ ", z));
        zone.RomaCH_Count = 3;
        for (int k = 0; k < 3; ++k)
            zone.RomaCH_Index[k] = int16_t(Positions(cp.Wander_Channel.size())[size_t(k)]);
    }
    for (int i : Positions(cp.Mdc_Contacts.size())) {
        Mdc_Contacts& c = cp.Mdc_Contacts[i];
        c.Valid = 1;
        c.Type = int16_t(i % 2);
        c.GROUP_ID = 0x1000 + i;
        c.PRI_ID = 0x2000 + i;
        c.name.set(Name("MDC ", i));
    }
    for (int i : Positions(cp.nxdnStatus.size())) {
        cp.nxdnStatus[i].Valid = 1;
        cp.nxdnStatus[i].StateNum = uint8_t(i + 1);
        cp.nxdnStatus[i].name.set(Name("State ", i));
    }
    for (int i : Positions(cp.Tone2_Decode.size())) {
        Tone2_Decode& d = cp.Tone2_Decode[i];
        d.Valid = 1;
        d.FirstTone = 300.0 + i * 10;
        d.SecondTone = 1000.5 + i;
        d.ToneShow.set(Name("2T ", i));
    }
    for (int i : Positions(cp.Relay_Black_contact.size())) {
        cp.Relay_Black_contact[i].Valid = 1;
        cp.Relay_Black_contact[i].Code = 4000 + i;
    }
    for (int i : Positions(cp.Relay_Black_Rxcontact.size())) {
        cp.Relay_Black_Rxcontact[i].Valid = 1;
        cp.Relay_Black_Rxcontact[i].Code = 6000 + i;
    }
    for (int i : Positions(cp.ARC4s.size())) {
        // Numbering starts at 1 because a key with number 0 is left out of the key bitmap.
        cp.ARC4s[i].key_id = uint8_t(i + 1);
        cp.ARC4s[i].emg_key.set(u"0123456789"_s);
    }
    for (int i : Positions(cp.EMG_Code32s.size())) {
        cp.EMG_Code32s[i].key_id = uint8_t(i + 1);
        cp.EMG_Code32s[i].EMG_Key.set(u"00112233445566778899AABBCCDDEEFF"_s.repeated(2));
        // A count other than 0 makes the decoder return the key, all 64 digits of it.
        cp.EMG_Code32s[i].aes_key_num = 1;
    }
    // Starts at 100 and not 0, since an offset of 0 is an empty slot. The whole list is filled in
    // both modes.
    for (int i = 0; i < cp.AutoRepFreqs.size(); ++i)
        cp.AutoRepFreqs[i] = Units(100 + i * 12500);
    for (int i : Positions(cp.STR_ZONE_BARS.size())) {
        STR_ZONE_BARS& bar = cp.STR_ZONE_BARS[i];
        bar.OnOff = 1;
        // The remainder keeps the zone among the first six, which both modes fill: bar 7 points at
        // zone 1.
        bar.Zone = uint8_t(Positions(cp.zones.size())[size_t(i % 6)]);
        bar.LatiDegree = int16_t(i);
        bar.LongtiDegree = int16_t(100 + i);
        bar.Radius = 500 + i;
    }
    // Texts kept within the lines that are sent (the GPS text's first 24 characters, the
    // eighth APRS text's first 9).
    cp.GpsExampleText.set(u"GPS 示例 text of 24 chars"_s);
    cp.MasterCodeData.Valid = 1;
    cp.MasterCodeData.Code = 12345678;
    cp.MasterCodeData.Name.set(u"主控 Master"_s);
    cp.nxdxSetting.OwnId = 65519;
    cp.nxdxSetting.OwnIdAbleMax = 999999;
    cp.nxdxSetting.TxAliasName2.set(u"Alias fourteen"_s);
    for (int i : Positions(NxdnEmgCodeCount)) {
        cp.NXDN_EMG_Codes.Codes[size_t(i)].Valid = 1;
        // 258 is 0x0102, two different bytes, so swapped bytes would show.
        cp.NXDN_EMG_Codes.Codes[size_t(i)].EMGCode = 258 + i * 1000;
    }
    cp.NXDN_EMG_Codes.EmgType = 2;
    APRS_Information& aprs = cp.APRS_Information;
    aprs.AprsTxFreq = 144.39;
    aprs.DestAdd.set(u"APX"_s);
    aprs.GateAdd1.set(u"WIDE1-1,WIDE2-2,WIDE3-3,WIDE4-4,WIDE"_s);
    aprs.FixPositionName[7].set(u"扩展 text8"_s);
    aprs.ANA_APRS[31].ID.set(u"BG7XYZ"_s);
    aprs.ANA_APRS[31].SSID = 9;
    cp.CodeplugSettings.option.Password_Char.set(u"1234"_s);
    // With FirstRecords the tone, DTMF, MDC1200 and encryption code lists stay as the caller
    // passed them.
    if (every) FillSettingsLists(cp);
}

} // namespace hrx::test
