/*
 * Builds the codeplugs and program folders the CSV tests run on. The first suite to start makes a
 * default codeplug and a populated copy, which all later tests share and read as const. Before
 * each test, SetUp makes new folders and writes a language file joined from the fixture's keys and
 * the shipped messages. Tests then export through exportBytes, or take a copy from RoundTripSource
 * when the data has to come back from an import unchanged. PopulateCodeplug and RoundTripSource
 * belong together: the second patches records by the positions the first filled.
 */
#include "csvfixture.h"

#include "core/records/defaults.h"
#include "core/records/programstate.h"

using namespace Qt::StringLiterals;

namespace hrx::test {

std::unique_ptr<Codeplug> CsvFixture::defaults_;
std::unique_ptr<Codeplug> CsvFixture::populated_;

// Runs once for each suite on this fixture, but builds only the first time: a set `defaults_`
// marks the work as done.
void CsvFixture::SetUpTestSuite() {
    if (defaults_) return;
    // These folders last only while the codeplugs are built; each test gets its own in SetUp.
    ProgramDirs dirs;
    defaults_ = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*defaults_);
    // The copy is taken after the defaults are filled in, so every record left alone by
    // PopulateCodeplug equals its default.
    populated_ = std::make_unique<Codeplug>(*defaults_);
    PopulateCodeplug(*populated_);
}

// Frees nothing, so that the next suite on this fixture finds both codeplugs ready.
void CsvFixture::TearDownTestSuite() {}

QByteArray ShippedLanguageFile(const QString& name) {
    return ReadTestFile(QStringLiteral(HRX_SOURCE_DIR "/../data/language/") + name);
}

void CsvFixture::SetUp() {
    dirs_ = std::make_unique<ProgramDirs>();
    QByteArray language =
        ReadTestFile(QStringLiteral(HRX_SOURCE_DIR "/../tests/exchange/csv/fixtures/english.ini"));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // language file that was not found.
    ASSERT_FALSE(language.isEmpty());
    // The messages are the shipped English ones, in place of the fixture's own.
    if (const qsizetype own = language.indexOf("[PROGRAM]"); own >= 0) language.truncate(own);
    const QByteArray shipped = ShippedLanguageFile(u"english.ini"_s);
    const qsizetype program = shipped.indexOf("[PROGRAM]");
    ASSERT_GE(program, 0);
    // Takes everything from the section header to the end of the shipped file.
    language += "\r\n" + shipped.mid(program);
    WriteTestFile(dirs_->dataFile(u"language/english.ini"_s), language);
}

// Changes the language file SetUp wrote, so it can only be called from within a test.
void CsvFixture::useProgramTexts() {
    const QByteArray shipped = ReadTestFile(QStringLiteral(HRX_DATA_DIR "/language/english.ini"));
    const qsizetype at = shipped.indexOf("[PROGRAM]");
    ASSERT_GE(at, 0);
    const QString path = dirs_->dataFile(u"language/english.ini"_s);
    // Into the fixture's own section when it has one: the first section of a name is read.
    QByteArray language = ReadTestFile(path);
    const QByteArray keys = shipped.sliced(at + qsizetype(qstrlen("[PROGRAM]")));
    const qsizetype own = language.indexOf("[PROGRAM]");
    if (own < 0)
        language += "\r\n[PROGRAM]" + keys;
    else
        language.insert(own + qsizetype(qstrlen("[PROGRAM]")), keys.trimmed().prepend("\r\n"));
    WriteTestFile(path, language);
    SetLanguageChoice({}); // read the file again
}

// The file name depends on the kind alone, so a second export of a kind in one test writes to the
// same path; compare the returned bytes, not the files. The check is EXPECT because the ASSERT
// macros cannot be used in a function that returns a value.
QByteArray CsvFixture::exportBytes(const Codeplug& cp, int kind) {
    const QString path = tempPath(u"kind%1.csv"_s.arg(kind));
    const ExportResult r = ExportToFile(cp, kind, path, settings);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return ReadTestFile(path);
}

namespace {

template <int N> void setRaw(FixedText<N>& field, const QString& text) {
    field.set(text); // blank-padded to its length
}

} // namespace

void PopulateCodeplug(Codeplug& cp) {
    // Channels: 1 (default), 3 with a quote in its name and the TX below RX, 5 digital with
    // a contact, VFO A in use, VFO B not.
    ChannelData& c3 = cp.ChannelData[2];
    // Starts from channel 1, so fields not set below keep usable defaults.
    c3 = cp.ChannelData[0];
    c3.ID = 3;
    c3.Valid = 1;
    c3.Name.set(u"A\"B"_s);
    c3.RX_Fre = 438.5;
    c3.Dup = 2;
    c3.Offset_Fre = 5;
    c3.Dec_Type = 2;
    c3.Dec_DCS = 531;
    c3.Enc_Type = 1;
    c3.Enc_CTCSS = 51;
    c3.Define_CTCSS = 2511;
    c3.RepLock = 2;
    c3.Type = 0;
    c3.Slot = 1;
    c3.DTMFCode = 0;
    c3.Offset_Fre_Ex = -12;
    c3.ScanList = 0;
    c3.GroupID = 1;
    ChannelData& c5 = cp.ChannelData[4];
    // Copied only after c3 is complete: the frequency, the offset and the encode tone carry over,
    // and a change to c3 above changes this channel too.
    c5 = c3;
    c5.ID = 5;
    c5.Name.set(u"Digital"_s);
    c5.Type = 1;
    c5.RepLock = 2;
    c5.Call_ID = 0;
    c5.Slot = 2;
    c5.Dec_Type = 0;
    cp.ChannelData[VfoB].Valid = 0;

    // Contacts: the default contact 1, a group call with a friend ring.
    Contacts& k2 = cp.Contacts[1];
    k2.Valid = 1;
    k2.ID = 2;
    k2.Call_Type = 1;
    k2.Code = 91;
    k2.Name.set(u"World, wide"_s);
    k2.City.set(u"Town"_s);
    k2.Ring = 2;
    k2.MyFriend = 1;
    // Copied after Ring and MyFriend are set, so the received contact has them as well.
    cp.RxContacts[0] = k2;
    cp.RxContacts[2] = cp.Contacts[0];

    // A zone of three members whose second is not in use, and one without members.
    zones& z = cp.zones[0];
    z.Valid = 1;
    z.ZoneName.set(u"Zone"_s);
    z.CH_Count = 3;
    z.CH_Index[0] = 0;
    z.CH_Index[1] = 1;
    z.CH_Index[2] = 2;
    z.CurWorkCH = 2;
    z.CurWorkCH_Sub = 1;
    z.hide = 1;
    zones& empty = cp.zones[1];
    empty.Valid = 1;
    empty.ZoneName.set(u"Empty"_s);
    empty.CH_Count = 0;

    ScanList& s = cp.ScanList[0];
    s.Valid = 1;
    s.Name.set(u"Scan"_s);
    s.CH_Count = 2;
    // Members are positions counted from 0: 2 and 4 are the channels with the IDs 3 and 5 filled
    // above.
    s.CH_Index[0] = 2;
    s.CH_Index[1] = 4;
    s.Scn_Mode = 1;
    s.Scn_PriorityCh = 3;
    s.Scn_PriorityCH1 = 1;
    s.Scn_PriorityCH2 = 4; // channel index 2
    s.Scn_RevertCh = 7;
    s.Scn_LookBackTimeA = 25;
    s.Scn_LookBackTimeB = 0;

    cp.SelfCodeData[1].Valid = 1;
    cp.SelfCodeData[1].Code = 2345678;
    cp.SelfCodeData[1].Name.set(u"Second"_s);

    cp.CommunicationUnit[0].Valid = 1;
    cp.CommunicationUnit[0].CallID.set(u"123"_s);
    cp.CommunicationUnit[0].CBName.set(u"Unit"_s);

    cp.SMSData[0].Valid = 1;
    cp.SMSData[0].Context.set(u"first line\r\nsecond \"line\""_s);

    SetFMChannel(cp, 3, 87.5, 1, u"Radio"_s);

    GCall_List& g = cp.GCall_List[0];
    g.Valid = 1;
    g.G_Name.set(u"Groups"_s);
    // The count takes in the member not in use, so an export meets it in the middle of the list.
    g.G_Count = 3;
    g.G_Call[0] = 0;
    g.G_Call[1] = 7; // not in use
    g.G_Call[2] = 1;

    Tone5Info& five = cp.CodeplugSettings.Tone5Data.Tone5Info[1];
    five.Valid = 1;
    five.Tones.set(u"12345"_s);
    five.ToneSet = 15;
    five.ToneLong = 70;
    five.ToneShow.set(u"Five"_s);
    tone2inf& two = cp.CodeplugSettings.Tone2Data.tone2inf[0];
    two.Valid = 1;
    two.FirstTone = 1000;
    two.SecondTone = 1234.56;
    two.ToneShow.set(u"Two"_s);
    DTMFEncInfo* dtmf = cp.CodeplugSettings.DTMFData.DTMFEncInfo.data();
    // The first two entries hold the same text and differ only in Length, 3 against 4; the third
    // has text but a Length of 0.
    dtmf[0].Code.set(u"123E"_s);
    dtmf[0].Length = 3;
    dtmf[1].Code.set(u"123E"_s);
    dtmf[1].Length = 4;
    dtmf[2].Code.set(u"999"_s);
    dtmf[2].Length = 0;
    OneKeyData& keys = cp.CodeplugSettings.OneKeyData;
    // These braces fill the members in the order they are declared, so a member added or moved in
    // the type shifts the values here.
    keys.QiuckCall[1] = {2, 3};
    keys.StatusInformation[0].Valid = 1;
    keys.StatusInformation[0].Content.set(u"Busy"_s);
    keys.OneKeys[0] = {1, 13, 1, 3, 3, 5, 0, 0};
    keys.OneKeys[1] = {1, 14, 2, 0, 1, 0, 0, 0};
    keys.OneKeys[2] = {1, 2, 2, 7, 6, 0, 0, 0};
    keys.OneKeys[3] = {1, 2, 2, 2, 0, 0, 0, 0};
    keys.OneKeys[4] = {0, 0, 3, 4, 0, 0, 0, 0};

    cp.AutoRepFreqs[0] = 0.6;
    cp.AutoRepFreqs[1] = 5;
    cp.AutoRepFreqs[2] = 0;

    Wander_Channel& w = cp.Wander_Channel[0];
    w.Valid = 1;
    w.RX_Freq = 439.1;
    w.TX_Freq = 431.5;
    w.CC = 16;
    w.Slot = 7;
    w.WCName.set(u"Roam"_s);
    Cur_RomaZones& rz = cp.RomaZoneList[0];
    rz.Valid = 1;
    rz.Name.set(u"RoamZone"_s);
    rz.RomaCH_Count = 2;
    rz.RomaCH_Index[0] = 0;
    // Position 9 is not filled in here; RoundTripSource drops this member by lowering the count to
    // 1.
    rz.RomaCH_Index[1] = 9;

    cp.APRS_Information.AprsTxDelay = 3;
    cp.APRS_Information.AprsPrewave = 5;
    cp.APRS_Information.GateAdd.set(u"WIDE1-1,WIDE2-1,WIDE3-3"_s);
    cp.APRS_Information.AprsTxFreq = 144.39;
    cp.APRS_Information.ANA_AprsTxFreq1[7] = 145.0;

    STR_ZONE_BARS& bar = cp.STR_ZONE_BARS[0];
    bar.OnOff = 1;
    bar.Zone = 0;
    bar.LatiMinInt = 5;
    bar.LatiMinMark = 30;
    bar.LongtiMinInt = 123;
    bar.Radius = -1;

    cp.CodeplugSettings.option.Password_Char.set(u"1234"_s);
    cp.CodeplugSettings.option.Beep = -1;
    cp.CodeplugSettings.option.VfoScanFreq0 = 136.125f;
    cp.Optional_Ex.AutoRepFreq0 = 146.0;
    cp.ToneTip.ToneTip_B[4] = {880, 120};

    cp.NXDN_EMG_Codes.Codes[0] = {1, 12345, 2};
    cp.nxdnStatus[0].Valid = 1;
    setRaw(cp.nxdnStatus[0].name, u"Idle"_s);

    PrivateContacts& n1 = cp.PrivateContacts[0];
    n1.Valid = 1;
    n1.Code = 100;
    setRaw(n1.name, u"Bob"_s);
    n1.Remarks.set(u"Smith"_s);
    n1.City = FixedText<16>{}; // never written: NULs
    n1.CallSign.set(u"N0CALL"_s);
    cp.PrivateContacts[2] = n1;
    // Only the code differs from the first contact, 102 against 100; the name and remarks are the
    // same until RoundTripSource changes the remarks.
    cp.PrivateContacts[2].Code = 102;
    cp.PrivateRxContacts[5] = n1;
    GCall_List& ng = cp.NxdnGCall_List[0];
    ng.Valid = 1;
    ng.G_Name.set(u"NxdnGroup"_s);
    ng.G_Count = 3;
    ng.G_Call[0] = 0;
    // Position 1 lies between the two contacts filled above and is not filled itself.
    ng.G_Call[1] = 1;
    ng.G_Call[2] = 2;
    cp.nxdxSetting.TxAliasName.set(u"Alias"_s);
    cp.nxdxSetting.OwnId = 65519;

    Amdata& am = cp.Amdata[0];
    am.Valid = 1;
    am.RxFre = 118.1;
    setRaw(am.Name, u"Tower"_s);
    AMZoneDatas& az = cp.AMZoneDatas[0];
    az.Valid = 1;
    az.ZoneName.set(u"AirZone"_s);
    az.count = 2;
    az.CH_Index[0] = 0;
    az.CH_Index[1] = 5;
    // Names the second member, position 5, so RoundTripSource has to reset it when it cuts the
    // list to one.
    az.CurWorkCH = 5;
    az.count1 = 0;
    cp.EMG_Code32s[0].key_id = 1;
    cp.EMG_Code32s[0].EMG_Key.set(QString(64, u'A'));

    cp.Relay_Black_contact[0] = {1, 1234, 1, 0};
    cp.Relay_Black_Rxcontact[0] = {1, 1234, 1, 0};
    Mdc_Contacts& m = cp.Mdc_Contacts[0];
    m.Valid = 1;
    m.ID = 1;
    m.GROUP_ID = 4660;
    m.name.set(u"Mdc"_s);
    mdc_list& ml = cp.mdc.mdc_list[0];
    ml.ID = 1;
    ml.ENC_Valid = 1;
    ml.ENC_PRI_ID = 22;
    ml.ENC_MDC_ENC_NAME.set(u"Call"_s);
    cp.EMG_Codes[0] = {11, 22};
}

// Works on a copy, so the shared populated codeplug stays as it is for other tests.
Codeplug RoundTripSource(const Codeplug& populated) {
    Codeplug cp = populated;
    for (int i : {0, 1, 2, 4, VfoA}) {
        ChannelData& c = cp.ChannelData[size_t(i)];
        c.Own_ID = 1;
        c.RPGRCODE_5T = 1;
        c.set_tdma_item_en = c.simplex ? 0 : 1; // the slot mode agrees with simplex and TDMA
        c.TDMA = 0;
    }
    cp.zones[1].Valid = 0;       // a zone without members
    cp.Contacts[1].MyFriend = 0; // friends are marked on the working codeplug's contacts
    cp.RxContacts[0].MyFriend = 0;
    // The members 0, 7, 1 with a count of 3 become 0, 1 with a count of 2; the old third entry
    // stays stored beyond the count.
    cp.GCall_List[0].G_Call[1] = 1; // members in use
    cp.GCall_List[0].G_Count = 2;
    cp.CodeplugSettings.OneKeyData.QiuckCall[1].Call_ID = 1;
    cp.CodeplugSettings.OneKeyData.OneKeys[2].CallList = 2;
    cp.RomaZoneList[0].RomaCH_Count = 1;
    cp.AMZoneDatas[0].count = 1;
    cp.AMZoneDatas[0].CurWorkCH = 0;
    cp.PrivateContacts[2].Remarks.set(u"Jones"_s);
    // The members become 0 and 2, the two contacts that are in use.
    cp.NxdnGCall_List[0].G_Call[1] = 2;
    cp.NxdnGCall_List[0].G_Count = 2;
    // The last entries follow the rule that an ID is the position plus 1: 127 has 128, 99 has 100
    // and 999 has 1000.
    cp.Mdc_Contacts[127] = cp.Mdc_Contacts[0];
    cp.Mdc_Contacts[127].ID = 128;
    cp.mdc.mdc_list[99] = cp.mdc.mdc_list[0];
    cp.mdc.mdc_list[99].ID = 100;
    cp.Relay_Black_contact[999] = {1000, 999, 1, 1};
    return cp;
}

} // namespace hrx::test
