// The programmable-key items 14-23: which functions each key offers, how a code is shown and
// stored, the long-press lock and the quick-help texts.

#include "basicitemsfixture.h"

#include "editors/options/keyitems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Adds access to the function codes behind a key's rows and to the radio features that decide
// which codes are offered.
class KeyItemsTest : public OptionItemsTest {
protected:
    // Returns the codes the rows carry, not their positions. It reads the current edit, so Open
    // has to come first.
    QList<int> Codes(int item) const {
        QList<int> codes;
        for (const OptionRow& r : edit->rows(item))
            codes << r.value;
        return codes;
    }
    // Call this before Open, since the lists follow the features the context holds at that moment.
    // GPS is flag 5 and APRS is flag 8.
    void SetFlags(bool nxdn, bool gps, bool aprs) {
        context.nxdn = nxdn;
        context.extendedFlags[5] = gps ? 1 : 0;
        context.extendedFlags[8] = aprs ? 1 : 0;
    }
};

// Codes 1 to 30 map to key 30049 + code and codes 31 to 66 to key 39169 + code, so the seam
// between 30 and 31 is tested on both sides. Code 0 has a key of its own, and codes outside 0 to
// 66 have no name.
TEST_F(KeyItemsTest, FunctionNamesComeFromTwoKeyRanges) {
    EXPECT_EQ(KeyFunctionName(0), T(39006));
    EXPECT_EQ(KeyFunctionName(1), T(30050));
    EXPECT_EQ(KeyFunctionName(30), T(30079));
    EXPECT_EQ(KeyFunctionName(31), T(39200));
    EXPECT_EQ(KeyFunctionName(66), T(39235));
    EXPECT_TRUE(KeyFunctionName(67).isEmpty());
    EXPECT_TRUE(KeyFunctionName(-1).isEmpty());
}

TEST_F(KeyItemsTest, EachKeyListsTheFunctionsItMayTake) {
    struct Case {
        int item;
        bool flags; // NXDN, GPS and APRS all on, or all off
        int count;
        QList<int> absent;
        QList<int> present;
    };
    // The counts follow from 67 codes, 0 to 66. Items 17 and 18 lose code 9, leaving 66; the
    // long-press items 19 and 23 lose 9, 12, 18 and 46, leaving 63. With the features off, six
    // more codes go (17, 35, 37, 40, 43 and 62), which gives 61 for item 14 and 57 for item 23.
    const std::vector<Case> cases{
        {14, true, 67, {}, {0, 9, 12, 17, 18, 35, 37, 40, 43, 46, 62, 66}},
        {16, true, 67, {}, {9}},
        {17, true, 66, {9}, {12, 18, 46}},
        {18, true, 66, {9}, {12, 18, 46}},
        {19, true, 63, {9, 12, 18, 46}, {17, 62}},
        {23, true, 63, {9, 12, 18, 46}, {40, 43}},
        {14, false, 61, {17, 35, 37, 40, 43, 62}, {9, 12}},
        {23, false, 57, {9, 12, 17, 18, 35, 37, 40, 43, 46, 62}, {0, 1, 66}},
    };
    for (const Case& c : cases) {
        SetFlags(c.flags, c.flags, c.flags);
        Open();
        SCOPED_TRACE(testing::Message() << "item " << c.item << " flags " << c.flags);
        const QList<int> codes = Codes(c.item);
        EXPECT_EQ(codes.size(), c.count);
        EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
        for (int code : c.absent)
            EXPECT_FALSE(codes.contains(code)) << code;
        for (int code : c.present)
            EXPECT_TRUE(codes.contains(code)) << code;
        EXPECT_EQ(edit->rows(c.item).first().text, T(39006));
    }
    // Each flag admits only its own codes.
    SetFlags(true, false, false);
    Open();
    // NXDN alone brings code 62 but not 17; APRS alone, below, brings 43 but not 62.
    EXPECT_TRUE(Codes(14).contains(62));
    EXPECT_FALSE(Codes(14).contains(17));
    SetFlags(false, false, true);
    Open();
    EXPECT_TRUE(Codes(14).contains(43));
    EXPECT_FALSE(Codes(14).contains(62));
}

TEST_F(KeyItemsTest, ChoosingAFunctionStoresItsCode) {
    SetFlags(true, true, true);
    Open();
    // One short-press and one long-press item. Item 19 shows why the code and not the row must be
    // stored: it has no code 9, so its row 9 stands for code 10.
    for (int item : {14, 19}) {
        for (int r = 0; r < edit->rowCount(item); ++r) {
            OptionEngine::choose(*edit, item, r);
            EXPECT_EQ(edit->opt.option_key[size_t(item - 14)].pf, edit->rows(item).at(r).value)
                << "item " << item << " row " << r;
        }
    }
}

// A stored code and what its item should show. The entry is the index into option_key, and the
// item number is 14 + entry.
struct ShownCode {
    int entry;
    int code;
    bool offered; // shown by name; otherwise the first row is shown
};

TEST_F(KeyItemsTest, ACodeTheKeyDoesNotOfferShowsTheFirstRowAndIsKeptUntilChosen) {
    // Codes are refused for three reasons here: the key may not take them (9 on item 17, 46 on
    // item 23, 12 on item 19), the radio lacks the feature (62, 17, 35, 37, 40, 43), or no
    // function has the number (67 and -1).
    const std::vector<ShownCode> cases{
        {3, 9, false},  {0, 9, true},   {9, 46, false}, {4, 46, true},  {5, 12, false},
        {0, 62, false}, {0, 17, false}, {2, 35, false}, {1, 37, false}, {0, 40, false},
        {0, 43, false}, {0, 67, false}, {0, -1, false}, {7, 66, true},
    };
    for (const ShownCode& c : cases) {
        OptionEdit& e =
            Open([&](OptionEdit& x) { x.opt.option_key[size_t(c.entry)].pf = int16_t(c.code); });
        const int item = 14 + c.entry;
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " code " << c.code);
        EXPECT_EQ(e.selectedText(item), c.offered ? KeyFunctionName(c.code) : T(39006));
        EXPECT_EQ(e.opt.option_key[size_t(c.entry)].pf, c.code);
    }
    OptionEngine::choose(*edit, 14, 0);
    EXPECT_EQ(edit->opt.option_key[0].pf, 0);
}

TEST_F(KeyItemsTest, AlarmOnAShortPressLocksTheLongPressOfTheSameKey) {
    // Code 12 is the alarm. Entries 0 to 4 are the short presses and 5 to 9 the long presses of
    // the same keys, so entry 0 locks item 19 and leaves item 20, the next key, free. The locked
    // item keeps its function 7.
    OptionEdit& e = Open([](OptionEdit& x) {
        x.opt.option_key[0].pf = 12;
        x.opt.option_key[5].pf = 7;
    });
    EXPECT_FALSE(e.item(19).enabled);
    EXPECT_TRUE(e.item(20).enabled);
    EXPECT_EQ(e.selectedText(19), KeyFunctionName(7));
    EXPECT_EQ(e.opt.option_key[5].pf, 7);
    // A locked item takes no choice.
    OptionEngine::choose(e, 19, 0);
    EXPECT_EQ(e.opt.option_key[5].pf, 7);

    // Row 1 is another function, so the lock is lifted at once.
    OptionEngine::choose(e, 14, 1);
    EXPECT_TRUE(e.item(19).enabled);
    // The row is looked up by name because rows and codes drift apart: item 18 has no code 9,
    // which puts code 12 on row 11.
    const int alarmRow = e.rowOfText(18, KeyFunctionName(12));
    OptionEngine::choose(e, 18, alarmRow);
    EXPECT_FALSE(e.item(23).enabled);
    EXPECT_TRUE(e.item(19).enabled);
}

TEST_F(KeyItemsTest, AChosenFunctionPutsItsHelpTextIntoTheQuickHelp) {
    OptionEdit& e = Open();
    // Opening may already have left a text here, so it is cleared to make sure the text below
    // comes from the choice.
    e.quickHelp.clear();
    OptionEngine::choose(e, 14, e.rowOfText(14, KeyFunctionName(12)));
    EXPECT_EQ(e.quickHelp,
              u"Long press the key to start alarm, short press again to exit the alarm."_s);
    OptionEngine::choose(e, 15, 0);
    EXPECT_EQ(e.quickHelp, u"No Function"_s);
    // The hot-key functions are named "P1" to "P6" here, which the help table does not know.
    OptionEngine::choose(e, 15, e.rowOfText(15, KeyFunctionName(20)));
    EXPECT_EQ(e.quickHelp, u"No Function"_s);
}

TEST_F(KeyItemsTest, OpeningLeavesTheHelpTextOfTheLastKeyWithOne) {
    OptionEdit& e = Open([](OptionEdit& x) {
        // Function 20 has no help text, so the keys set to it cannot overwrite anything. Of the
        // two keys that do have one, entry 6 comes after entry 2 and its text remains.
        for (option_key& k : x.opt.option_key)
            k.pf = 20;
        x.opt.option_key[2].pf = 7;
        x.opt.option_key[6].pf = 52;
    });
    EXPECT_EQ(e.quickHelp, KeyFunctionHelp(u"VFO SCAN"_s));
    EXPECT_TRUE(e.quickHelp.contains(u'\n'));
}

TEST_F(KeyItemsTest, HelpNamesAreComparedExactly) {
    // Hot-key names share one text. Case and trailing blanks count, so "vox" and "Vox " find
    // nothing.
    EXPECT_EQ(KeyFunctionHelp(u"Hot Key 4"_s), KeyFunctionHelp(u"Hot Key 1"_s));
    EXPECT_FALSE(KeyFunctionHelp(u"Hot Key 1"_s).isEmpty());
    EXPECT_TRUE(KeyFunctionHelp(u"vox"_s).isEmpty());
    EXPECT_TRUE(KeyFunctionHelp(u"Vox "_s).isEmpty());
    EXPECT_EQ(KeyFunctionHelp(u"Programming Scan"_s).section(u'\n', 0, 0),
              u"Press the key to start or stop the VFO scan.   "_s);
}

// A language file in which two functions share a name: that name stores the lower code.
TEST_F(KeyItemsTest, TwoFunctionsNamedAlikeStoreTheLowerCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"language"_s));
    QFile source(QStringLiteral(HRX_DATA_DIR) + u"/language/english.ini"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray ini = source.readAll();
    // Key 30052 names code 3 and now reads like 30051, the name of code 2. The leading line break
    // ties the match to the start of a line.
    ini.replace("\n30052=Talk Around", "\n30052=Power");
    QFile copy(dir.filePath(u"language/english.ini"_s));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(ini);
    copy.close();
    // Puts the data directory back even when an assertion leaves the test early, so that later
    // tests do not read the changed names. As it is declared after the temporary directory, it
    // runs before that directory is removed.
    struct DataDirGuard {
        ~DataDirGuard() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }
    } guard;
    qputenv("HRX_DATA_DIR", dir.path().toUtf8());

    OptionEdit& e = Open([](OptionEdit& x) { x.opt.option_key[0].pf = 3; });
    const QString power = KeyFunctionName(2);
    EXPECT_EQ(KeyFunctionName(3), power);
    // Both names match, and the first one found is row 2, although code 3 is stored. Choosing row
    // 3 then stores 2 for the same reason.
    EXPECT_EQ(e.selected(14), 2);
    OptionEngine::choose(e, 14, 3);
    EXPECT_EQ(e.opt.option_key[0].pf, 2);
}

} // namespace
} // namespace hrx::test
