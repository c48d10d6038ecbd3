#include "core/services/wholefile.h"

#include "support/filesizelimit.h"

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

} // namespace
} // namespace hrx
