// The field store: the conversions the column tables give each kind's columns, their refused
// texts and the counts held to what the fields keep. Columns are found by their captions in
// the test language ("K<key>" in section OTHER, "O<key>" in OPTION).

#include "csvfixture.h"

#include "core/records/programstate.h"
#include "exchange/csv/importfields.h"
#include "importcolumn.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Stores single cells the way an import does and reads back the record fields they reach. A
// refusal comes back as a message, so an empty string means the cell was accepted.
class ImportFields : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        // The buffers start as the default codeplug, so a field that no cell has touched still
        // holds its default.
        InitImportBuffers(buffers, defaults());
    }
    // Stores one cell under the column of that caption; the refusal's message.
    QString store(ListKind kind, int row, const QString& caption, const QString& text) {
        const int id = ImportId(kind, caption);
        // ImportId gives -1 for a caption it does not find. ASSERT cannot be used in a function
        // that returns a value, so the test is marked as failed here and goes on.
        EXPECT_GE(id, 0) << caption.toStdString();
        return StoreListField(buffers, texts, kind, row, id, text);
    }
    // Gives the live lists, not a copy: a reference taken from it shows the effect of every later
    // store().
    Codeplug& b() { return buffers.lists; }

    // Besides the record lists, the buffers hold the names and IDs of other records that a cell
    // refers to, such as channelRefs, zoneMembers and hotKeyTargets.
    ImportBuffers buffers;
    ListTexts texts;
};

TEST_F(ImportFields, ColumnsGoByTheImportsNumberingOfTheirCaptions) {
    struct Case {
        ListKind kind;
        const char16_t* caption;
        int id;
    };
    // A caption has to match together with its suffix: "K20025 K20510" is column 32, while
    // "K20025" alone is column 9. The numbers are fixed by hand here so that a change in the
    // numbering is noticed.
    const Case cases[] = {
        {ListKind::Channels, u"K20026", 10},
        {ListKind::Channels, u"K20025 K20510", 32},
        {ListKind::Channels, u"K20150", 33},
        {ListKind::Channels, u"K20025 K20521", 34},
        {ListKind::Channels, u"K19901", 44},
        {ListKind::Channels, u"txcc", 77},
        {ListKind::Zones, u"K20221", 3},
        {ListKind::Zones, u"K20202 K99014", 5},
        {ListKind::ScanLists, u"K2404", 5},
        {ListKind::ScanLists, u"K2405 K99015", 17},
        {ListKind::HotKeys, u"K30335", 5},
        {ListKind::HotKeys, u"K30334 K20510", 8},
        {ListKind::AprsSettings, u"K29935", 1},
        {ListKind::OptionalSettings, u"Beep", 1},
        {ListKind::OptionalSettings, u"MinVolData", 199},
        {ListKind::ToneTips, u"Time55", 50},
        {ListKind::AmChannels, u"K10900", 1},
        {ListKind::MdcContacts, u"ID", 1},
        {ListKind::MdcCallList, u"ENC_MDC_ENC_NAME", 7},
        {ListKind::EncryptionCodes, u"Encryption ID", 2},
        {ListKind::NxdnSettings, u"NxdnMoniId", 43},
        {ListKind::RelayBlackRxList, u"Code", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportId(c.kind, QString::fromUtf16(c.caption)), c.id)
            << QString::fromUtf16(c.caption).toStdString();
}

TEST_F(ImportFields, ColumnsTheTablesDoNotWrite) {
    // The channels' roaming zone, kept by name.
    ASSERT_TRUE(StoreListField(buffers, texts, ListKind::Channels, 2, 43, u"Area"_s).isEmpty());
    // Row 2 is index 1. The name is kept as text beside the channel record, not resolved to a zone
    // at this point.
    EXPECT_EQ(buffers.channelRefs[1].roamZone, u"Area"_s);
    // The group lists' wider layout: member 3's name and ID.
    buffers.groupListWide = true;
    // The wide flag has to be set before these cells are stored. Column 4 then holds the third
    // member's name and column 18 its ID, and both land at index 2.
    ASSERT_TRUE(StoreListField(buffers, texts, ListKind::GroupLists, 1, 4, u"Talk"_s).isEmpty());
    ASSERT_TRUE(StoreListField(buffers, texts, ListKind::GroupLists, 1, 18, u"9"_s).isEmpty());
    EXPECT_EQ(buffers.groupMembers[0].names[2], u"Talk"_s);
    EXPECT_EQ(buffers.groupMembers[0].ids[2], 9);
    // Storing a member is enough to mark the group list as in use.
    EXPECT_EQ(b().GCall_List[0].Valid, 1);
    EXPECT_FALSE(StoreListField(buffers, texts, ListKind::GroupLists, 1, 18, u"x"_s).isEmpty());
}

TEST_F(ImportFields, NumbersAreRefusedUnlessTheyAreNumbersAndEmptyCellsDoWhatTheColumnSays) {
    struct Case {
        ListKind kind;
        const char16_t* caption;
        const char16_t* text;
        bool refused;
    };
    // Being too large is not the same as being no number. "99999999999" in the radio ID column is
    // refused because it does not fit 32 bits, whereas a text such as "x" there is accepted and
    // stored as 0, as the next test shows. For the MDC lists it is the cell's own number that goes
    // out of range, since each case is stored as row 1.
    const Case cases[] = {
        {ListKind::Channels, u"K20034", u"70000", true}, // colour code: beyond 16 bits
        {ListKind::Channels, u"K20150", u"", true},      // a column that must hold a number
        {ListKind::Channels, u"K20156", u"x", true},
        {ListKind::Channels, u"K20010", u"", false}, // frequency: empty keeps it
        {ListKind::Channels, u"K20010", u"4x0", true},
        {ListKind::RadioIds, u"K10101", u"99999999999", true},
        {ListKind::OptionalSettings, u"Beep", u"", false},
        {ListKind::OptionalSettings, u"Beep", u"loud", true},
        {ListKind::AprsSettings, u"K29935", u"", true},
        {ListKind::AutoRepeaterOffsets, u"K11801", u"5", true}, // no unit
        {ListKind::RoamChannels, u"K11903", u"x", true}, // the colour code's one text is K11912
        {ListKind::ZoneSwitches, u"K22005", u"", true},
        {ListKind::NxdnSettings, u"OwnId", u"", false},
        {ListKind::NxdnSettings, u"OwnId", u"1.5.2", true},
        {ListKind::MdcContacts, u"ID", u"129", true}, // beyond the 128 contacts
        {ListKind::MdcCallList, u"ID", u"0", true},   // the file counts from 1
        {ListKind::EncryptionCodes, u"Encryption ID", u"x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.caption).toStdString() + " <- " +
                     QString::fromUtf16(c.text).toStdString());
        // Only whether the cell is refused is compared here, not what was stored. The cases share
        // one set of buffers, and each looks at its own message alone.
        EXPECT_EQ(
            !store(c.kind, 1, QString::fromUtf16(c.caption), QString::fromUtf16(c.text)).isEmpty(),
            c.refused);
    }
}

// The columns whose rule gives a value for a cell that is no number: each cell first takes
// a number, then a text, and the field ends with the column's value for no number (for some
// the in-use flag too, the field itself keeping its number).
TEST_F(ImportFields, ACellThatIsNoNumberStoresTheValueItsColumnGivesForIt) {
    using Read = std::function<double(const Codeplug&)>;
    // Each field is read as a double, so that flags, counts, IDs and frequencies fit one table.
    struct Case {
        ListKind kind;
        const char16_t* caption;
        const char16_t* number;
        Read read;
        double expected;
    };
    // A field of the first record of a list of the buffers.
    const auto first = [](auto list, auto field) {
        // Takes the list and the field as member pointers and captures them by value, because the
        // returned function is called long after this one has ended.
        return Read([list, field](const Codeplug& b) { return double((b.*list)[0].*field); });
    };
    const auto channel = [first](auto ChannelData::*f) { return first(&Codeplug::ChannelData, f); };
    const auto bar = [first](auto STR_ZONE_BARS::*f) { return first(&Codeplug::STR_ZONE_BARS, f); };
    // The two-tone records lie deeper, inside CodeplugSettings, where a single member pointer of
    // Codeplug does not reach, so `first` cannot serve them.
    const auto twoTone = [](auto tone2inf::*f) {
        return Read(
            [f](const Codeplug& b) { return double(b.CodeplugSettings.Tone2Data.tone2inf[0].*f); });
    };
    // These two ignore the codeplug they are given: the IDs wait in the buffers beside the lists,
    // to be looked up later.
    const Read hotKeyId = [this](const Codeplug&) { return double(buffers.hotKeyTargets[0].id); };
    const Read contactId = [this](const Codeplug&) {
        return double(buffers.channelRefs[0].contact.id);
    };
    // Most columns fall back to 0, but not all: the zone of a zone switch becomes 255, and the
    // channel's own tone becomes 2511, which is 251.1 Hz in tenths. A caption listed twice shows
    // both effects of one cell: after "88.0" and then "x", the FM channel is no longer valid but
    // its frequency is still 88.0. The first two-tone frequency behaves the same way, while the
    // second one is cleared.
    const Case cases[] = {
        {ListKind::Channels, u"K20030", u"3", channel(&ChannelData::DTMFCode), 0},
        {ListKind::Channels, u"K20031", u"3", channel(&ChannelData::RPGRCODE_2T), 0},
        {ListKind::Channels, u"K20032", u"3", channel(&ChannelData::RPGRCODE_5T), 0},
        {ListKind::Channels, u"K20034", u"7", channel(&ChannelData::CC), 0},
        {ListKind::Channels, u"K20045", u"2", channel(&ChannelData::EMG_Key), 0},
        {ListKind::Channels, u"K20002", u"88.5", channel(&ChannelData::Define_CTCSS), 2511},
        {ListKind::Channels, u"K20154", u"3", channel(&ChannelData::DigiAprsUpNum), 0},
        {ListKind::Channels, u"K20012", u"50", channel(&ChannelData::Offset_Fre_Ex), 0},
        {ListKind::Channels, u"K19905", u"1", channel(&ChannelData::SctTxTalkAliasEn), 0},
        {ListKind::Channels, u"ARC4", u"4", channel(&ChannelData::Arc4EmgCode), 0},
        {ListKind::Channels, u"compand", u"4", channel(&ChannelData::compand), 0},
        {ListKind::Channels, u"NxdnIdNum", u"4", channel(&ChannelData::NxdnIdNum), 0},
        {ListKind::Channels, u"txcc", u"4", channel(&ChannelData::TXCC), 0},
        // The contact's ID is kept for the look-up; no number leaves it as it was.
        {ListKind::Channels, u"K20025 K20510", u"77", contactId, 77},
        {ListKind::FmChannels, u"K11301", u"88.0", first(&Codeplug::Fmdata, &Fmdata::Valid), 0},
        {ListKind::FmChannels, u"K11301", u"88.0", first(&Codeplug::Fmdata, &Fmdata::RxFre), 88.0},
        {ListKind::AmChannels, u"K10901", u"118.0", first(&Codeplug::Amdata, &Amdata::Valid), 0},
        {ListKind::ZoneSwitches, u"K22000", u"1", bar(&STR_ZONE_BARS::OnOff), 0},
        {ListKind::ZoneSwitches, u"K22001", u"3", bar(&STR_ZONE_BARS::Zone), 255},
        {ListKind::ZoneSwitches, u"K22002", u"22", bar(&STR_ZONE_BARS::LatiDegree), 0},
        {ListKind::FiveToneEncode, u"O60080", u"50",
         [](const Codeplug& b) {
             // The fallback for the tone length is 70, not 0, so the 50 stored first must be gone.
             return double(b.CodeplugSettings.Tone5Data.Tone5Info[0].ToneLong);
         },
         70},
        {ListKind::TwoToneEncode, u"O60054", u"1000", twoTone(&tone2inf::Valid), 0},
        {ListKind::TwoToneEncode, u"O60054", u"1000", twoTone(&tone2inf::FirstTone), 1000.0},
        {ListKind::TwoToneEncode, u"O60055", u"1000", twoTone(&tone2inf::SecondTone), 0.0},
        {ListKind::QuickCalls, u"K30312", u"2",
         [](const Codeplug& b) {
             return double(b.CodeplugSettings.OneKeyData.QiuckCall[0].Call_ID);
         },
         0},
        {ListKind::HotKeys, u"K30336", u"2",
         [](const Codeplug& b) {
             return double(b.CodeplugSettings.OneKeyData.OneKeys[0].Content_ID);
         },
         0},
        {ListKind::HotKeys, u"K30334 K20510", u"77", hotKeyId, 77},
        {ListKind::RadioIds, u"K10101", u"123", first(&Codeplug::SelfCodeData, &SelfCodeData::Code),
         0},
        {ListKind::RadioIds, u"K10101", u"123",
         first(&Codeplug::SelfCodeData, &SelfCodeData::Valid), 0},
        {ListKind::Contacts, u"Radio ID", u"123", first(&Codeplug::Contacts, &Contacts::Valid), 0},
        {ListKind::RxContacts, u"Radio ID", u"123", first(&Codeplug::RxContacts, &Contacts::Code),
         0},
        {ListKind::AesKeys, u"num", u"3", first(&Codeplug::EMG_Code32s, &EMG_Code32s::aes_key_num),
         0},
        {ListKind::Arc4Keys, u"id", u"3", first(&Codeplug::ARC4s, &ARC4s::key_id), 0},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        // Three ways of being no number: a letter, an empty cell, and a digit followed by a
        // letter. "1a" must not be read as 1.
        for (const QString& text : {u"x"_s, u""_s, u"1a"_s}) {
            // The number is stored again before each text. Otherwise the second and third text
            // would find the fallback already in place, and the test would pass even if they did
            // nothing.
            ASSERT_EQ(store(c.kind, 1, caption, QString::fromUtf16(c.number)), QString());
            ASSERT_EQ(store(c.kind, 1, caption, text), QString()) << text.toStdString();
            // Exact comparison of doubles works here because the values in the table, such as 88.0
            // and 1000.0, have exact binary forms.
            EXPECT_EQ(c.read(b()), c.expected) << text.toStdString();
        }
    }
}

// Rows count from 1, so row 0 would lie before the first record. The FM list takes row 101 as its
// last and refuses 102.
TEST_F(ImportFields, ARowBeyondItsListIsRefused) {
    EXPECT_FALSE(store(ListKind::FmChannels, 102, u"K11301"_s, u"88.0"_s).isEmpty());
    EXPECT_FALSE(store(ListKind::Zones, 0, u"K20211"_s, u"Zone"_s).isEmpty());
    EXPECT_TRUE(store(ListKind::FmChannels, 101, u"K11301"_s, u"88.0"_s).isEmpty());
}

TEST_F(ImportFields, CountsAreThoseOfTheTextTheFieldKeeps) {
    // A text that is too long is accepted and cut: 41 digits go in and 40 are kept. The count has
    // to follow the kept text, since a count of 41 would reach past the end of the field.
    ASSERT_TRUE(store(ListKind::FiveToneEncode, 1, u"O60079"_s, QString(41, u'1')).isEmpty());
    const Tone5Info& five = b().CodeplugSettings.Tone5Data.Tone5Info[0];
    EXPECT_EQ(five.Tones.text(), QString(40, u'1'));
    EXPECT_EQ(five.ToneCount, 40);
    EXPECT_EQ(five.Valid, 1);
    ASSERT_TRUE(store(ListKind::DtmfEncode, 2, u"K1602"_s, QString(20, u'9')).isEmpty());
    // The same rule with other widths: of 20 characters the DTMF code keeps 16, and the
    // communication unit below keeps 14.
    EXPECT_EQ(b().CodeplugSettings.DTMFData.DTMFEncInfo[1].Length, 16);
    ASSERT_TRUE(store(ListKind::CommunicationUnits, 1, u"K10401"_s, QString(20, u'7')).isEmpty());
    EXPECT_EQ(b().CommunicationUnit[0].Num, 14);
}

TEST_F(ImportFields, ChannelTonesAndTransmitFrequency) {
    const ChannelData& c = b().ChannelData[0];
    ASSERT_TRUE(store(ListKind::Channels, 1, u"K20023"_s, u"100.5"_s).isEmpty());
    EXPECT_EQ(c.Dec_Type, 1);
    // 100.5 Hz is not in the standard tone list, so the index becomes 51 and the tone itself is
    // kept in tenths of a hertz, as 1005.
    EXPECT_EQ(c.Dec_CTCSS, 51); // the own tone
    EXPECT_EQ(c.Define_CTCSS, 1005);
    ASSERT_TRUE(store(ListKind::Channels, 1, u"K20024"_s, u"D023I"_s).isEmpty());
    EXPECT_EQ(c.Enc_Type, 2);
    EXPECT_EQ(c.Enc_DCS, 19 + 512);
    ASSERT_TRUE(store(ListKind::Channels, 1, u"K20024"_s, u"X1"_s).isEmpty());
    // A text that is neither a tone nor a code is accepted and switches the tone off, replacing
    // the code stored just before.
    EXPECT_EQ(c.Enc_Type, 0);
    ASSERT_TRUE(store(ListKind::Channels, 1, u"K20010"_s, u"438.5"_s).isEmpty());
    // The channel keeps no transmit frequency but an offset from the receive frequency, which
    // therefore has to be stored first. 433.5 - 438.5 is -5, kept as direction 2 and an offset of
    // 5.0 without sign.
    ASSERT_TRUE(store(ListKind::Channels, 1, u"K10002"_s, u"433.5"_s).isEmpty());
    EXPECT_EQ(c.Dup, 2);
    EXPECT_DOUBLE_EQ(c.Offset_Fre, 5.0);
    ASSERT_TRUE(store(ListKind::AutoRepeaterOffsets, 1, u"K11801"_s, u"12.5 KHz"_s).isEmpty());
    // The unit counts: 12.5 KHz is stored in MHz as 0.0125. A number without a unit is refused, as
    // the case "5" in the refusal test shows.
    EXPECT_DOUBLE_EQ(b().AutoRepFreqs[0], 0.0125);
}

// A frequency the radio cannot tune is refused, naming the bands it can, and the record keeps
// what it held; the VFO rows are channels too. An empty cell keeps the frequency, as before.
TEST_F(ImportFields, ChannelFrequenciesOutsideTheRadiosBandsAreRefused) {
    struct Case {
        int row;
        QString caption;
        QString text;
        QString refusal;
    };
    const QString rx = u"is outside the receive bands of the radio: "_s;
    const QString tx = u"is outside the transmit bands of the radio: "_s;
    // The transmit cells are checked against the transmit bands by their own frequency, not by the
    // offset they would give. The VFO case adds 1 because VfoA is an index and rows count from 1.
    const Case cases[] = {
        {1, u"K20010"_s, u"999.00000"_s, u"\"999.00000\" "_s + rx},
        {1, u"K20010"_s, u"0"_s, u"\"0\" "_s + rx},
        {1, u"K10002"_s, u"999"_s, u"\"999\" "_s + tx},
        {1, u"K10002"_s, u"100"_s, u"\"100\" "_s + tx},
        {VfoA + 1, u"K20010"_s, u"999"_s, u"\"999\" "_s + rx},
    };
    // These are copies, not references. Comparing whole records afterwards also shows that a
    // refused transmit frequency has not changed the offset or its direction.
    const ChannelData first = b().ChannelData[0];
    const ChannelData vfo = b().ChannelData[VfoA];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString message = store(ListKind::Channels, c.row, c.caption, c.text);
        // Only the beginning is compared, as the list of bands follows it. One band of that list
        // is looked for separately.
        EXPECT_TRUE(message.startsWith(c.refusal)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"400 - 480 MHz"_s)) << message.toStdString();
    }
    EXPECT_TRUE(b().ChannelData[0] == first);
    EXPECT_TRUE(b().ChannelData[VfoA] == vfo);
    EXPECT_EQ(store(ListKind::Channels, 1, u"K20010"_s, u""_s), QString());
    EXPECT_EQ(store(ListKind::Channels, 1, u"K10002"_s, u""_s), QString());
    EXPECT_TRUE(b().ChannelData[0] == first);
}

// The tone list holds 51 standard tones, 50 (254.1 Hz) the last: index 51 is the channel's
// own tone, written as its frequency, and 254.1 reads back as the standard tone.
TEST_F(ImportFields, TheLastStandardToneIsNotTheOwnTone) {
    // The first half tests writing: it sets the tone index in a copy of the default codeplug and
    // asks the transmit tone column for its text. The second half reads such texts back through
    // the import buffers.
    Codeplug cp = defaults();
    ChannelData& c = cp.ChannelData[0];
    c.Enc_Type = 1;
    c.Define_CTCSS = 1005;
    const ListColumn* tx = FindImportColumn(ListKind::Channels, 8);
    ASSERT_NE(tx, nullptr);
    c.Enc_CTCSS = 50;
    EXPECT_EQ(tx->value({cp, 0, texts}), u"254.1"_s);
    // Index 51 lies one past the standard tones, so the text comes from Define_CTCSS: 1005 gives
    // "100.5".
    c.Enc_CTCSS = 51;
    EXPECT_EQ(tx->value({cp, 0, texts}), u"100.5"_s);

    const ChannelData& imported = b().ChannelData[0];
    // Copied as a value, because `imported` is a reference and would show any change made by the
    // next store.
    const int16_t ownTone = imported.Define_CTCSS;
    ASSERT_EQ(store(ListKind::Channels, 1, u"K20024"_s, u"254.1"_s), QString());
    EXPECT_EQ(imported.Enc_CTCSS, 50);
    EXPECT_EQ(imported.Define_CTCSS, ownTone);
    // One tenth above the last standard tone there is no match in the list, so the cell goes to
    // the own tone: index 51 and 2542.
    ASSERT_EQ(store(ListKind::Channels, 1, u"K20024"_s, u"254.2"_s), QString());
    EXPECT_EQ(imported.Enc_CTCSS, 51);
    EXPECT_EQ(imported.Define_CTCSS, 2542);
}

TEST_F(ImportFields, MemberListsKeepTheirNamesInOrder) {
    ASSERT_TRUE(store(ListKind::Zones, 1, u"K20202"_s, u"a|b||c"_s).isEmpty());
    // The empty piece between the two bars is skipped and takes no place, so three members are
    // counted and "c" sits at index 2.
    EXPECT_EQ(b().zones[0].CH_Count, 3);
    EXPECT_EQ(buffers.zoneMembers[0].members[2].name, u"c"_s);
    QStringList many;
    // The loop runs up to and including ZoneMemberCount, which gives one name too many. Unlike a
    // long tone text, such a list is refused and not cut.
    for (int i = 0; i <= ZoneMemberCount; ++i)
        many << QString::number(i);
    EXPECT_FALSE(store(ListKind::Zones, 2, u"K20202"_s, many.join(u'|')).isEmpty());
}

TEST_F(ImportFields, TheNumberColumnOfTheMdcListsChoosesTheRecordOfItsLine) {
    ASSERT_TRUE(store(ListKind::MdcCallList, 1, u"ID"_s, u"100"_s).isEmpty());
    // Still row 1 of the file, but its number cell has already chosen record 100, so this value
    // goes to index 99. The number has to come before the other cells of its line, which would
    // otherwise go by the row.
    ASSERT_TRUE(store(ListKind::MdcCallList, 1, u"ENC_PRI_ID"_s, u"77"_s).isEmpty());
    const mdc_list& last = b().mdc.mdc_list[99];
    EXPECT_EQ(last.ENC_Valid, 1);
    EXPECT_EQ(last.ID, 100);
    EXPECT_EQ(last.ENC_PRI_ID, 77);
    // A line without its number goes by its row.
    ASSERT_TRUE(store(ListKind::MdcCallList, 2, u"ENC_PRI_ID"_s, u"5"_s).isEmpty());
    EXPECT_EQ(b().mdc.mdc_list[1].ENC_PRI_ID, 5);
}

} // namespace
} // namespace hrx::test
