// The link's windows take the program's font and make their help node current as they open,
// as the shell's other windows do.
#include "linkwindows/ui/exchangeprogresswindow.h"
#include "linkwindows/ui/modelinfowindow.h"
#include "linkwindows/ui/passworddialog.h"
#include "linkwindows/ui/portdialog.h"
#include "linkwindows/ui/radioinfowindow.h"
#include "linkwindows/ui/transferchoicedialog.h"

#include "linkwindowenv.h"
#include "widgetapp.h"

#include "link/modelinfo.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using hrx::HelpTips;
using hrx::Program;

namespace {

// Node 0 the main window, then one top-level node per window.
constexpr char WindowNodes[] = "7,7\r\n"
                               "0,frmMain,Main,0,1,0,-1,0\r\n"
                               "1,FrmProgress,Progress,0,2,0,-1,0\r\n"
                               "2,FrmComSet,Port,0,3,0,-1,0\r\n"
                               "3,Frm_Comm_Obj,Choice,0,4,0,-1,0\r\n"
                               "4,FrmEMG,Radio information,0,5,0,-1,0\r\n"
                               "5,Frm_Normal,Model information,0,6,0,-1,0\r\n"
                               "6,FrmPassWord,Password,0,-1,0,-1,0\r\n";

// Puts a small help tree into the program's global help store for one test and empties the store
// afterwards. Both tests build their windows while it is alive, because the windows look up their
// node there.
struct HelpTreeScope {
    HelpTreeScope() {
        HelpTips() = hrx::HelpTipStore{};
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which GoogleTest
        // does not allow in a constructor.
        EXPECT_TRUE(hrx::LoadHelpTreeFromBytes(WindowNodes));
        HelpTips().HelpTipsOn = true;
        HelpTips().CurHelpNode = 0;
    }
    ~HelpTreeScope() { HelpTips() = hrx::HelpTipStore{}; }
};

} // namespace

TEST(LinkUiWindowServices, EveryWindowTakesTheProgramFontAndItsHelpNode) {
    hrx::test::EnsureWidgetApp();
    hrx::test::LinkWindowEnv env;
    HelpTreeScope tree;
    // Has to be set before a window is built, since the windows are never shown and take the font
    // in their constructor. The name need not belong to an installed font: family() gives back the
    // name asked for. LinkWindowEnv resets it at the end.
    Program().SoftFont = u"HrxTestFont"_s;
    struct Case {
        const char* form;
        int node;
        // A function rather than a finished window, because building the window is what changes
        // the current node. Windows built along with the table would all have done so before the
        // loop starts.
        std::function<std::unique_ptr<QWidget>()> open;
    };
    const Case cases[] = {
        {"FrmProgress", 1,
         [] { return std::make_unique<hrx::ExchangeProgressWindow>(hrx::ExchangeKind::Read); }},
        {"FrmComSet", 2, [] { return std::make_unique<hrx::PortDialog>(); }},
        {"Frm_Comm_Obj", 3,
         [] { return std::make_unique<hrx::TransferChoiceDialog>(hrx::Comm(), false, false); }},
        {"FrmEMG", 4, [] { return std::make_unique<hrx::RadioInfoWindow>(hrx::RadioInfoData{}); }},
        {"Frm_Normal", 5,
         [] { return std::make_unique<hrx::ModelInfoWindow>(hrx::ModelInfoView{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Back to the main window's node, so that a window that sets nothing fails instead of
        // passing on what an earlier one left.
        HelpTips().CurHelpNode = 0;
        const std::unique_ptr<QWidget> window = c.open();
        EXPECT_EQ(window->font().family(), u"HrxTestFont"_s);
        EXPECT_EQ(HelpTips().CurHelpNode, c.node);
    }
}

// The password prompt takes the font only: it opens over the progress window, whose help
// node stays current.
TEST(LinkUiWindowServices, ThePasswordPromptTakesTheFontAndLeavesTheHelpNode) {
    hrx::test::EnsureWidgetApp();
    hrx::test::LinkWindowEnv env;
    HelpTreeScope tree;
    Program().SoftFont = u"HrxTestFont"_s;
    // Node 1 is the progress window's. The tree also holds node 6 for FrmPassWord, so a prompt
    // that made its own node current would be noticed: the check would find 6 instead of 1.
    HelpTips().CurHelpNode = 1;
    hrx::PasswordDialog dialog;
    EXPECT_EQ(dialog.font().family(), u"HrxTestFont"_s);
    EXPECT_EQ(HelpTips().CurHelpNode, 1);
}
