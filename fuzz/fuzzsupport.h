#pragma once
// What the fuzz targets share: the program state a reader finds after start-up, the input as
// bytes or as several named files, a scratch folder for the readers that take a path, and a
// codeplug made once that a target resets cheaply for every input.
//
// A target calls StartUp() from LLVMFuzzerInitialize. Messages the readers report are
// counted, not shown: a target may ask whether a refusal said something.

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"
#include "files/defaultimage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace hrx::fuzz {

// Stops the run: a reader broke a promise that no input may break.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

inline int& ReportCount() {
    static int n = 0;
    return n;
}

// A folder of its own for the run, where a target writes the files of an input: the chosen
// folder ("set") and, beside it, what lies outside it. Under /dev/shm where there is one, so
// that the files cost no disk.
class Scratch {
public:
    static Scratch& get() {
        static Scratch s;
        return s;
    }
    QString root() const { return dir_->path(); }
    QString folder() const { return root() + QStringLiteral("/set"); }
    QString userFolder() const { return root() + QStringLiteral("/user"); }
    QString in(const QString& name) const { return folder() + u'/' + name; }
    // Empties the chosen folder for the next input.
    void clear() const {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }
    // Writes a file of the chosen folder; its path. The bytes go out in one write, through no
    // buffer of the file's own.
    QString write(const QString& name, QByteArrayView bytes) const {
        const QString path = in(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            f.write(bytes.data(), bytes.size()) != bytes.size())
            Broken("the scratch folder cannot be written");
        return path;
    }
    // A file outside the chosen folder and a link to it inside: what a reader must not follow.
    QString linkOutside(const QString& name, QByteArrayView target) const {
        const QString outside = root() + QStringLiteral("/outside-") + name;
        QFile f(outside);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            Broken("the scratch folder cannot be written");
        f.write(target.data(), target.size());
        f.close();
        const QString path = in(name);
        QFile::link(outside, path);
        return path;
    }

private:
    Scratch() {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
        dir_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/hrx-fuzz-XXXXXX"));
        if (!dir_->isValid()) Broken("no scratch folder");
        QDir().mkpath(folder());
        QDir().mkpath(userFolder());
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

// The band limits the program holds after start-up (of band mode 2).
inline const BandLimits& StartupLimits() {
    static const BandLimits limits = [] {
        BandLimits l;
        l.ModelBandText = GetBandModeText(2);
        ParseModelBandText(l);
        return l;
    }();
    return limits;
}

// The program after start-up: the language files of the source tree, the files the program
// writes in the scratch folder, and messages counted.
inline void StartUp(int* argc, char*** argv) {
    if (!qEnvironmentVariableIsSet("HRX_DATA_DIR")) qputenv("HRX_DATA_DIR", HRX_FUZZ_DATA_DIR);
    qputenv("HRX_USER_DIR", Scratch::get().userFolder().toLocal8Bit());
    static QCoreApplication app(*argc, *argv);
    SetReportSink([](const QString& text) {
        if (text.isEmpty()) Broken("an empty message was shown");
        ++ReportCount();
    });
}

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// An input of several files: the first file's bytes, then for each further file the marker,
// its name up to the end of the line and its bytes.
inline constexpr char FileMarker[] = "\n=== ";

struct InputFile {
    QString name; // empty for the first file
    QByteArray bytes;
    bool link = false; // a name ending in "@": a link to a file outside the folder
};

// A name made safe to write in the scratch folder: a bare file name of a few characters.
inline QString SafeScratchName(QByteArrayView raw) {
    QString name;
    for (char c : raw.first(std::min<qsizetype>(raw.size(), 48))) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        name += plain ? QChar::fromLatin1(c) : QChar(u'_');
    }
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("file") : name;
}

inline std::vector<InputFile> SplitFiles(QByteArrayView input) {
    std::vector<InputFile> files;
    const QByteArrayView marker(FileMarker);
    qsizetype at = 0;
    bool first = true;
    while (true) {
        const qsizetype next = input.indexOf(marker, at);
        const QByteArrayView part = input.sliced(at, (next < 0 ? input.size() : next) - at);
        InputFile f;
        if (first) {
            f.bytes = part.toByteArray();
        } else {
            const qsizetype eol = part.indexOf('\n');
            QByteArrayView name = eol < 0 ? part : part.first(eol);
            f.link = name.endsWith('@');
            if (f.link) name.chop(1);
            f.name = SafeScratchName(name);
            f.bytes = (eol < 0 ? QByteArrayView() : part.sliced(eol + 1)).toByteArray();
        }
        files.push_back(std::move(f));
        first = false;
        if (next < 0) break;
        at = next + marker.size();
    }
    return files;
}

// Writes the files of an input after the first into the scratch folder, then the first as the
// list file `listName`; the list file's path. The folder then holds those files alone (a later
// file of a name taken replaces the earlier one, and the list file is written over a file of
// its name, through a link as any write). It is not emptied and filled again for every input:
// a mutated input may hold dozens of files, most often with the bytes the input before gave
// them, and every file made and removed costs calls of the system. So a file that holds the
// bytes wanted stays as it is, one of other bytes is written over, and only the names this
// input does not hold are removed; a link is made afresh. Nothing else writes into the folder
// between two calls in the targets that use this.
inline QString WriteFileSet(const std::vector<InputFile>& files, const QString& listName) {
    struct Wanted {
        QByteArray bytes; // of a link: those of the file outside it links to
        bool link = false;
    };
    // What the folder holds after the last call.
    static std::map<QString, Wanted> left;
    static bool started = false;
    const Scratch& s = Scratch::get();
    if (!started) s.clear();
    started = true;
    std::map<QString, Wanted> wanted;
    for (std::size_t i = 1; i < files.size(); ++i)
        wanted[files[i].name] = {files[i].bytes, files[i].link};
    const QByteArray& list = files.front().bytes;
    const auto listFile = wanted.find(listName);
    if (listFile != wanted.end() && listFile->second.link)
        listFile->second.bytes = list;
    else
        wanted[listName] = {list, false};

    for (const auto& [name, was] : left) {
        const auto now = wanted.find(name);
        if (was.link || now == wanted.end() || now->second.link) QFile::remove(s.in(name));
    }
    for (const auto& [name, want] : wanted) {
        if (want.link) {
            s.linkOutside(name, want.bytes);
            continue;
        }
        const auto was = left.find(name);
        if (was == left.end() || was->second.link || was->second.bytes != want.bytes)
            s.write(name, want.bytes);
    }
    left = std::move(wanted);
    return s.in(listName);
}

// The defaults of a new codeplug, made once.
inline const Codeplug& DefaultCodeplug() {
    static const std::unique_ptr<Codeplug> cp = [] {
        auto c = std::make_unique<Codeplug>();
        BuildDefaultCodeplug(*c);
        return c;
    }();
    return *cp;
}

// A working codeplug that holds the defaults again for every input: a copy of the defaults
// costs only what they touched, so no input sees what the one before left.
inline Codeplug& FreshWorkingCodeplug() {
    static const std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
    *cp = DefaultCodeplug();
    return *cp;
}

// The next byte of an input, 0 after its end; for targets that take their choices from the
// front of the input.
class ByteTaker {
public:
    explicit ByteTaker(QByteArrayView bytes) : bytes_(bytes) {}
    uint8_t next() { return at_ < bytes_.size() ? uint8_t(bytes_[at_++]) : 0; }
    // The next `count` bytes, zeros past the end: `count` calls of next() in one step.
    QByteArray take(qsizetype count) {
        const qsizetype n = std::clamp<qsizetype>(bytes_.size() - at_, 0, count);
        QByteArray out = bytes_.sliced(at_, n).toByteArray();
        at_ += n;
        out.append(count - n, '\0');
        return out;
    }
    // Passes over the next `count` bytes as `count` calls of next() would.
    void skip(qsizetype count) { at_ = std::min(bytes_.size(), at_ + count); }
    QByteArrayView rest() const { return bytes_.sliced(std::min(at_, bytes_.size())); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

} // namespace hrx::fuzz
