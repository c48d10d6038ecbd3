// The table model of a view formats the rows asked for, and only those.

#include "viewsfixture.h"

#include "shell/viewmodel.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ViewsModel : public ViewsFixture {};

TEST_F(ViewsModel, APageOfReceivedContactsIsFormattedOnDemand) {
    for (int i = 0; i < ListPageRows; ++i) {
        // Only the second page's records are filled, so a model that ignored the page would show
        // none of these codes.
        cp().RxContacts[ListPageRows + i].Valid = 1;
        cp().RxContacts[ListPageRows + i].Code = 5000 + i;
    }
    ViewModel model(cp(), 17);
    // Pages count from 0, so page 1 starts at record 20000. Its last row, 19999, is therefore
    // headed 40000 and holds the code 5000 + 19999 = 24999.
    model.setPage(1);
    ASSERT_EQ(model.rowCount(), 20000);
    EXPECT_EQ(model.columnCount(), 10);
    // Neither building the model nor turning the page formats a row.
    EXPECT_EQ(model.formattedRows(), 0);

    // Every cell of one row costs one formatting.
    for (int c = 0; c < model.columnCount(); ++c)
        model.data(model.index(19999, c));
    EXPECT_EQ(model.formattedRows(), 1);
    EXPECT_EQ(model.data(model.index(19999, 0)).toString(), u"24999"_s);
    EXPECT_EQ(model.headerData(19999, Qt::Vertical).toString(), u"40000"_s);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), T(10501));
    EXPECT_EQ(model.headerData(9, Qt::Horizontal).toString(), QString()) << "the spare column";

    // A refill formats nothing until the grid asks again.
    model.refill();
    EXPECT_EQ(model.formattedRows(), 1);
}

TEST_F(ViewsModel, AChangedRowShowsItsNewRecord) {
    ViewModel model(cp(), 0);
    EXPECT_EQ(model.rowCount(), 4002);
    // This read also makes the model keep the row as formatted, which is why the new channel does
    // not show below until rowChanged is called.
    EXPECT_EQ(model.data(model.index(0, 7)).toString(), QString());
    Channel(0, u"New"_s);
    EXPECT_EQ(model.data(model.index(0, 7)).toString(), QString()) << "not told yet";

    std::vector<std::pair<int, int>> changed;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b) {
                         changed.emplace_back(a.row(), b.row());
                     });
    // rowChanged counts rows from 1 while the model's indexes count from 0, so 1 is announced as
    // first and last row 0. Only that row may be announced.
    model.rowChanged(1);
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(model.data(model.index(0, 7)).toString(), u"New"_s);
    // The same row gives grey for column 4 and not for column 8, so greyness belongs to the cell,
    // not to the whole row.
    EXPECT_TRUE(model.data(model.index(0, 4), ViewModel::GreyRole).toBool());
    EXPECT_FALSE(model.data(model.index(0, 8), ViewModel::GreyRole).toBool());
}

TEST_F(ViewsModel, TheLastPageOfTheNxdnReceivedContactsIsShort) {
    ViewModel model(cp(), 24);
    EXPECT_EQ(model.rowCount(), 20000);
    // The list has 66000 records. Three full pages take 60000, which leaves 6000 for page 3,
    // headed 60001 to 66000.
    model.setPage(3);
    EXPECT_EQ(model.rowCount(), 6000);
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), u"60001"_s);
    EXPECT_EQ(model.headerData(5999, Qt::Vertical).toString(), u"66000"_s);
    // Going back from the short page must bring the full row count again.
    model.setPage(0);
    EXPECT_EQ(model.rowCount(), 20000);
    // A view without pages keeps its rows.
    ViewModel channels(cp(), 0);
    // The request is ignored, not kept for later: page() still answers 0.
    channels.setPage(2);
    EXPECT_EQ(channels.page(), 0);
}

} // namespace
} // namespace hrx::test
