// The auto-repeater offset editor: the value's bounds and messages, and the choices that
// follow an emptied entry.

#include "listeditorfixture.h"

#include "editors/channels/autorepeatereditor.h"

#include "core/services/language.h"

namespace hrx {
namespace {

// Checks what the auto-repeater offset editor stores for typed text, and how saving an entry
// affects the settings that refer to it. Rows count from 1 and the stored offsets from 0, so row 3
// is offset 2. An offset of zero marks an entry as empty.
class AutoRepeaterEditorTest : public test::ListEditorFixture {
protected:
    AutoRepeaterEditor Open(int row) {
        AutoRepeaterEditor ed(cp(), Context(AutoRepeaterView, row));
        ed.load();
        return ed;
    }
};

TEST_F(AutoRepeaterEditorTest, TheSaveStoresTheCheckedValue) {
    struct Case {
        const char* typed;
        double stored;
        int key; // 0 no message
    } cases[] = {
        {"0.6", 0.6, 0},        {"90", 90.0, 0},      {"90.00001", 90.0, 99024},
        {"0.0005", 0.0, 99023}, {"0.000001", 0.0, 0}, {"", 0.0, 0},
        {"1.2.3", 0.0, 0},      {"-5", 5.0, 0},       {"0.001", 0.001, 0},
    };
    for (const Case& c : cases) {
        messages().clear();
        AutoRepeaterEditor ed = Open(3);
        ed.editOffset(QString::fromLatin1(c.typed));
        EXPECT_EQ(ed.save(SaveAction::Close), SaveResult::Closed) << c.typed;
        EXPECT_DOUBLE_EQ(cp().AutoRepFreqs[2], c.stored) << c.typed;
        EXPECT_EQ(messages(), c.key ? QStringList{GetLanguageText("OTHER", c.key)} : QStringList{})
            << c.typed;
    }
    cp().AutoRepFreqs[2] = 0.6;
    EXPECT_EQ(Open(3).offset(), QStringLiteral("0.60000"));
    cp().AutoRepFreqs[2] = 0.0;
    EXPECT_EQ(Open(3).offset(), QStringLiteral("0.00000"));
}

TEST_F(AutoRepeaterEditorTest, AnEmptiedEntryIsNoLongerChosen) {
    cp().AutoRepFreqs[6] = 5.0;
    cp().AutoRepFreqs[8] = 0.6;
    option& opt = cp().CodeplugSettings.option;
    // These choices are entry numbers with 0 for none: 7 refers to offset 6, which is emptied
    // below, and 9 to offset 8, which must stay chosen.
    opt.UhfAutoRep = 7;
    opt.VhfAutoRep = 9;
    AutoRepeaterEditor ed = Open(7);
    ed.editOffset(QStringLiteral("0"));
    ASSERT_EQ(ed.save(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(opt.UhfAutoRep, 0);
    EXPECT_EQ(opt.VhfAutoRep, 9);
    EXPECT_EQ(ed.row(), 8);
}

TEST_F(AutoRepeaterEditorTest, TheLastEntryDisablesNext) {
    // The list has 250 entries, so 249 is the last row with a next one.
    EXPECT_FALSE(Open(250).navigation().nextEnabled);
    EXPECT_TRUE(Open(249).navigation().nextEnabled);
}

} // namespace
} // namespace hrx
