#include "core/services/inifile.h"
#include "core/services/textcodec.h"

#include "support/filecodingcases.h"
#include "support/qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::IniFile;
using hrx::Utf8FileCheck;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray Sample = "; settings\r\n"
                          "stray=before any section\r\n"
                          "[Language]\r\n"
                          "comPort = 3 \r\n"
                          "\tLastFile=  C:/radio/my file.rdt\t\r\n"
                          "Empty=\r\n"
                          ";Hidden=comment\r\n"
                          "no equals sign\r\n"
                          "comport=second copy\r\n"
                          "\r\n"
                          "[ Other ]\r\n"
                          "comPort=9\r\n"
                          "[language]\r\n"
                          "Late=in a repeated section\r\n";

} // namespace

TEST(IniFileRead, ProfileLookupRules) {
    const IniFile ini = IniFile::parse(Sample);
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"language", u"COMPORT", u"3"},                     // names ignore case, blanks cut
        {u"LANGUAGE", u"lastfile", u"C:/radio/my file.rdt"}, // inner blanks stay
        {u"Language", u"Empty", u""},                        // present but empty: not the default
        {u"Other", u"comPort", u"9"},                        // section name taken without blanks
        {u" Other ", u" comPort ", u"9"},                    // so is the caller's
        {u"Language", u"Hidden", u"<default>"},              // comments are not keys
        {u"Language", u"no equals sign", u"<default>"},
        {u"Language", u"stray", u"<default>"}, // keys before the first section
        {u"Language", u"Late", u"<default>"},  // only the first section counts
        {u"Missing", u"comPort", u"<default>"},
        {u"Language", u"Missing", u"<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.value(c.section, c.key, u"<default>"_s), QString::fromUtf16(c.expected))
            << "[" << QString::fromUtf16(c.section).toStdString() << "] "
            << QString::fromUtf16(c.key).toStdString();
    }
    EXPECT_TRUE(ini.contains(u"LANGUAGE", u"empty"));
    EXPECT_FALSE(ini.contains(u"Language", u"Hidden"));
}

// Lookups find a name exactly when the case-insensitive comparison calls it equal, beyond
// ASCII too: a sign that folds to a letter, Greek sigmas, surrogate pairs, lone surrogates.
TEST(IniFileRead, NamesMatchAsTheCaseInsensitiveComparisonDoes) {
    struct Case {
        const char16_t* inFile;
        const char16_t* asked;
    };
    const Case cases[] = {
        {u"Key", u"kEY"},
        {u"\u212Aey", u"key"},              // Kelvin sign
        {u"\u017Fet", u"SET"},              // long s
        {u"\u03A3\u03C2", u"\u03C3\u03C3"}, // capital, final and small sigma
        {u"stra\u00DFe", u"STRASSE"},       // no folding to two letters
        {u"\u1E9E", u"\u00DF"},             // capital and small sharp s
        {u"\u0130", u"i"},                  // dotted capital I
        {u"\u0131", u"I"},                  // dotless small i
        {u"\U00010400x", u"\U00010428X"},   // a pair and its small letter
        {u"\U00010400", u"\U00010401"},
        {u"\xD801", u"\xD801"},         // a lone high surrogate
        {u"\xDC00\x61", u"\xDC28\x41"}, // lone low surrogates (then a, A) do not fold as pairs
        {u"k1", u"k12"},
    };
    for (const Case& c : cases) {
        const QString inFile = QString::fromUtf16(c.inFile);
        const QString asked = QString::fromUtf16(c.asked);
        const bool same = QStringView(inFile).compare(asked, Qt::CaseInsensitive) == 0;
        // Written rather than parsed: UTF-8 bytes cannot hold a lone surrogate.
        IniFile ini = IniFile::parse("[S]\nother=0\n");
        ASSERT_TRUE(ini.setValue(u"S", inFile, u"found"_s));
        ASSERT_TRUE(ini.setValue(inFile, u"k", u"in section"_s));
        EXPECT_EQ(ini.contains(u"S", asked), same) << inFile.toStdString();
        EXPECT_EQ(ini.value(asked, u"k"), same ? u"in section"_s : QString())
            << inFile.toStdString();
    }
}

TEST(IniFileRead, MissingFileGivesDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"absent.ini"_s);
    EXPECT_EQ(IniFile::readValue(path, u"S", u"k", u"fallback"_s), u"fallback"_s);
    EXPECT_TRUE(IniFile::readValue(path, u"S", u"k").isEmpty());
    EXPECT_FALSE(QFile::exists(path)) << "a read must not create the file";
}

TEST(IniFileRead, BoundedReadCountsBytesOfTheFileEncoding) {
    const QString s254 = QString(254, u'x');
    const QByteArray utf8 = "[S]\n"
                            "exact=" +
                            s254.toUtf8() +
                            "\n"
                            "long=" +
                            s254.toUtf8() +
                            "yz\n"
                            "wide=a\xC3\xA9\xC3\xA9\n" // "aéé": 5 bytes in UTF-8
                            "short=abc\n";
    const IniFile ini = IniFile::parse(utf8);
    ASSERT_TRUE(ini.isUtf8());
    struct Case {
        const char16_t* key;
        int maxBytes;
        QString expected;
    };
    const Case cases[] = {
        {u"exact", 254, s254},  {u"long", 254, s254},     {u"long", -1, s254 + u"yz"_s},
        {u"short", 2, u"ab"_s}, {u"short", 0, QString()}, {u"wide", 5, u"aéé"_s},
        {u"wide", 4, u"aé"_s}, // never half a character
        {u"wide", 2, u"a"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.value(u"S", c.key, {}, c.maxBytes), c.expected)
            << QString::fromUtf16(c.key).toStdString() << " / " << c.maxBytes;
    }

    // In a file read through the fall-back, "ééé" is three bytes, not six.
    const IniFile latin = IniFile::parse("[S]\nwide=\xE9\xE9\xE9\n");
    ASSERT_FALSE(latin.isUtf8());
    EXPECT_EQ(latin.value(u"S", u"wide", {}, 2), u"éé"_s);
    EXPECT_EQ(latin.value(u"S", u"wide", {}, 3), u"ééé"_s);
}

TEST(IniFileRead, DecodesUtf8WithBomOrFallsBack) {
    const IniFile withBom = IniFile::parse("\xEF\xBB\xBF[S]\nname=\xE4\xB8\xAD\n");
    EXPECT_TRUE(withBom.isUtf8());
    EXPECT_EQ(withBom.value(u"s", u"name"), u"中"_s);

    QByteArray seen;
    const hrx::IniDecoder decoder = [&](const QByteArray& bytes) {
        seen += bytes + '|';
        return QString::fromLatin1(bytes).toUpper();
    };
    const IniFile codePage = IniFile::parse("[s]\nname=\xE9t\xE9\n", decoder);
    EXPECT_FALSE(codePage.isUtf8());
    EXPECT_EQ(codePage.value(u"S", u"NAME"), u"ÉTÉ"_s);
    EXPECT_FALSE(seen.isEmpty()) << "the fall-back decoder was not used";
}

// The shared cases of the choice, the mark dropped: a value reads as the rest of the file
// decides, through the code page's decoder where it is no UTF-8.
TEST(IniFileRead, ChoosesTheCodingAsEveryReaderDoes) {
    for (const hrx::test::FileCodingCase& c : hrx::test::FileCodingCases()) {
        SCOPED_TRACE(c.what);
        const QByteArray mark = c.marked ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const QByteArray codePage = c.codePage;
        const IniFile ini =
            IniFile::parse(mark + "[S]\r\nkey=" + c.body + "\r\n",
                           [&](const QByteArray& b) { return hrx::DecodeCodePage(b, codePage); });
        EXPECT_EQ(ini.isUtf8(), c.dropped != Utf8FileCheck::Coding::CodePage);
        EXPECT_EQ(ini.value(u"S", u"key"), c.textWhenDropped());
        // The mark stays on a rewrite.
        EXPECT_EQ(ini.toBytes().startsWith(QByteArray("\xEF\xBB\xBF")), c.marked);
    }
}

TEST(IniFileWrite, KeepsEveryOtherLine) {
    IniFile ini = IniFile::parse(Sample);
    ASSERT_TRUE(ini.setValue(u"LANGUAGE", u"COMPORT", u"5"_s));
    QByteArray expected = Sample;
    expected.replace("comPort = 3 \r\n", "comPort=5\r\n"); // the line keeps its key's spelling
    EXPECT_EQ(ini.toBytes(), expected);
    EXPECT_EQ(ini.value(u"Language", u"comPort"), u"5"_s);
}

TEST(IniFileWrite, AddsKeysAndSections) {
    struct Case {
        const char* name;
        QByteArray before;
        const char16_t* section;
        const char16_t* key;
        QByteArray after;
    };
    const Case cases[] = {
        {"new key ends its section, before the blank separator", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
         u"a", u"z", "[A]\r\nx=1\r\nz=v\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key after a trailing comment of the section", "[A]\nx=1\n; note\n[B]\n", u"A", u"z",
         "[A]\nx=1\n; note\nz=v\n[B]\n"},
        {"new key in the last section without a final line end", "[A]\nx=1", u"A", u"z",
         "[A]\nx=1\nz=v\n"},
        {"new key in an empty section", "[A]\n[B]\n", u"B", u"z", "[A]\n[B]\nz=v\n"},
        {"new section at the end", "[A]\nx=1\n", u"New", u"z", "[A]\nx=1\n[New]\nz=v\n"},
        {"new section after a last line without line end", "[A]\nx=1", u"New", u"z",
         "[A]\nx=1\n[New]\nz=v\n"},
        {"empty file", "", u"New", u"z", "[New]\r\nz=v\r\n"},
        {"a repeated key: only the first copy is replaced", "[A]\nz=1\nz=2\n", u"A", u"Z",
         "[A]\nz=v\nz=2\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::parse(c.before);
        ASSERT_TRUE(ini.setValue(c.section, c.key, u"v"_s)) << c.name;
        EXPECT_EQ(ini.toBytes(), c.after) << c.name;
    }
}

// Keys and sections added by a write move the lines after them: every lookup after it still
// finds each name at its line, the first copy of a repeated one included.
TEST(IniFileWrite, LookupsAfterWritesFindEveryName) {
    IniFile ini = IniFile::parse("[A]\nx=1\nx=first copy only\n[B]\ny=2\n[a]\nlate=3\n");
    ASSERT_TRUE(ini.setValue(u"A", u"z", u"new"_s));
    ASSERT_TRUE(ini.setValue(u"C", u"w", u"added"_s));
    ASSERT_TRUE(ini.setValue(u"b", u"Y", u"changed"_s));
    ASSERT_TRUE(ini.setValue(u"B", u"v", u"after"_s));
    EXPECT_EQ(ini.value(u"a", u"X"), u"1"_s);
    EXPECT_EQ(ini.value(u"A", u"z"), u"new"_s);
    EXPECT_EQ(ini.value(u"B", u"y"), u"changed"_s);
    EXPECT_EQ(ini.value(u"B", u"v"), u"after"_s);
    EXPECT_EQ(ini.value(u"c", u"W"), u"added"_s);
    EXPECT_FALSE(ini.contains(u"A", u"late"));
    EXPECT_EQ(ini.toBytes(),
              QByteArray("[A]\nx=1\nx=first copy only\nz=new\n[B]\ny=changed\nv=after\n"
                         "[a]\nlate=3\n[C]\nw=added\n"));
}

TEST(IniFileWrite, RefusesWhatTheFormatCannotHold) {
    IniFile ini = IniFile::parse("[A]\nx=1\n");
    EXPECT_FALSE(ini.setValue(u"A", u"x", u"two\nlines"_s));
    EXPECT_FALSE(ini.setValue(u"A", u"x", u"cr\rhere"_s));
    EXPECT_FALSE(ini.setValue(u"A", u"a=b", u"1"_s));
    EXPECT_FALSE(ini.setValue(u"A", u";x", u"1"_s));
    EXPECT_FALSE(ini.setValue(u"A]", u"x", u"1"_s));
    EXPECT_FALSE(ini.setValue(u"", u"x", u"1"_s));
    EXPECT_FALSE(ini.setValue(u"A", u" ", u"1"_s));
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\nx=1\n"));
}

TEST(IniFileWrite, CodePageFileIsRewrittenAsUtf8WithItsText) {
    IniFile ini = IniFile::parse("[S]\r\nname=\xE9t\xE9\r\n");
    ASSERT_FALSE(ini.isUtf8());
    ASSERT_TRUE(ini.setValue(u"S", u"other", u"中"_s));
    EXPECT_EQ(ini.toBytes(), QByteArray("[S]\r\nname=\xC3\xA9t\xC3\xA9\r\nother=\xE4\xB8\xAD\r\n"));
    // The cut now counts UTF-8 bytes.
    EXPECT_EQ(ini.value(u"S", u"name", {}, 2), u"é"_s);
}

TEST(IniFileWrite, WriteValueCreatesAndUpdatesFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"language/mysetup.ini"_s); // folder does not exist yet
    ASSERT_TRUE(IniFile::writeValue(path, u"language", u"comPort", u"3"_s));
    EXPECT_EQ(readFile(path), QByteArray("[language]\r\ncomPort=3\r\n"));

    writeFile(path, "\xEF\xBB\xBF[language]\nSoft_Font=Arial\ncomPort=3\n\n[keep]\na=1\n");
    ASSERT_TRUE(IniFile::writeValue(path, u"Language", u"LastFile", u"/home/u/a b.rdt"_s));
    ASSERT_TRUE(IniFile::writeValue(path, u"LANGUAGE", u"comport", u"0"_s));
    EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBF[language]\nSoft_Font=Arial\ncomPort=0\n"
                                         "LastFile=/home/u/a b.rdt\n\n[keep]\na=1\n"));
    EXPECT_EQ(IniFile::readValue(path, u"language", u"lastfile"), u"/home/u/a b.rdt"_s);
}

TEST(IniFileWrite, UnreadableFileIsLeftAlone) {
    QTemporaryDir dir;
    // A folder where the file should be: it can neither be read nor replaced.
    const QString path = dir.filePath(u"Setting.ini"_s);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(IniFile::writeValue(path, u"S", u"k", u"v"_s));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(IniFile::readValue(path, u"S", u"k", u"d"_s), u"d"_s);
}
