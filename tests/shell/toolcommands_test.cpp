// The tool and help commands around their windows: quick-help topics, the default-channel
// template mode, the tree rebuilt after the options dialog, and the help page lookup.

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/toolcommands.h"
#include "shellprogramdirs.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using hrx::HelpTips;
using hrx::Program;
using hrx::test::ShellProgramDirs;

namespace {

// The main window's node with the topics of three commands.
const QByteArray ToolTree = "4,4\r\n"
                            "0,\"frmMain\",\"Main window\",0,-1,0,1,0\r\n"
                            "1,\"ToolMode\",\"Name rules and blind mode\",0,2,0,-1,0\r\n"
                            "2,\"ToolOptions\",\"Optional radio features\",0,3,0,-1,0\r\n"
                            "3,\"ToolDefaultChannelInformation\",\"New channels\",0,-1,0,-1,0\r\n";

// The help store, its sink and the program's mode flag are shared by the whole test program, so
// each test starts from a fresh store and hands back the sink it found.
class ToolCommands : public ::testing::Test {
protected:
    void SetUp() override {
        HelpTips() = hrx::HelpTipStore{};
        ASSERT_TRUE(hrx::LoadHelpTreeFromBytes(ToolTree));
        HelpTips().HelpTipsOn = true;
        HelpTips().CurHelpNode = 0;
        // A command without a topic may still call the sink, with has false. Keeping the old text
        // then is what lets a test see that the pane was left alone.
        previous_ = hrx::SetHelpTipSink([this](const QString&, const QString& text, bool has) {
            if (has) shown = text;
        });
        Program().IsDefaultChannelMode = false;
    }
    void TearDown() override {
        // The sink set in SetUp holds this fixture's address, so it must be gone before the
        // fixture is destroyed.
        hrx::SetHelpTipSink(previous_);
        HelpTips() = hrx::HelpTipStore{};
        Program().IsDefaultChannelMode = false;
    }

    // A marker that is no topic's text: finding it unchanged means that nothing was shown.
    QString shown = u"as it was"_s;
    hrx::HelpTipSink previous_;
};

TEST_F(ToolCommands, ACommandShowsItsTopicBeforeItsWindowAndOneWithoutLeavesThePane) {
    QString seenByWindow;
    // The menu name finds the node ToolMode, without its Mnu. The text is copied inside the
    // window's callback, because a check after the call would also pass if the topic came only
    // once the window had closed.
    hrx::RunToolCommand(u"MnuToolMode"_s, [&] { seenByWindow = shown; });
    EXPECT_EQ(seenByWindow, u"Name rules and blind mode"_s);

    // The first command left its topic here, so the marker is put back. ToolZoneHide has no node
    // in the tree, yet its window must still open.
    shown = u"as it was"_s;
    bool opened = false;
    hrx::RunToolCommand(u"MnuToolZoneHide"_s, [&] { opened = true; });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, u"as it was"_s);
}

TEST_F(ToolCommands, TheDefaultChannelModeHoldsOnlyWhileTheEditorRuns) {
    bool modeInEditor = false;
    // The flag is read while the editor callback runs, as it is already cleared when the command
    // returns.
    hrx::RunDefaultChannelCommand([&] { modeInEditor = Program().IsDefaultChannelMode; });
    EXPECT_TRUE(modeInEditor);
    EXPECT_EQ(shown, u"New channels"_s);
    EXPECT_FALSE(Program().IsDefaultChannelMode) << "the grid's editor edits channels again";

    // An editor that throws must not leave the mode on, and its exception has to reach the caller:
    // clearing the flag only after a normal return would fail the check below.
    EXPECT_THROW(hrx::RunDefaultChannelCommand([] { throw std::runtime_error("editor failed"); }),
                 std::runtime_error);
    EXPECT_FALSE(Program().IsDefaultChannelMode);
}

TEST_F(ToolCommands, TheOptionsDialogRebuildsTheTreeOnlyAfterOk) {
    for (const bool ok : {true, false}) {
        int rebuilt = 0;
        // The first callback stands for the dialog and returns whether OK was chosen, the second
        // for the rebuild. True must give one rebuild and false none, counted afresh in each
        // round.
        hrx::RunAnnexCommand([ok] { return ok; }, [&rebuilt] { ++rebuilt; });
        EXPECT_EQ(rebuilt, ok ? 1 : 0) << (ok ? "OK" : "Cancel");
    }
    EXPECT_EQ(shown, u"Optional radio features"_s);
}

TEST(ToolHelpPage, TheCurrentLanguagesPageElseTheEnglishOneElseNone) {
    ShellProgramDirs dirs;
    EXPECT_TRUE(hrx::HelpPagePath().isEmpty());

    // Language 4 looks for German.html. Only the English page exists so far, so that one is the
    // answer.
    hrx::SetLanguage(4);
    ShellProgramDirs::write(dirs.dataFile(u"Help/english.html"_s), "<html></html>");
    EXPECT_EQ(hrx::HelpPagePath(), dirs.dataFile(u"Help/english.html"_s));

    // The language is not set again: the page is found because each call looks at the files anew.
    ShellProgramDirs::write(dirs.dataFile(u"Help/German.html"_s), "<html></html>");
    EXPECT_EQ(hrx::HelpPagePath(), dirs.dataFile(u"Help/German.html"_s));
    // Names are looked up with their exact case.
    ShellProgramDirs::write(dirs.dataFile(u"Help/russian.html"_s), "<html></html>");
    // Language 5 finds no page under its own name, since russian.html differs in case, and falls
    // back to English although the German page is there too.
    hrx::SetLanguage(5);
    EXPECT_EQ(hrx::HelpPagePath(), dirs.dataFile(u"Help/english.html"_s));
}

} // namespace
