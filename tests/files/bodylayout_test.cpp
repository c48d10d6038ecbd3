// The bytes of the codeplug file body, section by section: each case fills records field by
// field in body order (bodysample.h) and expects exactly the bytes written down beside.

#include "bodyfixture.h"
#include "bodysample.h"
#include "filestesthelpers.h"

#include "files/bodydefaults.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::FromHex;
using test::Hex;
using test::Specimen;
using test::Unuse;

// Adds nothing to the fixture but the suite's name. The tests fill cur() and write it; pre()
// serves only for reading back.
class FilesBodyLayout : public test::BodyTest {};

// Writes the header three times: under tag 1321 the edition byte is 01 for English and 00
// otherwise, and under tag 1252 the section ends with the version. The band 14 stands as 0E 00,
// low byte first.
TEST_F(FilesBodyLayout, HeaderIsModelBandVersionAndTheEditionByte) {
    cur().CodeplugSettings.Band = 14;
    const QByteArray header = FromHex("48 52 58 2D 35 4E 33 00 0E 00 56 31 30 30");
    EXPECT_EQ(Hex(SectionBytes(cur(), 0, 1321, true)), Hex(header + FromHex("01")));
    EXPECT_EQ(Hex(SectionBytes(cur(), 0, 1321, false)), Hex(header + FromHex("00")));
    // Before "V1253" there is no edition byte.
    EXPECT_EQ(Hex(SectionBytes(cur(), 0, 1252, false)), Hex(header));
}

// One case: the records it fills and the bytes section `section` must then hold.
struct SectionCase {
    // The number SectionBytes takes: it cuts the body from the start of this section to the start
    // of the next.
    int section;
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing. The function both
    // sets the fields and gathers the expected bytes in the specimen, and must do so in body
    // order; counts and indexes belong to no field and are added with raw(value, width).
    void (*fill)(Codeplug& cp, Specimen& s);
    // Matters for the contacts, which have a different form in each edition; a case that leaves it
    // out is written as English.
    bool english = true;
};

// The cases run in this order on one codeplug that is not reset between them. A case for a list
// therefore first puts its records out of use or back to their defaults, or leftovers of an
// earlier case would appear in the section. When several cases touch the same records, the last
// one decides what remains: zones 3 and 9 stay in use, not 0 and 7.
const SectionCase Cases[] = {
    {1, "5Tone settings",
     [](Codeplug& cp, Specimen& s) { FillTone5Settings(s, cp.CodeplugSettings.Tone5Data); }},
    {2, "information codes are numbered from 1; empty ones are left out",
     [](Codeplug& cp, Specimen& s) {
         auto& codes = cp.CodeplugSettings.Tone5Data.Tone5Infomation2;
         Set_Default_Tone5Infomation2(cp);
         codes[7].ToneShow.set(u"   "_s); // blanks only: empty
         // The count is 2, for codes[0] and codes[15], which are numbered 1 and 16. codes[7] has a
         // text, but one of blanks alone, and is neither counted nor written.
         s.raw(2, 1);
         s.raw(1, 1);
         FillTone5Information(s, codes[0]);
         s.raw(16, 1);
         FillTone5Information(s, codes[15]);
     }},
    {3, "a start code without tones is one zero byte",
     [](Codeplug& cp, Specimen& s) {
         FillStartEndCode(s, cp.CodeplugSettings.Tone5Data.Tone5InfoStart, 0);
         FillStartEndCode(s, cp.CodeplugSettings.Tone5Data.Tone5InfoEnd, 5);
     }},
    {4, "5Tone codes numbered from 1",
     [](Codeplug& cp, Specimen& s) {
         auto& codes = cp.CodeplugSettings.Tone5Data.Tone5Info;
         Unuse(codes);
         codes[0].Valid = 1;
         // A Valid other than 1 also means in use: this record is counted and written like
         // codes[0].
         codes[99].Valid = 3;
         s.raw(2, 1);
         s.raw(1, 1);
         FillTone5Code(s, codes[0]);
         s.raw(100, 1);
         FillTone5Code(s, codes[99]);
     }},
    {5, "decoder options, then the DTMF codes with a length",
     [](Codeplug& cp, Specimen& s) {
         auto& d = cp.CodeplugSettings;
         s.b(d.Tone5Data.R5toneDecUnits);
         s.b(d.Tone5Data.R5toneDecAnyId);
         // The length decides whether a code is written, so all are set to 0 first and only codes
         // 0 and 15 get one. Unlike the 5Tone codes, these are numbered from 0.
         for (DTMFEncInfo& code : d.DTMFData.DTMFEncInfo)
             code.Length = 0;
         s.raw(2, 1);
         s.raw(0, 1);
         FillDtmfCode(s, d.DTMFData.DTMFEncInfo[0], 3);
         s.raw(15, 1);
         FillDtmfCode(s, d.DTMFData.DTMFEncInfo[15], 16);
     }},
    {6, "DTMF special codes of length 0 carry no code",
     [](Codeplug& cp, Specimen& s) { FillDtmfAndTone2Settings(s, cp.CodeplugSettings, 0); }},
    {6, "DTMF special codes with a length",
     [](Codeplug& cp, Specimen& s) { FillDtmfAndTone2Settings(s, cp.CodeplugSettings, 4); }},
    {7, "2Tone codes numbered from 1",
     [](Codeplug& cp, Specimen& s) {
         auto& codes = cp.CodeplugSettings.Tone2Data.tone2inf;
         Unuse(codes);
         codes[23].Valid = 1;
         s.raw(1, 1);
         s.raw(24, 1);
         FillTone2Code(s, codes[23]);
     }},
    {8, "optional settings",
     [](Codeplug& cp, Specimen& s) { FillOptions(s, cp.CodeplugSettings.option); }},
    {9, "alarm settings",
     [](Codeplug& cp, Specimen& s) { FillAlarm(s, cp.CodeplugSettings.alert_Information); }},
    {10, "a quick call of kind 0 takes one byte, of kind 2 three",
     [](Codeplug& cp, Specimen& s) {
         // All four calls are written, without a count or an index. Since their size depends on
         // the kind, each call begins wherever the one before it ends.
         auto& calls = cp.CodeplugSettings.OneKeyData.QiuckCall;
         FillQuickCall(s, calls[0], 0);
         FillQuickCall(s, calls[1], 2);
         FillQuickCall(s, calls[2], 0);
         FillQuickCall(s, calls[3], 1);
     }},
    {11, "state texts",
     [](Codeplug& cp, Specimen& s) {
         auto& texts = cp.CodeplugSettings.OneKeyData.StatusInformation;
         Unuse(texts);
         texts[0].Valid = 1;
         texts[31].Valid = 1;
         s.raw(2, 1);
         s.raw(0, 1);
         s.t(texts[0].Content, 32);
         s.raw(31, 1);
         s.t(texts[31].Content, 32, u"32 bytes: no zero byte follows!!"_s);
     }},
    {12, "only keys that differ from their defaults",
     [](Codeplug& cp, Specimen& s) {
         Set_Default_OneKeys(cp);
         s.raw(1, 1);
         s.raw(5, 1);
         // Filling the key is what makes it differ from its default and so brings it into the
         // section; the count of 1 relies on the other keys still being at theirs.
         FillOneKey(s, cp.CodeplugSettings.OneKeyData.OneKeys[5]);
     }},
    {12, "all keys at their defaults: the count alone",
     [](Codeplug& cp, Specimen& s) {
         Set_Default_OneKeys(cp);
         s.raw(0, 1);
     }},
    {13, "channels with 2-byte count and index",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.ChannelData);
         cp.ChannelData[0].Valid = 1;
         cp.ChannelData[VfoB].Valid = 2;
         s.raw(2, 2);
         s.raw(0, 2);
         // Eight Chinese characters take two bytes each in code page 936 and fill the 16-byte name
         // exactly, so the index of the next channel follows the name at once.
         FillChannel(s, cp.ChannelData[0], u"北京上海中国李王"_s); // 16 bytes, no zero
         s.raw(VfoB, 2);
         FillChannel(s, cp.ChannelData[VfoB], u"VFO B"_s);
     }},
    {14, "radio IDs",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.SelfCodeData);
         cp.SelfCodeData[249].Valid = 1;
         s.raw(1, 1);
         s.raw(249, 1);
         FillRadioId(s, cp.SelfCodeData[249], u"Radio ID with 26 letters!!"_s);
     }},
    {15, "zones: members as far as the count",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.zones);
         cp.zones[0].Valid = 1;
         cp.zones[7].Valid = 1;
         s.raw(2, 1);
         s.raw(0, 1);
         // A zone without members followed by one with three shows that the second record's index
         // comes straight after the first record, whatever its length.
         FillZone(s, cp.zones[0], 0, u"Z1"_s);
         s.raw(7, 1);
         FillZone(s, cp.zones[7], 3, u"Zone 8"_s);
     }},
    {16, "zones, second pass: a hide byte per used zone",
     [](Codeplug& cp, Specimen& s) {
         // Neither a count nor an index stands in this section. The hide bytes follow the used
         // zones in ascending order, so they can be matched to their zones only through the list
         // in section 15.
         Unuse(cp.zones);
         cp.zones[3].Valid = 1;
         cp.zones[9].Valid = 1;
         s.b(cp.zones[3].hide);
         s.b(cp.zones[9].hide);
     }},
    {17, "zones, third pass: the roaming members",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.zones);
         cp.zones[3].Valid = 1;
         cp.zones[9].Valid = 1;
         // Again the used zones in ascending order without indexes: zone 3 gives its count of 0
         // alone, zone 9 its count of 2 and two members.
         s.w(cp.zones[3].count, 0);
         s.w(cp.zones[9].count, 2);
         s.w(cp.zones[9].roam_ch[0]);
         s.w(cp.zones[9].roam_ch[1]);
     }},
    {18, "scan lists",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.ScanList);
         cp.ScanList[2].Valid = 1;
         s.raw(1, 1);
         s.raw(2, 1);
         FillScanList(s, cp.ScanList[2], 2, u"扫描"_s);
     }},
    {19, "a unit's call ID takes exactly Num bytes",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.CommunicationUnit);
         cp.CommunicationUnit[4].Valid = 1;
         s.raw(1, 1);
         s.raw(4, 1);
         FillUnit(s, cp.CommunicationUnit[4], 4, u"Unit"_s);
     }},
    {20, "contacts as counted records in the other editions",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Contacts);
         cp.Contacts[0].Valid = 1;
         cp.Contacts[9999].Valid = 1;
         s.raw(2, 2);
         s.raw(0, 2);
         FillContact(s, cp.Contacts[0], u"联系人"_s);
         s.raw(9999, 2);
         FillContact(s, cp.Contacts[9999], u"Last"_s);
     },
     false},
    {20, "contacts as a packed block in the English edition",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Contacts);
         Contacts& c = cp.Contacts[4];
         // The record is emptied first, so that only the fields set below differ from zero in the
         // packed block.
         c = {};
         c.ID = 5;
         c.Valid = 1;
         c.Code = 1234567;
         c.Ring = 1;
         // The three-byte length 0D 00 00 is 13, the number of bytes after it. The code 1234567 is
         // 12D687 in hexadecimal and stands as 87 D6 12, low byte first.
         s.bytes = FromHex("0D 00 00 87 D6 12 05 00 40 00 00 00 00 00 00 00");
     }},
    {21, "an empty database is the length 1 and the trailing byte",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.RxContacts);
         s.bytes = FromHex("01 00 00 00");
     }},
    {22, "no friends",
     [](Codeplug& cp, Specimen& s) {
         for (Contacts& c : cp.RxContacts)
             c.MyFriend = 0;
         s.bytes = FromHex("00 00");
     }},
    {22, "friends are database positions of 3 bytes",
     [](Codeplug& cp, Specimen& s) {
         for (int p : {5, 70000, 80000, 90000}) {
             cp.RxContacts[p].Valid = 1;
             cp.RxContacts[p].MyFriend = 1;
         }
         cp.RxContacts[80000].Call_Type = 1; // a group call is no friend
         cp.RxContacts[90000].Valid = 0;     // nor an unused entry
         // A two-byte count of 2, then the positions 5 and 70000. The latter is 011170 in
         // hexadecimal, written 70 11 01, and would not fit in two bytes.
         s.bytes = FromHex("02 00 05 00 00 70 11 01");
     }},
    {23, "short messages",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.SMSData);
         cp.SMSData[3].Valid = 1;
         s.raw(1, 1);
         s.raw(3, 1);
         s.t(cp.SMSData[3].Context, 200, u"短信 message"_s);
     }},
    {24, "FM channels: 88.5 MHz is 92 22",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Fmdata);
         cp.Fmdata[1].Valid = 1;
         cp.Fmdata[FmVfo].Valid = 1;
         cp.Fmdata[FmVfo].RxFre = 88.5;
         cp.Fmdata[FmVfo].Scan = 1;
         cp.Fmdata[FmVfo].Name.set(u"VFO"_s);
         s.raw(2, 1);
         s.raw(1, 1);
         FillFm(s, cp.Fmdata[1], u"Radio"_s);
         // The VFO entry by hand: index 64 hex, scan 01, then 88.5 MHz as 8850 steps of 0.01 MHz,
         // which is 2292 hex. The length 4 takes in the zero byte that ends the name "VFO".
         s.bytes += FromHex("64 01 92 22") + QByteArray("VFO", 4);
     }},
    {25, "group lists",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.GCall_List);
         cp.GCall_List[249].Valid = 1;
         s.raw(1, 1);
         s.raw(249, 1);
         FillGroupList(s, cp.GCall_List[249], 3, u"35 bytes of a group list name: full"_s);
     }},
    {26, "an encryption code is left out only when both parts are 65535",
     [](Codeplug& cp, Specimen& s) {
         Set_Default_EMG_Codes(cp);
         cp.EMG_Codes[2] = {65535, 0};
         cp.EMG_Codes[31] = {0x1234, 0xABCD};
         // The count of 2, then index 2 with 65535 and 0, kept because only one part is 65535, and
         // index 31 with both words low byte first.
         s.bytes = FromHex("02 02 FF FF 00 00 1F 34 12 CD AB");
     }},
    {27, "auto-repeater offsets of at least 0.001 MHz",
     [](Codeplug& cp, Specimen& s) {
         Set_Default_AutoRepFreqs(cp);
         cp.AutoRepFreqs[0] = 0.0005;
         cp.AutoRepFreqs[1] = -0.6;
         cp.AutoRepFreqs[2] = 0.6;
         cp.AutoRepFreqs[249] = 0.001;
         // The entries 0.0005 and -0.6 fall below the limit and are dropped, so the count is 2.
         // Offsets are three bytes in units of 10 Hz: 0.6 MHz is 60000, or 60 EA 00, at index 2,
         // and 0.001 MHz, exactly at the limit, is 100, or 64 00 00, at index 249.
         s.bytes = FromHex("02 02 60 EA 00 F9 64 00 00");
     }},
    {28, "2Tone decode entries",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Tone2_Decode);
         cp.Tone2_Decode[15].Valid = 1;
         s.raw(1, 1);
         s.raw(15, 1);
         FillTone2Decode(s, cp.Tone2_Decode[15]);
     }},
    {29, "tone tips", [](Codeplug& cp, Specimen& s) { FillToneTips(s, cp.ToneTip); }},
    {30, "GPS example text",
     [](Codeplug& cp, Specimen& s) { s.t(cp.GpsExampleText, 32, u"$GPRMC,1"_s); }},
    {31, "APRS settings", [](Codeplug& cp, Specimen& s) { FillAprsFirst(s, cp.APRS_Information); }},
    {32, "roaming channels",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Wander_Channel);
         cp.Wander_Channel[249].Valid = 1;
         // Count and index take two bytes here, though the index 249 would fit in one; the roaming
         // zones do the same.
         s.raw(1, 2);
         s.raw(249, 2);
         FillRoamChannel(s, cp.Wander_Channel[249], u"漫游"_s);
     }},
    {33, "roaming zones",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.RomaZoneList);
         cp.RomaZoneList[63].Valid = 1;
         s.raw(1, 2);
         s.raw(63, 2);
         FillRoamZone(s, cp.RomaZoneList[63], 4, u"Roam"_s);
     }},
    {34, "APRS settings, second part",
     [](Codeplug& cp, Specimen& s) { FillAprsSecond(s, cp.APRS_Information); }},
    {35, "extended options", [](Codeplug& cp, Specimen& s) { FillExtended(s, cp.Optional_Ex); }},
    {36, "talker alias", [](Codeplug& cp, Specimen& s) { FillTalkAlias(s, cp.Talk_Alias); }},
    {37, "every 256-bit key",
     [](Codeplug& cp, Specimen& s) {
         // The keys are written as a whole list, without a count, an index or a test for use; the
         // zone switches and ARC4 keys below follow the same rule.
         for (EMG_Code32s& k : cp.EMG_Code32s)
             FillKey(s, k);
     }},
    {38, "every zone switch",
     [](Codeplug& cp, Specimen& s) {
         for (STR_ZONE_BARS& b : cp.STR_ZONE_BARS)
             FillZoneBar(s, b);
     }},
    {39, "every ARC4 key",
     [](Codeplug& cp, Specimen& s) {
         for (ARC4s& k : cp.ARC4s)
             FillArc4(s, k);
     }},
    {40, "MDC1200 settings and their call list",
     [](Codeplug& cp, Specimen& s) { FillMdc(s, cp.mdc); }},
    {41, "AM channels with 2-byte count and index",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Amdata);
         cp.Amdata[AmVfo].Valid = 1;
         s.raw(1, 2);
         s.raw(AmVfo, 2);
         FillAm(s, cp.Amdata[AmVfo], u"AM VFO"_s);
     }},
    {42, "MDC contacts",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Mdc_Contacts);
         cp.Mdc_Contacts[127].Valid = 1;
         s.raw(1, 1);
         s.raw(127, 1);
         FillMdcContact(s, cp.Mdc_Contacts[127], u"MDC"_s);
     }},
    {43, "NXDN settings", [](Codeplug& cp, Specimen& s) { FillNxdnSettings(s, cp.nxdxSetting); }},
    {44, "NXDN encryption codes",
     [](Codeplug& cp, Specimen& s) { FillNxdnCodes(s, cp.NXDN_EMG_Codes); }},
    {45, "NXDN status messages",
     [](Codeplug& cp, Specimen& s) {
         for (nxdnStatus& m : cp.nxdnStatus)
             FillNxdnStatus(s, m);
     }},
    {46, "NXDN group lists",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.NxdnGCall_List);
         cp.NxdnGCall_List[0].Valid = 1;
         s.raw(1, 1);
         s.raw(0, 1);
         FillGroupList(s, cp.NxdnGCall_List[0], 64, u"NXDN"_s);
     }},
    {47, "NXDN contacts, first pass, without indexes",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.PrivateContacts);
         // The count stands once and no positions follow, so the body does not tell that these
         // records came from 2, 5 and 9.
         s.raw(3, 2);
         for (int p : {2, 5, 9}) {
             cp.PrivateContacts[p].Valid = 1;
             FillNxdnContactFirst(s, cp.PrivateContacts[p], u"NX%1"_s.arg(p));
         }
     }},
    {48, "NXDN contacts, second pass, the same records",
     [](Codeplug& cp, Specimen& s) {
         // This pass has no count either. It must run over the same records in the same order as
         // the first pass, since only the order links the two halves of a contact.
         Unuse(cp.PrivateContacts);
         for (int p : {2, 5, 9}) {
             cp.PrivateContacts[p].Valid = 1;
             FillNxdnContactSecond(s, cp.PrivateContacts[p]);
         }
     }},
    {49, "master ID", [](Codeplug& cp, Specimen& s) { FillMaster(s, cp.MasterCodeData); }},
    {50, "AM zones",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.AMZoneDatas);
         cp.AMZoneDatas[15].Valid = 1;
         s.raw(1, 1);
         s.raw(15, 1);
         FillAmZone(s, cp.AMZoneDatas[15], 2, 1, u"AM zone"_s);
     }},
    {51, "NXDN received contacts in one pass",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.PrivateRxContacts);
         s.raw(2, 2);
         // Position 65999 would not fit in two bytes, but no index is written, so only the number
         // of used records has to fit. Both halves of a record stand together here, unlike in
         // sections 47 and 48.
         for (int p : {0, 65999}) {
             cp.PrivateRxContacts[p].Valid = 1;
             FillNxdnContactFirst(s, cp.PrivateRxContacts[p], u"RX"_s);
             FillNxdnContactSecond(s, cp.PrivateRxContacts[p]);
         }
     }},
    {52, "relay black list",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Relay_Black_contact);
         cp.Relay_Black_contact[999].Valid = 1;
         s.raw(1, 2);
         FillBlackEntry(s, cp.Relay_Black_contact[999]);
     }},
    {53, "received relay black list",
     [](Codeplug& cp, Specimen& s) {
         Unuse(cp.Relay_Black_Rxcontact);
         s.raw(2, 2);
         for (int p : {1, 2}) {
             // A Valid of 5 counts as in use, like 1.
             cp.Relay_Black_Rxcontact[p].Valid = 5;
             FillBlackEntry(s, cp.Relay_Black_Rxcontact[p]);
         }
     }},
};

// Fills one case at a time into cur(), writes the whole body and compares only the case's own
// section. Every case gets a different seed: 18, 35, 52 and so on. A mismatch is reported with the
// case's text and the loop goes on.
TEST_F(FilesBodyLayout, EverySectionHoldsItsFieldsInOrder) {
    int seed = 1;
    for (const SectionCase& c : Cases) {
        Specimen s(seed += 17);
        c.fill(cur(), s);
        EXPECT_EQ(Hex(SectionBytes(cur(), c.section, 1321, c.english)), Hex(s.bytes))
            << "section " << c.section << ": " << c.what;
    }
}

// Bodies are compared, not codeplugs: records without an index, such as the NXDN contacts at 2, 5
// and 9, may come back in other slots, yet must be written as the same bytes.
TEST_F(FilesBodyLayout, ABodyReadBackIsWrittenAgainByteForByte) {
    // Every case at once, in both editions: what is read back writes the same body.
    for (bool english : {true, false}) {
        // The seed starts over for each edition, so both are written from cases filled with the
        // same seeds.
        int seed = 3;
        for (const SectionCase& c : Cases) {
            Specimen s(seed += 29);
            c.fill(cur(), s);
        }
        const QByteArray body = Body(cur(), 1321, english);
        // ReadInto puts pre() back to the defaults first, so nothing read for the first edition
        // can stand in for data missing from the second. A failed read ends the test, as writing
        // pre() again would then prove nothing.
        ASSERT_TRUE(ReadInto(pre(), body).ok());
        EXPECT_TRUE(Body(pre(), 1321, english) == body) << "english " << english;
    }
}

TEST_F(FilesBodyLayout, FieldFormsAtTheirLimits) {
    // With channel 0 as the only one in use, its record is the first in section 13 and its fields
    // lie at fixed distances from the section's start.
    Unuse(cur().ChannelData);
    ChannelData& ch = cur().ChannelData[0];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    ch.Name.set(u"exactly 16 bytes"_s);
    BodySectionStarts starts{};
    QByteArray body = Body(cur(), 1321, true, &starts);
    // After the count and the index: 438.5 MHz in units of 10 Hz.
    EXPECT_EQ(Hex(body.mid(starts[13] + 4, 4)), u"10 19 9D 02"_s);

    struct TextCase {
        const char* what;
        QString name;
        QByteArray bytes; // the name field and the byte after it (R2ToneDecGroup 07)
    };
    // The sizes are given by hand because a zero byte inside a literal would otherwise end the
    // array. In the double-byte case 15 digits and a two-byte character need 17 bytes; the
    // character is dropped whole, and the byte left free becomes the zero byte.
    const TextCase texts[] = {
        {"16 bytes: no zero byte", u"exactly 16 bytes"_s, QByteArray("exactly 16 bytes\x07", 17)},
        {"15 bytes and the zero byte", u"fifteen bytes.."_s,
         QByteArray("fifteen bytes..\0\x07", 17)},
        {"empty: one zero byte", QString(), QByteArray("\0\x07", 2)},
        {"longer: cut to 16 bytes", u"seventeen bytes!!"_s, QByteArray("seventeen bytes!\x07", 17)},
        {"a double-byte character is not split", u"123456789012345中"_s,
         QByteArray("123456789012345\0\x07", 17)},
        {"trailing blanks are dropped", u"name   "_s, QByteArray("name\0\x07", 6)},
    };
    for (const TextCase& t : texts) {
        ch.Name.set(t.name);
        // The 7 marks the byte right after the name, so a name field that is one byte too long or
        // too short shows up in the comparison.
        ch.R2ToneDecGroup = 7;
        body = Body(cur(), 1321, true, &starts);
        // After the count, the index and the 46 bytes of the fields before the name.
        const qsizetype nameAt = starts[13] + 2 + 2 + 46;
        EXPECT_EQ(Hex(body.mid(nameAt, t.bytes.size())), Hex(t.bytes)) << t.what;
    }
}

TEST_F(FilesBodyLayout, SectionsFollowEachOtherWithNothingBetween) {
    // Texts vary in length with their content. Emptying the names of the MDC calls and the status
    // messages gives these records the fixed sizes expected below.
    for (mdc_list& e : cur().mdc.mdc_list)
        e.ENC_MDC_ENC_NAME.setNulEmpty();
    for (nxdnStatus& m : cur().nxdnStatus)
        m.name.setNulEmpty();
    BodySectionStarts starts{};
    const QByteArray body = Body(cur(), 1321, true, &starts);
    EXPECT_EQ(starts[0], 0);
    // Equal starts are allowed, since a section may be empty. The array has one entry more than
    // there are sections; the last one is the end of the body, which lets SectionBytes cut the
    // final section like the others.
    for (int n = 0; n < BodySectionCount; ++n)
        EXPECT_LE(starts[n], starts[n + 1]) << n;
    EXPECT_EQ(starts[BodySectionCount], body.size());
    // The whole lists, with their texts empty: 255 keys of 66 bytes, 32 zone switches of
    // 12, 255 ARC4 keys of 11, the MDC settings (16) and 100 calls of 15, the NXDN codes
    // (1 + 32 x 4) and 50 status messages of 6.
    const std::pair<int, qsizetype> whole[] = {{37, 255 * 66},   {38, 32 * 12},
                                               {39, 255 * 11},   {40, 16 + 100 * 15},
                                               {44, 1 + 32 * 4}, {45, 50 * 6}};
    qsizetype sum = 0;
    for (auto [n, bytes] : whole) {
        EXPECT_EQ(starts[n + 1] - starts[n], bytes) << "section " << n;
        sum += bytes;
    }
    // The measured sizes add up as 16830 + 384 + 2805 + 1516 + 129 + 300 = 21964.
    EXPECT_EQ(sum, 21964);
}

} // namespace
} // namespace hrx
