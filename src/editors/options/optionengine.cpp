// Filling, showing and choosing the option items (optionengine.h).

#include "optionengine.h"

#include <vector>

namespace hrx {
namespace {

// Items 0-52 in their own order (item 0's page rule runs again after item 48), then 53-202
// ascending.
std::vector<int> MakeShowOrder() {
    std::vector<int> order{0, 1, 2, 47, 48};
    for (int i = 3; i <= 23; ++i)
        order.push_back(i);
    for (int i : {24, 25, 26, 27, 46, 28, 29, 30, 49, 31, 32, 33, 34, 35,
                  36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 50, 51, 52})
        order.push_back(i);
    for (int i = 53; i < OptionItemCount; ++i)
        order.push_back(i);
    return order;
}

bool Visible(const OptionEdit& e, const OptionItem& it) {
    if (it.hidden || it.tab == OptionNoTab) return false;
    if (it.group == OptionGroup::Bluetooth && !e.extendedFlag(6)) return false;
    if (it.flag != 0 && e.extendedFlag(it.flag) == it.whenFlagClear) return false;
    return true;
}

void RunEffects(OptionEdit& e, const OptionItem* it, int item) {
    if (it && it->effects && e.selected(item) >= 0) it->effects(e, item, e.selected(item));
}

} // namespace

std::span<const int> OptionEngine::showOrder() {
    static const std::vector<int> order = MakeShowOrder();
    return order;
}

void OptionEngine::open(OptionEdit& e) {
    const auto tables = AllOptionItemTables();
    open(e, tables);
}

void OptionEngine::open(OptionEdit& e, Tables tables) {
    e.table_.fill(nullptr);
    for (std::span<const OptionItem> table : tables)
        for (const OptionItem& it : table)
            if (it.number >= 0 && it.number < OptionItemCount) e.table_[size_t(it.number)] = &it;

    e.loading_ = true;
    const option opt = e.opt;
    const Optional_Ex ex = e.ex;
    const int16_t aprs = e.aprsFixPosition;

    for (int i = 0; i < OptionItemCount; ++i) {
        const OptionItem* it = e.table_[size_t(i)];
        OptionItemView& v = e.items_[size_t(i)];
        v = OptionItemView{};
        v.visible = it && Visible(e, *it);
        if (it && it->fill) v.rows = it->fill(e);
    }
    e.groupEnabled_.fill(true);

    for (int i : showOrder()) {
        const OptionItem* it = e.table_[size_t(i)];
        if (it && it->show) e.select(i, it->show(e, i));
        if (i == 48) RunEffects(e, e.table_[0], 0);
    }

    // Item 116 stays hidden whatever its flag says.
    e.items_[116].visible = false;

    e.opt = opt;
    e.ex = ex;
    e.aprsFixPosition = aprs;
    e.loading_ = false;
}

void OptionEngine::choose(OptionEdit& e, int item, int row) {
    const OptionItemView& v = e.item(item);
    const OptionItem* it = e.table_.at(size_t(item));
    if (!it || !v.enabled || !v.visible || !e.groupEnabled(it->group)) return;
    // Choosing the row already shown stores it: the row may stand in for a stored value it
    // does not represent, and the user has now picked it.
    if (row >= 0 && row == v.selected) {
        if (it->store) it->store(e, item, row);
        return;
    }
    e.select(item, row);
}

// A page rule applies an item's effects as its shown row stands, also where that row stands in
// for a stored value it does not represent; like the show pass it writes nothing.
void OptionEngine::applyPageRules(OptionEdit& e, int tab) {
    const int item = tab == 0 ? 0 : tab == 8 ? 117 : -1;
    if (item < 0) return;
    const OptionItem* it = e.table_[size_t(item)];
    const int row = e.selected(item);
    if (!it || row < 0) return;
    const option opt = e.opt;
    const Optional_Ex ex = e.ex;
    const int16_t aprs = e.aprsFixPosition;
    if (it->store) it->store(e, item, row);
    RunEffects(e, it, item);
    e.opt = opt;
    e.ex = ex;
    e.aprsFixPosition = aprs;
}

} // namespace hrx
