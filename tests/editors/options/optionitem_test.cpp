// The item interface on a small table of its own: an enable rule on other items, a value
// column, and a show pass that leaves unrepresented stored values alone.

#include "editors/options/optionengine.h"
#include "editors/options/optionlists.h"
#include "editors/options/optionrules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace hrx {
namespace {

// Item 117 as the example in optionitem.h, item 118 a plain switch it enables, and item 145
// whose rows carry the values 0, 1 and 3 (a value column).
const std::array<OptionItem, 3>& ExampleItems() {
    // Static because the function returns a reference, and the engine is handed a view of this
    // array rather than a copy.
    static const std::array<OptionItem, 3> items{
        OptionItem{.number = 117,
                   .tab = 8,
                   .captionKey = 39137,
                   .helpTopic = "DefaultStartupChannel",
                   .fill = [](const OptionEdit&) { return SwitchRows(); },
                   .show = ShowValue(&Optional_Ex::StartChUse),
                   .store = StoreValue(&Optional_Ex::StartChUse),
                   .effects =
                       [](OptionEdit& e, int, int) {
                           // The rule reads the field, not the row it is passed, so a choice has
                           // to be stored before the effects run. Items 119 to 121 are not in this
                           // small table; the rule still names them.
                           for (int i = 118; i <= 121; ++i)
                               e.setEnabled(i, e.ex.StartChUse != 0);
                       }},
        OptionItem{.number = 118,
                   .tab = 8,
                   .captionKey = 39138,
                   .fill = [](const OptionEdit&) { return SwitchRows(); },
                   .show = ShowDirect(&Optional_Ex::StartZone1),
                   .store = StoreDirect(&Optional_Ex::StartZone1)},
        OptionItem{.number = 145,
                   .tab = 13,
                   .captionKey = 39165,
                   .fill =
                       [](const OptionEdit&) {
                           // The values skip 2, so from row 2 on position and value differ: row 2
                           // carries 3.
                           return OptionRows{{QStringLiteral("Off"), 0},
                                             {QStringLiteral("1.5 MHz"), 1},
                                             {QStringLiteral("2.5 MHz"), 3}};
                       },
                   .show = ShowValue(&Optional_Ex::UhfAutoRep2),
                   .store = StoreValue(&Optional_Ex::UhfAutoRep2)},
    };
    return items;
}

// Holds the codeplug data and the current edit. data_ is declared first and therefore outlives
// edit_.
class OptionItemTest : public ::testing::Test {
protected:
    // The data directory must be set before a test opens an edit.
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }

    // The settings go in before the engine opens, because that is when the rows to show are worked
    // out. A second call destroys the previous edit, so references from an earlier call must not
    // be used afterwards.
    OptionEdit& Open(const Optional_Ex& ex) {
        edit_ = std::make_unique<OptionEdit>(data_, EditorContext{}, false);
        edit_->ex = ex;
        const std::array<std::span<const OptionItem>, 1> tables{ExampleItems()};
        OptionEngine::open(*edit_, tables);
        return *edit_;
    }

    Codeplug data_;
    std::unique_ptr<OptionEdit> edit_;
};

TEST_F(OptionItemTest, EnableRuleFollowsTheShownAndTheChosenRow) {
    Optional_Ex ex;
    ex.StartChUse = 0;
    OptionEdit& e = Open(ex);
    EXPECT_EQ(e.selected(117), 0);
    // Opening already runs the enable rule, so item 118 is disabled before the user has chosen
    // anything.
    EXPECT_FALSE(e.item(118).enabled);
    OptionEngine::choose(e, 117, 1);
    EXPECT_EQ(e.ex.StartChUse, 1);
    EXPECT_TRUE(e.item(118).enabled);
}

TEST_F(OptionItemTest, ValueColumnShowsAndStoresTheValueNotThePosition) {
    Optional_Ex ex;
    ex.UhfAutoRep2 = 3;
    OptionEdit& e = Open(ex);
    // Value 3 is found at position 2, and choosing row 2 again below writes 3, not 2.
    EXPECT_EQ(e.selected(145), 2);
    OptionEngine::choose(e, 145, 1);
    EXPECT_EQ(e.ex.UhfAutoRep2, 1);
    OptionEngine::choose(e, 145, 2);
    EXPECT_EQ(e.ex.UhfAutoRep2, 3);
}

TEST_F(OptionItemTest, OpeningKeepsValuesNoRowRepresentsUntilTheUserChooses) {
    Optional_Ex ex;
    ex.UhfAutoRep2 = 2; // no row has the value 2
    ex.StartZone1 = 7;  // past the switch pair
    // Item 117 must be on, or item 118 would be disabled and the choice below would be ignored.
    ex.StartChUse = 1;
    OptionEdit& e = Open(ex);
    EXPECT_EQ(e.selected(145), 0);
    EXPECT_EQ(e.selected(118), 0);
    EXPECT_EQ(e.ex, ex);
    OptionEngine::choose(e, 118, 1);
    // The choice replaces the 7 in its own field; the unrepresented 2 of item 145 stays, as that
    // item was not touched.
    EXPECT_EQ(e.ex.StartZone1, 1);
    EXPECT_EQ(e.ex.UhfAutoRep2, 2);
}

TEST_F(OptionItemTest, ZoneRuleShowsByNameAndStoresTheFirstZoneOfThatName) {
    data_.zones[3].Valid = 1;
    data_.zones[3].ZoneName.set(QStringLiteral("Home"));
    data_.zones[5].Valid = 1;
    data_.zones[5].ZoneName.set(QStringLiteral("Home"));
    // Zones 3 and 5 are both called "Home" and become rows 0 and 1. Showing looks for the name of
    // the stored zone, so value 5 lands on row 0, and storing row 1 finds zone 3 first.
    static const std::array<OptionItem, 1> zone{
        OptionItem{.number = 2,
                   .tab = 0,
                   .captionKey = 30122,
                   .fill = [](const OptionEdit& e) { return ZoneNameRows(e.data()); },
                   .show = ShowZoneByName(&option::Work_Zone1),
                   .store = StoreZoneByName(&option::Work_Zone1)}};
    OptionEdit e(data_, EditorContext{}, false);
    e.opt.Work_Zone1 = 5;
    const std::array<std::span<const OptionItem>, 1> tables{zone};
    OptionEngine::open(e, tables);
    EXPECT_EQ(e.selected(2), 0);
    EXPECT_EQ(e.opt.Work_Zone1, 5); // opening keeps it
    // Once opening is over, selecting a row directly on the edit stores it too, without going
    // through the engine's choose.
    e.select(2, 1);
    EXPECT_EQ(e.opt.Work_Zone1, 3);
}

} // namespace
} // namespace hrx
