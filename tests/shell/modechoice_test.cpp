// The mode dialog's form: its captions by edition and the two modes kept in "mysetup.ini".

#include "core/records/programstate.h"
#include "core/services/mysetup.h"
#include "shell/modechoice.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shellprogramdirs.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using hrx::ModeChoice;
using hrx::Program;
using hrx::Shell;
using hrx::test::ShellProgramDirs;

namespace {

// Each test gets its own program directories and a fresh ShellState. This class does not reset
// Program(), so a test sets the fields of it that it relies on.
class ToolMode : public ::testing::Test {
protected:
    void SetUp() override {
        dirs_ = std::make_unique<ShellProgramDirs>();
        Shell() = hrx::ShellState{};
    }
    void TearDown() override {
        Shell() = hrx::ShellState{};
        dirs_.reset();
    }
    // Puts the body under the [language] section; its lines bring their own CRLF endings.
    void writeSetup(const QByteArray& body) {
        ShellProgramDirs::write(dirs_->userFile(u"language/mysetup.ini"_s),
                                "[language]\r\n" + body);
    }
    QByteArray setupFile() const {
        return ShellProgramDirs::read(dirs_->userFile(u"language/mysetup.ini"_s));
    }

    std::unique_ptr<ShellProgramDirs> dirs_;
};

TEST_F(ToolMode, TheDefaultEditionShowsChineseCaptionsTheOthersEnglishOnes) {
    // Set before each form is built, so that the form finds the edition whose captions are
    // expected.
    Program().IsDefaultEdition = true;
    ModeChoice chinese;
    // This caption has a line break in it, so its two lines are compared as a list.
    EXPECT_EQ(chinese.caption(0).split(u'\n'),
              (QStringList{u"联系人姓名不唯一"_s, u"信道名不唯一"_s}));
    EXPECT_EQ(chinese.caption(1), u"盲人模式"_s);

    Program().IsDefaultEdition = false;
    ModeChoice english;
    EXPECT_EQ(english.caption(0), u"Channel Name/TX Freq/RX Freq is  not unique"_s);
    EXPECT_EQ(english.caption(1), u"Blind Mode"_s);
    for (const ModeChoice* c : {&chinese, &english}) {
        EXPECT_EQ(c->windowTitle(), u"Mode Select"_s);
        EXPECT_EQ(c->okCaption(), u"&OK"_s);
        EXPECT_EQ(c->cancelCaption(), u"&Cancel"_s);
    }
}

TEST_F(ToolMode, TickingTheBlindBoxStoresOneUnderBlindAndChangesNothingElse) {
    writeSetup("comPort=/dev/ttyUSB0\r\nSameName=1\r\nblind=0\r\nLastFile=/tmp/a.rdt\r\n");
    Program().SameName = 2; // any value of 1 or more ticks the box
    ModeChoice choice;
    EXPECT_TRUE(choice.sameName());
    EXPECT_FALSE(choice.blind());
    choice.setBlind(true);
    ASSERT_TRUE(choice.accept());

    EXPECT_EQ(Shell().Blind, 1);
    // The box knows just ticked or not, so the 2 set above comes back as 1 after accept(), in the
    // program state and in the file alike.
    EXPECT_EQ(Program().SameName, 1);
    EXPECT_EQ(hrx::ReadMySetupKey(u"blind"_s), u"1"_s);
    EXPECT_EQ(hrx::ReadMySetupKey(u"SameName"_s), u"1"_s);
    // Storing the two modes must leave the other keys of the section in place.
    EXPECT_EQ(hrx::ReadMySetupKey(u"comPort"_s), u"/dev/ttyUSB0"_s);
    EXPECT_EQ(hrx::ReadMySetupKey(u"LastFile"_s), u"/tmp/a.rdt"_s);
}

TEST_F(ToolMode, UntickedBoxesStoreZeroAndCancelStoresNothing) {
    writeSetup("SameName=1\r\nblind=1\r\n");
    Program().SameName = 1;
    Shell().Blind = 1;
    {
        // Cancel: the form is dropped without OK.
        ModeChoice cancelled;
        // Both boxes differ from the stored values here, so a form that stored anything without
        // accept() would show in the checks after the block.
        cancelled.setSameName(false);
        cancelled.setBlind(false);
    }
    EXPECT_EQ(Program().SameName, 1);
    EXPECT_EQ(Shell().Blind, 1);
    // Compared byte by byte: even a rewrite with the same values but another layout would fail.
    EXPECT_EQ(setupFile(), "[language]\r\nSameName=1\r\nblind=1\r\n");

    ModeChoice choice;
    choice.setSameName(false);
    choice.setBlind(false);
    ASSERT_TRUE(choice.accept());
    EXPECT_EQ(Program().SameName, 0);
    EXPECT_EQ(Shell().Blind, 0);
    EXPECT_EQ(hrx::ReadMySetupKey(u"SameName"_s), u"0"_s);
    EXPECT_EQ(hrx::ReadMySetupKey(u"blind"_s), u"0"_s);
}

} // namespace
