// The K512TR and K106TR readers against bodies written from the layout tables (not by the
// readers' own walk): every tag reads the values its bytes hold, a body one byte longer or
// shorter fails with the family's message, and every list takes its last entry and refuses
// one beyond it.
#include "k512trtables.h"
#include "tablechecks.h"

#include "core/records/codeplug.h"
#include "sibling/k512tr/k512trbody.h"
#include "sibling/k512tr/k512trload.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using namespace test::tables;

// The receive limits older files take the auto-repeater ranges from (band 1, then band 0).
constexpr std::array<double, 4> K512BandLimits{136, 174, 400, 480};

// Runs the reader on a fixture's body. The outcome goes to `error`, which must not be null, and
// the data comes back even after a failure, so callers look at the error before they use it.
// `k106` must be the value the body was built with: tags such as 1292 exist in both families, so
// the tag alone does not tell them apart.
std::unique_ptr<K512TR_Data> parseK512(bool k106, const Fixture& f, BodyError* error) {
    auto d = std::make_unique<K512TR_Data>(k106 ? K512TR_Kind::K106TR : K512TR_Kind::K512TR);
    *error = K512TR_Get_FileData_Ver(f.body, f.tag, *d, K512BandLimits, "CP1252");
    return d;
}

// Compares the merged tail row, then the analog list and the positions. The fields are asked for
// at every tag with no condition here, so what to expect of a field the tag does not have is left
// to Expect.
void checkAprsTail(const Fixture& f, const K512TR_Data& d) {
    const APRS_Information& a = d.Aprs;
    Expect e(f["APRS tail"], "APRS tail");
    e.num("AnaAprsIdCheck", a.AnaAprsIdCheck);
    e.text("GateAdd1", a.GateAdd1);
    e.num("AprsDisTime", a.AprsDisTime);
    e.num("AprsHighData", a.AprsHighData);
    // The nine filters are separate members, so their addresses are gathered to let a loop check
    // them. The place in the array must equal the number in the member's name, as the loop builds
    // the field name from it.
    const uint8_t* filters[] = {
        &a.AprsRecFilter_bit_0, &a.AprsRecFilter_bit_1, &a.AprsRecFilter_bit_2,
        &a.AprsRecFilter_bit_3, &a.AprsRecFilter_bit_4, &a.AprsRecFilter_bit_5,
        &a.AprsRecFilter_bit_6, &a.AprsRecFilter_bit_7, &a.AprsRecFilter_bit_8};
    for (std::size_t i = 0; i < 9; ++i)
        e.num(("AprsRecFilter_bit_" + std::to_string(i)).c_str(), *filters[i]);
    e.num("AnaAprsTxWn", a.AnaAprsTxWn);
    e.num("highunit", a.highunit);
    for (std::size_t i = 0; i < 8; ++i)
        e.mhz(("AprsTxFreq1_" + std::to_string(i)).c_str(), a.ANA_AprsTxFreq1[i]);
    e.num("AprsPassAll", a.AprsPassAll);
    e.num("AprsExtra", d.AprsExtra);
    CheckAnaAprsList(f, a);
    CheckAprsPositions(f, a);
}

// Serves both families because values are looked up by name, not by place: ChanDisCtr comes after
// RepSlotPathB in a K512TR body and well before it in a K106TR body, yet the same line checks
// both.
void checkK512OptionEx(const Fixture& f, const K512TR_OptionEx& x) {
    Expect e(f["option extension"], "option extension");
    CheckOptionExHead(e, x);
    e.num("OutNoteTimes", x.OutNoteTimes);
    e.num("StartTestGps", x.StartTestGps);
    e.num("StartResetEn", x.StartResetEn);
    e.num("BhtHoldTime", x.BhtHoldTime);
    e.num("BhtHoldDelay", x.BhtHoldDelay);
    e.num("WxAlarmSign", x.WxAlarmSign);
    e.num("BhtPttHold", x.BhtPttHold);
    e.num("UhfAutoRep2", x.UhfAutoRep2);
    e.num("VhfAutoRep2", x.VhfAutoRep2);
    e.num("CurUhfAutoRep", x.CurUhfAutoRep);
    e.num("CurVhfAutoRep", x.CurVhfAutoRep);
    e.num("PttSleepTime", x.PttSleepTime);
    e.num("GpsMode", x.GpsMode);
    e.num("SteTime", x.SteTime);
    e.num("CallSignColour", x.CallSignColour);
    e.mhz("AutoRepMinFreqV2", x.AutoRepMinFreqV2);
    e.mhz("AutoRepMaxFreqV2", x.AutoRepMaxFreqV2);
    e.mhz("AutoRepMinFreqU2", x.AutoRepMinFreqU2);
    // The small first letter is also in the table. The string is the lookup key, so the two
    // spellings have to stay the same.
    e.mhz("autoRepMaxFreqU2", x.autoRepMaxFreqU2);
    e.num("DialGroupHold", x.DialGroupHold);
    e.num("DialPrivateHold", x.DialPrivateHold);
    e.num("ChanNameColourB", x.ChanNameColourB);
    e.num("DigiEmgKind", x.DigiEmgKind);
    e.num("WorkCharDisColour", x.WorkCharDisColour);
    e.num("TotPreEn", x.TotPreEn);
    e.num("TxAgcCon", x.TxAgcCon);
    e.num("ZoneNameColourA", x.ZoneNameColourA);
    e.num("ZoneNameColourB", x.ZoneNameColourB);
    e.num("ApoKind", x.ApoKind);
    e.num("SmsFormat", x.SmsFormat);
    e.num("ChanDisCtr", x.ChanDisCtr);
    e.num("AnaSqOnVoice", x.AnaSqOnVoice);
    e.num("DateDisFormat", x.DateDisFormat);
    e.num("AnaMic", x.AnaMic);
    e.num("ZoneBarsEn", x.ZoneBarsEn);
    e.num("VcallRpheader", x.VcallRpheader);
    e.num("RepMode", x.RepMode);
    e.num("RepCcLimit", x.RepCcLimit);
    e.num("RepSlotPathA", x.RepSlotPathA);
    e.num("RepSlotPathB", x.RepSlotPathB);
    e.num("ToneDecPath", x.ToneDecPath);
    e.num("DcsSte", x.DcsSte);
    // In the K106TR table these ten bytes arrive in steps: 0 to 2 at tag 1287, 3 and 4 at 1290, 5
    // at 1291 and 6 to 9 at 1292. A body of 1290 therefore carries the first five.
    for (std::size_t i = 0; i < 10; ++i)
        e.num(("ExtraByte" + std::to_string(i)).c_str(), x.ExtraByte[i]);
    for (std::size_t i = 0; i < 8; ++i)
        e.text(("ExtraText" + std::to_string(i)).c_str(), x.ExtraText[i]);
}

// Holds every kept section against the data read. Problems are reported through the test
// framework, so the caller's trace names the tag they belong to.
void checkK512Data(bool k106, const Fixture& f, const K512TR_Data& d) {
    CheckHeaderAndSettings(f, d.Settings, d.EditionFlag);
    CheckLists(f, d, d.RadioIds, d.SMSs, true, k106 || f.tag >= 1295);
    // The received contacts in ascending position, with their friend marks.
    const std::vector<Contacts>& rx = d.RxContacts.stored;
    // The loop below uses one index for both lists, so unequal sizes must stop here. ASSERT_EQ
    // leaves only this function, skipping the later sections, and the caller goes on with its next
    // tag.
    ASSERT_EQ(rx.size(), f.rxContacts.size());
    for (std::size_t i = 0; i < rx.size(); ++i) {
        CheckPackedContact(f.rxContacts[i], rx[i]);
        EXPECT_EQ(rx[i].MyFriend, f.tag >= 1236 ? 1 : 0) << "friend mark of " << rx[i].ID;
    }
    CheckAprsHead(f, d.Aprs);
    CheckRoaming(f, d);
    CheckAprsDigital(f, d.Aprs, d.AnaAprsBusy, true);
    checkAprsTail(f, d);
    checkK512OptionEx(f, d.OptionEx);
    CheckTalkAlias(f, d.TalkAlias);
}

// One body to build and read. The defaults are packed contacts and filled texts, so a family and a
// tag are enough for an ordinary case.
struct K512TagCase {
    bool k106;
    int tag;
    int edition = 1;
    bool emptyTexts = false;
};

// Names only what departs from the defaults: {true, 1253, 0} becomes "K106TR V1253 plain contacts"
// and {false, 1261, 1, true} becomes "K512TR V1261 empty texts".
std::string k512CaseName(const K512TagCase& c) {
    return std::string(c.k106 ? "K106TR V" : "K512TR V") + std::to_string(c.tag) +
           (c.edition == 1 ? "" : " plain contacts") + (c.emptyTexts ? " empty texts" : "");
}

// Gives 145 cases: 72 K512TR tags, 62 K106TR tags, four with plain contacts and seven with empty
// texts. A new newest tag has to be added to the loop bounds here, or it goes untested.
std::vector<K512TagCase> everyK512Tag() {
    std::vector<K512TagCase> cases;
    for (int tag = 1231; tag <= 1302; ++tag)
        cases.push_back({false, tag});
    for (int tag = 1231; tag <= 1292; ++tag)
        cases.push_back({true, tag});
    // The unpacked digital contacts of an edition other than 1.
    for (const K512TagCase& c : {K512TagCase{false, 1253, 0}, K512TagCase{false, 1302, 2},
                                 K512TagCase{true, 1253, 0}, K512TagCase{true, 1292, 0}})
        cases.push_back(c);
    // Empty texts in the closing tables, which the readers step over.
    for (int tag : {1261, 1271, 1301, 1302})
        cases.push_back({false, tag, 1, true});
    // The indexed list first appears at 1285 and the closing record at 1290; 1292 is the newest
    // K106TR tag.
    for (int tag : {1285, 1290, 1292})
        cases.push_back({true, tag, 1, true});
    return cases;
}

TEST(K512TRTables, EveryTagReadsTheValuesItsBytesHold) {
    // A body that cannot be read ends the whole test at that tag, because ASSERT_TRUE returns from
    // it. Values that differ are reported and the loop goes on.
    for (const K512TagCase& c : everyK512Tag()) {
        SCOPED_TRACE(k512CaseName(c));
        Shape shape;
        shape.edition = c.edition;
        shape.emptyUnkeptTexts = c.emptyTexts;
        const Fixture f = BuildK512TRBody(c.k106, c.tag, shape);
        BodyError error;
        const auto d = parseK512(c.k106, f, &error);
        ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        checkK512Data(c.k106, f, *d);
    }
}

// The codeplug the loads are given as the open one. It is made on the first call, shared by the
// tests as const, and kept until the program ends, so the reference stays valid.
const Codeplug& openK512Codeplug() {
    static const auto* cp = new Codeplug;
    return *cp;
}

// Takes the oldest and the newest tag of each family and one between. It goes through the load
// functions, not parseK512, since the message is part of the OpenedFile they return.
TEST(K512TRTables, OneByteMoreOrLessFailsWithTheFamilysMessage) {
    for (const K512TagCase& c :
         {K512TagCase{false, 1231}, K512TagCase{false, 1279}, K512TagCase{false, 1302},
          K512TagCase{true, 1231}, K512TagCase{true, 1280}, K512TagCase{true, 1292}}) {
        SCOPED_TRACE(k512CaseName(c));
        const QByteArray body = BuildK512TRBody(c.k106, c.tag).body;
        const QByteArray tag = "V" + QByteArray::number(c.tag);
        const auto load = c.k106 ? K106TR_LoadFile : K512TR_LoadFile;
        // The first body has one zero byte too many, which QByteArray counts like any other byte;
        // the second lacks its last byte.
        for (const QByteArray& wrong : {body + '\0', body.chopped(1)}) {
            const OpenedFile opened = load(tag, wrong, openK512Codeplug(), "CP1252", BandLimits{});
            EXPECT_FALSE(opened.ok);
            EXPECT_EQ(opened.message, u"Get_FileData_Ver_Error"_s);
        }
    }
}

// The import path takes the values on into the codeplug (a few of every kind of record).
// The contact references of channels and one-touch keys go through the tree as 16-bit
// signed numbers, so the body's 2-byte numbers stay below 32768 here.
TEST(K512TRTables, TheImportCarriesTheValuesIntoTheCodeplug) {
    Shape shape;
    shape.smallNumbers = true;
    const Fixture f = BuildK512TRBody(false, 1302, shape);
    const OpenedFile opened =
        K512TR_LoadFile("V1302", f.body, openK512Codeplug(), "CP1252", BandLimits{});
    // The image is used right after this, so a failed load has to end the test here.
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    const Codeplug& c = *opened.image;
    EXPECT_EQ(c.CodeplugSettings.Band, f["header"].n("Band"));
    // The body holds the frequency as a whole number in steps of 10 Hz and the codeplug holds MHz:
    // 14550000 becomes 145.5.
    EXPECT_DOUBLE_EQ(c.ChannelData[5].RX_Fre, double(f["channel"].n("RX_Fre")) / 100000);
    EXPECT_EQ(c.ChannelData[5].Name.text(), f["channel"].s("Name"));
    EXPECT_EQ(c.SelfCodeData[3].Name.text(), f["radio ID"].s("Name"));
    EXPECT_EQ(c.zones[249].ZoneName.text(), f["zone"].s("ZoneName"));
    // The fixture's entries are counted in the order written, the codeplug's by position: the
    // first contact sits at 5 and the first received contact at 2.
    EXPECT_EQ(c.Contacts[5].Name.text(), QString::fromLatin1(f.contacts[0].name));
    EXPECT_EQ(c.RxContacts[2].City.text(), QString::fromLatin1(f.rxContacts[0].city));
    EXPECT_EQ(c.GCall_List[10].G_Name.text(), f["group list"].s("G_Name"));
    EXPECT_EQ(c.CodeplugSettings.option.Start_Char.text(), f["option"].s("Start_Char"));
}

// Uses the newest tag of each family, where every closing table is present. Bodies filled to the
// last entry must read without error, and each body with one entry too many must fail.
TEST(K512TRTables, ListsTakeTheirLastEntryAndRefuseOneBeyond) {
    for (const bool k106 : {false, true}) {
        const int tag = k106 ? 1292 : 1302;
        SCOPED_TRACE(k106 ? "K106TR" : "K512TR");
        Shape full;
        full.fullMembers = true;
        {
            const Fixture f = BuildK512TRBody(k106, tag, full);
            BodyError error;
            const auto d = parseK512(k106, f, &error);
            ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
            CheckFullMembers(f, *d);
        }
        // Each round builds a fresh shape with a single list over its limit, so a failure can only
        // come from that list. The data returned is dropped; only the error counts.
        for (const char* over : SharedLists) {
            SCOPED_TRACE(over);
            Shape shape;
            shape.over = over;
            BodyError error;
            parseK512(k106, BuildK512TRBody(k106, tag, shape), &error);
            EXPECT_FALSE(error.ok());
        }
        // A zone named twice has one extra byte after the entries, as every other zone.
        Shape twice;
        twice.zoneNamedTwice = true;
        {
            BodyError error;
            parseK512(k106, BuildK512TRBody(k106, tag, twice), &error);
            EXPECT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        }
        // Plain contacts need a run of their own, as edition 0 makes the builder write them in the
        // other form. Index 10000 is the first one refused.
        Shape plain;
        plain.edition = 0;
        plain.over = "contacts";
        BodyError error;
        parseK512(k106, BuildK512TRBody(k106, tag, plain), &error);
        EXPECT_FALSE(error.ok()) << "plain contact index 10000";
    }
    // The K106TR indexed list of the closing tables takes index bytes up to 127.
    Shape shape;
    // Stands outside the loop because only the K106TR branch of writeClosing has this list, and
    // only from tag 1285.
    shape.over = "indexed list";
    BodyError error;
    parseK512(true, BuildK512TRBody(true, 1292, shape), &error);
    EXPECT_FALSE(error.ok());
}

} // namespace
} // namespace hrx
