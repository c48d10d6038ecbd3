// The engine over a table of its own: visibility by flag and group, the show order and the
// loading state the rules see, cross-item rules during and after opening, page rules, and
// choices on items the user cannot reach.

#include "editors/options/optionengine.h"
#include "editors/options/optionrules.h"

#include <gtest/gtest.h>

#include <vector>

namespace hrx {
namespace {

std::vector<int>& Shown() {
    static std::vector<int> shown;
    return shown;
}

// A switch on `field` of Optional_Ex that records when it is shown.
OptionItem Switch(int number, int tab, uint8_t Optional_Ex::*field) {
    return OptionItem{.number = number,
                      .tab = tab,
                      .fill = [](const OptionEdit&) { return SwitchRows(); },
                      .show =
                          [field](OptionEdit& e, int item) {
                              Shown().push_back(item);
                              return e.rowOfIndex(item, int(e.ex.*field));
                          },
                      .store = StoreDirect(field)};
}

std::vector<OptionItem> Table() {
    std::vector<OptionItem> t;
    // Item 0 enables 1 and 47 (its effects double as the page rule of tab 0).
    t.push_back(Switch(0, 0, &Optional_Ex::OptExByte1));
    t.back().effects = [](OptionEdit& e, int, int row) {
        for (int i : {1, 47}) {
            if (row == 0) e.select(i, 0);
            e.setEnabled(i, row != 0);
        }
    };
    t.push_back(Switch(1, 0, &Optional_Ex::OptExByte2));
    t.push_back(Switch(47, 0, &Optional_Ex::BookOwnId));
    t.push_back(Switch(48, 0, &Optional_Ex::AutoRepeaterB));
    // Item 11 moves item 50, but not while loading.
    t.push_back(Switch(11, 4, &Optional_Ex::TxDimWait));
    t.back().effects = [](OptionEdit& e, int, int row) {
        if (!e.loading() && row > 0 && e.selected(50) == 0) e.select(50, 1);
    };
    t.push_back(Switch(50, 10, &Optional_Ex::RxDimWait));
    t.push_back(Switch(37, 11, &Optional_Ex::WxAlarmSign));
    t.back().flag = 5;
    t.push_back(Switch(90, 14, &Optional_Ex::DiviDisEn));
    t.back().flag = 7;
    t.back().whenFlagClear = true;
    t.push_back(Switch(92, 1, &Optional_Ex::LastHeardChanSet));
    t.back().group = OptionGroup::Bluetooth;
    t.push_back(Switch(122, OptionNoTab, &Optional_Ex::ChanNameColour));
    t.push_back(Switch(116, 8, &Optional_Ex::StartTestGps)); // hidden after loading, whatever
    t.back().flag = 5;
    t.push_back(Switch(172, 2, &Optional_Ex::OutRepNote));
    t.back().hidden = true;
    // Item 7 enables the FM frame holding item 8.
    t.push_back(Switch(7, 3, &Optional_Ex::TimeRoamOn));
    t.back().effects = [](OptionEdit& e, int, int row) {
        e.setGroupEnabled(OptionGroup::Fm, row == 1);
    };
    t.push_back(Switch(8, 3, &Optional_Ex::CurRoamZone));
    t.back().group = OptionGroup::Fm;
    // Item 117 enables item 118 by its field (its effects double as the page rule of tab 8).
    t.push_back(Switch(117, 8, &Optional_Ex::StartChUse));
    t.back().effects = [](OptionEdit& e, int, int) { e.setEnabled(118, e.ex.StartChUse != 0); };
    t.push_back(Switch(118, 8, &Optional_Ex::StartZone1));
    return t;
}

class OptionEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }

    OptionEdit& Open(const Optional_Ex& ex, uint8_t flags = 0) {
        EditorContext c;
        c.extendedFlags.fill(flags);
        edit_ = std::make_unique<OptionEdit>(data_, c, false);
        edit_->ex = ex;
        Shown().clear();
        const std::array<std::span<const OptionItem>, 1> tables{table_};
        OptionEngine::open(*edit_, tables);
        return *edit_;
    }

    Codeplug data_;
    std::vector<OptionItem> table_ = Table();
    std::unique_ptr<OptionEdit> edit_;
};

TEST_F(OptionEngineTest, VisibilityByFlagGroupAndPlace) {
    struct Case {
        uint8_t flags;
        int item;
        bool visible;
    };
    const std::vector<Case> cases = {
        {0, 37, false}, {1, 37, true},   {0, 90, true},   {1, 90, false}, {0, 92, false},
        {1, 92, true},  {1, 122, false}, {1, 172, false}, {0, 0, true},   {1, 116, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Open({}, c.flags).item(c.item).visible, c.visible)
            << "item " << c.item << " flags " << int(c.flags);
}

TEST_F(OptionEngineTest, ShowOrderAndTheRulesThatRunWhileOpening) {
    Optional_Ex ex;
    ex.OptExByte1 = 0; // item 0 on row 0 forces items 1 and 47 to row 0
    ex.OptExByte2 = 1;
    ex.TxDimWait = 1; // item 11 would move item 50, but not while loading
    OptionEdit& e = Open(ex);
    EXPECT_EQ(std::vector<int>(Shown().begin(), Shown().begin() + 4),
              (std::vector<int>{0, 1, 47, 48}));
    EXPECT_EQ(e.selected(1), 0);
    EXPECT_FALSE(e.item(1).enabled);
    EXPECT_FALSE(e.item(47).enabled);
    EXPECT_EQ(e.selected(50), 0);
    EXPECT_EQ(e.ex, ex); // the forced row is shown, the stored value kept
    EXPECT_FALSE(e.loading());

    OptionEngine::choose(e, 1, 1); // disabled: nothing
    EXPECT_EQ(e.selected(1), 0);
    OptionEngine::choose(e, 0, 1);
    EXPECT_TRUE(e.item(1).enabled);
    EXPECT_EQ(e.ex.OptExByte2, 1); // enabling changes no value
    OptionEngine::choose(e, 11, 0);
    OptionEngine::choose(e, 11, 1); // after loading the cross rule runs
    EXPECT_EQ(e.selected(50), 1);
    EXPECT_EQ(e.ex.RxDimWait, 1);
}

TEST_F(OptionEngineTest, PageRuleAndGroupEnabling) {
    Optional_Ex ex;
    ex.OptExByte1 = 1;
    ex.TimeRoamOn = 0;
    OptionEdit& e = Open(ex);
    EXPECT_TRUE(e.item(1).enabled);
    EXPECT_FALSE(e.groupEnabled(OptionGroup::Fm));
    OptionEngine::choose(e, 8, 1); // in a disabled frame: nothing
    EXPECT_EQ(e.ex.CurRoamZone, 0);
    OptionEngine::choose(e, 7, 1);
    OptionEngine::choose(e, 8, 1);
    EXPECT_EQ(e.ex.CurRoamZone, 1);

    e.setEnabled(1, false);
    OptionEngine::applyPageRules(e, 3); // another page: nothing
    EXPECT_FALSE(e.item(1).enabled);
    OptionEngine::applyPageRules(e, 0);
    EXPECT_TRUE(e.item(1).enabled);
}

TEST_F(OptionEngineTest, PageRuleFollowsTheShownRowAndWritesNothing) {
    Optional_Ex ex;
    ex.StartChUse = 9; // no row has it: item 117 shows "off", item 118 is disabled
    OptionEdit& e = Open(ex);
    EXPECT_FALSE(e.item(118).enabled);
    OptionEngine::applyPageRules(e, 8);
    EXPECT_FALSE(e.item(118).enabled);
    EXPECT_EQ(e.ex, ex);
}

TEST_F(OptionEngineTest, ChoosingTheShownRowStoresItOverAnUnrepresentedValue) {
    Optional_Ex ex;
    ex.OutRepNote = 0;
    ex.DiviDisEn = 7; // shows row 0
    OptionEdit& e = Open(ex);
    EXPECT_EQ(e.selected(90), 0);
    OptionEngine::choose(e, 90, 0);
    EXPECT_EQ(e.ex.DiviDisEn, 0);
}

TEST(OptionShowOrder, VisitsEveryItemOnce) {
    std::vector<int> seen(OptionItemCount, 0);
    for (int i : OptionEngine::showOrder())
        ++seen[size_t(i)];
    EXPECT_EQ(seen, std::vector<int>(OptionItemCount, 1));
}

} // namespace
} // namespace hrx
