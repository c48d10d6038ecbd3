// The main window's frame limits: splitter stops, the tree's first width, the small screen.

#include "shell/framelimits.h"

#include <gtest/gtest.h>

namespace {

// Checks the pure size calculations of the main window in pixels, with design sizes given in twips
// at 15 to the pixel. The tree width is held between 2 pixels and half the window. When both
// limits clash the minimum wins: a window of 2 has half 1, yet the result is 2.
TEST(ShellFrameLimits, SplittersStopAtTheirLimits) {
    struct Case {
        int wanted, window, tree;
    };
    // 30 twips are 2 pixels; half of a 1000-pixel window is 500.
    for (const Case c : {Case{0, 1000, 2},
                         {-5, 1000, 2},
                         {2, 1000, 2},
                         {300, 1000, 300},
                         {500, 1000, 500},
                         {501, 1000, 500},
                         {50, 2, 2}})
        EXPECT_EQ(hrx::LimitTreeWidth(c.wanted, c.window), c.tree) << c.wanted << "/" << c.window;
    // The quick help may close completely, so its lower limit is 0; the tree field holds the
    // expected height here.
    for (const Case c :
         {Case{-10, 600, 0}, {0, 600, 0}, {300, 600, 300}, {301, 600, 300}, {50, 0, 0}})
        EXPECT_EQ(hrx::LimitQuickHelpHeight(c.wanted, c.window), c.tree) << c.wanted;
}

// 2760 / 15 = 184 is the least starting width. Wider labels raise it, and the half-window limit is
// applied last, so 900 becomes 800.
TEST(ShellFrameLimits, TheTreeStartsAtItsDesignWidthOrItsLabels) {
    EXPECT_EQ(hrx::StartTreeWidth(100, 1600), 184) << "2760 twips";
    EXPECT_EQ(hrx::StartTreeWidth(260, 1600), 260) << "labels wider than the design";
    EXPECT_EQ(hrx::StartTreeWidth(900, 1600), 800) << "never past half the window";
}

// Both sides must match in order; a rotated 600x800 screen does not count.
TEST(ShellFrameLimits, OnlyAnExact800x600ScreenIsSmall) {
    EXPECT_TRUE(hrx::IsScreen800x600({800, 600}));
    for (const QSize s : {QSize(600, 800), QSize(801, 600), QSize(800, 601), QSize(1024, 768)})
        EXPECT_FALSE(hrx::IsScreen800x600(s)) << s.width() << "x" << s.height();
}

} // namespace
