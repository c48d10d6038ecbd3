// The category tree's nodes, the meaning of a node click and the window caption.

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/categorytree.h"
#include "shell/programinstance.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using hrx::NodeAction;
using hrx::Program;

namespace {

// Checks the category tree as plain data, without a window. BuildTreeNodes() returns a flat list
// in which a node names its parent by key, and the two helpers below search that list. The same
// keys go to ClassifyNodeClick() and ActivationHelpTopic(), whose answers are compared with
// tables, and MainCaption() is checked against the current file in Program(). That state is
// global, so it is reset before and after each test, and the data folder is set in the environment
// before a test asks for language texts.
class ShellTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        Program() = hrx::ProgramState{};
    }
    void TearDown() override { Program() = hrx::ProgramState{}; }
};

// Returns a pointer into the caller's list, so the list has to outlive it; that is why the tests
// keep the nodes in a local variable. An unknown key gives nullptr, which the tests use to show
// that a node is missing.
const hrx::TreeNodeDef* find(const QList<hrx::TreeNodeDef>& nodes, const QString& key) {
    const auto it = std::find_if(nodes.begin(), nodes.end(),
                                 [&key](const hrx::TreeNodeDef& n) { return n.key == key; });
    return it == nodes.end() ? nullptr : &*it;
}

// Collects direct children only, in list order, so comparing the result also checks the order on
// screen. An empty parent key asks for the top level.
QStringList childrenOf(const QList<hrx::TreeNodeDef>& nodes, const QString& parent) {
    QStringList keys;
    for (const auto& n : nodes)
        if (n.parentKey == parent) keys << n.key;
    return keys;
}

TEST_F(ShellTreeTest, WithoutNxdnTheNxdnGroupAndItsPagesAreMissing) {
    const auto nodes = hrx::BuildTreeNodes(false);
    // A single node without a parent: everything else hangs below NR.
    EXPECT_EQ(childrenOf(nodes, {}), QStringList{u"NR"_s});
    EXPECT_EQ(find(nodes, u"NR"_s)->text, u"CP_5N3"_s);
    EXPECT_EQ(childrenOf(nodes, u"NR"_s), (QStringList{u"NP"_s, u"ND"_s, u"NA"_s}));
    // Looked up in the whole list and not only below NR, so a page left behind under another
    // parent would be found too. N400 and N403 stand for the first and last page of N40.
    for (const QString& key : {u"NB"_s, u"N10"_s, u"N11"_s, u"N35"_s, u"N36"_s, u"N37"_s, u"N40"_s,
                               u"N400"_s, u"N403"_s})
        EXPECT_EQ(find(nodes, key), nullptr) << key.toStdString();
    EXPECT_EQ(
        childrenOf(nodes, u"NP"_s),
        (QStringList{u"N0"_s, u"N2"_s, u"N3"_s, u"N9"_s, u"N39"_s, u"N12"_s, u"N13"_s, u"N18"_s,
                     u"N20"_s, u"N21"_s, u"N26"_s, u"N27"_s, u"N28"_s, u"N29"_s, u"N33"_s}));
    EXPECT_EQ(childrenOf(nodes, u"N41"_s), (QStringList{u"N42"_s, u"N43"_s}));
    EXPECT_EQ(find(nodes, u"N338"_s)->text, hrx::GetLanguageText("OTHER", 12038));
    EXPECT_TRUE(find(nodes, u"NP"_s)->expanded);
    EXPECT_FALSE(find(nodes, u"ND"_s)->expanded);
}

TEST_F(ShellTreeTest, PageNodesNameTheRecordsOfTheirPage) {
    const auto nodes = hrx::BuildTreeNodes(true);
    EXPECT_EQ(childrenOf(nodes, u"NR"_s), (QStringList{u"NP"_s, u"ND"_s, u"NB"_s, u"NA"_s}));
    // Pages hold 20000 records, so 500000 records need 25. The key is C17 followed by the page
    // index from 0: page 24 starts at 24 * 20000 + 1 = 480001.
    EXPECT_EQ(childrenOf(nodes, u"N17"_s).size(), 25);
    EXPECT_EQ(find(nodes, u"C170"_s)->text, u"1---20000"_s);
    EXPECT_EQ(find(nodes, u"C1724"_s)->text, u"480001---500000"_s);
    EXPECT_EQ(childrenOf(nodes, u"N40"_s),
              (QStringList{u"N400"_s, u"N401"_s, u"N402"_s, u"N403"_s}));
    // The NXDN received-contact list ends at 66,000.
    EXPECT_EQ(find(nodes, u"N403"_s)->text, u"60001---66000"_s);
    EXPECT_TRUE(find(nodes, u"N40"_s)->expanded);
    EXPECT_FALSE(find(nodes, u"N17"_s)->expanded);
}

TEST_F(ShellTreeTest, EveryNodeCaptionHasAnEnglishText) {
    for (int key : hrx::TreeCaptionKeys())
        EXPECT_FALSE(hrx::GetLanguageText("OTHER", key).isEmpty()) << key;
    // Clicks and lookups know a node by its key alone, so a key that occurred twice would make one
    // of the two nodes unreachable.
    QSet<QString> keys;
    for (const auto& n : hrx::BuildTreeNodes(true)) {
        EXPECT_FALSE(n.text.isEmpty()) << n.key.toStdString();
        EXPECT_FALSE(keys.contains(n.key)) << n.key.toStdString();
        keys.insert(n.key);
    }
}

TEST_F(ShellTreeTest, NodeClicksAreClassified) {
    // A view, page or dialog that does not apply is -1 or empty, and the loop compares these as
    // well, so a click cannot carry a stray value.
    struct Case {
        QString key;
        NodeAction action;
        int view;
        int page;
        QString dialog;
        bool rxMode;
    };
    // The number in a key is not always the view: N19 shows view 19, but N32 shows 20 and N33
    // shows 7. Page keys split into view and index, C1724 into 17 and 24, N403 into view 24 and
    // page 3. N404 is one past the last page and C17x has no number, so both do nothing. Of these
    // rows only N37 turns the receive mode off.
    const Case cases[] = {
        {u"N0"_s, NodeAction::ShowView, 0, -1, {}, true},
        {u"N19"_s, NodeAction::ShowView, 19, -1, {}, true},
        {u"N32"_s, NodeAction::ShowView, 20, -1, {}, true},
        {u"N33"_s, NodeAction::ShowView, 7, -1, {}, true},
        {u"N36"_s, NodeAction::ShowView, 21, -1, {}, true},
        {u"N37"_s, NodeAction::ShowView, 22, -1, {}, false},
        {u"N39"_s, NodeAction::ShowView, 23, -1, {}, true},
        {u"N42"_s, NodeAction::ShowView, 25, -1, {}, true},
        {u"N43"_s, NodeAction::ShowView, 26, -1, {}, true},
        {u"N20"_s, NodeAction::OpenDialog, -1, -1, u"Frm_Normal"_s, true},
        {u"N21"_s, NodeAction::OpenDialog, -1, -1, u"Frm_Opt"_s, true},
        {u"N29"_s, NodeAction::OpenDialog, -1, -1, u"Frm_APRS"_s, true},
        {u"N35"_s, NodeAction::OpenDialog, -1, -1, u"Frm_X_NxdnSetting"_s, true},
        {u"N338"_s, NodeAction::OpenDialog, -1, -1, u"Frm_Master_Id"_s, true},
        {u"N27"_s, NodeAction::RadioInfoRead, -1, -1, {}, true},
        {u"N40"_s, NodeAction::GroupHelpTip, -1, -1, {}, true},
        {u"N41"_s, NodeAction::GroupHelpTip, -1, -1, {}, true},
        {u"N25"_s, NodeAction::None, -1, -1, {}, true},
        {u"NR"_s, NodeAction::None, -1, -1, {}, true},
        {u"NB"_s, NodeAction::None, -1, -1, {}, true},
        {u"C170"_s, NodeAction::ShowPage, 17, 0, {}, true},
        {u"C1724"_s, NodeAction::ShowPage, 17, 24, {}, true},
        {u"N403"_s, NodeAction::ShowPage, 24, 3, {}, true},
        {u"N404"_s, NodeAction::None, -1, -1, {}, true},
        {u"C17x"_s, NodeAction::None, -1, -1, {}, true},
        {u"N999"_s, NodeAction::None, -1, -1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const hrx::NodeClick click = hrx::ClassifyNodeClick(c.key);
        EXPECT_EQ(click.action, c.action);
        EXPECT_EQ(click.view, c.view);
        EXPECT_EQ(click.page, c.page);
        EXPECT_EQ(click.dialog, c.dialog);
        EXPECT_EQ(click.nxdnContactsRxMode, c.rxMode);
    }
    EXPECT_EQ(hrx::ClassifyNodeClick(u"N40"_s).helpTag, u"LIST NX Digital Contact list"_s);
    EXPECT_EQ(hrx::ClassifyNodeClick(u"N41"_s).helpTag, u"LISTRepeater whitelist"_s);
}

// The activation shows the topic of the view on screen, whichever node is selected (a view of
// a node above 19, a dialog's node, none after a refill); the APRS node shows its page's.
TEST_F(ShellTreeTest, ActivationShowsTheTopicOfTheViewOnScreen) {
    struct Case {
        QString key;
        int shownView;
        int grid;
        QString form;
    };
    // The grid follows the view and not the key: N21 opens a dialog, yet with view 9 on screen the
    // topic is grid 9, and an empty key with view 18 gives 18. N29 alone names a form and no grid.
    // The views -1 and 27 have no topic, so the grid is -1.
    const Case cases[] = {
        {u"N0"_s, 0, 0, {}},      {u"N19"_s, 19, 19, {}},  {u"N29"_s, 3, -1, u"Frm_APRS"_s},
        {u"N33"_s, 7, 7, {}},     {u"N39"_s, 23, 23, {}},  {u"N21"_s, 9, 9, {}},
        {u"C1724"_s, 17, 17, {}}, {u"N403"_s, 24, 24, {}}, {QString(), 18, 18, {}},
        {u"N0"_s, -1, -1, {}},    {u"N0"_s, 27, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + " " + std::to_string(c.shownView));
        const hrx::ActivationTopic topic = hrx::ActivationHelpTopic(c.key, c.shownView);
        EXPECT_EQ(topic.grid, c.grid);
        EXPECT_EQ(topic.form, c.form);
    }
}

TEST_F(ShellTreeTest, CaptionNamesBandTextAndFile) {
    const QString file = hrx::GetLanguageText("OTHER", 2012);
    const QString version = hrx::GetLanguageText("OTHER", 2200);
    // The expected captions are built from this same text. If it were empty on both sides, the
    // comparisons would still pass without the language file.
    ASSERT_FALSE(file.isEmpty());
    Program().CurrentFile = u"/home/u/a.rdt"_s;
    EXPECT_EQ(hrx::MainCaption(false),
              u"CP_5N3[:UHF{400 - 480 MHz} VHF{136 - 174 MHz}]["_s + file + u":/home/u/a.rdt]"_s);
    // The long form is the plain caption with the version added at its end, so a change to the
    // plain one carries over.
    EXPECT_EQ(hrx::MainCaption(true), hrx::MainCaption(false) + u" "_s + version + u" 1.00 d"_s);
    // With no file open the file name is empty.
    Program().CurrentFile.clear();
    EXPECT_TRUE(hrx::MainCaption(false).endsWith(u"["_s + file + u":]"_s));
}

} // namespace
