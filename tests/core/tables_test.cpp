/*
 * Checks the lookup texts, the band limit parser and the small data-file readers against fixed
 * inputs and results. The band tests put a text into ModelBandText, run ParseModelBandText on the
 * same ProgramState and then read its limit arrays, where index 0 is UHF, 1 is VHF and 2 is MHF.
 * The file tests create a ProgramDirs first, write a file into its data or user directory, and
 * only then call the reader. Results depend on what the program state or the directories held
 * before the call, so most tests start from fresh ones.
 */
#include "core/records/tables.h"

#include "core/records/programstate.h"
#include "programdirs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::test::ProgramDirs;

namespace {

constexpr double Unset = hrx::BandLimitUnset;

// The tables below fill this by position, so the order receive low, receive high, transmit low,
// transmit high must stay in step with LimitsOfBand.
struct Limits {
    double rxMin, rxMax, txMin, txMax;
};

Limits LimitsOfBand(const hrx::BandLimits& p, int band) {
    return {p.BandRxMin[band], p.BandRxMax[band], p.BandTxMin[band], p.BandTxMax[band]};
}

// Uses non-fatal checks, so one wrong limit still lets the other three be reported. The band and
// the source text go into each message because callers run this in loops.
void ExpectLimits(const hrx::BandLimits& p, int band, Limits want, const QString& text) {
    const Limits got = LimitsOfBand(p, band);
    EXPECT_DOUBLE_EQ(got.rxMin, want.rxMin) << "band " << band << " of " << text.toStdString();
    EXPECT_DOUBLE_EQ(got.rxMax, want.rxMax) << "band " << band << " of " << text.toStdString();
    EXPECT_DOUBLE_EQ(got.txMin, want.txMin) << "band " << band << " of " << text.toStdString();
    EXPECT_DOUBLE_EQ(got.txMax, want.txMax) << "band " << band << " of " << text.toStdString();
}

} // namespace

TEST(TablesBandTexts, KnownCodesHaveTextsOthersAreEmpty) {
    for (int code = 0; code < hrx::BandModeCount; ++code) {
        EXPECT_TRUE(hrx::GetBandModeText(code).startsWith(u"UHF{")) << code;
        EXPECT_FALSE(hrx::GetBandText(code).isEmpty()) << code;
    }
    // One code below the range, 19 as the one right after the highest code named below, and one
    // far above. Each must give an empty text rather than read outside the table.
    for (int code : {-1, 19, 100}) {
        EXPECT_TRUE(hrx::GetBandModeText(code).isEmpty()) << code;
        EXPECT_TRUE(hrx::GetBandText(code).isEmpty()) << code;
    }
    // Code 0 has the same ranges in both functions: the mode text keeps them on one line, the band
    // text puts a CR LF between the bands.
    EXPECT_EQ(hrx::GetBandModeText(0), u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
    EXPECT_EQ(hrx::GetBandModeText(1), hrx::GetBandModeText(0));
    EXPECT_EQ(hrx::GetBandText(1), hrx::GetBandText(0));
    EXPECT_EQ(hrx::GetBandText(0), u"UHF{400 - 480 MHz}\r\nVHF{136 - 174 MHz}");
    // Codes 4 and 5 give their one-line text on two lines.
    EXPECT_EQ(hrx::GetBandModeText(4), u"UHF{434 - 438 MHz}\r\nVHF{144 - 146 MHz}");
    // Code 3 has separate receive and transmit ranges, and the band text gives each its own line,
    // four in all.
    EXPECT_EQ(hrx::GetBandText(3), u"UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 440 MHz)\r\n"
                                   u"VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
    EXPECT_EQ(hrx::GetBandText(14),
              u"UHF{400 - 520 MHz}\r\nMHF{220 - 225 MHz}\r\nVHF{136 - 174 MHz}");
    EXPECT_EQ(hrx::GetBandText(18), hrx::GetBandModeText(18));
}

TEST(TablesBandTexts, ParsingGivesBandLimits) {
    const ProgramDirs dirs;
    // The limits are listed in index order (UHF, VHF, MHF), which differs from the text, where MHF
    // stands between the other two.
    struct Case {
        QString text;
        Limits uhf, vhf, mhf;
    };
    const Limits none{Unset, Unset, Unset, Unset};
    // A band with a single range uses it for both directions, so 136 - 174 gives 136, 174, 136,
    // 174. With Tx(Off) the transmit limits repeat the receive range, here 430 to 440, and are not
    // left unset. Fractions such as 438.25 must survive the conversion.
    const Case cases[] = {
        {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s,
         {400, 480, 400, 480},
         {136, 174, 136, 174},
         none},
        {u"UHF{Rx(400 - 480 MHz) Tx(403 - 470 MHz)} VHF{136 - 174 MHz}"_s,
         {400, 480, 403, 470},
         {136, 174, 136, 174},
         none},
        {u"UHF{Rx(430 - 440 MHz) Tx(Off)} VHF{136 - 174 MHz}"_s,
         {430, 440, 430, 440},
         {136, 174, 136, 174},
         none},
        {u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}"_s,
         {400, 520, 400, 520},
         {136, 174, 136, 174},
         {220, 225, 220, 225}},
        // Code 7 repeats the band name inside its VHF part.
        {hrx::GetBandModeText(7), {400, 480, 420, 450}, {136, 174, 144, 148}, none},
        {u"UHF{434.5 - 438.25 MHz}\r\nVHF{144 - 146 MHz}"_s,
         {434.5, 438.25, 434.5, 438.25},
         {144, 146, 144, 146},
         none},
    };
    hrx::ProgramState program;
    for (const Case& c : cases) {
        // The parser leaves the limits of an absent band alone, so each case needs a new state.
        // Without it the 220 - 225 MHF range of the fourth case would still be there in the fifth,
        // which expects none.
        program = hrx::ProgramState{};
        program.ModelBandText = c.text;
        hrx::ParseModelBandText(program);
        ExpectLimits(program, 0, c.uhf, c.text);
        ExpectLimits(program, 1, c.vhf, c.text);
        ExpectLimits(program, 2, c.mhf, c.text);
    }
    // Besides the numbers, the parser keeps the range texts, without the Rx( and Tx( wrapping. The
    // state left by the last case can be reused here because the text names the UHF band that is
    // checked.
    program.ModelBandText = u"UHF{Rx(400 - 480 MHz) Tx(403 - 470 MHz)}"_s;
    hrx::ParseModelBandText(program);
    EXPECT_EQ(program.BandRxText[0], u"400 - 480 MHz");
    EXPECT_EQ(program.BandTxText[0], u"403 - 470 MHz");
}

TEST(TablesBandTexts, AnAbsentBandKeepsItsLimits) {
    const ProgramDirs dirs;
    hrx::ProgramState program = hrx::test::StartupProgram(); // 400-480 and 136-174
    // Only VHF is named, so band 1 changes from 136-174 to 144-146 while band 0 keeps the startup
    // range and band 2 stays unset.
    program.ModelBandText = u"VHF{144 - 146 MHz}"_s;
    hrx::ParseModelBandText(program);
    ExpectLimits(program, 0, {400, 480, 400, 480}, program.ModelBandText);
    ExpectLimits(program, 1, {144, 146, 144, 146}, program.ModelBandText);
    ExpectLimits(program, 2, {Unset, Unset, Unset, Unset}, program.ModelBandText);
}

TEST(TablesBandTexts, EveryBandModeParsesIntoRanges) {
    const ProgramDirs dirs;
    hrx::ProgramState program;
    for (int code = 0; code < hrx::BandModeCount; ++code) {
        program = hrx::ProgramState{};
        program.ModelBandText = hrx::GetBandModeText(code);
        hrx::ParseModelBandText(program);
        // Just UHF and VHF are checked, since many modes have no MHF part and its limits then stay
        // unset.
        for (int band : {0, 1}) {
            const Limits l = LimitsOfBand(program, band);
            EXPECT_GT(l.rxMin, 100.0) << code;
            EXPECT_LT(l.rxMin, l.rxMax) << code;
            EXPECT_GT(l.txMin, 100.0) << code;
            EXPECT_LT(l.txMin, l.txMax) << code;
        }
    }
}

// A band that is named but unreadable is treated differently from an absent one: its startup
// limits are replaced by Unset. Here "four" is not a number and "136 174" lacks the dash.
TEST(TablesBandTexts, AMalformedRangeLeavesTheBandUnset) {
    const ProgramDirs dirs;
    hrx::ProgramState program = hrx::test::StartupProgram();
    program.ModelBandText = u"UHF{four - 480 MHz} VHF{136 174 MHz}"_s;
    hrx::ParseModelBandText(program);
    ExpectLimits(program, 0, {Unset, Unset, Unset, Unset}, program.ModelBandText);
    ExpectLimits(program, 1, {Unset, Unset, Unset, Unset}, program.ModelBandText);
}

TEST(TablesDisplayTexts, ModelAndVersion) {
    // Shared by both loops; in the second one the model member holds the expected version text.
    struct Case {
        QString in, model;
    };
    // The prefix HRX- becomes CP_, with case respected, so the lower-case name passes through
    // unchanged. Trailing blanks and whatever follows a NUL are dropped. The _s literal carries
    // its length, so the embedded NUL really reaches the function.
    for (const Case& c : {Case{u"HRX-5N3"_s, u"CP_5N3"_s}, Case{u"HRX-5N3 "_s, u"CP_5N3"_s},
                          Case{u"HRX-5N3\0xx"_s, u"CP_5N3"_s}, Case{u"hrx-5n3"_s, u"hrx-5n3"_s},
                          Case{u"K506TR  "_s, u"K506TR"_s}})
        EXPECT_EQ(hrx::GetModelDisplayName(c.in), c.model) << c.in.toStdString();

    // A dot goes in after the first digit: V101 becomes V1.01. A text too short for that, such as
    // a bare V, comes back as it is.
    for (const Case& c :
         {Case{u"V100"_s, u"V1.00"_s}, Case{u"V101"_s, u"V1.01"_s},
          Case{u"V100\0   "_s, u"V1.00"_s}, Case{u"V"_s, u"V"_s}, Case{QString(), QString()}})
        EXPECT_EQ(hrx::GetVersionText(c.in), c.model) << c.in.toStdString();
}

TEST(TablesCtcss, FiftyOneTonesInOrder) {
    const QStringList& list = hrx::CTCSSList();
    // Fatal on purpose: the fixed indexes below would be out of range in a shorter list.
    ASSERT_EQ(list.size(), 51);
    EXPECT_EQ(list.front(), u"62.5");
    EXPECT_EQ(list[13], u"100.0");
    EXPECT_EQ(list[27], u"159.8");
    EXPECT_EQ(list.back(), u"254.1");
    // Strictly rising values also rule out duplicates.
    for (int i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i - 1].toDouble(), list[i].toDouble());
}

TEST(TablesEditionFile, FirstItemNamesTheEdition) {
    struct Case {
        QByteArray file;
        QString edition;
        bool isDefault;
    };
    // The edition is the first item of the first line that has one: it ends at a comma, a line end
    // or a NUL, and loses its quotes and surrounding blanks. The default flag needs an exact match
    // with case, so soft_china is read but is not the default. The last row gives the length 15
    // (10 + 1 + 4) so that the bytes after the NUL are kept in the file.
    const Case cases[] = {
        {"Soft_China", u"Soft_China"_s, true},
        {"Soft_China\r\n", u"Soft_China"_s, true},
        {"Soft_English\r\n", u"Soft_English"_s, false},
        {"\"Soft_TChina\",other", u"Soft_TChina"_s, false},
        {"  Soft_German   ,x\r\n", u"Soft_German"_s, false},
        {"Soft_Russian\nSoft_China\n", u"Soft_Russian"_s, false},
        {"\r\n\r\nSoft_English", u"Soft_English"_s, false},
        {"soft_china", u"soft_china"_s, false},
        {QByteArray("Soft_China\0junk", 15), u"Soft_China"_s, true},
    };
    for (const Case& c : cases) {
        const ProgramDirs dirs;
        ProgramDirs::write(dirs.dataFile(u"CountryData.ini"_s), c.file);
        const hrx::CountryData read = hrx::ReadCountryDataFile("CP1252");
        EXPECT_EQ(read.edition, c.edition) << c.file.toStdString();
        EXPECT_EQ(read.isDefaultEdition, c.isDefault) << c.file.toStdString();
    }
}

TEST(TablesEditionFile, MissingOrEmptyFileKeepsTheDefaultEdition) {
    const ProgramDirs dirs;
    // No file has been written yet. The edition stays empty while the default flag is true, so
    // callers cannot take an empty name to mean a non-default edition.
    hrx::CountryData read = hrx::ReadCountryDataFile("CP1252");
    EXPECT_TRUE(read.edition.isEmpty());
    EXPECT_TRUE(read.isDefaultEdition);

    ProgramDirs::write(dirs.dataFile(u"CountryData.ini"_s), "   \r\n");
    read = hrx::ReadCountryDataFile("CP1252");
    EXPECT_TRUE(read.edition.isEmpty()) << "no edition read";
    EXPECT_TRUE(read.isDefaultEdition);
}

// With both copies present, the one in the user directory is read and the one in the data
// directory has no effect on the result.
TEST(TablesEditionFile, UserCopyWinsOverTheShippedOne) {
    const ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"CountryData.ini"_s), "Soft_China");
    ProgramDirs::write(dirs.userFile(u"CountryData.ini"_s), "Soft_spanish");
    const hrx::CountryData read = hrx::ReadCountryDataFile("CP1252");
    EXPECT_EQ(read.edition, u"Soft_spanish");
    EXPECT_FALSE(read.isDefaultEdition);
}

TEST(TablesTestMode, MarkerMustMatchExactly) {
    const QByteArray marker = "Q2J4WX_7316_Kelbrun_ZopsafiVemqe";
    struct Case {
        QByteArray file;
        bool testMode;
    };
    // Trailing blanks and anything from a NUL on are ignored, but a line end, a leading blank,
    // another case or a missing last character prevents a match. The marker has 32 characters, so
    // 96 blanks fill exactly 128 bytes; with 200 blanks the tail starts at byte 232 and is not
    // looked at.
    const Case cases[] = {
        {marker, true},
        {marker + QByteArray(96, ' '), true},
        {marker + "   ", true},
        {marker + QByteArray("\0garbage", 8), true},
        {marker + QByteArray(200, ' ') + "tail", true}, // only the first 128 bytes count
        {marker + "\r\n", false},
        {marker.toLower(), false},
        {marker.left(31), false},
        {" " + marker, false},
        {"", false},
    };
    for (const Case& c : cases) {
        const ProgramDirs dirs;
        ProgramDirs::write(dirs.dataFile(u"TestData.ini"_s), c.file);
        EXPECT_EQ(hrx::ReadTestDataFile(hrx::TestModeMarker(), "CP1252"), c.testMode)
            << c.file.toStdString();
    }
}

TEST(TablesTestMode, MissingFileTurnsTestModeOff) {
    const ProgramDirs dirs;
    EXPECT_EQ(hrx::ReadTestDataFile(hrx::TestModeMarker(), "CP1252"), false);
}

TEST(TablesTestMode, MarkerComesFromTheSettings) {
    const ProgramDirs dirs;
    EXPECT_EQ(hrx::TestModeMarker(), u"Q2J4WX_7316_Kelbrun_ZopsafiVemqe");
    // The settings are read again on the next call, so the new marker applies at once. It replaces
    // the built-in one: a file holding the old text no longer matches.
    ProgramDirs::write(dirs.userFile(u"language/mysetup.ini"_s),
                       "[language]\r\ncomPort=3\r\nTestModeMarker=Factory-42\r\n");
    EXPECT_EQ(hrx::TestModeMarker(), u"Factory-42");

    ProgramDirs::write(dirs.dataFile(u"TestData.ini"_s), "Q2J4WX_7316_Kelbrun_ZopsafiVemqe");
    EXPECT_EQ(hrx::ReadTestDataFile(hrx::TestModeMarker(), "CP1252"), false);
    ProgramDirs::write(dirs.dataFile(u"TestData.ini"_s), "Factory-42");
    EXPECT_EQ(hrx::ReadTestDataFile(hrx::TestModeMarker(), "CP1252"), true);
}

TEST(TablesTestMode, AnEmptyMarkerNeverMatches) {
    const ProgramDirs dirs;
    // With trailing blanks ignored, 128 blanks leave nothing to compare, which would equal an
    // empty marker. The reader has to answer false for that case by itself.
    ProgramDirs::write(dirs.dataFile(u"TestData.ini"_s), QByteArray(128, ' '));
    EXPECT_EQ(hrx::ReadTestDataFile(QString(), "CP1252"), false);
}
