#pragma once
// A codeplug, the dialog's edit state over it and the item tables, for the item tests: set
// up the codeplug and the context, then Open() runs the engine's show pass as the dialog's
// opening does.

#include "editors/options/optionengine.h"
#include "editors/options/optionitems.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hrx::test {

inline QString T(int key) {
    return GetLanguageText("OTHER", key);
}

// Reads and writes one field of the edit copies as an int.
struct FieldRef {
    std::function<int(const OptionEdit&)> get;
    std::function<void(OptionEdit&, int)> set;
};
template <class T> FieldRef Field(T option::*f) {
    return {[f](const OptionEdit& e) { return int(e.opt.*f); },
            [f](OptionEdit& e, int v) { e.opt.*f = T(v); }};
}
template <class T> FieldRef Field(T Optional_Ex::*f) {
    return {[f](const OptionEdit& e) { return int(e.ex.*f); },
            [f](OptionEdit& e, int v) { e.ex.*f = T(v); }};
}

// An item with the direct rule, its field and its rows: `count` rows from `first` to `last`.
struct DirectCase {
    int item;
    FieldRef field;
    int count;
    QString first;
    QString last;
};

class OptionItemsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }

    OptionItemsTest() { InitCodeplugDefaults(data); }

    // Opens the dialog state on `data` and `context`; `prepare` may change the edit copies
    // before the show pass (as the codeplug's records would hold them).
    OptionEdit& Open(const std::function<void(OptionEdit&)>& prepare = {}) {
        edit = std::make_unique<OptionEdit>(data, context, defaultEdition);
        edit->opt = data.CodeplugSettings.option;
        edit->ex = data.Optional_Ex;
        edit->tones = data.ToneTip;
        if (prepare) prepare(*edit);
        OptionEngine::open(*edit);
        return *edit;
    }

    // The table row of item i.
    static const OptionItem& Item(int i) {
        for (std::span<const OptionItem> table : AllOptionItemTables())
            for (const OptionItem& it : table)
                if (it.number == i) return it;
        ADD_FAILURE() << "no item " << i;
        static const OptionItem none;
        return none;
    }

    // The row item i's show rule picks for the edit copies as they stand.
    int ShowRow(int i) { return Item(i).show(*edit, i); }

    // Selects row `row` of item i afresh, running its store and effects as a choice does (also
    // for hidden and disabled items, which the user cannot reach).
    void Pick(int i, int row) {
        edit->select(i, -1);
        edit->select(i, row);
    }

    // The direct rule over the value range of an item: value v shows row v, a value outside
    // the rows (below 0, at or past the row count, or `past`) shows row 0; choosing row r
    // stores r.
    void CheckDirect(const DirectCase& c, int past) {
        const int i = c.item;
        const FieldRef& field = c.field;
        const int count = c.count;
        SCOPED_TRACE(testing::Message() << "item " << i);
        ASSERT_EQ(edit->rowCount(i), count);
        EXPECT_EQ(edit->rows(i).first().text, c.first);
        EXPECT_EQ(edit->rows(i).last().text, c.last);
        for (int v : {-1, count, past}) {
            field.set(*edit, v);
            if (field.get(*edit) >= 0 && field.get(*edit) < count) continue; // a Byte's -1
            EXPECT_EQ(ShowRow(i), 0) << "value " << v;
        }
        for (int v = 0; v < count; ++v) {
            field.set(*edit, v);
            EXPECT_EQ(ShowRow(i), v) << "value " << v;
        }
        for (int r = count - 1; r >= 0; --r) {
            Pick(i, r);
            EXPECT_EQ(field.get(*edit), r) << "row " << r;
        }
    }

    QStringList Texts(int i) const {
        QStringList texts;
        for (const OptionRow& r : edit->rows(i))
            texts << r.text;
        return texts;
    }

    Codeplug data;
    EditorContext context;
    bool defaultEdition = false;
    std::unique_ptr<OptionEdit> edit;
};

} // namespace hrx::test
