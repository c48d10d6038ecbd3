#include "core/records/groups.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// An old group list with members 100, 101, ... in all 14 slots.
OldGCall_List OldList(int16_t count) {
    OldGCall_List old;
    old.ID = 7;
    old.Valid = 1;
    old.G_Name.set(u"Friends"_s);
    old.G_Count = count;
    for (int k = 0; k < OldGroupMemberCount; ++k)
        old.G_Call[k] = 100 + k;
    return old;
}

} // namespace

TEST(OldGroupListTest, CopiesHeaderAndCutsName) {
    OldGCall_List old = OldList(2);
    old.Valid = 0;
    GCall_List dest;
    dest.G_Name.set(u"a much longer name that was here before"_s);
    ConvertOldNameRecord(dest, old);

    EXPECT_EQ(dest.ID, 7);
    EXPECT_EQ(dest.Valid, 0);
    EXPECT_EQ(dest.G_Name.text(), u"Friends"_s);
    // The cut name is padded with blanks over all 35 characters: nothing of the old value stays.
    EXPECT_EQ(dest.G_Name.raw(), u"Friends"_s + QString(28, u' '));
}

TEST(OldGroupListTest, NameCutAtNul) {
    OldGCall_List old = OldList(0);
    old.G_Name.ch.fill(u'x');
    old.G_Name.ch[3] = u'\0';
    GCall_List dest;
    ConvertOldNameRecord(dest, old);
    EXPECT_EQ(dest.G_Name.text(), u"xxx"_s);
    EXPECT_EQ(dest.G_Name.raw(), u"xxx"_s + QString(32, u' '));
}

TEST(OldGroupListTest, MembersAndCount) {
    struct Case {
        int16_t oldCount;
        int16_t count; // G_Count after the conversion; also the members copied
    };
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {13, 13},
        {14, 14},
        // The old record keeps 14 members; a larger count is lowered to them.
        {15, 14},
        {64, 14},
        {32767, 14},
        // A negative count keeps no member.
        {-1, 0},
    };
    for (const Case& c : cases) {
        GCall_List dest;
        dest.G_Call.fill(55); // stale members must not survive
        ConvertOldNameRecord(dest, OldList(c.oldCount));
        EXPECT_EQ(dest.G_Count, c.count) << "old count " << c.oldCount;
        for (int k = 0; k < GroupMemberCount; ++k) {
            const int32_t expected = k < c.count ? 100 + k : -1;
            EXPECT_EQ(dest.G_Call[k], expected) << "old count " << c.oldCount << ", slot " << k;
        }
    }
}
