// Help-tip files and the lookup of a tip from a control's help tags.

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/helptips.h"
#include "shellprogramdirs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::HelpTips;

namespace {

// Node 0 the main window with the children Basic (-> Power) and FileExit; node 3 the window
// Frm_Opt with the child TAB1.
const QByteArray Tree = "7,6\r\n"
                        "0,\"frmMain\",\"Main window\",0,3,0,1,0\r\n"
                        "1,\"Basic\",\"Basic settings\",0,2,0,4,0\r\n"
                        "2,\"FileExit\",\"Ends the program, asking to save\",0,-1,0,-1,0\r\n"
                        "3,Frm_Opt,Optional settings,0,-1,0,5,0\r\n"
                        "4,\"Power\",\"Transmit power\",0,-1,0,-1,0\r\n"
                        "5,\"TAB1\",\"Second page\",0,-1,0,-1,0\r\n";

// Each test starts with an empty tip store and a sink that records what would be shown. The store
// and the sink outlive a single test, so both are put back afterwards.
class HelpTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HelpTips() = hrx::HelpTipStore{};
        // The lambda captures this fixture, so the previous sink must return in TearDown before
        // the fixture is destroyed.
        previous_ = hrx::SetHelpTipSink(
            [this](const QString& shownCaption, const QString& shownText, bool hasText) {
                // An empty caption or a call without text keeps the recorded value, which is why
                // tests clear text before expecting no tip.
                if (!shownCaption.isEmpty()) caption = shownCaption;
                if (hasText) text = shownText;
            });
    }
    void TearDown() override {
        hrx::SetHelpTipSink(previous_);
        HelpTips() = hrx::HelpTipStore{};
    }
    // Loading alone is not enough for a lookup: tips must be switched on, and CurHelpNode must
    // name the window whose children are searched, here node 0.
    void load(const QByteArray& bytes = Tree) {
        ASSERT_TRUE(hrx::LoadHelpTreeFromBytes(bytes));
        HelpTips().HelpTipsOn = true;
        HelpTips().CurHelpNode = 0;
    }

    QString caption;
    QString text;
    hrx::HelpTipSink previous_;
};

// The header gives 10 slots and 3 rows. Rows fill slots 0, 4 and 9, so 10 - 3 = 7 keep NodeIndex
// -1. The comma inside quotes does not split the tip text.
TEST_F(HelpTipsTest, UndefinedNodesStayEmpty) {
    load("10,3\n0,\"a\",\"A\",0,-1,0,-1,0\n4,\"b\",\"B\",0,-1,0,-1,0\n9,\"c\",\"C, with a "
         "comma\",1,-1,2,-1,3\n");
    const auto& nodes = HelpTips().HelpNodes;
    ASSERT_EQ(nodes.size(), 10u);
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                            [](const hrx::HelpNode& n) { return n.NodeIndex == -1; }),
              7);
    EXPECT_EQ(nodes[9].TipText, u"C, with a comma"_s);
    EXPECT_EQ(nodes[9].Value7, 3);
    EXPECT_TRUE(nodes[5].NodeName.isEmpty());
}

// The four cases are a tree without nodes, index 5 in a tree of 3 slots, fewer rows than the
// header declares, and a letter where a number belongs.
TEST_F(HelpTipsTest, DamagedFilesLoadNothing) {
    for (const QByteArray& bytes :
         {QByteArray("0,0\n"), QByteArray("3,1\n5,\"a\",\"A\",0,-1,0,-1,0\n"),
          QByteArray("3,2\n0,\"a\",\"A\",0,-1,0,-1,0\n"),
          QByteArray("3,1\n0,\"a\",\"A\",x,-1,0,-1,0\n")}) {
        EXPECT_FALSE(hrx::LoadHelpTreeFromBytes(bytes)) << bytes.toStdString();
        EXPECT_FALSE(HelpTips().HelpTreeLoaded);
    }
}

TEST_F(HelpTipsTest, ControlTipsDescendFromTheWindowThroughItsContainers) {
    load();
    // Tags run from the control outwards, so the lookup goes backwards: Basic under node 0, then
    // Power under Basic, which is node 4.
    hrx::ShowControlHelpTip(QStringList{u"Power"_s, u"Basic"_s});
    EXPECT_EQ(text, u"Transmit power"_s);
    // An empty container tag is skipped: Power is then looked for under the window itself.
    text.clear();
    hrx::ShowControlHelpTip(QStringList{u"Power"_s, QString()});
    EXPECT_TRUE(text.isEmpty());
    hrx::ShowControlHelpTip(QStringList{u"Basic"_s, QString()});
    EXPECT_EQ(text, u"Basic settings"_s);
    // More than six tags show nothing.
    text.clear();
    hrx::ShowControlHelpTip(QStringList(7, u"Basic"_s));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(HelpTipsTest, WindowsMenusAndTabsFindTheirNodes) {
    load();
    hrx::ShowHelpTip(0, u"CP_5N3"_s);
    EXPECT_EQ(caption, u"CP_5N3"_s);
    EXPECT_EQ(text, u"Main window"_s);
    hrx::ShowMenuHelpTip(u"FileExit"_s);
    EXPECT_EQ(text, u"Ends the program, asking to save"_s);
    // Windows are linked as siblings, so Frm_Opt is reached from node 0 by its next link to 3.
    // Later menu and tab lookups start from this node.
    hrx::SetFormHelpNode(u"Frm_Opt"_s);
    EXPECT_EQ(HelpTips().CurHelpNode, 3);
    // Tab number 1 is looked up as the tag TAB1, which is node 5 below Frm_Opt.
    hrx::ShowTabHelpTip(1);
    EXPECT_EQ(text, u"Second page"_s);
    // An unknown window sets -1 instead of keeping the last one, so no tip of another window can
    // appear.
    hrx::SetFormHelpNode(u"Frm_Unknown"_s);
    EXPECT_EQ(HelpTips().CurHelpNode, -1);
    text.clear();
    hrx::ShowMenuHelpTip(u"FileExit"_s);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(HelpTipsTest, TipsAreOffWithoutTheLanguagesFile) {
    hrx::test::ShellProgramDirs dirs;
    EXPECT_EQ(hrx::HelpTipFilePath(), dirs.dataFile(u"Help/english.HPT"_s));
    EXPECT_FALSE(hrx::LoadHelpTips());
    hrx::test::ShellProgramDirs::write(dirs.dataFile(u"Help/english.HPT"_s), Tree);
    EXPECT_TRUE(hrx::LoadHelpTips());
    // The file name follows the current language, and the load fails rather than falling back to
    // the English file that now exists.
    hrx::SetLanguage(4);
    EXPECT_FALSE(hrx::LoadHelpTips()) << "German.HPT is not there";
}

// Nodes 1 and 2 name each other as next sibling. A name in the ring is still found, while a
// missing one must end in -1 instead of circling forever.
TEST_F(HelpTipsTest, ALinkChainThatLoopsEndsTheLookup) {
    load("3,3\n0,\"w\",\"W\",0,-1,0,1,0\n1,\"a\",\"A\",0,2,0,-1,0\n2,\"b\",\"B\",0,1,0,-1,0\n");
    EXPECT_EQ(hrx::FindHelpNode(0, u"b"_s), 2);
    EXPECT_EQ(hrx::FindHelpNode(0, u"missing"_s), -1);
}

} // namespace
