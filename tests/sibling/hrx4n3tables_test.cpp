// The HRX_4N3 and HRX_4N3Pro readers against bodies written from the layout tables (not by
// the readers' own walk): every tag reads the values its bytes hold, a body one byte longer
// or shorter fails with the family's message (but for the V1245 bodies, which may carry
// more), and every list takes its last entry and refuses one beyond it.
#include "hrx4n3tables.h"
#include "tablechecks.h"

#include "core/records/codeplug.h"
#include "sibling/hrx4n3/hrx4n3body.h"
#include "sibling/hrx4n3/hrx4n3load.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using namespace test::tables;

std::unique_ptr<HRX_4N3_Data> parseHrx(bool pro, const Fixture& f, BodyError* error) {
    auto d = std::make_unique<HRX_4N3_Data>();
    *error = HRX_4N3_Get_FileData_Ver(pro ? HRX_4N3_Variant::HRX_4N3Pro : HRX_4N3_Variant::HRX_4N3,
                                      f.body, f.tag, *d, "CP1252");
    return d;
}

void checkOptionTail(const Fixture& f, const option& o) {
    const Values& v = f["option tail"];
    Expect e(v, "option tail");
    e.num("BlueToothOn", o.BlueToothOn);
    e.num("MicInBlueTooth", o.MicInBlueTooth);
    e.num("SpkInBlueTooth", o.SpkInBlueTooth);
    e.num("WtRecordNote", o.WtRecordNote);
    e.num("MeasurePeriod", o.MeasurePeriod);
    e.num("BhtMicGain", o.BhtMicGain);
    if (f.tag >= 1235 && f.tag <= 1237) {
        // The three bytes make the speaker gain; the other two fields are 0.
        EXPECT_EQ(o.BhtSpkGain, v.n("GainB") + 2 * v.n("GainC") + 8 * v.n("GainD"));
        EXPECT_EQ(o.ChanNumDisKind, 0);
        EXPECT_EQ(o.MenuDisWorkContact, 0);
        e.unkept({"GainB", "GainC", "GainD", "BhtSpkGain", "ChanNumDisKind", "MenuDisWorkContact"});
    } else {
        e.num("BhtSpkGain", o.BhtSpkGain);
        e.num("ChanNumDisKind", o.ChanNumDisKind);
        e.num("MenuDisWorkContact", o.MenuDisWorkContact);
        e.unkept({"GainB", "GainC", "GainD"});
    }
    e.num("WanderPerod", o.WanderPerod);
    e.num("Ext_Opt1", o.Ext_Opt1);
}

void checkExtendedOptions(const Fixture& f, const HRX_4N3_Optional_Ex& x) {
    Expect e(f["extended options"], "extended options");
    e.num("BookOwnId", x.BookOwnId);
    e.num("StartChUse", x.StartChUse);
    e.num("StartZone1", x.StartZone1);
    e.num("StartZone2", x.StartZone2);
    e.num("StartCurChan1", x.StartCurChan1);
    e.num("StartCurChan2", x.StartCurChan2);
    e.num("LastHeardChanSet", x.LastHeardChanSet);
    e.num("RxDimWait", x.RxDimWait);
    e.num("CurRoamZone", x.CurRoamZone);
    e.num("TimeRoamOn", x.TimeRoamOn);
    e.num("BsModeCheck", x.BsModeCheck);
    e.num("OutRepNote", x.OutRepNote);
    e.num("TimeBsCheck", x.TimeBsCheck);
    e.num("BsCheckTimes", x.BsCheckTimes);
    e.num("FixRomanStartOp", x.FixRomanStartOp);
    e.unkeptPrefixes({"Spare", "Skipped", "Group"});
}

void checkHrxData(const Fixture& f, const HRX_4N3_Data& d) {
    CheckHeaderAndSettings(f, d.Settings, 0);
    checkOptionTail(f, d.Settings.Option);
    CheckLists(f, d, d.RadioIds, d.SMSs, false, false);
    for (const PackedContact& p : f.rxContacts) {
        const Contacts& c = d.RxContacts[std::size_t(p.id - 1)];
        CheckPackedContact(p, c);
        EXPECT_EQ(c.MyFriend, f.tag >= 1234 ? 1 : 0) << "friend mark of " << p.id;
    }
    checkExtendedOptions(f, d.OptionalEx);
    // The APRS record and the roaming lists come with tag 1247.
    if (f.rows.count("APRS")) {
        CheckAprsHead(f, d.Aprs);
        CheckAprsDigital(f, d.Aprs, 0, false);
    }
    CheckRoaming(f, d);
}

struct HrxTagCase {
    bool pro;
    int tag;
    bool emptyTexts = false;
};

std::string hrxCaseName(const HrxTagCase& c) {
    return std::string(c.pro ? "HRX_4N3Pro V" : "HRX_4N3 V") + std::to_string(c.tag) +
           (c.emptyTexts ? " empty texts" : "");
}

// Each parse resets the 200,000 received contacts, which takes its time in a debug build;
// so the tags are those above 1242, where the later sections change (the extension
// settings come with 1243), and one of the three speaker gain bytes (1236). An HRX_4N3Pro
// body differs from an HRX_4N3 one only from 1253 on. An HRX_4N3Pro body with empty texts
// where nothing is kept shows a text read as a fixed field there (the code lists are the
// same in both families).
std::vector<HrxTagCase> tagCases() {
    std::vector<HrxTagCase> cases{{false, 1236}};
    for (int tag = 1243; tag <= 1256; ++tag)
        cases.push_back({false, tag});
    for (int tag = 1253; tag <= 1261; ++tag)
        cases.push_back({true, tag});
    cases.push_back({true, 1261, true});
    return cases;
}

TEST(HRX4N3Tables, TheTagsReadTheValuesTheirBytesHold) {
    for (const HrxTagCase& c : tagCases()) {
        SCOPED_TRACE(hrxCaseName(c));
        Shape shape;
        shape.emptyUnkeptTexts = c.emptyTexts;
        Fixture f = BuildHRX4N3Body(c.pro, c.tag, shape);
        if (c.tag == 1245) f.body += "more";
        BodyError error;
        const auto d = parseHrx(c.pro, f, &error);
        ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        checkHrxData(f, *d);
    }
}

const Codeplug& openHrxCodeplug() {
    static const auto* cp = new Codeplug;
    return *cp;
}

TEST(HRX4N3Tables, OneByteMoreOrLessFailsWithTheFamilysMessage) {
    // A body that goes on fails the end check; one cut short fails inside the body, which
    // HRX_4N3 files name with their family and HRX_4N3Pro files do not.
    const QByteArray body = BuildHRX4N3Body(false, 1256).body;
    const OpenedFile longer =
        HRX_4N3_LoadFile("V1256", body + '\0', openHrxCodeplug(), "CP1252", BandLimits{});
    EXPECT_FALSE(longer.ok);
    EXPECT_EQ(longer.message, u"Get_FileData_Ver_Error"_s);
    const OpenedFile shorter =
        HRX_4N3_LoadFile("V1256", body.chopped(1), openHrxCodeplug(), "CP1252", BandLimits{});
    EXPECT_FALSE(shorter.ok);
    EXPECT_EQ(shorter.message, u"Get_FileData_Ver_HRX_4N3"_s);
    const OpenedFile pro = HRX_4N3Pro_LoadFile("V1261", BuildHRX4N3Body(true, 1261).body.chopped(1),
                                               openHrxCodeplug(), "CP1252", BandLimits{});
    EXPECT_FALSE(pro.ok);
    EXPECT_EQ(pro.message, u"Get_FileData_Ver_Error"_s);
}

// Every list takes its last entry (every body here names it) and refuses one beyond: the
// lists all families share, the received contacts and friend marks of the family's own list
// size, and the code lists only these bodies have.
TEST(HRX4N3Tables, ListsTakeTheirLastEntryAndRefuseOneBeyond) {
    Shape full;
    full.fullMembers = true;
    const Fixture f = BuildHRX4N3Body(false, 1256, full);
    BodyError error;
    const auto d = parseHrx(false, f, &error);
    ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
    CheckFullMembers(f, *d);
    std::vector<std::string> overs(std::begin(SharedLists), std::end(SharedLists));
    overs.insert(overs.end(), {"short codes", "long codes"});
    for (const std::string& over : overs) {
        SCOPED_TRACE(over);
        Shape shape;
        shape.over = over;
        parseHrx(false, BuildHRX4N3Body(false, 1256, shape), &error);
        EXPECT_FALSE(error.ok());
    }
    // A zone named twice has one spare byte after the HRX_4N3Pro zone entries.
    Shape twice;
    twice.zoneNamedTwice = true;
    parseHrx(true, BuildHRX4N3Body(true, 1261, twice), &error);
    EXPECT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
    // The speaker gain of tags 1235 to 1237 holds up to 255.
    parseHrx(false, BuildHRX4N3Body(false, 1236, {}, GainBytes{200, 24, 1}), &error);
    EXPECT_EQ(error.kind, BodyErrorKind::Overflow);
}

} // namespace
} // namespace hrx
