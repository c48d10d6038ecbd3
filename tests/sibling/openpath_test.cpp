// K506TR files of several tags and whole-record files opened through the file open path.
#include "k506trwriter.h"
#include "siblingfixture.h"

#include "files/container.h"
#include "sibling/k506tr/k506trwholerecord.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Opens generated bytes through OpenCodeplugFile and holds the result of the latest open, so a
// test can look at the returned state as well as at the two codeplugs.
class K506TROpen : public test::SiblingFixture {
protected:
    bool open(const QByteArray& bytes) {
        // The result is replaced on every call, so after a failed open no state of an earlier one
        // remains.
        opened = OpenCodeplugFile(writeFile(bytes), cur(), pre(), true, "CP1252", program);
        return opened.has_value();
    }
    std::optional<OpenedFileState> opened;

    // What every K506TR sample brings into the working codeplug.
    void expectSample() {
        const Codeplug& c = cur();
        EXPECT_EQ(c.ChannelData[17].Valid, 1);
        EXPECT_DOUBLE_EQ(c.ChannelData[17].RX_Fre, 146.52);
        EXPECT_EQ(c.ChannelData[17].Name.text(), u"CH 17"_s);
        // A slot the sample leaves out of use must stay so; together with slots 17 and 4001 this
        // shows that channels land in their own slots.
        EXPECT_EQ(c.ChannelData[1].Valid, 0);
        EXPECT_EQ(c.ChannelData[4001].Valid, 1);
        EXPECT_EQ(c.SelfCodeData[0].Code, 1234567);
        EXPECT_EQ(c.zones[2].ZoneName.text(), u"Zone C"_s);
        EXPECT_EQ(c.zones[2].CH_Count, 3);
        EXPECT_EQ(c.zones[2].CH_Index[1], 17);
        EXPECT_EQ(c.ScanList[1].CH_Index[1], 17);
        EXPECT_EQ(c.CommunicationUnit[4].CBName.text(), u"Blank"_s);
        EXPECT_EQ(c.Contacts[9].Name.text(), u"Bob"_s);
        EXPECT_EQ(c.RxContacts[7].Name.text(), u"Carol"_s);
        EXPECT_EQ(c.SMSData[1].Context.text(), u"On my way"_s);
        EXPECT_EQ(c.GCall_List[150].G_Count, 3);
        EXPECT_EQ(c.Tone2_Decode[5].ToneShow.text(), u"Dec"_s);
        const CodeplugSettings& s = c.CodeplugSettings;
        EXPECT_EQ(s.option.option_key[5].pf, 12);
        EXPECT_EQ(s.option.Start_Char.text(), u"HELLO"_s);
        EXPECT_EQ(s.alert_Information.Set1, 3);
        EXPECT_EQ(s.OneKeyData.StatusInformation[2].Content.text(), u"Busy"_s);
        EXPECT_EQ(s.DTMFData.DTMFEncInfo[3].Code.text(), u"1234"_s);
        EXPECT_EQ(s.Model.text(), u"HRX-5N3"_s) << "the header stays the own model's";
        // Whole-codeplug equality also catches fields that reached only one of the two copies.
        EXPECT_EQ(c, pre()) << "the file image and the working copy agree after an open";
    }
};

TEST_F(K506TROpen, ContainerFilesOfSeveralTags) {
    // Only 1231 lies below the two limits tested here, above 1233 for MyFriend and above 1234 for
    // the option bits; the other three tags must bring those values in.
    for (int tag : {1231, 1237, 1242, 1244}) {
        SCOPED_TRACE(tag);
        BuildDefaultCodeplug(cur());
        cur().PrivateContacts[3].Valid = 1; // a list no K506TR file carries
        cur().ChannelData[17].ScanList2.fill(3);
        // The marks above go into both copies before the open, so what is found afterwards was
        // either kept or replaced by the import itself.
        pre() = cur();
        const auto d = test::SampleK506TRData();
        ASSERT_TRUE(open(test::WriteK506TRFile(*d, tag)));
        expectSample();
        EXPECT_EQ(cur().PrivateContacts[3].Valid, 1);
        // Slot 16 stands for the default here. Channel 17 was given 3 throughout above, so
        // equality shows that the import discarded those values.
        EXPECT_EQ(cur().ChannelData[17].ScanList2, cur().ChannelData[16].ScanList2)
            << "a channel the file fills starts from the default, not from the open one";
        EXPECT_EQ(cur().RxContacts[7].MyFriend, tag > 1233 ? 1 : 0);
        EXPECT_EQ(cur().CodeplugSettings.option.Ext_Opt1 & 8, tag > 1234 ? 8 : 0) << "Knob_Lock";
        // The high nibble holds a number of its own, expected as 3 where the tag carries the byte
        // and 0 where it does not.
        EXPECT_EQ(cur().CodeplugSettings.option.Ext_Opt2 >> 4, tag > 1234 ? 3 : 0);
        EXPECT_EQ(cur().GpsExampleText.text(), u"Example"_s);
        EXPECT_EQ(opened->band.CodeplugBandCode, 0) << "the container's band code is not taken";
        EXPECT_TRUE(opened->untitled) << "an import has no file of its own";
    }
}

TEST_F(K506TROpen, WholeRecordFilesInEveryLayout) {
    struct Layout {
        const char* what;
        uint8_t counted, packed, currentGroups, priorityAsStored;
    };
    // The three rows switch on the count prefixes first and then the packed contacts and the other
    // two forms on top of them; packing without counts is not covered.
    for (const Layout& l : {Layout{"fixed", 0, 0, 0, 0}, Layout{"counted", 1, 0, 0, 0},
                            Layout{"counted, packed", 1, 1, 1, 1}}) {
        SCOPED_TRACE(l.what);
        BuildDefaultCodeplug(cur());
        // Both copies start from the default on each pass, so a value left by the previous layout
        // cannot satisfy the checks.
        pre() = cur();
        auto d = test::SampleK506TRData();
        K506TR_OptionExtra& f = d->Settings.OptionExtra;
        // The layout flags are part of the data being written, so the file itself tells the loader
        // which form it has.
        f.CountPrefixed = l.counted;
        f.PackedContacts = f.PackedRxContacts = l.packed;
        f.CurrentGroupForm = l.currentGroups;
        f.ScanPriorityAsStored = l.priorityAsStored;
        ASSERT_TRUE(open(test::WriteK506TRWholeRecordFile(*d)));
        expectSample();
        // The priority channel must come out as 5 in all three layouts, whether or not the flag
        // says it is stored as is.
        EXPECT_EQ(cur().ScanList[1].Scn_PriorityCH1, 5);
        EXPECT_EQ(opened->band.CodeplugBandCode, 6) << "the file's band code";
        // Only the counted layout carries the tone tips and the GPS text.
        EXPECT_EQ(cur().GpsExampleText.text(), l.counted ? u"Example"_s : QString());
    }
}

TEST_F(K506TROpen, NothingOfAnEarlierImportReachesTheNext) {
    const auto first = test::SampleK506TRData();
    ASSERT_TRUE(open(test::WriteK506TRFile(*first, 1244)));
    // A precondition: without a tone tip from the first file, finding 0 after the second would
    // prove nothing.
    ASSERT_EQ(cur().ToneTip.ToneTip_S[2].Freq, 1000);
    auto second = test::SampleK506TRData();
    second->GpsExampleText.clear();
    second->ToneTips = ToneTip{};
    // The value 9 is a marker: the whole-record file brings it in, and the container file opened
    // after it has no field to overwrite it, so only a reset between imports gives the 0 expected
    // at the end.
    second->Settings.Tone5.CurTone5DefineTS.fill(9);              // not in a container body
    ASSERT_TRUE(open(test::WriteK506TRWholeRecordFile(*second))); // fixed layout: no tips
    EXPECT_EQ(cur().ToneTip.ToneTip_S[2].Freq, 0);
    EXPECT_TRUE(cur().GpsExampleText.isEmpty());
    ASSERT_TRUE(open(test::WriteK506TRFile(*first, 1244)));
    EXPECT_EQ(cur().CodeplugSettings.Tone5Data.CurTone5DefineTS[0], 0)
        << "the user tone set of the earlier whole-record file";
}

// Cutting a single byte lets the load get almost to the end before it fails, so any record copied
// into the codeplug along the way would show.
TEST_F(K506TROpen, AFailedWholeRecordLoadChangesNothing) {
    cur().ChannelData[0].Name.set(u"Mine"_s);
    pre() = cur();
    auto d = test::SampleK506TRData();
    d->Settings.OptionExtra.CountPrefixed = 1;
    const QByteArray file = test::WriteK506TRWholeRecordFile(*d);
    EXPECT_FALSE(open(file.chopped(1)));
    // Checked apart from the comparison below, which would still hold if both copies had been
    // changed alike.
    EXPECT_EQ(cur().ChannelData[0].Name.text(), u"Mine"_s);
    EXPECT_EQ(cur(), pre());
}

TEST(K506TRWholeRecord, SurplusReceivedContactsArePassedOver) {
    auto d = test::SampleK506TRData();
    d->Settings.OptionExtra.CountPrefixed = 1;
    // Asks the writer for 3 received contacts more than the table holds. The GPS text comes after
    // them in the file, so it reads correctly only if the loader consumes the surplus as well.
    const QByteArray file = test::WriteK506TRWholeRecordFile(*d, 3);
    auto out = std::make_unique<K506TR_Data>();
    const WholeRecordResult r = K506TR_LoadLegacyRecordFile(file, *out, "CP1252");
    ASSERT_EQ(r.outcome, WholeRecordOutcome::Loaded) << DescribeBodyError(r.error).toStdString();
    EXPECT_EQ(out->GpsExampleText.text(), u"Example"_s) << "what follows is read from its place";
    EXPECT_EQ(out->RxContacts[7].MyFriend, 1);
}

// A record belongs in the slot one below its ID: the channel in slot 0 with ID 5 moves to slot 4
// and its old slot goes out of use. Afterwards the IDs are renumbered to slot plus one, for
// records in use and empty slots alike.
TEST(K506TRWholeRecord, RepairSeatsRecordsByTheirIds) {
    auto d = std::make_unique<K506TR_Data>();
    d->Channels[0] = ChannelData{};
    d->Channels[0].ID = 5;
    d->Channels[0].Valid = 1;
    d->Channels[1].ID = 0;
    d->Channels[1].Valid = 1;
    d->Channels[3].Valid = 1; // beyond the stored count
    std::array<int32_t, 100> counts{};
    // Entry 0 counts the stored channels. With 2 stored, slots 0 and 1 are real and the valid
    // record in slot 3 is leftover data to be cleared.
    counts[0] = 2;
    ASSERT_TRUE(K506TR_RepairLegacyTables(*d, counts));
    EXPECT_EQ(d->Channels[4].Valid, 1);
    EXPECT_EQ(d->Channels[0].Valid, 0);
    EXPECT_EQ(d->Channels[1].Valid, 1) << "an ID of 0 is not moved";
    EXPECT_EQ(d->Channels[3].Valid, 0);
    for (int i : {0, 1, 4, 4001})
        EXPECT_EQ(d->Channels[std::size_t(i)].ID, i + 1);
    // Entry 2 counts the zones. One stored zone with ID 300 would have to go to slot 299, and the
    // repair must report failure instead of seating it.
    d->Zones[0].ID = 300;
    counts[2] = 1;
    EXPECT_FALSE(K506TR_RepairLegacyTables(*d, counts));
}

// Records whose IDs name each other's slots all reach their own: moving one must not
// overwrite another that has yet to move.
TEST(K506TRWholeRecord, RepairOfPermutedIdsLosesNoRecord) {
    // The cases are a swap, a cycle of three and a chain that leaves a gap. With IDs 3 and 1, A
    // goes from slot 0 to slot 2 and B from slot 1 to slot 0, so slot 1 ends up out of use. Moving
    // records one at a time in place would lose B in the swap, as A would be written over it.
    const struct {
        std::vector<int16_t> ids;    // the stored records' IDs, by slot
        std::vector<QString> seated; // the names by slot afterwards ("" out of use)
    } cases[] = {
        {{2, 1}, {u"B"_s, u"A"_s}},
        {{2, 3, 1}, {u"C"_s, u"A"_s, u"B"_s}},
        {{3, 1}, {u"B"_s, QString(), u"A"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        auto d = std::make_unique<K506TR_Data>();
        for (std::size_t p = 0; p < c.ids.size(); ++p) {
            ChannelData& ch = d->Channels[p];
            ch.ID = c.ids[p];
            ch.Valid = 1;
            // Names the record after its starting slot, A for 0 and B for 1, so it can be
            // recognised once moved.
            ch.Name.set(QString(QChar(u'A' + int(p))));
        }
        std::array<int32_t, 100> counts{};
        counts[0] = int32_t(c.ids.size());
        ASSERT_TRUE(K506TR_RepairLegacyTables(*d, counts));
        for (std::size_t p = 0; p < c.seated.size(); ++p) {
            const ChannelData& ch = d->Channels[p];
            EXPECT_EQ(ch.Valid, c.seated[p].isEmpty() ? 0 : 1) << "slot " << p;
            if (!c.seated[p].isEmpty()) {
                EXPECT_EQ(ch.Name.text().toStdString(), c.seated[p].toStdString()) << "slot " << p;
            }
            // Holds for the emptied slot too: its ID is renumbered like the others.
            EXPECT_EQ(ch.ID, int(p) + 1);
        }
    }
}

} // namespace
} // namespace hrx
