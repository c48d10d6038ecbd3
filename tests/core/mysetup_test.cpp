#include "programdirs.h"

#include "core/services/mysetup.h"
#include "support/filesizelimit.h"
#include "support/oddfiles.h"
#include "support/reportrecorder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

TEST(MySetup, WritingAKeyKeepsTheShippedKeys) {
    ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"language/mysetup.ini"_s),
                       "[language]\r\nTestModeMarker=factory\r\n");
    ASSERT_TRUE(WriteMySetupKey(u"Soft_Font"_s, u"Noto Sans"_s));
    EXPECT_EQ(ReadMySetupKey(u"TestModeMarker"_s), u"factory"_s);
    EXPECT_EQ(ReadMySetupKey(u"Soft_Font"_s), u"Noto Sans"_s);
    EXPECT_TRUE(ProgramDirs::read(dirs.dataFile(u"language/mysetup.ini"_s)).contains("factory"));
    EXPECT_FALSE(ProgramDirs::read(dirs.dataFile(u"language/mysetup.ini"_s)).contains("Noto"))
        << "the shipped file is never written";
}

// A write that fails is noted once on the status line, with the file and the system's
// reason, however many keys it wrote; the file stays as it was.
TEST(MySetup, AWriteThatFailsIsNotedOnceWithTheFileAndWhy) {
    ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                       ProgramDirs::read(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
    StatusRecorder status;
    const QString path = MySetupPath();
    {
        const FileSizeLimit diskFull(8);
        EXPECT_FALSE(WriteMySetupKeys({{u"SameName"_s, u"1"_s}, {u"blind"_s, u"0"_s}}));
    }
    EXPECT_EQ(status.notes,
              QStringList{u"The settings could not be saved in "_s + path + u": File too large"_s});
    EXPECT_FALSE(QFileInfo::exists(path));

    status.notes.clear();
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(WriteMySetupKey(u"LastFile"_s, u"/home/u/a.rdt"_s));
    EXPECT_EQ(status.notes,
              QStringList{u"The settings could not be saved in "_s + path + u": Is a directory"_s});

    status.notes.clear();
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_TRUE(WriteMySetupKey(u"LastFile"_s, u"/home/u/a.rdt"_s));
    EXPECT_TRUE(status.notes.isEmpty());
}

// A pipe would hold the start up for good and /dev/zero would end it: in the setup file's place
// each reads as no settings, and a write refuses it by name rather than put a file in its
// place; a link to a setup file is followed. Each runs in a child that a hang or a read
// without end stops.
TEST(MySetup, WhatIsNoRegularFileReadsAsNoSettingsAndIsNotWrittenOver) {
    ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                       ProgramDirs::read(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
    const QString path = MySetupPath();
    const QString real = dirs.userFile(u"real.ini"_s);
    const struct Case {
        const char* what;
        QString target; // what the setup file is a link to, or empty for a pipe
        QString outcome;
    } cases[] = {
        {"a pipe",
         {},
         u"read ''|The settings could not be saved in "_s + path + u": "_s + path +
             u" is not a regular file."_s},
        {"a link to /dev/zero", u"/dev/zero"_s,
         u"read ''|The settings could not be saved in "_s + path + u": "_s + path +
             u" is not a regular file."_s},
        {"a link to a setup file", real, u"read 'Arial'|saved"_s},
    };
    for (const Case& c : cases) {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        ProgramDirs::write(real, "[language]\r\nSoft_Font=Arial\r\n");
        if (c.target.isEmpty()) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QFile::link(c.target, path));
        }
        const auto got = BoundedRun([&] {
            StatusRecorder status;
            const QString read = ReadMySetupKey(u"Soft_Font"_s);
            const bool saved = WriteMySetupKey(u"blind"_s, u"1"_s);
            return (u"read '"_s + read + u"'|"_s + (saved ? u"saved"_s : status.notes.join(u'|')))
                .toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the read did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
        EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile())
            << c.what << ": the setup file was written over";
    }
}

// Two processes write keys of the file at the same time, each key one write: none is lost.
TEST(MySetup, WritesOfTwoProcessesAtOnceKeepEveryKey) {
    ProgramDirs dirs;
    constexpr int Keys = 60;
    const auto writer = [](char name) {
        const pid_t child = fork();
        if (child != 0) return child;
        bool all = true;
        for (int i = 0; i < Keys; ++i)
            all = WriteMySetupKey(u"%1%2"_s.arg(QChar::fromLatin1(name)).arg(i), u"v"_s) && all;
        _exit(all ? 0 : 1);
    };
    const pid_t first = writer('a');
    const pid_t second = writer('b');
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    for (const pid_t child : {first, second}) {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    QStringList lost;
    for (const char name : {'a', 'b'})
        for (int i = 0; i < Keys; ++i)
            if (ReadMySetupKey(u"%1%2"_s.arg(QChar::fromLatin1(name)).arg(i)) != u"v"_s)
                lost << u"%1%2"_s.arg(QChar::fromLatin1(name)).arg(i);
    EXPECT_TRUE(lost.isEmpty()) << lost.join(u' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(MySetupPath() + u".lock"_s));
}

// A process that writes one key after another leaves the lock free for moments only: the
// writes of another process waiting meanwhile still get their turns.
TEST(MySetup, AWriteGetsItsTurnBesideAProcessWritingWithoutPause) {
    ProgramDirs dirs;
    // A large file makes each write long beside the moment between two of them.
    QDir().mkpath(QFileInfo(MySetupPath()).path());
    ProgramDirs::write(MySetupPath(), "[language]\r\n" + QByteArray(1 << 20, ';') + "\r\n");
    const QString stop = dirs.userFile(u"stop"_s);
    const pid_t busy = fork();
    ASSERT_GE(busy, 0);
    if (busy == 0) {
        const QDeadlineTimer bound(10000);
        for (int i = 0; !bound.hasExpired() && !QFileInfo::exists(stop); ++i)
            WriteMySetupKey(u"busy"_s, QString::number(i));
        _exit(0);
    }
    for (int i = 0; i < 5000 && ReadMySetupKey(u"busy"_s).isEmpty(); ++i)
        usleep(1000);
    QStringList failed;
    for (int i = 0; i < 6; ++i)
        if (!WriteMySetupKey(u"mine%1"_s.arg(i), u"v"_s)) failed << u"mine%1"_s.arg(i);
    ProgramDirs::write(stop, "");
    int status = -1;
    ASSERT_EQ(waitpid(busy, &status, 0), busy);
    EXPECT_TRUE(failed.isEmpty()) << failed.join(u' ').toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ReadMySetupKey(u"mine%1"_s.arg(i)), u"v"_s) << i;
}

// A write that another holds off for longer than it waits (two seconds) is noted as failed.
TEST(MySetup, AWriteHeldOffByAnotherIsNotedAsFailed) {
    ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                       ProgramDirs::read(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
    ASSERT_TRUE(WriteMySetupKey(u"blind"_s, u"0"_s));
    StatusRecorder status;
    QLockFile other(MySetupPath() + u".lock"_s);
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_FALSE(WriteMySetupKey(u"blind"_s, u"1"_s));
    EXPECT_EQ(status.notes, QStringList{u"The settings could not be saved in "_s + MySetupPath() +
                                        u": another program is writing the file and has kept "
                                        u"it locked"_s});
    EXPECT_EQ(ReadMySetupKey(u"blind"_s), u"0"_s);
}

} // namespace
} // namespace hrx::test
