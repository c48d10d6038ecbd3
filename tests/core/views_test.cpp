// Every view's descriptor in one table: the record count, paging, the grid's shape and
// header keys, the help tag and whether its records can change places. The table holds the
// answers the views gave before they had one descriptor each; the one change is that the
// records of the NXDN contact views (22, 24) count as movable everywhere, toolbar arrows
// included, as their menu items and keys already moved them.

#include "core/lists/gridheaders.h"
#include "core/lists/swapremap.h"
#include "core/lists/views.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

struct ViewAnswers {
    int records;
    int columns;
    int headerKey;
    const char16_t* helpTag;
    bool paged;
    bool movable;    // records change places
    bool emptyInUse; // a zeroed record counts as in use
};

// clang-format off
constexpr ViewAnswers Expected[] = {
    /*  0 */ {4002, 13, 10000, u"ListChannel", false, true, false},
    /*  1 */ {250, 5, 10100, u"ListRadioID", false, true, false},
    /*  2 */ {250, 8, 10200, u"ListZone", false, true, false},
    /*  3 */ {250, 11, 10300, u"ListScan", false, false, false},
    /*  4 */ {128, 4, 10400, u"ListAnalogAddressBook", false, false, false},
    /*  5 */ {10000, 11, 10500, u"ListTalkGroup", false, true, false},
    /*  6 */ {64, 4, 10600, u"ListRoamingZone", false, false, false},
    /*  7 */ {32, 13, 10700, u"ListGPS Roaming", false, false, true},
    /*  8 */ {255, 4, 10800, u"LISTARC4", false, false, false},
    /*  9 */ {257, 4, 10900, u"AMList", false, true, false},
    /* 10 */ {32, 4, 11000, u"LISTNX Encryption Code", false, false, false},
    /* 11 */ {50, 6, 11100, u"LIST NX State MSG", false, false, false},
    /* 12 */ {100, 6, 11200, u"ListPrefabricatedSMS", false, true, false},
    /* 13 */ {101, 5, 11300, u"ListFM", false, true, false},
    /* 14 */ {128, 8, 11400, u"KTC1200 address book", false, false, false},
    /* 15 */ {250, 5, 11500, u"ListReceiveGroupCallList", false, false, false},
    /* 16 */ {255, 4, 11600, u"ListAesEncryptionCode", false, false, false},
    /* 17 */ {500000, 11, 10500, u"ListDigitalContact", true, false, false},
    /* 18 */ {250, 3, 11800, u"ListAutoRepeaterOffsetFrequency", false, false, true},
    /* 19 */ {250, 7, 11900, u"ListRoamingChannel", false, true, false},
    /* 20 */ {32, 4, 11600, u"ListEncryptionCode", false, false, true},
    /* 21 */ {250, 5, 31000, u"LIST NX Receive Group list", false, false, false},
    /* 22 */ {1000, 12, 32000, u"List NX Contact/Talk Group", false, true, false},
    /* 23 */ {16, 7, 33000, u"ListAMZone", false, false, false},
    /* 24 */ {66000, 12, 34000, u"LIST NX Digital Contact list", true, true, false},
    /* 25 */ {1000, 4, 35000, u"LISTTalk Group White list", false, false, false},
    /* 26 */ {1000, 3, 36000, u"LISTDigital Contact White list", false, false, false},
};
// clang-format on
static_assert(std::size(Expected) == 27);

TEST(ViewDescriptors, EveryViewAnswersAsBefore) {
    for (int view = 0; view < 27; ++view) {
        const ViewAnswers& e = Expected[view];
        SCOPED_TRACE(view);
        EXPECT_EQ(ViewRecordCount(view), e.records);
        EXPECT_EQ(GridColumnCount(view), e.columns);
        EXPECT_EQ(ViewHeaderBaseKey(view), e.headerKey);
        EXPECT_EQ(ViewHelpTag(view), QString::fromUtf16(e.helpTag));
        EXPECT_EQ(IsPagedView(view), e.paged);
        EXPECT_EQ(IsMoveView(view), e.movable);
        const ViewDescriptor* d = FindView(view);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(ViewNumber(d->view), view);
        EXPECT_EQ(&Describe(d->view), d);
    }
    for (int view : {-1, 27}) {
        EXPECT_EQ(ViewRecordCount(view), 0);
        EXPECT_EQ(GridColumnCount(view), 0);
        EXPECT_TRUE(ViewHelpTag(view).isEmpty());
        EXPECT_FALSE(IsMoveView(view));
        EXPECT_EQ(FindView(view), nullptr);
    }
}

// The descriptor agrees with the list it names: its size, whether its records carry a number
// and the in-use test of an empty record and of one marked in use.
TEST(ViewDescriptors, EachNamesItsList) {
    const auto cp = std::make_unique<Codeplug>();
    for (int view = 0; view < 27; ++view) {
        SCOPED_TRACE(view);
        const ViewDescriptor& d = Describe(ViewOf(view));
        const int size = VisitViewList(*cp, d.view, [](auto& list) { return int(list.size()); });
        EXPECT_EQ(size, d.records);
        const bool hasId = VisitViewList(*cp, d.view, [](auto& list) {
            return requires {
                list[0].ID;
            };
        });
        EXPECT_EQ(d.keepsId, hasId);
        EXPECT_EQ(IsViewRecordInUse(*cp, view, 0), Expected[view].emptyInUse);
        EXPECT_FALSE(IsViewRecordInUse(*cp, view, d.records));
        EXPECT_FALSE(IsViewRecordInUse(*cp, view, -1));
    }
    cp->ChannelData[3].Valid = 1;
    cp->nxdnStatus[3].Valid = 2;
    cp->ARC4s[3].key_id = 7;
    cp->AutoRepFreqs[3] = -1.0;
    EXPECT_TRUE(IsViewRecordInUse(*cp, ViewNumber(View::Channels), 3));
    EXPECT_TRUE(IsViewRecordInUse(*cp, ViewNumber(View::NxdnStatus), 3));
    EXPECT_TRUE(IsViewRecordInUse(*cp, ViewNumber(View::Arc4Keys), 3));
    EXPECT_FALSE(IsViewRecordInUse(*cp, ViewNumber(View::RepeaterOffsets), 3));
}

} // namespace
} // namespace hrx
