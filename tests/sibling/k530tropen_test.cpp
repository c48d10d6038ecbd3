// K530TR and K512TRII files of a spread of tags opened through the file open path, and what
// an import replaces, keeps and refuses.
#include "../files/filestesthelpers.h"
#include "k530trwriter.h"
#include "siblingfixture.h"

#include "core/records/tables.h"
#include "files/container.h"
#include "sibling/k512trii/k512triifamily.h"
#include "sibling/k530tr/k530trload.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Tests write a sample file, open it through the normal open path and then look at the working
// codeplug cur(). The fixture's second codeplug, pre(), is passed to the same call.
class K530TRShapedOpen : public test::SiblingFixture {
protected:
    // The base fixture is set up first; both families are then registered so that the open path
    // knows their files before a test opens one.
    void SetUp() override {
        SiblingFixture::SetUp();
        RegisterK530TRFamily();
        RegisterK512TRIIFamily();
    }
    // True when the open path returned a state, false when it refused the file.
    bool open(const QByteArray& bytes) {
        return OpenCodeplugFile(writeFile(bytes), cur(), pre(), true, "CP1252", program)
            .has_value();
    }

    // What every sample brings into the working codeplug, by the file's tag.
    void expectSample(int tag) {
        const Codeplug& c = cur();
        EXPECT_EQ(c.ChannelData[17].Valid, 1);
        EXPECT_DOUBLE_EQ(c.ChannelData[17].RX_Fre, 146.52);
        EXPECT_EQ(c.ChannelData[17].Name.text(), u"CH 17"_s);
        // The sample leaves this slot empty; a record shifted by one place would show here.
        EXPECT_EQ(c.ChannelData[1].Valid, 0);
        EXPECT_EQ(c.ChannelData[4001].Valid, 1) << "VFO B";
        EXPECT_EQ(c.SelfCodeData[0].Code, 1234567);
        EXPECT_EQ(c.zones[2].ZoneName.text(), u"Zone C"_s);
        EXPECT_EQ(c.zones[7].CH_Index[2], 4001);
        EXPECT_EQ(c.ScanList[1].Name.text(), u"Scan B"_s);
        EXPECT_EQ(c.ScanList[1].CH_Index[1], 17);
        // Index 2 is Zone C, checked above, so the scan list still refers to the right zone after
        // the import.
        EXPECT_EQ(c.ScanList[1].Zone_Index[0], 2);
        EXPECT_EQ(c.CommunicationUnit[3].CallID.text(), u"1234"_s);
        EXPECT_EQ(c.Contacts[9].Name.text(), u"Bob"_s);
        EXPECT_EQ(c.RxContacts[7].Name.text(), u"Carol"_s);
        EXPECT_EQ(c.RxContacts[7].MyFriend, tag >= 1236 ? 1 : 0);
        EXPECT_EQ(c.RxContacts[999].Code, 2999);
        EXPECT_EQ(c.SMSData[1].Context.text(), u"On my way"_s);
        EXPECT_DOUBLE_EQ(c.Fmdata[100].RxFre, 98.5);
        // Read as signed 16 bits, 40000 would become -25536.
        EXPECT_EQ(c.GCall_List[150].G_Call[1], 40000) << "two bytes are unsigned";
        EXPECT_EQ(c.EMG_Codes[0].Code_N, 65535) << "two bytes are unsigned";
        EXPECT_EQ(c.EMG_Codes[3], (EMG_Codes{11, 22}));
        EXPECT_EQ(c.Tone2_Decode[5].ToneShow.text(), u"Dec"_s);
        EXPECT_EQ(c.ToneTip.ToneTip_S[2].Freq, 1000);
        EXPECT_EQ(c.GpsExampleText.text(), u"Example"_s);
        EXPECT_DOUBLE_EQ(c.APRS_Information.AprsTxFreq, 144.39);
        EXPECT_EQ(c.APRS_Information.SourceAdd.text(), u"AB1CD"_s);
        EXPECT_EQ(c.Wander_Channel[3].Valid, tag >= 1233 ? 1 : 0);
        // The name is expected later than the channel itself: tag 1235 has a valid channel with an
        // empty name, tag 1236 has both.
        if (tag >= 1233) {
            EXPECT_DOUBLE_EQ(c.Wander_Channel[3].TX_Freq, 431.1);
            EXPECT_EQ(c.Wander_Channel[3].WCName.text(), tag >= 1236 ? u"Roam"_s : QString());
        }
        EXPECT_EQ(c.RomaZoneList[1].Valid, tag >= 1248 ? 1 : 0);
        const CodeplugSettings& s = c.CodeplugSettings;
        EXPECT_EQ(s.option.TOT, 9);
        EXPECT_EQ(s.option.option_key[5].pf, 12);
        EXPECT_EQ(s.option.Start_Char.text(), u"HELLO"_s);
        // The two option bytes start one tag apart. At 1237 the first is 0x81 and the second still
        // 0; from 1238 both are set.
        EXPECT_EQ(s.option.Ext_Opt1, tag >= 1237 ? 0x81 : 0);
        EXPECT_EQ(s.option.Ext_Opt2, tag >= 1238 ? 0x31 : 0);
        EXPECT_EQ(s.Tone5Data.Tone5Info[4].Tones.text(), u"54321"_s);
        EXPECT_EQ(s.DTMFData.DTMFEncInfo[3].Code.text(), u"1234"_s);
        EXPECT_EQ(s.alert_Information.AnaChan, 300);
        EXPECT_EQ(s.alert_Information.alert_Information_contact.Code, 123456);
        EXPECT_EQ(s.OneKeyData.StatusInformation[2].Content.text(), u"Busy"_s);
        EXPECT_EQ(s.OneKeyData.OneKeys[4].CallList, 9);
    }

    // Each import is costly (three full codeplugs), so the digital contacts alternate
    // between their two forms from tag to tag rather than doubling the files.
    void openEach(const K530TR_Layout& layout, std::initializer_list<int> tags) {
        // Alternates 0, 1, 0 along the list, so inserting or removing a tag switches the form of
        // every tag after it.
        int16_t packed = 0;
        for (int tag : tags) {
            SCOPED_TRACE(testing::Message() << layout.model << " V" << tag << " packed " << packed);
            auto d = test::SampleK530TRData(layout);
            d->EditionFlag = packed;
            packed = int16_t(1 - packed);
            // A refused file ends this function, so the tags after it are not tried. The trace
            // above names the tag and form that failed.
            ASSERT_TRUE(open(test::WriteK530TRFile(*d, tag, layout)));
            expectSample(tag);
        }
    }
};

// Tags on both sides of the steps where fields, sections and widths change.
TEST_F(K530TRShapedOpen, K530TRFilesOfASpreadOfTagsOpen) {
    // Neighbouring tags enclose the changes in expectSample: friends and roaming channels appear
    // between 1231 and 1236, the option bytes between 1236 and 1238, roaming zones between 1238
    // and 1248.
    openEach(K530TR_BodyLayout, {1231, 1236, 1238, 1248, 1253, 1256, 1271, 1291, 1299, 1302, 1305,
                                 1311, 1312, 1322, 1323});
}

TEST_F(K530TRShapedOpen, K512TRIIFilesOfASpreadOfTagsOpen) {
    // Tag 1245 still expects no roaming zone, while 1253 does.
    openEach(K512TRII_BodyLayout, {1231, 1245, 1253, 1286, 1287, 1292, 1295, 1300, 1302, 1303});
}

TEST_F(K530TRShapedOpen, AnImportReplacesTheReceivedContactsAndRoamingListsAndAFailureKeepsThem) {
    Codeplug& c = cur();
    // Slots 5 and 9 are ones the sample does not fill, so anything found there after an import is
    // left over from before.
    c.RxContacts[5].Valid = 1;
    c.RxContacts[5].Name.set(u"Old"_s);
    c.Wander_Channel[9].Valid = 1;
    c.RomaZoneList[9].Valid = 1;
    pre() = c;
    const QByteArray file = test::WriteK530TRFile(*test::SampleK530TRData(), 1323);

    // The file cut by one byte has to be tried first, since the successful import below clears the
    // marks this part looks for.
    EXPECT_FALSE(open(file.chopped(1)));
    EXPECT_EQ(cur().RxContacts[5].Name.text(), u"Old"_s) << "a failed import changes nothing";
    EXPECT_EQ(cur().Wander_Channel[9].Valid, 1);

    ASSERT_TRUE(open(file));
    EXPECT_EQ(cur().RxContacts[5].Valid, 0);
    EXPECT_TRUE(cur().RxContacts[5].Name.isEmpty()) << "the database starts empty";
    EXPECT_EQ(cur().Wander_Channel[9].Valid, 0);
    EXPECT_EQ(cur().RomaZoneList[9].Valid, 0);
    // The sample's own roaming channel, which shows that the list was replaced and not merely
    // emptied.
    EXPECT_EQ(cur().Wander_Channel[3].Valid, 1);
}

// The file's height unit (0 feet, 1 metres) does not outlast the import: the working
// codeplug's APRS record keeps its own, which then sets the program's.
TEST_F(K530TRShapedOpen, AnImportKeepsTheOpenCodeplugsHeightUnit) {
    auto d = test::SampleK530TRData();
    // These two values serve as a findable byte pattern: A5, then 12345678, which is hex BC614E
    // and stands low byte first as 4E 61 BC 00.
    d->OptionEx.AutoRepeaterB = 0xA5;
    d->OptionEx.AutoRepFreq[0] = 123.45678;
    const QByteArray body = test::WriteK530TRBody(*d, 1290);
    // In a V1290 body the height unit is the last byte before the optional settings, which
    // start with AutoRepeaterB and AutoRepFreq0 (12345678 in 4 bytes).
    const QByteArray options = QByteArray::fromHex("a54e61bc00");
    // Steps back from the pattern to the height unit. A pattern not found gives -2, which the next
    // check stops.
    const qsizetype at = body.indexOf(options) - 1;
    ASSERT_GT(at, 0);
    // The pattern starts at at + 1, so this search begins one byte later and must find no second
    // match.
    ASSERT_EQ(body.indexOf(options, at + 2), -1);
    ASSERT_EQ(body[at], '\0');

    // The two units differ in both cases, as equal ones could not show which of them was kept.
    for (const auto& [fileUnit, openUnit] : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "file " << fileUnit << " open " << openUnit);
        QByteArray file = body;
        file[at] = char(fileUnit);
        for (Codeplug* c : {&cur(), &pre()})
            c->APRS_Information.highunit = uint8_t(openUnit);
        // Called directly rather than through open(), because the returned state's heightUnit is
        // checked too.
        const std::optional<OpenedFileState> opened = OpenCodeplugFile(
            writeFile(BuildContainer("V1290", file)), cur(), pre(), true, "CP1252", program);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->heightUnit, openUnit);
        EXPECT_EQ(cur().APRS_Information.highunit, openUnit);
        EXPECT_EQ(pre().APRS_Information.highunit, openUnit);
        EXPECT_EQ(cur().CodeplugSettings.OneKeyData.OneKeys[4].CallList, 9) << "imported";
    }
}

TEST(K512TRIIBand, CodesTranslateToTheOwnCodeOfTheSameRanges) {
    // Pairs of file code and own code. Most are equal, but 3 becomes 2 and 10 becomes 7.
    const std::pair<int16_t, int> same[] = {{0, 0},  {3, 2},   {6, 6},   {8, 8},   {9, 9},
                                            {10, 7}, {11, 11}, {12, 12}, {14, 14}, {15, 15}};
    for (const auto& [code, own] : same) {
        EXPECT_EQ(K512TRII_OwnBandCode(code), own) << code;
        // The same ranges (the own text of code 7 names its VHF side twice).
        const auto ranges = [](QString t) { return t.remove(u' ').replace(u"VHFTx("_s, u"Tx("_s); };
        EXPECT_EQ(ranges(K512TRII_GetBandText(code)), ranges(GetBandModeText(own))) << code;
    }
    // Codes without a counterpart give no value, as do 16 and -1. Codes 2 and 7 are here although
    // they are own codes, because the same number does not stand for the same ranges.
    for (int16_t code : {1, 2, 4, 5, 7, 13, 16, -1})
        EXPECT_FALSE(K512TRII_OwnBandCode(code)) << code;
    EXPECT_TRUE(K512TRII_GetBandText(16).isEmpty());
}

TEST_F(K530TRShapedOpen, K512TRIIBandCodesAreTranslatedToOwnCodes) {
    // Codes the own radio has no band for keep the open codeplug's.
    const std::pair<int16_t, int> cases[] = {{10, 7}, {1, 5}};
    // File code 10 becomes 7; code 1 has no counterpart, so the 5 set below stays.
    for (const auto& [fileBand, own] : cases) {
        SCOPED_TRACE(fileBand);
        // Set again on each pass, because the first case leaves 7 behind.
        cur().CodeplugSettings.Band = 5;
        auto d = test::SampleK530TRData(K512TRII_BodyLayout);
        d->Settings.Band = fileBand;
        ASSERT_TRUE(open(test::WriteK530TRFile(*d, 1303, K512TRII_BodyLayout)));
        EXPECT_EQ(cur().CodeplugSettings.Band, own);
    }
    // A K530TR file leaves the band alone.
    ASSERT_TRUE(open(test::WriteK530TRFile(*test::SampleK530TRData(), 1323)));
    // Still the 5 that the last case above left, so the order of the cases matters here.
    EXPECT_EQ(cur().CodeplugSettings.Band, 5);
}

TEST_F(K530TRShapedOpen,
       K512TRIIBuildFailureIsReportedAndOnlyTheFirst200000ReceivedContactsTravel) {
    auto d = test::SampleK530TRData(K512TRII_BodyLayout);
    // The 200,000th and 200,001st contacts, one on each side of the limit.
    for (int32_t at : {199999, 200000}) {
        d->RxContacts[std::size_t(at)].ID = at + 1;
        d->RxContacts[std::size_t(at)].Valid = 1;
    }
    d->RxCapacity = K530TR_RxContactMax;
    OpenedFile r = K512TRII_Import(*d, cur());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.image->RxContacts[199999].Valid, 1);
    EXPECT_EQ(r.image->RxContacts[200000].Valid, 0);

    d->Zones[2].CH_Count = 251; // a zone the tree cannot carry
    // The same data apart from the zone, so the failure comes from its channel count. A failed
    // result carries no image, and ok has to be checked before the image is used.
    r = K512TRII_Import(*d, cur());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.image);
}

TEST_F(K530TRShapedOpen, MoreThan200000ReceivedContactsWarnAndLoad) {
    // The limit is on the zero-based slot: contact 200,001 in slot 200000 gives no warning, the
    // one in slot 200001 gives one.
    for (auto [at, warnings] : {std::pair{200000, 0}, std::pair{200001, 1}}) {
        auto d = test::SampleK530TRData();
        // The count must cover the slot used below, as a record beyond the file's own count makes
        // the body fail.
        d->RxCapacity = K530TR_RxContactMax;
        Contacts& c = d->RxContacts[std::size_t(at)];
        c.ID = at + 1;
        c.Valid = 1;
        // Made anew for each file before it is opened, so the number of messages belongs to that
        // file alone.
        test::ReportRecorder messages;
        EXPECT_TRUE(open(test::WriteK530TRFile(*d, 1323)));
        EXPECT_EQ(messages.messages.size(), warnings) << at;
        EXPECT_EQ(cur().RxContacts[std::size_t(at)].Valid, 1);
    }
}

} // namespace
} // namespace hrx
