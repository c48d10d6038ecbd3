// A full codeplug saved and opened again: every list at its largest count, Chinese and Latin
// names. It comes back as it was saved except for what the file format does not keep; each
// such loss is one entry of the table below, shown on a record of the codeplug.

#include "bodycodeplugs.h"
#include "bodyfixture.h"
#include "bodysample.h"

#include "files/bodypacker.h"
#include "files/bodyparser.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::Specimen;

// What the format does not keep: `before` puts such a value into the codeplug that is
// saved, `after` turns that codeplug into what opening the file gives (`d` holds the defaults
// of a new codeplug).
struct Loss {
    const char* what;
    // The function gets the filled codeplug and plants one or more values that will not survive
    // saving. It runs before packing.
    void (*before)(Codeplug& cp);
    // Runs on the same codeplug once it has been packed, so that it then describes what should be
    // read back. `d` must stay unchanged, since later entries take their defaults from it too.
    void (*after)(Codeplug& cp, const Codeplug& d);
};

// The entries are applied together to one codeplug, not one at a time, so a new entry must not use
// a field that another entry already changes or expects. Contacts[5], for instance, serves two
// entries, but one changes its ID and the other its Reserved_City.
const Loss Losses[] = {
    {"records read back are in use with Valid 1",
     [](Codeplug& cp) {
         // Three different values above 1 show that the number itself is lost while the record
         // still counts as in use.
         cp.ChannelData[5].Valid = 3;
         cp.zones[2].Valid = 2;
         cp.Relay_Black_contact[0].Valid = 9;
     },
     [](Codeplug& cp, const Codeplug&) {
         cp.ChannelData[5].Valid = 1;
         cp.zones[2].Valid = 1;
         cp.Relay_Black_contact[0].Valid = 1;
     }},
    {"packed contacts keep 7-bit characters: any other reads as ?",
     [](Codeplug& cp) {
         Specimen::store(cp.Contacts[0].Name, u"李四 Zoë"_s);
         Specimen::store(cp.RxContacts[1].City, u"Köln"_s);
     },
     [](Codeplug& cp, const Codeplug&) {
         // One ? stands for one character, not for one byte: 李四 Zoë has six characters and comes
         // back as six.
         Specimen::store(cp.Contacts[0].Name, u"?? Zo?"_s);
         Specimen::store(cp.RxContacts[1].City, u"K?ln"_s);
     }},
    {"packed contacts travel with their position + 1 as record number, whatever their ID",
     [](Codeplug& cp) {
         // Each ID is wrong in its own way: zero, negative, the number of the record at position
         // 4, past the end of the list, and one whose low 20 bits give 2, the number of the record
         // at position 1.
         cp.Contacts[5].ID = 0;
         cp.Contacts[6].ID = -3;
         cp.Contacts[7].ID = 5; // the number of another record
         cp.RxContacts[2].ID = 0;
         cp.RxContacts[3].ID = RxContactCount + 7;
         cp.RxContacts[4].ID = 0x100000 + 2; // 20 bits of it name another record
     },
     [](Codeplug& cp, const Codeplug&) {
         // The position alone decides: the contact at position 5 reads back with ID 6, whatever
         // was stored there.
         for (int p : {5, 6, 7})
             cp.Contacts[p].ID = p + 1;
         for (int p : {2, 3, 4})
             cp.RxContacts[p].ID = p + 1;
     }},
    {"friend flags travel for used private-call database entries only",
     [](Codeplug& cp) {
         cp.RxContacts[1].MyFriend = 1; // a group call
         cp.Contacts[3].MyFriend = 1;   // digital contacts carry none
     },
     [](Codeplug& cp, const Codeplug&) {
         cp.RxContacts[1].MyFriend = 0;
         cp.Contacts[3].MyFriend = 0;
     }},
    {"lists without indexes come back compacted",
     [](Codeplug& cp) { cp.Relay_Black_Rxcontact[10].Valid = 0; },
     [](Codeplug& cp, const Codeplug& d) {
         auto& list = cp.Relay_Black_Rxcontact;
         // Entry 10 is out of use, so entries 11 to 999 move down to 10 to 998. Going upwards
         // matters, because each step reads the next entry before that one is overwritten.
         for (int k = 10; k < 999; ++k) {
             list[k].Code = list[k + 1].Code;
             list[k].Call_Type = list[k + 1].Call_Type;
             list[k].Valid = 1;
         }
         // The move leaves one place free at the end, which holds what a new codeplug has there.
         list[999] = d.Relay_Black_Rxcontact[999];
     }},
    {"numbers keep the width the body gives them",
     [](Codeplug& cp) {
         cp.CodeplugSettings.alert_Information.AlarmExLong3 = 123456;
         cp.ChannelData[7].CC = 300;
         cp.CodeplugSettings.option.Beep = -3;
         cp.ScanList[0].Zone_Index[0] = 300;
     },
     [](Codeplug& cp, const Codeplug&) {
         // The lower 16 bits of 123456 are 57920, and the lower 8 bits of 300 are 44. The negative
         // Beep does not wrap round in this way but comes back as 0.
         cp.CodeplugSettings.alert_Information.AlarmExLong3 = 123456 % 65536;
         cp.ChannelData[7].CC = 300 % 256;
         cp.CodeplugSettings.option.Beep = 0;
         cp.ScanList[0].Zone_Index[0] = 300 % 256;
     }},
    {"frequencies keep units of 10 Hz", [](Codeplug& cp) { cp.ChannelData[8].RX_Fre = 438.123456; },
     [](Codeplug& cp, const Codeplug&) { cp.ChannelData[8].RX_Fre = 43812346 / 100000.0; }},
    {"texts keep as many bytes of the code page as their field holds",
     [](Codeplug& cp) { Specimen::store(cp.SelfCodeData[0].Name, u"中文"_s.repeated(7)); },
     [](Codeplug& cp, const Codeplug&) {
         // Of fourteen characters, thirteen stay. At two bytes each that is 26 bytes out of 28,
         // and 26 is also the size FillRadioId gives for this name.
         Specimen::store(cp.SelfCodeData[0].Name, u"中文"_s.repeated(7).left(13));
     }},
    {"fields the body does not carry keep the defaults of a new codeplug",
     [](Codeplug& cp) {
         cp.ChannelData[0].Reserved_EMG_Code = 7;
         cp.CodeplugSettings.option.Scan_Pri_Current = 3;
         cp.SMSData[0].Type = 2;
         cp.CommunicationUnit[0].Reserved_Name.set(u"x"_s);
         cp.Contacts[5].Reserved_City.set(u"y"_s);
     },
     [](Codeplug& cp, const Codeplug& d) {
         // The expected values are taken from a new codeplug instead of being written out, so the
         // test still holds if a default changes.
         cp.ChannelData[0].Reserved_EMG_Code = d.ChannelData[0].Reserved_EMG_Code;
         cp.CodeplugSettings.option.Scan_Pri_Current = d.CodeplugSettings.option.Scan_Pri_Current;
         cp.SMSData[0].Type = d.SMSData[0].Type;
         cp.CommunicationUnit[0].Reserved_Name = d.CommunicationUnit[0].Reserved_Name;
         cp.Contacts[5].Reserved_City = d.Contacts[5].Reserved_City;
     }},
    {"a channel's look-up indexes are found again after opening, not kept",
     [](Codeplug& cp) { cp.ChannelData[1].Call_ID_Index = 12; },
     [](Codeplug& cp, const Codeplug&) {
         // The expected value is -1 in both indexes of every channel, not just in the one changed
         // above, because unpacking alone does not look them up.
         for (ChannelData& ch : cp.ChannelData) {
             ch.Call_ID_Index = -1;
             ch.GroupID_Index = -1;
         }
     }},
    {"records not in use come back in their empty state",
     [](Codeplug& cp) { cp.CommunicationUnit[127].Valid = 0; },
     [](Codeplug& cp, const Codeplug& d) {
         // The empty state is not quite the default record: the ID is still the position + 1, so
         // 128 here, and both texts are set by setNulEmpty() after the copy.
         CommunicationUnit& u = cp.CommunicationUnit[127];
         u = d.CommunicationUnit[127];
         u.ID = 128;
         u.Valid = 0;
         u.Num = 0;
         u.CallID.setNulEmpty();
         u.CBName.setNulEmpty();
     }},
    {"a channel's digital APRS switch reads as 0 or 1",
     [](Codeplug& cp) { cp.ChannelData[9].DigiAprsUpDate = 3; },
     [](Codeplug& cp, const Codeplug&) { cp.ChannelData[9].DigiAprsUpDate = 1; }},
    {"auto-repeater offsets below 0.001 MHz are not kept",
     [](Codeplug& cp) { cp.AutoRepFreqs[5] = 0.0004; },
     [](Codeplug& cp, const Codeplug&) { cp.AutoRepFreqs[5] = 0; }},
    {"a unit's call ID keeps its first Num bytes",
     [](Codeplug& cp) {
         // Num is smaller than the length of the text on purpose: of 12345 the first three
         // characters remain.
         cp.CommunicationUnit[3].Num = 3;
         Specimen::store(cp.CommunicationUnit[3].CallID, u"12345"_s);
     },
     [](Codeplug& cp, const Codeplug&) {
         Specimen::store(cp.CommunicationUnit[3].CallID, u"123"_s);
     }},
};

// Compares list by list, naming the list and the first record that differs.
#define HRX_EXPECT_SAME_LIST(list)                                                                 \
    for (int i = 0; i < expected.list.size(); ++i)                                                 \
        if (!(expected.list[i] == actual.list[i])) {                                               \
            ADD_FAILURE() << #list << "[" << i << "] differs";                                     \
            break;                                                                                 \
        }
// EXPECT_TRUE notes the failure and goes on, so one run can report several differing records.
#define HRX_EXPECT_SAME(record) EXPECT_TRUE(expected.record == actual.record) << #record " differs"

// Both codeplugs are compared in parts first, because a failure of the whole comparison would not
// say where the difference is. A list stops at its first differing record, but the lists after it
// are still checked.
void ExpectSameCodeplug(const Codeplug& expected, const Codeplug& actual) {
    HRX_EXPECT_SAME_LIST(ChannelData);
    HRX_EXPECT_SAME_LIST(SelfCodeData);
    HRX_EXPECT_SAME_LIST(zones);
    HRX_EXPECT_SAME_LIST(ScanList);
    HRX_EXPECT_SAME_LIST(CommunicationUnit);
    HRX_EXPECT_SAME_LIST(Contacts);
    HRX_EXPECT_SAME_LIST(RxContacts);
    HRX_EXPECT_SAME_LIST(RomaZoneList);
    HRX_EXPECT_SAME_LIST(STR_ZONE_BARS);
    HRX_EXPECT_SAME_LIST(ARC4s);
    HRX_EXPECT_SAME_LIST(Amdata);
    HRX_EXPECT_SAME_LIST(nxdnStatus);
    HRX_EXPECT_SAME_LIST(SMSData);
    HRX_EXPECT_SAME_LIST(Fmdata);
    HRX_EXPECT_SAME_LIST(Mdc_Contacts);
    HRX_EXPECT_SAME_LIST(GCall_List);
    HRX_EXPECT_SAME_LIST(EMG_Code32s);
    HRX_EXPECT_SAME_LIST(AutoRepFreqs);
    HRX_EXPECT_SAME_LIST(Wander_Channel);
    HRX_EXPECT_SAME_LIST(NxdnGCall_List);
    HRX_EXPECT_SAME_LIST(PrivateContacts);
    HRX_EXPECT_SAME_LIST(AMZoneDatas);
    HRX_EXPECT_SAME_LIST(PrivateRxContacts);
    HRX_EXPECT_SAME_LIST(Relay_Black_contact);
    HRX_EXPECT_SAME_LIST(Relay_Black_Rxcontact);
    HRX_EXPECT_SAME_LIST(EMG_Codes);
    HRX_EXPECT_SAME_LIST(Tone2_Decode);
    HRX_EXPECT_SAME(CodeplugSettings.Tone5Data);
    HRX_EXPECT_SAME(CodeplugSettings.DTMFData);
    HRX_EXPECT_SAME(CodeplugSettings.Tone2Data);
    HRX_EXPECT_SAME(CodeplugSettings.option);
    HRX_EXPECT_SAME(CodeplugSettings.alert_Information);
    HRX_EXPECT_SAME(CodeplugSettings.OneKeyData);
    // The parts of the settings are compared above, so a failure here with none of them failing
    // points to a field outside those parts.
    HRX_EXPECT_SAME(CodeplugSettings);
    HRX_EXPECT_SAME(Optional_Ex);
    HRX_EXPECT_SAME(ToneTip);
    HRX_EXPECT_SAME(Talk_Alias);
    HRX_EXPECT_SAME(GpsExampleText);
    HRX_EXPECT_SAME(APRS_Information);
    HRX_EXPECT_SAME(MasterCodeData);
    HRX_EXPECT_SAME(nxdxSetting);
    HRX_EXPECT_SAME(mdc);
    HRX_EXPECT_SAME(NXDN_EMG_Codes);
    // Whatever the lines above do not name.
    EXPECT_TRUE(expected == actual);
}

#undef HRX_EXPECT_SAME_LIST
#undef HRX_EXPECT_SAME

// In these tests cur() is the codeplug that is saved and pre() receives the one that is read back.
class FilesBodyRoundTrip : public test::BodyTest {};

TEST_F(FilesBodyRoundTrip, AFullCodeplugComesBackAsSavedButForWhatTheFormatDoesNotKeep) {
    auto defaults = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*defaults);
    test::FillCodeplug(cur(), test::FillSize::Full);
    // Planting the values comes after the fill, which would otherwise write over them.
    for (const Loss& loss : Losses)
        loss.before(cur());

    QByteArray body;
    const BodyError packed = PackFileData(
        cur(), {.englishEdition = true, .nxdnEnabled = true, .codePage = CodePage}, body);
    ASSERT_TRUE(packed.ok()) << DescribeBodyError(packed).toStdString();
    // This must wait until the body is packed. From here on cur() is no longer the input but the
    // expected result.
    for (const Loss& loss : Losses)
        loss.after(cur(), *defaults);

    BodyExtras extras;
    const BodyError read = UnpackFileData(body, 1321, 2, CodePage, pre(), extras);
    ASSERT_TRUE(read.ok()) << DescribeBodyError(read).toStdString();
    ExpectSameCodeplug(cur(), pre());
    // The optional has to be present as well as true, so a reader that leaves it empty fails here.
    EXPECT_EQ(extras.nxdnEnabled, std::optional<bool>(true));
    EXPECT_EQ(extras.heightUnit, cur().APRS_Information.highunit);
}

// With englishEdition off, the Chinese name survives, whereas the full codeplug above gets ? for
// such characters. No loss is applied here: contacts must come back exactly as they were.
TEST_F(FilesBodyRoundTrip, TheCountedContactsOfOtherEditionsKeepTheirCodePageTexts) {
    test::FillCodeplug(cur(), test::FillSize::Few);
    Specimen::store(cur().Contacts[0].Name, u"李四 Zhang"_s);
    cur().Contacts[1].Code = 0x7FFFFFF0; // four bytes, not the packed three
    QByteArray body;
    ASSERT_TRUE(PackFileData(cur(),
                             {.englishEdition = false, .nxdnEnabled = false, .codePage = CodePage},
                             body)
                    .ok());
    BodyExtras extras;
    ASSERT_TRUE(UnpackFileData(body, 1321, 2, CodePage, pre(), extras).ok());
    // The whole list is compared, including contacts that the small fill may leave out of use, and
    // the test stops at the first difference.
    for (int i = 0; i < ContactCount; ++i)
        ASSERT_TRUE(cur().Contacts[i] == pre().Contacts[i]) << "contact " << i;
    EXPECT_EQ(pre().Contacts[0].Name.text(), u"李四 Zhang"_s);
    // False is a value that was read, which is not the same as an empty optional.
    EXPECT_EQ(extras.nxdnEnabled, std::optional<bool>(false));
}

} // namespace
} // namespace hrx
