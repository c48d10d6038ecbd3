// Every language key the program asks for must have an English text: the sources are scanned
// for lookups with a literal section and key, and the functions that list computed keys are
// asked for theirs.

#include "core/lists/gridheaders.h"
#include "core/services/filereason.h"
#include "core/services/inifile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct KeyUse {
    QString section;
    int key = 0;
    QString where; // file:line, for the failure message
    bool operator==(const KeyUse&) const = default;
};

// A lookup whose section is a literal (plain, QStringLiteral, u""_s or fromLatin1) and
// whose key is a number literal standing alone as the second argument.
const QRegularExpression& lookupPattern() {
    static const QRegularExpression pattern(
        uR"re(\b(?:GetLanguageText|ReadLanguageFileText)\s*\(\s*)re"
        uR"re((?:"(\w+)"|QStringLiteral\(\s*"(\w+)"\s*\)|)re"
        uR"re(u"(\w+)"_s|QString::fromLatin1\(\s*"(\w+)"\s*\)))re"
        uR"re(\s*,\s*(\d+)\s*[,)])re"_s);
    return pattern;
}

std::vector<KeyUse> findKeyUses(const QString& text, const QString& file) {
    std::vector<KeyUse> uses;
    auto it = lookupPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString section;
        for (int group = 1; group <= 4 && section.isEmpty(); ++group)
            section = m.captured(group);
        const auto line = text.first(m.capturedStart()).count(u'\n') + 1;
        uses.push_back({section, m.captured(5).toInt(), file + u':' + QString::number(line)});
    }
    return uses;
}

QString englishFilePath() {
    return QStringLiteral(HRX_DATA_DIR "/language/english.ini");
}

hrx::IniFile englishFile() {
    QFile file(englishFilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << englishFilePath().toStdString();
    return hrx::IniFile::parse(file.readAll());
}

void expectEnglishTexts(const std::vector<KeyUse>& uses) {
    const hrx::IniFile english = englishFile();
    QStringList missing;
    for (const KeyUse& use : uses) {
        if (english.value(use.section, QString::number(use.key)).isEmpty())
            missing << u"[%1] %2 (%3)"_s.arg(use.section).arg(use.key).arg(use.where);
    }
    EXPECT_TRUE(missing.isEmpty()) << "keys without an English text:\n"
                                   << missing.join(u'\n').toStdString();
}

} // namespace

TEST(LanguageKeys, ScannerFindsLiteralLookupsOnly) {
    struct Case {
        const char16_t* source;
        std::vector<KeyUse> expected;
    };
    const Case cases[] = {
        {uR"src(Report(GetLanguageText("OTHER", 2001));)src", {{u"OTHER"_s, 2001, u"f:1"_s}}},
        {uR"src(x = hrx::GetLanguageText( "MSG" ,9001 );)src", {{u"MSG"_s, 9001, u"f:1"_s}}},
        {uR"src(GetLanguageText(QStringLiteral("OTHER"), 90000))src",
         {{u"OTHER"_s, 90000, u"f:1"_s}}},
        {uR"src(GetLanguageText(u"OTHER"_s, 90001))src", {{u"OTHER"_s, 90001, u"f:1"_s}}},
        {uR"src(GetLanguageText(QString::fromLatin1("OTHER"), 1))src", {{u"OTHER"_s, 1, u"f:1"_s}}},
        {uR"src(ReadLanguageFileText("OPTION", 60085, 1023))src", {{u"OPTION"_s, 60085, u"f:1"_s}}},
        {u"a;\nb;\nGetLanguageText(\"OTHER\",\n    39006)", {{u"OTHER"_s, 39006, u"f:3"_s}}},
        {uR"src(GetLanguageText("OTHER", 10063 + code))src", {}}, // computed: listed elsewhere
        {uR"src(GetLanguageText("OTHER", key))src", {}},
        {uR"src(QString GetLanguageText(const char* section, int key);)src", {}},
        {uR"src(MyGetLanguageText("OTHER", 5))src", {}},
    };
    for (const Case& c : cases) {
        const QString source = QString::fromUtf16(c.source);
        EXPECT_EQ(findKeyUses(source, u"f"_s), c.expected) << source.toStdString();
    }
}

TEST(LanguageKeys, EveryLiteralKeyInTheSourcesHasAnEnglishText) {
    std::vector<KeyUse> uses;
    QStringList scanned;
    QDirIterator it(QStringLiteral(HRX_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString relative = path.mid(QStringLiteral(HRX_SOURCE_DIR).size() + 1);
        const std::vector<KeyUse> found = findKeyUses(QString::fromUtf8(file.readAll()), relative);
        uses.insert(uses.end(), found.begin(), found.end());
        scanned << relative;
    }
    // An empty scan would pass silently: the folder must at least hold the lookup itself.
    ASSERT_TRUE(scanned.contains(u"core/services/language.cpp"_s)) << HRX_SOURCE_DIR;
    expectEnglishTexts(uses);
}

TEST(LanguageKeys, EveryComputedKeyHasAnEnglishText) {
    std::vector<KeyUse> uses;
    const auto add = [&](const QString& section, const auto& keys, const QString& source) {
        for (const int key : keys)
            uses.push_back({section, key, source});
    };
    // Every function that lists the keys it computes goes here.
    add(u"OTHER"_s, hrx::GridHeaderKeys(), u"GridHeaderKeys()"_s);
    add(u"PROGRAM"_s, hrx::FileReasonKeys(), u"FileReasonKeys()"_s);
    // The OK, Cancel and Close captions of the dialogs.
    add(u"OTHER"_s, std::vector<int>{90000, 90001, 90002}, u"dialog captions"_s);
    expectEnglishTexts(uses);
}

TEST(LanguageKeys, EnglishFileNamesEveryKeyOncePerSection) {
    QFile file(englishFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QString section;
    QSet<QString> seen;
    QStringList repeated;
    static const QRegularExpression sectionLine(uR"(^\s*\[([^\]]*)\])"_s);
    static const QRegularExpression keyLine(uR"(^\s*([^;\[=][^=]*?)\s*=)"_s);
    for (const QString& line : text.split(u'\n')) {
        if (const auto m = sectionLine.match(line); m.hasMatch()) {
            section = m.captured(1).trimmed().toUpper();
            if (seen.contains(u'[' + section + u']')) repeated << u"section [%1]"_s.arg(section);
            seen.insert(u'[' + section + u']');
        } else if (const auto k = keyLine.match(line); k.hasMatch()) {
            const QString id = section + u'/' + k.captured(1).toUpper();
            if (seen.contains(id)) repeated << id;
            seen.insert(id);
        }
    }
    // A repeated key hides its later copies; a repeated section hides all its keys.
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join(u", "_s).toStdString();
}
