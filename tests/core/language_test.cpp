#include "core/records/programstate.h"
#include "core/services/language.h"
#include "support/qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Points DataDir() at a folder of language files, records which files each lookup reads and
// puts the language state back afterwards.
class LanguageText : public ::testing::Test {
protected:
    void SetUp() override {
        hadDataDir_ = qEnvironmentVariableIsSet("HRX_DATA_DIR");
        savedDataDir_ = qgetenv("HRX_DATA_DIR");
        savedChoice_ = hrx::CurrentLanguage();
        useDataDir(QStringLiteral(HRX_FIXTURES_DIR "/language"));
        previousHook_ = hrx::SetLanguageFileReadHook(
            [this](const QString& path) { reads << QFileInfo(path).fileName(); });
        previousLoadHook_ = hrx::SetLanguageFileLoadHook(
            [this](const QString& path) { loads << QFileInfo(path).fileName(); });
    }
    void TearDown() override {
        hrx::SetLanguageFileLoadHook(previousLoadHook_);
        hrx::SetLanguageFileReadHook(previousHook_);
        hrx::SetLanguageChoice(savedChoice_);
        if (hadDataDir_)
            qputenv("HRX_DATA_DIR", savedDataDir_);
        else
            qunsetenv("HRX_DATA_DIR");
    }
    static void useDataDir(const QString& dir) { qputenv("HRX_DATA_DIR", dir.toUtf8()); }

    QStringList reads; // the files each lookup consults
    QStringList loads; // the files taken from the disk

private:
    bool hadDataDir_ = false;
    QByteArray savedDataDir_;
    hrx::LanguageChoice savedChoice_;
    hrx::LanguageFileReadHook previousHook_;
    hrx::LanguageFileReadHook previousLoadHook_;
};

void writeLanguageFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"language"_s));
    QFile file(dir.filePath(u"language/"_s + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void writeEnglish(const QTemporaryDir& dir, const QByteArray& bytes) {
    writeLanguageFile(dir, u"english.ini"_s, bytes);
}

TEST_F(LanguageText, GermanFallsBackToEnglish) {
    hrx::SetLanguage(4);
    const QStringList both{u"German.ini"_s, u"english.ini"_s};
    struct Case {
        int key;
        const char16_t* expected;
        QStringList reads;
    };
    const Case cases[] = {
        {90001, u"Abbrechen", {u"German.ini"_s}}, // German has it: no English read
        {90000, u"OK", both},                     // absent in German
        {100, u"Only in English", both},          // empty in German
        {300, u"", both},                         // empty in German, absent in English
    };
    for (const Case& c : cases) {
        reads.clear();
        EXPECT_EQ(hrx::GetLanguageText("OTHER", c.key), QString::fromUtf16(c.expected)) << c.key;
        EXPECT_EQ(reads, c.reads) << c.key;
    }
}

// A run of keys gives each key's text as a lookup of it alone, with the same files consulted.
TEST_F(LanguageText, RunOfKeysFallsBackKeyByKey) {
    hrx::SetLanguage(4);
    EXPECT_EQ(hrx::GetLanguageTexts("OTHER", 89999, 3),
              (QStringList{QString(), u"OK"_s, u"Abbrechen"_s}));
    EXPECT_EQ(reads, (QStringList{u"German.ini"_s, u"english.ini"_s, u"German.ini"_s,
                                  u"english.ini"_s, u"German.ini"_s}));
    reads.clear();
    hrx::SetLanguage(1);
    EXPECT_EQ(hrx::GetLanguageTexts("OTHER", 89999, 2), (QStringList{QString(), u"OK"_s}));
    EXPECT_EQ(reads, (QStringList{u"english.ini"_s, u"english.ini"_s}));
}

TEST_F(LanguageText, EnglishCurrentMakesNoSecondRead) {
    hrx::SetLanguage(1);
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 300), QString());
    EXPECT_EQ(reads, QStringList{u"english.ini"_s});
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 90001), u"Cancel"_s); // blanks on both sides cut
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 200), u"Leading blanks"_s);
}

TEST_F(LanguageText, NamesMatchWithoutRegardToCase) {
    hrx::SetLanguage(4);
    EXPECT_EQ(hrx::GetLanguageText("Other", 90001), u"Abbrechen"_s); // file says [other]
    EXPECT_EQ(hrx::GetLanguageText(u"other"_s, 90000), u"OK"_s);     // English says [OTHER]
}

TEST_F(LanguageText, MissingFileOrFolder) {
    hrx::SetLanguage(5); // no Russian file among the fixtures
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 90000), u"OK"_s);
    EXPECT_EQ(reads, (QStringList{u"Russian.ini"_s, u"english.ini"_s}));

    // The English file is recognised by its exact name only: another spelling is read as a
    // language of its own and then falls back.
    reads.clear();
    hrx::SetLanguageChoice({1, u"English.ini"_s, {}});
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 90000), u"OK"_s);
    EXPECT_EQ(reads, (QStringList{u"English.ini"_s, u"english.ini"_s}));

    QTemporaryDir empty;
    useDataDir(empty.path());
    hrx::SetLanguage(4);
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 90000), QString());
}

TEST_F(LanguageText, DirectReadHasNoFallback) {
    hrx::SetLanguage(4);
    EXPECT_EQ(hrx::ReadLanguageFileText("MSG", 9001), QString()); // only English has it
    EXPECT_EQ(hrx::ReadLanguageFileText("MSG", 9002), u"Nur Deutsch"_s);
    EXPECT_EQ(reads, (QStringList{u"German.ini"_s, u"German.ini"_s}));
    hrx::SetLanguage(1);
    EXPECT_EQ(hrx::ReadLanguageFileText("MSG", 9001), u"Save the changes?"_s);
}

TEST_F(LanguageText, LongValuesAreCutTo254Bytes) {
    QTemporaryDir dir;
    useDataDir(dir.path());
    hrx::SetLanguage(1);
    const QByteArray x254(254, 'x');
    const QByteArray wide = "a" + QString(85, u'中').toUtf8(); // 256 bytes
    writeEnglish(dir, "[OTHER]\n1=" + x254 + "\n2=" + x254 + "yz\n3=" + wide + "\n");
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), QString::fromLatin1(x254));
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 2), QString::fromLatin1(x254));
    // 254 bytes would end inside a character: the cut keeps whole characters only.
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 3), u"a"_s + QString(84, u'中'));
}

// The program's own messages: not cut, "\n" a line break, the English text where the current
// file has none.
TEST_F(LanguageText, ProgramTextsAreWholeAndFallBackToEnglish) {
    QTemporaryDir dir;
    useDataDir(dir.path());
    const QByteArray x300(300, 'x');
    writeEnglish(dir, "[PROGRAM]\n1=" + x300 + "\n2=First line\\nSecond %1\n3=Only English\n");
    writeLanguageFile(dir, u"German.ini"_s, "[PROGRAM]\n2=Erste Zeile\\nZweite %1\n3=\n");
    hrx::SetLanguage(4);
    EXPECT_EQ(hrx::ProgramText(1), QString::fromLatin1(x300));
    EXPECT_EQ(hrx::ProgramText(2).arg(7), u"Erste Zeile\nZweite 7"_s);
    EXPECT_EQ(hrx::ProgramText(3), u"Only English"_s);
    EXPECT_EQ(hrx::ProgramText(4), QString());
}

TEST_F(LanguageText, EveryLookupSeesTheFileAsItIsNow) {
    QTemporaryDir dir;
    useDataDir(dir.path());
    hrx::SetLanguage(1);
    writeEnglish(dir, "[OTHER]\n1=first\n");
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"first"_s);
    writeEnglish(dir, "[OTHER]\n1=again\n"); // same size, possibly the same time stamp
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"again"_s);
    // Replaced whole, as an installer or an editor's save does.
    {
        QSaveFile file(dir.filePath(u"language/english.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[OTHER]\n1=third\n");
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"third"_s);
    EXPECT_EQ(loads, QStringList(3, u"english.ini"_s)) << "one read per version of the file";
    ASSERT_TRUE(QFile::remove(dir.filePath(u"language/english.ini"_s)));
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), QString());
    writeEnglish(dir, "[OTHER]\n1=back\n");
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"back"_s);
}

// A file is taken from the disk once per language however many lookups read it, and again
// when the language changes; a change to another file of the folder reads nothing again.
TEST_F(LanguageText, EachFileIsReadOncePerLanguage) {
    QTemporaryDir dir;
    useDataDir(dir.path());
    writeEnglish(dir, "[OTHER]\n1=one\n2=two\n[MSG]\n9001=Save?\n");
    writeLanguageFile(dir, u"German.ini"_s, "[OTHER]\n1=eins\n[MSG]\n9002=Nur Deutsch\n");
    hrx::SetLanguage(4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"eins"_s);
        EXPECT_EQ(hrx::GetLanguageText("OTHER", 2), u"two"_s); // from the English file
        EXPECT_EQ(hrx::ReadLanguageFileText("MSG", 9002), u"Nur Deutsch"_s);
    }
    writeLanguageFile(dir, u"mysetup.ini"_s, "[language]\ncomPort=x\n");
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 2), u"two"_s);
    EXPECT_EQ(loads, (QStringList{u"German.ini"_s, u"english.ini"_s}));

    loads.clear();
    hrx::SetLanguage(1);
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"one"_s);
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"one"_s);
    EXPECT_EQ(loads, QStringList{u"english.ini"_s});

    loads.clear();
    hrx::SetLanguage(4);
    EXPECT_EQ(hrx::GetLanguageText("OTHER", 1), u"eins"_s);
    EXPECT_EQ(loads, QStringList{u"German.ini"_s});
}

// A file that is not UTF-8 is read in its own language's code page, also on a machine whose
// code page is another; a UTF-8 file is read as UTF-8.
TEST_F(LanguageText, EachFileIsReadInTheCodePageOfItsLanguage) {
    struct Case {
        int language;
        const char16_t* file;
        QByteArray bytes; // the value of key 90002
        const char16_t* text;
    };
    const Case cases[] = {
        {2, u"chinese.ini", "\xB9\xD8\xB1\xD5", u"关闭"},  // CP936
        {3, u"Tchinese.ini", "\xC3\xF6\xB3\xAC", u"關閉"}, // CP950
        {4, u"German.ini",
         "Schlie\xDF"
         "en",
         u"Schließen"},                                                  // CP1252
        {5, u"Russian.ini", "\xC7\xE0\xEA\xF0\xFB\xF2\xFC", u"Закрыть"}, // CP1251
        {6, u"spanish.ini",
         "Se\xF1"
         "al",
         u"Señal"},                                     // CP1252
        {5, u"Russian.ini", "\xD0\x97\xD0\xB0", u"За"}, // UTF-8
    };
    for (const QByteArray& systemCodePage :
         {QByteArray(), QByteArray("CP1252"), QByteArray("CP936")}) {
        for (const Case& c : cases) {
            QTemporaryDir dir;
            useDataDir(dir.path());
            hrx::SetLanguage(c.language);
            hrx::SetSystemCodePage(systemCodePage);
            writeLanguageFile(dir, QString::fromUtf16(c.file), "[OTHER]\n90002=" + c.bytes + "\n");
            EXPECT_EQ(hrx::GetLanguageText("OTHER", 90002), QString::fromUtf16(c.text))
                << QString::fromUtf16(c.file).toStdString() << " on " << systemCodePage.constData();
        }
    }
}

TEST(LanguageChoice, SetLanguageKeepsIndexAndFileTogether) {
    const hrx::LanguageChoice saved = hrx::CurrentLanguage();
    const std::pair<int, const char16_t*> cases[] = {
        {1, u"english.ini"}, {2, u"chinese.ini"}, {3, u"Tchinese.ini"}, {4, u"German.ini"},
        {5, u"Russian.ini"}, {6, u"spanish.ini"}, {0, u"english.ini"},  {7, u"english.ini"},
    };
    for (const auto& [index, file] : cases) {
        hrx::SetLanguage(index);
        EXPECT_EQ(hrx::CurrentLanguage().index, index >= 1 && index <= 6 ? index : 1) << index;
        EXPECT_EQ(hrx::CurrentLanguage().fileName, QString::fromUtf16(file)) << index;
        EXPECT_TRUE(hrx::LangFilePath().endsWith(u"/language/"_s + QString::fromUtf16(file)));
    }
    hrx::SetLanguageChoice(saved);
}

} // namespace
