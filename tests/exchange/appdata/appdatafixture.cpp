#include "appdatafixture.h"

#include "core/records/defaults.h"

using namespace Qt::StringLiterals;

namespace hrx::test {

std::unique_ptr<Codeplug> AppDataFixture::defaults_;
std::unique_ptr<Codeplug> AppDataFixture::populated_;

void AppDataFixture::SetUpTestSuite() {
    if (defaults_) return;
    ProgramDirs dirs;
    defaults_ = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*defaults_);
    populated_ = std::make_unique<Codeplug>(*defaults_);
    PopulateAppData(*populated_);
}

void AppDataFixture::SetUp() {
    dirs_ = std::make_unique<ProgramDirs>();
    WriteTestFile(dirs_->dataFile(QStringLiteral("language/english.ini")),
                  ReadTestFile(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
}

appdata::ExportOutcome AppDataFixture::exportTo(const Codeplug& cp, const appdata::KeyBoxes& boxes,
                                                int bandCode) {
    appdata::ExportProgress quiet;
    return appdata::ExportAppData(cp, bandCode, path(u"set.LSTJ"_s), boxes, quiet);
}

namespace {

// Stores the characters as they are, a NUL and what follows it included.
template <int N> void setRaw(FixedText<N>& field, const QString& text) {
    field.ch.fill(u' ');
    for (int i = 0; i < std::min<int>(N, int(text.size())); ++i)
        field.ch[size_t(i)] = text.at(i).unicode();
}

} // namespace

void PopulateAppData(Codeplug& cp) {
    // Channels: 3 with a quote and a backslash in its name, whole and fractional
    // frequencies, signed and byte extremes; 7 not in use; VFO A in use.
    ChannelData& c3 = cp.ChannelData[2];
    c3.Valid = 1;
    c3.RX_Fre = 146.0;
    c3.Offset_Fre = 438.5125;
    setRaw(c3.Name, u"Say \"hi\" \\ 3"_s);
    c3.Offset_Fre_Ex = -1;
    c3.NxdnGroupId = 255;
    c3.Call_ID_Index = -1;
    c3.ScanList2 = {0, 4, 255, 255, 255, 255, 255, 255};
    cp.ChannelData[6].Valid = 0;
    cp.ChannelData[6].RX_Fre = 150.0;
    ChannelData& vfo = cp.ChannelData[VfoA];
    vfo.Valid = 1;
    vfo.RX_Fre = 145.5;
    setRaw(vfo.Name, u"VFO  \0ab"_s); // blanks before the NUL stay
    // Zones: 1 in use with two members and a roaming channel, 2 marked 2 (members only), 5
    // in use with a slot of -1.
    zones& z1 = cp.zones[0];
    z1.Valid = 1;
    z1.ZoneName = u"Zone, (one)"_s;
    z1.CH_Count = 2;
    z1.CH_Index[0] = 2;
    z1.CH_Index[1] = 0;
    z1.count = 1;
    z1.roam_ch[0] = 4000;
    z1.hide = 1;
    zones& z2 = cp.zones[1];
    z2.Valid = 2;
    z2.CH_Count = 1;
    z2.CH_Index[0] = 5;
    zones& z5 = cp.zones[4];
    z5.Valid = 1;
    z5.ZoneName = u"          "_s; // blanks only: the empty text
    z5.CH_Count = 2;
    z5.CH_Index[0] = -1;
    z5.CH_Index[1] = 3;
    // Contacts: 2 with Valid 2, a two-line remark and a double quote; received contacts 1
    // (Valid 1, a quote in its name) and 3 (Valid 2: not exported).
    Contacts& k2 = cp.Contacts[1];
    k2.Valid = 2;
    k2.Call_Type = 1;
    k2.Code = 9;
    k2.Name = u"Group \"9\""_s;
    k2.Remarks = u"two\r\nlines"_s;
    k2.MyFriend = 1;
    Contacts& r1 = cp.RxContacts[0];
    r1.Valid = 1;
    r1.Code = 2345678;
    r1.Name = u"O\"Brien"_s;
    r1.City = u"Cork"_s;
    cp.RxContacts[2].Valid = 2;
    // Options: boot texts padded with NULs and with blanks, a password, a single-precision
    // scan limit, a negative key code.
    option& o = cp.CodeplugSettings.option;
    setRaw(o.Start_Char, u"Welcome"_s + QString(7, QChar(u'\0')));
    o.Start_Char2 = u"Welcome"_s;
    o.Password_Char = u"12'4\"6"_s;
    o.VfoScanFreq0 = 438.1f;
    o.VfoScanFreq1 = 145.5f;
    o.option_key[9].pf = -1;
    o.AprsTxFreq = 144.39;
    cp.GpsExampleText = u"N 22 33.44"_s;
    // APRS: addresses of six and three letters, a quoted text, a frequency list entry and
    // negative position parts.
    APRS_Information& a = cp.APRS_Information;
    a.AprsTxFreq = 144.64;
    a.DestAdd = u"APRS01"_s;
    a.SourceAdd = u"AB1"_s;
    a.AprsTxText = u"say \"hi\""_s;
    a.GateAdd = u"WIDE1-1,WIDE2-1"_s;
    a.DigiUpId = 1234567;
    a.ANA_AprsTxFreq1[0] = 145;
    a.ANA_AprsTxFreq1[1] = 144.8;
    a.ANA_APRS[0] = {1, {}, 7};
    a.ANA_APRS[0].ID = u"N0CALL"_s;
    a.LatiDegree_2[2] = -5;
    a.AprsRecFilter_bit_8 = 255;
}

} // namespace hrx::test
