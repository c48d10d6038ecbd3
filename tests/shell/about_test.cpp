// The about box's form: its texts, the version line and the communication-log switch.

#include "core/records/programstate.h"
#include "core/services/reporter.h"
#include "link/linkstate.h"
#include "shell/about.h"
#include "shell/programinstance.h"
#include "shellprogramdirs.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::AboutBox;
using hrx::Link;
using hrx::ProgramVersion;
using hrx::test::ShellProgramDirs;

namespace {

// Gives each test the English language file in a program folder of its own. The log switch behind
// Link() is shared by the whole process, so its value is saved before a test and put back
// afterwards, also when the test fails.
class ToolAbout : public ::testing::Test {
protected:
    void SetUp() override {
        ShellProgramDirs::write(
            dirs_.dataFile(u"language/english.ini"_s),
            ShellProgramDirs::read(
                QDir(QStringLiteral(HRX_DATA_DIR)).filePath(u"language/english.ini"_s)));
        logWas_ = Link().LogOn;
    }
    void TearDown() override { Link().LogOn = logWas_; }

    ShellProgramDirs dirs_;
    bool logWas_ = false;
};

TEST_F(ToolAbout, TheVersionJoinsMinorAndRevisionWithoutASeparator) {
    struct Case {
        ProgramVersion version;
        const char16_t* text;
    };
    // The revision is not padded: 1, 0, 5 gives 1.05 and 2, 1, 12 gives 2.112, so different
    // versions can share a text, as 2, 11, 2 would read the same.
    const Case cases[] = {
        {{1, 0, 5}, u"Version 1.05"}, {{2, 1, 12}, u"Version 2.112"}, {{1, 0, 0}, u"Version 1.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(AboutBox(c.version).versionText(), QString::fromUtf16(c.text));
}

TEST_F(ToolAbout, TextsComeFromTheLanguageFileExceptTheFixedCaptions) {
    // One box serves both editions below. Its captions change with the flag although it was built
    // before, so they are chosen at each call and not stored at construction.
    const AboutBox box;
    EXPECT_EQ(box.windowTitle(), u"About"_s);
    EXPECT_EQ(box.okCaption(), u"OK"_s);
    EXPECT_EQ(box.title(), u"CP_5N3"_s);
    EXPECT_FALSE(box.disclaimer().isEmpty());
    EXPECT_FALSE(box.description().isEmpty());
    EXPECT_NE(box.disclaimer(), box.description());
    // The default edition keeps its own fixed captions; the others take the language file's.
    hrx::Program().IsDefaultEdition = true;
    EXPECT_EQ(box.logCaption(), u"通信Log"_s);
    EXPECT_EQ(box.showLogCaption(), u"显示Log"_s);
    EXPECT_EQ(box.sysInfoCaption(), u"系统信息(&S)..."_s);
    EXPECT_EQ(hrx::SystemInformationUnavailableText(), u"此时系统信息不可用"_s);
    hrx::Program().IsDefaultEdition = false;
    EXPECT_EQ(box.logCaption(), u"Communication Log"_s);
    EXPECT_EQ(box.showLogCaption(), u"Show Log"_s);
    EXPECT_EQ(box.sysInfoCaption(), u"&System Info..."_s);
    EXPECT_EQ(hrx::SystemInformationUnavailableText(),
              u"System information is not available now."_s);
    // The program state outlives this test. The checks above are all EXPECT, which do not return
    // early, so this line is reached even when one of them fails.
    hrx::Program().IsDefaultEdition = true;
}

TEST_F(ToolAbout, OkMakesTheLogFollowTheBoxWhichStartsUnticked) {
    // The switch starts on, so that an unticked box and the change to off after accept() can both
    // be seen.
    Link().LogOn = true;
    AboutBox untouched;
    EXPECT_FALSE(untouched.logChecked()) << "unticked at every opening";
    untouched.accept();
    EXPECT_FALSE(Link().LogOn) << "OK without ticking switches logging off";

    AboutBox ticked;
    ticked.setLogChecked(true);
    ticked.accept();
    EXPECT_TRUE(Link().LogOn);

    {
        // Closed by its title bar: no OK.
        AboutBox closed;
    }
    // Still on from the ticked box. Had the closed box applied its unticked state when it was
    // destroyed, the switch would now be off.
    EXPECT_TRUE(Link().LogOn);
}

TEST_F(ToolAbout, SystemInformationIsShownAsTextOrReportedUnavailable) {
    QStringList reported;
    const auto previous = hrx::SetReportSink([&](const QString& t) { reported << t; });
    hrx::StartSysInfo();
    // The sink refers to the local list, so it must be replaced before the test ends, and before
    // the ASSERT below, which returns on failure.
    hrx::SetReportSink(previous);
    ASSERT_EQ(reported.size(), 1);
    const QString info = hrx::SystemInformationText();
    // Whether the system yields any information depends on the machine, so either outcome passes,
    // as long as the single report matches it.
    EXPECT_EQ(reported[0], info.isEmpty() ? hrx::SystemInformationUnavailableText() : info);
}

} // namespace
