/*
 * Checks the texts and the value a transfer's progress window shows. The exchange kind given at
 * construction fixes the caption; SetProgressValue() moves the bar, and the two preparation steps
 * change the label and set the bar back to zero.
 */
#include "link/progressstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::ProgressState;

TEST(LinkUiProgress, CaptionFollowsTheExchangeKind) {
    struct Case {
        hrx::ExchangeKind kind;
        QString caption;
    };
    const Case cases[] = {
        {hrx::ExchangeKind::Read, u"Read From Radio"_s},
        {hrx::ExchangeKind::Write, u"Write To Radio"_s},
        {hrx::ExchangeKind::Idle, u"read data from radio"_s}, // an update keeps its own caption
        {hrx::ExchangeKind::RadioInfo, u"read data from radio"_s},
    };
    for (const Case& c : cases) {
        const ProgressState state(c.kind);
        EXPECT_EQ(state.caption(), c.caption) << int(c.kind);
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
    // Values outside 0 to 100 are brought to the nearer end, and the text follows the corrected
    // value: 130 shows as 100%, -4 as 0%.
    const Case cases[] = {{100, 100, u"100%"_s},
                          {37, 37, u"37%"_s},
                          {0, 0, u"0%"_s},
                          {130, 100, u"100%"_s},
                          {-4, 0, u"0%"_s}};
    // One state serves all cases, so going from 100 to 37 also shows that the bar may move
    // backwards.
    ProgressState state(hrx::ExchangeKind::Read);
    for (const Case& c : cases) {
        state.SetProgressValue(c.percent);
        EXPECT_EQ(state.value(), c.value) << c.percent;
        EXPECT_EQ(state.percentText(), c.text) << c.percent;
    }
}

TEST(LinkUiProgress, DatabasePreparationTextsStartTheBarAgain) {
    ProgressState state(hrx::ExchangeKind::Write);
    // A value other than zero is set first, so that the 0% below can only come from the
    // preparation step.
    state.SetProgressValue(60);
    state.ReadDataToWrite(false);
    EXPECT_EQ(state.label(), u"Reading the data to write..."_s);
    EXPECT_EQ(state.percentText(), u"0%"_s);

    state.SetProgressValue(40);
    state.OrderDataToWrite(false);
    EXPECT_EQ(state.label(), u"Sorting the data to write..."_s);
    EXPECT_EQ(state.value(), 0);

    // The argument true marks the end of the step and brings the transfer label back.
    state.OrderDataToWrite(true);
    EXPECT_EQ(state.label(), u"Transferring data..."_s);
}
