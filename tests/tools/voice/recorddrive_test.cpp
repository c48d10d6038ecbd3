// The radio's record drive: its probe files, the search among volumes, a record's MP3 path
// and export name, and the copy.

#include "tools/voice/recorddrive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/oddfiles.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

void Touch(const QString& path, const QByteArray& bytes = "mp3") {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(RecordDrive, ProbesFromTheDriveKey) {
    EXPECT_EQ(MakeRecordProbePaths("AB12CD34EF56GH78"),
              (QStringList{u"SRNMB/1AB12.mp3"_s, u"SRNMB/2CD34.mp3"_s, u"SRNMB/3EF56.mp3"_s,
                           u"SRNMB/4GH78.mp3"_s}));
    // Key characters that would leave the folder are no path.
    EXPECT_EQ(MakeRecordProbePaths("../x").at(0), u"SRNMB/1.._x.mp3"_s);
}

TEST(RecordDrive, FirstRootWithEveryProbeWins) {
    QTemporaryDir dir;
    const QStringList probes = MakeRecordProbePaths("AB12CD34EF56GH78");
    const QString three = dir.filePath(u"three"_s);
    const QString first = dir.filePath(u"first"_s);
    const QString second = dir.filePath(u"second"_s);
    for (int i = 0; i < 4; ++i) {
        if (i < 3) Touch(QDir(three).filePath(probes[i]));
        Touch(QDir(first).filePath(probes[i]));
        Touch(QDir(second).filePath(probes[i]));
    }
    QDir().mkpath(QDir(three).filePath(probes[3])); // a folder is no probe file
    EXPECT_EQ(FindRecordDrive({three}, probes), QString());
    EXPECT_EQ(FindRecordDrive({three, first, second}, probes), first);
    EXPECT_EQ(FindRecordDrive({}, probes), QString());
    // The override is the only root.
    EXPECT_EQ(RecordDriveRoots(second), QStringList{second});
}

RecordFileInfo Record(int kind, int year, int month, int day, int h, int m, int s) {
    RecordFileInfo r;
    r.Kind = uint8_t(kind);
    r.Year = year;
    r.Month = uint8_t(month);
    r.Day = uint8_t(day);
    r.Hour = uint8_t(h);
    r.Minute = uint8_t(m);
    r.Second = uint8_t(s);
    return r;
}

TEST(RecordDrive, Mp3PathsAndExportNames) {
    EXPECT_EQ(GetRecordMp3Path(u"/media/radio"_s, Record(0, 2024, 5, 14, 9, 3, 7)),
              u"/media/radio/245ER/090307.mp3"_s);
    RecordFileInfo tx = Record(3, 2025, 1, 1, 0, 0, 0);
    tx.TxMarker = u"B"_s;
    EXPECT_EQ(GetRecordMp3Path(u"/m"_s, tx), u"/m/2511B/000000.mp3"_s);
    EXPECT_EQ(GetRecordMp3Path(u"/m"_s, Record(4, 2024, 12, 31, 23, 59, 59)),
              u"/m/24CV/235959.mp3"_s);
    // A fetched file's path in the receive folder field is no folder.
    RecordFileInfo played = Record(1, 2024, 5, 14, 9, 3, 7);
    played.RxMarker = u"/tmp/x/1_2_3.wav"_s;
    EXPECT_EQ(GetRecordMp3Path(u"/m"_s, played), u"/m/245ER/090307.mp3"_s);

    EXPECT_EQ(GetRecordExportName(Record(1, 2024, 5, 14, 9, 3, 7)), u"2024-05-14 09 03 07_RX"_s);
    EXPECT_EQ(GetRecordExportName(Record(2, 2024, 5, 14, 9, 3, 7)), u"2024-05-14 09 03 07_TX"_s);
    EXPECT_EQ(GetRecordExportName(Record(4, 2024, 5, 14, 9, 3, 7)), u"2024-05-14 09 03 07"_s);
}

TEST(RecordDrive, CopyReplacesOnlyWhenWhole) {
    QTemporaryDir dir;
    const QString source = dir.filePath(u"a.mp3"_s);
    const QString target = dir.filePath(u"b.mp3"_s);
    Touch(source, "new");
    Touch(target, "old");
    ASSERT_TRUE(CopyRecordFile(source, target));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
    f.close();
    EXPECT_FALSE(CopyRecordFile(dir.filePath(u"missing.mp3"_s), target));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
}

// A pipe would hold the copy up for good and /dev/zero would fill the disk: each is refused
// by name and the file at the target stays; a link to a record is followed. Each copy runs in
// a child that a hang stops.
TEST(RecordDrive, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    const QString source = odd.file(u"a.mp3"_s, "ID3 new");
    const QString target = odd.path(u"b.mp3"_s);
    const struct Case {
        const char* what;
        QString source;
        QString outcome;
    } cases[] = {
        {"a pipe", odd.fifo(u"pipe.mp3"_s),
         odd.path(u"pipe.mp3"_s) + u" is not a regular file.|old"_s},
        {"a link to /dev/zero", odd.zeroLink(u"zero.mp3"_s),
         odd.path(u"zero.mp3"_s) + u" is not a regular file.|old"_s},
        {"a link to a record", odd.link(u"link.mp3"_s, source), u"copied|ID3 new"_s},
    };
    for (const Case& c : cases) {
        Touch(target, "old");
        const auto got = test::BoundedRun([&] {
            QString refusal;
            const bool copied = CopyRecordFile(c.source, target, &refusal);
            QFile f(target);
            const QByteArray now = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            return ((copied ? u"copied"_s : refusal) + u'|' + QString::fromLatin1(now))
                .toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the copy did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

} // namespace
