#include "recorddrive.h"

#include "core/services/convert.h"
#include "core/services/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Copies the rest of the opened `in` into a new file at `path`; false when a read or a write
// failed.
bool copyOpened(QFile& in, const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0) return false;
        if (n == 0) break;
        if (out.write(block.constData(), n) != n) return false;
    }
    out.close();
    return out.error() == QFileDevice::NoError;
}

// Receive 0, transmit 1, local and anything else 2 and above.
int Direction(const RecordFileInfo& e) {
    return e.Kind / 2;
}

// Whether the block device behind a volume is a removable one (USB sticks, card readers,
// a radio's own drive), or the volume is mounted where the desktop mounts such media.
bool IsRemovable(const QStorageInfo& volume) {
    const QString root = volume.rootPath();
    if (root.startsWith(u"/media/"_s) || root.startsWith(u"/run/media/"_s)) return true;
    const QString device = QFileInfo(QString::fromLocal8Bit(volume.device())).canonicalFilePath();
    if (!device.startsWith(u"/dev/"_s)) return false;
    QString disk = device.mid(5);
    // The partition's disk: sdb1 -> sdb, mmcblk0p1 -> mmcblk0.
    QFile flag(u"/sys/class/block/"_s + disk + u"/removable"_s);
    if (!flag.exists()) {
        const QString parent = QFileInfo(u"/sys/class/block/"_s + disk).canonicalFilePath();
        flag.setFileName(QFileInfo(parent).path() + u"/removable"_s);
    }
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

// The key's characters as they stand, except those that would leave the probe's folder.
QString SafeProbe(QString part) {
    for (QChar& c : part)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) c = u'_';
    return part;
}

} // namespace

QStringList MakeRecordProbePaths(const QByteArray& driveKey) {
    const QString key = QString::fromLatin1(driveKey.leftJustified(16, '\0', true));
    QStringList probes;
    for (int i = 0; i < 4; ++i)
        probes << u"SRNMB/"_s + QString::number(i + 1) + SafeProbe(key.mid(4 * i, 4)) + u".mp3"_s;
    return probes;
}

QStringList RecordDriveRoots(const QString& overrideFolder) {
    if (!overrideFolder.isEmpty()) return {overrideFolder};
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && IsRemovable(volume)) roots << volume.rootPath();
    return roots;
}

QString FindRecordDrive(const QStringList& roots, const QStringList& probes) {
    for (const QString& root : roots) {
        const QDir dir(root);
        const bool all = std::all_of(probes.begin(), probes.end(), [&](const QString& probe) {
            const QFileInfo file(dir.filePath(probe));
            return file.isFile();
        });
        if (all && !probes.isEmpty()) return root;
    }
    return {};
}

QString GetRecordMp3Path(const QString& root, const RecordFileInfo& e) {
    QString folder = TwoDigits(e.Year) + DigitToChar(e.Month) + DigitToChar(e.Day);
    switch (Direction(e)) {
    case 0:
        folder += e.RxMarker.size() == 1 ? e.RxMarker : u"R"_s;
        break;
    case 1:
        folder += e.TxMarker.size() == 1 ? e.TxMarker : u"T"_s;
        break;
    default:
        break;
    }
    return QDir(root).filePath(folder + u'/' + TwoDigits(e.Hour) + TwoDigits(e.Minute) +
                               TwoDigits(e.Second) + u".mp3"_s);
}

QString GetRecordExportName(const RecordFileInfo& e) {
    static const QString suffix[] = {u"_RX"_s, u"_TX"_s};
    const int d = Direction(e);
    return GetRecordTimeText2(e) + (d < 2 ? suffix[d] : QString());
}

bool CopyRecordFile(const QString& source, const QString& target, QString* refusal) {
    // A record of the radio's is minutes of speech, some megabytes; the bound is generous.
    constexpr qint64 LargestRecordFileBytes = qint64(1) << 30;
    QFile in;
    const FileCheck check = OpenRegularFile(in, source, LargestRecordFileBytes);
    if (!check) {
        if (refusal && check.named()) *refusal = FileRefusalText(source, check);
        return false;
    }
    const QString part = target + u".part"_s;
    QFile::remove(part);
    if (!copyOpened(in, part)) {
        QFile::remove(part);
        return false;
    }
    QFile::remove(target);
    if (QFile::rename(part, target)) return true;
    QFile::remove(part);
    return false;
}

} // namespace hrx
