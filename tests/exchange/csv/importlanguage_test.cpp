// A list file written while the program ran in one language is read back while it runs in
// another: the header's captions tell the language, the enumerated values are read in it and
// the file in its code page. Every kind is exported under the shipped language files, all 38
// files are imported under the other language, and the result exported under the first one
// must give each file back byte for byte.

#include "csvfixture.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "exchange/csv/importform.h"
#include "importrecorder.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

struct LanguagePair {
    int written; // the language index the files are exported under
    int read;    // and imported under
};

// The program folders hold the six shipped language files.
class ShippedLanguages : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        for (int language = 1; language <= 6; ++language) {
            const QString name = LanguageFileName(language);
            WriteTestFile(dirs().dataFile(u"language/"_s + name), ShippedLanguageFile(name));
        }
        allColumns();
    }
    // Runs in the language as the shell sets it: its texts and its system code page.
    void runIn(int language) {
        SetLanguage(language);
        settings.codePage = LanguageCodePage(language);
    }
};

class ImportLanguage : public ShippedLanguages,
                       public ::testing::WithParamInterface<LanguagePair> {};

TEST_P(ImportLanguage, FilesOfAnotherLanguageReadBackFieldForField) {
    const Codeplug source = RoundTripSource(populated());
    runIn(GetParam().written);
    std::vector<QByteArray> written;
    for (int k = 0; k < ListKindCount; ++k)
        written.push_back(exportBytes(source, k));

    runIn(GetParam().read);
    Codeplug result = defaults();
    result.ChannelData[VfoB].Valid = 0;
    ImportForm form(settings);
    for (int k = 0; k < ListKindCount; ++k) {
        const QString path = tempPath(u"list%1.csv"_s.arg(k));
        WriteTestFile(path, written[size_t(k)]);
        form.setPath(ListKind(k), path);
    }
    ScriptedQuestions questions;
    CountingProgress progress;
    const ImportOutcome outcome = form.importFiles(result, questions, progress);
    ASSERT_TRUE(outcome.complete) << outcome.message.toStdString();

    runIn(GetParam().written);
    for (int k = 0; k < ListKindCount; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        // As text, so that a failure shows the lines that differ.
        EXPECT_EQ(exportBytes(result, k).toStdString(), written[size_t(k)].toStdString());
    }
}

// The note before the import speaks the user's language, eight lines each ended by CR LF.
TEST_F(ShippedLanguages, TheImportNoteIsInTheUsersLanguage) {
    for (const auto& [language, start] :
         {std::pair{1, u"As the new version CPS"}, std::pair{4, u"Da jede neue Version"},
          std::pair{5, u"\u041f\u043e\u0441\u043a\u043e\u043b\u044c\u043a\u0443"}}) {
        runIn(language);
        const QString note = ImportCompatibilityNote();
        EXPECT_TRUE(note.startsWith(QString::fromUtf16(start))) << note.toStdString();
        EXPECT_EQ(note.count(u"\r\n"_s), 8) << language;
        EXPECT_TRUE(note.endsWith(u"\r\n"_s));
    }
}

// English 1, Chinese 2, German 4, Russian 5.
INSTANTIATE_TEST_SUITE_P(Pairs, ImportLanguage,
                         ::testing::Values(LanguagePair{4, 1}, LanguagePair{1, 4},
                                           LanguagePair{5, 1}, LanguagePair{2, 4}),
                         [](const ::testing::TestParamInfo<LanguagePair>& pair) {
                             return "Written" + std::to_string(pair.param.written) + "Read" +
                                    std::to_string(pair.param.read);
                         });

} // namespace
} // namespace hrx::test
