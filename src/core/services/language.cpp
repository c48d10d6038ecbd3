#include "language.h"

#include "inifile.h"
#include "paths.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr std::array<const char16_t*, 6> LanguageFiles = {
    u"english.ini", u"chinese.ini", u"Tchinese.ini", u"German.ini", u"Russian.ini", u"spanish.ini",
};

LanguageChoice& choice() {
    static LanguageChoice current;
    return current;
}

LanguageFileReadHook& readHook() {
    static LanguageFileReadHook hook;
    return hook;
}

// The last contents seen of each language file with their parsed form. Every lookup reads
// the file again and parses it only when its bytes (or the code page that decodes a file
// that is not UTF-8) changed, so an edited file is seen at once, as with a fresh read.
struct ParsedFile {
    QByteArray bytes;
    QByteArray codePage;
    IniFile ini;
};

std::map<QString, ParsedFile>& parsedFiles() {
    static std::map<QString, ParsedFile> files;
    return files;
}

QString readText(const QString& path, const QString& section, const QString& key,
                 int maxBytes = LanguageTextMaxBytes) {
    if (readHook()) readHook()(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsedFiles().erase(path);
        return {};
    }
    const QByteArray bytes = file.readAll();
    const QByteArray codePage = LanguageFileCodePage(QFileInfo(path).fileName());
    auto it = parsedFiles().find(path);
    if (it == parsedFiles().end() || it->second.bytes != bytes ||
        (!it->second.ini.isUtf8() && it->second.codePage != codePage)) {
        const auto decode = [codePage](const QByteArray& raw) {
            return DecodeCodePage(raw, codePage);
        };
        it = parsedFiles()
                 .insert_or_assign(path, ParsedFile{bytes, codePage, IniFile::parse(bytes, decode)})
                 .first;
    }
    // The value comes without its surrounding blanks, so the cut leaves no leading ones.
    return it->second.ini.value(section, key, QString(), maxBytes);
}

QString readText(const QString& path, const QString& section, int key,
                 int maxBytes = LanguageTextMaxBytes) {
    return readText(path, section, QString::number(key), maxBytes);
}

QString languagePath(const QString& fileName) {
    return QDir(DataDir()).filePath(u"language/"_s + fileName);
}

} // namespace

QString GetLanguageText(const QString& section, int key) {
    QString text = readText(LangFilePath(), section, key);
    // The name is compared exactly, as the English file's own name.
    if (text.isEmpty() && choice().fileName != u"english.ini"_s)
        text = readText(EnglishLangFilePath(), section, key);
    return text;
}

QString GetLanguageText(const char* section, int key) {
    return GetLanguageText(QString::fromLatin1(section), key);
}

QString ReadLanguageFileText(const char* section, int key, int maxBytes) {
    return readText(LangFilePath(), QString::fromLatin1(section), key, maxBytes);
}

QString ReadLanguageFileText(const char* section, const QString& key, int maxBytes) {
    return readText(LangFilePath(), QString::fromLatin1(section), key, maxBytes);
}

QByteArray LanguageFileCodePage(const QString& fileName) {
    for (size_t i = 0; i < LanguageFiles.size(); ++i)
        if (fileName.compare(QString::fromUtf16(LanguageFiles[i]), Qt::CaseInsensitive) == 0)
            return LanguageCodePage(static_cast<int>(i) + 1);
    return SystemCodePageName();
}

QString LanguageFileName(int langIndex) {
    if (langIndex < 1 || langIndex > static_cast<int>(LanguageFiles.size())) langIndex = 1;
    return QString::fromUtf16(LanguageFiles[static_cast<size_t>(langIndex - 1)]);
}

const LanguageChoice& CurrentLanguage() {
    return choice();
}

void SetLanguage(int langIndex) {
    if (langIndex < 1 || langIndex > static_cast<int>(LanguageFiles.size())) langIndex = 1;
    choice().index = langIndex;
    choice().fileName = LanguageFileName(langIndex);
}

void SetSystemCodePage(const QByteArray& codePage) {
    choice().systemCodePage = codePage;
}

void SetLanguageChoice(const LanguageChoice& c) {
    choice() = c;
}

QByteArray SystemCodePageName() {
    const LanguageChoice& c = choice();
    return c.systemCodePage.isEmpty() ? LanguageCodePage(c.index) : c.systemCodePage;
}

QString LangFilePath() {
    return languagePath(choice().fileName);
}

QString EnglishLangFilePath() {
    return languagePath(u"english.ini"_s);
}

LanguageFileReadHook SetLanguageFileReadHook(LanguageFileReadHook hook) {
    return std::exchange(readHook(), std::move(hook));
}

} // namespace hrx
