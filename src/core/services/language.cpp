#include "language.h"

#include "inifile.h"
#include "paths.h"
#include "regularfile.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

LanguageFileReadHook& loadHook() {
    static LanguageFileReadHook hook;
    return hook;
}

struct Lookup {
    QString section;
    QString key;
    int maxBytes = 0;
    bool operator==(const Lookup&) const = default;
};

size_t qHash(const Lookup& l, size_t seed = 0) {
    return qHashMulti(seed, l.section, l.key, l.maxBytes);
}

struct ParsedFile {
    QByteArray bytes;
    QByteArray codePage;
    IniFile ini;
    bool missing = false; // the file could not be read
    // The values looked up so far: a file of thousands of keys is searched once per key, not
    // on every lookup. They go with the parsed file when it is read again.
    mutable QHash<Lookup, QString> looked;
};

// Each language file is read once and kept parsed. A watch on its folder drops the copy of a
// file that is written, replaced or removed, so the next lookup reads it again and an edited
// file is still seen at once, as with a fresh read, without looking at the file on every
// lookup; that a file is missing is kept the same way. A language change drops every copy.
// Where no watch can be set (no folder, no watch left), the file is read on every lookup.
class LanguageFileCache {
public:
    LanguageFileCache() = default;
    LanguageFileCache(const LanguageFileCache&) = delete;
    LanguageFileCache& operator=(const LanguageFileCache&) = delete;
    ~LanguageFileCache() {
        if (fd_ >= 0) ::close(fd_);
    }

    // The parsed file at `path` decoded in `codePage` when it is not UTF-8; nothing when it
    // cannot be read.
    const ParsedFile* find(const QString& path, const QByteArray& codePage) {
        takeChanges();
        auto it = files_.find(path);
        if (it != files_.end()) {
            if (it->second.missing) return nullptr;
            if (!it->second.ini.isUtf8() && it->second.codePage != codePage)
                it->second = parse(std::move(it->second.bytes), codePage);
            return &it->second;
        }
        // The watch comes before the read, so that no change after the read goes unseen.
        const bool watched = watch(path.left(path.lastIndexOf(u'/')));
        std::optional<QByteArray> bytes = load(path);
        if (!bytes) {
            if (watched) files_[path].missing = true;
            return nullptr;
        }
        if (!watched) {
            unwatched_ = parse(std::move(*bytes), codePage);
            return &unwatched_;
        }
        return &files_.insert_or_assign(path, parse(std::move(*bytes), codePage)).first->second;
    }

    void clear() { files_.clear(); }

private:
    static ParsedFile parse(QByteArray bytes, const QByteArray& codePage) {
        // The file keeps the decoder for its values, read later: it holds its own code page.
        const auto decode = [codePage](const QByteArray& raw) {
            return DecodeCodePage(raw, codePage);
        };
        ParsedFile parsed;
        parsed.ini = IniFile::parse(bytes, decode);
        parsed.bytes = std::move(bytes);
        parsed.codePage = codePage;
        return parsed;
    }

    static std::optional<QByteArray> load(const QString& path) {
        if (loadHook()) loadHook()(path);
        // A pipe or a device in a language file's place is no file: its texts fall back.
        RegularFileBytes file = ReadRegularFile(path, LargestIniFileBytes);
        if (!file.check) return std::nullopt;
        return std::move(file.bytes);
    }

    bool watch(const QString& folder) {
        if (folderWatches_.count(folder)) return true;
        if (fd_ < 0 && !noWatches_) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Without a watch the files are read on every lookup; no second try.
        noWatches_ = fd_ < 0;
        if (noWatches_) return false;
        const int wd = ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                           IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE |
                                               IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                               IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (wd < 0) return false;
        folderWatches_[folder] = wd;
        // Two spellings of one folder share the watch.
        watchFolders_.insert({wd, folder});
        return true;
    }

    // Drops the copies of the files the watches report changed.
    void takeChanges() {
        if (fd_ < 0) return;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    files_.clear();
                    continue;
                }
                const auto [first, last] = watchFolders_.equal_range(event->wd);
                const bool folderGone = event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED);
                for (auto w = first; w != last; ++w) {
                    if (folderGone)
                        dropFolder(w->second);
                    else if (event->len > 0)
                        files_.erase(w->second + u'/' + QFile::decodeName(event->name));
                }
                if (folderGone && first != last) {
                    // A moved folder keeps its watch under its new name: the name is watched
                    // afresh when next read.
                    if (event->mask & IN_MOVE_SELF) ::inotify_rm_watch(fd_, event->wd);
                    for (auto w = first; w != last; ++w)
                        folderWatches_.erase(w->second);
                    watchFolders_.erase(first, last);
                }
            }
        }
    }

    void dropFolder(const QString& folder) {
        const QString prefix = folder + u'/';
        for (auto it = files_.lower_bound(prefix);
             it != files_.end() && it->first.startsWith(prefix);)
            it = files_.erase(it);
    }

    int fd_ = -1;
    bool noWatches_ = false;
    std::map<QString, int> folderWatches_;
    std::multimap<int, QString> watchFolders_;
    std::map<QString, ParsedFile> files_;
    ParsedFile unwatched_; // the last file read without a watch
};

LanguageFileCache& languageFiles() {
    static LanguageFileCache files;
    return files;
}

QByteArray codePageOf(const QString& path) {
    return LanguageFileCodePage(QFileInfo(path).fileName());
}

// The text of a key in the file at `path`, read in `codePage` when it is not UTF-8.
QString readText(const QString& path, const QByteArray& codePage, const QString& section,
                 const QString& key, int maxBytes = LanguageTextMaxBytes) {
    if (readHook()) readHook()(path);
    const ParsedFile* file = languageFiles().find(path, codePage);
    if (!file) return {};
    Lookup lookup{section, key, maxBytes};
    if (const auto it = file->looked.constFind(lookup); it != file->looked.cend()) return *it;
    // The value comes without its surrounding blanks, so the cut leaves no leading ones.
    QString value = file->ini.value(section, key, QString(), maxBytes);
    file->looked.insert(std::move(lookup), value);
    return value;
}

QString readText(const QString& path, const QString& section, int key,
                 int maxBytes = LanguageTextMaxBytes) {
    return readText(path, codePageOf(path), section, QString::number(key), maxBytes);
}

QString languagePath(const QString& fileName) {
    return QDir(DataDir()).filePath(u"language/"_s + fileName);
}

// The files a lookup reads: the language's own (the current one's unless named), then the
// English one when they differ.
struct LookupFiles {
    LookupFiles() : LookupFiles(choice().fileName) {}
    explicit LookupFiles(const QString& fileName)
        : current(languagePath(fileName)), currentCodePage(codePageOf(current)),
          // The name is compared exactly, as the English file's own name.
          english(fileName != u"english.ini"_s ? EnglishLangFilePath() : QString()),
          englishCodePage(english.isEmpty() ? QByteArray() : codePageOf(english)) {}

    QString current;
    QByteArray currentCodePage;
    QString english;
    QByteArray englishCodePage;

    QString text(const QString& section, int key) const {
        const QString name = QString::number(key);
        QString text = readText(current, currentCodePage, section, name);
        if (text.isEmpty() && !english.isEmpty())
            text = readText(english, englishCodePage, section, name);
        return text;
    }
};

} // namespace

QString GetLanguageText(const QString& section, int key) {
    return LookupFiles().text(section, key);
}

QStringList GetLanguageTexts(const char* section, int firstKey, int count) {
    const LookupFiles files;
    const QString name = QString::fromLatin1(section);
    QStringList texts;
    texts.reserve(std::max(count, 0));
    for (int key = firstKey; key < firstKey + count; ++key)
        texts << files.text(name, key);
    return texts;
}

QString GetLanguageTextOf(int langIndex, const QString& section, int key) {
    return LookupFiles(LanguageFileName(langIndex)).text(section, key);
}

QString GetLanguageText(const char* section, int key) {
    return GetLanguageText(QString::fromLatin1(section), key);
}

QString ReadLanguageFileText(const char* section, int key, int maxBytes) {
    return readText(LangFilePath(), QString::fromLatin1(section), key, maxBytes);
}

QString ReadLanguageFileText(const char* section, const QString& key, int maxBytes) {
    const QString path = LangFilePath();
    return readText(path, codePageOf(path), QString::fromLatin1(section), key, maxBytes);
}

QString OtherText(int key) {
    return GetLanguageText("OTHER", key);
}

QString OptionText(int key) {
    return ReadLanguageFileText("OPTION", key).trimmed();
}

QString ProgramText(int key) {
    // Long enough for any message of the section; the 254-byte cut is the older sections' own.
    constexpr int MaxBytes = 4096;
    const LookupFiles files;
    const QString section = u"PROGRAM"_s;
    const QString name = QString::number(key);
    QString text = readText(files.current, files.currentCodePage, section, name, MaxBytes);
    if (text.isEmpty() && !files.english.isEmpty())
        text = readText(files.english, files.englishCodePage, section, name, MaxBytes);
    return text.replace(u"\\n"_s, u"\n"_s);
}

QString CharacterSetName(const QByteArray& codePage) {
    const QByteArray name = codePage.toUpper();
    if (name == "CP1252") return ProgramText(3043);
    if (name == "CP1251") return ProgramText(3044);
    if (name == "CP936" || name == "GBK") return ProgramText(3045);
    if (name == "CP950" || name == "BIG5") return ProgramText(3046);
    return QString::fromLatin1(codePage);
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

QList<QByteArray> LanguageCodePages() {
    QList<QByteArray> pages;
    for (size_t i = 0; i < LanguageFiles.size(); ++i) {
        const QByteArray page = LanguageCodePage(static_cast<int>(i) + 1);
        if (!pages.contains(page)) pages << page;
    }
    return pages;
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
    languageFiles().clear();
}

void SetSystemCodePage(const QByteArray& codePage) {
    choice().systemCodePage = codePage;
}

void SetLanguageChoice(const LanguageChoice& c) {
    choice() = c;
    languageFiles().clear();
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

LanguageFileReadHook SetLanguageFileLoadHook(LanguageFileReadHook hook) {
    return std::exchange(loadHook(), std::move(hook));
}

} // namespace hrx
