// The view table and grid layouts: pages of the received-contact views, column widths and
// the switch columns of the digital contacts.

#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "shell/gridlayouts.h"
#include "shell/viewtable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Checks the tables that describe the grids without needing a codeplug: pages and row counts,
// which views can move records, and column widths. The received contacts are cut into pages of
// 20000 rows, and a last page may be shorter: 66000 - 3 * 20000 = 6000. Layouts depend on the view
// and on a flag array that shows or hides columns of the digital contacts.
TEST(ViewsTable, PagesOfTheReceivedContacts) {
    EXPECT_EQ(ViewPageCount(ViewNumber(View::RxContacts)), 25);
    EXPECT_EQ(ViewPageCount(ViewNumber(View::NxdnRxContacts)), 4);
    EXPECT_EQ(ViewPageCount(ViewNumber(View::Channels)), 1);
    struct Case {
        View view;
        int page, rows;
        QString text;
    };
    const Case cases[] = {
        {View::RxContacts, 0, 20000, u"1---20000"_s},
        {View::RxContacts, 24, 20000, u"480001---500000"_s},
        {View::NxdnRxContacts, 0, 20000, u"1---20000"_s},
        {View::NxdnRxContacts, 2, 20000, u"40001---60000"_s},
        {View::NxdnRxContacts, 3, 6000, u"60001---66000"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewGridRowCount(ViewNumber(c.view), c.page), c.rows)
            << ViewNumber(c.view) << "/" << c.page;
        EXPECT_EQ(ViewPageText(ViewNumber(c.view), c.page), c.text)
            << ViewNumber(c.view) << "/" << c.page;
    }
    // A page past the end keeps the last page's length.
    EXPECT_EQ(ViewGridRowCount(ViewNumber(View::NxdnRxContacts), 9), 6000);
    // A view with a single page ignores the page number and keeps its 4002 rows.
    EXPECT_EQ(ViewGridRowCount(ViewNumber(View::Channels), 5), 4002);
}

// The NXDN contact views move their records as the others do, toolbar arrows included.
TEST(ViewsTable, MoveViews) {
    // Starts at -1 and ends at 27 so that numbers on both sides of the valid views are checked
    // too.
    for (int view = -1; view <= 27; ++view) {
        const bool expected = QList<int>{0, 1, 2, 5, 9, 12, 13, 19, 22, 24}.contains(view);
        EXPECT_EQ(IsMoveView(view), expected) << view;
    }
}

TEST(ViewsLayouts, EveryColumnHasAWidthAndTheGridsFitTheirLists) {
    const std::array<uint8_t, 100> flags{};
    for (int view = 0; view < 27; ++view) {
        const GridLayout layout = ViewGridLayout(view, flags);
        EXPECT_EQ(layout.columns, GridColumnCount(view)) << view;
        // The label column has no width here, which is why a column's width sits at index column -
        // 1.
        EXPECT_EQ(layout.widths.size(), layout.columns - 1) << view;
        EXPECT_FALSE(layout.helpTag.isEmpty()) << view;
    }
    EXPECT_EQ(ViewGridLayout(ViewNumber(View::ZoneSwitches), flags).widths.last(), 1200);
    EXPECT_EQ(ViewGridLayout(ViewNumber(View::Channels), flags).widths.last(), DefaultColumnWidth);
}

TEST(ViewsLayouts, SwitchColumnsOfTheDigitalContacts) {
    std::array<uint8_t, 100> flags{};
    // Takes the flags by reference, so the changes made below reach the later calls.
    const auto width = [&](int view, int column) {
        return ViewGridLayout(view, flags).widths[column - 1];
    };
    // With the flags at 0 these columns are hidden by a width of 0 in view 5, while view 17 shows
    // them regardless.
    for (int column : {4, 6, 7, 8, 9}) {
        EXPECT_EQ(width(5, column), 0) << column;
        EXPECT_GT(width(17, column), 0) << column;
    }
    for (int column : {1, 2, 3, 5})
        EXPECT_GT(width(5, column), 0) << column;
    flags[2] = 1;
    EXPECT_EQ(width(5, 7), 3500);
    for (int column : {4, 6, 8, 9})
        EXPECT_EQ(width(5, column), 0) << column;
    // Clearing the array first drops flags[2], so column 7 must be hidden again at the end.
    flags = {};
    flags[0] = flags[1] = flags[3] = flags[4] = 1;
    EXPECT_EQ(width(5, 4), 3500);
    EXPECT_EQ(width(5, 6), 2000);
    EXPECT_EQ(width(5, 8), 3500);
    EXPECT_EQ(width(5, 9), 3500);
    EXPECT_EQ(width(5, 7), 0);
}

} // namespace
} // namespace hrx
