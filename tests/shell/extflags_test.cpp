// The extended-function switches through their two forms: "Init.EXT" read, changed and
// written back whole, and the contact-grid columns the first five switches show.

#include "core/records/programstate.h"
#include "core/services/reporter.h"
#include "shell/extflags.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shellprogramdirs.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using hrx::Program;
using hrx::SwitchForm;
using hrx::test::ShellProgramDirs;

namespace {

// Drives the switch form against real files in folders made anew for each test. A test puts
// "Init.EXT" in the data folder, loads it into Program().ExtendedFlags, ticks boxes on a
// SwitchForm and accepts it. It then compares the file in the user folder and the flags in memory
// with what it expects. The flags are program-wide state, so the load has to come before the form
// is built. Reports are gathered in reported_, so a test can tell that none was made.
class ToolSwitches : public ::testing::Test {
protected:
    void SetUp() override {
        dirs_ = std::make_unique<ShellProgramDirs>();
        ShellProgramDirs::write(
            dirs_->dataFile(u"language/english.ini"_s),
            ShellProgramDirs::read(
                QDir(QStringLiteral(HRX_DATA_DIR)).filePath(u"language/english.ini"_s)));
        // The sink captures this fixture, so it must not stay installed after the test; TearDown
        // puts the earlier one back.
        previousSink_ = hrx::SetReportSink([this](const QString& text) { reported_ << text; });
    }
    void TearDown() override {
        hrx::SetReportSink(previousSink_);
        dirs_.reset();
    }

    // A shipped "Init.EXT": bytes 11-99 carry their own index so that any shift shows.
    static QByteArray shippedSwitches() {
        // Bytes 0-10 stay zero: they are the switches, 0-4 for the Extended form and 5-10 for the
        // Annex form. A test sets the ones it needs.
        QByteArray bytes(hrx::ExtendedFileSize, '\0');
        for (int i = 11; i < bytes.size(); ++i)
            bytes[i] = char(i);
        return bytes;
    }
    // Reads from the user folder, while the tests put the shipped file in the data folder, so what
    // comes back was written by the form and is not the input.
    QByteArray writtenFile() const {
        return ShellProgramDirs::read(dirs_->userFile(u"Init.EXT"_s));
    }

    std::unique_ptr<ShellProgramDirs> dirs_;
    hrx::ReportSink previousSink_;
    QStringList reported_;
};

TEST_F(ToolSwitches, ExtendedFormTicksNonZeroBytesAndWritesTheWholeBlockBack) {
    QByteArray shipped = shippedSwitches();
    shipped[0] = 2; // any non-zero byte is on
    shipped[2] = 1;
    shipped[5] = 7; // an option switch, not this form's
    ShellProgramDirs::write(dirs_->dataFile(u"Init.EXT"_s), shipped);
    hrx::LoadExtendedFile();

    SwitchForm form(SwitchForm::Kind::Extended);
    ASSERT_EQ(form.boxCount(), 5);
    EXPECT_TRUE(form.checked(0));
    EXPECT_FALSE(form.checked(1));
    EXPECT_TRUE(form.checked(2));
    form.setChecked(2, false);
    form.setChecked(4, true);
    EXPECT_EQ(Program().ExtendedFlags[2], 1) << "the switches change only on OK";

    EXPECT_TRUE(form.accept());
    // Saving turns this form's switches into 0 or 1: byte 0 goes from 2 to 1 though its box was
    // never touched. Byte 5 belongs to the other form and keeps its 7.
    QByteArray expected = shipped;
    expected[0] = 1;
    expected[2] = 0;
    expected[4] = 1;
    EXPECT_EQ(writtenFile(), expected) << "exactly 100 bytes, the others as they were read";
    EXPECT_EQ(Program().ExtendedFlags[5], 7);
    EXPECT_TRUE(reported_.isEmpty());
}

TEST_F(ToolSwitches, AnnexFormEditsSwitchesFiveToTenAndTellsWhetherOkWasPressed) {
    QByteArray shipped = shippedSwitches();
    shipped[0] = 1;
    shipped[6] = 3;
    shipped[10] = 1;
    ShellProgramDirs::write(dirs_->dataFile(u"Init.EXT"_s), shipped);
    hrx::LoadExtendedFile();

    {
        // Cancel: the form is dropped without OK.
        SwitchForm form(SwitchForm::Kind::Annex);
        form.setChecked(0, true);
        EXPECT_FALSE(form.saved());
    }
    // Ticking box 0 stands for switch 5, which is still 0 because the form was dropped before
    // accept().
    EXPECT_EQ(Program().ExtendedFlags[5], 0);
    EXPECT_FALSE(QFileInfo::exists(dirs_->userFile(u"Init.EXT"_s)));

    SwitchForm form(SwitchForm::Kind::Annex);
    ASSERT_EQ(form.boxCount(), 6);
    EXPECT_EQ(form.switchIndex(0), 5);
    // Box i stands for switch i + 5, so byte 6 ticks box 1 and byte 10 ticks box 5. Byte 0 is set
    // as well but has no box here.
    const bool expectedBoxes[6] = {false, true, false, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form.checked(i), expectedBoxes[i]) << "box " << i;
    // OK without a change still counts as saved (the caller rebuilds the tree).
    EXPECT_TRUE(form.accept());
    EXPECT_TRUE(form.saved());
    QByteArray expected = shipped;
    // Even without a change the 3 in byte 6 is written as 1; bytes 0 and 10 were 1 already.
    expected[6] = 1;
    EXPECT_EQ(writtenFile(), expected);
}

TEST_F(ToolSwitches, WithoutInitExtEverySwitchIsOffAndOkCreatesTheFile) {
    // Non-zero values beforehand show that a load without a file clears all 100 flags and does not
    // leave the old ones standing.
    Program().ExtendedFlags.fill(4);
    hrx::LoadExtendedFile();
    EXPECT_EQ(Program().ExtendedFlags, (std::array<uint8_t, 100>{}));
    EXPECT_FALSE(QFileInfo::exists(dirs_->userFile(u"Init.EXT"_s))) << "reading creates nothing";

    SwitchForm form(SwitchForm::Kind::Extended);
    for (int i = 0; i < form.boxCount(); ++i)
        EXPECT_FALSE(form.checked(i));
    form.setChecked(1, true);
    ASSERT_TRUE(form.accept());
    QByteArray expected(hrx::ExtendedFileSize, '\0');
    expected[1] = 1;
    EXPECT_EQ(writtenFile(), expected);
}

TEST_F(ToolSwitches, AnUnwritableFileKeepsTheNewSwitchesInMemoryWithoutAMessage) {
    // A folder where the file should be: the write fails.
    ASSERT_TRUE(QDir().mkpath(dirs_->userFile(u"Init.EXT"_s)));
    SwitchForm form(SwitchForm::Kind::Annex);
    form.setChecked(3, true);
    // accept() tells whether the file was written, saved() whether OK was pressed, so the two
    // differ here. Box 3 is switch 5 + 3 = 8.
    EXPECT_FALSE(form.accept());
    EXPECT_EQ(Program().ExtendedFlags[8], 1);
    EXPECT_TRUE(form.saved());
    EXPECT_TRUE(reported_.isEmpty());
}

TEST_F(ToolSwitches, CaptionsAreTheContactHeadersAndTheFixedOptionNames) {
    SwitchForm extended(SwitchForm::Kind::Extended);
    EXPECT_EQ(extended.formName(), u"Frm_Extended"_s);
    EXPECT_EQ(extended.windowTitle(), u"Extended Functions"_s);
    EXPECT_EQ(extended.label(), u"Digital Contact List"_s);
    const QStringList columns{u"City"_s, u"Call Sign"_s, u"State/Province"_s, u"Country"_s,
                              u"Remarks"_s};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(extended.caption(i), columns[i]) << "box " << i;

    SwitchForm annex(SwitchForm::Kind::Annex);
    EXPECT_EQ(annex.formName(), u"Frm_Annex"_s);
    EXPECT_EQ(annex.windowTitle(), u"Options"_s);
    EXPECT_TRUE(annex.label().isEmpty());
    const QStringList options{u"GPS"_s,
                              u"BT Wireless"_s,
                              u"500 Hours Record"_s,
                              u"APRS"_s,
                              u"Analog APRS RX(If board is installed)"_s,
                              u"Zone Hide Select"_s};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(annex.caption(i), options[i]) << "box " << i;
}

// Needs no fixture, since the flags are passed in as an argument.
TEST(ToolSwitchColumns, EachOfTheFirstFiveSwitchesShowsOneContactColumn) {
    struct Case {
        int switchIndex;
        int column;
        int width;
    };
    // The columns are not consecutive: switch 0 shows column 4, switch 1 column 6, and column 5
    // belongs to no switch.
    const Case cases[] = {{0, 4, 3500}, {1, 6, 2000}, {2, 7, 3500}, {3, 8, 3500}, {4, 9, 3500}};
    const std::array<uint8_t, 100> off{};
    for (const auto& [column, width] : hrx::SwitchedContactColumns(off))
        EXPECT_EQ(width, 0) << "column " << column;
    for (const Case& c : cases) {
        std::array<uint8_t, 100> flags{};
        // Any non-zero value counts as on, as in the form, hence a 9 and not a 1.
        flags[size_t(c.switchIndex)] = 9;
        flags[10] = 1; // the other switches show no column
        const auto columns = hrx::SwitchedContactColumns(flags);
        // Columns of switches that are off are listed with width 0. With switch 1 on, column 6
        // must be 2000 wide and any other column listed 0.
        for (const auto& [column, width] : columns)
            EXPECT_EQ(width, column == c.column ? c.width : 0)
                << "switch " << c.switchIndex << ", column " << column;
    }
}

} // namespace
