// The tone-tip schedule: which rows become tones, pauses or nothing.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "shell/tonetipschedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using hrx::ToneStep;
using hrx::ToneTipRow;
using hrx::ToneTipSteps;

namespace {

using Rows = std::vector<ToneTipRow>;
using Steps = std::vector<ToneStep>;

// InitOptionalSettings fills ToneTip_S, so the expected steps are the program's own defaults, and
// a change to them has to be made here too. The comparison is of steps, not rows: a row without
// time would not show in it.
TEST(ToneTipSchedule, DefaultStartTableIsThreeBeepsWithPausesBetween) {
    auto cp = std::make_unique<hrx::Codeplug>();
    hrx::InitOptionalSettings(*cp);
    EXPECT_EQ(ToneTipSteps(cp->ToneTip.ToneTip_S),
              (Steps{{1000, 100}, {0, 100}, {1000, 100}, {0, 100}, {1000, 100}}));
}

TEST(ToneTipSchedule, Schedules) {
    struct Case {
        const char* name;
        Rows rows;
        Steps steps;
    };
    // Rows and steps are both {frequency, time}. Two rules act separately: a frequency under 50 is
    // written as 0 with its time kept, so {49, 100} gives {0, 100}, and a time of zero or less
    // drops the row whatever its frequency. Pauses that become neighbours stay two steps.
    const Case cases[] = {
        {"nothing for an empty list", {}, {}},
        {"rows without time add nothing, so the sequence ends after the last tone",
         {{1000, 100}, {0, 200}, {1500, 100}, {0, 0}, {0, 0}},
         {{1000, 100}, {0, 200}, {1500, 100}}},
        {"a tone of no time between pauses leaves the pauses",
         {{0, 50}, {2000, 0}, {0, 70}},
         {{0, 50}, {0, 70}}},
        {"49 Hz is a pause, 50 Hz a tone", {{49, 100}, {50, 100}}, {{0, 100}, {50, 100}}},
        {"a negative frequency is a pause", {{-1000, 30}}, {{0, 30}}},
        {"a negative time adds nothing", {{1000, -100}, {1000, 10}}, {{1000, 10}}},
        {"all rows silent and timeless play nothing", {{0, 0}, {0, 0}, {0, 0}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToneTipSteps(c.rows), c.steps) << c.name;
}

} // namespace
