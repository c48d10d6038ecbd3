// The K530TR and K512TRII readers against bodies written from the layout tables (not by the
// readers' own walk): the tags where sections change read the values their bytes hold, a
// body one byte longer or shorter fails with the family's message, and lists and counts
// take their limits and refuse one beyond.
#include "k530trtables.h"
#include "tablechecks.h"

#include "core/records/codeplug.h"
#include "sibling/k512trii/k512triifamily.h"
#include "sibling/k530tr/k530trbody.h"
#include "sibling/k530tr/k530trload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using namespace test::tables;

constexpr std::array<double, 4> K530BandLimits{136, 174, 400, 480};

std::unique_ptr<K530TR_Data> parseK530(bool k512trii, const Fixture& f, BodyError* error) {
    auto d = std::make_unique<K530TR_Data>();
    *error =
        K530TR_Get_FileData_Ver(f.body, f.tag, k512trii ? K512TRII_BodyLayout : K530TR_BodyLayout,
                                *d, K530BandLimits, "CP1252");
    return d;
}

void checkK530OptionEx(const Fixture& f, const K530TR_OptionEx& x) {
    Expect e(f["option extension"], "option extension");
    CheckOptionExHead(e, x);
    // The other options travel nowhere; their bytes keep the body aligned.
    e.unkeptRest();
}

void checkK530Data(bool k512trii, const Fixture& f, const K530TR_Data& d, const K530TRCounts& n) {
    const int tag = f.tag;
    CheckHeaderAndSettings(f, d.Settings, d.EditionFlag);
    CheckLists(f, d, d.RadioIds, d.SMSs, true, tag >= (k512trii ? 1297 : 1295));
    for (const PackedContact& p : f.rxContacts) {
        if (p.id > K530TRRxCapacity) continue; // beyond the own database: not kept
        const Contacts& c = d.RxContacts[std::size_t(p.id - 1)];
        CheckPackedContact(p, c);
        EXPECT_EQ(c.MyFriend, tag >= 1236 ? 1 : 0) << "friend mark of " << p.id;
    }
    EXPECT_EQ(d.ReceivedContactCount, f.rxContacts.empty() ? 0 : f.rxContacts.back().id - 1);
    if (!k512trii && tag >= 1323) {
        EXPECT_EQ(d.RxCapacity, n.rxContacts);
    }
    CheckAprsHead(f, d.Aprs);
    CheckRoaming(f, d);
    CheckAprsDigital(f, d.Aprs, d.AnaAprsBusy, false);
    checkK530OptionEx(f, d.OptionEx);
    CheckTalkAlias(f, d.TalkAlias);
    if (k512trii) return;
    // Of the sections read over only their record counts are kept.
    const K530TR_UnkeptCounts& u = d.Unkept;
    EXPECT_EQ(u.AmChannels, n.amChannels);
    EXPECT_EQ(u.MdcContacts, tag >= 1302 ? 2 : 0);
    EXPECT_EQ(u.NxdnGroups, tag >= 1302 ? 2 : 0);
    EXPECT_EQ(u.NxdnContacts, tag >= 1303 ? n.nxdnContacts : 0);
    EXPECT_EQ(u.AmZones, tag >= 1311 ? 2 : 0);
    EXPECT_EQ(u.NxdnRxContacts, tag >= 1312 ? n.nxdnRxContacts : 0);
    EXPECT_EQ(u.RelayBlack, tag >= 1313 ? n.relayBlack : 0);
    EXPECT_EQ(u.RelayRxBlack, tag >= 1313 ? n.relayRxBlack : 0);
}

struct K530TagCase {
    bool k512trii;
    int tag;
    int edition = 1;
    bool emptyTexts = false;
};

std::string k530CaseName(const K530TagCase& c) {
    return std::string(c.k512trii ? "K512TRII V" : "K530TR V") + std::to_string(c.tag) +
           (c.edition == 1 ? "" : " plain contacts") + (c.emptyTexts ? " empty texts" : "");
}

std::vector<K530TagCase> everyK530Tag() {
    std::vector<K530TagCase> cases;
    for (int tag = 1231; tag <= 1323; ++tag)
        cases.push_back({false, tag});
    for (int tag = 1231; tag <= 1303; ++tag)
        cases.push_back({true, tag});
    // The unpacked digital contacts of an edition other than 1, with and without the value
    // newer K530TR bodies put before the packed ones.
    for (const K530TagCase& c : {K530TagCase{false, 1253, 0}, K530TagCase{false, 1321, 2},
                                 K530TagCase{true, 1253, 0}, K530TagCase{true, 1303, 0}})
        cases.push_back(c);
    // Empty texts in the sections read over, from the tags where those sections change.
    for (int tag :
         {1261, 1270, 1271, 1297, 1299, 1302, 1303, 1309, 1311, 1312, 1313, 1315, 1316, 1322, 1323})
        cases.push_back({false, tag, 1, true});
    for (int tag : {1261, 1271, 1299, 1302, 1303})
        cases.push_back({true, tag, 1, true});
    return cases;
}

bool withRxContacts(const K530TagCase& c) {
    const std::vector<int> tags = c.k512trii ? std::vector<int>{1231, 1236, 1286, 1287, 1303}
                                             : std::vector<int>{1231, 1236, 1322, 1323};
    return std::find(tags.begin(), tags.end(), c.tag) != tags.end();
}

TEST(K530TRTables, EveryTagReadsTheValuesItsBytesHold) {
    for (const K530TagCase& c : everyK530Tag()) {
        SCOPED_TRACE(k530CaseName(c));
        Shape shape;
        shape.edition = c.edition;
        shape.emptyUnkeptTexts = c.emptyTexts;
        // Received contacts where their block changes; elsewhere an empty block.
        shape.noRxContacts = !withRxContacts(c);
        const Fixture f = BuildK530TRBody(c.k512trii, c.tag, shape);
        BodyError error;
        const auto d = parseK530(c.k512trii, f, &error);
        ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        checkK530Data(c.k512trii, f, *d, {});
    }
}

const Codeplug& openK530Codeplug() {
    static const auto* cp = new Codeplug;
    return *cp;
}

TEST(K530TRTables, OneByteMoreOrLessFailsWithTheFamilysMessage) {
    for (const K530TagCase& c : {K530TagCase{false, 1300}, K530TagCase{false, 1323},
                                 K530TagCase{true, 1231}, K530TagCase{true, 1303}}) {
        SCOPED_TRACE(k530CaseName(c));
        const QByteArray body = BuildK530TRBody(c.k512trii, c.tag).body;
        const QByteArray tag = "V" + QByteArray::number(c.tag);
        const auto load = c.k512trii ? K512TRII_LoadFile : K530TR_LoadFile;
        for (const QByteArray& wrong : {body + '\0', body.chopped(1)}) {
            const OpenedFile opened = load(tag, wrong, openK530Codeplug(), "CP1252", BandLimits{});
            EXPECT_FALSE(opened.ok);
            EXPECT_EQ(opened.message, u"Get_FileData_Ver_Error"_s);
        }
    }
}

BodyError parseError(bool k512trii, int tag, const Shape& shape, const K530TRCounts& n = {}) {
    BodyError error;
    parseK530(k512trii, BuildK530TRBody(k512trii, tag, shape, n), &error);
    return error;
}

TEST(K530TRTables, ListsTakeTheirLastEntryAndRefuseOneBeyond) {
    const char* k530trOnly[] = {"zone roaming channels", "AM channels",        "MDC1200 contacts",
                                "NXDN group lists",      "NXDN group members", "AM zones",
                                "AM zone members"};
    for (const bool k512trii : {false, true}) {
        const int tag = k512trii ? 1303 : 1323;
        SCOPED_TRACE(k512trii ? "K512TRII" : "K530TR");
        Shape full;
        full.fullMembers = true;
        const Fixture f = BuildK530TRBody(k512trii, tag, full);
        BodyError error;
        const auto d = parseK530(k512trii, f, &error);
        ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        CheckFullMembers(f, *d);
        // A zone named twice has one hide byte (and one roaming list) after the entries.
        Shape twice;
        twice.zoneNamedTwice = true;
        EXPECT_TRUE(parseError(k512trii, tag, twice).ok());
        for (const char* over : SharedLists) {
            SCOPED_TRACE(over);
            Shape shape;
            shape.over = over;
            shape.noRxContacts =
                std::string(over) != "received contacts" && std::string(over) != "friends";
            EXPECT_FALSE(parseError(k512trii, tag, shape).ok());
        }
    }
    for (const char* over : k530trOnly) {
        SCOPED_TRACE(over);
        Shape shape;
        shape.over = over;
        shape.noRxContacts = true;
        EXPECT_FALSE(parseError(false, 1323, shape).ok());
    }
}

TEST(K530TRTables, CountsOfTheSectionsReadOverAtTheirLimits) {
    // Relay black lists of 1000 entries and 64,000 NXDN received contacts are read; 1001 and
    // 64,001 fail, as do more than 32,767 NXDN contacts. 1001 NXDN contacts are read over.
    K530TRCounts limits;
    limits.relayBlack = limits.relayRxBlack = 1000;
    limits.nxdnRxContacts = 64000;
    limits.nxdnContacts = 1001;
    limits.amChannels = 257;
    Shape shape;
    shape.noRxContacts = true;
    {
        const Fixture f = BuildK530TRBody(false, 1323, shape, limits);
        BodyError error;
        const auto d = parseK530(false, f, &error);
        ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        checkK530Data(false, f, *d, limits);
    }
    for (auto beyond :
         {&K530TRCounts::relayBlack, &K530TRCounts::relayRxBlack, &K530TRCounts::nxdnRxContacts}) {
        K530TRCounts n;
        n.*beyond = (beyond == &K530TRCounts::nxdnRxContacts ? 64000 : 1000) + 1;
        EXPECT_FALSE(parseError(false, 1323, shape, n).ok());
    }
    K530TRCounts nxdn;
    nxdn.nxdnContacts = 0x8000;
    EXPECT_FALSE(parseError(false, 1323, shape, nxdn).ok());
}

TEST(K530TRTables, TheReceivedContactCountSizesTheList) {
    // A count of 3 holds records 1 to 3; a record 4 is beyond the list.
    K530TRCounts three;
    three.rxContacts = 3;
    {
        const Fixture f = BuildK530TRBody(false, 1323, {}, three);
        BodyError error;
        const auto d = parseK530(false, f, &error);
        ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
        checkK530Data(false, f, *d, three);
    }
    Shape over;
    over.over = "received contacts";
    EXPECT_FALSE(parseError(false, 1323, over, three).ok());
    over.over = "friends";
    EXPECT_FALSE(parseError(false, 1323, over, three).ok());
    // A list longer than the own database loads without the records beyond it.
    K530TRCounts more;
    more.rxContacts = K530TRRxCapacity + 1;
    const Fixture f = BuildK530TRBody(false, 1323, {}, more);
    BodyError error;
    const auto d = parseK530(false, f, &error);
    ASSERT_TRUE(error.ok()) << DescribeBodyError(error).toStdString();
    checkK530Data(false, f, *d, more);
    EXPECT_EQ(d->RxDropped, 1);
}

} // namespace
} // namespace hrx
