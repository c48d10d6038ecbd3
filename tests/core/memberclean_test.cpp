/*
 * Tests the cleaning of member lists, which drops repeated and empty members, closes the gaps and
 * corrects the count. The first test runs the cleaning on plain vectors; the others store zones
 * and scan lists in a shared codeplug and run CheckListMembers over all of it.
 */
#include "core/lists/memberclean.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace hrx;

namespace {

// Members in an array of `size` slots whose slots beyond the given ones hold 99.
std::vector<int16_t> Slots(std::initializer_list<int16_t> members, int size = 10) {
    // The filler 99 makes a write past the counted members visible. With size equal to the number
    // of members there is no filler, which the case with a count beyond the array uses.
    std::vector<int16_t> v(members);
    v.resize(size, 99);
    return v;
}

// Copies the first n members for comparison; n must not be larger than N, or the copy would read
// past the array.
template <std::size_t N> std::vector<int16_t> Head(const std::array<int16_t, N>& a, int n) {
    return std::vector<int16_t>(a.begin(), a.begin() + n);
}

} // namespace

// The first occurrence of a member stays and the order is kept. Slots freed within the old count
// become -1: 5, 7, 5, 9 turns into 5, 7, 9, -1 with a count of 3. A negative count becomes 0 and
// leaves the members alone.
TEST(MemberCleanTest, RemoveDuplicateMembers) {
    struct Case {
        const char* what;
        std::vector<int16_t> before;
        int16_t count;
        std::vector<int16_t> after;
        int16_t newCount;
    } cases[] = {
        {"repeat", Slots({5, 7, 5, 9}), 4, Slots({5, 7, 9, -1}), 3},
        {"hole", Slots({5, -1, 7}), 3, Slots({5, 7, -1}), 2},
        {"repeats and a hole", Slots({3, 8, 3, -1, 8, 2}), 6, Slots({3, 8, 2, -1, -1, -1}), 3},
        {"all empty", Slots({-1, -1, -1}), 3, Slots({-1, -1, -1}), 0},
        {"any negative is empty", Slots({-5, 4, -32768}), 3, Slots({4, -1, -1}), 1},
        {"nothing counted", Slots({5, 5}), 0, Slots({5, 5}), 0},
        {"negative count", Slots({5, 5}), -3, Slots({5, 5}), 0},
        {"clean already", Slots({0, 1, 2}), 3, Slots({0, 1, 2}), 3},
        {"count beyond the array", Slots({1, 1, 2, 2}, 4), 9, Slots({1, 2, -1, -1}, 4), 2},
        {"largest and smallest channels", Slots({32767, 0, 63, 32767, 64, 0, 63}), 7,
         Slots({32767, 0, 63, 64, -1, -1, -1}), 4},
    };
    for (auto& c : cases) {
        // The count is passed by reference and comes back changed, so the call works on a copy.
        int16_t count = c.count;
        RemoveDuplicateMembers(c.before, count);
        EXPECT_EQ(c.before, c.after) << c.what;
        EXPECT_EQ(count, c.newCount) << c.what;
    }
}

class MemberCleanLists : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        cp_->zones = {};
        cp_->ScanList = {};
        cp_->SelfCodeData = {};
        cp_->Contacts = {};
        cp_->RxContacts[0] = {};
    }
    static Codeplug& cp() { return *cp_; }

private:
    static inline std::unique_ptr<Codeplug> cp_;
};

// References into the codeplug are taken before the call, so they show its result afterwards. The
// used zone goes from 12, 12, -1, 3999 to two members, while the unused zone keeps its repeated 5.
TEST_F(MemberCleanLists, CheckListMembersCleansUsedZonesAndScanLists) {
    zones& z = cp().zones[249];
    z.Valid = 1;
    z.CH_Count = 4;
    z.CH_Index[0] = 12, z.CH_Index[1] = 12, z.CH_Index[2] = -1, z.CH_Index[3] = 3999;
    z.CH_Index[4] = 12; // beyond the count: left as it is
    zones& unused = cp().zones[0];
    unused.CH_Count = 2;
    unused.CH_Index[0] = 5, unused.CH_Index[1] = 5;
    ScanList& s = cp().ScanList[3];
    s.Valid = 1;
    s.CH_Count = 3;
    s.CH_Index[0] = 7, s.CH_Index[1] = -1, s.CH_Index[2] = 7;

    CheckListMembers(cp());

    EXPECT_EQ(z.CH_Count, 2);
    EXPECT_EQ(Head(z.CH_Index, 5), (std::vector<int16_t>{12, 3999, -1, -1, 12}));
    // A member whose channel is not in use stays: only repeats and holes go.
    EXPECT_EQ(unused.CH_Count, 2);
    EXPECT_EQ(Head(unused.CH_Index, 2), (std::vector<int16_t>{5, 5}));
    EXPECT_EQ(s.CH_Count, 1);
    EXPECT_EQ(Head(s.CH_Index, 3), (std::vector<int16_t>{7, -1, -1}));
}

// Counts larger than the arrays must not lead to reads or writes behind them. The scan list claims
// 60 members and ends with its 50 distinct ones.
TEST_F(MemberCleanLists, OverlongCountsAreCutToTheArray) {
    ScanList& s = cp().ScanList[0];
    s.Valid = 1;
    s.CH_Count = 60;
    for (int k = 0; k < ScanMemberCount; ++k)
        s.CH_Index[k] = int16_t(k);
    s.Zone_Index[0] = 77; // the array after CH_Index is never touched
    zones& z = cp().zones[0];
    z.Valid = 1;
    z.CH_Count = 300;
    // The values repeat after 100, so 100 members remain of the zone, and the slots behind them
    // are filled with -1 up to the end of the array.
    for (int k = 0; k < ZoneMemberCount; ++k)
        z.CH_Index[k] = int16_t(k % 100);
    // Like Zone_Index above, this field serves as a marker that must survive the cleaning.
    z.CurWorkCH = 55;

    CheckListMembers(cp());

    EXPECT_EQ(s.CH_Count, 50);
    EXPECT_EQ(s.CH_Index[49], 49);
    EXPECT_EQ(s.Zone_Index[0], 77);
    EXPECT_EQ(z.CH_Count, 100);
    EXPECT_EQ(z.CH_Index[99], 99);
    EXPECT_EQ(z.CH_Index[100], -1);
    EXPECT_EQ(z.CH_Index[249], -1);
    EXPECT_EQ(z.CurWorkCH, 55);
}
