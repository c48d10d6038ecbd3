#include "codec/categories.h"

#include "codeplugsuite.h"

using namespace hrx;

namespace {

class ZoneValidity : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        CodeplugSuite::SetUp();
        for (ChannelData& ch : cp().ChannelData)
            ch.Valid = 0;
        for (zones& z : cp().zones)
            z = {};
        cp().ChannelData[7].Valid = 1;
        cp().ChannelData[8].Valid = 1;
        cp().ChannelData[VfoB].Valid = 1;
    }
    // A zone in use whose two work channels are channels 7 and 8, both in use.
    static void ZoneInUse(int z) {
        cp().zones[z].CurWorkCH = 7;
        cp().zones[z].CurWorkCH_Sub = 8;
        cp().zones[z].Valid = 1;
    }
    option& Option() { return cp().CodeplugSettings.option; }
};

TEST_F(ZoneValidity, ZoneStaysInUseOnlyWhenBothWorkChannelsAre) {
    struct Case {
        int16_t sideA;
        int16_t sideB;
        int16_t before;
        int16_t valid;
    };
    const Case cases[] = {
        {7, 8, 1, 1}, {8, 8, 1, 1},    {7, 3, 1, 0},  {3, 8, 1, 0},
        {3, 4, 1, 0}, {7, VfoB, 1, 1}, {-1, 8, 1, 0}, {7, 4002, 1, 0}, // outside the list
        {7, 8, 0, 0}, {7, VfoB, 0, 0}, {3, 4, 0, 0}, // a zone the user took out of use stays out
        {7, 8, 2, 0},                                // an odd in-use value is not in use
    };
    for (int z = 0; z < int(std::size(cases)); ++z) {
        cp().zones[z].CurWorkCH = cases[z].sideA;
        cp().zones[z].CurWorkCH_Sub = cases[z].sideB;
        cp().zones[z].Valid = cases[z].before;
    }
    // Members play no part: a zone full of used channels with unused work channels.
    cp().zones[20].CH_Count = 2;
    cp().zones[20].CH_Index[0] = 7;
    cp().zones[20].CH_Index[1] = 8;
    cp().zones[20].CurWorkCH = 3;
    cp().zones[20].CurWorkCH_Sub = 8;
    cp().zones[20].Valid = 1;

    CheckZoneValid(cp(), st);

    for (int z = 0; z < int(std::size(cases)); ++z)
        EXPECT_EQ(cp().zones[z].Valid, cases[z].valid)
            << "work channels " << cases[z].sideA << ", " << cases[z].sideB << ", in use before "
            << cases[z].before;
    EXPECT_EQ(cp().zones[20].Valid, 0);
}

TEST_F(ZoneValidity, WorkingZoneNotInUseMovesToTheHighestZoneInUse) {
    struct Case {
        int16_t zone1;
        int16_t zone2;
        int16_t expected1;
        int16_t expected2;
    };
    const Case cases[] = {
        {5, 10, 40, 10},   // zone 5 is not in use; zone 10 is
        {3, 40, 3, 40},    // both in use
        {0, 249, 40, 40},  // neither
        {-1, 250, 40, 40}, // outside the zone list
    };
    for (const Case& c : cases) {
        for (int z : {3, 10, 40})
            ZoneInUse(z);
        Option().Work_Zone1 = c.zone1;
        Option().Work_Zone2 = c.zone2;
        CheckZoneValid(cp(), st);
        EXPECT_EQ(Option().Work_Zone1, c.expected1) << c.zone1;
        EXPECT_EQ(Option().Work_Zone2, c.expected2) << c.zone2;
    }
}

TEST_F(ZoneValidity, WithoutAZoneInUseBothWorkingZonesStay) {
    cp().zones[12].Valid = 1; // its work channels are not in use, so it is dropped first
    Option().Work_Zone1 = 12;
    Option().Work_Zone2 = 300;
    CheckZoneValid(cp(), st);
    EXPECT_EQ(cp().zones[12].Valid, 0);
    EXPECT_EQ(Option().Work_Zone1, 12);
    EXPECT_EQ(Option().Work_Zone2, 300);
}

} // namespace
