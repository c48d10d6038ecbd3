// The K506TR family: recognition, the version gate, the container body of every accepted tag
// and the tree built from it.
#include "k506trwriter.h"

#include "sibling/k506tr/k506trbody.h"
#include "sibling/k506tr/k506trfamily.h"
#include "sibling/k506tr/k506trtree.h"
#include "sibling/shared/presets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Trailing spaces and NULs in the model do not matter, letter case does. A matching model with an
// unknown layout version gets an answer of its own, distinct from a foreign model. The _s literals
// keep their embedded NULs, since the operator receives the length.
TEST(K506TRFamily, RecognizerAndVersionGate) {
    const struct {
        QString model, version;
        ModelMatch expected;
    } headers[] = {
        {u"K506TRE"_s, u"V101"_s, ModelMatch::Accepted},
        {u"K506TRE "_s, u"V100"_s, ModelMatch::Accepted},
        {u"K506TRE\0\0"_s, u"V102"_s, ModelMatch::Accepted},
        {u"K506TRE"_s, u"V103"_s, ModelMatch::OtherLayoutVersion},
        {u"k506tre"_s, u"V101"_s, ModelMatch::OtherModel},
        {u"HRX-5N3"_s, u"V101"_s, ModelMatch::OtherModel},
    };
    for (const auto& h : headers)
        EXPECT_EQ(K506TR_IsModelFile(h.model, h.version), h.expected) << h.model.toStdString();

    // Both ends of the accepted range, 1231 and 1244, with one tag between them; the refused list
    // below holds their direct neighbours, 1230 and 1245.
    for (const char* tag : {"V1231", "V1237", "V1244"})
        EXPECT_EQ(K506TR_IsFileData_Ver(tag), VersionGate::Accepted) << tag;
    for (const char* tag : {"V1230", "V1220", "V1245", "V1300"})
        EXPECT_EQ(K506TR_IsFileData_Ver(tag), VersionGate::Refused) << tag;
    // Text that is no version tag at all is told apart from a tag out of range.
    EXPECT_EQ(K506TR_IsFileData_Ver("ABCDE"), VersionGate::NotVersionTag);
    QString message;
    K506TR_IsFileData_Ver("V1250", &message);
    EXPECT_EQ(message,
              u"IsFileData_Ver_Error!\r\nSoft FileVersion:V1244\r\nOpen FileVersion:V1250"_s);
}

TEST(K506TRFamily, SmallTables) {
    EXPECT_EQ(K506TR_GetBandText(9), u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s);
    // A band number below the table falls back to the first entry, whereas the key names below
    // answer an unknown number with an empty text.
    EXPECT_EQ(K506TR_GetBandText(-1), K506TR_GetBandText(0));
    EXPECT_EQ(K506TR_GetBandText(6), u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"_s);
    EXPECT_EQ(K506TR_GetKeyOptionName(5), u"PF1_L"_s);
    EXPECT_TRUE(K506TR_GetKeyOptionName(10).isEmpty());
    EXPECT_TRUE(K506TR_GetKeyOptionName(-1).isEmpty());
    OneKeyData keys;
    sibling::presetOneKeys(keys);
    // The preset menu types wrap after 13, so key 13 starts again at 1 and key 17 reaches 5.
    EXPECT_EQ(keys.OneKeys[12].MenuType, 13);
    EXPECT_EQ(keys.OneKeys[13].MenuType, 1);
    EXPECT_EQ(keys.OneKeys[17].MenuType, 5);
}

class K506TRBody : public ::testing::TestWithParam<int> {
protected:
    // Built once and shared by all tags, hence const: a test that needs other data makes its own
    // sample. The reserved tones are set to "123" to differ from the regular "12345", which shows
    // which of the two a given tag reads.
    static const K506TR_Data& sample() {
        static const std::unique_ptr<K506TR_Data> d = [] {
            auto s = test::SampleK506TRData();
            s->Settings.Tone5.UncodeTones_Reserved.set(u"123"_s);
            return s;
        }();
        return *d;
    }

    // Reads at the tag under test. The four numbers are the repeater frequencies the result keeps
    // when the body carries none, and the data comes back even after an error, so callers check
    // the error first.
    std::unique_ptr<K506TR_Data> parse(const QByteArray& body, BodyError* error = nullptr) {
        auto d = std::make_unique<K506TR_Data>();
        const BodyError e = K506TR_Get_FileData_Ver(body, GetParam(), *d, {1, 2, 3, 4}, "CP1252");
        if (error) *error = e;
        return d;
    }
};

// Writes the shared sample at the tag under test and reads it back. The first checks hold for all
// tags; the later ones depend on the tag and pin the first tag that carries a field.
TEST_P(K506TRBody, ReadsWhatItsTagCarries) {
    const int tag = GetParam();
    const QByteArray body = test::WriteK506TRBody(sample(), tag);
    BodyError error;
    const auto d = parse(body, &error);
    ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();

    const K506TR_Data& s = sample();
    EXPECT_EQ(d->Settings.Model.text(), u"K506TRE"_s);
    EXPECT_EQ(d->Settings.Band, 6);
    EXPECT_EQ(d->Settings.Option.option_key[5].pf, 12);
    EXPECT_EQ(d->Settings.Alert.AnaChan, 300);
    EXPECT_EQ(d->Settings.OneKey.QiuckCall[1].Call_ID, 7);
    EXPECT_EQ(d->Settings.Tone5.Tone5Info[4].Tones.text(), u"54321"_s);
    EXPECT_EQ(d->Settings.Tone5.Tone5Info[5].ToneLong, 70) << "an entry the body does not name";
    EXPECT_DOUBLE_EQ(d->Settings.Tone2.tone2inf[0].SecondTone, 1500.5);
    EXPECT_EQ(d->Channels[0].ID, 1);
    // Position 1 lies between used channels and is not in the body, so it must stay unused.
    EXPECT_EQ(d->Channels[1].Valid, 0);
    EXPECT_DOUBLE_EQ(d->Channels[0].RX_Fre, 450.0);
    EXPECT_DOUBLE_EQ(d->Channels[17].RX_Fre, 146.52);
    EXPECT_EQ(d->Channels[4001].Name.text(), u"CH 4001"_s);
    EXPECT_EQ(d->Zones[2].CH_Index[2], 4001);
    // The zone has three members; the slot after the last one must read -1 and not 0, which would
    // mean the first channel.
    EXPECT_EQ(d->Zones[2].CH_Index[3], -1);
    EXPECT_EQ(d->Scans[1].Zone_Index[1], 2);
    EXPECT_EQ(d->CBs[3].CallID.text(), u"1234"_s);
    EXPECT_EQ(d->CBs[4].CBName.text(), u"Blank"_s) << "a unit without digits shifts nothing";
    EXPECT_EQ(d->Contacts[9].Name.text(), u"Bob"_s);
    EXPECT_EQ(d->Contacts[9].Code, 2009);
    EXPECT_EQ(d->Contacts[10].Code, 11) << "preset: Code = index + 1";
    EXPECT_EQ(d->RxContacts[7].CallSign.text(), u"AB1CD"_s);
    EXPECT_DOUBLE_EQ(d->FMs[100].RxFre, 98.5);
    EXPECT_EQ(d->GCalls[150].G_Call[1], 9);
    EXPECT_EQ(d->EmgCodes[3], (EMG_Codes{11, 22}));
    EXPECT_EQ(d->EmgCodes[4], (EMG_Codes{65535, 65535}));
    EXPECT_DOUBLE_EQ(d->AutoRepFreqs[2], 5.0);
    EXPECT_EQ(d->Tone2Decodes[5].ToneShow.text(), u"Dec"_s);
    EXPECT_EQ(d->Tone2Decodes[0].ID, 0);
    EXPECT_EQ(d->ToneTips.ToneTip_S[2], (ToneTipRow{1000, 200}));
    EXPECT_EQ(d->GpsExampleText.text(), u"Example"_s);

    // What older tags leave out, and the defaults they get.
    EXPECT_EQ(d->EditionFlag, tag <= 1241 ? 1 : 0);
    // Up to tag 1234 the text comes from the reserved tones of the sample, after that from the
    // field itself.
    EXPECT_EQ(d->Settings.Tone5.UncodeTones2.text(), tag <= 1234 ? u"123"_s : u"12345"_s);
    EXPECT_EQ(d->Channels[0].simplex, tag > 1236 ? 1 : 0);
    EXPECT_EQ(d->Channels[0].rec_only, tag > 1243 ? 1 : 0);
    EXPECT_EQ(d->RxContacts[7].MyFriend, tag > 1233 ? 1 : 0);
    EXPECT_EQ(d->Settings.OptionExtra.KeyVoiceSet, tag > 1234 ? 3 : 0);
    EXPECT_EQ(d->Settings.OptionExtra.MeasurePeriod, 5);
    // Tags up to 1237 have no such frequencies, so the values handed to the reader by parse()
    // remain.
    EXPECT_EQ(d->AutoRepFreq, tag > 1237 ? s.AutoRepFreq : (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(d->Aprs.AprsTxSpace, tag > 1240 ? 30 : 0);
    EXPECT_EQ(d->Aprs.LatiDegree, 23);
    EXPECT_EQ(d->Aprs.DigiUpChan[7], 4002);
    EXPECT_EQ(d->Start.StartZone1, tag > 1240 ? 2 : 0);
}

// Too long and too short are separate errors: a leftover byte is found once the walk has finished,
// a lacking one while a field is being read.
TEST_P(K506TRBody, EndsExactlyAtItsLastByte) {
    const QByteArray body = test::WriteK506TRBody(sample(), GetParam());
    BodyError error;
    parse(body + '\0', &error);
    EXPECT_EQ(error.kind, BodyErrorKind::TrailingBytes);
    parse(body.chopped(1), &error);
    EXPECT_EQ(error.kind, BodyErrorKind::PastEnd);
}

// Tags are picked around the changes checked above. For example 1237 and 1238 stand on either side
// of the repeater frequencies, 1240 and 1241 of the APRS transmit spacing, 1241 and 1242 of the
// edition flag. A new tag-dependent field needs the last tag without it and the first tag with it
// here.
INSTANTIATE_TEST_SUITE_P(Tags, K506TRBody,
                         ::testing::Values(1231, 1234, 1235, 1237, 1238, 1240, 1241, 1242, 1244));

TEST(K506TRBodyErrors, EntryNumbersOutsideTheirList) {
    auto d = test::SampleK506TRData();
    const QByteArray body = test::WriteK506TRBody(*d, 1244);
    // Header 14, edition byte, four bytes, the decode-tone text "12345" and its end, eleven
    // bytes: the InfoCode count, then the first entry's number.
    constexpr qsizetype firstInfoCode = 14 + 1 + 4 + 6 + 4 + 7 + 1;
    // The sum gives 37, with the count at 36 just before it. This check stops the test if a layout
    // change moves the entry, as the loop would then damage some other byte.
    ASSERT_EQ(body[firstInfoCode], char(1));
    // Entry numbers in the body count from 1, so 0 lies before the list and 17 beyond it. The
    // error must also point at the number's own offset, not at the position after it.
    for (char number : {char(0), char(17)}) {
        QByteArray bad = body;
        bad[firstInfoCode] = number;
        K506TR_Data out;
        const BodyError e = K506TR_Get_FileData_Ver(bad, 1244, out, {}, "CP1252");
        EXPECT_EQ(e.kind, BodyErrorKind::BadIndex);
        EXPECT_EQ(e.offset, firstInfoCode);
    }
}

// A unit without digits asks the text reader for a CallID of no width: it takes one byte,
// as in the other families' bodies, and the name after it is read in place.
TEST(K506TRBodyErrors, AUnitWithoutDigitsTakesOneByteForItsCallId) {
    auto d = test::SampleK506TRData();
    CommunicationUnit& u = d->CBs[6];
    u.Valid = 1;
    u.Num = 1;
    u.CallID.set(u"7"_s);
    u.CBName.set(u"Blank"_s);
    // The unit's Num and its one digit, then made the bytes of a unit without digits.
    QByteArray body = test::WriteK506TRBody(*d, 1244);
    // Finds the byte before Num, then Num, the digit "7" and the name; adding 1 lands on Num. The
    // literal is split because a hex escape takes in every hex digit that follows, so an unsplit
    // "\x017" would swallow the 7.
    const qsizetype num = body.indexOf("\x06\x01"
                                       "7Blank") +
                          1;
    // A failed search gives -1, which the added 1 turns into 0, so 0 means the unit was not found.
    ASSERT_GT(num, 0);
    body[num] = '\0';
    // The digit is replaced, not removed: the body keeps its length, and the one byte still read
    // for the empty CallID is this one.
    body[num + 1] = '\0';
    K506TR_Data out;
    ASSERT_TRUE(K506TR_Get_FileData_Ver(body, 1244, out, {}, "CP1252").ok());
    EXPECT_EQ(out.CBs[6].Num, 0);
    EXPECT_TRUE(out.CBs[6].CallID.text().isEmpty());
    EXPECT_EQ(out.CBs[6].CBName.text(), u"Blank"_s);
    // The contacts come from a later part of the body, so a correct name here shows that nothing
    // after the unit has shifted.
    EXPECT_EQ(out.Contacts[9].Name.text(), d->Contacts[9].Name.text());
}

TEST(K506TRTree, SectionsItemsAndMembers) {
    const auto d = test::SampleK506TRData();
    StandardTree t;
    ASSERT_TRUE(K506TR_DataToStandard(*d, t));
    QStringList roots;
    // Node 0 is the first section and the others are its siblings; the list compared below fixes
    // their order as well as their names.
    for (int32_t s = 0; s != StandardTree::None; s = t.nextSibling(s))
        roots << t.name(s);
    EXPECT_EQ(
        roots,
        (QStringList{u"Model"_s,         u"Band"_s,        u"Version"_s,        u"5Tone"_s,
                     u"DTMF"_s,          u"2Tone"_s,       u"Option"_s,         u"Alert"_s,
                     u"OneKey"_s,        u"Channel"_s,     u"Person"_s,         u"Zones"_s,
                     u"Scans"_s,         u"CBs"_s,         u"Contacts"_s,       u"PreSMSs"_s,
                     u"FMDadas"_s,       u"GCall_List"_s,  u"EMG_Codes"_s,      u"AutoRepFreqs"_s,
                     u"Tone2_Decodes"_s, u"Opt_ToneTip"_s, u"GpsExampleText"_s, u"AutoRepFreq"_s,
                     u"APRS"_s}));
    // Looks through the top level only and gives None for an unknown name.
    const auto section = [&](QStringView name) {
        for (int32_t s = 0; s != StandardTree::None; s = t.nextSibling(s))
            if (t.name(s) == name) return s;
        return StandardTree::None;
    };
    EXPECT_EQ(t.value(section(u"Band")), K506TR_GetBandText(6));
    const int32_t channels = section(u"Channel");
    // An item's value is its position in the list, not its ID, so the three sample channels show
    // as 0, 17 and 4001.
    QStringList items;
    for (int32_t c = t.firstChild(channels); c != StandardTree::None; c = t.nextSibling(c))
        items << t.value(c).toString();
    EXPECT_EQ(items, (QStringList{u"0"_s, u"17"_s, u"4001"_s})) << "used records only";
    const int32_t ch17 = t.nextSibling(t.firstChild(channels));
    // Numbers appear in their shortest form: 5.0 becomes "5".
    EXPECT_EQ(t.value(t.childNamed(ch17, u"RX_Fre")), u"146.52"_s);
    EXPECT_EQ(t.value(t.childNamed(ch17, u"Offset_Fre")), u"5"_s);

    const int32_t zone = t.firstChild(section(u"Zones"));
    const int32_t chs = t.childNamed(zone, u"CHs");
    // The node carries the member count as its value and the members as its children, and the
    // field after it follows as a sibling, not as a further child.
    EXPECT_EQ(t.value(chs), u"3"_s);
    EXPECT_EQ(t.value(t.lastChild(chs)), u"4001"_s);
    EXPECT_EQ(t.name(t.nextSibling(chs)), u"CurWorkCH"_s);
    const int32_t scanMembers = t.childNamed(t.firstChild(section(u"Scans")), u"CHs");
    // Scan members come in pairs, each channel followed by the zone it belongs to.
    const int32_t first = t.firstChild(scanMembers);
    EXPECT_EQ(t.name(first), u"CH_Index"_s);
    EXPECT_EQ(t.name(t.nextSibling(first)), u"Zone_Index"_s);
    EXPECT_EQ(t.value(t.childNamed(section(u"Option"), u"VfoScanFreq0")), u"145.5"_s);
    // Key options are named through K506TR_GetKeyOptionName: key 5 is PF1_L, and the sample's key
    // 5 holds 12.
    EXPECT_EQ(t.value(t.childNamed(section(u"Option"), u"PF1_L")), u"12"_s);
}

} // namespace
} // namespace hrx
