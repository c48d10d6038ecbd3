// The staged progress display: stage and step arithmetic, when the bars change and when the
// display yields and closes.

#include "core/services/reporter.h"
#include "shell/showprogress.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Drives the staged progress display with a recording view in place of a window. The fixture
// resets the global progress state, declares stages, starts the display and then steps through it;
// the progress code calls back into the view, which keeps the values of each bar in order and
// counts openings and yields. The display closes by itself at the last step of the last stage.
struct RecordingView : hrx::ProgressView {
    bool shown = false;
    int opens = 0;
    int yields = 0;
    std::vector<int> stageBar;
    std::vector<int> stepBar;
    void showDisplay(const QString&) override {
        shown = true;
        ++opens;
    }
    void setBar(int bar, int value) override {
        (bar == hrx::StageBar ? stageBar : stepBar).push_back(value);
    }
    void hideDisplay() override { shown = false; }
    void yield() override { ++yields; }
};

class ShowProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        hrx::ShowProgress() = hrx::ShowProgressState{};
        previous_ = hrx::SetProgressView(&view);
    }
    // The display is ended while the recording view is still installed; the earlier view comes
    // back before this one is destroyed with the fixture.
    void TearDown() override {
        hrx::EndShow_Progress();
        hrx::SetProgressView(previous_);
    }
    // The order is fixed: stages are declared after the reset, which clears earlier ones, and
    // before the start.
    void start(std::initializer_list<int> totals) {
        hrx::Reset_Show_Progress();
        for (int t : totals)
            hrx::Add_Show_Progress_Stage(t);
        hrx::Start_Show_Progress(u"Loading"_s);
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i)
            hrx::Next_Show_Progress_Index();
    }

    RecordingView view;
    hrx::ProgressView* previous_ = nullptr;
};

TEST_F(ShowProgressTest, StagesWithoutStepsAreNotDeclared) {
    // Only 10 and 5 count as stages, which makes 15 steps: the display is still open after 14 and
    // closes at the next.
    start({10, 0, 5, -3});
    EXPECT_EQ(hrx::ShowProgress().StageCount, 2);
    steps(14);
    EXPECT_TRUE(hrx::ProgressShown());
    steps(1);
    EXPECT_FALSE(hrx::ProgressShown());
    EXPECT_FALSE(view.shown);
}

TEST_F(ShowProgressTest, FourStepsShowQuartersAndCloseWithoutShowingAHundred) {
    start({4});
    steps(3);
    EXPECT_EQ(view.stepBar, (std::vector<int>{25, 50, 75}));
    steps(1);
    EXPECT_FALSE(hrx::ProgressShown());
    EXPECT_EQ(view.stepBar.back(), 75);
}

TEST_F(ShowProgressTest, StageBarRoundsToNearest) {
    std::initializer_list<int> totals = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    start(totals);
    steps(1);
    ASSERT_FALSE(view.stageBar.empty());
    EXPECT_EQ(view.stageBar.front(), 4); // 100 / 27 = 3.7
    // Each stage has one step, so 26 of the 27 stages are done now and the display stays open.
    steps(25);
    EXPECT_EQ(view.stageBar.back(), 96); // 2600 / 27 = 96.3
    EXPECT_TRUE(hrx::ProgressShown());
}

TEST_F(ShowProgressTest, PercentHalvesGoToEven) {
    struct Case {
        long long v, total;
        int percent;
    };
    // 1/8 is 12.5 and goes down to 12, 3/8 is 37.5 and goes up to 38. A total of 0 gives 0 instead
    // of a division by zero.
    for (const Case& c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{1, 200, 0},
                          Case{3, 200, 2}, Case{2, 3, 67}, Case{0, 5, 0}, Case{3, 0, 0}})
        EXPECT_EQ(hrx::ProgressPercent(c.v, c.total), c.percent) << c.v << "/" << c.total;
}

TEST_F(ShowProgressTest, ALongStageYieldsOnlyWhenThePercentChanges) {
    // One percent is 200 steps. The rounded value climbs from 0 to 100, which it reaches at step
    // 19900 (99.5), so it changes 100 times in 19999 steps.
    start({20000});
    steps(19999);
    EXPECT_EQ(view.yields, 100);
    EXPECT_TRUE(hrx::ProgressShown());
    // A small stage yields at every step.
    start({50});
    view.yields = 0;
    // Here every step adds 2 percent, so each of the 49 changes the value.
    steps(49);
    EXPECT_EQ(view.yields, 49);
}

TEST_F(ShowProgressTest, EndingWithoutADisplayAndStepsAfterTheEndShowNothing) {
    hrx::EndShow_Progress();
    EXPECT_EQ(view.opens, 0);
    start({2});
    steps(2);
    ASSERT_FALSE(hrx::ProgressShown());
    const auto before = view.stepBar;
    QStringList reports;
    const hrx::ReportSink previous =
        hrx::SetReportSink([&reports](const QString& text) { reports << text; });
    // Far more steps than the stage table holds: the stage index runs past its end.
    steps(3 + 2 * hrx::MaxProgressStages);
    hrx::SetReportSink(previous);
    EXPECT_EQ(view.stepBar, before);
    // The one opening comes from start({2}); neither the early end nor the late steps add another.
    EXPECT_EQ(view.opens, 1);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'|').toStdString();
}

TEST_F(ShowProgressTest, ASecondStartKeepsTheShownBars) {
    start({10});
    steps(5);
    // Started again without a reset, the display takes the new text while the bar stays at 5 of 10
    // steps, 50 percent.
    hrx::Start_Show_Progress(u"Other"_s);
    EXPECT_EQ(hrx::ShowProgress().Text, u"Other"_s);
    EXPECT_EQ(hrx::ShowProgress().BarValue[hrx::StepBar], 50);
}

} // namespace
