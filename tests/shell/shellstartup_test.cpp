// Start-up and shut-down on a per-user folder: the settings files as they are read, created
// and written.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/services/reporter.h"
#include "files/container.h"
#include "shell/filecommands.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shell/startup.h"
#include "shellprogramdirs.h"
#include "support/oddfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using hrx::Program;
using hrx::Shell;
using hrx::test::ShellProgramDirs;

namespace {

// Runs the program's start and shut-down on a per-test user folder and compares the global state
// and the files on disk with literal values. A test puts its settings files into the folder, then
// calls start(), which reads them into Program() and Shell() and fills the two shared codeplugs.
// Some tests go on to FinishStartup(), after which the height unit is checked, and to
// ShutdownFiles(), which writes the setting flags back; the calls have to come in that order. The
// options below are the default for start(), so that results do not depend on the locale of the
// machine.
const hrx::StartupOptions UsEnglish{QLocale(QLocale::English, QLocale::UnitedStates), false};

class ShellStartupTest : public ::testing::Test {
protected:
    // The codeplugs are built once for the suite and keep their contents from test to test. That
    // is harmless as long as each start builds the default codeplug anew, which the test of the
    // last file relies on.
    static void SetUpTestSuite() {
        cur_ = std::make_unique<hrx::Codeplug>();
        pre_ = std::make_unique<hrx::Codeplug>();
    }
    static void TearDownTestSuite() {
        cur_.reset();
        pre_.reset();
    }
    // The folder comes first, because its constructor also assigns the start-up values to
    // Program(). The shell state and the help tips are separate globals that it does not touch, so
    // they are reset by hand.
    void SetUp() override {
        dirs_ = std::make_unique<ShellProgramDirs>();
        Shell() = hrx::ShellState{};
        hrx::HelpTips() = hrx::HelpTipStore{};
    }
    // The default locale belongs to the whole process, so it goes back to the system's and cannot
    // reach the next test. Dropping the folder object then returns Program() to its first values.
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        dirs_.reset();
    }

    // Settings files must be in place before this call. A test may call it several times to see
    // how a later start treats what an earlier one left.
    void start(const hrx::StartupOptions& options = UsEnglish) {
        hrx::StartProgram(*cur_, *pre_, options);
    }
    // The section header is added here, so callers pass only the key=value lines, each with its
    // own CRLF.
    void writeSetup(const QByteArray& body) {
        ShellProgramDirs::write(dirs_->userFile(u"language/mysetup.ini"_s),
                                "[language]\r\n" + body);
    }

    static std::unique_ptr<hrx::Codeplug> cur_;
    static std::unique_ptr<hrx::Codeplug> pre_;
    // Held by pointer so that its constructor and destructor run in SetUp and TearDown, around
    // each test.
    std::unique_ptr<ShellProgramDirs> dirs_;
};

std::unique_ptr<hrx::Codeplug> ShellStartupTest::cur_;
std::unique_ptr<hrx::Codeplug> ShellStartupTest::pre_;

TEST_F(ShellStartupTest, FreshUserFolderStartsWithDefaultsAndWritesTheFilesAtExit) {
    // The band text names two bands, so index 2 has no limits of its own. Without a reset in the
    // start, the 220.0 would survive and fail the loop over the third band's four limits.
    Program().BandRxMin[2] = 220.0; // left over from an earlier band text
    start();
    const auto& p = Program();
    EXPECT_EQ(hrx::CurrentLanguage().index, 1);
    EXPECT_EQ(hrx::CurrentLanguage().fileName, u"english.ini"_s);
    // The system language id is kept as hexadecimal text without leading zeros: US English is
    // 0x0409, hence "409".
    EXPECT_EQ(p.SysLcidText, u"409"_s);
    EXPECT_EQ(p.ModelBandText, u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s);
    EXPECT_EQ(p.RadioVersion, u"V101"_s);
    // The bands are numbered in the order of the band text: index 0 is UHF with 400 to 480, index
    // 1 is VHF with 136 to 174.
    EXPECT_DOUBLE_EQ(p.BandRxMin[0], 400.0);
    EXPECT_DOUBLE_EQ(p.BandTxMax[1], 174.0);
    for (double limit : {p.BandRxMin[2], p.BandRxMax[2], p.BandTxMin[2], p.BandTxMax[2]})
        EXPECT_DOUBLE_EQ(limit, hrx::BandLimitUnset);
    EXPECT_EQ(p.CurrentFile, u"new.rdt"_s);
    EXPECT_TRUE(p.FileUntitled);
    EXPECT_EQ(p.CurrentView, 0);
    EXPECT_EQ(p.ExtendedFlags, (std::array<uint8_t, 100>{}));
    EXPECT_EQ(cur_->ChannelData[0].Valid, 1) << "the default codeplug is built";
    EXPECT_FALSE(hrx::HelpTips().HelpTipsOn) << "no help-tip file is shipped here";

    // "Setting.ini" is created empty and reads as four zero flags.
    const QString setting = dirs_->userFile(u"Setting.ini"_s);
    ASSERT_TRUE(QFileInfo::exists(setting));
    EXPECT_EQ(QFileInfo(setting).size(), 0);
    EXPECT_EQ(Shell().SettingFlags, (std::array<int16_t, 4>{0, 0, 0, 0}));

    // Without "highunit" the height unit is 0 and the flags stay as read.
    hrx::FinishStartup();
    EXPECT_EQ(p.HeightUnit, 0);
    EXPECT_EQ(Shell().SettingFlags, (std::array<int16_t, 4>{0, 0, 0, 0}));

    // The folder gets a file inside, so the shut-down has to remove it with its contents; removing
    // an empty directory would not be enough.
    QDir().mkpath(dirs_->userFile(u"temp"_s));
    ShellProgramDirs::write(dirs_->userFile(u"temp/voice.amb"_s), "x");
    hrx::ShutdownFiles();
    // The four flags are written as 16-bit values, so the file that was empty after the start now
    // holds 8 zero bytes.
    EXPECT_EQ(ShellProgramDirs::read(setting), QByteArray::fromHex("0000000000000000"));
    EXPECT_FALSE(QFileInfo::exists(dirs_->userFile(u"temp"_s)));
}

TEST_F(ShellStartupTest, ExistingSettingsAreReadAndCarriedBack) {
    // The spaces around Arial have to be trimmed on reading. The file gone.rdt is named but never
    // created, which is the case of a last file that has since disappeared.
    writeSetup("SameName=1\r\nblind=1\r\nSoft_Font= Arial \r\nhighunit=2\r\n"
               "LastFile=" +
               dirs_->userFile(u"gone.rdt"_s).toUtf8() + "\r\n");
    // Eight bytes, low byte first in each pair: 01 00 is 1, 00 00 is 0, 05 00 is 5 and ff ff is -1
    // as a signed 16-bit value.
    ShellProgramDirs::write(dirs_->userFile(u"Setting.ini"_s), QByteArray::fromHex("0100000005"
                                                                                   "00ffff"));
    // Byte 99 is the last of the 100, so finding its 7 again shows that the file is read to its
    // end.
    QByteArray ext(100, '\0');
    ext[5] = 1;
    ext[99] = 7;
    ShellProgramDirs::write(dirs_->userFile(u"Init.EXT"_s), ext);
    start();

    EXPECT_EQ(Program().SameName, 1);
    EXPECT_EQ(Shell().Blind, 1);
    EXPECT_EQ(Program().SoftFont, u"Arial"_s);
    EXPECT_EQ(Program().ExtendedFlags[5], 1);
    EXPECT_EQ(Program().ExtendedFlags[99], 7);
    // A last file that no longer exists leaves the new codeplug, without a message.
    EXPECT_EQ(Program().CurrentFile, u"new.rdt"_s);
    EXPECT_EQ(Shell().SettingFlags, (std::array<int16_t, 4>{1, 0, 5, -1}));

    hrx::FinishStartup();
    EXPECT_EQ(Program().HeightUnit, 2);
    hrx::ShutdownFiles();
    // The same eight bytes come back, so neither the start nor the height unit of 2 has changed
    // the flags, and -1 keeps its sign bits.
    EXPECT_EQ(ShellProgramDirs::read(dirs_->userFile(u"Setting.ini"_s)),
              QByteArray::fromHex("010000000500ffff"));
}

TEST_F(ShellStartupTest, TheLastFileIsReopenedAndABrokenOneLeavesTheNewCodeplug) {
    QStringList shown;
    // Messages go into a local list instead of to the user. The sink refers to that list, so the
    // previous sink has to be back before the test returns.
    const hrx::ReportSink previous =
        hrx::SetReportSink([&shown](const QString& text) { shown << text; });
    // A file saved by the program, with a channel name the default codeplug does not have.
    hrx::InitAllData(*cur_, *pre_);
    // The name marks the saved codeplug: finding it after a start means that the file was loaded,
    // since a default codeplug does not carry it.
    cur_->ChannelData[0].Name.set(u"Reopened"_s);
    const QString saved = dirs_->userFile(u"last.rdt"_s);
    ASSERT_TRUE(hrx::SaveFileData(saved, *cur_, *pre_, hrx::FilePackOptions()));
    const QString broken = dirs_->userFile(u"broken.rdt"_s);
    ShellProgramDirs::write(broken, "not a codeplug file");

    struct Case {
        QString lastFile;
        QString currentFile;
        bool reopened;
    };
    // The good file comes first on purpose. The shared codeplug then still holds "Reopened" when
    // the broken file is tried, so the second round also shows that the start replaces old
    // contents.
    const Case cases[] = {{saved, saved, true}, {broken, u"new.rdt"_s, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastFile.toStdString());
        writeSetup("LastFile=" + c.lastFile.toUtf8() + "\r\nhighunit=0\r\n");
        shown.clear();
        start();
        EXPECT_EQ(Program().CurrentFile, c.currentFile);
        EXPECT_EQ(Shell().LastFile, c.lastFile) << "the setting is kept either way";
        EXPECT_EQ(Program().FileUntitled, !c.reopened);
        // Both sides are booleans: the name must be there after a reopening and must be absent
        // after a failed one.
        EXPECT_EQ(cur_->ChannelData[0].Name.text() == u"Reopened"_s, c.reopened);
        if (c.reopened) {
            EXPECT_TRUE(shown.isEmpty()) << "a quiet open shows no message";
        }
    }
    hrx::SetReportSink(previous);
}

TEST_F(ShellStartupTest, ShortFilesReadTheirMissingBytesAsZero) {
    // Two bytes make just the first flag, 02 00 being 2; the other three are past the end of the
    // file and read as 0.
    ShellProgramDirs::write(dirs_->userFile(u"Setting.ini"_s), QByteArray::fromHex("0200"));
    ShellProgramDirs::write(dirs_->userFile(u"Init.EXT"_s), QByteArray::fromHex("0909"));
    // The threes make sure that the zeros expected from index 2 onwards are set by the start and
    // were not there beforehand.
    Program().ExtendedFlags.fill(3);
    start();
    EXPECT_EQ(Shell().SettingFlags, (std::array<int16_t, 4>{2, 0, 0, 0}));
    std::array<uint8_t, 100> expected{};
    expected[0] = expected[1] = 9;
    EXPECT_EQ(Program().ExtendedFlags, expected);
}

// A pipe would hold the start up for good and /dev/zero would end it: every settings file the
// start reads, in such a place, reads as no settings, the program starts, and the file is
// left in its place; a link to a settings file is followed. Each start runs in a child that a
// hang or a read without end stops.
TEST_F(ShellStartupTest, SettingsThatAreNoRegularFilesReadAsNoneAndTheProgramStarts) {
    // The setup file must stay first in this list, because the round with the followed link uses
    // names[0] for it.
    const QStringList names{u"language/mysetup.ini"_s, u"Setting.ini"_s, u"Init.EXT"_s,
                            u"CountryData.ini"_s,      u"Default.ini"_s, u"TestData.ini"_s};
    QDir().mkpath(dirs_->userFile(u"language"_s));
    const QString real = dirs_->userFile(u"real.ini"_s);
    ShellProgramDirs::write(real, "[language]\r\nSameName=1\r\n");
    for (const char* kind : {"a pipe", "a link to /dev/zero", "a link to a setup file"}) {
        const bool pipe = QByteArray(kind) == "a pipe";
        const bool followed = QByteArray(kind) == "a link to a setup file";
        for (const QString& name : names) {
            const QString file = dirs_->userFile(name);
            // The entry of the previous round has to go first, since neither a pipe nor a link can
            // be made under a name that exists. For a link this removes the link and not its
            // target.
            QFile::remove(file);
            if (pipe) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            } else if (!followed) {
                ASSERT_TRUE(QFile::link(u"/dev/zero"_s, file));
            }
        }
        // In this round only the setup file is a link; the other names were removed above and not
        // made again.
        if (followed) {
            ASSERT_TRUE(QFile::link(real, dirs_->userFile(names[0])));
        }
        // The start changes the state of the child process only, so the value to check is handed
        // back as text. An empty result means that the child did not finish.
        const auto got = hrx::test::BoundedRun([&] {
            // 7 is neither of the expected results, so a start that left the setting alone would
            // be noticed.
            Program().SameName = 7;
            start();
            return QString::number(Program().SameName).toStdString();
        });
        ASSERT_TRUE(got) << kind << ": the start did not end";
        EXPECT_EQ(*got, followed ? "1" : "0") << kind;
        for (const QString& name : names) {
            const QFileInfo file(dirs_->userFile(name));
            if (followed) continue;
            // A pipe must still exist and not be a regular file; a link is asked about itself, not
            // about its target.
            EXPECT_TRUE(pipe ? !file.isFile() && file.exists() : file.isSymLink())
                << kind << ": " << name.toStdString() << " was replaced";
        }
    }
}

TEST_F(ShellStartupTest, EditionAndSystemLocaleChooseTheLanguageFile) {
    // The edition text wins over the US English system here and gives Russian.ini. With Soft_China
    // below, the German system decides and gives German.ini.
    ShellProgramDirs::write(dirs_->userFile(u"CountryData.ini"_s), "Soft_Russian");
    start();
    EXPECT_EQ(hrx::CurrentLanguage().index, 5);
    EXPECT_EQ(hrx::CurrentLanguage().fileName, u"Russian.ini"_s);

    ShellProgramDirs::write(dirs_->userFile(u"CountryData.ini"_s), "Soft_China");
    start({QLocale(QLocale::German, QLocale::Germany), false});
    EXPECT_EQ(Program().SysLcidText, u"407"_s);
    EXPECT_EQ(hrx::CurrentLanguage().fileName, u"German.ini"_s);
}

// Without an edition file only a Chinese system gets the Chinese edition's own captions; an
// edition file decides by its text whatever the system.
TEST_F(ShellStartupTest, WithoutAnEditionFileTheSystemLocaleDecidesTheEdition) {
    struct Case {
        const char* edition; // nullptr: no file
        QLocale locale;
        bool defaultEdition;
    };
    // Chinese as the language is not enough without a file: Taiwan gives false and China true. The
    // last two rows set the file against the system, and the file decides both.
    const Case cases[] = {
        {nullptr, QLocale(QLocale::English, QLocale::UnitedStates), false},
        {nullptr, QLocale(QLocale::German, QLocale::Germany), false},
        {nullptr, QLocale(QLocale::Chinese, QLocale::Taiwan), false},
        {nullptr, QLocale(QLocale::Chinese, QLocale::China), true},
        {"Soft_China", QLocale(QLocale::English, QLocale::UnitedStates), true},
        {"Soft_English", QLocale(QLocale::Chinese, QLocale::China), false},
    };
    const QString file = dirs_->userFile(u"CountryData.ini"_s);
    for (const Case& c : cases) {
        // Removed in each round, so that a row without an edition does not read the file of an
        // earlier row.
        QFile::remove(file);
        if (c.edition) ShellProgramDirs::write(file, c.edition);
        start({c.locale, false});
        EXPECT_EQ(Program().IsDefaultEdition, c.defaultEdition)
            << (c.edition ? c.edition : "no file") << " " << c.locale.name().toStdString();
        EXPECT_EQ(Program().EditionStr, c.edition ? QString::fromLatin1(c.edition) : QString());
    }
}

TEST_F(ShellStartupTest, NonNumericSettingsTakeZeroAndKeepTheSavedViewFlags) {
    // Three forms of a value that is no number: a word, nothing at all, and a word for the height
    // unit, which is checked only after FinishStartup().
    writeSetup("SameName=yes\r\nblind=\r\nhighunit=high\r\n");
    const QString setting = dirs_->userFile(u"Setting.ini"_s);
    ShellProgramDirs::write(setting, QByteArray::fromHex("010000000500ffff"));
    start();
    EXPECT_EQ(Program().SameName, 0);
    EXPECT_EQ(Shell().Blind, 0);
    hrx::FinishStartup();
    EXPECT_EQ(Program().HeightUnit, 0);
    hrx::ShutdownFiles();
    EXPECT_EQ(ShellProgramDirs::read(setting), QByteArray::fromHex("010000000500ffff"));
}

} // namespace
