// A damaged voice-record list from the radio: entries of any bytes and length, in either
// format and in formats the program does not know, make a list soon, and the files named
// after them stay inside their folders.

#include "support/timebound.h"
#include "tools/voice/recorddrive.h"
#include "tools/voice/recordlist.h"
#include "tools/voice/wavfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 BoundMs = hrx::test::DamagedInputBoundMs;

// The path, with every "." and ".." step taken, lies below the folder.
bool Inside(const QString& folder, const QString& path) {
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + u'/');
}

TEST(RecordListDamaged, AnyEntriesMakeAListWhoseFilesStayInTheirFolders) {
    QRandomGenerator random(41);
    std::vector<QByteArray> raws = {
        QByteArray(),
        QByteArray(1, '\x01'),
        QByteArray(31, '\xFF'),
        QByteArray(32, '\xFF'),
        QByteArray(32, '\0'),
        QByteArray(32, '\x7F'),
        QByteArray(1 << 20, '\x80'), // far longer than an entry
    };
    for (int i = 0; i < 200; ++i) {
        QByteArray noise(32, '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        raws.push_back(noise);
    }
    RecordFilter all;
    RecordFilter narrow;
    narrow.ByTime = 1;
    narrow.StartTime = QDateTime(QDate(1, 1, 1), QTime(0, 0));
    narrow.EndTime = QDateTime(QDate(9999, 12, 31), QTime(23, 59));
    narrow.ByTime2 = 1;
    narrow.StartDuration = -2147483647 - 1;
    narrow.EndDuration = 2147483647;
    narrow.StartInterval = 0;
    narrow.EndInterval = 2147483647;
    narrow.CallID = u"99999999999999999999"_s;
    const QString root = u"/drive"_s;
    const QString folder = u"/export"_s;

    for (const int format : {0, 1, 2, -1}) {
        SCOPED_TRACE(format);
        VoiceRecordListDownload download;
        download.format = format;
        for (size_t i = 0; i < raws.size(); ++i)
            download.entries.push_back({qint32(i), raws[i]});
        // A long list of bad entries.
        for (int i = 0; i < 5000; ++i)
            download.entries.push_back({qint32(raws.size()) + i, raws[size_t(i) % raws.size()]});
        QElapsedTimer timer;
        timer.start();
        for (const RecordFilter& filter : {all, narrow}) {
            for (const RecordFileInfo& e : MakeRecordFileList(download, filter)) {
                EXPECT_TRUE(Inside(root, GetRecordMp3Path(root, e)));
                const QString name = GetRecordExportName(e) + u".wav"_s;
                EXPECT_TRUE(Inside(folder, FileInFolder(folder, name))) << name.toStdString();
                EXPECT_FALSE(GetRecordTimeText(e).isEmpty());
                GetDurationText(e.Duration);
                GetRecordCallIdText(e.CallId, e.Kind);
            }
        }
        EXPECT_LT(timer.elapsed(), BoundMs);
    }
    // A drive key of any bytes names probe files inside the drive.
    for (const QByteArray& key : {QByteArray("../../../etc/pa"), QByteArray(16, '/'),
                                  QByteArray("\0\0..\\..:C:", 10), QByteArray()}) {
        for (const QString& probe : MakeRecordProbePaths(key))
            EXPECT_TRUE(Inside(root, QDir(root).filePath(probe))) << probe.toStdString();
    }
}

} // namespace
