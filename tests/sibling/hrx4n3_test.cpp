// HRX_4N3 and HRX_4N3Pro files: recognition and the version gates, bodies of every tag read
// back, the layout sizes of the version groups, files opened through the open path, the
// failure messages, and imports that start from a fresh codeplug.
#include "hrx4n3contract.h"
#include "hrx4n3writer.h"
#include "siblingfixture.h"

#include "core/services/language.h"
#include "core/services/reporter.h"
#include "files/container.h"
#include "sibling/hrx4n3/hrx4n3body.h"
#include "sibling/hrx4n3/hrx4n3family.h"
#include "sibling/hrx4n3/hrx4n3load.h"
#include "sibling/hrx4n3/hrx4n3tree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using Variant = HRX_4N3_Variant;
// Sample family data is written as bytes by the test writer at a chosen version tag and read back
// at three levels: the body reader alone, the whole open path, and the import that turns family
// data into a codeplug by way of a tree. The writer is the yardstick for the reader, so a layout
// change has to be made in both. The open tests share a fixture that must register the families
// first and that collects the reported messages. Plain and Pro share one reader and differ in
// accepted models, newest tag and some layout steps.
constexpr Variant Plain = Variant::HRX_4N3;
constexpr Variant Pro = Variant::HRX_4N3Pro;

// Upper bound for the loop over tags; the gate test shows that Plain refuses 1261, which Pro
// accepts.
int newestTag(Variant v) {
    return v == Plain ? 1260 : 1261;
}

QString loadErrorText() {
    return GetLanguageText("OTHER", 99113);
}

TEST(HRX4N3Family, RecognizersAndGates) {
    struct Case {
        QString model, version;
        ModelMatch plain, pro;
    };
    constexpr ModelMatch Own = ModelMatch::Accepted, Other = ModelMatch::OtherModel,
                         OtherLayout = ModelMatch::OtherLayoutVersion;
    // Pro takes both model names, Plain just "K4N3TR". Trailing NULs and blanks do not count, but
    // case does. For "K4N3TR2" with an inner version Pro does not know, the answer is
    // OtherLayoutVersion, so the model still counts as recognized.
    for (const Case& c :
         {Case{u"K4N3TR"_s, u"V100"_s, Own, Own}, Case{u"K4N3TR"_s, u"V102"_s, Own, Own},
          Case{u"K4N3TR2"_s, u"V101"_s, Other, Own},
          Case{u"K4N3TR2"_s, u"V103"_s, Other, OtherLayout},
          Case{QStringLiteral("K4N3TR") + QChar(0) + QChar(0), u"V100"_s, Own, Own},
          Case{u"K4N3TR  "_s, u"V100"_s, Own, Own}, Case{u"k4n3tr"_s, u"V100"_s, Other, Other},
          Case{u"K506TRE"_s, u"V100"_s, Other, Other}}) {
        SCOPED_TRACE(c.model.toStdString());
        EXPECT_EQ(HRX_4N3_IsModelFile(c.model, c.version), c.plain);
        EXPECT_EQ(HRX_4N3Pro_IsModelFile(c.model, c.version), c.pro);
    }
    QString message;
    // 1231 is the oldest tag either family takes. A tag that is too old is Refused, while one not
    // starting with V is NotVersionTag, a different answer.
    for (Variant v : {Plain, Pro}) {
        EXPECT_EQ(HRX_4N3_IsFileData_Ver(v, "V1231"), VersionGate::Accepted);
        EXPECT_EQ(HRX_4N3_IsFileData_Ver(v, "V1260"), VersionGate::Accepted);
        EXPECT_EQ(HRX_4N3_IsFileData_Ver(v, "V1230", &message), VersionGate::Refused);
        EXPECT_EQ(HRX_4N3_IsFileData_Ver(v, "V1220"), VersionGate::Refused);
        EXPECT_EQ(HRX_4N3_IsFileData_Ver(v, "X1231"), VersionGate::NotVersionTag);
    }
    EXPECT_EQ(HRX_4N3_IsFileData_Ver(Pro, "V1261"), VersionGate::Accepted);
    EXPECT_EQ(HRX_4N3_IsFileData_Ver(Plain, "V1261", &message), VersionGate::Refused);
    // The message names two versions: the software's own and the one found in the file.
    EXPECT_EQ(message,
              u"IsFileData_Ver_Error!\r\nSoft FileVersion:V1321\r\nOpen FileVersion:V1261"_s);
}

TEST(HRX4N3Family, BandTextsAndKeyNames) {
    EXPECT_EQ(HRX_4N3_GetBandText(0), u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s);
    EXPECT_EQ(
        HRX_4N3_GetBandText(10),
        u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"_s);
    EXPECT_EQ(HRX_4N3_GetBandText(15),
              u"UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}"_s);
    // 0 to 15 are the valid band numbers; the numbers on either side must give an empty text.
    EXPECT_TRUE(HRX_4N3_GetBandText(16).isEmpty());
    EXPECT_TRUE(HRX_4N3_GetBandText(-1).isEmpty());
    EXPECT_EQ(HRX_4N3_GetKeyOptionName(0), u"PF1_S"_s);
    // The twenty names are two runs of ten: key 9 is "PD_S" and 9 + 10 = 19 is "PD_L".
    EXPECT_EQ(HRX_4N3_GetKeyOptionName(6), u"PA_S"_s);
    EXPECT_EQ(HRX_4N3_GetKeyOptionName(9), u"PD_S"_s);
    EXPECT_EQ(HRX_4N3_GetKeyOptionName(19), u"PD_L"_s);
    EXPECT_TRUE(HRX_4N3_GetKeyOptionName(20).isEmpty());
    EXPECT_TRUE(HRX_4N3_GetKeyOptionName(-1).isEmpty());
}

// Every accepted tag of both families reads back what was written, with the fields of later
// versions present only from their version on.
TEST(HRX4N3Body, EveryTagReadsBackWithItsVersionGroups) {
    for (Variant variant : {Plain, Pro}) {
        // One sample serves all tags of a family. Its newer fields are set even for old tags,
        // where the writer has no place for them.
        const auto sample = test::SampleHRX4N3Data(variant);
        for (int tag = 1231; tag <= newestTag(variant); ++tag) {
            SCOPED_TRACE(tag);
            const QByteArray body = test::WriteHRX4N3Body(*sample, variant, tag);
            // A fresh object for each tag, so that a field the reader skips shows its default and
            // not the value of the tag before.
            auto d = std::make_unique<HRX_4N3_Data>();
            const BodyError e = HRX_4N3_Get_FileData_Ver(variant, body, tag, *d, "CP1252");
            // A failed ASSERT leaves the whole test, so later tags are not tried after the first
            // error.
            ASSERT_TRUE(e.ok()) << DescribeBodyError(e).toStdString();
            EXPECT_EQ(d->Channels[17].Name.text(), u"CH 17"_s);
            // Joins the body with V1237; at V1236 and below it must stay 0.
            EXPECT_EQ(d->Channels[17].simplex, tag > 1236 ? 1 : 0);
            EXPECT_EQ(d->Zones[5].ZoneName.text(), u"Zone 5"_s);
            EXPECT_EQ(d->RxContacts[7].Name.text(), u"Carol"_s);
            EXPECT_EQ(d->RxContacts[7].MyFriend, tag > 1233 ? 1 : 0);
            EXPECT_EQ(d->GpsExampleText.text(), u"Example"_s);
            const option& o = d->Settings.Option;
            EXPECT_EQ(o.option_key[9].pf, 29);
            EXPECT_EQ(o.MeasurePeriod, tag > 1233 ? 5 : 0);
            EXPECT_EQ(o.SpkInBlueTooth, tag > 1232 ? 2 : 0);
            EXPECT_EQ(d->OptionalEx.BookOwnId, tag > 1241 ? 1 : 0);
            EXPECT_EQ(d->OptionalEx.TimeRoamOn, tag > 1246 ? 2 : 0);
            EXPECT_EQ(d->Aprs.SourceAdd.text(), tag > 1246 ? u"AB1CD"_s : QString());
            EXPECT_EQ(d->Aprs.DigiAprsSlot[7], tag > 1246 ? 1 : 0);
            EXPECT_EQ(d->WanderChannels[4].Valid, tag > 1246 ? 1 : 0);
            // Without a roaming section the reader does not touch the list, so the index keeps its
            // default 0. Where the section exists, unused entries are reset to -1 instead, as
            // FieldsOfOlderVersions checks.
            EXPECT_EQ(d->RoamZones[1].RomaCH_Index[0], tag > 1246 ? 4 : 0);
        }
    }
}

// The bytes one more channel, zone or body section adds, by version, as the layouts state.
TEST(HRX4N3Body, LayoutSizesOfTheVersionGroups) {
    // Builds a new sample for each call, changes it and measures the body. Tests subtract two such
    // sizes, so whatever both bodies share cancels out.
    const auto size = [](Variant variant, int tag, auto change) {
        auto d = test::SampleHRX4N3Data(variant);
        change(*d);
        return test::WriteHRX4N3Body(*d, variant, tag).size();
    };
    const auto none = [](HRX_4N3_Data&) {};
    // Takes one channel out of the body; the drop in size is the length of its record.
    const auto oneChannel = [](HRX_4N3_Data& d) { d.Channels[17].Valid = 0; };
    // A channel record: its 2-byte index, the fixed bytes and its name "CH 17" with its end.
    struct Channel {
        Variant variant;
        int tag;
        qsizetype bytes;
    };
    // The record does not simply grow: V1246 needs 61 bytes where V1245 needs 65.
    for (const Channel& c :
         {Channel{Plain, 1232, 47}, Channel{Plain, 1233, 57}, Channel{Plain, 1245, 65},
          Channel{Plain, 1246, 61}, Channel{Plain, 1255, 71}, Channel{Pro, 1258, 71},
          Channel{Pro, 1259, 73}}) {
        SCOPED_TRACE(c.tag);
        // Two bytes for the index, then the fixed part, then six for the five characters of the
        // name and its end. At V1232 that makes 2 + 47 + 6 = 55.
        EXPECT_EQ(size(c.variant, c.tag, none) - size(c.variant, c.tag, oneChannel),
                  2 + c.bytes + 6);
    }
    // Tags whose later sections differ by a known count of bytes.
    struct Step {
        // The byte count is what the body gains between tag from and tag from + 1.
        Variant variant;
        int from;
        qsizetype bytes;
    };
    // The channels and zones in use in the sample. Spare bytes added to each record are multiplied
    // by them, so a sample with more records needs new numbers here.
    const qsizetype channels = 3, zones = 2;
    // For example, the step from V1242 to V1243 adds 33 + 1 + 3 * 2 = 40 bytes. The two families
    // gain the same sections at different tags: the ARC4 keys come after V1254 in Plain and after
    // V1258 in Pro.
    for (const Step& s : {
             Step{Plain, 1240, 1},                        // WanderEffectWait
             Step{Plain, 1242, 33 + 1 + channels * 2},    // extension settings and more
             Step{Plain, 1250, 16830 + channels * 3 + 1}, // 256-bit keys, channel spares
             Step{Plain, 1254, 2805 + channels * 2},      // ARC4 keys, channel spares
             Step{Plain, 1255, 56 + 3 + zones},           // seven-row table, spares
             Step{Pro, 1255, 2 + 1},                      // Optional_Ex b, APRS extension
             Step{Pro, 1257, 384 + 1 + zones},            // end table, group c, zone spares
             Step{Pro, 1258, 2805 + channels * 2},        // ARC4 keys, channel spares
             Step{Pro, 1260, 56 + 3},                     // seven-row table, group e
         }) {
        SCOPED_TRACE(s.from);
        EXPECT_EQ(size(s.variant, s.from + 1, none) - size(s.variant, s.from, none), s.bytes);
    }
}

TEST(HRX4N3Body, FieldsOfOlderVersions) {
    // V1235 to V1237: four bytes, three of them combined into the speaker gain.
    QByteArray body = test::WriteHRX4N3Body(*test::SampleHRX4N3Data(Plain), Plain, 1236);
    auto d = std::make_unique<HRX_4N3_Data>();
    // The unchanged body must read first; otherwise a later error could not be put down to the
    // bytes patched below.
    ASSERT_TRUE(HRX_4N3_Get_FileData_Ver(Plain, body, 1236, *d, "CP1252").ok());
    // At V1236 the body ends with those four bytes, WanderPerod and the two counts of the
    // code lists.
    const qsizetype at = body.size() - 2 - 1 - 4;
    // The byte at the start of the group stays as it is; the three after it are the ones combined,
    // and 1, 1, 1 gives a gain of 11.
    body[at + 1] = 1;
    body[at + 2] = 1;
    body[at + 3] = 1;
    d = std::make_unique<HRX_4N3_Data>();
    ASSERT_TRUE(HRX_4N3_Get_FileData_Ver(Plain, body, 1236, *d, "CP1252").ok());
    EXPECT_EQ(d->Settings.Option.BhtSpkGain, 11);
    // With 40 in the last byte the combined gain no longer fits. The reader must report an
    // overflow rather than store a wrapped value.
    body[at + 3] = char(40);
    d = std::make_unique<HRX_4N3_Data>();
    EXPECT_EQ(HRX_4N3_Get_FileData_Ver(Plain, body, 1236, *d, "CP1252").kind,
              BodyErrorKind::Overflow);

    // A body whose lists are empty resets them (the writer stores the hot keys and the
    // encryption codes whole).
    const QByteArray empty = test::WriteHRX4N3Body(HRX_4N3_Data{}, Plain, 1250);
    d = std::make_unique<HRX_4N3_Data>();
    ASSERT_TRUE(HRX_4N3_Get_FileData_Ver(Plain, empty, 1250, *d, "CP1252").ok());
    // Numbering does not depend on the file: the record at index 4001 gets ID 4002 although the
    // body holds no channel.
    EXPECT_EQ(d->Channels[4001].ID, 4002);
    EXPECT_EQ(d->Channels[4001].Valid, 0);
    // Start values the lists must have after an empty body; they are not all zero, so plain
    // clearing would not do.
    EXPECT_EQ(d->Settings.Tone5.Tone5Info[99].ToneLong, 70);
    EXPECT_EQ(d->Zones[0].CurWorkCH_Sub, 1);
    EXPECT_EQ(d->RoamZones[63].RomaCH_Index[0], -1);
}

// Sends whole files through the open path. It keeps the result of the last open and the messages
// reported during it, and puts the former report sink back afterwards.
class HRX4N3Open : public test::SiblingFixture {
protected:
    // The base set-up runs first. The families must be registered before a file is opened, or the
    // open path would not know these models.
    void SetUp() override {
        test::SiblingFixture::SetUp();
        RegisterHRX4N3Families();
        previous_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    // The sink captures this fixture, so it has to be replaced before the object goes away.
    void TearDown() override {
        SetReportSink(previous_);
        test::SiblingFixture::TearDown();
    }
    // Clears the messages first, so a test sees just those of its latest open. The bytes go
    // through a real file, and the result is false when the open path returns no state.
    bool open(const QByteArray& bytes) {
        reports.clear();
        opened = OpenCodeplugFile(writeFile(bytes), cur(), pre(), false, "CP1252", program);
        return opened.has_value();
    }

    // Empty after a failed open, because each call assigns it anew.
    std::optional<OpenedFileState> opened;
    QStringList reports;

private:
    ReportSink previous_;
};

TEST_F(HRX4N3Open, EveryVersionGroupOfBothFamilies) {
    struct File {
        Variant variant;
        const char* model;
        int tag;
    };
    // A tag of every version group: each step at which a field or section joins the body.
    const File files[] = {
        {Plain, "K4N3TR", 1231}, {Plain, "K4N3TR", 1234}, {Plain, "K4N3TR", 1236},
        {Plain, "K4N3TR", 1241}, {Plain, "K4N3TR", 1243}, {Plain, "K4N3TR", 1245},
        {Plain, "K4N3TR", 1246}, {Plain, "K4N3TR", 1247}, {Plain, "K4N3TR", 1251},
        {Plain, "K4N3TR", 1253}, {Plain, "K4N3TR", 1256}, {Plain, "K4N3TR", 1260},
        {Pro, "K4N3TR2", 1231},  {Pro, "K4N3TR2", 1247},  {Pro, "K4N3TR2", 1254},
        {Pro, "K4N3TR2", 1256},  {Pro, "K4N3TR2", 1258},  {Pro, "K4N3TR2", 1259},
        {Pro, "K4N3TR2", 1261},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.tag);
        // Both copies start from the default codeplug in every round, so nothing can be left over
        // from the version before.
        BuildDefaultCodeplug(cur());
        pre() = cur();
        auto d = test::SampleHRX4N3Data(f.variant);
        // The model name decides which family takes the file, so it has to match the variant the
        // body is written for.
        d->Settings.Model.set(QString::fromLatin1(f.model));
        ASSERT_TRUE(open(test::WriteHRX4N3File(*d, f.variant, f.tag)))
            << reports.join(u'|').toStdString();
        // Exactly one message: an extra warning during a good open fails the test as well.
        EXPECT_EQ(reports, QStringList{u"Load File OK"_s});
        const Codeplug& c = cur();
        EXPECT_EQ(c.ChannelData[17].Valid, 1);
        EXPECT_DOUBLE_EQ(c.ChannelData[17].RX_Fre, 146.52);
        EXPECT_EQ(c.ChannelData[17].Name.text(), u"CH 17"_s);
        // Index 1 is not in the sample and must stay unused, while 4001, one of the two VFOs
        // behind the 4000 ordinary channels, must arrive.
        EXPECT_EQ(c.ChannelData[1].Valid, 0);
        EXPECT_EQ(c.ChannelData[4001].Valid, 1);
        EXPECT_EQ(c.SelfCodeData[0].Code, 1234567);
        EXPECT_EQ(c.zones[5].ZoneName.text(), u"Zone 5"_s);
        EXPECT_EQ(c.zones[2].CH_Index[1], 17);
        EXPECT_EQ(c.ScanList[1].CH_Index[1], 17);
        EXPECT_EQ(c.CommunicationUnit[3].CallID.text(), u"1234"_s);
        EXPECT_EQ(c.Contacts[9].Name.text(), u"Bob"_s);
        EXPECT_EQ(c.RxContacts[7].Name.text(), u"Carol"_s);
        EXPECT_EQ(c.RxContacts[7].MyFriend, f.tag > 1233 ? 1 : 0);
        EXPECT_EQ(c.SMSData[1].Context.text(), u"On my way"_s);
        EXPECT_EQ(c.GCall_List[150].G_Count, 3);
        EXPECT_EQ(c.EMG_Codes[3].Code_E, 22);
        EXPECT_EQ(c.Tone2_Decode[5].ToneShow.text(), u"Dec"_s);
        EXPECT_EQ(c.ToneTip.ToneTip_S[2].Freq, 1000);
        EXPECT_EQ(c.GpsExampleText.text(), u"Example"_s);
        const CodeplugSettings& s = c.CodeplugSettings;
        EXPECT_DOUBLE_EQ(s.Tone2Data.tone2inf[0].FirstTone, 260.4);
        EXPECT_EQ(s.option.Start_Char.text(), u"HELLO"_s);
        EXPECT_EQ(s.alert_Information.Set1, 3);
        EXPECT_EQ(s.OneKeyData.StatusInformation[2].Content.text(), u"Busy"_s);
        EXPECT_EQ(s.DTMFData.DTMFEncInfo[3].Code.text(), u"1234"_s);
        EXPECT_EQ(s.Model.text(), u"HRX-5N3"_s) << "the header stays the own model's";
        // The programmable keys, slot by slot; the two option fields in their own places.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(s.option.option_key[std::size_t(k)].pf, 20 + k) << "key " << k;
        EXPECT_EQ(s.option.MeasurePeriod, f.tag > 1233 ? 5 : 0);
        EXPECT_EQ(s.option.MenuDisWorkContact, f.tag > 1237 ? 1 : 0);
        // Roaming channels, roaming zones and the APRS record join together at V1247; before that
        // they must be empty after the open.
        const bool roaming = f.tag > 1246;
        EXPECT_EQ(c.Wander_Channel[4].WCName.text(), roaming ? u"Roam 4"_s : QString());
        EXPECT_EQ(c.RomaZoneList[1].Valid, roaming ? 1 : 0);
        EXPECT_EQ(c.APRS_Information.SourceAdd.text(), roaming ? u"AB1CD"_s : QString());
        EXPECT_EQ(c, pre()) << "the file image and the working copy agree after an open";
        EXPECT_TRUE(opened->untitled) << "an import has no file of its own";
    }
}

TEST_F(HRX4N3Open, AK4N3TRFileAlwaysGoesToHRX4N3) {
    // Recognition goes by the model name in the header, not by the body's layout. The same Pro
    // data is therefore written under different names and tags below.
    auto d = test::SampleHRX4N3Data(Pro);
    d->Settings.Model.set(u"K4N3TR"_s);
    // Tag 1261 is HRX_4N3Pro's, but a "K4N3TR" file is taken by HRX_4N3, whose gate refuses it.
    EXPECT_FALSE(open(test::WriteHRX4N3File(*d, Pro, 1261)));
    EXPECT_EQ(reports,
              QStringList{
                  u"IsFileData_Ver_Error!\r\nSoft FileVersion:V1321\r\nOpen FileVersion:V1261"_s});
    // The same file as "K4N3TR2" opens through HRX_4N3Pro.
    d->Settings.Model.set(u"K4N3TR2"_s);
    EXPECT_TRUE(open(test::WriteHRX4N3File(*d, Pro, 1261)));
    // An HRX_4N3Pro body under the name "K4N3TR" is read as HRX_4N3 and does not line up.
    d->Settings.Model.set(u"K4N3TR"_s);
    // Just the failure is checked here, since the point is that the body does not line up, not
    // which message that gives.
    EXPECT_FALSE(open(test::WriteHRX4N3File(*d, Pro, 1259)));
    // Another inner version: neither family, nor any other, takes it.
    d->Settings.Model.set(u"K4N3TR2"_s);
    // Both recognizers turn this inner version down, so the version gate is not reached and the
    // general load error is reported instead of a gate message.
    d->Settings.Version.set(u"V105"_s);
    EXPECT_FALSE(open(test::WriteHRX4N3File(*d, Pro, 1250)));
    EXPECT_EQ(reports, QStringList{loadErrorText()});
}

TEST_F(HRX4N3Open, FailureMessages) {
    struct Case {
        const char* what;
        Variant variant;
        int tag;
        int change; // bytes added (+) or cut (-) at the body's end
        const char* message;
    };
    // Plain has a message of its own for a body that ends too early; Pro reports the general one.
    // A surplus byte gives the general message in both.
    for (const Case& c : {Case{"cut short", Plain, 1250, -1, "Get_FileData_Ver_HRX_4N3"},
                          Case{"one byte more", Plain, 1250, 1, "Get_FileData_Ver_Error"},
                          Case{"cut short", Pro, 1250, -1, "Get_FileData_Ver_Error"},
                          Case{"one byte more", Pro, 1261, 1, "Get_FileData_Ver_Error"}}) {
        SCOPED_TRACE(c.what);
        // The body is altered before it is packed, so the container itself stays well formed and
        // the fault is left to the body reader.
        QByteArray body =
            test::WriteHRX4N3Body(*test::SampleHRX4N3Data(c.variant), c.variant, c.tag);
        body = c.change < 0 ? body.chopped(-c.change) : body + QByteArray(c.change, '\0');
        // A mark in the open codeplug. After the failed open it must still be there, and both
        // copies must still be equal.
        cur().ChannelData[17].Name.set(u"Mine"_s);
        pre() = cur();
        EXPECT_FALSE(open(BuildContainer("V" + QByteArray::number(c.tag), body)));
        EXPECT_EQ(reports, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(cur().ChannelData[17].Name.text(), u"Mine"_s);
        EXPECT_EQ(cur(), pre());
    }
    // A V1245 body may carry anything after its last section.
    for (Variant v : {Plain, Pro}) {
        // The exception to the surplus byte cases above: at this one tag the reader does not
        // insist on reaching the exact end.
        const QByteArray body = test::WriteHRX4N3Body(*test::SampleHRX4N3Data(v), v, 1245);
        EXPECT_TRUE(open(BuildContainer("V1245", body + "trailing")));
    }
    // A W field with its high byte of 128 or more: the alarm's analog channel.
    auto d = test::SampleHRX4N3Data(Plain);
    // A value whose bytes can be found in the body. It is stored low byte first, so 0x1234 appears
    // as 34 12.
    d->Settings.Alert.AnaChan = 0x1234;
    QByteArray body = test::WriteHRX4N3Body(*d, Plain, 1250);
    const qsizetype at = body.indexOf("\x34\x12");
    // indexOf gives -1 when the bytes are missing, and patching at that place would change
    // something else.
    ASSERT_GT(at, 0);
    // 0x92 is 146, above the limit of 127 for the high byte, so the reader must refuse the field
    // instead of taking it as a negative number.
    body[at + 1] = char(0x92);
    EXPECT_FALSE(open(BuildContainer("V1250", body)));
    EXPECT_EQ(reports, QStringList{u"Get_FileData_Ver_HRX_4N3"_s});
}

// A unit without digits asks for a text of no width: the reader's message, one byte taken,
// and the body read on in step.
TEST_F(HRX4N3Open, ACommunicationUnitWithoutDigits) {
    auto d = test::SampleHRX4N3Data(Plain);
    CommunicationUnit& u = d->CBs[6];
    // The unit is in use and has a name, but its CallID is left empty, so its digit count is zero.
    u.Valid = 1;
    u.CBName.set(u"Blank"_s);
    const QByteArray file = test::WriteHRX4N3File(*d, Plain, 1250);
    ASSERT_TRUE(open(file));
    // The order matters: the reader's complaint comes first, and the file still counts as loaded.
    EXPECT_EQ(reports, (QStringList{u"File_Get_Byte_Data_Str Error"_s, u"Load File OK"_s}));
    EXPECT_EQ(cur().CommunicationUnit[6].CBName.text(), u"Blank"_s);
    EXPECT_TRUE(cur().CommunicationUnit[6].CallID.text().isEmpty());
    EXPECT_EQ(cur().Contacts[9].Name.text(), u"Bob"_s);
}

// A builder failure anywhere, the received contacts and the later sections included, fails
// the import: no half-read codeplug is reported as loaded.
TEST_F(HRX4N3Open, ABuilderFailureFailsTheWholeImport) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(HRX_4N3_Data&);
    };
    // Counts one past what a list can hold: 251 for a zone of 250 members and 65 for a group list
    // of 64.
    for (const Case& c :
         {Case{"zone", [](HRX_4N3_Data& d) { d.Zones[2].CH_Count = 251; }},
          Case{"group list", [](HRX_4N3_Data& d) { d.GCalls[150].G_Count = 65; }},
          Case{"roaming zone", [](HRX_4N3_Data& d) { d.RoamZones[1].RomaCH_Count = 65; }}}) {
        SCOPED_TRACE(c.what);
        auto d = test::SampleHRX4N3Data(Plain);
        c.spoil(*d);
        // Calls the import directly, so the bad counts reach the builder without passing the
        // writer and the body reader.
        const OpenedFile r = HRX_4N3_Import(*d, cur());
        EXPECT_FALSE(r.ok);
        // On failure no image may be handed back, or a caller could take over a half-filled
        // codeplug.
        EXPECT_FALSE(r.image);
        EXPECT_EQ(r.message, loadErrorText());
    }
}

TEST_F(HRX4N3Open, AnImportStartsFromAFreshCodeplug) {
    // The open codeplug's received contacts and roaming lists do not show through.
    cur().RxContacts[300000].Valid = 1;
    // The sample has a received contact at index 7 too, so this town must be replaced, not merely
    // removed.
    cur().RxContacts[7].City.set(u"Elsewhere"_s);
    cur().Wander_Channel[9].Valid = 1;
    cur().RomaZoneList[5].Valid = 1;
    pre() = cur();
    ASSERT_TRUE(open(test::WriteHRX4N3File(*test::SampleHRX4N3Data(Plain), Plain, 1250)));
    EXPECT_EQ(cur().RxContacts[300000].Valid, 0);
    EXPECT_EQ(cur().RxContacts[7].City.text(), u"Town"_s);
    EXPECT_EQ(cur().Wander_Channel[9].Valid, 0);
    EXPECT_EQ(cur().Wander_Channel[0].Valid, 0) << "only the file's roaming channels";
    EXPECT_EQ(cur().RomaZoneList[5].Valid, 0);

    // A second file of the same family with fewer entries keeps nothing of the first.
    auto second = test::SampleHRX4N3Data(Plain);
    // These are the values of empty entries; for an encryption code that is 65535 in both halves,
    // not 0.
    second->Settings.Tone5.Tone5Infomation2[3].ToneCount = 0;
    second->Settings.OneKey.OneKeys[4].CallList = 0;
    second->EmgCodes[3] = {65535, 65535};
    second->AutoRepFreqs[2] = 0;
    auto first = test::SampleHRX4N3Data(Plain);
    first->Settings.Tone5.Tone5Infomation2[3].ToneCount = 4;
    ASSERT_TRUE(open(test::WriteHRX4N3File(*first, Plain, 1250)));
    // Makes sure the first file really brought the 4; without that, the 0 expected later would
    // prove nothing.
    ASSERT_EQ(cur().CodeplugSettings.Tone5Data.Tone5Infomation2[3].ToneCount, 4);
    // Written as V1240, before the roaming and APRS sections exist, so whatever the V1250 file
    // brought for them must be gone.
    ASSERT_TRUE(open(test::WriteHRX4N3File(*second, Plain, 1240)));
    const Codeplug& c = cur();
    EXPECT_EQ(c.CodeplugSettings.Tone5Data.Tone5Infomation2[3].ToneCount, 0);
    EXPECT_EQ(c.CodeplugSettings.OneKeyData.OneKeys[4].CallList, 0);
    EXPECT_EQ(c.EMG_Codes[3].Code_N, 65535);
    EXPECT_EQ(c.Wander_Channel[4].Valid, 0) << "a V1240 file carries no roaming channels";
    EXPECT_TRUE(c.APRS_Information.SourceAdd.text().isEmpty()) << "nor an APRS record";
}

// The last entry of every table the tree carries and the reader takes, set in the family
// data, reaches the codeplug: a loop or a bound one short drops exactly that entry. (The
// auto-repeater offsets and the APRS channel and slot tables go into the tree but the reader
// takes none of them.)
TEST_F(HRX4N3Open, TheLastEntryOfEveryTableArrives) {
    // Starts from the sample, because the lists filled below also refer to its records, such as
    // channel 17, contact 9 and roaming channel 4.
    auto d = test::SampleHRX4N3Data(Plain);
    HRX_4N3_Settings& s = d->Settings;
    Tone5Infomation2& code16 = s.Tone5.Tone5Infomation2[15];
    code16.CodeType = 1;
    code16.ToneCount = 5;
    code16.Tones.set(u"12345"_s);
    code16.ToneShow.set(u"Code 16"_s);
    // The members are set by position and the text afterwards. An empty record also has 70 as its
    // ToneLong, so it is the tones "98765" that show the entry has arrived.
    s.Tone5.Tone5Info[99] = {100, 1, 0, 2, 4, 70, {}, {}};
    s.Tone5.Tone5Info[99].Tones.set(u"98765"_s);
    s.DTMF.DTMFEncInfo[15].Length = 3;
    s.DTMF.DTMFEncInfo[15].Code.set(u"159"_s);
    s.Tone2.tone2inf[23].Valid = 1;
    s.Tone2.tone2inf[23].FirstTone = 1234.5;
    s.Option.option_key[9].pf = 41;
    s.OneKey.QiuckCall[3] = {3, 100};
    s.OneKey.StatusInformation[31].Valid = 1;
    s.OneKey.StatusInformation[31].Content.set(u"Status 32"_s);
    s.OneKey.OneKeys[17].Kind = 6;
    // Index 3999 is the last ordinary channel; 4000 and 4001 belong to the VFOs.
    d->Channels[3999].Valid = 1;
    d->Channels[3999].RX_Fre = 439.9875;
    d->Channels[3999].Name.set(u"CH 4000"_s);
    d->RadioIds[249].Valid = 1;
    d->RadioIds[249].Code = 250250;
    d->Zones[249].Valid = 1;
    d->Zones[249].ZoneName.set(u"Zone 250"_s);
    d->Zones[249].CH_Count = 250;
    // The last member differs from the other 249, so a loop that stops early or repeats its last
    // value cannot pass.
    for (int k = 0; k < 250; ++k)
        d->Zones[249].CH_Index[size_t(k)] = int16_t(k == 249 ? 3999 : 17);
    d->Scans[249].Valid = 1;
    d->Scans[249].CH_Count = ScanMemberCount;
    for (int k = 0; k < ScanMemberCount; ++k)
        d->Scans[249].CH_Index[size_t(k)] = int16_t(k == ScanMemberCount - 1 ? 3999 : 17);
    d->CBs[127].Valid = 1;
    d->CBs[127].CBName.set(u"Unit 128"_s);
    d->CBs[127].CallID.set(u"128"_s);
    d->Contacts[9999].Valid = 1;
    d->Contacts[9999].Name.set(u"Contact 10000"_s);
    d->RxContacts[HRX_4N3_RxContactCount - 1].Valid = 1;
    d->RxContacts[HRX_4N3_RxContactCount - 1].Name.set(u"Last heard"_s);
    d->SMSs[99].Valid = 1;
    d->SMSs[99].Context.set(u"Message 100"_s);
    d->GCalls[249].Valid = 1;
    d->GCalls[249].G_Count = GroupMemberCount;
    // Same idea with contacts: 63 members name contact 9 and the 64th names contact 9999, the last
    // of its list.
    for (int k = 0; k < GroupMemberCount; ++k)
        d->GCalls[249].G_Call[size_t(k)] = k == GroupMemberCount - 1 ? 9999 : 9;
    d->EmgCodes[31] = {31, 32};
    d->Tone2Decodes[15].Valid = 1;
    d->Tone2Decodes[15].ToneShow.set(u"Dec 16"_s);
    d->ToneTips.ToneTip_O[4].Freq = 2400;
    d->WanderChannels[249].Valid = 1;
    d->WanderChannels[249].WCName.set(u"Roam 250"_s);
    d->RoamZones[63].Valid = 1;
    d->RoamZones[63].RomaCH_Count = RoamZoneMemberCount;
    for (int k = 0; k < RoamZoneMemberCount; ++k)
        d->RoamZones[63].RomaCH_Index[size_t(k)] = int16_t(k == RoamZoneMemberCount - 1 ? 249 : 4);

    // Skips the file bytes, so a lost entry points to the tree or to its reader and not to the
    // body layout.
    const OpenedFile r = HRX_4N3_Import(*d, cur());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // A reference into the result's image, so r has to stay alive while c and t are in use.
    const Codeplug& c = *r.image;
    const CodeplugSettings& t = c.CodeplugSettings;
    // Compares the whole record, so a lost field counts as much as a lost entry.
    EXPECT_EQ(t.Tone5Data.Tone5Infomation2[15], code16) << "5Tone information code 16";
    EXPECT_EQ(t.Tone5Data.Tone5Info[99].Tones.text(), u"98765"_s) << "5Tone code 100";
    EXPECT_EQ(t.Tone5Data.Tone5Info[99].ToneLong, 70);
    EXPECT_EQ(t.DTMFData.DTMFEncInfo[15].Code.text(), u"159"_s) << "DTMF code 16";
    EXPECT_DOUBLE_EQ(t.Tone2Data.tone2inf[23].FirstTone, 1234.5) << "2Tone code 24";
    EXPECT_EQ(t.option.option_key[9].pf, 41) << "the tenth key";
    EXPECT_EQ(t.OneKeyData.QiuckCall[3].Call_ID, 100) << "quick call 4";
    EXPECT_EQ(t.OneKeyData.StatusInformation[31].Content.text(), u"Status 32"_s);
    EXPECT_EQ(t.OneKeyData.OneKeys[17].Kind, 6) << "hot key 18";
    EXPECT_EQ(c.ChannelData[3999].Name.text(), u"CH 4000"_s);
    EXPECT_EQ(c.SelfCodeData[249].Code, 250250);
    EXPECT_EQ(c.zones[249].ZoneName.text(), u"Zone 250"_s);
    EXPECT_EQ(c.zones[249].CH_Count, 250);
    EXPECT_EQ(c.zones[249].CH_Index[249], 3999) << "the 250th member";
    EXPECT_EQ(c.ScanList[249].CH_Count, ScanMemberCount);
    EXPECT_EQ(c.ScanList[249].CH_Index[ScanMemberCount - 1], 3999) << "the 50th member";
    EXPECT_EQ(c.CommunicationUnit[127].CBName.text(), u"Unit 128"_s);
    EXPECT_EQ(c.Contacts[9999].Name.text(), u"Contact 10000"_s);
    EXPECT_EQ(c.RxContacts[HRX_4N3_RxContactCount - 1].Name.text(), u"Last heard"_s);
    EXPECT_EQ(c.SMSData[99].Context.text(), u"Message 100"_s);
    EXPECT_EQ(c.GCall_List[249].G_Count, GroupMemberCount);
    EXPECT_EQ(c.GCall_List[249].G_Call[GroupMemberCount - 1], 9999) << "the 64th member";
    EXPECT_EQ(c.EMG_Codes[31].Code_E, 32);
    EXPECT_EQ(c.Tone2_Decode[15].ToneShow.text(), u"Dec 16"_s);
    EXPECT_EQ(c.ToneTip.ToneTip_O[4].Freq, 2400);
    EXPECT_EQ(c.Wander_Channel[249].WCName.text(), u"Roam 250"_s);
    EXPECT_EQ(c.RomaZoneList[63].RomaCH_Count, RoamZoneMemberCount);
    EXPECT_EQ(c.RomaZoneList[63].RomaCH_Index[RoamZoneMemberCount - 1], 249);
}

TEST(HRX4N3Tree, AFileWithEmptyListsGivesEveryRootAndNoItem) {
    auto d = std::make_unique<HRX_4N3_Data>();
    // The same object is source and target. That works because the body is fully written, as an
    // argument, before the reader starts to fill the object.
    ASSERT_TRUE(
        HRX_4N3_Get_FileData_Ver(Plain, test::WriteHRX4N3Body(*d, Plain, 1260), 1260, *d, "CP1252")
            .ok());
    StandardTree tree;
    ASSERT_TRUE(HRX_4N3_DataToStandard(*d, tree));
    QStringList roots;
    // The sections are siblings of node 0, so following nextSibling from there meets each one in
    // the order it was added.
    for (int32_t r = 0; r != StandardTree::None; r = tree.nextSibling(r))
        roots << tree.name(r);
    // Joining the names checks the order along with the presence of each section.
    EXPECT_EQ(roots.join(u' '),
              u"Model Band Version 5Tone DTMF 2Tone Option Alert OneKey Channel Person Zones Scans "
              u"CBs Contacts RX_Contacts PreSMSs FMDadas GCall_List EMG_Codes AutoRepFreqs "
              u"Tone2_Decodes Opt_ToneTip GpsExampleText Wander_CHs RomaZones APRS"_s);
    // Counts the direct children of a section. An unknown name also gives 0, so the zero counts
    // below rely on the section names checked above.
    const auto children = [&](const char* section) {
        int n = 0;
        for (int32_t r = 0; r != StandardTree::None; r = tree.nextSibling(r))
            if (tree.name(r) == QLatin1StringView(section))
                for (int32_t c = tree.firstChild(r); c != StandardTree::None;
                     c = tree.nextSibling(c))
                    ++n;
        return n;
    };
    // Lists of records add nothing for unused entries, while the fixed tables below have a node
    // for each entry even when it is empty.
    EXPECT_EQ(children("Channel"), 0);
    EXPECT_EQ(children("RX_Contacts"), 0);
    EXPECT_EQ(children("EMG_Codes"), 32);
    EXPECT_EQ(children("AutoRepFreqs"), 250);
    EXPECT_EQ(children("Opt_ToneTip"), 15);
    // Quick calls, status texts and hot keys hang under one section: 4 + 32 + 18 = 54 nodes.
    EXPECT_EQ(children("OneKey"), 4 + 32 + 18);
    // One term for each group of nodes, 103 in total; a new option field has to be added to its
    // own term.
    EXPECT_EQ(children("Option"), 13 + 10 + 28 + 2 + 6 + 3 + 1 + 6 + 4 + 15 + 15);
}

} // namespace
} // namespace hrx
