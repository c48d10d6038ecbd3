// Whole K512TR and K106TR imports through the open path: what reaches the codeplug, the band
// code, the received-contact warning, and imports that fail or follow one another.
#include "k512trwriter.h"
#include "siblingfixture.h"

#include "core/services/language.h"
#include "core/services/reporter.h"
#include "sibling/k512tr/k512trload.h"
#include "sibling/k512tr/k512trtree.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Collects whatever the import reports, so a test can check the warnings as well as the data. The
// sink set here holds a pointer to the fixture and must not outlive it.
class K512TRImport : public test::SiblingFixture {
protected:
    void SetUp() override {
        SiblingFixture::SetUp();
        previous_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    void TearDown() override {
        // The earlier sink goes back before the base class cleans up, so nothing reported from
        // then on reaches this test's list.
        SetReportSink(previous_);
        SiblingFixture::TearDown();
    }
    // Goes the whole way a user's file would: the data is written as a container file, then opened
    // into both cur() and pre(). The result tells only whether the open succeeded; reasons for a
    // failure are in `reports`.
    bool open(const K512TR_Data& d, int tag) {
        return OpenCodeplugFile(writeFile(test::WriteK512TRFile(d, tag), u"sibling.dat"_s), cur(),
                                pre(), true, "CP1252", program)
            .has_value();
    }

    QStringList reports;

private:
    ReportSink previous_;
};

TEST_F(K512TRImport, BothModelsArriveWithTheirValues) {
    for (K512TR_Kind kind : {K512TR_Kind::K512TR, K512TR_Kind::K106TR}) {
        const bool k106 = kind == K512TR_Kind::K106TR;
        SCOPED_TRACE(k106 ? "K106TR" : "K512TR");
        // The 3 differs from the sample's band code 15, so the check below can tell a band that
        // was taken over from one left alone: K512TR must change it and K106TR must not.
        cur().CodeplugSettings.Band = 3;
        cur().AutoRepFreqs[0] = 1.25; // nothing in these files replaces the offsets
        ASSERT_TRUE(open(*test::SampleK512TRData(kind), k106 ? 1292 : 1302))
            << reports.join(u'|').toStdString();
        const Codeplug& c = cur();
        // A successful open leaves both codeplugs equal, so all checks that follow on cur() hold
        // for pre() too.
        EXPECT_EQ(c, pre());
        EXPECT_EQ(c.CodeplugSettings.Band, k106 ? 3 : 15) << "K512TR takes the file's band";
        EXPECT_EQ(c.AutoRepFreqs[0], 1.25);

        const CodeplugSettings& s = c.CodeplugSettings;
        EXPECT_EQ(s.Tone5Data.Tone5InfoStart.Tones.text(), u"12"_s);
        EXPECT_EQ(s.Tone5Data.Tone5Info[99].Tones.text(), u"54321"_s);
        EXPECT_EQ(s.Tone5Data.Tone5Infomation2[15].Tones.text(), u"777"_s);
        EXPECT_EQ(s.DTMFData.DTMFEncInfo[15].Code.text(), u"12EF"_s);
        EXPECT_EQ(s.DTMFData.DTMFKill.Code.text(), u"999"_s);
        EXPECT_EQ(s.DTMFData.DTMFID.text(), u"101"_s);
        EXPECT_EQ(s.Tone2Data.tone2inf[23].SecondTone, 1050.5);
        EXPECT_EQ(s.option.TOT, 9);
        EXPECT_EQ(s.option.option_key[5].pf, 12);
        EXPECT_EQ(s.option.Start_Char.text(), u"HELLO"_s);
        EXPECT_EQ(s.option.Ext_Opt1, 0x81);
        EXPECT_FLOAT_EQ(s.option.VfoScanFreq0, 176.32528f);
        EXPECT_EQ(s.alert_Information.DigiChan, 4001);
        EXPECT_EQ(s.alert_Information.alert_Information_contact.Code, 123456);
        EXPECT_EQ(s.OneKeyData.QiuckCall[1].Call_ID, 7);
        EXPECT_EQ(s.OneKeyData.StatusInformation[31].Content.text(), u"Busy"_s);
        EXPECT_EQ(s.OneKeyData.OneKeys[17].CallList, 9);

        EXPECT_EQ(c.ChannelData[17].Name.text(), u"CH 17"_s);
        EXPECT_EQ(c.ChannelData[17].RX_Fre, 146.52);
        EXPECT_EQ(c.ChannelData[4001].RX_Fre, 430.125);
        EXPECT_EQ(c.ChannelData[17].Call_ID, 10000);
        EXPECT_EQ(c.ChannelData[17].simplex, 1);
        // Entries the file leaves out have to stay unused, here one right beside a channel that is
        // present.
        EXPECT_FALSE(c.ChannelData[18].Valid);
        EXPECT_EQ(c.SelfCodeData[249].Code, 1234567);
        EXPECT_EQ(c.zones[7].ZoneName.text(), u"Zone 7"_s);
        EXPECT_EQ(c.zones[3].CH_Count, 3);
        EXPECT_EQ(c.zones[3].CH_Index[2], 4001);
        EXPECT_EQ(c.ScanList[1].Zone_Index[1], 7);
        EXPECT_EQ(c.CommunicationUnit[127].CallID.text(), u"12345"_s);
        EXPECT_EQ(c.Contacts[9999].Code, 16777215);
        EXPECT_EQ(c.Contacts[0].Name.text(), u"Alice"_s);
        EXPECT_EQ(c.RxContacts[2].Name.text(), u"Carol"_s);
        EXPECT_EQ(c.RxContacts[2].MyFriend, 1);
        EXPECT_EQ(c.RxContacts[999].Code, 1234567);
        // Received contacts are placed by their ID and not packed together, so the places between
        // 2 and 999 stay empty.
        EXPECT_FALSE(c.RxContacts[3].Valid);
        EXPECT_EQ(c.SMSData[99].Context.text(), u"On my way"_s);
        EXPECT_EQ(c.Fmdata[100].RxFre, 87.5);
        EXPECT_EQ(c.GCall_List[249].G_Call[1], 9999);
        EXPECT_EQ(c.EMG_Codes[3].Code_E, 22);
        EXPECT_EQ(c.EMG_Codes[4].Code_N, 65535);
        EXPECT_EQ(c.Tone2_Decode[15].FirstTone, 467.6);
        EXPECT_EQ(c.ToneTip.ToneTip_O[4].Freq, 2500);
        EXPECT_EQ(c.GpsExampleText.text(), u"Example"_s);
        EXPECT_EQ(c.APRS_Information.AprsTxFreq, 144.39);
        EXPECT_EQ(c.APRS_Information.DestAdd.text(), u"APRS01"_s);
        EXPECT_EQ(c.APRS_Information.GpsIcon.text(), u">"_s);
        EXPECT_EQ(c.APRS_Information.AprsDcs, 300);
        EXPECT_EQ(c.APRS_Information.LatiDegree, 23);
        EXPECT_EQ(c.Wander_Channel[249].WCName.text(), u"Roam"_s);
        EXPECT_EQ(c.RomaZoneList[63].RomaCH_Index[0], 249);
    }
}

TEST_F(K512TRImport, TheTreeCarriesTheFamilySettings) {
    auto d = test::SampleK512TRData(K512TR_Kind::K106TR);
    StandardTree tree;
    ASSERT_TRUE(K512TR_DataToStandard(*d, tree));
    QStringList roots;
    // Node 0 is the first root and the others are its siblings, so this walk collects the sections
    // in order. The joined text then pins their names and order together, and a section added,
    // lost or moved fails the test.
    for (int32_t n = 0; n != StandardTree::None; n = tree.nextSibling(n))
        roots << tree.name(n);
    EXPECT_EQ(roots.join(u','),
              u"Model,Band,Version,5Tone,DTMF,2Tone,Option,Alert,OneKey,Channel,Person,Zones,"
              u"Scans,CBs,Contacts,RX_Contacts,PreSMSs,FMDadas,GCall_List,EMG_Codes,"
              u"AutoRepFreqs,Tone2_Decodes,Opt_ToneTip,GpsExampleText,Wander_CHs,RomaZones,APRS"_s);
    // Finds a section among the roots and gives the value of one child as text. The section must
    // be one of the roots listed above, as the search relies on meeting it.
    const auto child = [&](const char* section, const char* name) {
        int32_t s = 0;
        while (tree.name(s) != QString::fromLatin1(section))
            s = tree.nextSibling(s);
        return tree.value(tree.childNamed(s, QString::fromLatin1(name))).toString();
    };
    // Node 1 is the Band root, right after Model. It carries the readable text for code 15, not
    // the number.
    EXPECT_EQ(tree.value(1).toString(), u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}"_s);
    EXPECT_EQ(child("Option", "ForcedLock"), u"1"_s);
    EXPECT_EQ(child("Option", "DisUnitSet"), u"0"_s);
    EXPECT_EQ(child("Option", "WorkBackPic"), u"1"_s);
    EXPECT_EQ(child("Option", "TxLastCallDis"), u"1"_s);
    EXPECT_EQ(child("Option", "KeyVoiceSet"), u"15"_s);
    EXPECT_EQ(child("Option", "AutoRepFreq2"), u"430"_s);
    // The alias keeps its full 27 characters in the tree: three letters, a NUL and 23 spaces.
    EXPECT_EQ(child("Option", "ExTxTalkAliasName"), u"abc"_s + QChar(u'\0') + QString(23, u' '));
    EXPECT_EQ(child("APRS", "AnaAprsBusy"), u"1"_s);
    EXPECT_EQ(child("Alert", "CallCode"), u"123456"_s);
    // Below its root every settings section holds a fixed number of nodes.
    const std::function<int(int32_t)> below = [&](int32_t node) {
        // Counts all descendants but not the node itself. Two children with three children each
        // would give 2 * (1 + 3) = 8.
        int n = 0;
        for (int32_t c = tree.firstChild(node); c != StandardTree::None; c = tree.nextSibling(c))
            n += 1 + below(c);
        return n;
    };
    // The counts catch a node dropped or added anywhere in a section, which the few values above
    // would miss. The last one comes to 12 + 128 + 126 = 266.
    const std::pair<const char*, int> sizes[] = {{"5Tone", 1047},
                                                 {"DTMF", 73},
                                                 {"2Tone", 154},
                                                 {"Option", 154},
                                                 {"Alert", 22},
                                                 {"APRS", 52},
                                                 {"OneKey", 4 * 3 + 32 * 4 + 18 * 7}};
    for (const auto& [section, nodes] : sizes) {
        int32_t s = 0;
        while (tree.name(s) != QString::fromLatin1(section))
            s = tree.nextSibling(s);
        EXPECT_EQ(below(s), nodes) << section;
    }
}

TEST_F(K512TRImport, K106TRWarnsOfReceivedContactsBeyond200000ByTheHighestID) {
    // An empty text would make the comparison with the reports below meaningless, so the language
    // entry must exist first.
    const QString warning = GetLanguageText("OTHER", 302536);
    ASSERT_FALSE(warning.isEmpty());
    auto d = test::SampleK512TRData(K512TR_Kind::K106TR);
    // The highest ID comes first in the block; the last record stored is a low one.
    Contacts high = d->RxContacts.stored.back();
    // ID 200002 belongs at position 200,001, the first that brings the warning. `high` is a copy,
    // which matters because the insert below moves the stored records.
    high.ID = 200002;
    d->RxContacts.stored.insert(d->RxContacts.stored.begin(), high);
    ASSERT_TRUE(open(*d, 1292));
    // Comparing the whole list also shows that the warning comes only once.
    EXPECT_EQ(reports, QStringList{warning}) << "the import still goes on";
    EXPECT_EQ(cur().RxContacts[200001].Code, 1234567);

    reports.clear();
    // The front record is the one inserted above; ID 200001 is position 200,000.
    d->RxContacts.stored.front().ID = 200001;
    ASSERT_TRUE(open(*d, 1292));
    EXPECT_TRUE(reports.isEmpty()) << "position 200,000 is the last one without a warning";
}

// The same codeplug takes two files in a row. The first must really leave "12" behind, or the
// empty texts at the end would prove nothing.
TEST_F(K512TRImport, EachImportStartsFresh) {
    auto d = test::SampleK512TRData(K512TR_Kind::K512TR);
    ASSERT_TRUE(open(*d, 1302));
    ASSERT_EQ(cur().CodeplugSettings.Tone5Data.Tone5InfoStart.Tones.text(), u"12"_s);
    // A start code of no tones carries no tone text: the earlier file's must not show through.
    d->Settings.Tone5.Tone5InfoStart.ToneCount = 0;
    // The kill code follows the same rule: with length 0 its text is not carried, so the "999" of
    // the first file has to be gone.
    d->Settings.DTMF.DTMFKill.Length = 0;
    ASSERT_TRUE(open(*d, 1302));
    EXPECT_TRUE(cur().CodeplugSettings.Tone5Data.Tone5InfoStart.Tones.text().isEmpty());
    EXPECT_TRUE(cur().CodeplugSettings.DTMFData.DTMFKill.Code.text().isEmpty());
}

TEST_F(K512TRImport, AFailedBuildOrReadChangesNothingAndIsReported) {
    auto d = test::SampleK512TRData(K512TR_Kind::K512TR);
    d->Zones[3].CH_Count = 300; // more members than a zone holds: the builder stops
    // Calls the import directly, without a file, so that the builder's own result can be looked
    // at: no image, and the message that goes with the failure.
    OpenedFile r = K512TR_Import(*d, cur());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.image);
    EXPECT_EQ(r.message, GetLanguageText("OTHER", 99113));

    // A value the reader cannot take fails the import the same way, band code included.
    d = test::SampleK512TRData(K512TR_Kind::K512TR);
    // This value can be written to the file, so the failure comes only on the way into the
    // codeplug.
    d->Settings.OneKey.OneKeys[0].CallList = 65535;
    // Both codeplugs start from 3 because a K512TR import that succeeds would set 15; a 3
    // afterwards shows that the band is not taken over ahead of the rest.
    cur().CodeplugSettings.Band = pre().CodeplugSettings.Band = 3;
    EXPECT_FALSE(open(*d, 1302));
    EXPECT_EQ(cur().CodeplugSettings.Band, 3);
    EXPECT_EQ(cur(), pre());
}

} // namespace
} // namespace hrx
