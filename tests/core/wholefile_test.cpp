#include "core/services/wholefile.h"

#include "support/filesizelimit.h"
#include "support/sourcefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class CoreWholeFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The files in the folder: a temporary one left behind shows here.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
};

TEST_F(CoreWholeFile, BytesGivenInRunsAndOverwrittenLaterReplaceTheFileOnCommit) {
    const QString file = path(u"f.bin"_s);
    write(file, "earlier");
    // Runs of a megabyte and more are sent to the disk while later ones are still given.
    const QByteArray large(3 * 1024 * 1024 + 5, 'x');
    WholeFileWriter w(file);
    w.append("????");
    w.append(large);
    w.append("end");
    w.overwrite(0, "head");
    w.overwrite(4 + large.size() - 1, "y");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.size(), 4 + large.size() + 3);
    EXPECT_EQ(read(file), "earlier") << "nothing changes before the commit";
    ASSERT_TRUE(w.commit());

    QByteArray expected = "head" + large + "end";
    expected[4 + large.size() - 1] = 'y';
    EXPECT_EQ(read(file), expected);
    EXPECT_EQ(files(), QStringList{u"f.bin"_s});
}

// A save through a link would put its file in the place of what the link leads to: a pipe, or
// a device such as /dev/zero, would be replaced by a plain file. (A pipe stands for the device
// here: a test that failed must not replace a device of the machine.)
TEST_F(CoreWholeFile, WhatIsNoRegularFileIsNotReplaced) {
    const QString pipe = path(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = path(u"link.ini"_s);
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString& file : {pipe, link}) {
        QString reason;
        EXPECT_FALSE(SaveWholeFile(file, "settings", &reason)) << file.toStdString();
        EXPECT_EQ(reason, u"Not a regular file"_s);
        EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(QDir(dir_.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              (QStringList{u"link.ini"_s, u"pipe"_s}))
        << "no temporary file left";
}

TEST_F(CoreWholeFile, AWriterThatFailsOrEndsUncommittedLeavesTheEarlierFile) {
    const QString file = path(u"f.bin"_s);
    write(file, "earlier");
    {
        WholeFileWriter w(file);
        w.append("new bytes");
    } // ended without a commit
    {
        WholeFileWriter w(file);
        w.append("new");
        w.overwrite(1, "past the end"); // bytes not given yet cannot be replaced
        EXPECT_FALSE(w.ok());
        w.append(" more");
        EXPECT_FALSE(w.commit());
    }
    {
        WholeFileWriter w(file);
        w.append("new");
        w.overwrite(-1, "x");
        EXPECT_FALSE(w.commit());
    }
    EXPECT_EQ(read(file), "earlier");
    EXPECT_EQ(files(), QStringList{u"f.bin"_s});

    WholeFileWriter nowhere(path(u"no/such/folder/f.bin"_s));
    nowhere.append("bytes");
    EXPECT_FALSE(nowhere.ok());
    EXPECT_FALSE(nowhere.commit());
    WholeFileWriter unnamed(QString{});
    EXPECT_FALSE(unnamed.commit());
}

// The reason a failed save gives is the system's own, so that a message can name it.
TEST_F(CoreWholeFile, AFailedSaveGivesTheSystemsReasonAndLeavesTheEarlierFile) {
    QString reason;
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder"_s));
    EXPECT_FALSE(SaveWholeFile(path(u"folder"_s), "bytes", &reason));
    EXPECT_EQ(reason, u"Is a directory"_s);
    EXPECT_FALSE(SaveWholeFile(path(u"no/such/folder/f.bin"_s), "bytes", &reason));
    EXPECT_EQ(reason, u"No such file or directory"_s);

    // A disk that fills: the process may write no more than 4 KiB to a file.
    const QString file = path(u"f.bin"_s);
    write(file, "earlier");
    bool saved = true;
    {
        const test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        saved = SaveWholeFile(file, QByteArray(64 * 1024, 'x'), &reason);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(reason, u"File too large"_s);
    EXPECT_EQ(read(file), "earlier");
    EXPECT_EQ(files(), QStringList{u"f.bin"_s});

    ASSERT_TRUE(SaveWholeFile(file, "later", &reason));
    EXPECT_TRUE(reason.isEmpty());
}

// The temporary file has a name of its own: a file whose name is as long as the system allows
// is written and replaced like any other.
TEST_F(CoreWholeFile, NamesUpToTheSystemsLimitAreWrittenAndReplaced) {
    for (const int length : {200, 249, 255}) {
        const QString file = path(QString(length - 4, u'n') + u".rdt"_s);
        QString reason;
        ASSERT_TRUE(SaveWholeFile(file, "first", &reason))
            << length << ": " << reason.toStdString();
        ASSERT_TRUE(SaveWholeFile(file, "second", &reason))
            << length << ": " << reason.toStdString();
        EXPECT_EQ(read(file), "second");
        EXPECT_EQ(files(), QStringList{QFileInfo(file).fileName()});
        QFile::remove(file);
    }
}

// What a rewrite of a file must not change: its permissions, and a link to it stays a link.
TEST_F(CoreWholeFile, AReplacedFileKeepsItsPermissionsAndItsLinks) {
    const QString file = path(u"f.bin"_s);
    write(file, "earlier");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, mode));
    ASSERT_TRUE(QFile::link(file, path(u"link.bin"_s)));
    ASSERT_TRUE(SaveWholeFile(path(u"link.bin"_s), "later"));
    EXPECT_EQ(read(file), "later");
    EXPECT_TRUE(QFileInfo(path(u"link.bin"_s)).isSymLink());
    // The owner's, the group's and the others' bits (the user's repeat the owner's).
    const QFileDevice::Permissions bits(0x7077);
    EXPECT_EQ(QFile::permissions(file) & bits, mode);
}

// A set replaces its files together or not at all: one member that fails, or a set that ends
// without its commit, leaves every earlier file and no temporary file.
TEST_F(CoreWholeFile, ASetReplacesAllItsFilesOrNone) {
    const QStringList names{u"a.csv"_s, u"b.csv"_s, u"c.csv"_s};
    const auto writeEarlier = [&] {
        write(path(u"list.lst"_s), "earlier list");
        for (const QString& n : names)
            write(path(n), "earlier " + n.toLatin1());
    };
    const auto expectEarlier = [&](const char* when) {
        EXPECT_EQ(read(path(u"list.lst"_s)), "earlier list") << when;
        for (const QString& n : names)
            EXPECT_EQ(read(path(n)), "earlier " + n.toLatin1()) << when;
        EXPECT_EQ(files().size(), names.size() + 1) << when;
    };
    writeEarlier();
    {
        WholeFileSet set(path(u"list.lst"_s));
        set.list().append("new list");
        for (const QString& n : names)
            set.add(path(n)).append("new");
    } // ended without a commit
    expectEarlier("uncommitted");
    {
        const test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        WholeFileSet set(path(u"list.lst"_s));
        set.list().append("new list");
        set.add(path(names[0])).append("new");
        set.add(path(names[1])).append(QByteArray(64 * 1024, 'x'));
        set.add(path(names[2])).append("new");
        EXPECT_FALSE(set.commit());
        EXPECT_EQ(set.failedPath(), path(names[1]));
        EXPECT_EQ(set.errorString(), u"File too large"_s);
    }
    expectEarlier("a member failed");

    WholeFileSet set(path(u"list.lst"_s));
    set.list().append("new list");
    for (const QString& n : names)
        set.add(path(n)).append("new " + n.toLatin1());
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(read(path(u"list.lst"_s)), "new list");
    for (const QString& n : names)
        EXPECT_EQ(read(path(n)), "new " + n.toLatin1());
    EXPECT_EQ(files().size(), names.size() + 1);
}

// What the program writes whole goes through this writer, so that any name a folder can hold
// can be written: Qt's save file names its temporary file after the target, which fails for
// names near the system's limit.
TEST(CoreWholeFiles, EveryFileWrittenWholeGoesThroughTheWholeFileWriter) {
    const QStringList direct =
        test::SourceFilesContaining({"QSaveFile"}, u"core/services/wholefile."_s);
    EXPECT_TRUE(direct.isEmpty()) << direct.join(u'\n').toStdString();
}

} // namespace
} // namespace hrx
