#include "link/progressstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::ProgressState;

TEST(LinkUiProgress, CaptionFollowsTheExchangeKind) {
    struct Case {
        int kind;
        QString caption;
    };
    const Case cases[] = {
        {1, u"Read From Radio"_s},
        {2, u"Write To Radio"_s},
        {0, u"read data from radio"_s}, // an update keeps the window's own caption
        {3, u"read data from radio"_s},
    };
    for (const Case& c : cases) {
        const ProgressState state(c.kind);
        EXPECT_EQ(state.caption(), c.caption) << c.kind;
        EXPECT_EQ(state.label(), u"Transferring data..."_s);
        EXPECT_EQ(state.value(), 0);
        EXPECT_EQ(state.percentText(), u"0%"_s);
    }
}

TEST(LinkUiProgress, ValueAndPercentText) {
    struct Case {
        int percent;
        int value;
        QString text;
    };
    const Case cases[] = {{100, 100, u"100%"_s},
                          {37, 37, u"37%"_s},
                          {0, 0, u"0%"_s},
                          {130, 100, u"100%"_s},
                          {-4, 0, u"0%"_s}};
    ProgressState state(1);
    for (const Case& c : cases) {
        state.SetProgressValue(c.percent);
        EXPECT_EQ(state.value(), c.value) << c.percent;
        EXPECT_EQ(state.percentText(), c.text) << c.percent;
    }
}

TEST(LinkUiProgress, DatabasePreparationTextsStartTheBarAgain) {
    ProgressState state(2);
    state.SetProgressValue(60);
    state.ReadDataToWrite(false);
    EXPECT_EQ(state.label(), u"Reading the data to write..."_s);
    EXPECT_EQ(state.percentText(), u"0%"_s);

    state.SetProgressValue(40);
    state.OrderDataToWrite(false);
    EXPECT_EQ(state.label(), u"Sorting the data to write..."_s);
    EXPECT_EQ(state.value(), 0);

    state.OrderDataToWrite(true);
    EXPECT_EQ(state.label(), u"Transferring data..."_s);
}
