// The language chosen at start from the system locale and the edition, the language dialog's
// rows, and the font dialog's matching.

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/fontchoice.h"
#include "shell/languagechoice.h"
#include "shell/menutable.h"
#include "shell/programinstance.h"
#include "shellprogramdirs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the path from system locale to language, the mapping between dialog rows and language
// indices, and the choice of a font. A locale first becomes a hexadecimal identifier text, which
// together with the edition gives a language index from 1 to 6. The dialog rows and font rows
// start at 0, with -1 for no row.
TEST(ShellLanguageChoice, LocaleIdentifierAndEditionChooseTheLanguage) {
    struct Case {
        QString lcid;
        bool defaultEdition;
        QString edition;
        int index;
    };
    // In the default edition the locale alone decides, so 407 with Soft_China stays 4. Otherwise a
    // known edition name overrides the locale, and an unknown one leaves it in force. Edition
    // names are case-sensitive: Soft_spanish gives 6, but Soft_Spanish is unknown and 409 gives 1.
    const Case cases[] = {
        {u"C0A"_s, true, {}, 6},
        {u"40A"_s, true, {}, 1},
        {u"C04"_s, true, {}, 1},
        {u"804"_s, true, {}, 2},
        {u"404"_s, true, {}, 3},
        {u"407"_s, true, {}, 4},
        {u"419"_s, true, {}, 5},
        {u"409"_s, false, u"Soft_Russian"_s, 5},
        {u"407"_s, true, u"Soft_China"_s, 4},
        {u"419"_s, false, u"Soft_Other"_s, 5},
        {u"804"_s, false, u"Soft_English"_s, 1},
        {u"409"_s, false, u"Soft_TChina"_s, 3},
        {u"409"_s, false, u"Soft_spanish"_s, 6},
        {u"409"_s, false, u"Soft_Spanish"_s, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hrx::ChooseLanguageIndex(c.lcid, c.defaultEdition, c.edition), c.index)
            << c.lcid.toStdString() << " " << c.edition.toStdString();
}

// The text is upper-case hexadecimal without leading zeros. Dutch yields 409, the fallback for a
// locale without an entry of its own.
TEST(ShellLanguageChoice, LocalesGiveTheirIdentifiers) {
    EXPECT_EQ(hrx::LcidTextForLocale(QLocale(QLocale::Chinese, QLocale::China)), u"804"_s);
    EXPECT_EQ(hrx::LcidTextForLocale(QLocale(QLocale::Chinese, QLocale::HongKong)), u"C04"_s);
    EXPECT_EQ(hrx::LcidTextForLocale(QLocale(QLocale::Spanish, QLocale::Spain)), u"C0A"_s);
    EXPECT_EQ(hrx::LcidTextForLocale(QLocale(QLocale::Spanish, QLocale::Mexico)), u"80A"_s);
    EXPECT_EQ(hrx::LcidTextForLocale(QLocale(QLocale::Russian, QLocale::Russia)), u"419"_s);
    EXPECT_EQ(hrx::LcidTextForLocale(QLocale(QLocale::Dutch, QLocale::Netherlands)), u"409"_s);
}

TEST(ShellLanguageChoice, DialogRowsMapToLanguages) {
    hrx::test::ShellProgramDirs dirs;
    // Row 3 is the fourth row and stands for language 4, so row and index differ by one here.
    hrx::ApplyLanguage(hrx::LanguageIndexOfRow(3));
    EXPECT_EQ(hrx::CurrentLanguage().index, 4);
    EXPECT_EQ(hrx::CurrentLanguage().fileName, u"German.ini"_s);
    EXPECT_EQ(hrx::LanguageChoiceRow(6), -1) << "Spanish has no row";
    EXPECT_EQ(hrx::LanguageChoiceRow(3), 2);
    // No selected row ends in English rather than an invalid index.
    hrx::ApplyLanguage(hrx::LanguageIndexOfRow(-1));
    EXPECT_EQ(hrx::CurrentLanguage().fileName, u"english.ini"_s);
}

TEST(ShellLanguageChoice, EveryShellCaptionKeyHasAnEnglishText) {
    // The lookup must read the shipped texts, so the data folder is set before the first key is
    // asked for.
    qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
    hrx::Program() = hrx::ProgramState{};
    QList<int> keys = hrx::MenuCaptionKeys();
    keys << hrx::LanguageChoiceKeys();
    for (int key : keys)
        EXPECT_FALSE(hrx::GetLanguageText("OTHER", key).isEmpty()) << key;
}

TEST(ShellFontChoice, TypedNameSelectsTheListedFont) {
    const QStringList fonts{u"Arial"_s, u"Courier"_s, u"DejaVu Sans"_s};
    EXPECT_EQ(hrx::MatchFontRow(fonts, u"arial"_s), 0);
    EXPECT_EQ(hrx::MatchFontRow(fonts, u"dejavu SANS"_s), 2);
    EXPECT_EQ(hrx::MatchFontRow(fonts, u"Arial Black"_s), -1);
    // Names must match whole but not by case; when several rows match, the last one wins.
    EXPECT_EQ(hrx::MatchFontRow({u"Sans"_s, u"sans"_s}, u"SANS"_s), 1);

    hrx::test::ShellProgramDirs dirs;
    hrx::Program().SoftFont = u"Courier"_s;
    // Without a row the call returns false, keeps Courier and writes no setup file. A valid row
    // changes SoftFont and saves it in the user's mysetup.ini.
    EXPECT_FALSE(hrx::ChooseFont(fonts, -1));
    EXPECT_EQ(hrx::Program().SoftFont, u"Courier"_s);
    EXPECT_FALSE(QFileInfo::exists(dirs.userFile(u"language/mysetup.ini"_s)));
    EXPECT_TRUE(hrx::ChooseFont(fonts, hrx::MatchFontRow(fonts, u"arial"_s)));
    EXPECT_EQ(hrx::Program().SoftFont, u"Arial"_s);
    EXPECT_TRUE(hrx::test::ShellProgramDirs::read(dirs.userFile(u"language/mysetup.ini"_s))
                    .contains("Soft_Font=Arial"));
}

} // namespace
