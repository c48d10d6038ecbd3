/*
 * Checks the state InitAllData leaves in a working codeplug and its file image, and the radio
 * information InitRadioInfo builds. The DefaultsTest cases read one pair of codeplugs, initialised
 * once for the suite, and compare records in use, numbering, frequencies, settings and empty
 * texts. The DefaultsNewCodeplug cases make their own pair, because they write leftovers or a band
 * into the working codeplug before initialising it. Many checks are tables that name the list in
 * the failure message.
 */
#include "core/records/defaults.h"

#include "core/lists/listedit.h"
#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/records/defaultchannel.h"
#include "core/records/radioinfo.h"
#include "programdirs.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using hrx::Codeplug;
using hrx::test::ProgramDirs;

namespace {

// The positions of a list whose records pass `used`.
template <class List, class Used> std::vector<int> UsedPositions(const List& list, Used used) {
    // Positions are collected in ascending order, so the result can be compared directly with a
    // written list. std::size accepts built-in arrays as well as the list classes.
    std::vector<int> positions;
    for (int i = 0; i < int(std::size(list)); ++i)
        if (used(list[i])) positions.push_back(i);
    return positions;
}

// Generic, as the record types differ. Zero and negative values both mean not in use; lists that
// mark use by another field pass their own test instead.
const auto ByValid = [](const auto& r) { return r.Valid > 0; };

// One working codeplug and its file image with the defaults built; shared by the tests that
// only read them (two codeplugs take some 220 MB).
class DefaultsTest : public ::testing::Test {
protected:
    // The order matters: the directories are set up before the codeplugs exist and, in
    // TearDownTestSuite, released after them. InitAllData takes the working codeplug first and the
    // file image second.
    static void SetUpTestSuite() {
        dirs_ = new ProgramDirs;
        cur_ = new Codeplug;
        pre_ = new Codeplug;
        hrx::InitAllData(*cur_, *pre_);
    }
    static void TearDownTestSuite() {
        delete pre_;
        delete cur_;
        delete dirs_;
    }
    // Const, because the tests share this object and a change made by one would show up in the
    // others.
    static const Codeplug& cur() { return *cur_; }

    static inline ProgramDirs* dirs_ = nullptr;
    static inline Codeplug* cur_ = nullptr;
    static inline Codeplug* pre_ = nullptr;
};

TEST_F(DefaultsTest, ExactlyTheseRecordsAreInUse) {
    const Codeplug& cp = cur();
    using Positions = std::vector<int>;
    // `used` is computed while the table is built and `want` is written by hand; an empty `want`
    // demands that no record of the list is in use.
    struct Case {
        const char* list;
        Positions used;
        Positions want;
    };
    // Comparing complete position lists also catches a record that is in use by mistake. The high
    // positions are the VFO rows: 4000 and 4001 for channels, 100 for FM and 256 for AM, each kept
    // in the same list as the ordinary records.
    const Case cases[] = {
        {"ChannelData", UsedPositions(cp.ChannelData, ByValid), {0, 1, 4000, 4001}},
        {"Contacts", UsedPositions(cp.Contacts, ByValid), {0}},
        {"Fmdata", UsedPositions(cp.Fmdata, ByValid), {0, 100}},
        {"Amdata", UsedPositions(cp.Amdata, ByValid), {0, 256}},
        {"Wander_Channel", UsedPositions(cp.Wander_Channel, ByValid), {0}},
        {"RomaZoneList", UsedPositions(cp.RomaZoneList, ByValid), {0}},
        {"SelfCodeData", UsedPositions(cp.SelfCodeData, ByValid), {}},
        {"zones", UsedPositions(cp.zones, ByValid), {}},
        {"ScanList", UsedPositions(cp.ScanList, ByValid), {}},
        {"CommunicationUnit", UsedPositions(cp.CommunicationUnit, ByValid), {}},
        {"RxContacts", UsedPositions(cp.RxContacts, ByValid), {}},
        {"STR_ZONE_BARS", UsedPositions(cp.STR_ZONE_BARS, [](auto& r) { return r.OnOff > 0; }), {}},
        {"ARC4s", UsedPositions(cp.ARC4s, [](auto& r) { return r.key_id > 0; }), {}},
        {"EMG_Code32s", UsedPositions(cp.EMG_Code32s, [](auto& r) { return r.key_id > 0; }), {}},
        {"NXDN codes", UsedPositions(cp.NXDN_EMG_Codes.Codes, ByValid), {}},
        {"nxdnStatus", UsedPositions(cp.nxdnStatus, ByValid), {}},
        {"SMSData", UsedPositions(cp.SMSData, ByValid), {}},
        {"Mdc_Contacts", UsedPositions(cp.Mdc_Contacts, ByValid), {}},
        {"GCall_List", UsedPositions(cp.GCall_List, ByValid), {}},
        {"NxdnGCall_List", UsedPositions(cp.NxdnGCall_List, ByValid), {}},
        {"PrivateContacts", UsedPositions(cp.PrivateContacts, ByValid), {}},
        {"PrivateRxContacts", UsedPositions(cp.PrivateRxContacts, ByValid), {}},
        {"AMZoneDatas", UsedPositions(cp.AMZoneDatas, ByValid), {}},
        {"Relay_Black_contact", UsedPositions(cp.Relay_Black_contact, ByValid), {}},
        {"Relay_Black_Rxcontact", UsedPositions(cp.Relay_Black_Rxcontact, ByValid), {}},
        {"GroupContact", UsedPositions(cp.GroupContact, ByValid), {}},
        {"Tone2_Decode", UsedPositions(cp.Tone2_Decode, ByValid), {}},
        {"mdc_list", UsedPositions(cp.mdc.mdc_list, [](auto& r) { return r.ENC_Valid > 0; }), {}},
        {"Tone5Info", UsedPositions(cp.CodeplugSettings.Tone5Data.Tone5Info, ByValid), {}},
        {"tone2inf", UsedPositions(cp.CodeplugSettings.Tone2Data.tone2inf, ByValid), {}},
        {"DTMFEncInfo",
         UsedPositions(cp.CodeplugSettings.DTMFData.DTMFEncInfo,
                       [](auto& r) { return r.Length > 0; }),
         {}},
        {"StatusInformation",
         UsedPositions(cp.CodeplugSettings.OneKeyData.StatusInformation, ByValid),
         {}},
        {"OldList28_1", UsedPositions(cp.OldList28_1, ByValid), {}},
        {"OldList52", UsedPositions(cp.OldList52, ByValid), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.used, c.want) << c.list;
    // A single record rather than a list, so it stays out of the table.
    EXPECT_EQ(cp.MasterCodeData.Valid, 0);
}

TEST_F(DefaultsTest, MatchesTheFileImage) {
    // Compares the codeplugs as a whole. Straight after initialising, the working copy must not
    // differ from its file image.
    EXPECT_TRUE(*cur_ == *pre_);
    const auto& s = cur().CodeplugSettings;
    EXPECT_EQ(s.Model.text(), u"HRX-5N3");
    EXPECT_EQ(s.Version.text(), u"V100");
    EXPECT_EQ(s.Band, 0);
}

TEST_F(DefaultsTest, FrequenciesAreTheBandMidpoints) {
    const Codeplug& cp = cur();
    // The midpoints come from the band edges checked further down: (400 + 480) / 2 = 440 and (136
    // + 174) / 2 = 155. Channel 1 and VFO A take the upper band, channel 2 and VFO B the lower
    // one.
    struct Case {
        int position;
        double rx;
        const char16_t* name;
    };
    for (const Case& c :
         {Case{0, 440.0, u"Channel 1"}, Case{1, 155.0, u"Channel 2"},
          Case{4000, 440.0, u"Channel VFO A"}, Case{4001, 155.0, u"Channel VFO B"}}) {
        EXPECT_DOUBLE_EQ(cp.ChannelData[c.position].RX_Fre, c.rx) << c.position;
        EXPECT_EQ(cp.ChannelData[c.position].Name.text(), QStringView(c.name)) << c.position;
        // Numbers follow the position, so the VFO rows carry 4001 and 4002.
        EXPECT_EQ(cp.ChannelData[c.position].ID, c.position + 1);
    }
    EXPECT_DOUBLE_EQ(cp.Wander_Channel[0].RX_Freq, 440.0);
    // The transmit frequency is the midpoint less 0.1: 440.0 - 0.1 = 439.9.
    EXPECT_DOUBLE_EQ(cp.Wander_Channel[0].TX_Freq, 439.9);
    EXPECT_EQ(cp.Wander_Channel[0].WCName.text(), u"Roaming CH 1");
    EXPECT_EQ(cp.RomaZoneList[0].Name.text(), u"Roam Zone 1");
    // The zone holds one entry, and that entry is position 0, the one roaming channel in use.
    EXPECT_EQ(cp.RomaZoneList[0].RomaCH_Count, 1);
    EXPECT_EQ(cp.RomaZoneList[0].RomaCH_Index[0], 0);

    const auto& o = cp.CodeplugSettings.option;
    EXPECT_FLOAT_EQ(o.VfoScanFreq0, 400.0f);
    EXPECT_FLOAT_EQ(o.VfoScanFreq1, 480.0f);
    EXPECT_FLOAT_EQ(o.VfoScanFreq2, 136.0f);
    EXPECT_FLOAT_EQ(o.VfoScanFreq3, 174.0f);
    // The pairs are in the opposite order to the VFO scan limits above: here 0 and 1 hold the
    // lower band, 2 and 3 the upper one. Copying one set to the other by index would swap the
    // bands.
    const auto& x = cp.Optional_Ex;
    EXPECT_DOUBLE_EQ(x.AutoRepFreq0, 136.0);
    EXPECT_DOUBLE_EQ(x.AutoRepFreq1, 174.0);
    EXPECT_DOUBLE_EQ(x.AutoRepFreq2, 400.0);
    EXPECT_DOUBLE_EQ(x.AutoRepFreq3, 480.0);
}

TEST_F(DefaultsTest, RecordsAreNumbered) {
    const Codeplug& cp = cur();
    const auto& s = cp.CodeplugSettings;
    // `id` reads the number at a position, which lets lists of different record types share one
    // loop. The lambdas capture by reference and are called only within this test.
    struct Case {
        const char* what;
        int count;
        std::function<int(int)> id;
        int first; // the number of position 0
    };
    // Numbers are expected in records that are not in use too, so the whole length of each list is
    // walked. Most lists count from 1; SMSData.NoteAdd and Tone2_Decode start at 0, so their
    // number equals the position.
    const Case cases[] = {
        {"ChannelData", cp.ChannelData.size(), [&](int i) { return int(cp.ChannelData[i].ID); }, 1},
        {"SelfCodeData", cp.SelfCodeData.size(), [&](int i) { return int(cp.SelfCodeData[i].ID); },
         1},
        {"zones", cp.zones.size(), [&](int i) { return int(cp.zones[i].ID); }, 1},
        {"AMZoneDatas", cp.AMZoneDatas.size(), [&](int i) { return int(cp.AMZoneDatas[i].ID); }, 1},
        {"ScanList", cp.ScanList.size(), [&](int i) { return int(cp.ScanList[i].ID); }, 1},
        {"Contacts", cp.Contacts.size(), [&](int i) { return cp.Contacts[i].ID; }, 1},
        {"Contacts.Code", cp.Contacts.size(), [&](int i) { return cp.Contacts[i].Code; }, 1},
        {"RxContacts", cp.RxContacts.size(), [&](int i) { return cp.RxContacts[i].ID; }, 1},
        {"RxContacts.Code", cp.RxContacts.size(), [&](int i) { return cp.RxContacts[i].Code; }, 1},
        {"PrivateRxContacts", cp.PrivateRxContacts.size(),
         [&](int i) { return cp.PrivateRxContacts[i].ID; }, 1},
        {"GroupContact", cp.GroupContact.size(), [&](int i) { return cp.GroupContact[i].ID; }, 1},
        {"Relay_Black_Rxcontact", cp.Relay_Black_Rxcontact.size(),
         [&](int i) { return int(cp.Relay_Black_Rxcontact[i].ID); }, 1},
        {"RomaZoneList", cp.RomaZoneList.size(), [&](int i) { return int(cp.RomaZoneList[i].ID); },
         1},
        {"Mdc_Contacts", cp.Mdc_Contacts.size(), [&](int i) { return int(cp.Mdc_Contacts[i].ID); },
         1},
        {"Fmdata", cp.Fmdata.size(), [&](int i) { return int(cp.Fmdata[i].ID); }, 1},
        {"Amdata", cp.Amdata.size(), [&](int i) { return int(cp.Amdata[i].ID); }, 1},
        {"GCall_List", cp.GCall_List.size(), [&](int i) { return int(cp.GCall_List[i].ID); }, 1},
        {"SMSData.NoteAdd", cp.SMSData.size(), [&](int i) { return int(cp.SMSData[i].NoteAdd); },
         0},
        {"OldSMS_3", cp.OldSMS_3.size(), [&](int i) { return int(cp.OldSMS_3[i].ID); }, 1},
        {"OldList28_2", cp.OldList28_2.size(), [&](int i) { return int(cp.OldList28_2[i].ID); }, 1},
        {"OldList52", cp.OldList52.size(), [&](int i) { return cp.OldList52[i].ID; }, 1},
        {"Tone2_Decode", cp.Tone2_Decode.size(), [&](int i) { return int(cp.Tone2_Decode[i].ID); },
         0},
        {"NXDN KeyId", 32, [&](int i) { return cp.NXDN_EMG_Codes.Codes[i].KeyId; }, 1},
        {"mdc_list", 100, [&](int i) { return int(cp.mdc.mdc_list[i].ID); }, 1},
        {"Tone5Info", 100, [&](int i) { return int(s.Tone5Data.Tone5Info[i].ID); }, 1},
        {"tone2inf", 24, [&](int i) { return int(s.Tone2Data.tone2inf[i].ID); }, 1},
        {"StatusInformation", 32, [&](int i) { return int(s.OneKeyData.StatusInformation[i].ID); },
         1},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i)
            if (c.id(i) != c.first + i) {
                ADD_FAILURE() << c.what << " at " << i << ": " << c.id(i);
                // One report per list is enough: an offset error would otherwise fail for each
                // record, and RxContacts alone has several hundred thousand.
                break;
            }
    // These two are exceptions to the numbering: the ID here and the Code below stay 0 at each
    // position.
    for (const auto& st : cp.nxdnStatus)
        EXPECT_EQ(st.ID, 0);
    for (int i = 0; i < cp.PrivateContacts.size(); ++i)
        EXPECT_EQ(cp.PrivateContacts[i].Code, 0);
}

TEST_F(DefaultsTest, HotKeysAndProgrammableKeys) {
    const auto& s = cur().CodeplugSettings;
    for (int k = 0; k < 18; ++k) {
        const auto& key = s.OneKeyData.OneKeys[k];
        // The menu types run from 1 to 13 and then start again: key 12 gets 13, key 13 gets 1 and
        // key 17 gets 5. The two fixed checks after the loop pin the wrap without relying on the
        // formula.
        EXPECT_EQ(key.MenuType, k % 13 + 1) << k;
        EXPECT_EQ(key.Kind, 1);
        EXPECT_EQ(key.CallAttr, 1);
        EXPECT_EQ(key.Call_ID_Index, -1);
        EXPECT_EQ(key.Content_Index, -1);
    }
    EXPECT_EQ(s.OneKeyData.OneKeys[13].MenuType, 1);
    EXPECT_EQ(s.OneKeyData.OneKeys[17].MenuType, 5);
    // Unlike MenuType, this numbering starts at 0.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(s.option.option_key[k].pf, k);
}

TEST_F(DefaultsTest, VfoRowsAndBroadcastEntries) {
    const Codeplug& cp = cur();
    // Holds the values read next to the values wanted, so that FM and AM records, which are
    // different types, can go through the same loop.
    struct Case {
        QString name;
        double fre;
        int scan;
        QString wantName;
        double wantFre;
        int wantScan;
    };
    // The first entry and the VFO row of each list share a frequency, but only the first entry has
    // its scan flag set.
    const Case cases[] = {
        {cp.Fmdata[0].Name.text(), cp.Fmdata[0].RxFre, cp.Fmdata[0].Scan, u"FM-001"_s, 88.0, 1},
        {cp.Fmdata[100].Name.text(), cp.Fmdata[100].RxFre, cp.Fmdata[100].Scan, u"VFO"_s, 88.0, 0},
        {cp.Amdata[0].Name.text(), cp.Amdata[0].RxFre, cp.Amdata[0].Scan, u"AM-001"_s, 108.0, 1},
        {cp.Amdata[256].Name.text(), cp.Amdata[256].RxFre, cp.Amdata[256].Scan, u"VFO"_s, 108.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.wantName);
        EXPECT_DOUBLE_EQ(c.fre, c.wantFre);
        EXPECT_EQ(c.scan, c.wantScan);
    }
}

TEST_F(DefaultsTest, SettingsDefaults) {
    const Codeplug& cp = cur();
    const auto& s = cp.CodeplugSettings;
    EXPECT_EQ(s.Tone5Data.UncodeToneLong, 70);
    EXPECT_EQ(s.Tone5Data.ANI_InterChar, 13);
    EXPECT_EQ(s.Tone5Data.DecodeTime, 2);
    // The first and the sixteenth entry are sampled, which catches a table that is shifted or
    // filled only in part.
    EXPECT_EQ(s.Tone5Data.CurTone5DefineTS[0], 24000);
    EXPECT_EQ(s.Tone5Data.CurTone5DefineTS[15], 9300);
    // The last of the 100 entries, none of which is in use; its tone length still matches the 70
    // of the general setting.
    EXPECT_EQ(s.Tone5Data.Tone5Info[99].ToneLong, 70);
    EXPECT_EQ(s.DTMFData.DTMFID.text(), u"000");
    EXPECT_EQ(s.DTMFData.InterCode, 14);
    EXPECT_EQ(s.DTMFData.DTMFSpeed, 1);
    EXPECT_DOUBLE_EQ(s.Tone2Data.Decode_FirstTone, 321.7);
    EXPECT_DOUBLE_EQ(s.Tone2Data.Decode_SecondTone, 928.1);
    EXPECT_EQ(s.alert_Information.DigiChan, 1);
    EXPECT_EQ(s.alert_Information.Tx_Time, 31);
    EXPECT_EQ(s.option.Start_Char.text(), u"WELCOME");
    EXPECT_EQ(s.option.Start_Char2.text(), u"TALVORN");
    // Not the same field as AprsTxFreq in APRS_Information below, which starts at 145.0; the two
    // have separate defaults.
    EXPECT_DOUBLE_EQ(s.option.AprsTxFreq, 445.0);
    EXPECT_EQ(s.option.ContactOutSetEn, 1);
    EXPECT_EQ(s.option.BhtMicGain, 3);
    EXPECT_EQ(cp.Optional_Ex.SteTime, 25);
    EXPECT_EQ(cp.Optional_Ex.DigiEmgKind, 1);
    EXPECT_EQ(cp.Optional_Ex.StartResetEn, 1);
    EXPECT_EQ(cp.nxdxSetting.OwnId, 1);
    EXPECT_EQ(cp.nxdxSetting.OwnIdAbleMax, 1);
    // Each of the five lines looks at a different tone group and a different entry. The O group is
    // the one expected to have frequency 0.
    EXPECT_EQ(cp.ToneTip.ToneTip_S[0].Freq, 1000);
    EXPECT_EQ(cp.ToneTip.ToneTip_E[2].Freq, 2000);
    EXPECT_EQ(cp.ToneTip.ToneTip_B[4].Freq, 3000);
    EXPECT_EQ(cp.ToneTip.ToneTip_O[1].Freq, 0);
    EXPECT_EQ(cp.ToneTip.ToneTip_A[3].Time, 100);

    const auto& a = cp.APRS_Information;
    EXPECT_DOUBLE_EQ(a.AprsTxFreq, 145.0);
    EXPECT_EQ(a.AprsDcs, 17);
    EXPECT_EQ(a.LatiDegree, 23);
    EXPECT_EQ(a.LongtiDegree, 113);
    EXPECT_EQ(a.DestAdd.text(), u"APKX51");
    EXPECT_EQ(a.SourceAdd.text(), u"ZZ9QRT");
    EXPECT_EQ(a.GateAdd.text(), u"WIDE1-1,WIDE2-1");
    EXPECT_EQ(a.GpsTable.text(), u"/");
    EXPECT_EQ(a.GpsIcon.text(), u"[");
    EXPECT_EQ(a.AprsTxText.text(), u"APRSCN");
    EXPECT_EQ(a.DigiUpNum, 1);
    EXPECT_EQ(a.DigiUpId, 1);
    for (const auto& e : a.ANA_APRS) {
        EXPECT_TRUE(e.ID.text().isEmpty());
        // An AX.25 SSID runs from 0 to 15, so 16 cannot be mistaken for a real one while the ID is
        // empty.
        EXPECT_EQ(e.SSID, 16);
    }

    // 255 here and 65535 below are the largest values of one and two unsigned bytes. Records that
    // were merely zeroed would fail both checks.
    for (const auto& z : cp.STR_ZONE_BARS)
        EXPECT_EQ(z.Zone, 255);
    for (const auto& e : cp.EMG_Codes)
        EXPECT_EQ(e.Code_N, 65535);
    // The key text is the digit 0, not an empty text, although no key in these lists is in use.
    EXPECT_EQ(cp.EMG_Code32s[254].EMG_Key.text(), u"0");
    EXPECT_EQ(cp.ARC4s[0].emg_key.text(), u"0");
    // Neither this scan list nor the zone and group list below is in use, yet their settings must
    // already be filled in.
    EXPECT_EQ(cp.ScanList[7].Scn_LookBackTimeA, 20);
    EXPECT_EQ(cp.ScanList[7].Scn_DwellTime, 31);
    EXPECT_EQ(cp.zones[3].CurWorkCH_Sub, 1);
    // Unfilled slots hold -1 because 0 is itself a position, as the roaming zone's first entry
    // shows. A high index is read to make sure that the filling goes beyond the first slots.
    EXPECT_EQ(cp.zones[3].CH_Index[249], -1);
    EXPECT_EQ(cp.GCall_List[9].G_Call[63], -1);
}

TEST_F(DefaultsTest, EmptyTextsTakeTheirStatedForm) {
    const Codeplug& cp = cur();
    // NUL followed by blanks.
    EXPECT_EQ(cp.Contacts[1].Name.raw(), QString(QChar(u'\0')) + QString(15, u' '));
    // For these texts only the leading NUL is checked, not what follows it.
    EXPECT_EQ(cp.RxContacts[499999].Remarks.ch[0], u'\0');
    EXPECT_EQ(cp.CommunicationUnit[0].CallID.ch[0], u'\0');
    EXPECT_EQ(cp.GpsExampleText.ch[0], u'\0');
    EXPECT_EQ(cp.Talk_Alias.ExTxTalkAliasName.ch[0], u'\0');
    // All blanks.
    EXPECT_EQ(cp.zones[0].ZoneName.raw(), QString(16, u' '));
    EXPECT_EQ(cp.CodeplugSettings.DTMFData.DTMFStun.Code.raw(), QString(16, u' '));
    // Contact 1 is the one in use.
    EXPECT_EQ(cp.Contacts[0].Name.text(), u"Contact 1");
    EXPECT_EQ(cp.Contacts[0].City.text(), u"Unknown");
    EXPECT_EQ(cp.Contacts[0].Call_Type, 1);
    EXPECT_EQ(cp.Contacts[0].Code, 1);
}

TEST(DefaultsNewCodeplug, KeepsFieldsTheInitialisersDoNotName) {
    // Declared before the codeplugs and therefore destroyed after them, the same order the shared
    // fixture keeps by hand.
    const ProgramDirs dirs;
    // On the heap, since a codeplug is far too large for the stack.
    auto cur = std::make_unique<Codeplug>();
    auto pre = std::make_unique<Codeplug>();
    // What a loaded file may have left behind.
    auto& ch = cur->ChannelData[9];
    ch.Valid = 1;
    ch.RX_Fre = 145.5;
    ch.Name.set(u"Loaded"_s);
    ch.Call_ID_Index = 3;
    cur->Contacts[4].Valid = 1;
    cur->Contacts[4].Name.set(u"Ann"_s);
    // Name and Reserved_Name of the same contact are both filled because they fare differently:
    // the first is emptied, the second kept.
    cur->Contacts[4].Reserved_Name.set(u"xy"_s);
    cur->ScanList[2].ScanAnaHold = 7;
    cur->ScanList[2].Zone_Index[0] = 5;
    cur->Amdata[10].Valid = 1;
    cur->Amdata[10].Name.set(u"Tower"_s);
    cur->CodeplugSettings.option.Spare2 = 42;
    cur->Optional_Ex.CallSignColour = 6;
    cur->APRS_Information.GateAdd1.set(u"PATH2"_s);
    cur->Wander_Channel[3].Valid = 1;
    cur->Wander_Channel[3].RX_Freq = 433.0;
    cur->mdc.mdc_list[0].ENC_Valid = 1;
    cur->Tone2_Decode[3].Valid = 1;
    // The clipboard belongs to neither codeplug and outlives both. Any value other than 0 would do
    // here to show that InitAllData resets the marks.
    hrx::Clipboard().ClipboardUsed[hrx::ViewNumber(hrx::View::ScanLists)] = -1;

    hrx::InitAllData(*cur, *pre);

    // For a channel, Valid, the number and the contact reference are reset, while the frequency
    // and the name stay behind in the unused record. Valid must therefore be tested before such a
    // record is read.
    EXPECT_EQ(ch.Valid, 0);
    EXPECT_EQ(ch.ID, 10);
    EXPECT_EQ(ch.Call_ID_Index, -1);
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 145.5);
    EXPECT_EQ(ch.Name.text(), u"Loaded");
    EXPECT_EQ(cur->Contacts[4].Valid, 0);
    EXPECT_TRUE(cur->Contacts[4].Name.isEmpty());
    EXPECT_EQ(cur->Contacts[4].Reserved_Name.text(), u"xy");
    // Scan lists keep both a plain setting and an entry of their zone table, so unused scan lists
    // are not blank either.
    EXPECT_EQ(cur->ScanList[2].ScanAnaHold, 7);
    EXPECT_EQ(cur->ScanList[2].Zone_Index[0], 5);
    EXPECT_EQ(cur->Amdata[10].Valid, 0);
    EXPECT_EQ(cur->Amdata[10].Name.text(), u"Tower"); // AM names are not reset
    EXPECT_EQ(cur->CodeplugSettings.option.Spare2, 42);
    EXPECT_EQ(cur->Optional_Ex.CallSignColour, 6);
    EXPECT_EQ(cur->APRS_Information.GateAdd1.text(), u"PATH2");
    EXPECT_EQ(cur->Wander_Channel[3].Valid, 0);
    // Position 0 is the roaming channel that receives a default frequency; a record taken out of
    // use keeps its old one.
    EXPECT_DOUBLE_EQ(cur->Wander_Channel[3].RX_Freq, 433.0);
    EXPECT_EQ(cur->mdc.mdc_list[0].ENC_Valid, 0);
    EXPECT_EQ(cur->Tone2_Decode[3].Valid, 0);
    for (int16_t used : hrx::Clipboard().ClipboardUsed)
        EXPECT_EQ(used, 0);
    // The leftovers were written to `cur` alone, so equality means that they reached `pre` as
    // well: the image reflects the whole working codeplug, not just the fields the initialisers
    // set.
    EXPECT_TRUE(*cur == *pre);
}

// The defaults follow the band in the codeplug's own header.
TEST(DefaultsNewCodeplug, FollowsTheBandModeAndItsCode) {
    const ProgramDirs dirs;
    auto cur = std::make_unique<Codeplug>();
    auto pre = std::make_unique<Codeplug>();
    // Has to be set before InitAllData, which takes the band from the working codeplug. The value
    // survives the call, as the checks at the end confirm.
    cur->CodeplugSettings.Band = 14;
    hrx::InitAllData(*cur, *pre);
    // With the upper edge at 520, checked below, a midpoint of 460 means (400 + 520) / 2. The
    // lower band is unchanged, so channel 2 and VFO B stay at 155.
    EXPECT_DOUBLE_EQ(cur->ChannelData[0].RX_Fre, 460.0);
    EXPECT_DOUBLE_EQ(cur->ChannelData[1].RX_Fre, 155.0);
    EXPECT_DOUBLE_EQ(cur->ChannelData[4000].RX_Fre, 460.0);
    EXPECT_DOUBLE_EQ(cur->ChannelData[4001].RX_Fre, 155.0);
    // The offset of 0.1 applies to this band too: 460.0 - 0.1 = 459.9.
    EXPECT_DOUBLE_EQ(cur->Wander_Channel[0].TX_Freq, 459.9);
    EXPECT_FLOAT_EQ(cur->CodeplugSettings.option.VfoScanFreq1, 520.0f);
    EXPECT_EQ(cur->CodeplugSettings.Band, 14);
    // The band was never set in `pre` here, so it must have come from `cur`.
    EXPECT_EQ(pre->CodeplugSettings.Band, 14);
}

TEST(DefaultsRadioInfo, DatedFieldsAndFixedTexts) {
    hrx::RadioInfoData info;
    // Filled beforehand so that the empty text and the 0 expected at the end prove a reset rather
    // than a fresh object.
    info.AreaCode = u"99"_s;
    info.NumericCode = 1234;
    // The day is passed in, so the serial number does not depend on when the test runs.
    const QDate day(2024, 3, 5);
    hrx::InitRadioInfo(info, day);
    // The short format differs between machines, so the expected text is built from the system
    // locale instead of being written out.
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
    EXPECT_EQ(info.BandIndex, 0);
    // 16 characters: the NUL does not fit.
    EXPECT_EQ(info.SerialNumber.raw(), u"2024030500000001");
    EXPECT_EQ(info.ManufactureCode.raw(), u"03-1-E-1");
    EXPECT_EQ(info.ProductedDate.text(), date);
    EXPECT_EQ(info.StockDate.text(), date);
    EXPECT_EQ(info.SellDate.text(), date);
    // The index is the length of the date text, so this looks at the character right behind it:
    // the date is closed by a NUL, not by blanks.
    EXPECT_EQ(info.MaintainedDate.raw().at(date.size()), QChar(u'\0'));
    EXPECT_TRUE(info.MaintainedReason.isEmpty());
    EXPECT_TRUE(info.DealerCode.isEmpty());
    EXPECT_TRUE(info.Seller.isEmpty());
    EXPECT_TRUE(info.AreaCode.isEmpty());
    EXPECT_EQ(info.ModelText, u"CP_5N3");
    EXPECT_EQ(info.NumericCode, 0);
}

} // namespace
