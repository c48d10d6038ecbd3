#include "language.h"

#include "inifile.h"
#include "paths.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <array>
#include <ctime>
#include <map>
#include <optional>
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

// What a file's status tells of its contents: any write changes the change time, and a
// replaced file has another inode or size.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == o.device && inode == o.inode && size == o.size &&
               same(modified, o.modified) && same(changed, o.changed);
    }
};

std::optional<FileStamp> stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// A file whose last change lies this far before a read of it cannot change again with the
// same stamp: the coarsest file time stamps in use step by 2 s.
constexpr time_t SettledSeconds = 3;

// The last contents seen of each language file with their parsed form. Every lookup looks
// at the file again, so an edited file is seen at once, as with a fresh read. The bytes are
// read again unless the file has settled since they were read and its stamp is unchanged
// (a file changed within the last seconds is read on every lookup); they are parsed again
// only when they (or the code page that decodes a file that is not UTF-8) changed.
struct ParsedFile {
    QByteArray bytes;
    QByteArray codePage;
    IniFile ini;
    FileStamp stamp;      // taken just before the bytes were read
    bool settled = false; // the file's last change came well before that read
};

std::map<QString, ParsedFile>& parsedFiles() {
    static std::map<QString, ParsedFile> files;
    return files;
}

QString readText(const QString& path, const QString& section, const QString& key,
                 int maxBytes = LanguageTextMaxBytes) {
    if (readHook()) readHook()(path);
    const QByteArray codePage = LanguageFileCodePage(QFileInfo(path).fileName());
    const auto sameCodePage = [&codePage](const ParsedFile& f) {
        return f.ini.isUtf8() || f.codePage == codePage;
    };
    const std::optional<FileStamp> stamp = stampOf(path);
    auto it = parsedFiles().find(path);
    if (!stamp || it == parsedFiles().end() || !it->second.settled ||
        !(it->second.stamp == *stamp) || !sameCodePage(it->second)) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        QFile file(path);
        if (!stamp || !file.open(QIODevice::ReadOnly)) {
            parsedFiles().erase(path);
            return {};
        }
        const QByteArray bytes = file.readAll();
        if (it == parsedFiles().end() || it->second.bytes != bytes || !sameCodePage(it->second)) {
            const auto decode = [codePage](const QByteArray& raw) {
                return DecodeCodePage(raw, codePage);
            };
            ParsedFile parsed;
            parsed.bytes = bytes;
            parsed.codePage = codePage;
            parsed.ini = IniFile::parse(bytes, decode);
            it = parsedFiles().insert_or_assign(path, std::move(parsed)).first;
        }
        it->second.stamp = *stamp;
        it->second.settled = stamp->changed.tv_sec + SettledSeconds < now.tv_sec;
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

QString OtherText(int key) {
    return GetLanguageText("OTHER", key);
}

QString OptionText(int key) {
    return ReadLanguageFileText("OPTION", key).trimmed();
}

QStringList OtherTexts(std::initializer_list<int> keys) {
    QStringList out;
    for (int key : keys)
        out << OtherText(key);
    return out;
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
